/*
 * Hands the fields of the ad and purchase records to the engine by name, and picks the store id
 * and price of a product.
 */
#include "sdk/config/sdk_data.h"

#include "engine/assets/fields.h"
#include "sdk/utility/text_utils.h"

namespace Nerav::Data {
namespace {

bool IsBlank(const std::string& text) { return Utilities::TrimWhiteSpace(text).empty(); }

}  // namespace

void AdUnitValue::Describe(engine::Fields& f) {
  // The raw timeRefresh is passed on; the minimum applies only in TimeRefresh(), so a stored 3
  // stays 3 here and reads as 10 there.
  f("name", name)("adUnitId", adUnitId)("type", type)("size", size)("position", position)("x", x)("y", y);
  f("isCollapsible", isCollapsible)("isManualLoad", isManualLoad)("isShowAfterLoaded", isShowAfterLoaded);
  f("timeRefresh", timeRefresh)("isSupportNotch", isSupportNotch);
}

void IapPayout::Describe(engine::Fields& f) {
  f("type", type)("subType", subType)("quantity", quantity)("data", data);
}

// An empty or blank store-specific id or price falls back to the generic one.
const std::string& IapItem::PackageId() const { return IsBlank(googleId) ? id : googleId; }
const std::string& IapItem::PackagePrice() const { return IsBlank(googlePrice) ? price : googlePrice; }

void IapItem::Describe(engine::Fields& f) {
  f("id", id)("type", type)("price", price)("title", title)("payouts", payouts)("googleId", googleId);
  f("googlePrice", googlePrice)("appleId", appleId)("applePrice", applePrice);
}

}  // namespace Nerav::Data
