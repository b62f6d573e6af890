/*
 * Reduces a link to its lower-case scheme, looks that up in the caller's list and then checks the
 * whole text; the two public tests differ only in their lists.
 */
#include "engine/platform/url_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

std::string SchemeOf(std::string_view url) {
  const size_t colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme(url.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

bool WellFormed(std::string_view url, size_t schemeLength) {
  if (url.size() <= schemeLength + 3) return false;  // nothing after "://"
  // Taking each byte as unsigned keeps UTF-8 bytes from 0x80 up from comparing as negative and so
  // counting as control characters.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool HasScheme(std::string_view url, std::initializer_list<std::string_view> allowed) {
  const std::string scheme = SchemeOf(url);
  if (scheme.empty() || std::find(allowed.begin(), allowed.end(), scheme) == allowed.end()) return false;
  return WellFormed(url, scheme.size());
}

}  // namespace

bool IsOpenableUrl(std::string_view url) { return HasScheme(url, {"http", "https", "market"}); }

bool IsWebUrl(std::string_view url) { return HasScheme(url, {"http", "https"}); }

}  // namespace engine
