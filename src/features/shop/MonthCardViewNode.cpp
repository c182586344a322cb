/*
 * Fills and drives one card panel. The constructor finds the child objects, clones a template line
 * for each benefit and ends with a Refresh; later Refresh calls touch only the prices, the days
 * left and the buy button. A click asks the model whether the card can be bought and opens either
 * a purchase question or a top-up prompt. The card object is shared with the model, so new values
 * need no hand-over, just another Refresh.
 */
#include "features/shop/MonthCardViewNode.h"

#include <string>
#include <utility>
#include <vector>

#include "config/tables/rows/GiftTables.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "features/shop/MonthCardData.h"
#include "features/shop/MonthCardModel.h"
#include "features/shop/ShopCategory.h"
#include "features/shop/ShopModel.h"
#include "features/shop/ShopText.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

constexpr uint32_t kMonthCardDailyLine = 626;
constexpr uint32_t kMonthCardDaysLeft = 600;
constexpr uint32_t kMonthCardBuyAsk = 606;
constexpr uint32_t kMonthCardShortOfYuanbao = 471;
constexpr uint32_t kMonthCardCashSubCategory = 101;

engine::GameObject* MonthCardFind(engine::GameObject* root, const char* name) {
    // A null root gives null, which lets lookups be nested: if OriginalPrice is missing, the
    // search for ValueText under it also ends in null.
    engine::Transform* t = root ? GameActor::FindChildTransform(root->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace

MonthCardViewNode::MonthCardViewNode(engine::GameObject* root, std::shared_ptr<MonthCardData> data)
    : GameActor(root), _data(std::move(data)), _model(ModelManager::GetRequired<MonthCardModel>()) {
    engine::GameObject* content = MonthCardFind(root, "Content");
    // ValueText is looked up under both OriginalPrice and ButtonBuy, so each search starts at its
    // own parent and not at the panel root.
    _textOldPrice = MonthCardFind(MonthCardFind(root, "OriginalPrice"), "ValueText");
    _textDaysLeft = MonthCardFind(root, "RemainDaysText");
    _buttonBuy = MonthCardFind(root, "ButtonBuy");
    _textNewPrice = MonthCardFind(_buttonBuy.get(), "ValueText");
    if (_buttonBuy)
        Global::RegisterButtonClick(_buttonBuy.get(), [this](engine::GameObject* go) { OnClickBuy(go); }, true);
    // The first child of Content serves as the template line. The child count is tested before
    // GetChild(0), and without a template no lines are built.
    engine::GameObject* line = content && content->transform()->childCount() > 0 ? content->transform()->GetChild(0)->gameObject() : nullptr;
    if (line) line->SetActive(false);
    std::vector<std::string> lines;
    if (_data && _data->Template) {
        const std::vector<uint32_t>& daily = _data->Template->d_reward_count;
        // Only the first count is shown: counts of 100 and 5 give a line with 100, and an empty
        // list gives 0. The privilege texts follow this line.
        lines.push_back(shoptext::Format(kMonthCardDailyLine, {daily.empty() ? std::string("0") : std::to_string(daily.front())}));
        for (const tvrtemplate::PRIVILEGE* privilege : _data->Privileges)
            if (privilege) lines.push_back(shoptext::Text(privilege->txt_desc));
    }
    for (const std::string& text : lines) {
        if (!line) break;
        engine::GameObject* copy = engine::Instantiate(line, content->transform(), false);
        // The template was switched off before copying, so each copy is switched on by itself.
        copy->SetActive(true);
        SetItemText(MonthCardFind(copy, "Text"), text);
    }
    Refresh();
    HOTFIX_CTOR(MonthCardViewNode, 0, root, data);
}

void MonthCardViewNode::Refresh() {
    HOTFIX_VOID(MonthCardViewNode, Refresh, 0);
    if (!_data) return;
    const bool running = _data->HasBought();
    // When the card does not run, an empty string clears the days written by an earlier Refresh.
    if (_textDaysLeft)
        SetItemText(_textDaysLeft.get(),
                    running ? shoptext::Format(kMonthCardDaysLeft, {_data->Name(), std::to_string(_data->DaysLeft)}) : std::string());
    if (_textNewPrice) SetItemText(_textNewPrice.get(), std::to_string(_data->Price()));
    // The old price is a text found by key, while the current price is a number printed as it is.
    if (_textOldPrice) SetItemText(_textOldPrice.get(), shoptext::Text(_data->OldPriceKey()));
    if (engine::Button* button = _buttonBuy ? _buttonBuy->GetComponent<engine::Button>() : nullptr) button->SetInteractable(!running);
}

void MonthCardViewNode::OnClickBuy(engine::GameObject* obj) {
    HOTFIX_VOID(MonthCardViewNode, OnClickBuy, 0, obj);
    if (!_data) return;
    if (_model->CanBuy(_data->CardId())) {
        // The question may be answered after this panel is gone, so the lambda captures the card
        // and the model by shared pointer and not this.
        std::shared_ptr<MonthCardData> card = _data;
        std::shared_ptr<MonthCardModel> model = _model;
        MsgBoxView::Show(shoptext::Format(kMonthCardBuyAsk, {std::to_string(card->Price()), card->Name()}),
                         [card, model](bool yes) {
                             // A card a notice started while the question was open is not bought twice.
                             if (yes && !card->HasBought()) model->Buy(card);
                         },
                         true, "", "");
        return;
    }
    // Reached whenever CanBuy is false, which covers a card the model does not hold as well as a
    // short balance. The handler is static, so the prompt does not depend on this node staying
    // alive.
    MsgBoxView::Show(kMonthCardShortOfYuanbao, DelegateUtils::BoolDelegate(&MonthCardViewNode::OnShortOfYuanbaoAnswer), true, "", "");
}

void MonthCardViewNode::OnShortOfYuanbaoAnswer(bool yes) {
    HOTFIX_STATIC_VOID(MonthCardViewNode, OnShortOfYuanbaoAnswer, 0, yes);
    if (!yes) return;
    UIManager::GetInstance()->Close(MonthCardModel::VIEW_NAME);
    ShopModel::Enter(ShopCategory::Cash, kMonthCardCashSubCategory, nullptr);
}

}  // namespace client
