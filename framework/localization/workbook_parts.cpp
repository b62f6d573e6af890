/*
 * Stateless helpers for the workbook reader: they work out part paths, parse cell references and
 * find XML nodes by local name. IsNamed and Attribute strip prefixes through LocalPart, Child
 * searches with IsNamed, and ItemText is built on both Child and IsNamed.
 */
#include "framework/localization/workbook_parts.h"

#include <cstring>
#include <vector>

namespace workbook_parts {

std::string FolderOf(const std::string& part) {
  const size_t slash = part.rfind('/');
  return slash == std::string::npos ? "" : part.substr(0, slash);
}

// An empty part stands for the package itself and gives "_rels/.rels", which is how Workbook::Open
// finds the main document.
std::string RelationshipsOf(const std::string& part) {
  const std::string folder = FolderOf(part);
  const std::string name = folder.empty() ? part : part.substr(folder.size() + 1);
  return (folder.empty() ? "" : folder + "/") + "_rels/" + name + ".rels";
}

std::string ResolveTarget(const std::string& sourceFolder, const std::string& target) {
  const bool absolute = !target.empty() && target.front() == '/';
  const std::string joined =
      absolute ? target.substr(1) : (sourceFolder.empty() ? "" : sourceFolder + "/") + target;
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= joined.size()) {
    size_t end = joined.find('/', start);
    if (end == std::string::npos) end = joined.size();
    const std::string piece = joined.substr(start, end - start);
    if (piece == "..") {
      // A ".." at the package root is dropped: from "xl", "../../a.xml" gives "a.xml".
      if (!parts.empty()) parts.pop_back();
    } else if (!piece.empty() && piece != ".") {
      parts.push_back(piece);
    }
    start = end + 1;
  }
  std::string resolved;
  for (const std::string& piece : parts) resolved += (resolved.empty() ? "" : "/") + piece;
  return resolved;
}

bool ParseCellReference(const std::string& reference, size_t& column, size_t& row) {
  size_t i = 0;
  size_t col = 0;
  for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z'; ++i) {
    // Letters count in base 26 with A as 1 and Z as 26. XFD goes 24, 630, 16384, which is exactly
    // kColumns.
    col = col * 26 + static_cast<size_t>(reference[i] - 'A' + 1);
    if (col > kColumns) return false;  // before the count can wrap round
  }
  // Both letters and digits are required, so "B" and "12" are refused.
  if (i == 0 || i == reference.size()) return false;
  size_t r = 0;
  for (; i < reference.size(); ++i) {
    if (reference[i] < '0' || reference[i] > '9') return false;
    r = r * 10 + static_cast<size_t>(reference[i] - '0');
    if (r > kRows) return false;
  }
  // Rows count from 1 in a reference; 0 would wrap round in the subtraction below.
  if (r == 0) return false;
  // The outputs are written only on success; a refused reference leaves them as they were.
  column = col - 1;
  row = r - 1;
  return true;
}

namespace {
const char* LocalPart(const char* name) {
  const char* colon = std::strrchr(name, ':');
  return colon ? colon + 1 : name;
}
}  // namespace

bool IsNamed(const pugi::xml_node& node, const char* localName) {
  return std::strcmp(LocalPart(node.name()), localName) == 0;
}

pugi::xml_node Child(const pugi::xml_node& parent, const char* localName) {
  for (pugi::xml_node child : parent.children()) {
    if (IsNamed(child, localName)) return child;
  }
  // An empty node has no children and empty text, so calls to Child can be nested without checks
  // between them.
  return {};
}

std::string Attribute(const pugi::xml_node& node, const char* localName) {
  for (pugi::xml_attribute a : node.attributes()) {
    if (std::strcmp(LocalPart(a.name()), localName) == 0) return a.value();
  }
  return {};
}

std::string ItemText(const pugi::xml_node& item) {
  // A direct t wins; otherwise the runs are joined in order, so "Hel" and "lo" give "Hello".
  if (pugi::xml_node t = Child(item, "t")) return t.text().get();
  std::string text;
  for (pugi::xml_node run : item.children()) {
    if (IsNamed(run, "r")) text += Child(run, "t").text().get();
  }
  return text;
}

}  // namespace workbook_parts
