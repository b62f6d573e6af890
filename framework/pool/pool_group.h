// Pool settings as a scene may describe them: a group name with the templates to pool and their sizes.
// The pool service reads none of them today; a group is made on its first spawn or preload.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Zorv {

struct PooleData {
  engine::Ref<engine::Component> prefab;
  int size = 0;
  int maxCapacity = 0;
  void Describe(engine::Fields& f) { f("prefab", prefab)("size", size)("maxCapacity", maxCapacity); }
};

struct PoolGroup {
  std::string groupName;
  std::vector<PooleData> pooleDatas;
  void Describe(engine::Fields& f) { f("groupName", groupName)("pooleDatas", pooleDatas); }
};

}  // namespace Zorv
