// The pieces of the workbook format: relationship targets, cell references and the text of string items.
// Internal to the workbook reader.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace workbook_parts {

// The part a relationship target names, from the folder of the part that holds the relationships: an
// absolute target ("/xl/worksheets/sheet1.xml") counts from the package root; "." and ".." are resolved.
std::string ResolveTarget(const std::string& sourceFolder, const std::string& target);
std::string FolderOf(const std::string& part);
// The relationships file of a part: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels".
std::string RelationshipsOf(const std::string& part);

// A sheet's columns (A to XFD) and rows.
inline constexpr size_t kColumns = 16384;
inline constexpr size_t kRows = 1048576;

// Column and row (from 0) of a cell reference such as "B12"; false when it is not one, or names a cell
// beyond the sheet's last column or row.
bool ParseCellReference(const std::string& reference, size_t& column, size_t& row);

// Element names compared without their namespace prefix, as writers differ in prefixes ("x:row").
bool IsNamed(const pugi::xml_node& node, const char* localName);
pugi::xml_node Child(const pugi::xml_node& parent, const char* localName);
// The attribute's value by local name ("r:id" matches "id"), or empty.
std::string Attribute(const pugi::xml_node& node, const char* localName);

// The text of a string item (<si> or <is>): its <t>, or its runs' <t> joined; phonetic runs are left out.
std::string ItemText(const pugi::xml_node& item);

}  // namespace workbook_parts
