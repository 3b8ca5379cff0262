// Typed access to data set entries; included at the end of DataSet.h.

namespace vmr {

template <typename T> TypedDataHolder<T>::TypedDataHolder(const T& value) : value(value) {}

template <typename T> std::unique_ptr<DataHolder> TypedDataHolder<T>::clone() const {
  return std::make_unique<TypedDataHolder<T>>(value);
}

template <typename T> const std::type_info& TypedDataHolder<T>::type() const {
  return typeid(T);
}

template <typename T> void DataSet::set(const std::string& name, const T& value) {
  setHolder(name, std::make_unique<TypedDataHolder<T>>(value));
}

// The type is compared by type_info, which holds across libraries: a value
// set by the caller's executable is read back in a plug-in.
template <typename T> bool DataSet::get(const std::string& name, T& value) const {
  const DataHolder* holder = find(name);
  if (holder == nullptr || holder->type() != typeid(T)) return false;
  value = static_cast<const TypedDataHolder<T>*>(holder)->value;
  return true;
}

} // namespace vmr
