// The figure on an offer's sale badge, read from the two prices the player sees beside it: the offer's and
// the crossed-out reference. The store formats prices for the player's locale ("$1.99", "1,99 €",
// "¥1,200"); a badge may only claim what those two texts say.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The amount in a store's price text, whatever the currency sign and separators; nothing when it holds no
// number.
std::optional<double> PriceAmount(std::string_view price);

// "-75%" for "$4.99" against "$19.99"; empty when the two prices are not of one currency, do not parse, or
// the offer is not cheaper, so that the badge then shows no figure.
std::string DiscountBadge(std::string_view price, std::string_view reference);
