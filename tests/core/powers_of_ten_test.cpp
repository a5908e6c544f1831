// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/powers_of_ten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace physics;

namespace {

// An exact power of ten as a little-endian array of 32-bit words.
class ExactPower {
  public:
    ExactPower() : words_{1} {}

    void TimesTen() {
        std::uint64_t carry = 0;
        for (std::uint32_t &w : words_) {
            const std::uint64_t product = std::uint64_t{w} * 10 + carry;
            w = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) words_.push_back(static_cast<std::uint32_t>(carry));
    }

    int BitLength() const {
        return 32 * static_cast<int>(words_.size() - 1) + std::bit_width(words_.back());
    }

    bool Bit(int i) const { return i >= 0 && (words_[i / 32] >> (i % 32)) & 1; }

    bool AnyBitBelow(int i) const {
        for (int j = 0; j < i; ++j) {
            if (Bit(j)) return true;
        }
        return false;
    }

    // The nearest value with a 64-bit significand, ties to even.
    WorkingNumber Nearest() const {
        const int length = BitLength();
        const int low = length - 64;  // position of the significand's last bit
        std::uint64_t significand = 0;
        for (int i = length - 1; i >= std::max(low, 0); --i)
            significand = significand << 1 | Bit(i);
        if (low <= 0) return static_cast<WorkingNumber>(significand);
        const bool half = Bit(low - 1);
        const bool rest = AnyBitBelow(low - 1);
        int exponent = low;
        if (half && (rest || (significand & 1))) {
            if (++significand == 0) {  // carried out of 64 bits
                significand = format::kExtendedLeadingBit;
                ++exponent;
            }
        }
        return TimesPowerOfTwo(static_cast<WorkingNumber>(significand), exponent);
    }

  private:
    std::vector<std::uint32_t> words_;
};

// Each table entry must be the working value nearest to the exact power: a wrong
// digit in a constant would shift every number read or written through it.
TEST(PowersOfTen, EveryEntryIsTheNearestWorkingValue) {
    ExactPower power;
    for (int p = 0; p <= 4608; ++p, power.TimesTen()) {
        if (p < 32) {
            EXPECT_EQ(kSmallPowersOfTen[p], power.Nearest()) << "1e" << p;
        }
        if (p % 32 == 0 && p / 32 >= 1 && p / 32 <= 15) {
            EXPECT_EQ(kMiddlePowersOfTen[p / 32 - 1], power.Nearest()) << "1e" << p;
        }
        if (p % 512 == 0 && p / 512 >= 1) {
            EXPECT_EQ(kLargePowersOfTen[p / 512 - 1], power.Nearest()) << "1e" << p;
        }
    }
}

}  // namespace
