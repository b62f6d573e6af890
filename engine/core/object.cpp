/*
 * Keeps the table that turns handles into objects. Construction takes a slot, MarkDestroyed moves
 * its generation on so that old handles stop matching, and destruction gives the slot back for
 * reuse.
 */
#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty, so a zero handle is null
  std::vector<uint32_t> free;
  size_t live = 0;
  uint64_t nextInstanceId = 1;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

Object::Object() {
  Table& t = TheTable();
  uint32_t slot = 0;
  if (t.free.empty()) {
    slot = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
  } else {
    slot = t.free.back();
    t.free.pop_back();
  }
  t.slots[slot].object = this;
  handle_ = {slot, t.slots[slot].generation};
  instanceId_ = t.nextInstanceId++;
  ++t.live;
}

Object::~Object() {
  // Covers objects deleted without being marked first; for the others it returns at once.
  MarkDestroyed();
  Table& t = TheTable();
  t.slots[handle_.slot].object = nullptr;
  t.free.push_back(handle_.slot);
  --t.live;
}

void Object::MarkDestroyed() {
  if (destroyed_) return;
  destroyed_ = true;
  // A new generation makes every handle to this slot stale at once.
  Slot& slot = TheTable().slots[handle_.slot];
  // Slot 5 at generation 1 moves to 2, so {5, 1} resolves to null and the slot's next object
  // becomes {5, 2}. On wrap-around 0 is skipped, as it is kept for null handles.
  if (++slot.generation == 0) slot.generation = 1;
}

namespace object_table {

Object* Resolve(ObjectHandle handle) {
  const Table& t = TheTable();
  if (handle.slot == 0 || handle.slot >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[handle.slot];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

// Objects marked destroyed still count until their destructor runs.
size_t LiveCount() { return TheTable().live; }

}  // namespace object_table
}  // namespace engine
