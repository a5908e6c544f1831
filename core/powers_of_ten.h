// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Powers of ten in the working format, each the representable value nearest to the
// exact power. Scaling by 10^k multiplies or divides by at most one entry of each
// table, so a scaling takes at most three rounded steps.

#include <array>

#include "core/working_number.h"

namespace physics {

// 10^0 to 10^31; exact up to 10^27.
inline constexpr std::array<WorkingNumber, 32> kSmallPowersOfTen{
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};

// 10^(32·j) for j = 1 to 15, written as 64-bit significand × power of two.
inline constexpr std::array<WorkingNumber, 15> kMiddlePowersOfTen{
    0x9DC5ADA82B70B59Ep+43L,    // 1e32
    0xC2781F49FFCFA6D5p+149L,   // 1e64
    0xEFB3AB16C59B14A3p+255L,   // 1e96
    0x93BA47C980E98CE0p+362L,   // 1e128
    0xB616A12B7FE617AAp+468L,   // 1e160
    0xE070F78D3927556Bp+574L,   // 1e192
    0x8A5296FFE33CC930p+681L,   // 1e224
    0xAA7EEBFB9DF9DE8Ep+787L,   // 1e256
    0xD226FC195C6A2F8Cp+893L,   // 1e288
    0x81842F29F2CCE376p+1000L,  // 1e320
    0x9FA42700DB900AD2p+1106L,  // 1e352
    0xC4C5E310AEF8AA17p+1212L,  // 1e384
    0xF28A9C07E9B09C59p+1318L,  // 1e416
    0x957A4AE1EBF7F3D4p+1425L,  // 1e448
    0xB83ED8DC0795A262p+1531L,  // 1e480
};

// 10^(512·j) for j = 1 to 9.
inline constexpr std::array<WorkingNumber, 9> kLargePowersOfTen{
    0xE319A0AEA60E91C7p+1637L,   // 1e512
    0xC976758681750C17p+3338L,   // 1e1024
    0xB2B8353B3993A7E4p+5039L,   // 1e1536
    0x9E8B3B5DC53D5DE5p+6740L,   // 1e2048
    0x8CA554C020A1F0A6p+8441L,   // 1e2560
    0xF9895D25D88B5A8Bp+10141L,  // 1e3072
    0xDD5DC8A2BF27F3F8p+11842L,  // 1e3584
    0xC46052028A20979Bp+13543L,  // 1e4096
    0xAE3511626ED559F0p+15244L,  // 1e4608
};

}  // namespace physics
