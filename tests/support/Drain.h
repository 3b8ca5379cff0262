// Reading a walk whole, for assertions on what it yields.
#ifndef VELMOR_TEST_DRAIN_H
#define VELMOR_TEST_DRAIN_H

#include <vector>

#include <velmor/ForEach.h>
#include <velmor/Iterator.h>

// The elements it yields, in order; consumes and deletes it.
template <typename T> std::vector<T> drain(vmr::Iterator<T>* it) {
  std::vector<T> out;
  T element;
  forEach (element, it) {
    out.push_back(element);
  }
  return out;
}

#endif
