/*
 * Holds the program's one registry of TypeInfo records, which Add creates or updates and indexes
 * by name and by C++ type, and which Find and Of search, giving null for an unknown type.
 */
#include "engine/assets/types.h"

#include <vector>

namespace engine {
namespace {

struct Registry {
  // Owned through pointers so that records keep their addresses as the list grows; both maps and
  // callers point at them.
  std::vector<std::unique_ptr<TypeInfo>> all;
  std::unordered_map<std::string, TypeInfo*> byName;
  std::unordered_map<std::type_index, TypeInfo*> byType;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

TypeInfo& Types::Add(const std::string& name, const std::string& space, const std::type_info& type) {
  Registry& r = TheRegistry();
  TypeInfo* info = nullptr;
  if (auto it = r.byType.find(type); it != r.byType.end()) {
    info = it->second;
  } else {
    r.all.push_back(std::make_unique<TypeInfo>());
    info = r.all.back().get();
  }
  info->name = name;
  info->fullName = space.empty() ? name : space + "." + name;
  info->type = type;
  r.byType[type] = info;
  // "PoolManager" and "Zorv.PoolManager" both lead here; a simple name shared by two types goes to
  // the last one added.
  r.byName[info->name] = info;
  r.byName[info->fullName] = info;
  return *info;
}

const TypeInfo* Types::Find(std::string_view name) {
  const Registry& r = TheRegistry();
  auto it = r.byName.find(std::string(name));
  return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* Types::Of(const std::type_info& type) {
  const Registry& r = TheRegistry();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : it->second;
}

}  // namespace engine
