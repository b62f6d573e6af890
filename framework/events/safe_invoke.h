// SafeInvoke: calls a callback only when it is set.
//
//   SafeInvoke(onDone);                                   // nothing when onDone is empty
//   SafeInvoke(onScore, 10);
//   SafeInvoke(onLoad, OnException([](const std::exception& e) { ... }), path);   // an exception stops there
#pragma once

#include <exception>
#include <type_traits>
#include <utility>

namespace Zorv {

template <class H>
struct OnException {
  explicit OnException(H h) : handler(std::move(h)) {}
  H handler;
};

namespace safe_invoke_detail {
template <class T>
struct IsHandler : std::false_type {};
template <class H>
struct IsHandler<OnException<H>> : std::true_type {};
template <class... A>
constexpr bool StartsWithHandler = false;
template <class First, class... Rest>
constexpr bool StartsWithHandler<First, Rest...> = IsHandler<std::remove_cvref_t<First>>::value;
}  // namespace safe_invoke_detail

template <class F, class... A>
requires(!safe_invoke_detail::StartsWithHandler<A...>) void SafeInvoke(const F& callback, A&&... args) {
  if (callback) callback(std::forward<A>(args)...);
}

template <class F, class H, class... A>
void SafeInvoke(const F& callback, const OnException<H>& onException, A&&... args) {
  if (!callback) return;
  try {
    callback(std::forward<A>(args)...);
  } catch (const std::exception& e) {
    onException.handler(e);
  }
}

}  // namespace Zorv
