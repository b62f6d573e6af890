// TagExtensions: the registry from each tag to the objects registered under it (in registration order, no
// repeats), a cache of the Tags components found, and the queries over them.
//
//   if (TagExtensions::HasTag(*car, *obstacleTag)) ...
//   Ref<GameObject> first = TagExtensions::FindWithTag(goalTag);
//
// Nothing takes a destroyed object out of the registry: a find may return one, and it reads as null. A tag
// query with no tag, and a find that finds nothing, throw std::runtime_error.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "framework/tags/tag.h"

class TagExtensions {
 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  static void RegisterGameObjectWithTag(engine::GameObject& object, const Tag& tag);

  static bool HasTag(const engine::GameObject& object, const engine::Ref<Tag>& tag);
  static bool HasTag(const engine::Component& c, const engine::Ref<Tag>& tag) {
    return HasTag(c.gameObject(), tag);
  }
  // True when the object's list is exactly this one tag.
  static bool HasOnlyTag(const engine::GameObject& object, const engine::Ref<Tag>& tag);
  static bool HasOnlyTag(const engine::Component& c, const engine::Ref<Tag>& tag) {
    return HasOnlyTag(c.gameObject(), tag);
  }
  // False for an empty array.
  static bool HasAnyTag(const engine::GameObject& object, const std::vector<engine::Ref<Tag>>& tags);
  static bool HasAnyTag(const engine::Component& c, const std::vector<engine::Ref<Tag>>& tags) {
    return HasAnyTag(c.gameObject(), tags);
  }
  // True for an empty array when the object has a Tags component.
  static bool HasAllTags(const engine::GameObject& object, const std::vector<engine::Ref<Tag>>& tags);
  static bool HasAllTags(const engine::Component& c, const std::vector<engine::Ref<Tag>>& tags) {
    return HasAllTags(c.gameObject(), tags);
  }

  // The first object registered under the tag.
  static engine::Ref<engine::GameObject> FindWithTag(const engine::Ref<Tag>& tag);
  // The tag's live set of registered objects, not a copy.
  static Objects& FindAllWithTag(const engine::Ref<Tag>& tag);
  static bool TryFindWithTag(const engine::Ref<Tag>& tag, engine::Ref<engine::GameObject>& found);
  // False with null when no set exists, false with the empty set when it is empty.
  static bool TryFindAllWithTag(const engine::Ref<Tag>& tag, Objects*& found);
  // The first direct child of `parent` that carries the tag.
  static bool TryGetRootChildWithTag(const engine::Transform& parent, const engine::Ref<Tag>& tag,
                                     engine::Ref<engine::Transform>& child);

  // Forgets the cached Tags components.
  static void Init();

 private:
  static engine::Ref<Tags> Lookup(const engine::GameObject& object);
  static Objects* Registered(const engine::Ref<Tag>& tag);
  static void RequireTag(const engine::Ref<Tag>& tag);
};
