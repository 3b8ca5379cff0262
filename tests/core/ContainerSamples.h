// A few distinct values of every value type the container tests run over.
// value(0) is the type's default, the one a new container starts with.
#ifndef VELMOR_TESTS_CONTAINERSAMPLES_H
#define VELMOR_TESTS_CONTAINERSAMPLES_H

#include <vector>

#include <velmor/Vector.h>

template <typename T> struct ContainerSamples;

template <> struct ContainerSamples<bool> {
  static constexpr int count = 2;
  static bool value(int k) { return k % 2 == 1; }
};

template <> struct ContainerSamples<unsigned int> {
  static constexpr int count = 4;
  static unsigned int value(int k) { return std::vector<unsigned int>{0, 1, 7, 42}[k % count]; }
};

template <> struct ContainerSamples<double> {
  static constexpr int count = 4;
  static double value(int k) { return std::vector<double>{0.0, 1.5, -2.25, 1e9}[k % count]; }
};

template <> struct ContainerSamples<vmr::Coord> {
  static constexpr int count = 4;
  static vmr::Coord value(int k) {
    return std::vector<vmr::Coord>{vmr::Coord(), vmr::Coord(1, 2), vmr::Coord(-1, 0.5, 3),
                                   vmr::Coord(4, 4, 4)}[k % count];
  }
};

template <> struct ContainerSamples<std::vector<vmr::Coord>> {
  static constexpr int count = 4;
  static std::vector<vmr::Coord> value(int k) {
    using Bends = std::vector<vmr::Coord>;
    return std::vector<Bends>{Bends{}, Bends{vmr::Coord(1, 2)},
                              Bends{vmr::Coord(1, 2), vmr::Coord(3, 4)},
                              Bends{vmr::Coord(0, 0, 1)}}[k % count];
  }
};

// A non-default value; for bool there is only one.
template <typename T> T nonDefault(int k) {
  return ContainerSamples<T>::value(1 + k % (ContainerSamples<T>::count - 1));
}

#endif
