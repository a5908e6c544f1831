// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the core's answers to a fixed, generated set of cases, one line each: the three
// checked operations and the store on operand pairs of every awkward kind, and the
// calculations, the reading and the writing on generated texts. Two builds on different
// numbers or machines (the x87 unit here, the software number in the browser) must
// print the same bytes. The generator is written out here (no library distribution), so
// that every build draws the same cases.
//   usage: core-results [PAIRS [TEXTS]]   (defaults 200000 and 50000)

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/arithmetic_fault.h"
#include "core/arithmetic_mode.h"
#include "core/bit_cast.h"
#include "core/calculations.h"
#include "core/number_text.h"
#include "core/substances.h"
#include "core/working_number.h"

using namespace physics;

namespace {

class Draw {
  public:
    explicit Draw(std::uint64_t seed) : state_(seed) {}

    // splitmix64: fixed by its own definition on every platform.
    std::uint64_t Bits() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    unsigned Below(unsigned n) { return static_cast<unsigned>(Bits() % n); }

  private:
    std::uint64_t state_;
};

WorkingNumber FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
#ifdef PLAVLENNIA_X87_WORKING_NUMBER
    long double x = 0;
    std::memcpy(&x, &significand, 8);
    std::memcpy(reinterpret_cast<unsigned char *>(&x) + 8, &signAndExponent, 2);
    return x;
#else
    return SoftExtended::FromBits(signAndExponent, significand);
#endif
}

std::string Hex(WorkingNumber x) {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
#ifdef PLAVLENNIA_X87_WORKING_NUMBER
    std::memcpy(&significand, &x, 8);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char *>(&x) + 8, 2);
#else
    significand = x.Significand();
    signAndExponent = x.SignAndExponent();
#endif
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016llx", signAndExponent,
                  static_cast<unsigned long long>(significand));
    return text;
}

std::string Hex(double stored) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llx",
                  static_cast<unsigned long long>(BitCast<std::uint64_t>(stored)));
    return text;
}

// An operand of one of the kinds where rounding and faults are hardest.
WorkingNumber Operand(Draw &draw) {
    const std::uint16_t sign = draw.Below(2) ? format::kExtendedSignBit : 0;
    const std::uint64_t top = format::kExtendedLeadingBit;
    const unsigned kind = draw.Below(10);
    const unsigned small = draw.Below(64);
    const std::uint64_t bits = draw.Bits();
    const auto exponent = [&](int low, unsigned span) {
        return static_cast<std::uint16_t>(sign | (low + static_cast<int>(small * span / 64)));
    };
    switch (kind) {
        case 0:
            return FromBits(sign, small < 8 ? 0 : bits >> (1 + small % 63));  // zero, subnormal
        case 1:
            return FromBits(sign | format::kExtendedSpecialExponent, top);  // infinity
        case 2:
            return FromBits(exponent(0x7FFE - 3, 4), top | bits);  // the largest values
        case 3:  // near the binary64 range's ends, where a store overflows or underflows
            return FromBits(exponent(small % 2 ? format::kExtendedBias + format::kDoubleBias - 2
                                               : format::kExtendedBias - 1076,
                                     5),
                            top | bits);
        case 4:  // a store's tie
            return FromBits(exponent(format::kExtendedBias - 200, 400),
                            ((top | bits) & ~std::uint64_t{0x7FF}) | 0x400);
        case 5:  // few significant bits: products and sums land on ties
            return FromBits(exponent(format::kExtendedBias - 70, 140),
                            top | (bits & ~(~std::uint64_t{0} >> (small % 8))));
        case 6:
            return Widen(BitCast<double>(bits));  // a stored number, NaNs included
        default:                                  // mostly near 1
            return FromBits(exponent(format::kExtendedBias - 80, 160), top | bits);
    }
}

template <typename Step>
std::string Outcome(Step step) {
    try {
        return step();
    } catch (const ArithmeticFault &fault) {
        ResetArithmeticState();
        return std::string("fault ") + fault.what();
    }
}

void PrintPairs(unsigned long count) {
    Draw draw(35);
    for (unsigned long i = 0; i < count; ++i) {
        const WorkingNumber a = Operand(draw);
        const WorkingNumber b = Operand(draw);
        const std::string sum = Outcome([&] { return Hex(Add(a, b)); });
        const std::string product = Outcome([&] { return Hex(Multiply(a, b)); });
        const std::string quotient = Outcome([&] { return Hex(Divide(a, b)); });
        const std::string stored = Outcome([&] { return Hex(StoreNumber(a)); });
        std::printf("%s %s + %s * %s / %s s %s\n", Hex(a).c_str(), Hex(b).c_str(), sum.c_str(),
                    product.c_str(), quotient.c_str(), stored.c_str());
    }
}

// A text a pupil might type: mostly a number with a point or comma and an exponent,
// sometimes any of the bytes that can take part in one.
std::string Text(Draw &draw) {
    static constexpr char kAny[] = " +-.,eE0123456789";
    std::string text;
    if (draw.Below(4) == 0) {
        const unsigned length = draw.Below(24);
        for (unsigned i = 0; i < length; ++i) text += kAny[draw.Below(sizeof kAny - 1)];
        return text;
    }
    if (draw.Below(3) == 0) text += draw.Below(2) ? "-" : " ";
    const unsigned whole = draw.Below(20);
    for (unsigned i = 0; i < whole; ++i) text += static_cast<char>('0' + draw.Below(10));
    if (draw.Below(2)) {
        text += draw.Below(3) ? '.' : ',';
        const unsigned fraction = draw.Below(20);
        for (unsigned i = 0; i < fraction; ++i) text += static_cast<char>('0' + draw.Below(10));
    }
    if (draw.Below(3) == 0) {
        text += draw.Below(2) ? "e" : "E-";
        text += std::to_string(draw.Below(draw.Below(2) ? 40 : 6000));
    }
    return text;
}

void PrintTexts(unsigned long count) {
    Draw draw(36);
    for (unsigned long i = 0; i < count; ++i) {
        const std::string first = Text(draw);
        const std::string second = Text(draw);
        const std::int32_t heat = draw.Below(4)
                                      ? substances[draw.Below(substances.size())].fusionHeat
                                      : static_cast<std::int32_t>(draw.Bits());
        const int width = static_cast<int>(draw.Below(30));
        const int decimals = static_cast<int>(draw.Below(12));
        const std::string quantity = Outcome([&] { return ComputeHeatQuantity(first, heat); });
        const std::string mass = Outcome([&] { return ComputeMass(first, heat); });
        const std::string fusion = Outcome([&] {
            const FusionHeatResult r = ComputeFusionHeat(first, second);
            return r.heatOfFusion + "|" + r.substanceName;
        });
        const std::string written = Outcome([&] {
            return FitToField(WriteFixed(ReadNumber(first), width, decimals), width / 2 + 1);
        });
        std::printf("[%s] [%s] %d Q[%s] m[%s] L[%s] w[%s]\n", first.c_str(), second.c_str(), heat,
                    quantity.c_str(), mass.c_str(), fusion.c_str(), written.c_str());
    }
}

}  // namespace

int main(int argc, char **argv) {
    SetArithmeticMode();
    PrintPairs(argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000);
    PrintTexts(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 50000);
    return 0;
}
