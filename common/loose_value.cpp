// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "common/loose_value.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

using Kind = LooseValue::Kind;

Kind Wider(Kind a, Kind b) {
  // Empty counts as an integer; the enum is declared in widening order.
  const Kind wider = a > b ? a : b;
  return wider == Kind::Empty ? Kind::Integer : wider;
}

// An exact integer result kept as Integer when it fits, else as an exact Double.
LooseValue FromExactWhole(std::int32_t result) {
  if (result >= std::numeric_limits<std::int16_t>::min() &&
      result <= std::numeric_limits<std::int16_t>::max()) {
    return LooseValue(static_cast<std::int16_t>(result));
  }
  return LooseValue(static_cast<double>(result));
}

float AsSingle(const LooseValue& v) {
  // Only called for Empty, Integer and Single operands, which a float holds exactly.
  return static_cast<float>(v.ToDouble());
}

template <typename Op>
LooseValue Combine(const LooseValue& a, const LooseValue& b, Op op) {
  switch (Wider(a.kind(), b.kind())) {
    case Kind::Integer:
      // |a op b| < 2^31 for 16-bit operands of +, - and *, so the int32 result is exact.
      return FromExactWhole(
          op(static_cast<std::int32_t>(a.ToDouble()), static_cast<std::int32_t>(b.ToDouble())));
    case Kind::Single:
      return LooseValue(op(AsSingle(a), AsSingle(b)));
    default:
      return LooseValue(op(a.ToDouble(), b.ToDouble()));
  }
}

}  // namespace

double LooseValue::ToDouble() const {
  switch (kind_) {
    case Kind::Integer:
      return whole_;
    case Kind::Single:
      return single_;
    case Kind::Double:
      return real_;
    default:
      return 0.0;
  }
}

std::optional<float> LooseValue::ToSingle() const {
  const double value = ToDouble();
  if (std::isnan(value)) return std::nullopt;
  if (std::isinf(value)) return static_cast<float>(value);
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (std::fabs(value) > kLargest) return std::nullopt;
  return static_cast<float>(value);
}

std::string LooseValue::Text() const {
  char buffer[64];
  std::to_chars_result result{};
  switch (kind_) {
    case Kind::Integer:
      result = std::to_chars(buffer, buffer + sizeof buffer, whole_);
      break;
    case Kind::Single:
      result = std::to_chars(buffer, buffer + sizeof buffer, single_);
      break;
    case Kind::Double:
      result = std::to_chars(buffer, buffer + sizeof buffer, real_);
      break;
    default:
      return {};
  }
  return std::string(buffer, result.ptr);
}

LooseValue operator+(const LooseValue& a, const LooseValue& b) {
  return Combine(a, b, [](auto x, auto y) { return x + y; });
}

LooseValue operator-(const LooseValue& a, const LooseValue& b) {
  return Combine(a, b, [](auto x, auto y) { return x - y; });
}

LooseValue operator*(const LooseValue& a, const LooseValue& b) {
  return Combine(a, b, [](auto x, auto y) { return x * y; });
}

LooseValue operator/(const LooseValue& a, const LooseValue& b) {
  if (Wider(a.kind(), b.kind()) == Kind::Double) return LooseValue(a.ToDouble() / b.ToDouble());
  return LooseValue(AsSingle(a) / AsSingle(b));
}
