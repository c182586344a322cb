/*
 * Runs a panel that poses a question about two required attributes and offers two answers, one of
 * them marked as selected by how the current card scores against the unit's last threshold. The
 * constructor finds, hides and binds the panel; SetData then fetches the battle data and SetUI
 * settles the card, writes the texts and picks the answer. Taps go back to the BattleServingCard,
 * which opens its card list or plays the card animation. Taps on the card icon or the selected
 * answer count only once the best answer's tween has finished.
 */
#include "features/battle/UIStage_Serving_CoffeeTalk_Selected.h"

#include <string>

#include "config/TextManager.h"
#include "config/tables/rows/StageTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/battle/BattleCardData.h"
#include "features/battle/BattleServingCard.h"
#include "features/battle/BattleServingModule.h"
#include "features/battle/BattleServingPlateItem.h"
#include "features/battle/CoffeeShopBattleData.h"
#include "features/battle/CoffeeShopBattleModule.h"
#include "features/battle/UIBattleServing.h"
#include "features/player/CCardData.h"
#include "features/player/CardUtility.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/tween/DoTweenClass.h"
#include "ui/widgets/GameActor.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

std::string CoffeeTalkText(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, true); }

// Accepts null because a child missing from the panel leaves its field empty.
void CoffeeTalkShow(engine::GameObject* go, bool show) {
    if (go) go->SetActive(show);
}

// {0}, {1} of a localized format.
std::string CoffeeTalkFormat(std::string format, const std::string& a, const std::string& b) {
    // The search resumes behind the inserted value, so a value containing its own mark cannot loop
    // forever. With a = "X" and b = "Y", "{0} or {1}, {0}" becomes "X or {1}, X" after the first
    // pass and "X or Y, X" after the second.
    for (auto [mark, value] : {std::pair<std::string, const std::string*>{"{0}", &a}, {"{1}", &b}})
        for (size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + value->size()))
            format.replace(at, mark.size(), *value);
    return format;
}

}  // namespace

// The panel is looked up under the parent of the card's own parent object. If any link of that
// chain is missing, Init is not reached and Root() has no panel to return. The panel starts
// hidden, and this class only ever hides it, so showing it is left to whoever uses Root().
UIStage_Serving_CoffeeTalk_Selected::UIStage_Serving_CoffeeTalk_Selected(BattleServingCard* card, UIBattleServing* serving)
    : battleServingCard(card), uIBattleServing(serving) {
    engine::GameObject* listRoot = card ? card->GetParent() : nullptr;
    engine::Transform* holder = listRoot ? listRoot->transform()->parent() : nullptr;
    engine::Transform* panel = holder ? GameActor::FindChildTransform(holder, "Talk_selected") : nullptr;
    if (!panel) return;
    panel->gameObject()->SetActive(false);
    Init(panel->gameObject());
    HOTFIX_CTOR(UIStage_Serving_CoffeeTalk_Selected, 0, card, serving);
}

// Handlers registered on the nodes can outlive this object. Lowering the flag stops them from
// touching it, even if one of them holds the shared flag at that moment.
UIStage_Serving_CoffeeTalk_Selected::~UIStage_Serving_CoffeeTalk_Selected() { *alive = false; }

engine::GameObject* UIStage_Serving_CoffeeTalk_Selected::Root() {
    HOTFIX_FN(UIStage_Serving_CoffeeTalk_Selected, Root, 0);
    return parent.get();
}

// Turns true when the tween on Best_Answer first reports its end, and stays true through later
// SetUI calls.
bool UIStage_Serving_CoffeeTalk_Selected::IsTweenClassFinish() {
    HOTFIX_FN(UIStage_Serving_CoffeeTalk_Selected, IsTweenClassFinish, 0);
    return isTweenClassFinish;
}

void UIStage_Serving_CoffeeTalk_Selected::Init(engine::GameObject* go) {
    HOTFIX_VOID(UIStage_Serving_CoffeeTalk_Selected, Init, 0, go);
    if (!go) {
        Log::log("Create_Script_Name gameObject is null");
        return;
    }
    parent = go;
    // Pairs each field with the name of its child object, so a new node needs just a field and one
    // table row.
    struct Binding {
        engine::Ref<engine::GameObject>* field;
        const char* name;
    };
    const Binding bindings[] = {
        {&Normal_Card_icon, "Normal_Card_icon"}, {&Normal_Selected_Text, "Normal_Selected_Text"},
        {&Normal_Selected_BG, "Normal_Selected_BG"}, {&Normal_Selected_BG_Animation, "Normal_Selected_BG_Animation"},
        {&Normal_Question_Text, "Normal_Question_Text"}, {&Normal_BG, "Normal_BG"}, {&Normal_Answer, "Normal_Answer"},
        {&Best_Card_icon, "Best_Card_icon"}, {&Best_Selected_Text, "Best_Selected_Text"}, {&Best_Selected_BG, "Best_Selected_BG"},
        {&Best_Selected_BG_Animation, "Best_Selected_BG_Animation"}, {&Best_Normal_Question_Text, "Best_Normal_Question_Text"},
        {&Best_Normal_BG, "Best_Normal_BG"}, {&Best_Answer, "Best_Answer"}, {&Question_Text, "Question_Text"},
        {&MY_question, "MY_question"},
    };
    for (const Binding& b : bindings) *b.field = FindChildObject(go, b.name);
    std::weak_ptr<bool> weak = alive;
    // Wraps a member handler in a delegate that first checks the alive flag, since the captured
    // this pointer alone cannot tell whether the object still exists.
    auto tap = [this, weak](void (UIStage_Serving_CoffeeTalk_Selected::*handler)(engine::GameObject*)) {
        return DelegateUtils::GameObjectDelegate([this, weak, handler](engine::GameObject* node) {
            if (auto on = weak.lock(); on && *on) (this->*handler)(node);
        });
    };
    // Both answers have an unselected and a selected background, and either answer can be the
    // selected one, so each handler is registered on the pair.
    for (engine::GameObject* node : {Normal_BG.get(), Best_Normal_BG.get()})
        if (node) Global::RegisterButtonClick(node, tap(&UIStage_Serving_CoffeeTalk_Selected::OnNormalStatusCallback), false);
    for (engine::GameObject* node : {Normal_Selected_BG.get(), Best_Selected_BG.get()})
        if (node) Global::RegisterButtonClick(node, tap(&UIStage_Serving_CoffeeTalk_Selected::OnSelectStatusCallback), false);
    for (engine::GameObject* node : {Normal_Card_icon.get(), Best_Card_icon.get()})
        if (node) Global::RegisterButtonClick(node, tap(&UIStage_Serving_CoffeeTalk_Selected::OnCardCallback), false);
    if (auto* tween = Best_Answer ? Best_Answer->GetComponent<DoTweenClass>() : nullptr)
        tween->callbackGameObject = [this, weak](engine::GameObject*) {
            if (auto on = weak.lock(); on && *on) isTweenClassFinish = true;
        };
}

void UIStage_Serving_CoffeeTalk_Selected::SetData(const tvrtemplate::BATTLEUNIT* unit) {
    HOTFIX_VOID(UIStage_Serving_CoffeeTalk_Selected, SetData, 0, unit);
    SetUI(unit, ModelManager::GetRequired<CoffeeShopBattleModule>()->GetCoffeeShopBattleData());
}

// Settles the card first, then the texts, then which answer is selected. Each early return leaves
// the later stages as they were, so a call without two required attributes still updates the plate
// but not the panel.
void UIStage_Serving_CoffeeTalk_Selected::SetUI(const tvrtemplate::BATTLEUNIT* unit, const std::shared_ptr<CoffeeShopBattleData>& data) {
    HOTFIX_VOID(UIStage_Serving_CoffeeTalk_Selected, SetUI, 0, unit, data);
    if (!data) return;
    data->RefreshAIList();
    BattleServingPlateItem* plate = uIBattleServing ? uIBattleServing->GetPlateItem() : nullptr;
    std::shared_ptr<CCardData> card;
    // A card already on the plate wins and is copied into the battle data. Otherwise the data's
    // best card goes onto the plate, or null empties the choice when there is none.
    if (plate && plate->GetBattleCardData() && plate->GetBattleCardData()->cardData) {
        card = plate->GetBattleCardData()->cardData;
        data->SetCCardData(card);
    } else {
        card = data->GetNowSelectBestCCardData();
        if (plate) plate->SetData(card ? std::make_shared<BattleCardData>(card) : nullptr);
    }
    std::shared_ptr<std::vector<uint32_t>> req = data->GetNowReq_attributes();
    if (!req || req->size() != 2 || !unit) return;
    std::vector<std::string> names;
    for (uint32_t code : *req) {
        const auto property = static_cast<CardProperty>(code);
        const std::string name = CardUtility::GetCardAttributeText(property);
        // Rich text markup: the name "N" with colour "FF0000" becomes "<color=#FF0000>N</color>".
        // An attribute without a name is skipped, and the question is then not rewritten, as it
        // needs both names.
        if (!name.empty()) names.push_back("<color=#" + CardUtility::GetCardAttributeTextColor(property) + ">" + name + "</color>");
    }
    if (names.size() == 2 && Question_Text) Global::SetItemText(Question_Text.get(), CoffeeTalkFormat(CoffeeTalkText(kQuestionText), names[0], names[1]));
    // Each answer has a label for its unselected and its selected look; both get the same text, so
    // switching backgrounds never changes the wording.
    for (engine::GameObject* node : {Best_Normal_Question_Text.get(), Best_Selected_Text.get()})
        if (node) Global::SetItemText(node, CoffeeTalkText(unit->txt_high_score));
    for (engine::GameObject* node : {Normal_Question_Text.get(), Normal_Selected_Text.get()})
        if (node) Global::SetItemText(node, CoffeeTalkText(unit->txt_mid_score));
    auto serving = ModelManager::GetRequired<BattleServingModule>();
    // As the suggestion has always counted it: the cooking bonus, not the card bonus.
    const uint32_t score = serving->CalculateBattleCardScore(card, unit->req_attributes) + serving->CalculatePlayerCookingAdd();
    // Everything the choice below may show is hidden first, so nothing remains from an earlier
    // call. A unit without thresholds stops with all six hidden, which also keeps back() from
    // being called on an empty list.
    for (engine::GameObject* node : {Best_Card_icon.get(), Normal_Card_icon.get(), Best_Normal_BG.get(), Best_Selected_BG.get(),
                                     Normal_BG.get(), Normal_Selected_BG.get()})
        CoffeeTalkShow(node, false);
    if (unit->threshold_values.empty()) return;
    // Dereferences the card without a check, so call it only when card is set.
    auto showCard = [&card](engine::GameObject* icon) {
        if (!icon) return;
        if (auto* item = icon->GetComponent<ItemNode>()) item->SetPBItem(card->GetPBItem());
        icon->SetActive(true);
    };
    // Reaching the last threshold is enough: with thresholds 10, 20, 30 a score of 30 selects the
    // high-score answer and 29 the other one. Without a card the other answer is selected whatever
    // the score, and no icon appears.
    if (card && score >= unit->threshold_values.back()) {
        showCard(Best_Card_icon.get());
        CoffeeTalkShow(Best_Selected_BG.get(), true);
        CoffeeTalkShow(Normal_BG.get(), true);
        return;
    }
    if (card) showCard(Normal_Card_icon.get());
    CoffeeTalkShow(Best_Normal_BG.get(), true);
    CoffeeTalkShow(Normal_Selected_BG.get(), true);
}

// Leaves the panel itself visible; only the card's show status changes.
void UIStage_Serving_CoffeeTalk_Selected::OnCardCallback(engine::GameObject* go) {
    HOTFIX_VOID(UIStage_Serving_CoffeeTalk_Selected, OnCardCallback, 0, go);
    (void)go;
    if (!isTweenClassFinish || !battleServingCard) return;
    battleServingCard->SetShowStatus(BattleServingCard::ShowStatus::SelectList);
}

void UIStage_Serving_CoffeeTalk_Selected::OnSelectStatusCallback(engine::GameObject* go) {
    HOTFIX_VOID(UIStage_Serving_CoffeeTalk_Selected, OnSelectStatusCallback, 0, go);
    (void)go;
    if (!isTweenClassFinish || !battleServingCard) return;
    // The panel is hidden before the card animation starts.
    CoffeeTalkShow(parent.get(), false);
    battleServingCard->PlayCardAnimationBySelect();
}

// Handles taps on the answer that is not selected, without waiting for the tween. While
// IsCanSelect() is true the tap only brings up a tip and the panel stays; otherwise it continues
// just like a tap on the selected answer.
void UIStage_Serving_CoffeeTalk_Selected::OnNormalStatusCallback(engine::GameObject* go) {
    HOTFIX_VOID(UIStage_Serving_CoffeeTalk_Selected, OnNormalStatusCallback, 0, go);
    (void)go;
    if (!battleServingCard) return;
    if (battleServingCard->IsCanSelect()) {
        BubbleTipsModel::Show(CoffeeTalkText(kChooseTheHighlightedText), {});
        return;
    }
    CoffeeTalkShow(parent.get(), false);
    battleServingCard->PlayCardAnimationBySelect();
}

}  // namespace client
