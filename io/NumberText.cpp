/*
 * Converts numbers and booleans between text and values, using the locale-independent
 * std::from_chars and std::to_chars. Reading a real strips the sign, checks the grammar by hand
 * and only then converts, so malformed or partly numeric text yields no value, while a number
 * beyond a double's range becomes a signed infinity or zero. Writing prefers fixed notation and
 * falls back to an exponent, with a point in either form. No state is kept between calls.
 */
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace vmr::io::detail {
namespace {

// Only a is folded, and only in ASCII, so b must be given in lower case. The size test comes first
// because std::equal reads as many characters from b as a has.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return (x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x) == y;
         });
}

// A decimal number too large or too small for a double: infinity or zero,
// told apart by the position of its first significant digit.
double outOfRange(std::string_view digits, bool negative) {
  // Power of ten of the leading digit, plus one: "1e400" gives 1 + 400 = 401, hence infinity;
  // "0.001e-400" gives -2 - 400 = -402, hence zero.
  long long magnitude = 0;
  bool seenPoint = false, significant = false;
  std::size_t i = 0;
  for (; i < digits.size() && digits[i] != 'e' && digits[i] != 'E'; ++i) {
    if (digits[i] == '.') {
      seenPoint = true;
    } else if (!significant && digits[i] == '0') {
      if (seenPoint) --magnitude;
    } else {
      significant = true;
      if (!seenPoint) ++magnitude;
    }
  }
  if (i < digits.size()) {
    long long exponent = 0;
    bool negativeExponent = false;
    for (++i; i < digits.size(); ++i) {
      if (digits[i] == '-')
        negativeExponent = true;
      else if (digits[i] != '+')
        exponent = std::min(exponent * 10 + (digits[i] - '0'), 1LL << 40);
    }
    magnitude += negativeExponent ? -exponent : exponent;
  }
  const double value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -value : value;
}

} // namespace

std::optional<double> parseReal(std::string_view text) {
  bool negative = false;
  std::string_view body = text;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  if (equalsIgnoringCase(body, "inf") || equalsIgnoringCase(body, "infinity"))
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
  if (equalsIgnoringCase(body, "nan")) return std::numeric_limits<double>::quiet_NaN();

  std::size_t i = 0, digits = 0;
  const auto isDigit = [&](std::size_t k) {
    return k < body.size() && body[k] >= '0' && body[k] <= '9';
  };
  while (isDigit(i))
    ++i, ++digits;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (isDigit(i))
      ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    // "1e" and "1e+" are refused here; from_chars alone would read the 1 and stop.
    if (!isDigit(i)) return std::nullopt;
    while (isDigit(i))
      ++i;
  }
  if (i != body.size()) return std::nullopt;

  double value = 0;
  const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
  // from_chars reports overflow and underflow with the same error and leaves value untouched, so
  // the text itself has to decide.
  if (error == std::errc::result_out_of_range) return outOfRange(body, negative);
  if (error != std::errc() || end != body.data() + body.size()) return std::nullopt;
  return negative ? -value : value;
}

bool isInteger(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  // The emptiness test refuses a lone sign, since all_of holds for an empty range. Length is
  // unlimited, so the number may exceed every integer type.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<bool> parseBoolean(std::string_view text) {
  for (std::string_view yes : {"true", "yes", "1"})
    if (equalsIgnoringCase(text, yes)) return true;
  for (std::string_view no : {"false", "no", "0"})
    if (equalsIgnoringCase(text, no)) return false;
  return std::nullopt;
}

std::size_t formatReal(double value, char* buffer) {
  // Fixed notation is unreadable for magnitudes beyond about 1e40 or below
  // 1e-20; those get a mantissa with a point and an exponent instead.
  constexpr std::size_t longestPlain = 42;
  char fixed[512];
  const auto [end, error] =
      std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed);
  std::size_t length = std::size_t(end - fixed);
  if (error == std::errc() && length <= longestPlain) {
    std::copy(fixed, end, buffer);
    if (std::find(buffer, buffer + length, '.') == buffer + length) {
      buffer[length++] = '.';
      buffer[length++] = '0';
    }
    return length;
  }
  char* const last = std::to_chars(buffer, buffer + 40, value, std::chars_format::scientific).ptr;
  length = std::size_t(last - buffer);
  char* const e = std::find(buffer, last, 'e');
  // 1e50 arrives as "1e+50" and leaves as "1.0e+50". The tail moves right onto itself, so it is
  // copied from its end.
  if (std::find(buffer, e, '.') == e) {
    std::copy_backward(e, last, last + 2);
    e[0] = '.';
    e[1] = '0';
    length += 2;
  }
  return length;
}

std::string formatReal(double value) {
  char buffer[64];
  return std::string(buffer, formatReal(value, buffer));
}

// NaN fails the first test, as it equals nothing; infinity passes it and fails the second.
bool isWholeNumber(double value) {
  return value == std::trunc(value) && std::fabs(value) < 9007199254740992.0;
}

// Call only after isWholeNumber has accepted the value: the cast drops a fraction and is undefined
// beyond long long. Negative zero becomes "0".
std::string wholeNumberText(double value) {
  return std::to_string(static_cast<long long>(value));
}

} // namespace vmr::io::detail
