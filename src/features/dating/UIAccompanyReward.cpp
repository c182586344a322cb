/*
 * Shows what an award added to the protagonist's attributes, one row per attribute, and animates
 * the gain. Awake creates the rows, so it has to run before Init, which takes the awards from the
 * bundle and hands them to SetPBPropertyAwardData. That method pairs awards with rows; a row's
 * SetData draws the state before the award and starts the animation. The view's Update then drives
 * the rows until each has reached the attribute's current state. A button touch closes the view
 * and runs the bundle's callback.
 */
#include "features/dating/UIAccompanyReward.h"

#include <algorithm>
#include <string>

#include "config/TemplateManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "features/dating/AccompanyText.h"
#include "features/dating/AccompanyViewParts.h"
#include "features/player/ProtagonistAttributeItem.h"
#include "features/player/ProtagonistModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// The attributes in the order of the rows.
constexpr ProtagonistAttributeType kRewardRowTypes[UIAccompanyReward::propertyCount] = {
    ProtagonistAttributeType::Operate, ProtagonistAttributeType::Affinity, ProtagonistAttributeType::Cooking,
    ProtagonistAttributeType::Eloquence, ProtagonistAttributeType::Charm};

// The bar is the Fill child inside the named holder. The result is null when that child or its
// Image is missing, so the callers test the bars before using them.
engine::Image* RewardBar(engine::GameObject* root, const char* holder) {
    engine::GameObject* fill = accompanyview::Child(accompanyview::Child(root, holder), UIAccompanyRewardItem::Fill);
    return fill ? fill->GetComponent<engine::Image>() : nullptr;
}

// A share for a fill amount, 30 of 120 giving 0.25. A whole of zero or less gives an empty bar
// instead of a division by zero.
float RewardRatio(float part, float whole) { return whole > 0 ? part / whole : 0.0f; }

}  // namespace

// ---- a row

HOTFIX_EXPOSE(UIAccompanyRewardItem, BaseProxy_Destory);

UIAccompanyRewardItem::UIAccompanyRewardItem(engine::GameObject* root) : GameActor(root) {
    fillPlus = RewardBar(root, FillPlus);
    fillArea = RewardBar(root, FillArea);
    energyText = accompanyview::Child(root, EnergyText);
    energyLevelText = accompanyview::Child(root, EnergyLevelText);
    energyLevelPlusText = accompanyview::Child(root, EnergyLevelPlusText);
    countTotalText = accompanyview::Child(root, CountTotalText);
    countValueText = accompanyview::Child(root, CountValueText);
    levelPlusEffect = accompanyview::Child(root, LevelPlusEffect);
    // Length of one pass of the bar, read once when the row is built; a later change of the table
    // value does not reach this row.
    addExpEffectTime = TemplateManager::GetInstance()->GetGlobalValueFloat(kDurationGlobal);
    HOTFIX_CTOR(UIAccompanyRewardItem, 0, root);
}

void UIAccompanyRewardItem::SetData(const UIAccompanyRewardItemData& data) {
    HOTFIX_VOID(UIAccompanyRewardItem, SetData, 0, data);
    mData = data;
    // Everything the animation keeps is reset first, so a call in the middle of a run starts over,
    // and the early returns below leave the row still.
    isAddExpEffect = false;
    addExpAmount = 0;
    expAmount = 0;
    oldExpAmount = 0;
    addExpEffectContinueTime = 0;
    // The three format strings are looked up on first use and kept for later calls.
    if (color1.empty()) color1 = accompanytext::Localized(kValueText);
    if (color2.empty()) color2 = accompanytext::Localized(kAddedText);
    if (lvDes.empty()) lvDes = accompanytext::Localized(kLevelText);
    auto& item = mData.protagonistAttributeItem;
    if (!item) return;
    Global::SetItemText(energyText.get(), item->GetStringName());
    Global::ShowItem(energyLevelPlusText.get(), false);
    Global::ShowItem(levelPlusEffect.get(), false);
    const uint32_t level = item->GetLevel();
    const auto& award = mData.pBPropertyAward;
    // Without an award the row shows the current state and isAddExpEffect stays false, so Update
    // leaves it alone.
    if (!award) {
        Global::SetItemText(energyLevelText.get(), accompanytext::Format(lvDes, {std::to_string(level)}));
        Global::SetItemText(countValueText.get(), accompanytext::Format(color1, {std::to_string(item->GetExp())}));
        Global::SetItemText(countTotalText.get(), std::to_string(item->GetFullEXP()));
        if (fillArea) fillArea->SetFillAmount(RewardRatio(static_cast<float>(item->GetExp()), static_cast<float>(item->GetFullEXP())));
        if (fillPlus) fillPlus->SetFillAmount(0);
        return;
    }
    // The attribute already contains the award, so the earlier state is worked out backwards:
    // level 5 with up_level 2 starts the row at level 3.
    const uint32_t up = award->up_level;
    const int32_t added = static_cast<int32_t>(award->value);
    // An award of more levels than the attribute has would wrap; the row starts from level 0.
    oldLevel = up <= level ? level - up : 0;
    Global::SetItemText(energyLevelText.get(), accompanytext::Format(lvDes, {std::to_string(oldLevel)}));
    const int32_t oldExp = item->GetOldExp(added);
    const int32_t oldFull = item->GetOldFullExp(added);
    // The earlier value, followed by the added amount in its own format when there is one.
    std::string value = accompanytext::Format(color1, {std::to_string(oldExp)});
    if (added != 0) value += accompanytext::Format(color2, {std::to_string(added)});
    Global::SetItemText(countValueText.get(), value);
    Global::SetItemText(countTotalText.get(), std::to_string(oldFull));
    oldExpAmount = oldFull > 0 ? static_cast<float>(oldExp / oldFull) : 0.0f;
    if (fillPlus) fillPlus->SetFillAmount(oldExpAmount);
    if (fillArea) fillArea->SetFillAmount(RewardRatio(static_cast<float>(oldExp), static_cast<float>(oldFull)));
    // With a level gained the first pass runs to a full bar; otherwise a single pass goes to the
    // current share.
    if (up != 0) {
        Global::ShowItem(energyLevelPlusText.get(), true);
        Global::SetItemText(energyLevelPlusText.get(), "+" + std::to_string(up));
        expAmount = 1;
    } else {
        expAmount = RewardRatio(static_cast<float>(item->GetExp()), static_cast<float>(item->GetFullEXP()));
    }
    addExpAmount = expAmount - oldExpAmount;
    // From here on Update advances the row on each frame.
    isAddExpEffect = true;
}

void UIAccompanyRewardItem::Update() {
    HOTFIX_VOID(UIAccompanyRewardItem, Update, 0);
    if (!isAddExpEffect) return;
    // The clock is tested before it moves, so the frame that crosses the end is still drawn. With
    // a duration of 1.0, a clock at 0.95 and a step of 0.1, this frame draws at 1.05 and the next
    // one restarts at 0.
    if (addExpEffectTime <= addExpEffectContinueTime)
        addExpEffectContinueTime = 0;
    else
        addExpEffectContinueTime += engine::Time::deltaTime();
    OnAddExpEffect();
}

// One step of the animation. With oldLevel 3 and a current level of 5, two passes fill the bar and
// raise oldLevel to 4 and then 5; a third runs to the current share, finds oldLevel at the level
// and stops.
void UIAccompanyRewardItem::OnAddExpEffect() {
    HOTFIX_VOID(UIAccompanyRewardItem, OnAddExpEffect, 0);
    auto& item = mData.protagonistAttributeItem;
    if (!item || !mData.pBPropertyAward) return;
    // No duration: the bar reaches its end at once.
    const float a = addExpEffectTime > 0 ? addExpEffectContinueTime / addExpEffectTime : 1.0f;
    // Capped at expAmount, because a can pass 1 on the last frame and the final pass may aim at
    // less than a full bar.
    float bar = std::min(expAmount, oldExpAmount + a * addExpAmount);
    if (fillPlus) fillPlus->SetFillAmount(bar);
    const uint32_t level = item->GetLevel();
    if (a >= 1) {
        // The second bar catches up at the end of a pass.
        if (fillArea) fillArea->SetFillAmount(expAmount);
        if (oldLevel >= level) {
            oldLevel = 0;
            // After a level gain the texts still show the old level and its limit, so they change
            // to the current ones here. Without a gain the old value and the added part stay on
            // screen.
            if (mData.pBPropertyAward->up_level != 0) {
                Global::ShowItem(energyLevelPlusText.get(), false);
                Global::SetItemText(countTotalText.get(), std::to_string(item->GetFullEXP()));
                Global::SetItemText(countValueText.get(), accompanytext::Format(color1, {std::to_string(item->GetExp())}));
                Global::SetItemText(energyLevelText.get(), accompanytext::Format(lvDes, {std::to_string(level)}));
            }
            isAddExpEffect = false;
            return;
        }
    }
    if (bar >= 1) {
        // Hidden and shown again, so the effect is activated anew for each level even if it is
        // still visible from the last one.
        Global::ShowItem(levelPlusEffect.get(), false);
        Global::ShowItem(levelPlusEffect.get(), true);
        ++oldLevel;
        // Each level gained fills the bar once; only after the last does it run to the current value.
        expAmount = oldLevel < level ? 1.0f
                                     : RewardRatio(static_cast<float>(item->GetExp()), static_cast<float>(item->GetFullEXP()));
        // The next pass belongs to a new level and starts from empty bars.
        if (fillPlus) fillPlus->SetFillAmount(0);
        if (fillArea) fillArea->SetFillAmount(0);
    }
}

void UIAccompanyRewardItem::Destory() {
    HOTFIX_VOID(UIAccompanyRewardItem, Destory, 0);
    GameActor::Destory();
}

bool UIAccompanyRewardItem::IsAddExpEffect() {
    HOTFIX_FN(UIAccompanyRewardItem, IsAddExpEffect, 0);
    return isAddExpEffect;
}

float UIAccompanyRewardItem::NewBar() {
    HOTFIX_FN(UIAccompanyRewardItem, NewBar, 0);
    // A row without this bar reads as 0.
    return fillPlus ? fillPlus->fillAmount() : 0.0f;
}

float UIAccompanyRewardItem::OldBar() {
    HOTFIX_FN(UIAccompanyRewardItem, OldBar, 0);
    return fillArea ? fillArea->fillAmount() : 0.0f;
}

// ---- the view

HOTFIX_EXPOSE(UIAccompanyReward, BaseProxy_Init, BaseProxy_Awake, BaseProxy_Update, BaseProxy_Close, BaseProxy_OnDisable);

UIAccompanyReward::UIAccompanyReward() { HOTFIX_CTOR(UIAccompanyReward, 0); }

UIAccompanyReward::~UIAccompanyReward() = default;

void UIAccompanyReward::Awake() {
    HOTFIX_VOID(UIAccompanyReward, Awake, 0);
    UIDialog::Awake();
    backBg = GetItem(BackBg);
    button_Collect = GetItem(Button_Collect);
    const auto click = DelegateUtils::GameObjectDelegate::Method(this, &UIAccompanyReward::OnButtonClick);
    for (engine::GameObject* go : {backBg.get(), button_Collect.get()})
        if (go) RegisterButtonClick(go, click);
    // Cleared first, so a repeated Awake does not double the rows.
    commonCollectionConfirmGridItemList.clear();
    // The node names end in the row's index, counted from 0, and that index also selects the
    // attribute in kRewardRowTypes; the two orders must match.
    for (int32_t k = 0; k < propertyCount; ++k)
        commonCollectionConfirmGridItemList.push_back(
            std::make_unique<UIAccompanyRewardItem>(GetItem(std::string(CharmNode_) + std::to_string(k))));
}

void UIAccompanyReward::Init(std::any param) {
    HOTFIX_VOID(UIAccompanyReward, Init, 0, param);
    UIDialog::Init(param);
    const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    // A parameter that is not a bundle ends here quietly, while a bundle without awards is logged
    // as an error.
    if (!bundle || !*bundle) return;
    if (!(*bundle)->Contains("property_award")) {
        Log::LogError("UIAccompanyReward: can not find the valid datas.");
        return;
    }
    SetPBPropertyAwardData((*bundle)->GetValue<std::vector<std::shared_ptr<tvrprotocol::PBPropertyAward>>>("property_award"));
}

void UIAccompanyReward::Update() {
    HOTFIX_VOID(UIAccompanyReward, Update, 0);
    UIDialog::Update();
    // Rows without a running animation return at once, so hidden ones need no test here.
    for (auto& row : commonCollectionConfirmGridItemList)
        if (row) row->Update();
}

void UIAccompanyReward::SetPBPropertyAwardData(const std::vector<std::shared_ptr<tvrprotocol::PBPropertyAward>>& awards) {
    HOTFIX_VOID(UIAccompanyReward, SetPBPropertyAwardData, 0, awards);
    auto protagonist = ModelManager::GetRequired<ProtagonistModel>();
    // Also bounded by the rows that exist, so a call before Awake does nothing.
    for (int32_t k = 0; k < propertyCount && k < static_cast<int32_t>(commonCollectionConfirmGridItemList.size()); ++k) {
        UIAccompanyRewardItemData data;
        data.attributeType = kRewardRowTypes[k];
        data.protagonistAttributeItem = protagonist->GetProtagonistAttributeItemByType(data.attributeType);
        for (const auto& award : awards)
            if (award && award->type == static_cast<uint32_t>(data.attributeType)) {
                data.pBPropertyAward = award;
                break;
            }
        UIAccompanyRewardItem* row = commonCollectionConfirmGridItemList[k].get();
        // An award with the value 0 hides the row just like a missing one, whatever its up_level
        // says.
        if (data.pBPropertyAward && data.pBPropertyAward->value != 0) {
            row->SetActive(true);
            row->SetData(data);
        } else {
            row->SetActive(false);
        }
    }
}

void UIAccompanyReward::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(UIAccompanyReward, OnButtonClick, 0, go);
    // Both the background and the collect button lead here, and neither is told apart.
    if (!engine::IsAlive(go)) return;
    // Read before the close, which may let the view go.
    std::any param = mInitParam;
    UIManager::GetInstance()->Close(VIEW_NAME);
    const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    if (!bundle || !*bundle || !(*bundle)->Contains("callback")) return;
    auto callback = (*bundle)->GetValue<DelegateUtils::VoidDelegate>("callback");
    // The callback runs after the close, and one that is not bound to an instance is skipped.
    if (dialog_support::IsBoundToInstance(callback)) Global::SafelyInvoke(callback);
}

UIAccompanyRewardItem* UIAccompanyReward::GetRow(int32_t k) {
    HOTFIX_FN(UIAccompanyReward, GetRow, 0, k);
    // An index out of range gives null, as does any index before Awake has built the rows.
    if (k < 0 || k >= static_cast<int32_t>(commonCollectionConfirmGridItemList.size())) return nullptr;
    return commonCollectionConfirmGridItemList[k].get();
}

void UIAccompanyReward::Close() {
    HOTFIX_VOID(UIAccompanyReward, Close, 0);
    UIDialog::Close();
}

void UIAccompanyReward::OnDisable() {
    HOTFIX_VOID(UIAccompanyReward, OnDisable, 0);
    UIDialog::OnDisable();
}

}  // namespace client
