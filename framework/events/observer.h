// Observer: callbacks registered under a topic string, called with or without one value of data.
// Reached as Main::Observer().
//
//   Main::Observer()->Add("UpdateScore", this, &ScoreText::OnScore);   // void OnScore(const std::any& data)
//   Main::Observer()->Notify("UpdateScore", 10);                        // the callback reads any_cast<int>
//
// A topic holds each callback once. Naming a topic in any operation makes it exist. A callback added during a
// notify is first called by the next one; one removed during it is not called; one whose target is
// destroyed is skipped.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/delegate_list.h"
#include "framework/registry/game_framework_component.h"

namespace Zorv {

class Observer : public GameFrameworkComponent {
 public:
  using CallBackObserver = engine::Delegate<void(const std::any&)>;

  void Add(std::string_view topicName, CallBackObserver callbackObserver);
  template <class C, class M>
  void Add(std::string_view topicName, C* target, void (M::*method)(const std::any&)) {
    Add(topicName, CallBackObserver(target, method));
  }
  void Remove(std::string_view topicName, const CallBackObserver& callbackObserver);
  template <class C, class M>
  void Remove(std::string_view topicName, C* target, void (M::*method)(const std::any&)) {
    Remove(topicName, CallBackObserver(target, method));
  }
  void Notify(std::string_view topicName) { Dispatch(topicName, std::any{}); }
  template <class OData>
  void Notify(std::string_view topicName, OData data) {
    Dispatch(topicName, std::any(std::move(data)));
  }
  void RemoveAllListeners();

  bool HasTopic(std::string_view topicName) const { return topics_.find(topicName) != topics_.end(); }
  size_t Count(std::string_view topicName) const;

 private:
  using Topic = engine::DelegateList<const std::any&>;
  Topic& CreateListObserverForTopic(std::string_view topicName);
  void Dispatch(std::string_view topicName, const std::any& data);

  std::map<std::string, Topic, std::less<>> topics_;  // map nodes stay put while a notify walks one
  int notifying_ = 0;
};

}  // namespace Zorv
