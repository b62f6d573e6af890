// The save stores: one record written three ways (a JSON file, a record file, a preferences entry).
//
//   Main::Save()->Json().Save(record, "Player");             // JSON file "Player"
//   Main::Save()->File().SaveData("player", record);          // record file "player"
//   Main::Save()->PlayerPrefs().SetObject("Player", record);  // preferences entry "Player"
#pragma once

#include <string>

#include "engine/assets/fields.h"
#include "engine/scene/component.h"

struct DataPlayerExample {
  int Score = 0;
  std::string Name;
  DataPlayerExample() = default;
  DataPlayerExample(int score, std::string name) : Score(score), Name(std::move(name)) {}
  void Describe(engine::Fields& f) { f("Score", Score)("Name", Name); }
};

// Keys S (save), L (load and log) and D (delete the preferences entry); TestSave for a button.
class DataExample : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  void Save();
  void Load();
  void Delete();
  void TestSave();
};
