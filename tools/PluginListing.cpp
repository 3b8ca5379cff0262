/*
 * Picks the folder of the layout plug-ins, prints those that are loaded with their parameters, and
 * refuses a name that is not one of them. pluginFolder() only chooses a path; listPlugins() and
 * checkLayoutPlugin() ask PluginLister, so the plug-ins have to be loaded before either is called.
 * A refused name is compared with the same filtered names that the listing shows, so a suggestion
 * can always be run.
 */
#include "PluginListing.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <typeinfo>
#include <vector>

#include <velmor/Plugin.h>
#include <velmor/PluginCategories.h>
#include <velmor/PluginLister.h>

#include "HtmlText.h"
#include "ToolFailure.h"

namespace vmr::tools {
namespace {

namespace fs = std::filesystem;

fs::path executableFolder() {
  std::error_code error;
  // The link leads to the running executable whatever the current folder is and however the
  // program was found.
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : exe.parent_path();
}

std::string readableType(const std::string& type) {
  // The demangled name of a string spells out its template arguments.
  if (type == typeid(std::string).name()) return "string";
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so free has to release it.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.c_str(), nullptr, nullptr, &status), std::free);
  // Both branches give a std::string, so the name is copied before its buffer is freed. A type
  // that cannot be demangled is shown as it came.
  return status == 0 && name ? name.get() : type;
}

const char* directionName(ParameterDirection direction) {
  switch (direction) {
  case IN_PARAM:
    return "input";
  case OUT_PARAM:
    return "output";
  case INOUT_PARAM:
    return "input and output";
  }
  // Reached only by a value outside the enumeration's three.
  return "parameter";
}

// text's words in lines of at most width characters, each line indented.
void printWrapped(std::ostream& out, const std::string& text, size_t indent, size_t width) {
  std::istringstream paragraphs(text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    std::istringstream words(paragraph);
    std::string line;
    for (std::string word; words >> word;) {
      // The 1 is the space before the word. The width includes the indent: 6 of 79 leaves 73
      // characters for text. A word longer than that gets a line of its own, uncut.
      if (!line.empty() && indent + line.size() + 1 + word.size() > width) {
        out << std::string(indent, ' ') << line << '\n';
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) out << std::string(indent, ' ') << line << '\n';
  }
}

// The plug-ins that compute a layout: the only ones the tool can run, since
// its result is the positions it writes back.
std::vector<std::string> layoutPlugins() {
  std::vector<std::string> names;
  for (const std::string& name : PluginLister::availablePlugins())
    if (PluginLister::pluginInformation(name)->category() == LAYOUT_ALGORITHM_CATEGORY)
      names.push_back(name);
  return names;
}

} // namespace

std::string pluginFolder(const std::string& given) {
  if (!given.empty()) return given;
  const fs::path installed = executableFolder() / VELMOR_PLUGINS_FROM_BINDIR;
  std::error_code error;
  // The overload with an error code makes a missing or unreadable folder false instead of an
  // exception, so that the build tree's folder is tried next.
  if (fs::is_directory(installed, error)) return installed.lexically_normal().string();
  return VELMOR_PLUGIN_BUILD_DIR;
}

// The folder is used for the heading only; the plug-ins listed are those already registered.
void listPlugins(std::ostream& out, const std::string& folder) {
  out << "Layout plug-ins from " << folder << ":\n";
  for (const std::string& name : layoutPlugins()) {
    const Plugin* plugin = PluginLister::pluginInformation(name);
    out << name << " (" << plugin->category() << ", group \"" << plugin->group() << "\", release "
        << plugin->release() << ")\n";
    for (const ParameterDescription& p : plugin->getParameters().descriptions()) {
      out << "  \"" << p.name << "\": " << readableType(p.type) << ", default \"" << p.defaultValue
          << "\", " << (p.mandatory ? "mandatory " : "optional ") << directionName(p.direction)
          << '\n';
      printWrapped(out, htmlToText(p.help), 6, 79);
    }
  }
}

namespace {

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// Edits (insertions, deletions, substitutions) that turn a into b.
size_t editDistance(const std::string& a, const std::string& b) {
  // One row of the usual table is enough: row[j] is the distance from the part of a read so far to
  // the first j characters of b. It starts with a's part empty, which takes j insertions.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j)
    row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      // Here row[j] still belongs to the previous character of a, row[j - 1] already to this one,
      // and diagonal is the previous row's j - 1. Two swapped letters cost 2, as in "circel" for
      // "circle".
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The layout plug-in whose name is closest to a mistyped one, ignoring
// case; empty when none is close enough to be what was meant.
std::string closestLayoutPlugin(const std::string& asked) {
  std::string closest;
  // One more than the largest distance accepted, as the test below is strict: 3 edits for a name
  // of up to 11 characters, 5 for one of 15. Among equally close names the first listed wins.
  size_t best = std::max<size_t>(3, asked.size() / 3) + 1;
  for (const std::string& name : layoutPlugins()) {
    const size_t distance = editDistance(lowerCase(asked), lowerCase(name));
    if (distance < best) {
      best = distance;
      closest = name;
    }
  }
  return closest;
}

} // namespace

void checkLayoutPlugin(const std::string& algorithm) {
  // Null for an unknown name; a plug-in of another category is found but refused with a message of
  // its own.
  const Plugin* plugin = PluginLister::pluginInformation(algorithm);
  if (plugin != nullptr && plugin->category() == LAYOUT_ALGORITHM_CATEGORY) return;
  std::string message = plugin != nullptr ? "\"" + algorithm + "\" is not a layout algorithm"
                                          : "no layout algorithm named \"" + algorithm + "\"";
  const std::string meant = closestLayoutPlugin(algorithm);
  message += meant.empty() ? ";" : "; did you mean \"" + meant + "\"?";
  throw usage(message + " " + PROGRAM + " --list shows those available");
}

} // namespace vmr::tools
