// Whether two arrays hold the same bits, element for element: positions
// compared as floats would let 0 equal -0 and fail on NaN.
#ifndef TESTS_BITIDENTICAL_H
#define TESTS_BITIDENTICAL_H

#include <cstring>
#include <type_traits>

template <typename A, typename B> bool bitIdentical(const A& a, const B& b) {
  static_assert(std::is_same_v<typename A::value_type, typename B::value_type>);
  return a.size() == b.size() &&
         std::memcmp(a.data(), b.data(), a.size() * sizeof(typename A::value_type)) == 0;
}

#endif
