// ObjectPool<T>: items made by a factory and handed out again and again. Its containers are searched
// round-robin from just after where the last search stopped; when every item is out, the pool grows by one.
// Pools never shrink. Once a pool holds enough items, taking and giving back allocate nothing: the lookup
// from item to container is filled when a container is made, not when an item is handed out.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace Zorv {

// How a pool recognises its items: by value, or for engine handles by the object they name.
template <class T>
struct PoolKey {
  static const T& Of(const T& item) { return item; }
  static std::string Text(const T& item) { return fmt::format("{}", item); }
};
inline uint64_t HandleKey(engine::ObjectHandle h) {
  return (static_cast<uint64_t>(h.slot) << 32) | h.generation;
}
template <class U>
struct PoolKey<engine::Ref<U>> {
  static uint64_t Of(const engine::Ref<U>& item) { return HandleKey(item.handle()); }
  static std::string Text(const engine::Ref<U>& item) { return item ? item->name() : std::string("null"); }
};

template <class T>
class ObjectPoolContainer {
 public:
  explicit ObjectPoolContainer(T item) : item_(std::move(item)) {}
  const T& Item() const { return item_; }
  bool Used() const { return used_; }
  void Consume() { used_ = true; }
  void Release() { used_ = false; }

 private:
  T item_;
  bool used_ = false;
};

template <class T>
class ObjectPool {
 public:
  using Factory = std::function<T()>;

  ObjectPool(Factory factory, int initialSize) : factory_(std::move(factory)) { Warm(initialSize); }

  std::string Group;  // the pool service's group name

  int Count() const { return static_cast<int>(containers_.size()); }
  int CountUsedItems() const { return used_; }
  std::vector<T> GetAllItems() const {
    std::vector<T> items;
    for (const auto& c : containers_) items.push_back(c.Item());
    return items;
  }
  bool Holds(const T& item) const { return lookup_.count(PoolKey<T>::Of(item)) > 0; }
  bool IsHandedOut(const T& item) const {
    auto it = lookup_.find(PoolKey<T>::Of(item));
    return it != lookup_.end() && containers_[it->second].Used();
  }

  T GetItem() {
    ObjectPoolContainer<T>* taken = nullptr;
    for (size_t tries = 0; tries < containers_.size() && !taken; ++tries) {
      lastIndex_ = (lastIndex_ + 1) % containers_.size();
      if (!containers_[lastIndex_].Used()) taken = &containers_[lastIndex_];
    }
    if (!taken) taken = &CreateContainer();
    taken->Consume();
    ++used_;
    return taken->Item();
  }

  // Gives an item back; an item this pool did not hand out is refused with a warning.
  void ReleaseItem(const T& item) {
    auto it = lookup_.find(PoolKey<T>::Of(item));
    if (it == lookup_.end() || !containers_[it->second].Used()) {
      engine::log::Warning("This object pool does not contain the item provided: " + PoolKey<T>::Text(item));
      return;
    }
    containers_[it->second].Release();
    --used_;
  }

  // Gives back every item that is out; calls `each` with it first.
  template <class F>
  void ReleaseAll(F each) {
    for (auto& c : containers_) {
      if (!c.Used()) continue;
      each(c.Item());
      c.Release();
      --used_;
    }
  }

 private:
  void Warm(int capacity) {
    containers_.reserve(containers_.size() + static_cast<size_t>(capacity > 0 ? capacity : 0));
    for (int i = 0; i < capacity; ++i) CreateContainer();
  }
  ObjectPoolContainer<T>& CreateContainer() {
    containers_.emplace_back(factory_());
    lookup_.emplace(PoolKey<T>::Of(containers_.back().Item()), containers_.size() - 1);
    return containers_.back();
  }

  using Key = std::remove_cvref_t<decltype(PoolKey<T>::Of(std::declval<const T&>()))>;
  Factory factory_;
  std::vector<ObjectPoolContainer<T>> containers_;
  std::unordered_map<Key, size_t> lookup_;
  size_t lastIndex_ = 0;
  int used_ = 0;
};

}  // namespace Zorv
