// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// std::bit_cast where the standard library has it; the compiler's own built-in where it
// does not yet (libc++ 13, as emscripten 3.1 ships it). Both give the same bits.

#include <bit>
#include <type_traits>

namespace physics {

template <typename To, typename From>
constexpr To BitCast(const From &from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
#ifdef __cpp_lib_bit_cast
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

}  // namespace physics
