// The sale badge of the timed offers: the figure the two shown prices give, in the store's formats, and the
// badge as the offers show it from the local store's prices.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "framework/ui/ui_manager.h"
#include "game/data/game_data.h"
#include "game/shop/discount_badge.h"
#include "game/shop/offer_popups.h"
#include "tests/game/around/flow_fixture.h"

namespace around_tests {
namespace {

TEST(OfferBadge, TheFigureIsTheSavingTheTwoPricesGiveOrNone) {
  struct Case {
    const char* price;
    const char* reference;
    const char* badge;
  };
  const std::string endless = "$" + std::string(400, '9');
  const Case cases[] = {
      {"$4.99", "$19.99", "-75%"},   // 75.04 %
      {"$1.99", "$9.99", "-80%"},    // 80.08 %
      {"$1.99", "$3.99", "-50%"},    // 50.1 %
      {"$2.99", "$3.99", "-25%"},    // 25.06 %: never rounded up to a larger claim
      {"$3.49", "$3.99", "-12%"},    // 12.53 %
      {"1,99 €", "3,99 €", "-50%"},  // a decimal comma
      {"¥1,200", "¥4,800", "-75%"},  // grouping without a fraction
      {"1.299,00 ₫", "2.598,00 ₫", "-50%"},
      {"$3.99", "$3.99", ""},   // no saving
      {"$9.99", "$1.99", ""},   // dearer than the reference
      {"$1.99", "1,99 €", ""},  // two currencies
      {"$1.99", "", ""},        // no reference price
      {"", "$1.99", ""},
      {"Free", "$0.00", ""},
      {"$1.99", endless.c_str(), ""},  // more digits than a double holds: no figure made of infinities
      {endless.c_str(), endless.c_str(), ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DiscountBadge(c.price, c.reference), c.badge) << c.price << " / " << c.reference;
}

struct ShownBadge {
  std::string figure;
  bool visible;
};

// Opens the offer as the HUD does, reads its badge and closes it again.
template <class Offer>
ShownBadge BadgeOf(GameFlow& flow) {
  Main::UI()->ShowPopup<Offer>(true);
  flow.run.Run(0.6);
  auto popup = flow.Popup<Offer>();
  const ShownBadge shown{popup->_badgeText->text(), popup->_badgeText->gameObject().activeInHierarchy()};
  flow.Tap(popup->_closeButton);
  return shown;
}

// Each offer's badge agrees with the prices beside it; once the countdown is over there is no reference price
// and no badge.
TEST(OfferBadge, EachOfferShowsTheSavingOfItsOwnPrices) {
  GameFlow flow(12);
  const ShownBadge coins = BadgeOf<SupperGoldPopup>(flow);
  EXPECT_EQ(coins.figure, "-75%") << "$4.99 against $19.99";
  EXPECT_TRUE(coins.visible);
  EXPECT_EQ(BadgeOf<ParkingSpacePopup>(flow).figure, "-80%") << "$1.99 against $9.99";
  EXPECT_EQ(BadgeOf<RemoveAdsPopup>(flow).figure, "-50%") << "$1.99 against $3.99";
  GameData::SetTimeDiscountSuperGold(0);
  EXPECT_FALSE(BadgeOf<SupperGoldPopup>(flow).visible) << "no reference price, no badge";
}

}  // namespace
}  // namespace around_tests
