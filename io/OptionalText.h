/// \file
/// A text that may be absent, in the room of one pointer.
///
/// Labels, edge ids and DOT's position texts are absent from most elements
/// of most files; held out of line, an absent one costs eight bytes where
/// std::optional<std::string> costs forty. Copies copy the text.
#ifndef VELMOR_IO_OPTIONALTEXT_H
#define VELMOR_IO_OPTIONALTEXT_H

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vmr::io {

class OptionalText {
public:
  OptionalText() = default;
  OptionalText(std::nullopt_t) {}
  OptionalText(std::string text) : text(std::make_unique<std::string>(std::move(text))) {}
  OptionalText(std::string_view text) : text(std::make_unique<std::string>(text)) {}
  OptionalText(const char* text) : text(std::make_unique<std::string>(text)) {}
  OptionalText(const std::optional<std::string>& t)
      : text(t ? std::make_unique<std::string>(*t) : nullptr) {}
  OptionalText(std::optional<std::string>&& t)
      : text(t ? std::make_unique<std::string>(std::move(*t)) : nullptr) {}
  OptionalText(const OptionalText& o)
      : text(o.text ? std::make_unique<std::string>(*o.text) : nullptr) {}
  OptionalText(OptionalText&&) noexcept = default;
  OptionalText& operator=(const OptionalText& o) {
    if (this != &o) text = o.text ? std::make_unique<std::string>(*o.text) : nullptr;
    return *this;
  }
  OptionalText& operator=(OptionalText&&) noexcept = default;

  bool has_value() const { return text != nullptr; }
  explicit operator bool() const { return has_value(); }
  /// \pre has_value().
  const std::string& operator*() const { return *text; }
  std::string& operator*() { return *text; }
  const std::string* operator->() const { return text.get(); }
  std::string* operator->() { return text.get(); }
  std::string value_or(std::string_view fallback) const {
    return text ? *text : std::string(fallback);
  }
  void reset() { text.reset(); }

  friend bool operator==(const OptionalText& a, const OptionalText& b) {
    return a.has_value() == b.has_value() && (!a.has_value() || *a == *b);
  }
  friend bool operator==(const OptionalText& a, std::string_view b) {
    return a.has_value() && *a == b;
  }
  friend bool operator==(const OptionalText& a, const std::string& b) {
    return a.has_value() && *a == b;
  }
  friend bool operator==(const OptionalText& a, const char* b) { return a.has_value() && *a == b; }
  friend bool operator==(const OptionalText& a, std::nullopt_t) { return !a.has_value(); }

private:
  std::unique_ptr<std::string> text;
};

} // namespace vmr::io

#endif
