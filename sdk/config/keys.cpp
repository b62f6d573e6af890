/*
 * Builds preference keys by putting a fixed "nv_" prefix before a caller's key, property name or
 * product id.
 */
#include "sdk/config/keys.h"

#include <algorithm>

namespace Nerav::Keys::Prefs {

std::string ConvertKeyRemote(std::string_view key) { return std::string(kRemotePrefix) + std::string(key); }
std::string ConvertKeyUserProp(std::string_view key) { return "nv_prop_" + std::string(key); }

// For example, "com.game.coins" gives "nv_iap_price_com_game_coins".
std::string ConvertKeyIapPrice(std::string_view productId) {
  std::string key = "nv_iap_price_" + std::string(productId);
  std::replace(key.begin(), key.end(), '.', '_');
  return key;
}

}  // namespace Nerav::Keys::Prefs
