// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every event handler runs under one guard: an arithmetic fault ends the handler at
// the failing step (what it did before stays done), the arithmetic state is reset,
// any mouse capture is released, and the fault's message goes to the error box.
#include <functional>
#include <utility>

void RunGuarded(const std::function<void()> &handler);

// Wraps a handler for connecting to a signal: `connect(b, &B::clicked, Guarded([this]{...}))`.
template <typename Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)](auto &&...) { RunGuarded(handler); };
}
