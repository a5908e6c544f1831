// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up, the one sequence the program, its tests and its benchmarks share.
#include <functional>

// Once the application object exists: sets the arithmetic mode every calculation runs
// in, installs the screen-reader interfaces of the controls that paint themselves, lets
// only the main window end the program (not the last window closed), registers the
// built-in faces, and then calls buildWindows, which builds the windows, hidden, in their
// order. Showing the main window and running the event loop are the caller's.
void StartUp(const std::function<void()> &buildWindows);
