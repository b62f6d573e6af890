// DIContainer: bindings from a type to a factory, resolution by type, and injection of a target's
// dependencies.
//
//   container->Bind<IScoreStore, PrefsScoreStore>();       // a new PrefsScoreStore on every resolution
//   container->BindAndProvide<Clock>([] { return sharedClock; });
//   auto store = container->Resolve<IScoreStore>();        // std::shared_ptr<IScoreStore>
//
// A target names its dependencies, the fields that injection may fill, in one function:
//   void DescribeDependencies(Dependencies& d) { d(store)(clock); }   // std::shared_ptr<...> fields
// Inject fills each one whose type is bound and leaves the others alone. Resolving an unbound type throws
// std::runtime_error "No binding found for <type>".
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/component.h"
#include "framework/registry/type_names.h"

class DIContainer;

class Dependencies {
 public:
  explicit Dependencies(const DIContainer& container) : container_(container) {}
  template <class T>
  Dependencies& operator()(std::shared_ptr<T>& field);

 private:
  const DIContainer& container_;
};

class DIContainer : public engine::Component {
 public:
  using Factory = std::function<std::shared_ptr<void>()>;

  template <class TInterface, class TImplementation>
  requires std::is_base_of_v<TInterface, TImplementation>
  void Bind() {
    bindings_[typeid(TInterface)] = [] {
      return std::shared_ptr<void>(std::shared_ptr<TInterface>(std::make_shared<TImplementation>()));
    };
  }
  template <class TInterface>
  void BindAndProvide(std::function<std::shared_ptr<TInterface>()> provider) {
    bindings_[typeid(TInterface)] = [provider = std::move(provider)] {
      return std::shared_ptr<void>(provider());
    };
  }
  bool IsBound(const std::type_info& type) const { return bindings_.count(type) > 0; }

  template <class TInterface>
  std::shared_ptr<TInterface> Resolve() const {
    auto it = bindings_.find(typeid(TInterface));
    if (it == bindings_.end())
      throw std::runtime_error("No binding found for " + Zorv::FullTypeName<TInterface>());
    return std::static_pointer_cast<TInterface>(it->second());
  }

  template <class T>
  void Inject(T& target) const {
    Dependencies dependencies(*this);
    target.DescribeDependencies(dependencies);
  }

 private:
  std::unordered_map<std::type_index, Factory> bindings_;
};

template <class T>
Dependencies& Dependencies::operator()(std::shared_ptr<T>& field) {
  if (container_.IsBound(typeid(T))) field = container_.Resolve<T>();
  return *this;
}
