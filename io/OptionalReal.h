/// \file
/// A double that may be absent, in the room of one double.
///
/// Documents hold millions of coordinates and weights, most of them present;
/// std::optional<double> would double their size. Absence is one NaN bit
/// pattern that neither arithmetic nor a parser produces; storing that very
/// pattern stores the usual quiet NaN instead, so every value a file can hold
/// round-trips.
#ifndef VELMOR_IO_OPTIONALREAL_H
#define VELMOR_IO_OPTIONALREAL_H

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>

namespace vmr::io {

class OptionalReal {
public:
  constexpr OptionalReal() = default;
  constexpr OptionalReal(std::nullopt_t) {}
  constexpr OptionalReal(double value) : bits(store(value)) {}
  constexpr OptionalReal(const std::optional<double>& value)
      : bits(value ? store(*value) : absent) {}

  constexpr bool has_value() const { return bits != absent; }
  constexpr explicit operator bool() const { return has_value(); }
  /// \pre has_value().
  constexpr double operator*() const { return std::bit_cast<double>(bits); }
  double value() const {
    if (!has_value()) throw std::bad_optional_access();
    return **this;
  }
  constexpr double value_or(double fallback) const { return has_value() ? **this : fallback; }
  constexpr void reset() { bits = absent; }
  constexpr operator std::optional<double>() const {
    return has_value() ? std::optional<double>(**this) : std::nullopt;
  }

  /// As std::optional<double> compares: absent equals absent, a NaN nothing.
  friend constexpr bool operator==(OptionalReal a, OptionalReal b) {
    return a.has_value() == b.has_value() && (!a.has_value() || *a == *b);
  }
  friend constexpr bool operator==(OptionalReal a, double b) { return a.has_value() && *a == b; }
  friend constexpr bool operator==(OptionalReal a, std::nullopt_t) { return !a.has_value(); }

private:
  // A signalling NaN with a payload of its own.
  static constexpr std::uint64_t absent = 0x7ff4'a5e7'0000'0001;

  static constexpr std::uint64_t store(double value) {
    const auto b = std::bit_cast<std::uint64_t>(value);
    return b == absent ? std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN()) : b;
  }

  std::uint64_t bits = absent;
};

} // namespace vmr::io

#endif
