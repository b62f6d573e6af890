/*
 * Writes one fixed player record to three stores on S, but reads it back and deletes it through
 * the preferences entry alone, so the JSON file and the record file stay after D. The component
 * keeps no record between key presses: what a load logs comes from the store. TestSave is a round
 * trip of its own under the key "Test", separate from the "Player" entry.
 */
#include "samples/examples/data_example.h"

#include "engine/core/log.h"
#include "engine/ui/input.h"
#include "framework/registry/main.h"
#include "framework/save/save_manager.h"

void DataExample::Start() { Main::Save()->PlayerPrefs().SetBool("Test", true); }

// The checks are independent and run in this order, so S and L going down in one frame log the
// record just written.
void DataExample::Update() {
  using engine::Input::GetKeyDown;
  if (GetKeyDown(engine::Key::S)) Save();
  if (GetKeyDown(engine::Key::L)) Load();
  if (GetKeyDown(engine::Key::D)) Delete();
}

void DataExample::Save() {
  const DataPlayerExample record(100, "Player 1");
  Main::Save()->Json().Save(record, "Player");
  Main::Save()->File().SaveData("player", record);
  Main::Save()->PlayerPrefs().SetObject("Player", record);
}

void DataExample::Load() {
  // Nothing saved yet, or deleted: say so rather than read a record that is not there.
  const auto record = Main::Save()->PlayerPrefs().GetObject<DataPlayerExample>("Player");
  if (!record) {
    engine::log::Info("No player saved yet: press S first");
    return;
  }
  engine::log::Info("Player Name -> " + record->Name);
  engine::log::Info("Player Score -> " + std::to_string(record->Score));
}

void DataExample::Delete() { Main::Save()->PlayerPrefs().Delete("Player"); }

void DataExample::TestSave() {
  auto& prefs = Main::Save()->PlayerPrefs();
  prefs.SetObject("Test", DataPlayerExample(123123, "TessadasdtName"));
  engine::log::Info("Test Saved");
  // Unlike the call in Load, this form yields a plain record, so its fields are read without a
  // check. The default passed in has score 0 and an empty name.
  const DataPlayerExample loaded = prefs.GetObject("Test", DataPlayerExample());
  engine::log::Info("Test Loaded -> " + loaded.Name + " " + std::to_string(loaded.Score));
}
