// ScriptableID: the base of the framework's and the game's data assets (sound list, popup and screen lists,
// pack data). ScriptableObjectManager gathers every such asset under the assets folder and hands out the
// first one of a type. Reached as Main::Save()->SOData().
#pragma once

#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/ref.h"

class ScriptableID : public engine::DataAsset {};

class ScriptableObjectManager {
 public:
  // Loads every data asset under the current assets folder whose registered type is a ScriptableID, and
  // appends it (again, when called again) to the shared list, in path order.
  static void LoadScriptableIDs();
  // Forgets the shared list.
  static void Clear() { List().clear(); }

  int Count() const { return static_cast<int>(List().size()); }
  // The first entry that is a T (or a subclass of it); null when none is.
  template <class T>
  engine::Ref<T> Get() const {
    for (const engine::Ref<ScriptableID>& entry : List()) {
      if (auto* match = dynamic_cast<T*>(entry.get())) return engine::Ref<T>(match);
    }
    return nullptr;
  }

 private:
  static std::vector<engine::Ref<ScriptableID>>& List();
};
