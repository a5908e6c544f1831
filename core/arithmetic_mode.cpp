// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/arithmetic_mode.h"

#include <cfenv>
#include <cstdint>

namespace physics {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// x87 control word: all six exceptions masked (bits 0-5), precision control 64-bit
// significand (bits 8-9 = 11), rounding to nearest even (bits 10-11 = 00). Bit 6 is
// reserved and reads as 1.
constexpr std::uint16_t kX87Control = 0x037F;
constexpr std::uint16_t kX87ControlBits = 0x0F3F;

// x87 status word: invalid operation, division by zero, overflow.
constexpr std::uint16_t kX87FaultFlags = 0x0001 | 0x0004 | 0x0008;

// MXCSR: all six exceptions masked (bits 7-12), round to nearest (bits 13-14 = 00),
// no flush-to-zero (bit 15) and no denormals-are-zero (bit 6).
constexpr std::uint32_t kSseControl = 0x1F80;
constexpr std::uint32_t kSseControlBits = 0xFFC0;
constexpr std::uint32_t kSseFaultFlags = 0x0001 | 0x0004 | 0x0008;

std::uint16_t ReadX87Control() {
    std::uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

std::uint16_t ReadX87Status() {
    std::uint16_t word;
    __asm__ volatile("fnstsw %0" : "=m"(word));
    return word;
}

std::uint32_t ReadSse() {
    std::uint32_t word;
    __asm__ volatile("stmxcsr %0" : "=m"(word));
    return word;
}

void WriteX87Control(std::uint16_t word) { __asm__ volatile("fldcw %0" : : "m"(word)); }

void WriteSse(std::uint32_t word) { __asm__ volatile("ldmxcsr %0" : : "m"(word)); }

}  // namespace

void SetArithmeticMode() {
    WriteX87Control(kX87Control);
    WriteSse(kSseControl);
}

void ResetArithmeticState() {
    // fninit clears the flags and empties the register stack; at a call boundary the
    // stack holds no live values, so nothing of the caller's is lost.
    __asm__ volatile("fninit" ::
                         : "memory", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)",
                           "st(7)");
    SetArithmeticMode();
}

bool ArithmeticStateIsClean() {
    const bool x87Mode = (ReadX87Control() & kX87ControlBits) == (kX87Control & kX87ControlBits);
    const bool x87Quiet = (ReadX87Status() & kX87FaultFlags) == 0;
    const std::uint32_t sse = ReadSse();
    const bool sseMode = (sse & kSseControlBits) == kSseControl;
    const bool sseQuiet = (sse & kSseFaultFlags) == 0;
    return x87Mode && x87Quiet && sseMode && sseQuiet;
}

#else

// Elsewhere the working number is done with integers and needs no mode; the binary64
// unit is still set to round to nearest and checked through the standard interface.
// WebAssembly has no fault flags at all (and rounds to nearest only): nothing to test.

namespace {
#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)
constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
#else
constexpr int kFaultFlags = 0;
#endif
}  // namespace

void SetArithmeticMode() { std::fesetround(FE_TONEAREST); }

void ResetArithmeticState() {
    std::feclearexcept(FE_ALL_EXCEPT);
    SetArithmeticMode();
}

bool ArithmeticStateIsClean() {
    return std::fegetround() == FE_TONEAREST && std::fetestexcept(kFaultFlags) == 0;
}

#endif

}  // namespace physics
