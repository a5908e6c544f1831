// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the physics core. The first byte picks what is exercised:
// ReadNumber on any text, WriteFixed and FitToField on any working value, or one of the
// three calculations on any entry texts. Each run checks what must always hold.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/arithmetic_mode.h"
#include "core/calculations.h"
#include "core/number_text.h"
#include "core/substances.h"
#include "text_shapes.h"

using namespace physics;

namespace {

// Byte reader over the fuzzer's input; yields zeros once the input is used up.
class Input {
  public:
    Input(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }

    template <typename T>
    T Bytes() {
        T value{};
        unsigned char raw[sizeof(T)] = {};
        for (unsigned char &b : raw) b = Byte();
        std::memcpy(&value, raw, sizeof(T));
        return value;
    }

    std::string_view Rest() {
        std::string_view rest(reinterpret_cast<const char *>(data_) + position_, size_ - position_);
        position_ = size_;
        return rest;
    }

  private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

[[noreturn]] void Fail(const char *what, std::string_view detail = {}) {
    std::fprintf(stderr, "INVARIANT BROKEN: %s [%.*s]\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

void Check(bool holds, const char *what, std::string_view detail = {}) {
    if (!holds) Fail(what, detail);
}

// The outcome of one call: its result, or the fault it raised.
template <typename Result>
struct Outcome {
    std::optional<Result> result;
    std::optional<ArithmeticFault::Kind> fault;

    bool operator==(const Outcome &) const = default;
};

// Runs a call, checks that a fault carries its exact message and that the unit is
// clean afterwards (after the reset the program's guard does, when it faulted).
template <typename Call>
auto Run(Call &&call) {
    using Result = decltype(call());
    Outcome<Result> outcome;
    try {
        outcome.result = call();
        Check(ArithmeticStateIsClean(),
              "a call without fault left fault flags or changed the mode");
    } catch (const ArithmeticFault &fault) {
        const std::string_view message = fault.what();
        switch (fault.kind()) {
            case ArithmeticFault::Kind::InvalidOperation:
                Check(message == "Invalid floating point operation", "message", message);
                break;
            case ArithmeticFault::Kind::DivisionByZero:
                Check(message == "Floating point division by zero", "message", message);
                break;
            case ArithmeticFault::Kind::Overflow:
                Check(message == "Floating point overflow", "message", message);
                break;
            default:
                Fail("unknown fault kind");
        }
        outcome.fault = fault.kind();
        ResetArithmeticState();
        Check(ArithmeticStateIsClean(), "state not clean after the reset");
    }
    return outcome;
}

// Runs a call twice: the second run, after any fault and reset, must give the same.
template <typename Call>
auto RunTwice(Call &&call) {
    const auto first = Run(call);
    Check(Run(call) == first, "a second run gave another outcome");
    return first;
}

bool SameBits(WorkingNumber a, WorkingNumber b) { return std::memcmp(&a, &b, 10) == 0; }

// WriteFixed: padded to the width (at most 255), at most 255 characters, the sign from
// the sign bit, and the form the value calls for.
void CheckWritten(const std::string &text, WorkingNumber value, int width, int decimals) {
    const std::size_t padTo = width > 0 ? static_cast<std::size_t>(std::min(width, 255)) : 0;
    Check(text.size() >= padTo, "shorter than its width", text);
    Check(text.size() <= 255, "longer than 255 characters", text);
    if (IsNan(value)) {
        Check(IsSpecialText(text, "Nan"), "NaN not written as Nan", text);
        return;
    }
    if (IsInfinite(value)) {
        Check(IsSpecialText(text, value > 0 ? "+Inf" : "-Inf"), "infinity", text);
        return;
    }
    if (Magnitude(value) >= 0x1p120L) {
        ExponentShape shape;
        Check(ReadExponentShape(text, shape), "not in the exponent form", text);
        Check(shape.mantissaDigits == std::clamp(width - 8, 2, 18), "mantissa digits", text);
        Check(shape.negative == SignBit(value), "sign", text);
        return;
    }
    FixedShape shape;
    Check(ReadFixedShape(text, shape), "not in the fixed form", text);
    Check(shape.fractionDigits == std::clamp(decimals, 0, 216), "fraction digits", text);
    Check(shape.hasPoint == (decimals > 0), "point", text);
    Check(shape.negative == SignBit(value), "sign", text);
    Check(!shape.integerLeadingZero, "leading zero", text);
}

// FitToField: a prefix of its text that cuts nothing but fraction digits and the point.
void CheckFitted(const std::string &fitted, const std::string &text, int capacity) {
    Check(std::string_view(text).substr(0, fitted.size()) == fitted, "not a prefix", fitted);
    const std::size_t room = capacity > 0 ? static_cast<std::size_t>(capacity) : 0;
    FixedShape shape;
    if (text.size() <= room || !ReadFixedShape(text, shape)) {
        Check(fitted == text, "cut though it fits or is not a plain number", fitted);
        return;
    }
    Check(fitted.size() == std::max(room, shape.integerEnd), "cut to the wrong length", fitted);
}

// A result field: at most `field` characters, except an integer part that alone is
// longer (shown whole, without point and padding) and the 10-character exponent form
// of the 9-character field.
void CheckField(const std::string &text, std::size_t field) {
    if (text.size() <= field) return;
    FixedShape fixed;
    ExponentShape exponent;
    const bool wholeInteger = ReadFixedShape(text, fixed) && !fixed.hasPoint && !fixed.padded;
    const bool shortExponent = field == 9 && text.size() == 10 && ReadExponentShape(text, exponent);
    Check(wholeInteger || shortExponent, "longer than its field", text);
}

// The text, read back, must lie near the value: within half the last fraction digit
// when the text holds all the decimals asked for (within a whole one once FitToField
// has cut some), within half the last mantissa digit for the exponent form; the digit
// string is good to 17 places after the point, or about 18 significant digits.
void CheckShowsValue(const std::string &text, WorkingNumber value, int decimals) {
    if (IsNan(value) || IsInfinite(value)) {
        const char *word = IsNan(value) ? "Nan" : value > 0 ? "+Inf" : "-Inf";
        Check(IsSpecialText(text, word), "special value", text);
        return;
    }
    FixedShape fixed;
    ExponentShape exponent;
    if (ReadFixedShape(text, fixed)) {
        Check(fixed.negative == SignBit(value), "sign shown", text);
        const bool cut = fixed.fractionDigits < std::clamp(decimals, 0, 216);
        const WorkingNumber lastDigit = std::pow(10.0L, -std::min(fixed.fractionDigits, 17));
        const WorkingNumber tolerance =
            (cut ? lastDigit : lastDigit / 2) + 1e-17L + Magnitude(value) * 1e-15L;
        Check(Magnitude(ReadNumber(text) - value) <= tolerance, "shows another value", text);
    } else if (ReadExponentShape(text, exponent)) {
        // Compare mantissas: the shown value itself may round beyond the largest number.
        Check(exponent.negative == SignBit(value), "sign shown", text);
        const std::size_t e = text.find('E');
        const WorkingNumber mantissa = Magnitude(ReadNumber(std::string_view(text).substr(0, e)));
        const int decimalExponent = std::atoi(text.c_str() + e + 1);
        const WorkingNumber scaled = ScaleByPowerOfTen(Magnitude(value), -decimalExponent);
        const WorkingNumber tolerance = 1e-15L + std::pow(10.0L, 1 - exponent.mantissaDigits) / 2;
        Check(Magnitude(mantissa - scaled) <= tolerance * scaled, "shows another value", text);
    } else {
        Fail("unreadable result", text);
    }
}

void FuzzReadNumber(Input &input) {
    const std::uint64_t mantissa = input.Bytes<std::uint64_t>() % 10'000'000'000'000'000'000u;
    const int exponent = static_cast<int>(input.Byte() % 55) - 27;
    const std::string_view text = input.Rest();

    const auto read = RunTwice([&] { return ReadNumber(text); });
    Check(!read.fault || *read.fault == ArithmeticFault::Kind::Overflow,
          "ReadNumber raised a fault other than overflow", text);
    if (read.result) {
        Check(!IsNan(*read.result), "ReadNumber gave a NaN", text);
        Check(SameBits(ReadNumber(text), *read.result), "ReadNumber not repeatable", text);
    }

    // The comma and the point are the same separator: swapping them changes nothing.
    std::string swapped(text);
    for (char &c : swapped) c = c == '.' ? ',' : c == ',' ? '.' : c;
    const auto readSwapped = RunTwice([&] { return ReadNumber(swapped); });
    Check(read.fault == readSwapped.fault, "comma and point fault differently", text);
    if (read.result) {
        Check(SameBits(*read.result, *readSwapped.result), "comma and point read differently",
              text);
    }

    // Up to 19 digits scaled by at most 10^27 take one rounded step from exact
    // operands, so they must give the correctly rounded value.
    char simple[48];
    std::snprintf(simple, sizeof simple, "%llue%d", static_cast<unsigned long long>(mantissa),
                  exponent);
    Check(ReadNumber(simple) == std::strtold(simple, nullptr), "not correctly rounded", simple);
}

void FuzzWriteFixed(Input &input) {
    // Any valid 80-bit encoding: the explicit leading bit must match the exponent. NaNs
    // are made quiet: no step of the program makes a signalling one.
    std::uint64_t significand = input.Bytes<std::uint64_t>();
    const std::uint16_t signAndExponent = input.Bytes<std::uint16_t>();
    if ((signAndExponent & format::kExtendedSpecialExponent) == 0) {
        significand &= ~format::kExtendedLeadingBit;
    } else {
        significand |= format::kExtendedLeadingBit;
    }
    if ((signAndExponent & format::kExtendedSpecialExponent) == format::kExtendedSpecialExponent &&
        significand << 1 != 0) {
        significand |= format::kExtendedQuietBit;
    }
    WorkingNumber value = 0;
    std::memcpy(&value, &significand, 8);
    std::memcpy(reinterpret_cast<unsigned char *>(&value) + 8, &signAndExponent, 2);

    const int width = static_cast<std::int16_t>(input.Bytes<std::uint16_t>()) % 300;
    const int decimals = static_cast<std::int16_t>(input.Bytes<std::uint16_t>()) % 240;
    const int capacity = static_cast<std::int8_t>(input.Byte());

    const auto written = RunTwice([&] { return WriteFixed(value, width, decimals); });
    Check(written.result.has_value(), "WriteFixed faulted");
    CheckWritten(*written.result, value, width, decimals);

    const auto fitted = RunTwice([&] { return FitToField(*written.result, capacity); });
    Check(fitted.result.has_value(), "FitToField faulted");
    CheckFitted(*fitted.result, *written.result, capacity);
    CheckShowsValue(*fitted.result, value, decimals);
}

void FuzzQuantity(Input &input, bool mass) {
    const std::uint8_t choice = input.Byte();
    const std::int32_t raw = input.Bytes<std::int32_t>();
    const std::int32_t selectedHeat = choice < 200
                                          ? substances[choice % substances.size()].fusionHeat
                                      : choice < 230 ? 0
                                                     : raw;
    const std::string_view text = input.Rest();

    const auto outcome = RunTwice([&] {
        return mass ? ComputeMass(text, selectedHeat) : ComputeHeatQuantity(text, selectedHeat);
    });
    if (!outcome.result) return;
    CheckField(*outcome.result, 17);

    // The text must show the value computed step by step.
    const double entry = StoreNumber(ReadNumber(text));
    const double result = mass ? StoreNumber(Divide(entry, static_cast<double>(selectedHeat)))
                               : StoreNumber(Multiply(static_cast<double>(selectedHeat), entry));
    CheckShowsValue(*outcome.result, result, 6);
}

void FuzzFusionHeat(Input &input) {
    const std::string_view rest = input.Rest();
    const std::size_t split = rest.find('\n');
    const std::string_view heat = rest.substr(0, split);
    const std::string_view mass = split == std::string_view::npos ? "" : rest.substr(split + 1);

    const auto outcome = RunTwice([&] { return ComputeFusionHeat(heat, mass); });
    if (!outcome.result) return;
    CheckField(outcome.result->heatOfFusion, 9);

    const double fusionHeat =
        StoreNumber(Divide(StoreNumber(ReadNumber(heat)), StoreNumber(ReadNumber(mass))));
    CheckShowsValue(outcome.result->heatOfFusion, fusionHeat, 2);

    // Every whole number from -9987 to 10389 lies within 10000 of some row; nothing
    // further out than 10390 + 0.5 can be named.
    const std::string &name = outcome.result->substanceName;
    bool known = name.empty();
    for (const tdani &row : substances) known = known || name == row.name;
    Check(known, "unknown substance name", name);
    if (std::fabs(fusionHeat) < 9000) Check(!name.empty(), "no name for a small L");
    if (std::fabs(fusionHeat) > 10400) Check(name.empty(), "a name for a far L", name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    SetArithmeticMode();
    ResetArithmeticState();
    Input input(data, size);
    switch (input.Byte() % 5) {
        case 0:
            FuzzReadNumber(input);
            break;
        case 1:
            FuzzWriteFixed(input);
            break;
        case 2:
            FuzzQuantity(input, false);
            break;
        case 3:
            FuzzQuantity(input, true);
            break;
        default:
            FuzzFusionHeat(input);
            break;
    }
    return 0;
}
