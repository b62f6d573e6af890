/*
 * Adding, removing and notifying share one find-or-create step, so each of them makes its topic
 * exist. Dispatch counts how deeply notifies are nested, and RemoveAllListeners reads that count
 * to choose between emptying the topics and destroying them.
 */
#include "framework/events/observer.h"

namespace Zorv {

Observer::Topic& Observer::CreateListObserverForTopic(std::string_view topicName) {
  auto it = topics_.find(topicName);
  if (it == topics_.end()) it = topics_.emplace(std::string(topicName), Topic{}).first;
  return it->second;
}

void Observer::Add(std::string_view topicName, CallBackObserver callbackObserver) {
  Topic& topic = CreateListObserverForTopic(topicName);
  if (!topic.Contains(callbackObserver)) topic.Add(std::move(callbackObserver));
}

void Observer::Remove(std::string_view topicName, const CallBackObserver& callbackObserver) {
  CreateListObserverForTopic(topicName).Remove(callbackObserver);
}

void Observer::Dispatch(std::string_view topicName, const std::any& data) {
  Topic& topic = CreateListObserverForTopic(topicName);
  ++notifying_;
  struct EndNotify {
    int& depth;
    // Runs even when a callback throws; a count left above 0 would keep topics_ from being cleared
    // later on.
    ~EndNotify() { --depth; }
  } end{notifying_};
  topic.Invoke(data);
}

void Observer::RemoveAllListeners() {
  // A topic being notified must outlive its walk: empty the topics then, and forget them only when idle.
  for (auto& [name, topic] : topics_) topic.Clear();
  if (notifying_ == 0) topics_.clear();
}

size_t Observer::Count(std::string_view topicName) const {
  // Only looks: an unknown topic counts as 0 and is not created.
  auto it = topics_.find(topicName);
  return it == topics_.end() ? 0 : it->second.Count();
}

}  // namespace Zorv
