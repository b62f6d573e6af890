// GameFrameworkLinkedList<T>: a doubly linked list that keeps the nodes it lets go in a queue and hands them
// out again, so that adding and removing in a steady state allocates no node. Its nodes are open: a caller
// may walk from node to node and insert before or after one.
#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

template <class T>
class GameFrameworkLinkedList final {
 public:
  class Node {
   public:
    explicit Node(T value) : value_(std::move(value)) {}
    T& Value() { return value_; }
    const T& Value() const { return value_; }
    void SetValue(T value) { value_ = std::move(value); }
    Node* Next() const { return next_; }
    Node* Previous() const { return previous_; }
    const GameFrameworkLinkedList* List() const { return list_; }

   private:
    friend class GameFrameworkLinkedList;
    T value_;
    Node* next_ = nullptr;
    Node* previous_ = nullptr;
    GameFrameworkLinkedList* list_ = nullptr;
  };

  GameFrameworkLinkedList() = default;
  GameFrameworkLinkedList(const GameFrameworkLinkedList&) = delete;
  GameFrameworkLinkedList& operator=(const GameFrameworkLinkedList&) = delete;

  size_t Count() const { return count_; }
  size_t CachedNodeCount() const { return cached_.size(); }
  Node* First() const { return first_; }
  Node* Last() const { return last_; }
  // The list takes no lock and may always be changed. Callers that share one list between threads lock its
  // SyncRoot() around every use: one mutex per list, the same for the list's whole life.
  static constexpr bool IsReadOnly() { return false; }
  static constexpr bool IsSynchronized() { return false; }
  std::mutex& SyncRoot() const { return syncRoot_; }

  Node* AddFirst(T value) { return LinkBefore(first_, Acquire(std::move(value))); }
  Node* AddLast(T value) { return LinkBefore(nullptr, Acquire(std::move(value))); }
  // Adding as to any collection: at the end.
  void Add(T value) { AddLast(std::move(value)); }
  Node* AddBefore(Node* node, T value) { return LinkBefore(Owned(node), Acquire(std::move(value))); }
  Node* AddAfter(Node* node, T value) { return LinkBefore(Owned(node)->next_, Acquire(std::move(value))); }
  // Links a node that the caller made; the list takes it over, and once removed it joins the queue.
  void AddFirst(std::unique_ptr<Node> node) { LinkBefore(first_, Adopt(std::move(node))); }
  void AddLast(std::unique_ptr<Node> node) { LinkBefore(nullptr, Adopt(std::move(node))); }
  void AddBefore(Node* node, std::unique_ptr<Node> newNode) {
    LinkBefore(Owned(node), Adopt(std::move(newNode)));
  }
  void AddAfter(Node* node, std::unique_ptr<Node> newNode) {
    LinkBefore(Owned(node)->next_, Adopt(std::move(newNode)));
  }

  // Removes the first node holding the value. Returns whether there was one.
  bool Remove(const T& value) {
    Node* node = Find(value);
    if (!node) return false;
    Remove(node);
    return true;
  }
  void Remove(Node* node) { Release(Unlink(Owned(node))); }
  void RemoveFirst() {
    if (!first_) throw std::runtime_error("First is invalid.");
    Remove(first_);
  }
  void RemoveLast() {
    if (!last_) throw std::runtime_error("Last is invalid.");
    Remove(last_);
  }
  void Clear() {
    while (first_) Release(Unlink(first_));
  }
  // Lets go of the queued nodes, so that a list that once grew large gives that memory back.
  void ClearCachedNodes() {
    std::vector<Node*> dropped(cached_.begin(), cached_.end());
    std::sort(dropped.begin(), dropped.end());
    std::erase_if(storage_, [&](const std::unique_ptr<Node>& node) {
      return std::binary_search(dropped.begin(), dropped.end(), node.get());
    });
    cached_.clear();
  }

  bool Contains(const T& value) const { return Find(value) != nullptr; }
  Node* Find(const T& value) const {
    for (Node* n = first_; n; n = n->next_) {
      if (n->value_ == value) return n;
    }
    return nullptr;
  }
  Node* FindLast(const T& value) const {
    for (Node* n = last_; n; n = n->previous_) {
      if (n->value_ == value) return n;
    }
    return nullptr;
  }
  void CopyTo(std::vector<T>& out, size_t index) const {
    if (out.size() < index + count_) out.resize(index + count_);
    for (Node* n = first_; n; n = n->next_) out[index++] = n->value_;
  }

  // Walks the values from first to last: for (const T& v : list).
  class Iterator {
   public:
    explicit Iterator(Node* node) : node_(node) {}
    T& operator*() const { return node_->value_; }
    Iterator& operator++() {
      node_ = node_->next_;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return node_ != other.node_; }

   private:
    Node* node_;
  };
  Iterator begin() const { return Iterator(first_); }
  Iterator end() const { return Iterator(nullptr); }

 private:
  // The list owns every node, linked or queued.
  Node* Acquire(T value) {
    if (!cached_.empty()) {
      Node* node = cached_.front();
      cached_.pop_front();
      node->value_ = std::move(value);
      return node;
    }
    storage_.push_back(std::make_unique<Node>(std::move(value)));
    return storage_.back().get();
  }
  void Release(Node* node) {
    node->value_ = T{};
    cached_.push_back(node);
  }
  Node* Owned(Node* node) const {
    if (!node || node->list_ != this) throw std::invalid_argument("The node does not belong to this list.");
    return node;
  }
  Node* Adopt(std::unique_ptr<Node> node) {
    if (!node) throw std::invalid_argument("The node is null.");
    storage_.push_back(std::move(node));
    return storage_.back().get();
  }
  Node* LinkBefore(Node* before, Node* node) {
    node->list_ = this;
    node->next_ = before;
    node->previous_ = before ? before->previous_ : last_;
    (node->previous_ ? node->previous_->next_ : first_) = node;
    (before ? before->previous_ : last_) = node;
    ++count_;
    return node;
  }
  Node* Unlink(Node* node) {
    (node->previous_ ? node->previous_->next_ : first_) = node->next_;
    (node->next_ ? node->next_->previous_ : last_) = node->previous_;
    node->next_ = node->previous_ = nullptr;
    node->list_ = nullptr;
    --count_;
    return node;
  }

  Node* first_ = nullptr;
  Node* last_ = nullptr;
  size_t count_ = 0;
  std::deque<Node*> cached_;
  std::vector<std::unique_ptr<Node>> storage_;
  mutable std::mutex syncRoot_;
};
