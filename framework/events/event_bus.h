// EventBus: typed events from any publisher to every handler of that exact event type, at once, on the main
// thread. Reached as Main::EventBus().
//
//   struct AddCoinGameEvent : GameEvent { int Coin = 0; };
//   Main::EventBus()->Subscribe(this, &CoinUI::OnAddCoin);      // void CoinUI::OnAddCoin(AddCoinGameEvent&)
//   Main::EventBus()->Publish(AddCoinGameEvent{{}, 50});
//
// Matching is by the event's exact run-time type: a handler of a base class hears nothing of its subclasses.
// Handlers run in subscription order and all see the same event object. A handler added during a publish is
// first called by the next one; one removed during it is not called; one whose target is destroyed is skipped
// and dropped. An exception from a handler leaves the publish at once. Publishing allocates nothing.
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/delegate_list.h"
#include "framework/registry/game_framework_component.h"

class GameEvent {
 public:
  virtual ~GameEvent() = default;
};

class EventBus : public GameFrameworkComponent {
 public:
  template <class T>
  using Handler = engine::Delegate<void(T&)>;

  template <class T>
  requires std::is_base_of_v<GameEvent, T>
  void Subscribe(Handler<T> handler) { Channel<T>().handlers.Add(std::move(handler)); }
  template <class C, class M, class T>
  void Subscribe(C* target, void (M::*method)(T&)) {
    Subscribe<T>(Handler<T>(target, method));
  }

  // Removes the earliest subscription of this handler (same target, same operation); nothing when none.
  template <class T>
  void Unsubscribe(const Handler<T>& handler) {
    if (auto it = channels_.find(typeid(T)); it != channels_.end()) {
      static_cast<TypedChannel<T>&>(*it->second).handlers.Remove(handler);
    }
  }
  template <class C, class M, class T>
  void Unsubscribe(C* target, void (M::*method)(T&)) {
    Unsubscribe<T>(Handler<T>(target, method));
  }

  void Publish(GameEvent& gameEvent) {
    if (auto it = channels_.find(typeid(gameEvent)); it != channels_.end()) it->second->Dispatch(gameEvent);
  }
  template <class T>
  requires(std::is_base_of_v<GameEvent, T> && !std::is_lvalue_reference_v<T>) void Publish(T&& gameEvent) {
    Publish(static_cast<GameEvent&>(gameEvent));
  }

  // Number of live handlers of an event type.
  template <class T>
  size_t HandlerCount() const {
    auto it = channels_.find(typeid(T));
    return it == channels_.end() ? 0 : static_cast<const TypedChannel<T>&>(*it->second).handlers.Count();
  }

 private:
  struct ChannelBase {
    virtual ~ChannelBase() = default;
    virtual void Dispatch(GameEvent& gameEvent) = 0;
  };
  template <class T>
  struct TypedChannel final : ChannelBase {
    engine::DelegateList<T&> handlers;
    void Dispatch(GameEvent& gameEvent) override { handlers.Invoke(static_cast<T&>(gameEvent)); }
  };
  template <class T>
  TypedChannel<T>& Channel() {
    std::unique_ptr<ChannelBase>& slot = channels_[typeid(T)];
    if (!slot) slot = std::make_unique<TypedChannel<T>>();
    return static_cast<TypedChannel<T>&>(*slot);
  }

  std::unordered_map<std::type_index, std::unique_ptr<ChannelBase>> channels_;
};
