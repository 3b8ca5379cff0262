/// \file
/// Named values of any type: the parameters handed to a plug-in.
#ifndef VELMOR_DATASET_H
#define VELMOR_DATASET_H

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace vmr {

/// One value of a type known only at run time.
class DataHolder {
public:
  virtual ~DataHolder();
  virtual std::unique_ptr<DataHolder> clone() const = 0;
  virtual const std::type_info& type() const = 0;
};

template <typename T> class TypedDataHolder final : public DataHolder {
public:
  explicit TypedDataHolder(const T& value);
  std::unique_ptr<DataHolder> clone() const override;
  const std::type_info& type() const override;

  T value;
};

/// An ordered list of entries, each a name and a value; a name occurs at most
/// once. Values are held by copy: a pointer value is copied as a pointer, and
/// what it points to stays the caller's. Copying a data set copies every value.
class DataSet {
public:
  DataSet() = default;
  DataSet(const DataSet& other);
  DataSet& operator=(const DataSet& other);
  DataSet(DataSet&&) noexcept = default;
  DataSet& operator=(DataSet&&) noexcept = default;
  ~DataSet();

  /// Replaces the value of the entry named name, which keeps its place, else
  /// appends an entry. The new value's type need not be the old one's.
  template <typename T> void set(const std::string& name, const T& value);

  /// Copies into value the value of the entry named name and returns true.
  /// False, with value untouched, when there is no such entry or when it holds
  /// a value of another type than T.
  template <typename T> bool get(const std::string& name, T& value) const;

  bool exists(const std::string& name) const;
  /// The entry names, in order.
  std::vector<std::string> names() const;

private:
  /// The holder of the entry named name; null when there is none.
  const DataHolder* find(const std::string& name) const;
  /// Replaces the entry's holder or appends an entry.
  void setHolder(const std::string& name, std::unique_ptr<DataHolder> holder);

  std::vector<std::pair<std::string, std::unique_ptr<DataHolder>>> entries;
};

} // namespace vmr

#include <velmor/cxx/DataSet.cxx>

#endif
