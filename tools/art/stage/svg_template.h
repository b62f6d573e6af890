#pragma once
// Turns an SVG source into the document that is rasterised:
//   <?include shared/defs.svg?>  is replaced by that file's text (paths from the SVG root),
//   {{name}}                     is replaced by the variable `name` of the sprite.
// A missing include or variable is an error naming the source file.
#include <filesystem>
#include <map>
#include <string>

namespace art {

using Variables = std::map<std::string, std::string>;

// Include names may hold variables too, so that a part can pick a further part.
std::string ExpandIncludes(const std::string& text, const std::filesystem::path& svg_root,
                           const std::string& source_name, const Variables& vars, int depth = 0);
std::string SubstituteVariables(const std::string& text, const Variables& vars,
                                const std::string& source_name);

std::string ComposeSvg(const std::filesystem::path& svg_root, const std::string& source,
                       const Variables& vars);

}  // namespace art
