// UTF-8 text measured in characters (code points), never cut inside one.
#pragma once

#include <string>
#include <string_view>

namespace Nerav::Utilities {

size_t CountCharacters(std::string_view text);
// The first `count` characters, whole.
std::string FirstCharacters(std::string_view text, size_t count);
// The text without white space at either end (ASCII blanks and the Unicode spaces of the Basic Multilingual
// Plane): a view into `text`. The SDK's one trimming helper.
std::string_view TrimWhiteSpace(std::string_view text);

}  // namespace Nerav::Utilities
