// Implementation of MutableContainer; included at the end of its header.
#include <algorithm>
#include <memory>
#include <ostream>

#include <velmor/Diagnostics.h>

namespace vmr {

// ratio = s / (12 + s): the share of the value in what one sparse entry costs
// (the value plus three 4-byte words) with s the size of a slot on the 32-bit
// target the switch points were chosen for, where a pointer takes 4 bytes.
// A 64-bit build keeps those figures, so every target switches at the same
// counts.
template <typename TYPE>
MutableContainer<TYPE>::MutableContainer()
    : vData(nullptr), hData(nullptr), minIndex(UINT_MAX), maxIndex(UINT_MAX),
      defaultValue(StoredType<TYPE>::defaultValue()), state(VECT), elementInserted(0), ratio(0),
      compressing(false) {
  constexpr double slotSize = StoredType<TYPE>::isPointer ? 4.0 : double(sizeof(Value));
  ratio = slotSize / (12.0 + slotSize);
  try {
    vData = new Slots();
  } catch (...) {
    StoredType<TYPE>::destroy(defaultValue);
    throw;
  }
}

template <typename TYPE> MutableContainer<TYPE>::~MutableContainer() {
  switch (state) {
  case VECT:
    releaseAll(*vData);
    delete vData;
    break;
  case HASH:
    releaseAll(*hData);
    delete hData;
    break;
  default:
    reportUnexpectedState(__PRETTY_FUNCTION__);
    return;
  }
  StoredType<TYPE>::destroy(defaultValue);
}

template <typename TYPE>
void MutableContainer<TYPE>::setDefault(typename StoredType<TYPE>::ReturnedConstValue value) {
  // Copy first: value may be the current default itself.
  Value newDefault = StoredType<TYPE>::clone(value);
  StoredType<TYPE>::destroy(defaultValue);
  defaultValue = newDefault;
  recountAfterDefaultChange();
}

// Slots that held the old default now hold a value of their own, and those
// that hold the new default are default-valued: recount, so that the count of
// non-default values stays exact. A sparse entry equal to the new default is
// dropped, so that every entry stays a non-default value.
template <typename TYPE> void MutableContainer<TYPE>::recountAfterDefaultChange() {
  switch (state) {
  case VECT:
    elementInserted = 0;
    for (const Value& v : *vData)
      elementInserted += !isDefault(v);
    break;
  case HASH:
    for (auto it = hData->begin(); it != hData->end();) {
      if (isDefault(it->second)) {
        StoredType<TYPE>::destroy(it->second);
        it = hData->erase(it);
      } else {
        ++it;
      }
    }
    elementInserted = unsigned(hData->size());
    break;
  }
}

template <typename TYPE>
void MutableContainer<TYPE>::setAll(typename StoredType<TYPE>::ReturnedConstValue value) {
  // Allocate before anything is released, and copy value before the
  // storage it may refer to is freed.
  std::unique_ptr<Slots> emptySlots(state == HASH ? new Slots() : nullptr);
  Value newDefault = StoredType<TYPE>::clone(value);

  switch (state) {
  case VECT:
    releaseAll(*vData);
    vData->clear();
    break;
  case HASH:
    releaseAll(*hData);
    delete hData;
    hData = nullptr;
    vData = emptySlots.release();
    break;
  default:
    reportUnexpectedState(__PRETTY_FUNCTION__);
    break;
  }

  StoredType<TYPE>::destroy(defaultValue);
  defaultValue = newDefault;
  state = VECT;
  maxIndex = minIndex = UINT_MAX;
  elementInserted = 0;
}

template <typename TYPE>
void MutableContainer<TYPE>::set(const unsigned int i,
                                 typename StoredType<TYPE>::ReturnedConstValue value) {
  const bool erase = StoredType<TYPE>::equal(defaultValue, value);

  if (!compressing && !erase) {
    compressing = true;
    compress(std::min(i, minIndex), std::max(i, maxIndex), elementInserted);
    compressing = false;
  }

  if (erase) {
    switch (state) {
    case VECT:
      if (minIndex <= i && i <= maxIndex) {
        Value& slot = (*vData)[i - minIndex];
        if (!isDefault(slot)) {
          Value old = slot;
          slot = cloneDefault();
          StoredType<TYPE>::destroy(old);
          --elementInserted;
        }
      }
      break;
    case HASH: {
      auto it = hData->find(i);
      if (it != hData->end()) {
        StoredType<TYPE>::destroy(it->second);
        hData->erase(it);
        --elementInserted;
      }
      break;
    }
    default:
      reportUnexpectedState(__PRETTY_FUNCTION__);
      break;
    }
    return;
  }

  switch (state) {
  case VECT:
    vectset(i, StoredType<TYPE>::clone(value));
    break;
  case HASH: {
    Value newVal = StoredType<TYPE>::clone(value);
    auto it = hData->find(i);
    if (it != hData->end()) {
      StoredType<TYPE>::destroy(it->second);
      it->second = newVal;
    } else {
      hData->emplace(i, newVal);
      ++elementInserted;
    }
    maxIndex = std::max(maxIndex, i);
    minIndex = std::min(minIndex, i);
    break;
  }
  default:
    reportUnexpectedState(__PRETTY_FUNCTION__);
    break;
  }
}

template <typename TYPE> void MutableContainer<TYPE>::vectset(const unsigned int i, Value value) {
  if (minIndex == UINT_MAX) {
    minIndex = maxIndex = i;
    vData->push_back(value);
    ++elementInserted;
    return;
  }

  while (i > maxIndex) {
    vData->push_back(cloneDefault());
    ++maxIndex;
  }
  while (i < minIndex) {
    vData->push_front(cloneDefault());
    --minIndex;
  }

  Value& slot = (*vData)[i - minIndex];
  Value old = slot;
  slot = value;
  if (isDefault(old)) ++elementInserted;
  StoredType<TYPE>::destroy(old);
}

template <typename TYPE>
typename StoredType<TYPE>::ReturnedConstValue
MutableContainer<TYPE>::get(const unsigned int i) const {
  if (maxIndex == UINT_MAX) return StoredType<TYPE>::get(defaultValue);

  switch (state) {
  case VECT:
    if (i > maxIndex || i < minIndex) return StoredType<TYPE>::get(defaultValue);
    return StoredType<TYPE>::get((*vData)[i - minIndex]);
  case HASH: {
    auto it = hData->find(i);
    if (it == hData->end()) return StoredType<TYPE>::get(defaultValue);
    return StoredType<TYPE>::get(it->second);
  }
  default:
    reportUnexpectedState(__PRETTY_FUNCTION__);
    return StoredType<TYPE>::get(defaultValue);
  }
}

template <typename TYPE>
typename StoredType<TYPE>::ReturnedValue MutableContainer<TYPE>::get(const unsigned int i,
                                                                     bool& notDefault) const {
  notDefault = false;
  if (maxIndex == UINT_MAX) return StoredType<TYPE>::get(defaultValue);

  switch (state) {
  case VECT: {
    if (i > maxIndex || i < minIndex) return StoredType<TYPE>::get(defaultValue);
    const Value& slot = (*vData)[i - minIndex];
    notDefault = !isDefault(slot);
    return StoredType<TYPE>::get(slot);
  }
  case HASH: {
    auto it = hData->find(i);
    if (it == hData->end()) return StoredType<TYPE>::get(defaultValue);
    notDefault = true;
    return StoredType<TYPE>::get(it->second);
  }
  default:
    reportUnexpectedState(__PRETTY_FUNCTION__);
    return StoredType<TYPE>::get(defaultValue);
  }
}

template <typename TYPE> unsigned int MutableContainer<TYPE>::numberOfNonDefaultValues() const {
  return elementInserted;
}

template <typename TYPE>
Iterator<unsigned int>*
MutableContainer<TYPE>::findAll(typename StoredType<TYPE>::ReturnedConstValue value,
                                bool equal) const {
  return findAllValues(value, equal);
}

template <typename TYPE>
IteratorValue*
MutableContainer<TYPE>::findAllValues(typename StoredType<TYPE>::ReturnedConstValue value,
                                      bool equal) const {
  if (equal && StoredType<TYPE>::equal(defaultValue, value)) return nullptr;

  switch (state) {
  case VECT:
    return new IteratorVect<TYPE>(value, equal, vData, minIndex);
  case HASH:
    return new IteratorHash<TYPE>(value, equal, hData);
  default:
    reportUnexpectedState(__PRETTY_FUNCTION__);
    return nullptr;
  }
}

// nbElements is the count before the write; [min, max] already includes the
// index written. No switch while the range holds at most 10 indices, and the
// way back to dense needs 1.5 times the density that left it, so that writes
// near the threshold do not switch back and forth.
template <typename TYPE>
void MutableContainer<TYPE>::compress(unsigned int min, unsigned int max, unsigned int nbElements) {
  if (max == UINT_MAX || (max - min) < 10) return;

  double limitValue = ratio * (double(max - min) + 1.0);

  switch (state) {
  case VECT:
    if (nbElements < limitValue) vecttohash();
    break;
  case HASH:
    if (nbElements > limitValue * 1.5) hashtovect();
    break;
  default:
    reportUnexpectedState(__PRETTY_FUNCTION__);
    break;
  }
}

// The non-default slots move into the map as they are; slots that hold the
// default (each its own copy) are released. The map is filled before
// anything is released or changed, so a failed allocation leaves the
// container as it was.
template <typename TYPE> void MutableContainer<TYPE>::vecttohash() {
  auto entries = std::make_unique<Entries>(elementInserted);
  unsigned int newMaxIndex = 0;
  unsigned int newMinIndex = UINT_MAX;
  unsigned int count = 0;

  unsigned int i = minIndex;
  for (const Value& slot : *vData) {
    if (!isDefault(slot)) {
      entries->emplace(i, slot);
      newMinIndex = std::min(newMinIndex, i);
      newMaxIndex = std::max(newMaxIndex, i);
      ++count;
    }
    ++i;
  }

  for (const Value& slot : *vData)
    if (isDefault(slot)) StoredType<TYPE>::destroy(slot);

  delete vData;
  vData = nullptr;
  hData = entries.release();
  maxIndex = newMaxIndex;
  minIndex = newMinIndex;
  elementInserted = count;
  state = HASH;
}

// The entries move into the deque as they are; an entry that equals the
// default (possible after setDefault) is released instead.
template <typename TYPE> void MutableContainer<TYPE>::hashtovect() {
  vData = new Slots();
  minIndex = maxIndex = UINT_MAX;
  elementInserted = 0;
  state = VECT;

  for (const auto& [index, value] : *hData) {
    if (!isDefault(value))
      vectset(index, value);
    else
      StoredType<TYPE>::destroy(value);
  }

  delete hData;
  hData = nullptr;
}

template <typename TYPE> bool MutableContainer<TYPE>::isDefault(const Value& v) const {
  return StoredType<TYPE>::equal(v, StoredType<TYPE>::get(defaultValue));
}

template <typename TYPE>
typename MutableContainer<TYPE>::Value MutableContainer<TYPE>::cloneDefault() const {
  return StoredType<TYPE>::clone(StoredType<TYPE>::get(defaultValue));
}

template <typename TYPE> void MutableContainer<TYPE>::releaseAll(Slots& slots) {
  if constexpr (StoredType<TYPE>::isPointer)
    for (Value v : slots)
      StoredType<TYPE>::destroy(v);
}

template <typename TYPE> void MutableContainer<TYPE>::releaseAll(Entries& entries) {
  if constexpr (StoredType<TYPE>::isPointer)
    for (auto& entry : entries)
      StoredType<TYPE>::destroy(entry.second);
}

template <typename TYPE> void MutableContainer<TYPE>::reportUnexpectedState(const char* signature) {
  error() << signature << "unexpected state value (serious bug)" << std::endl;
}

} // namespace vmr
