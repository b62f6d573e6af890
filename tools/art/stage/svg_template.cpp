/*
 * Builds the final SVG text in two passes: includes are expanded recursively, then variables are
 * filled in across the joined text. Both passes scan for a marker, copy the text before it, append
 * the replacement and go on after the closing marker. Text without markers comes back unchanged.
 */
#include "stage/svg_template.h"

#include <fstream>
#include <sstream>

#include "common/art_error.h"

namespace art {
namespace {

std::string ReadText(const std::filesystem::path& file, const std::string& wanted_by) {
  std::ifstream in(file);
  if (!in) throw ArtError(wanted_by, "cannot read " + file.string());
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

std::string ExpandIncludes(const std::string& text, const std::filesystem::path& svg_root,
                           const std::string& source_name, const Variables& vars, int depth) {
  static const std::string open = "<?include ", close = "?>";
  // The source itself is depth 0, so includes may nest eight deep; a file that includes itself
  // ends here instead of recursing for ever.
  if (depth > 8) throw ArtError(source_name, "includes nest too deep (a loop?)");
  std::string out;
  std::size_t pos = 0;
  while (true) {
    std::size_t start = text.find(open, pos);
    if (start == std::string::npos) break;
    std::size_t end = text.find(close, start);
    if (end == std::string::npos) throw ArtError(source_name, "unterminated <?include");
    // The name is filled in now because the file must be known before it can be read. Trailing
    // spaces go, so "a.svg ?>" also works.
    std::string name =
        SubstituteVariables(text.substr(start + open.size(), end - start - open.size()), vars, source_name);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    out += text.substr(pos, start - pos);
    // Passing the included name on makes errors inside that file name it rather than the outer
    // source.
    out += ExpandIncludes(ReadText(svg_root / name, source_name), svg_root, name, vars, depth + 1);
    pos = end + close.size();
  }
  return out + text.substr(pos);
}

std::string SubstituteVariables(const std::string& text, const Variables& vars,
                                const std::string& source_name) {
  std::string out;
  std::size_t pos = 0;
  while (true) {
    std::size_t start = text.find("{{", pos);
    if (start == std::string::npos) break;
    std::size_t end = text.find("}}", start);
    if (end == std::string::npos) throw ArtError(source_name, "unterminated {{");
    std::string name = text.substr(start + 2, end - start - 2);
    auto found = vars.find(name);
    if (found == vars.end()) throw ArtError(source_name, "no value for {{" + name + "}}");
    // The value goes straight to the output and is not scanned again, so a {{ inside a value stays
    // as text.
    out += text.substr(pos, start - pos) + found->second;
    pos = end + 2;
  }
  return out + text.substr(pos);
}

std::string ComposeSvg(const std::filesystem::path& svg_root, const std::string& source,
                       const Variables& vars) {
  std::string text = ReadText(svg_root / source, source);
  // Variables come last so that those in included files are filled too. One missing there is
  // reported under the outer source.
  return SubstituteVariables(ExpandIncludes(text, svg_root, source, vars), vars, source);
}

}  // namespace art
