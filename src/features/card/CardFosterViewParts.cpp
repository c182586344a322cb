/*
 * Helpers without state of their own that fill a dialog's nodes by name and open the refusal box
 * and the filter dialog. Nodes a layout lacks are skipped, which lets dialogs with different parts
 * share them. Both property functions walk the same name table and read values through
 * FosterViewProperty, so an index must mean the same property in each. The event helpers turn
 * loosely typed parameters into plain values.
 */
#include "features/card/CardFosterViewParts.h"

#include "config/TextManager.h"
#include "core/global/Global.h"
#include "features/card/CardFilter.h"
#include "features/card/CardFilterTypes.h"
#include "features/player/CCardData.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIDialog.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client::cardview {

namespace {

constexpr uint32_t kFosterViewStars = 6;
constexpr uint32_t kFosterViewOkLabel = 49;
constexpr float kFosterViewEnlarged = 1.5f;
const char* const kFosterViewPropertyNames[] = {"TextColor", "TextSmell", "TextTaste", "TextSense", "TextShape"};

// The index follows kFosterViewPropertyNames. A sixth property would need a case here and a higher
// bound in both loops, as everything past 3 yields the shape value.
uint32_t FosterViewProperty(CCardData* card, int k) {
    switch (k) {
        case 0: return card->GetColor();
        case 1: return card->GetSmell();
        case 2: return card->GetTaste();
        case 3: return card->GetSense();
        default: return card->GetShape();
    }
}

}  // namespace

void ShowStarRow(UIDialog* dialog, uint32_t lit, uint32_t dark, uint32_t enlarged) {
    if (!dialog) return;
    // With lit 3 and dark 5, places 1 to 3 show the star, 4 and 5 its dark twin, and 6 neither.
    for (uint32_t i = 1; i <= kFosterViewStars; ++i) {
        engine::GameObject* star = dialog->GetItem("CardInfoStar_" + std::to_string(i));
        engine::GameObject* twin = dialog->GetItem("CardInfoStar_Dark_" + std::to_string(i));
        if (star) {
            Global::ShowItem(star, i <= lit);
            // The scale is written on every call, so a star enlarged earlier returns to 1.
            const float s = i == enlarged ? kFosterViewEnlarged : 1.0f;
            star->transform()->SetLocalScale({s, s, s});
        }
        if (twin) Global::ShowItem(twin, i > lit && i <= dark);
    }
}

void ShowProperties(UIDialog* dialog, CCardData* card, const std::string& suffix) {
    if (!dialog || !card) return;
    for (int k = 0; k < 5; ++k)
        if (engine::GameObject* text = dialog->GetItem(kFosterViewPropertyNames[k] + suffix))
            Global::SetItemText(text, std::to_string(FosterViewProperty(card, k)));
}

void ShowPropertyGains(UIDialog* dialog, CCardData* before, CCardData* after, const std::string& suffix) {
    if (!dialog || !before || !after) return;
    for (int k = 0; k < 5; ++k)
        if (engine::GameObject* text = dialog->GetItem(kFosterViewPropertyNames[k] + suffix)) {
            // The values are unsigned, so the later card must not be the lower one: 150 after 120
            // gives 30, but 120 after 150 would wrap round to a huge number.
            const uint32_t gain = FosterViewProperty(after, k) - FosterViewProperty(before, k);
            Global::SetItemText(text, "+" + std::to_string(gain));
        }
}

void ShowRefusal(uint32_t textKey) {
    MsgBoxOkView::Show(TextManager::GetInstance()->GetLocalizationString(textKey, true), DelegateUtils::BoolDelegate(), true,
                       kFosterViewOkLabel);
}

std::string LevelOfCap(uint32_t level, uint32_t cap) { return std::to_string(level) + "/" + std::to_string(cap); }

void ShowNode(engine::GameObject* go, bool show) {
    if (go) Global::ShowItem(go, show);
}

int32_t EventOf(const std::any& type) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. It needs exactly
    // an int32_t, so an enum value ends as -1.
    const auto* v = std::any_cast<int32_t>(&type);
    return v ? *v : -1;
}

bool IsPageParam(const std::any& param, CardBagPageType type) {
    // any_cast does not convert between an enum and its number, so both forms are tried; any other
    // content counts as no match.
    if (const auto* t = std::any_cast<CardBagPageType>(&param)) return *t == type;
    if (const auto* i = std::any_cast<int32_t>(&param)) return *i == static_cast<int32_t>(type);
    return false;
}

void OpenCardFilter(const std::shared_ptr<CardFilter>& filter) {
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue<std::shared_ptr<CardFilter>>("CardFilter", filter);
    bundle->SetValue<CardBagFilterOrSortType>("CardBagFilterOrSortType", CardBagFilterOrSortType::Filter);
    UIManager::GetInstance()->Show("uifilter_card", std::any(bundle));
}

}  // namespace client::cardview
