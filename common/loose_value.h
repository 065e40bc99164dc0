// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The type of every window-level variable: empty until first assigned, then a number of one of
// three kinds. Arithmetic widens to the larger kind of its operands (Integer < Single < Double);
// an empty operand counts as the integer 0.
//
// Results that a kind cannot hold stay defined:
// - an integer sum, difference or product outside the 16-bit range becomes a Double holding the
//   exact result, so nothing wraps or is lost;
// - real arithmetic follows IEEE 754, so an overflow gives an infinity and 0 / 0 gives NaN.
class LooseValue {
 public:
  enum class Kind { Empty, Integer, Single, Double };

  LooseValue() = default;
  LooseValue(std::int16_t whole) : kind_(Kind::Integer), whole_(whole) {}
  LooseValue(float single) : kind_(Kind::Single), single_(single) {}
  LooseValue(double real) : kind_(Kind::Double), real_(real) {}
  // An int could mean any kind and any range; say which by casting.
  LooseValue(int) = delete;

  Kind kind() const { return kind_; }

  // The value in double precision; exact for every kind. Empty gives 0.
  double ToDouble() const;
  // The value in single precision, rounded to nearest. Nothing when a Double is NaN or finite
  // beyond the float range (converting it would be undefined behaviour); infinities carry over.
  std::optional<float> ToSingle() const;

  // Decimal digits for an integer (with a leading minus when negative), the shortest text that
  // reads back as the same value for a real, and "" for empty.
  std::string Text() const;

  friend LooseValue operator+(const LooseValue& a, const LooseValue& b);
  friend LooseValue operator-(const LooseValue& a, const LooseValue& b);
  friend LooseValue operator*(const LooseValue& a, const LooseValue& b);
  // A quotient is always a real: Single unless either operand is a Double.
  friend LooseValue operator/(const LooseValue& a, const LooseValue& b);

 private:
  Kind kind_ = Kind::Empty;
  std::int16_t whole_ = 0;
  float single_ = 0.0f;
  double real_ = 0.0;
};

// A 16-bit integer as a LooseValue, for literals in arithmetic: Whole(255) - RedLevel.
inline LooseValue Whole(std::int16_t value) {
  return LooseValue(value);
}
