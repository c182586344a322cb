/*
 * Runs a dialog in which the player picks a repeat count for one exchange entry and sends it as a
 * request. Init binds the nodes once, then reads three ids from a bundle and looks up the two
 * template rows that the handlers check before acting. The buttons and long presses change
 * inputNum and redraw the count and price through RefreshStatus, with GetMaxCanBuyNum giving the
 * upper bound. The reply comes in through a model delegate held between OnEnable and OnDisable; it
 * opens the reward dialog and then closes this one.
 */
#include "features/activity/BonusExchangeView.h"

#include <algorithm>
#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/ActivityTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/activity/ActivityText.h"
#include "features/activity/BonusExchange_UIRoot.h"
#include "features/activity/BonusSystemModel.h"
#include "features/activity/BonusSystemMsgProxy.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/ActivityMessages.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/input/LongPress.h"
#include "ui/lists/CommonItemCell.h"

namespace client {

namespace {

// The category of activity point and token items.
constexpr uint32_t kExchangeItemType = 205;

// Caps the value before the cast, so a total of 3000000000 shows as 2147483647 instead of turning
// negative.
int32_t ExchangeClamped(uint64_t v) { return static_cast<int32_t>(std::min<uint64_t>(v, INT32_MAX)); }

// Gives null both for a dead object and for one without the component, so callers need a single
// check.
CommonItemCell* ExchangeCellOn(engine::GameObject* go) { return engine::IsAlive(go) ? go->GetComponent<CommonItemCell>() : nullptr; }

}  // namespace

BonusExchangeView::BonusExchangeView() { HOTFIX_CTOR(BonusExchangeView, 0); }

// Defined here because the header only forward-declares BonusExchange_UIRoot, and the unique_ptr
// needs the complete type to delete it.
BonusExchangeView::~BonusExchangeView() = default;

void BonusExchangeView::Update() {
    HOTFIX_VOID(BonusExchangeView, Update, 0);
    UIDialog::Update();
}

void BonusExchangeView::OnEnable() {
    HOTFIX_VOID(BonusExchangeView, OnEnable, 0);
    UIDialog::OnEnable();
    // The GUID is the key of this delegate: OnDisable passes the same one to take it off again.
    ModelManager::GetRequired<BonusSystemModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &BonusExchangeView::BonusExchangeModelRefresh));
}

void BonusExchangeView::OnDisable() {
    HOTFIX_VOID(BonusExchangeView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<BonusSystemModel>()->RemoveDelegate(GetGUID());
}

void BonusExchangeView::Init(std::any param) {
    HOTFIX_VOID(BonusExchangeView, Init, 0, param);
    UIDialog::Init(param);
    // Init can run again with another entry. The flag keeps the node lookup and the click
    // registration to the first run.
    if (!isInitData) {
        isInitData = true;
        mBonusExchange_UIRoot = std::make_unique<BonusExchange_UIRoot>(gameObject());
        RegisterEvent();
    }
    const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    // The pointer form of any_cast gives null for another type instead of throwing. A wrong or
    // empty parameter leaves the ids and templates of the previous run in place.
    if (!bundle || !*bundle) return;
    activityId = (*bundle)->GetValue<uint32_t>("activityId");
    bonusMainId = (*bundle)->GetValue<uint32_t>("bonusMainId");
    bonusId = (*bundle)->GetValue<uint32_t>("bonusId");
    inputNum = 1;
    bonusMainTemplate = TemplateManager::GetInstance()->GetBONUS_MAINById(bonusMainId);
    // Cleared before the check below, so a missing main row can't leave the entry of an earlier
    // Init active: the handlers stop on a null bonusTemplate.
    bonusTemplate = nullptr;
    if (!bonusMainTemplate) return;
    bonusTemplate = TemplateManager::GetInstance()->GetBONUSById(bonusId);
    if (bonusTemplate) RefreshShowUI();
}

void BonusExchangeView::RegisterEvent() {
    HOTFIX_VOID(BonusExchangeView, RegisterEvent, 0);
    BonusExchange_UI_GameObjects* nodes = mBonusExchange_UIRoot ? mBonusExchange_UIRoot->GetBonusExchange_UI_GameObjects() : nullptr;
    if (!nodes) return;
    using D = DelegateUtils::GameObjectDelegate;
    RegisterButtonClick(nodes->Button.get(), D::Method(this, &BonusExchangeView::OnButtonCallBack));
    RegisterButtonClick(nodes->Bg.get(), D::Method(this, &BonusExchangeView::OnBgCallBack));
    RegisterButtonClick(nodes->AllBg.get(), D::Method(this, &BonusExchangeView::OnAllBgCallBack));
    RegisterButtonClick(nodes->ButtonMinus.get(), D::Method(this, &BonusExchangeView::OnClickMinus));
    RegisterButtonClick(nodes->ButtonPlus.get(), D::Method(this, &BonusExchangeView::OnClickPlus));
    RegisterButtonClick(nodes->ButtonMax.get(), D::Method(this, &BonusExchangeView::OnClickMax));
    // Reuses a LongPress already on the button, or adds one. The range is worked out inside the
    // delegate, not at registration, so each request for it sees the current inputNum, token count
    // and limit.
    auto hold = [this](engine::GameObject* button, bool plus) {
        if (!engine::IsAlive(button)) return;
        LongPress* press = button->GetComponent<LongPress>();
        if (!press) press = button->AddComponent<LongPress>();
        press->SetParams(LongPress::ParamsDelegate([this, plus]() {
                             int32_t from = 0, to = 0, step = 0;
                             if (plus)
                                 GetPlusLongPressParams(from, to, step);
                             else
                                 GetMinusLongPressParams(from, to, step);
                             return std::make_tuple(from, to, step);
                         }),
                         LongPress::ValueDelegate::Method(this, &BonusExchangeView::LongPressValueChangeCallback), nullptr, nullptr);
    };
    hold(nodes->ButtonMinus.get(), false);
    hold(nodes->ButtonPlus.get(), true);
}

uint32_t BonusExchangeView::Times() {
    HOTFIX_FN(BonusExchangeView, Times, 0);
    return ModelManager::GetRequired<BonusSystemModel>()->GetAlreadyExchangeTimes(activityId, bonusMainId, bonusId);
}

uint32_t BonusExchangeView::Remaining() {
    HOTFIX_FN(BonusExchangeView, Remaining, 0);
    if (!bonusTemplate) return 0;
    const uint32_t times = Times();
    // Compared before subtracting because both are unsigned: with a limit of 5 and 7 exchanges
    // done, the difference would wrap to a huge number instead of giving 0. A limit_count of 0
    // also ends up as 0 here, so callers must test for "no limit" first.
    return times >= bonusTemplate->limit_count ? 0 : bonusTemplate->limit_count - times;
}

// Takes the smaller of what the tokens pay for and what the limit leaves. With 250 tokens at 30
// each, 8 exchanges are affordable; a limit of 5 with 2 used leaves 3, so the result is 3, or 8
// without a limit. It is 0 when the tokens don't cover one exchange or the limit is used up.
int32_t BonusExchangeView::GetMaxCanBuyNum() {
    HOTFIX_FN(BonusExchangeView, GetMaxCanBuyNum, 0);
    if (!bonusTemplate || !bonusMainTemplate) return 0;
    const bool limited = bonusTemplate->limit_count != 0;
    if (bonusTemplate->token_amount != 0) {
        const uint32_t tokens =
            ModelManager::GetRequired<UserDataModel>()->GetPBItemCount(kExchangeItemType, bonusMainTemplate->token_item_id);
        // The integer division drops a remainder that can't pay for a whole exchange; the
        // enclosing test rules out a zero divisor.
        const uint32_t affordable = tokens / bonusTemplate->token_amount;
        return ExchangeClamped(limited ? std::min(affordable, Remaining()) : affordable);
    }
    // Neither a price nor a limit bounds it: one exchange at a time.
    return limited ? ExchangeClamped(Remaining()) : 1;
}

void BonusExchangeView::OnClickMinus(engine::GameObject* obj) {
    HOTFIX_VOID(BonusExchangeView, OnClickMinus, 0, obj);
    if (!bonusTemplate || !bonusMainTemplate) return;
    inputNum = std::max(1, inputNum - 1);
    RefreshStatus();
}

void BonusExchangeView::OnClickPlus(engine::GameObject* obj) {
    HOTFIX_VOID(BonusExchangeView, OnClickPlus, 0, obj);
    if (!bonusTemplate || !bonusMainTemplate) return;
    // The INT32_MAX test avoids signed overflow, which is undefined. The bound is raised to at
    // least 1, so the count lands on 1 even when nothing is affordable. At a maximum of 3,
    // pressing on 3 gives 4, which is cut back to 3.
    inputNum = std::min(std::max(1, GetMaxCanBuyNum()), inputNum == INT32_MAX ? inputNum : inputNum + 1);
    RefreshStatus();
}

void BonusExchangeView::OnClickMax(engine::GameObject* obj) {
    HOTFIX_VOID(BonusExchangeView, OnClickMax, 0, obj);
    if (!bonusTemplate || !bonusMainTemplate) return;
    inputNum = std::max(1, GetMaxCanBuyNum());
    RefreshStatus();
}

void BonusExchangeView::GetMinusLongPressParams(int32_t& from, int32_t& to, int32_t& step) {
    HOTFIX_VOID(BonusExchangeView, GetMinusLongPressParams, 0, from, to, step);
    // Counts down from the present value, with 1 as the last one, the same floor as OnClickMinus.
    from = inputNum;
    to = 1;
    step = -1;
}

void BonusExchangeView::GetPlusLongPressParams(int32_t& from, int32_t& to, int32_t& step) {
    HOTFIX_VOID(BonusExchangeView, GetPlusLongPressParams, 0, from, to, step);
    from = inputNum;
    to = GetMaxCanBuyNum();
    step = 1;
}

void BonusExchangeView::LongPressValueChangeCallback(engine::GameObject* obj, int32_t value) {
    HOTFIX_VOID(BonusExchangeView, LongPressValueChangeCallback, 0, obj, value);
    if (!bonusTemplate || !bonusMainTemplate) return;
    // Taken without clamping, so the bounds rest on the from and to values that the two parameter
    // methods hand to LongPress.
    inputNum = value;
    RefreshStatus();
}

// Redraws the whole dialog for a new entry. The reward amount isn't multiplied by inputNum, which
// is why RefreshStatus can leave that cell alone when the count changes.
void BonusExchangeView::RefreshShowUI() {
    HOTFIX_VOID(BonusExchangeView, RefreshShowUI, 0);
    if (!bonusTemplate || !mBonusExchange_UIRoot) return;
    BonusExchange_UI_GameObjects* nodes = mBonusExchange_UIRoot->GetBonusExchange_UI_GameObjects();
    if (CommonItemCell* item = ExchangeCellOn(nodes->Item.get()))
        item->SetData(bonusTemplate->bonus_type, bonusTemplate->bonus_parameter, ExchangeClamped(bonusTemplate->amount));
    // This can only lower the count. If GetMaxCanBuyNum gives 0, the dialog shows 0 and a price of
    // 0, unlike the buttons, which keep the count at 1 or more.
    inputNum = std::min(inputNum, GetMaxCanBuyNum());
    SetText(nodes->num.get(), std::to_string(inputNum));
    RefreshCostNode();
    SetTimesStrByBonusId(nodes->LimitedText.get());
}

// Covers just the parts that depend on inputNum; the reward and the exchanges left stay as
// RefreshShowUI drew them.
void BonusExchangeView::RefreshStatus() {
    HOTFIX_VOID(BonusExchangeView, RefreshStatus, 0);
    if (!mBonusExchange_UIRoot) return;
    SetText(mBonusExchange_UIRoot->GetBonusExchange_UI_GameObjects()->num.get(), std::to_string(inputNum));
    RefreshCostNode();
}

void BonusExchangeView::RefreshCostNode() {
    HOTFIX_VOID(BonusExchangeView, RefreshCostNode, 0);
    if (!bonusTemplate || !bonusMainTemplate || !mBonusExchange_UIRoot) return;
    CommonItemCell* cost = ExchangeCellOn(mBonusExchange_UIRoot->GetBonusExchange_UI_GameObjects()->CostNode.get());
    if (!cost) return;
    // Widened to 64 bits so that the products below can't wrap: a price of 2000000 times 3000 is
    // 6000000000, which is then capped for display. A negative count becomes 0 first, as the cast
    // would turn it into a huge one.
    const uint64_t count = static_cast<uint64_t>(std::max(inputNum, 0));
    // The same test as in GetMaxCanBuyNum: a nonzero token_amount means the entry is paid in
    // tokens, otherwise the price is shown in the main row's bonus item.
    if (bonusTemplate->token_amount != 0)
        cost->SetData(kExchangeItemType, bonusMainTemplate->token_item_id, ExchangeClamped(bonusTemplate->token_amount * count));
    else
        cost->SetData(kExchangeItemType, bonusMainTemplate->bonus_item_id, ExchangeClamped(bonusTemplate->bonus_amount * count));
}

void BonusExchangeView::SetTimesStrByBonusId(engine::GameObject* textObj) {
    HOTFIX_VOID(BonusExchangeView, SetTimesStrByBonusId, 0, textObj);
    if (!engine::IsAlive(textObj) || !bonusTemplate) return;
    // Zero stands for "no limit", so there is no number to show and the node is hidden.
    if (bonusTemplate->limit_count == 0) {
        textObj->SetActive(false);
        return;
    }
    uint32_t key = 0;
    switch (bonusTemplate->limit_cycle) {
        case 0: key = kTextLeftOnce; break;
        case 1: key = kTextLeftDaily; break;
        case 2: key = kTextLeftWeekly; break;
        // An unknown cycle has no wording, so the text is left as it was.
        default: return;
    }
    // With limit_count 5, 2 exchanges done and limit_cycle 1, this fills "3" into text 246.
    SetText(textObj, activitytext::Localized(key, {std::to_string(Remaining())}));
}

void BonusExchangeView::OnButtonCallBack(engine::GameObject* obj) {
    HOTFIX_VOID(BonusExchangeView, OnButtonCallBack, 0, obj);
    if (!bonusTemplate || !bonusMainTemplate) return;
    // The dialog stays open after sending; BonusExchangeModelRefresh closes it once the reply
    // arrives.
    MsgProxyManager::GetRequired<BonusSystemMsgProxy>()->SendPBBonusMainREQ(activityId, bonusMainId, bonusId,
                                                                            static_cast<uint32_t>(inputNum));
}

void BonusExchangeView::OnBgCallBack(engine::GameObject* obj) {
    HOTFIX_VOID(BonusExchangeView, OnBgCallBack, 0, obj);
    UIManager::GetInstance()->Close(GetWindowName());
}

void BonusExchangeView::OnAllBgCallBack(engine::GameObject* obj) {
    HOTFIX_VOID(BonusExchangeView, OnAllBgCallBack, 0, obj);
    UIManager::GetInstance()->Close(GetWindowName());
}

void BonusExchangeView::OnButtonMaxCallBack(engine::GameObject* obj) { HOTFIX_VOID(BonusExchangeView, OnButtonMaxCallBack, 0, obj); }

void BonusExchangeView::OnButtonPlusCallBack(engine::GameObject* obj) { HOTFIX_VOID(BonusExchangeView, OnButtonPlusCallBack, 0, obj); }

void BonusExchangeView::OnButtonMinusCallBack(engine::GameObject* obj) { HOTFIX_VOID(BonusExchangeView, OnButtonMinusCallBack, 0, obj); }

void BonusExchangeView::BonusExchangeModelRefresh(int32_t kind, std::any param) {
    HOTFIX_VOID(BonusExchangeView, BonusExchangeModelRefresh, 0, kind, param);
    // The model reports other kinds of change through the same delegate, and their param holds
    // other types, so the kind is checked before the cast.
    if (kind != static_cast<int32_t>(BonusSystemModelType::PBBonusMainACK)) return;
    const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBBonusMainACK>>(&param);
    if (!ack || !*ack) return;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("list_pbitemdis", (*ack)->items);
    // The reward dialog gets its own bundle and so doesn't depend on this view, which closes right
    // after.
    UICommonCollectionConfirm::Show(bundle, true);
    UIManager::GetInstance()->Close(GetWindowName());
}

void BonusExchangeView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(BonusExchangeView, SetText, 0, obj, text);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, text);
}

void BonusExchangeView::SetText(engine::GameObject* obj, uint32_t textId) {
    // The number tells the overloads of one name apart: 0 for the string version, 1 for this one.
    // SetSprite follows the same scheme.
    HOTFIX_VOID(BonusExchangeView, SetText, 1, obj, textId);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, activitytext::Localized(textId));
}

void BonusExchangeView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(BonusExchangeView, SetSprite, 0, obj, assetId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, static_cast<int32_t>(assetId), false, {});
}

void BonusExchangeView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(BonusExchangeView, SetSprite, 1, obj, assetId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, assetId, false, {});
}

// Names private fields and the proxies that call the UIDialog versions directly, so renaming one
// of them means changing this list too.
HOTFIX_EXPOSE(BonusExchangeView, BaseProxy_Init, BaseProxy_Update, BaseProxy_OnEnable, BaseProxy_OnDisable, inputNum, activityId,
              bonusMainId, bonusId, isInitData);

}  // namespace client
