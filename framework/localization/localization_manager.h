// LocalizationManager: text keys turned into the texts of one language, from one sheet of a workbook. The
// sheet's first row names a language code per column (the first column holds the keys); each later row is
// a key and its texts. Loading a language replaces the whole table; a key not in it reads as itself.
//
//   Main::Localization()->SetLanguage("vi");
//   label->SetText(Main::Localization()->GetLocalizedString("play"));
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/scene/component.h"
#include "framework/registry/game_framework_component.h"

class LocalizationManager : public GameFrameworkComponent {
 public:
  std::string pathToExcelFile;  // a relative path counts from the shipped assets folder
  std::string nameTable;        // the sheet to read

  // Loads the language (its code compared ignoring letter case) from the sheet of the workbook. A missing
  // or unreadable workbook, or a missing sheet, throws std::runtime_error naming the file and the cause,
  // after the table has been emptied.
  void LoadLocalizationData(const std::string& filePath, const std::string& sheetName,
                            const std::string& languageCode);
  // Loads the language from the scene's workbook and sheet, and remembers it when that succeeds.
  void SetLanguage(const std::string& languageCode);
  std::string GetLocalizedString(const std::string& key) const;
  // The code of the last language set; none before the first.
  const std::optional<std::string>& GetCurrentLanguage() const { return currentLanguage_; }

  void Describe(engine::Fields& f) override;

 private:
  std::unordered_map<std::string, std::string> localizedText_;
  std::optional<std::string> currentLanguage_;
};
