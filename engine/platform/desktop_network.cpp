/*
 * Answers whether the machine has a live network interface and opens links; both OpenUrl versions
 * pass the same link check first.
 */
#include "engine/platform/desktop_network.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "engine/core/log.h"
#include "engine/platform/url_rules.h"

namespace engine {
namespace {

bool IsLiveOutsideInterface(const ifaddrs& entry) {
  // An interface may come without an address.
  if (!entry.ifa_addr) return false;
  const int family = entry.ifa_addr->sa_family;
  // Other families, such as link-layer entries, do not show that the interface has an IP address.
  if (family != AF_INET && family != AF_INET6) return false;
  const unsigned flags = entry.ifa_flags;
  return (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
}

// True means refused, and the warning is already logged.
bool RefuseUnlessOpenable(const std::string& url) {
  if (IsOpenableUrl(url)) return false;
  log::Warning("Not opening \"{}\": only http, https and market links open", url);
  return true;
}

}  // namespace

Reachability DesktopNetwork::reachability() const {
  ifaddrs* list = nullptr;
  // A failed query counts as not reachable, and leaves no list to free.
  if (getifaddrs(&list) != 0) return Reachability::NotReachable;
  bool up = false;
  for (const ifaddrs* entry = list; entry && !up; entry = entry->ifa_next)
    up = IsLiveOutsideInterface(*entry);
  freeifaddrs(list);
  return up ? Reachability::ViaLocalArea : Reachability::NotReachable;
}

bool DesktopNetwork::OpenUrl(const std::string& url) {
  if (RefuseUnlessOpenable(url)) return false;
  // Zero means the opener was launched, not that the page loaded.
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  log::Warning("Cannot open \"{}\": {}", url, SDL_GetError());
  return false;
}

bool HeadlessNetwork::OpenUrl(const std::string& url) {
  if (RefuseUnlessOpenable(url)) return false;
  opened_.push_back(url);
  return true;
}

}  // namespace engine
