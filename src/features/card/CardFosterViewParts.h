#pragma once
// What the card dialogs share: the six-star row, the five property texts and their gains, the
// one-button refusal box, and the bag pages' small helpers.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "features/card/CardBagPageType.h"

namespace engine {
class GameObject;
}

namespace client {

class CCardData;
class CardFilter;
class UIDialog;

namespace cardview {

// Star i (1 to 6) is lit up to `lit`, dark up to `dark`, neither beyond; star `enlarged` (0:
// none) is drawn at 1.5 times its size, the others at their own.
void ShowStarRow(UIDialog* dialog, uint32_t lit, uint32_t dark, uint32_t enlarged);
// "TextColor" ... "TextShape" with the card's values; none: left as they are.
void ShowProperties(UIDialog* dialog, CCardData* card, const std::string& suffix);
// "+" and the later card's value minus the earlier one's, unsigned, for each of the five.
void ShowPropertyGains(UIDialog* dialog, CCardData* before, CCardData* after, const std::string& suffix);
// The localized text in "uimsgbox_ok", animated, with the OK label 49.
void ShowRefusal(uint32_t textKey);
// "level/cap".
std::string LevelOfCap(uint32_t level, uint32_t cap);
// Shows or hides a node the layout may lack.
void ShowNode(engine::GameObject* go, bool show);
// A model event's number; -1 for anything else.
int32_t EventOf(const std::any& type);
// Whether a filter notice's parameter names that page.
bool IsPageParam(const std::any& param, CardBagPageType type);
// Opens "uifilter_card" on the filter's Filter tab.
void OpenCardFilter(const std::shared_ptr<CardFilter>& filter);

}  // namespace cardview
}  // namespace client
