/*
 * Matches a name or a file's extension against one format's names, ignoring case, and builds the
 * texts that list formats in messages and help.
 */
#include "FileFormat.h"

#include <algorithm>
#include <cctype>

namespace vmr::io {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  // Given both ends, std::equal also compares lengths, so a mere prefix does not match.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // A plain char may be negative, for which std::tolower is undefined; hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

bool isAmong(std::string_view word, std::span<const std::string_view> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](std::string_view w) { return sameIgnoringCase(word, w); });
}

} // namespace

bool isNameOf(const FormatNames& names, std::string_view name) {
  return sameIgnoringCase(name, names.name) || isAmong(name, names.aliases);
}

bool isFileOf(const FormatNames& names, std::string_view fileName) {
  // A dot in a directory name must not count: "a.gv/readme" has no extension.
  const std::size_t slash = fileName.find_last_of('/');
  const std::string_view base =
      slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  const std::size_t dot = base.rfind('.');
  // With "g.tar.gv" the last dot leaves "gv"; ".gml" stops here.
  if (dot == std::string_view::npos || dot == 0) return false;
  return isAmong(base.substr(dot + 1), names.extensions);
}

std::string joined(const std::vector<std::string>& words, std::string_view last) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) {
      // For three words, i = 1 adds ", " and i = 2 adds a space, last and another space.
      text += i + 1 == words.size() ? " " : ", ";
      if (i + 1 == words.size()) text.append(last).append(" ");
    }
    text += words[i];
  }
  return text;
}

std::string nameOf(const FormatNames& names) {
  return std::string(names.name);
}

std::string titleOf(const FormatNames& names) {
  return std::string(names.title);
}

std::string extensionsOf(const FormatNames& names) {
  std::string text;
  // The text is empty only before the first extension, so later ones get the separator.
  for (const std::string_view extension : names.extensions)
    text.append(text.empty() ? "." : " / .").append(extension);
  return text;
}

std::string titleWithVariants(const FormatNames& names) {
  std::string title(names.title);
  if (!names.variants.empty()) title.append(" (").append(names.variants).append(")");
  return title;
}

} // namespace vmr::io
