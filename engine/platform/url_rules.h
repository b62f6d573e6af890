// Which links the game may open: web pages and store pages, nothing that runs or reads local things.
#pragma once

#include <string_view>

namespace engine {

// True for "http://", "https://" and "market://" links (any letter case) with something after the
// slashes and no spaces or control characters.
bool IsOpenableUrl(std::string_view url);
// True for "http://" and "https://" links: what the HTTP client sends.
bool IsWebUrl(std::string_view url);

}  // namespace engine
