// Numbers and booleans as the formats write them, read and written.
// Internal to velmor-io.
#ifndef VELMOR_IO_NUMBERTEXT_H
#define VELMOR_IO_NUMBERTEXT_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vmr::io::detail {

// A whole decimal number: an optional sign, digits with at most one point
// (on either side), an optional exponent; also INF, INFINITY and NAN in any
// case. Integers are accepted.
std::optional<double> parseReal(std::string_view text);
// An optional sign and digits only.
bool isInteger(std::string_view text);
// true / false, yes / no, 1 / 0, in any case.
std::optional<bool> parseBoolean(std::string_view text);

// A finite value as a plain decimal with a point and the fewest digits that
// read back to the same double ("10.5", "2.0", "0.0000001"); an exponent only
// when the plain form would be unreasonably long.
std::string formatReal(double value);

// A value without a fraction that a double holds exactly, below 2^53, which
// formats that tell integers apart write as one ("2").
bool isWholeNumber(double value);
std::string wholeNumberText(double value);

// formatReal's text into buffer, which must hold 64 characters; returns its
// length.
std::size_t formatReal(double value, char* buffer);

} // namespace vmr::io::detail

#endif
