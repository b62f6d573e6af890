/*
 * Opens a workbook package, follows its relationships to the workbook part, the sheets and the
 * shared strings, and turns a sheet's XML into rows of text. Open gathers the sheet names, their
 * parts and the shared strings, and keeps the package for later reads. ReadSheet parses the
 * sheet's part anew on each call, and ReadRow passes each cell's text from CellText into a Grid.
 * Errors raised here are std::runtime_error with the file's path in front.
 */
#include "framework/localization/workbook.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>

#include "framework/localization/workbook_parts.h"
#include "framework/resources/asset_package.h"

using namespace workbook_parts;

namespace {

std::runtime_error Bad(const std::string& file, const std::string& cause) {
  return std::runtime_error(file + ": " + cause);
}

// A part is read whole before it is parsed; a table of texts takes a small share of this.
constexpr size_t kPartLimit = size_t{16} << 20;  // bytes

// Parses one part of the package; a part that is missing, too large or not XML is an error naming both.
pugi::xml_document ReadXml(AssetPackage& package, const std::string& part, const std::string& file) {
  auto entry = package.EntryFor(part);
  // The entry must carry exactly the name asked for; one found under another spelling counts as
  // missing.
  if (!entry || *entry != part) throw Bad(file, "no part " + part);
  const std::string bytes = package.Read(part, kPartLimit);
  pugi::xml_document doc;
  // load_buffer parses its own copy of the data, so the document may outlive bytes.
  const pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
  if (!parsed) throw Bad(file, part + ": not valid XML (" + parsed.description() + ")");
  return doc;
}

bool Has(const AssetPackage& package, const std::string& part) {
  auto entry = package.EntryFor(part);
  return entry && *entry == part;
}

struct Relationship {
  std::string id, type, target;
};

// The relationships of a part, with their targets resolved to parts of the package.
std::vector<Relationship> RelationshipsFrom(AssetPackage& package, const std::string& part,
                                            const std::string& file) {
  std::vector<Relationship> found;
  const std::string rels = RelationshipsOf(part);
  // A part without a relationships file simply has none; that is not an error.
  if (!Has(package, rels)) return found;
  pugi::xml_document doc = ReadXml(package, rels, file);
  const std::string folder = FolderOf(part);
  for (pugi::xml_node r : Child(doc, "Relationships").children()) {
    if (!IsNamed(r, "Relationship")) continue;
    found.push_back(
        {Attribute(r, "Id"), Attribute(r, "Type"), ResolveTarget(folder, Attribute(r, "Target"))});
  }
  return found;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The t attribute decides how the value is read. With type s and value 3 the result is shared[3],
// the fourth shared string. Types not named here, numbers among them, give the stored value
// unchanged.
std::string CellText(const pugi::xml_node& cell, const std::vector<std::string>& shared,
                     const std::string& where) {
  const std::string type = Attribute(cell, "t");
  if (type == "inlineStr") return ItemText(Child(cell, "is"));
  std::string value = Child(cell, "v").text().get();
  if (type == "s") {
    size_t index = 0;
    try {
      index = std::stoul(value);
    } catch (const std::exception&) {
      throw std::runtime_error(where + ": shared string index \"" + value + "\" is not a number");
    }
    if (index >= shared.size()) {
      throw std::runtime_error(where + ": shared string " + value + " of " + std::to_string(shared.size()));
    }
    return shared[index];
  }
  if (type == "b") return value == "1" ? "TRUE" : "FALSE";
  return value;
}

// The rows of a sheet being read, within a budget of memory: a few bytes of file can name a cell far from
// A1, and every row above it and every cell before it in its row take room.
class Grid {
 public:
  static constexpr size_t kBudget = size_t{32} << 20;  // bytes

  explicit Grid(const std::string& place) : place_(place) {}

  // Grows the grid just enough to hold the cell. On an empty grid, Put(2, 3, "ab") adds 3 rows and
  // 4 cells and charges their sizes plus 2 bytes of text. Only the named row is widened, so rows
  // keep different lengths.
  void Put(size_t row, size_t column, std::string text) {
    const size_t newRows = row < rows_.size() ? 0 : row + 1 - rows_.size();
    const size_t width = row < rows_.size() ? rows_[row].size() : 0;
    const size_t newCells = column < width ? 0 : column + 1 - width;
    bytes_ += newRows * sizeof(std::vector<std::string>) + newCells * sizeof(std::string) + text.size();
    // Checked before the resizes, so a cell that is too far out throws before its memory is taken.
    if (bytes_ > kBudget)
      throw std::runtime_error(
          fmt::format("{}: too big to read (over {} MiB of cells)", place_, kBudget >> 20));
    if (newRows > 0) rows_.resize(row + 1);
    if (newCells > 0) rows_[row].resize(column + 1);
    rows_[row][column] = std::move(text);
  }
  // Moves the rows out, so this is the last call on a grid.
  Workbook::Rows Take() { return std::move(rows_); }

 private:
  // Held by reference: the caller's string must outlive the grid.
  const std::string& place_;
  Workbook::Rows rows_;
  size_t bytes_ = 0;
};

// Puts the cells of one row into the grid.
void ReadRow(const pugi::xml_node& row, size_t rowIndex, const std::string& place,
             const std::vector<std::string>& shared, Grid& grid) {
  // A cell without a reference goes right after the one before it: after C5 it takes column 3,
  // which is D.
  size_t nextColumn = 0;
  for (pugi::xml_node cell : row.children()) {
    if (!IsNamed(cell, "c")) continue;
    size_t column = nextColumn;
    // A cell's own reference overrides the row it sits in, so B7 goes to row index 6 whatever
    // rowIndex says.
    size_t cellRow = rowIndex;
    const std::string reference = Attribute(cell, "r");
    if (!reference.empty() && !ParseCellReference(reference, column, cellRow)) {
      throw std::runtime_error(
          fmt::format("{}: bad cell reference \"{}\" (a sheet ends at XFD{})", place, reference, kRows));
    }
    grid.Put(cellRow, column,
             CellText(cell, shared, fmt::format("{}: cell {}", place, reference.empty() ? "?" : reference)));
    nextColumn = column + 1;
  }
}

}  // namespace

Workbook Workbook::Open(const std::string& path) {
  if (!std::filesystem::is_regular_file(path)) throw Bad(path, "no such file");
  Workbook book;
  book.path_ = path;
  book.package_ = AssetPackage::Open(path);
  AssetPackage& package = *book.package_;

  // Used when the package's own relationships name no main document.
  std::string workbookPart = "xl/workbook.xml";
  for (const Relationship& r : RelationshipsFrom(package, "", path)) {
    // The type is a URI whose front differs between the strict and transitional forms of the
    // format, so only its end is compared.
    if (EndsWith(r.type, "/officeDocument")) workbookPart = r.target;
  }
  if (!Has(package, workbookPart)) throw Bad(path, "not a workbook (no part " + workbookPart + ")");
  std::map<std::string, std::string> targets;
  for (const Relationship& r : RelationshipsFrom(package, workbookPart, path)) {
    targets[r.id] = r.target;
    if (EndsWith(r.type, "/sharedStrings")) {
      pugi::xml_document strings = ReadXml(package, r.target, path);
      for (pugi::xml_node item : Child(strings, "sst").children()) {
        // Every item is added, even one with empty text, because cells refer to these strings by
        // position.
        if (IsNamed(item, "si")) book.sharedStrings_.push_back(ItemText(item));
      }
    }
  }
  pugi::xml_document workbook = ReadXml(package, workbookPart, path);
  for (pugi::xml_node sheet : Child(Child(workbook, "workbook"), "sheets").children()) {
    if (!IsNamed(sheet, "sheet")) continue;
    // This finds r:id under any prefix; sheetId has a different local name and does not match.
    auto target = targets.find(Attribute(sheet, "id"));
    if (target == targets.end()) throw Bad(path, "sheet '" + Attribute(sheet, "name") + "' has no part");
    // Names and parts are added in pairs, so one index serves both lists in ReadSheet.
    book.sheetNames_.push_back(Attribute(sheet, "name"));
    book.sheetParts_.push_back(target->second);
  }
  return book;
}

Workbook::Rows Workbook::ReadSheet(const std::string& name) const {
  size_t index = 0;
  while (index < sheetNames_.size() && sheetNames_[index] != name) ++index;
  // Sheet names are compared exactly, letter case included.
  if (index == sheetNames_.size()) throw Bad(path_, "no sheet named '" + name + "'");
  pugi::xml_document doc = ReadXml(*package_, sheetParts_[index], path_);
  const std::string place = fmt::format("{}: sheet '{}'", path_, name);
  Grid grid(place);
  size_t nextRow = 0;
  for (pugi::xml_node row : Child(Child(doc, "worksheet"), "sheetData").children()) {
    if (!IsNamed(row, "row")) continue;
    size_t rowIndex = nextRow;
    const std::string number = Attribute(row, "r");
    size_t ignored = 0;
    // The added A lets the row number pass through the cell parser and its limits: "12" becomes
    // A12 and gives rowIndex 11.
    if (!number.empty() && !ParseCellReference("A" + number, ignored, rowIndex)) {
      throw std::runtime_error(
          fmt::format("{}: bad row number \"{}\" (a sheet has {} rows)", place, number, kRows));
    }
    ReadRow(row, rowIndex, place, sharedStrings_, grid);
    // A row without a number follows the last one read.
    nextRow = rowIndex + 1;
  }
  // Only cells grow the grid, so empty rows after the last cell are absent from the result, while
  // those before it are present as empty rows.
  return grid.Take();
}
