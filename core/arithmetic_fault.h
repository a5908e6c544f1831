// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>

namespace physics {

// The one error the physics core raises: an arithmetic step whose result has no
// meaning (invalid operation), a finite number divided by zero, or a result too large
// for where it goes. Its message is the text the error box shows.
class ArithmeticFault : public std::exception {
  public:
    enum class Kind { InvalidOperation, DivisionByZero, Overflow };

    explicit ArithmeticFault(Kind kind) noexcept : kind_(kind) {}

    Kind kind() const { return kind_; }
    const char *what() const noexcept override;

  private:
    Kind kind_;
};

// Throws the fault; kept out of line so the checked arithmetic stays small.
[[noreturn]] void RaiseArithmeticFault(ArithmeticFault::Kind kind);

}  // namespace physics
