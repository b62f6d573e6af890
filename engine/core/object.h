// Object: the base of everything the scene owns (scene objects and their components).
//
// Each object has a slot in one table. A Ref<T> names the slot and the object's generation, so it reads as
// null from the moment the object is destroyed, even though the memory stays until the end of the frame.
// Objects are created and destroyed on the main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct ObjectHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 never names a live object
  friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  ObjectHandle handle() const { return handle_; }
  // A number unique among the objects of this run.
  uint64_t InstanceId() const { return instanceId_; }
  bool IsDestroyed() const { return destroyed_; }

 protected:
  // Makes every Ref to this object read as null. The owner frees the memory later.
  void MarkDestroyed();

 private:
  std::string name_;
  ObjectHandle handle_;
  uint64_t instanceId_;
  bool destroyed_ = false;
};

namespace object_table {
// The live object in the handle's slot, or null once it is destroyed or freed.
Object* Resolve(ObjectHandle handle);
// Number of live objects: for leak checks in tests.
size_t LiveCount();
}  // namespace object_table

}  // namespace engine
