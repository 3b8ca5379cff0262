// The values of a nesting format (GML, JSON) as parsed, before they are
// nodes, edges and attributes, and the errors of their numbers. Internal to
// velmor-io.
#ifndef VELMOR_IO_SOURCEITEM_H
#define VELMOR_IO_SOURCEITEM_H

#include <string>
#include <string_view>
#include <vector>

#include "FormatError.h"
#include "GraphDocument.h"

namespace vmr::io::detail {

// A parsed value of a format that nests (GML, JSON), with the line it starts
// on, before it is interpreted as nodes, edges and attributes. For a List,
// text is "[]" when it is an array.
struct SourceItem {
  std::string name;
  AttributeType type = AttributeType::String;
  std::string text;
  std::vector<SourceItem> items;
  unsigned int line = 0;
};

Attribute toAttribute(SourceItem&& item);

// The errors of a coordinate, weight or mark that does not read as one.
FormatError notANumber(const std::string& fileName, unsigned int line, const std::string& owner,
                       const std::string& name, const std::string& shownValue);
FormatError notABoolean(const std::string& fileName, unsigned int line, const std::string& owner,
                        const std::string& name, const std::string& shownValue);

// "edge \"a\" -> \"b\"", for messages about an edge.
std::string edgeOwner(std::string_view source, std::string_view target);

// The number held by a coordinate or weight item; throws FormatError naming
// the owner ("node \"a\"") and the item when it is not a number.
double numberOf(const SourceItem& item, const std::string& owner, const std::string& fileName);
bool booleanOf(const SourceItem& item, const std::string& owner, const std::string& fileName);

} // namespace vmr::io::detail

#endif
