/*
 * Keeps named values as a list of name and holder pairs in order of first insertion, each holder
 * owned by the set and cloned when the set is copied. Lookup is a linear scan by name.
 */
#include <velmor/DataSet.h>

namespace vmr {

DataHolder::~DataHolder() = default;

DataSet::DataSet(const DataSet& other) {
  entries.reserve(other.entries.size());
  for (const auto& [name, holder] : other.entries)
    entries.emplace_back(name, holder->clone());
}

DataSet& DataSet::operator=(const DataSet& other) {
  if (this != &other) {
    // The clones are made before entries is touched, so one that throws leaves this set as it was.
    DataSet copy(other);
    entries = std::move(copy.entries);
  }
  return *this;
}

DataSet::~DataSet() = default;

bool DataSet::exists(const std::string& name) const {
  return find(name) != nullptr;
}

std::vector<std::string> DataSet::names() const {
  std::vector<std::string> result;
  result.reserve(entries.size());
  for (const auto& entry : entries)
    result.push_back(entry.first);
  return result;
}

const DataHolder* DataSet::find(const std::string& name) const {
  for (const auto& [entryName, holder] : entries)
    if (entryName == name) return holder.get();
  return nullptr;
}

void DataSet::setHolder(const std::string& name, std::unique_ptr<DataHolder> holder) {
  // Replacing in place keeps the entry's position: setting a, b and then a again leaves the names
  // a, b.
  for (auto& [entryName, entryHolder] : entries)
    if (entryName == name) {
      entryHolder = std::move(holder);
      return;
    }
  entries.emplace_back(name, std::move(holder));
}

} // namespace vmr
