// Workbook: a spreadsheet workbook file (.xlsx) read as named sheets of text cells.
//
// Cells keep the text the file holds: shared and inline strings as written, numbers as the digits stored,
// booleans as TRUE or FALSE. A sheet reads from its cell A1; missing cells are empty text.
#pragma once

#include <memory>
#include <string>
#include <vector>

class AssetPackage;

class Workbook {
 public:
  using Rows = std::vector<std::vector<std::string>>;

  // Throws std::runtime_error naming the file and the cause when it cannot be read as a workbook.
  static Workbook Open(const std::string& path);

  const std::vector<std::string>& sheetNames() const { return sheetNames_; }
  // The sheet's rows; throws std::runtime_error naming the file and the sheet when there is no such sheet,
  // it cannot be read, a cell lies beyond the sheet's last column or row (XFD1048576), or its rows would
  // take more than 32 MiB.
  Rows ReadSheet(const std::string& name) const;

 private:
  Workbook() = default;
  std::string path_;
  std::shared_ptr<AssetPackage> package_;
  std::vector<std::string> sheetNames_;
  std::vector<std::string> sheetParts_;  // the zip entry of each sheet
  std::vector<std::string> sharedStrings_;
};
