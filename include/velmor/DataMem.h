/// \file
/// Type-erased holders of one value.
#ifndef VELMOR_DATAMEM_H
#define VELMOR_DATAMEM_H

namespace vmr {

/// Whoever receives a DataMem* owns it and deletes it through this base.
struct DataMem {
  DataMem() = default;
  virtual ~DataMem() = default;
};

template <typename T> struct TypedValueContainer : public DataMem {
  T value;
  TypedValueContainer() : value() {}
  TypedValueContainer(const T& val) : value(val) {}
};

} // namespace vmr

#endif
