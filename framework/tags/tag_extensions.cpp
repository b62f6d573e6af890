/*
 * Answers tag queries from two process-wide maps keyed by instance id. Registration fills the
 * first, from tag to objects, and the Find and TryFind methods read only that one. The Has queries
 * instead go through Lookup to the object's Tags component and its present list, so after SetTags
 * the two can give different answers. The finds call RequireTag before Registered, which
 * dereferences the tag.
 */
#include "framework/tags/tag_extensions.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace {
// Keyed by instance id: unique for the run, so a destroyed tag or object never aliases a new one.
std::unordered_map<uint64_t, TagExtensions::Objects>& allObjectsWithTag() {
  // Built on first use, so registration works however early it is called.
  static std::unordered_map<uint64_t, TagExtensions::Objects> registry;
  return registry;
}
std::unordered_map<uint64_t, engine::Ref<Tags>>& cachedTags() {
  static std::unordered_map<uint64_t, engine::Ref<Tags>> cache;
  return cache;
}
bool Contains(const std::vector<engine::Ref<Tag>>& list, const engine::Ref<Tag>& tag) {
  // An empty tag never matches, even when the list itself holds an empty entry.
  return tag && std::find(list.begin(), list.end(), tag) != list.end();
}
}  // namespace

void TagExtensions::RegisterGameObjectWithTag(engine::GameObject& object, const Tag& tag) {
  Objects& objects = allObjectsWithTag()[tag.InstanceId()];
  const engine::ObjectHandle handle = object.handle();
  const bool listed =
      std::any_of(objects.begin(), objects.end(), [&](auto& o) { return o.handle() == handle; });
  // A repeat registration leaves the object at its first place in the order.
  if (!listed) objects.emplace_back(object);
}

engine::Ref<Tags> TagExtensions::Lookup(const engine::GameObject& object) {
  auto& cache = cachedTags();
  // A cached reference that has gone null falls through to a fresh GetComponent, whose result
  // replaces it when there is one.
  if (auto it = cache.find(object.InstanceId()); it != cache.end() && it->second) return it->second;
  engine::Ref<Tags> own = object.GetComponent<Tags>();
  if (own) cache[object.InstanceId()] = own;  // an object without one is not cached: one added later counts
  return own;
}

bool TagExtensions::HasTag(const engine::GameObject& object, const engine::Ref<Tag>& tag) {
  engine::Ref<Tags> tags = Lookup(object);
  return tags && Contains(tags->GetTags(), tag);
}

bool TagExtensions::HasOnlyTag(const engine::GameObject& object, const engine::Ref<Tag>& tag) {
  engine::Ref<Tags> tags = Lookup(object);
  // A list that holds the same tag twice has size 2 and fails here.
  return tags && tags->GetTags().size() == 1 && Contains(tags->GetTags(), tag);
}

bool TagExtensions::HasAnyTag(const engine::GameObject& object, const std::vector<engine::Ref<Tag>>& tags) {
  engine::Ref<Tags> own = Lookup(object);
  return own && std::any_of(tags.begin(), tags.end(), [&](auto& t) { return Contains(own->GetTags(), t); });
}

bool TagExtensions::HasAllTags(const engine::GameObject& object, const std::vector<engine::Ref<Tag>>& tags) {
  engine::Ref<Tags> own = Lookup(object);
  // One empty entry in `tags` makes the answer false, while in HasAnyTag it just matches nothing.
  return own && std::all_of(tags.begin(), tags.end(), [&](auto& t) { return Contains(own->GetTags(), t); });
}

void TagExtensions::RequireTag(const engine::Ref<Tag>& tag) {
  if (!tag) throw std::runtime_error("Trying to find with none tag.");
}

TagExtensions::Objects* TagExtensions::Registered(const engine::Ref<Tag>& tag) {
  // Uses find, not [], so that asking about a tag adds no entry for it.
  auto it = allObjectsWithTag().find(tag->InstanceId());
  return it == allObjectsWithTag().end() ? nullptr : &it->second;
}

engine::Ref<engine::GameObject> TagExtensions::FindWithTag(const engine::Ref<Tag>& tag) {
  // An empty set has already thrown, so front() has an element to return.
  return FindAllWithTag(tag).front();
}

TagExtensions::Objects& TagExtensions::FindAllWithTag(const engine::Ref<Tag>& tag) {
  RequireTag(tag);
  Objects* objects = Registered(tag);
  if (!objects || objects->empty())
    throw std::runtime_error("No Game Objects found with tag " + tag->name() + ".");
  return *objects;
}

bool TagExtensions::TryFindWithTag(const engine::Ref<Tag>& tag, engine::Ref<engine::GameObject>& found) {
  Objects* objects = nullptr;
  const bool any = TryFindAllWithTag(tag, objects);
  found = any ? objects->front() : nullptr;
  return any;
}

bool TagExtensions::TryFindAllWithTag(const engine::Ref<Tag>& tag, Objects*& found) {
  RequireTag(tag);
  found = Registered(tag);
  return found && !found->empty();
}

bool TagExtensions::TryGetRootChildWithTag(const engine::Transform& parent, const engine::Ref<Tag>& tag,
                                           engine::Ref<engine::Transform>& child) {
  for (engine::Transform* each : parent.children()) {
    if (HasTag(each->gameObject(), tag)) {
      child = engine::Ref<engine::Transform>(each);
      return true;
    }
  }
  child = nullptr;
  return false;
}

// The registry of objects by tag stays as it is; later lookups refill the cache.
void TagExtensions::Init() { cachedTags().clear(); }
