// Recent: the latest entries of a record that a long run would otherwise grow without end, oldest first.
// A local service keeps what it was asked in one, for whoever reads back what happened.
#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace Nerav {

template <class T>
class Recent {
 public:
  explicit Recent(size_t kept) : kept_(kept) {}
  void Add(T item) {
    if (items_.size() >= kept_) items_.pop_front();
    items_.push_back(std::move(item));
  }
  const std::deque<T>& items() const { return items_; }
  size_t kept() const { return kept_; }

 private:
  size_t kept_;
  std::deque<T> items_;
};

}  // namespace Nerav
