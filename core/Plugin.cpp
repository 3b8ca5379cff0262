/*
 * Supplies default plug-in metadata and derives the major and minor numbers from the dotted
 * release strings on each call.
 */
#include <velmor/Plugin.h>

namespace vmr {

namespace {

// The index-th dot-separated component of release, "0" when it has fewer.
std::string releaseComponent(const std::string& release, unsigned int index) {
  size_t begin = 0;
  for (unsigned int i = 0; i < index; ++i) {
    begin = release.find('.', begin);
    if (begin == std::string::npos) return "0";
    ++begin;
  }
  // For "2.10.1" and index 1, begin is 2 and the next dot is at 4, giving "10". Without a further
  // dot the length is huge and substr stops at the end.
  const std::string component = release.substr(begin, release.find('.', begin) - begin);
  return component.empty() ? "0" : component;
}

} // namespace

Plugin::~Plugin() = default;

std::string Plugin::major() const {
  return releaseComponent(release(), 0);
}
std::string Plugin::minor() const {
  return releaseComponent(release(), 1);
}
std::string Plugin::velmorMajor() const {
  return releaseComponent(velmorRelease(), 0);
}
std::string Plugin::velmorMinor() const {
  return releaseComponent(velmorRelease(), 1);
}
int Plugin::id() const {
  return 0;
}
std::string Plugin::programmingLanguage() const {
  return "C++";
}

} // namespace vmr
