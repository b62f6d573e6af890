/*
 * Loads one language column of a workbook sheet into a hash table and answers text lookups from
 * it. SetLanguage runs the load with the scene's path and sheet, and lookups read what the last
 * load left.
 */
#include "framework/localization/localization_manager.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "framework/localization/workbook.h"
#include "framework/logging/logg.h"

namespace {
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values, which a plain char can hold for non-ASCII
           // bytes.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string Resolve(const std::string& path) {
  if (std::filesystem::path(path).is_absolute() || !engine::Assets::HasCurrent()) return path;
  return engine::Assets::Current().FilePath(path).string();
}

// Rows can differ in length, so a column past the end of a short row reads as empty text.
const std::string& Cell(const std::vector<std::string>& row, size_t column) {
  static const std::string empty;
  return column < row.size() ? row[column] : empty;
}
}  // namespace

void LocalizationManager::LoadLocalizationData(const std::string& filePath, const std::string& sheetName,
                                               const std::string& languageCode) {
  localizedText_.clear();
  const Workbook::Rows rows = Workbook::Open(Resolve(filePath)).ReadSheet(sheetName);
  const std::vector<std::string> header = rows.empty() ? std::vector<std::string>{} : rows.front();
  auto picked = std::find_if(header.begin(), header.end(),
                             [&](const std::string& code) { return SameIgnoringCase(code, languageCode); });
  if (picked == header.end()) {
    Zorv::Logg::LogError("Language code not found in the Excel file.");
    return;
  }
  // With a header of key, en, vi, the code "VI" picks column 2.
  const size_t column = static_cast<size_t>(picked - header.begin());
  // Row 0 is the header. A key that appears twice keeps the text of its later row, and a blank
  // cell is stored as empty text, so its lookup returns that and not the key.
  for (size_t r = 1; r < rows.size(); ++r) localizedText_[Cell(rows[r], 0)] = Cell(rows[r], column);
}

void LocalizationManager::SetLanguage(const std::string& languageCode) {
  // Loading comes first so that an exception leaves currentLanguage_ as it was.
  LoadLocalizationData(pathToExcelFile, nameTable, languageCode);
  currentLanguage_ = languageCode;
}

std::string LocalizationManager::GetLocalizedString(const std::string& key) const {
  if (auto it = localizedText_.find(key); it != localizedText_.end()) return it->second;
  Zorv::Logg::LogWarning("Localization key '" + key + "' not found.");
  return key;
}

void LocalizationManager::Describe(engine::Fields& f) {
  f("pathToExcelFile", pathToExcelFile)("nameTable", nameTable);
}
