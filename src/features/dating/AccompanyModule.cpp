/*
 * Runs the client side of an outing: it keeps the server's replies, the current state and the
 * remaining time, and tells listeners when they change. Requests leave through the message proxy,
 * and the SetPB methods take the replies, usually storing them first, then setting the state and
 * invoking the delegates. The state machine exists between Init and Destory and is separate from
 * currentState, which can change with no screen open. A countdown timer asks the server to end the
 * outing when the time is up. Buying extra times goes through a confirm dialog whose price is
 * worked out here.
 */
#include "features/dating/AccompanyModule.h"

#include <algorithm>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/CoreTables.h"
#include "config/tables/rows/DatingTables.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/DBItemDataBase.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/RecordBounds.h"
#include "core/SimpleStateMachine.h"
#include "core/SimpleStateManager.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "features/dating/AccompanyMsgProxy.h"
#include "features/dating/AccompanyStates.h"
#include "features/dating/AccompanyText.h"
#include "features/dating/UIAccompany.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "ui/dialogs/UIBuyItemConfirm.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {

constexpr uint32_t kAccompanyBuyPriceRow = 200;
constexpr uint32_t kAccompanyNoBuyLeftText = 1113;
constexpr uint32_t kAccompanyBuyTitleText = 1110;
constexpr uint32_t kAccompanyBuyMaxText = 1112;
constexpr uint32_t kAccompanyBuyMinText = 1111;
constexpr uint32_t kAccompanyBuyContentText = 1106;
constexpr uint32_t kAccompanyLinkBusyText = 410;
constexpr uint32_t kAccompanyRefusedText = 194;
// Values of the finish_way exchanged with the server: the time-out value goes out with the end
// request, the give-up value is compared with the reply in SetPBEndAccompanyACK.
constexpr uint32_t kAccompanyFinishWayTimeOut = 2;
constexpr uint32_t kAccompanyFinishWayGiveUp = 3;

// The raw pointer is meant for the one call it is made for. Storing it would tie the caller to how
// long the manager keeps the proxy.
AccompanyMsgProxy* AccompanyProxy() { return MsgProxyManager::GetRequired<AccompanyMsgProxy>().get(); }

}  // namespace

HOTFIX_EXPOSE(AccompanyModule, BaseProxy_Init);

AccompanyModule::AccompanyModule() { HOTFIX_CTOR(AccompanyModule, 0); }

// The states hold a plain pointer to this module and the timer's delegate is bound to it, so both
// are taken out of their managers before the object goes.
AccompanyModule::~AccompanyModule() {
    if (stateMachine) SimpleStateManager::GetInstance()->RemoveStateMachine(stateMachine);
    TimerManager::GetInstance()->RemoveTimer(FinishDelegate());
}

// Asks for the outing info but opens nothing itself: the screen is opened by
// SetPBGetAccompanyInfoACK once the reply is in. The click hook runs even when the module is
// closed to the player and no request is sent.
void AccompanyModule::Enter(uint32_t param, bool isClickUI) {
    HOTFIX_VOID(AccompanyModule, Enter, 0, param, isClickUI);
    if (sIsModuleOpenWithTipsHook(MODULE_ACCOMPANY)) AccompanyProxy()->SendPBGetAccompanyInfoREQ(param);
    sClickUIOnModuleOpenHook(isClickUI, MODULE_ACCOMPANY);
}

// May be called again while the machine exists: the view is then replaced and the states are kept.
// A null view is logged but does not stop the set-up, so users of the view have to check it.
void AccompanyModule::Init(UIAccompany* view) {
    HOTFIX_VOID(AccompanyModule, Init, 0, view);
    uIAccompany = view;
    if (!view) Log::LogError("UIAccompany is null!");
    if (!stateMachine) {
        stateMachine = SimpleStateManager::GetInstance()->CreateStateMachine();
        // The states are built with their own id, a second id and this module. The second ids form
        // a chain: select event, pre-story, accompanying, end story, reward, re-enter, end.
        // Make-up is a side entry that joins the chain at accompanying. A new state needs a place
        // in this chain as well as an AddState call.
        stateMachine->AddState(std::make_shared<AccompanyStateSelectEvent>(AccompanyStatesId::AccompanySelectEvent,
                                                                           AccompanyStatesId::AccompanyPreStory, this));
        stateMachine->AddState(
            std::make_shared<AccompanyStateMakeUp>(AccompanyStatesId::AccompanyMakeUp, AccompanyStatesId::Accompanying, this));
        stateMachine->AddState(std::make_shared<AccompanyStatePreStory>(AccompanyStatesId::AccompanyPreStory,
                                                                        AccompanyStatesId::Accompanying, this));
        stateMachine->AddState(std::make_shared<AccompanyStateInProgress>(AccompanyStatesId::Accompanying,
                                                                          AccompanyStatesId::AccompanyEndStory, this));
        stateMachine->AddState(std::make_shared<AccompanyStateEndStory>(AccompanyStatesId::AccompanyEndStory,
                                                                        AccompanyStatesId::AccompanyReward, this));
        stateMachine->AddState(std::make_shared<AccompanyStateReward>(AccompanyStatesId::AccompanyReward,
                                                                      AccompanyStatesId::AccompanyReEnter, this));
        stateMachine->AddState(std::make_shared<AccompanyStateReEnter>(AccompanyStatesId::AccompanyReEnter,
                                                                       AccompanyStatesId::EndAccompany, this));
        // The last state has no successor, hence -1, and gets no module pointer. The same -1 is
        // what Destory and ResetBattleModule pass to GotoState.
        stateMachine->AddState(std::make_shared<AccompanyStateEnd>(AccompanyStatesId::EndAccompany, -1));
    }
    InitData();
}

void AccompanyModule::InitData() { HOTFIX_VOID(AccompanyModule, InitData, 0); }

// Takes down the machine first and the view last, so a state that is being left can still reach
// the view through GetUIAccompany. The countdown timer is not touched here.
void AccompanyModule::Destory() {
    HOTFIX_VOID(AccompanyModule, Destory, 0);
    if (stateMachine) {
        // Cleared first, so that a state leaving now finds no machine to move.
        std::shared_ptr<SimpleStateMachine> machine = std::move(stateMachine);
        // The move has already emptied the shared pointer; this line spells out what the next one
        // relies on. The local machine variable keeps the object alive until it has been removed
        // from the manager.
        stateMachine = nullptr;
        machine->GotoState(-1);
        SimpleStateManager::GetInstance()->RemoveStateMachine(machine);
    }
    uIAccompany = nullptr;
}

// Gives a pointer without ownership. It is null after Destory, and also when Init was given a null
// view.
UIAccompany* AccompanyModule::GetUIAccompany() {
    HOTFIX_FN(AccompanyModule, GetUIAccompany, 0);
    return uIAccompany.get();
}

// Null after Destory, so a caller has to check the result before using it.
std::shared_ptr<SimpleStateMachine> AccompanyModule::GetStateMachine() {
    HOTFIX_FN(AccompanyModule, GetStateMachine, 0);
    return stateMachine;
}

// Moves the machine alone and leaves currentState as it is. Having no machine is an expected case,
// because a reply such as the one in SetPBEndMakeupACK can come in after Destory; the move is then
// dropped and logged.
void AccompanyModule::GotoState(int32_t stateID) {
    HOTFIX_VOID(AccompanyModule, GotoState, 0, stateID);
    if (!stateMachine) {
        Log::log("AccompanyModule:GotoState " + std::to_string(stateID) + " while no outing screen is open");
        return;
    }
    stateMachine->GotoState(stateID);
}

// Leaves the current state but keeps the machine and the view, unlike Destory, so a later
// GotoState still works.
void AccompanyModule::ResetBattleModule() {
    HOTFIX_VOID(AccompanyModule, ResetBattleModule, 0);
    GotoState(-1);
}

std::vector<LoadAssetDesc> AccompanyModule::GetNeedPreloadResList() {
    HOTFIX_FN(AccompanyModule, GetNeedPreloadResList, 0);
    std::vector<LoadAssetDesc> list;
    // The test reads the status in the stored info reply, not currentState. Without that reply, or
    // with an outing already under way in it, there is no event board to load pictures for and the
    // list stays empty.
    if (!pBGetAccompanyInfoACK || pBGetAccompanyInfoACK->status != AccompanyStatesId::AccompanySelectEvent) return list;
    TemplateManager* tables = TemplateManager::GetInstance();
    for (uint32_t id : pBGetAccompanyInfoACK->event_list) {
        const tvrtemplate::COMPANYEVENT* row = tables->GetCompanyEventById(id);
        // One missing row costs its own picture only; the loop goes on with the other events. Two
        // events with the same character put its icon in the list twice.
        if (!row) {
            Log::LogError("MISS ID: [" + std::to_string(id) + "],COMPANYEVENT");
            continue;
        }
        // A character without a picture has nothing to load.
        const tvrtemplate::PEOPLE* people = row->people != 0 ? tables->GetPeople(row->people) : nullptr;
        if (people && people->icon != 0) list.emplace_back(static_cast<int32_t>(people->icon), engine::AssetKind::Sprite);
    }
    return list;
}

std::shared_ptr<tvrprotocol::PBGetAccompanyInfoACK> AccompanyModule::GetPBGetAccompanyInfoACK() {
    HOTFIX_FN(AccompanyModule, GetPBGetAccompanyInfoACK, 0);
    return pBGetAccompanyInfoACK;
}

std::shared_ptr<tvrprotocol::PBAccompanySetoutACK> AccompanyModule::GetPBAccompanySetoutACK() {
    HOTFIX_FN(AccompanyModule, GetPBAccompanySetoutACK, 0);
    return pBAccompanySetoutACK;
}

std::shared_ptr<tvrprotocol::PBEndStoryFinishACK> AccompanyModule::GetPBEndStoryFinishACK() {
    HOTFIX_FN(AccompanyModule, GetPBEndStoryFinishACK, 0);
    return pBEndStoryFinishACK;
}

std::shared_ptr<tvrprotocol::PBAccompanyStatusNOTIFY> AccompanyModule::GetPBAccompanyStatusNOTIFY() {
    HOTFIX_FN(AccompanyModule, GetPBAccompanyStatusNOTIFY, 0);
    return pBAccompanyStatusNOTIFY;
}

// The first stored message in this order decides, even if its event_id is 0. For example, a
// set-out reply with event 12 gives 12 although the info reply, fetched before setting out, may
// still hold 0.
uint32_t AccompanyModule::GetCurrentEventId() {
    HOTFIX_FN(AccompanyModule, GetCurrentEventId, 0);
    if (pBAccompanySetoutACK) return pBAccompanySetoutACK->event_id;
    if (pBGetAccompanyInfoACK) return pBGetAccompanyInfoACK->event_id;
    if (pBAccompanyStatusNOTIFY) return pBAccompanyStatusNOTIFY->event_id;
    return 0;
}

uint32_t AccompanyModule::GetCurrentState() {
    HOTFIX_FN(AccompanyModule, GetCurrentState, 0);
    return currentState;
}

uint32_t AccompanyModule::GetClientLefetime() {
    HOTFIX_FN(AccompanyModule, GetClientLefetime, 0);
    return clientleftTime;
}

// Reads the same field as GetCurrentState, so the two cannot disagree.
uint32_t AccompanyModule::GetCurStatus() {
    HOTFIX_FN(AccompanyModule, GetCurStatus, 0);
    return currentState;
}

// Gives the same whole seconds as GetClientLefetime. The value is set by server messages through
// OnLeftTimeUpdate and counted down by OnClientLeftTimeTick.
uint32_t AccompanyModule::GetLeftTime() {
    HOTFIX_FN(AccompanyModule, GetLeftTime, 0);
    return clientleftTime;
}

// Gives 0 until the first info reply is stored. OnAccompanyBuyTimesACK later writes the new number
// into that same stored reply.
uint32_t AccompanyModule::GetAvailableTimes() {
    HOTFIX_FN(AccompanyModule, GetAvailableTimes, 0);
    return pBGetAccompanyInfoACK ? pBGetAccompanyInfoACK->available_times : 0;
}

uint32_t AccompanyModule::GetBuyTimes() {
    HOTFIX_FN(AccompanyModule, GetBuyTimes, 0);
    return pBGetAccompanyInfoACK ? pBGetAccompanyInfoACK->buy_times : 0;
}

// The limit depends on the role's level and is looked up afresh on each call, so a level-up counts
// at once. A level without a table row gives 0.
uint32_t AccompanyModule::GetMaxCampanyTimes() {
    HOTFIX_FN(AccompanyModule, GetMaxCampanyTimes, 0);
    const tvrtemplate::PLAYERLV* row =
        TemplateManager::GetInstance()->GetPLAYERLVById(ModelManager::GetRequired<UserDataModel>()->GetRoleLevel());
    return row ? row->campany_times : 0;
}

// A missing level row gives 0, which makes GetCanBuyTimes and CalcCostItemCount give 0 as well.
uint32_t AccompanyModule::GetMaxCampanyBuyTimes() {
    HOTFIX_FN(AccompanyModule, GetMaxCampanyBuyTimes, 0);
    const tvrtemplate::PLAYERLV* row =
        TemplateManager::GetInstance()->GetPLAYERLVById(ModelManager::GetRequired<UserDataModel>()->GetRoleLevel());
    return row ? row->campany_buy_times : 0;
}

uint32_t AccompanyModule::GetCanBuyTimes() {
    HOTFIX_FN(AccompanyModule, GetCanBuyTimes, 0);
    const uint32_t max = GetMaxCampanyBuyTimes();
    const uint32_t bought = GetBuyTimes();
    // The comparison guards the unsigned subtraction: with max 5 and 7 bought the result is 0,
    // where 5 - 7 would wrap to 4294967294.
    return bought < max ? max - bought : 0;
}

// Stores the state before telling the listeners, so one that calls GetCurrentState sees the new
// value. They are told even if the state is unchanged. The state machine is not moved here. The
// payload is a uint32_t, and a listener has to cast it to exactly that type.
void AccompanyModule::SetCurrentState(uint32_t state) {
    HOTFIX_VOID(AccompanyModule, SetCurrentState, 0, state);
    currentState = state;
    InvokeDelegates(static_cast<int32_t>(AccompanyModuleRefreshType::UpdateState), std::any(state));
}

void AccompanyModule::SetCurrentStateForReward() {
    HOTFIX_VOID(AccompanyModule, SetCurrentStateForReward, 0);
    SetCurrentState(AccompanyStatesId::AccompanySelectEvent);
}

// Builds a new delegate on each call. The timer is added with one and removed with another, so
// both have to name the same object and method for the removal to find it.
DelegateUtils::VoidDelegate AccompanyModule::FinishDelegate() {
    HOTFIX_FN(AccompanyModule, FinishDelegate, 0);
    return DelegateUtils::VoidDelegate::Method(this, &AccompanyModule::OnClientLeftTimeFinish);
}

DelegateUtils::ObjectDelegate AccompanyModule::TickDelegate() {
    HOTFIX_FN(AccompanyModule, TickDelegate, 0);
    return DelegateUtils::ObjectDelegate::Method(this, &AccompanyModule::OnClientLeftTimeTick);
}

// Takes the server's remaining seconds as the new truth. A value above 0 restarts the countdown; 0
// during Accompanying ends the outing at once; 0 in another state just updates the display value.
// Because the zero case reads currentState, a caller that also changes the state has to do so
// first.
void AccompanyModule::OnLeftTimeUpdate(uint32_t leftTime) {
    HOTFIX_VOID(AccompanyModule, OnLeftTimeUpdate, 0, leftTime);
    clientleftTime = leftTime;
    if (leftTime != 0) {
        // Removing the earlier timer leaves one countdown. If 20 seconds were left and the server
        // now says 30, the old timer would otherwise ask for the end 10 seconds early.
        TimerManager::GetInstance()->RemoveTimer(FinishDelegate());
        TimerManager::GetInstance()->AddTimer(static_cast<float>(leftTime), FinishDelegate(), TickDelegate());
    } else if (currentState == static_cast<uint32_t>(AccompanyStatesId::Accompanying)) {
        OnClientLeftTimeFinish();
    }
    InvokeDelegates(static_cast<int32_t>(AccompanyModuleRefreshType::UpdateLeftTime), std::any(leftTime));
}

void AccompanyModule::OnClientLeftTimeTick(std::any time) {
    HOTFIX_VOID(AccompanyModule, OnClientLeftTimeTick, 0, time);
    // The pointer form of any_cast gives null for a payload that is not a float, where the other
    // form would throw. Null, zero, negative and NaN values become 0, and fractions are cut off,
    // so 12.9 shows as 12.
    const float* left = std::any_cast<float>(&time);
    // The timer counts down from at most kMaxTimerSeconds: what it reports fits the field.
    clientleftTime = left && *left > 0 ? static_cast<uint32_t>(std::min(*left, static_cast<float>(records::kMaxTimerSeconds))) : 0;
    InvokeDelegates(static_cast<int32_t>(AccompanyModuleRefreshType::UpdateLeftTime), std::any(clientleftTime));
}

// Reached when the timer runs out or when the server reports 0 seconds left. It sends the request
// and changes no state; that waits for SetPBEndAccompanyACK.
void AccompanyModule::OnClientLeftTimeFinish() {
    HOTFIX_VOID(AccompanyModule, OnClientLeftTimeFinish, 0);
    AccompanyProxy()->SendPBEndAccompanyREQ(kAccompanyFinishWayTimeOut);
}

void AccompanyModule::TryBuyAccompanyTimes() {
    HOTFIX_VOID(AccompanyModule, TryBuyAccompanyTimes, 0);
    // Without the info reply the number already bought is unknown, so no dialog can be filled in.
    // One time is requested directly.
    if (!pBGetAccompanyInfoACK) {
        AccompanyProxy()->SendPBAccompanyBuyTimesREQ(1);
        return;
    }
    const uint32_t canBuy = GetCanBuyTimes();
    if (canBuy == 0) {
        BubbleTipsModel::ShowExtern(accompanytext::Localized(kAccompanyNoBuyLeftText), EBTipsDuration::SHORT);
        return;
    }
    // The first callback reprices the dialog when the count changes, the second sends the
    // purchase.
    auto param = std::make_shared<BuyItemConfirmParam>(
        RefreshBuyItemCount::Method(this, &AccompanyModule::OnRefreshBuyItemCount),
        RefreshBuyItemCount::Method(this, &AccompanyModule::OnConfirmBuyItem));
    param->currentCount = 1;
    param->minCount = 1;
    // The item starts with a count of 0; OnRefreshBuyItemCount fills in the real cost.
    param->costItem = ItemDataManager::GetInstance()->GetItem(6, 3, 0);
    param->maxCount = canBuy;
    param->textTitle = accompanytext::Localized(kAccompanyBuyTitleText);
    param->textMaxTips = accompanytext::Localized(kAccompanyBuyMaxText);
    param->textMinTips = accompanytext::Localized(kAccompanyBuyMinText);
    // Comes after currentCount and costItem are set, because OnRefreshBuyItemCount reads both.
    // Done before Show, it gives the dialog its cost and text for a count of 1 from the start.
    param->InvokeRefresh();
    UIBuyItemConfirm::Show(param);
}

void AccompanyModule::OnRefreshBuyItemCount(std::shared_ptr<BuyItemConfirmParam> param) {
    HOTFIX_VOID(AccompanyModule, OnRefreshBuyItemCount, 0, param);
    if (!param) return;
    const uint32_t cost = CalcCostItemCount(static_cast<int32_t>(param->currentCount));
    if (param->costItem) param->costItem->count = cost;
    const std::string text = accompanytext::Localized(kAccompanyBuyContentText);
    // The cost is the first argument and the count the second, so the localized text has to use
    // its placeholders in that order. An empty text leaves textContent as it was.
    if (!text.empty()) param->textContent = accompanytext::Format(text, {std::to_string(cost), std::to_string(param->currentCount)});
}

void AccompanyModule::OnConfirmBuyItem(std::shared_ptr<BuyItemConfirmParam> param) {
    HOTFIX_VOID(AccompanyModule, OnConfirmBuyItem, 0, param);
    if (!param) return;
    if (!CheckItemEnough(param->costItem)) Log::LogWarning("东西不够");
    // The stored counters are not raised here. OnAccompanyBuyTimesACK writes them from the
    // server's reply.
    AccompanyProxy()->SendPBAccompanyBuyTimesREQ(param->currentCount);
}

// Adds up the prices of the next count purchases, starting at the number already bought. With
// prices 10, 20, 30, a limit of 5, 1 bought and count 3, it reads entries 1, 2 and 2 again and
// gives 20 + 30 + 30 = 80. A result of 0 can also mean that the limit is reached or the price row
// is missing.
uint32_t AccompanyModule::CalcCostItemCount(int32_t count) {
    HOTFIX_FN(AccompanyModule, CalcCostItemCount, 0, count);
    if (count < 1) return 0;
    const uint32_t bought = GetBuyTimes();
    if (bought >= GetMaxCampanyBuyTimes()) return 0;
    const tvrtemplate::GLOBAL* row = TemplateManager::GetInstance()->GetGlobal(kAccompanyBuyPriceRow);
    // The empty check has to come before size() - 1, which would wrap on an empty list.
    if (!row || row->repeatedvalue.empty()) return 0;
    const std::vector<uint32_t>& prices = row->repeatedvalue;
    const size_t last = prices.size() - 1;
    uint32_t total = 0;
    // Purchases past the end of the list cost the last price, so the list may be shorter than the
    // purchase limit.
    for (int32_t k = 0; k < count; ++k) total += prices[std::min<size_t>(bought + static_cast<size_t>(k), last)];
    return total;
}

// Having exactly the needed count is enough. No item means there is nothing to pay, so the answer
// is true.
bool AccompanyModule::CheckItemEnough(std::shared_ptr<DBItemDataBase> item) {
    HOTFIX_FN(AccompanyModule, CheckItemEnough, 0, item);
    if (!item) return true;
    return ModelManager::GetRequired<UserDataModel>()->GetPBItemCount(item->typeKey, item->ID) >= item->count;
}

void AccompanyModule::OpenRootView() {
    HOTFIX_VOID(AccompanyModule, OpenRootView, 0);
    AccompanyViewParam param;
    param.isFirstIn = true;
    UIManager* manager = UIManager::GetInstance();
    UILogicView* view = manager->FindView(UIPaths::UiAccompany);
    // A view can be found without having a dialog, and it then goes through Show like a missing
    // one. An existing dialog is initialised again instead of being opened twice. On both paths
    // the parameter travels as a shared_ptr inside the any, so the dialog has to cast to that
    // type.
    if (!view || !view->uiDialog()) {
        manager->Show(UIPaths::UiAccompany, std::any(std::make_shared<AccompanyViewParam>(param)));
        return;
    }
    view->uiDialog()->Init(std::any(std::make_shared<AccompanyViewParam>(param)));
}

void AccompanyModule::SetPBGetAccompanyInfoACK(std::shared_ptr<tvrprotocol::PBGetAccompanyInfoACK> ack) {
    HOTFIX_VOID(AccompanyModule, SetPBGetAccompanyInfoACK, 0, ack);
    if (!ack) return;
    // Stored before the checks below, so the getters give the new data even when the screen is not
    // opened.
    pBGetAccompanyInfoACK = ack;
    // A request of origin 1 opens the screen only while events can be chosen. During a running
    // outing it shows a tip, and currentState keeps its old value.
    if (ack->reqfrom == 1 && ack->status != static_cast<uint32_t>(AccompanyStatesId::AccompanySelectEvent)) {
        BubbleTipsModel::ShowExtern(accompanytext::Localized(kAccompanyLinkBusyText), EBTipsDuration::SHORT);
        return;
    }
    if (ack->reqfrom != 0 && ack->reqfrom != 1) return;
    // The state is set before the screen opens, so the view can read it while it initialises. The
    // listeners get the full reply last.
    SetCurrentState(ack->status);
    OpenRootView();
    InvokeDelegates(static_cast<int32_t>(AccompanyModuleRefreshType::GetAccompanyInfo), std::any(ack));
}

void AccompanyModule::SetPBRefreshEventACK(std::shared_ptr<tvrprotocol::PBRefreshEventACK> ack) {
    HOTFIX_VOID(AccompanyModule, SetPBRefreshEventACK, 0, ack);
    if (!ack) return;
    // Of this reply, just the refresh count goes into the stored info. The listeners get the whole
    // reply.
    if (pBGetAccompanyInfoACK) pBGetAccompanyInfoACK->refresh_times = ack->refresh_times;
    InvokeDelegates(static_cast<int32_t>(AccompanyModuleRefreshType::GetEventList), std::any(ack));
}

void AccompanyModule::SetPBAccompanySetoutACK(std::shared_ptr<tvrprotocol::PBAccompanySetoutACK> ack) {
    HOTFIX_VOID(AccompanyModule, SetPBAccompanySetoutACK, 0, ack);
    if (!ack) return;
    // Stored first, because GetCurrentEventId prefers this reply and listeners told below may ask
    // for the event.
    pBAccompanySetoutACK = ack;
    const tvrtemplate::COMPANYEVENT* row = TemplateManager::GetInstance()->GetCompanyEventById(ack->event_id);
    if (!row) Log::LogError("MISS ID: [" + std::to_string(ack->event_id) + "],COMPANYEVENT");
    // Only an event of type DataEvent goes through make-up. Other types, and an event whose row is
    // missing, go straight to the pre-story, so a gap in the table does not hold up the outing.
    if (row && row->event_type == static_cast<uint32_t>(AccompanyEventType::DataEvent)) {
        SetCurrentState(AccompanyStatesId::AccompanyMakeUp);
        InvokeDelegates(static_cast<int32_t>(AccompanyModuleRefreshType::EnterMakeUp), std::any(ack));
    } else {
        SetCurrentState(AccompanyStatesId::AccompanyPreStory);
        InvokeDelegates(static_cast<int32_t>(AccompanyModuleRefreshType::EnterPreStory), std::any(ack));
    }
}

// The server's status is used directly as a state id, so the two numberings have to stay the same.
// For the pre-story the listeners are told and the machine is not moved here; for another status
// the machine jumps there directly.
void AccompanyModule::SetPBEndMakeupACK(std::shared_ptr<tvrprotocol::PBEndMakeupACK> ack) {
    HOTFIX_VOID(AccompanyModule, SetPBEndMakeupACK, 0, ack);
    if (!ack) return;
    SetCurrentState(ack->status);
    if (ack->status == static_cast<uint32_t>(AccompanyStatesId::AccompanyPreStory))
        InvokeDelegates(static_cast<int32_t>(AccompanyModuleRefreshType::FinishMakeUp), std::any(ack));
    else
        GotoState(static_cast<int32_t>(ack->status));
}

void AccompanyModule::SetPBEnterAccompanyACK(std::shared_ptr<tvrprotocol::PBEnterAccompanyACK> ack) {
    HOTFIX_VOID(AccompanyModule, SetPBEnterAccompanyACK, 0, ack);
    if (!ack) return;
    // Here the listeners hear of the start before the state changes, so GetCurrentState still
    // gives the old state to them.
    InvokeDelegates(static_cast<int32_t>(AccompanyModuleRefreshType::EnterAccompany), std::any(ack));
    // Has to come before OnLeftTimeUpdate: with a left_time of 0 that method sends the end request
    // only if the state is already Accompanying.
    SetCurrentState(AccompanyStatesId::Accompanying);
    OnLeftTimeUpdate(records::AtMost(ack->left_time, records::kMaxTimerSeconds, "PBEnterAccompanyACK", "left_time"));
}

void AccompanyModule::SetPBAccompanyStatusNOTIFY(std::shared_ptr<tvrprotocol::PBAccompanyStatusNOTIFY> notify) {
    HOTFIX_VOID(AccompanyModule, SetPBAccompanyStatusNOTIFY, 0, notify);
    if (!notify) return;
    pBAccompanyStatusNOTIFY = notify;
    // The state goes first for the same reason as in SetPBEnterAccompanyACK: the zero case of
    // OnLeftTimeUpdate depends on it.
    SetCurrentState(notify->status);
    OnLeftTimeUpdate(
        records::AtMost(notify->left_time, records::kMaxTimerSeconds, "PBAccompanyStatusNOTIFY", "left_time"));
}

void AccompanyModule::SetPBEndAccompanyACK(std::shared_ptr<tvrprotocol::PBEndAccompanyACK> ack) {
    HOTFIX_VOID(AccompanyModule, SetPBEndAccompanyACK, 0, ack);
    if (!ack) return;
    // An accepted end with finish way 3 goes back to choosing an event, while another way, such as
    // the time-out's 2, leads to the end story. The listeners are called before the state changes.
    if (Global::CheckServerMsgRet(ack->result)) {
        InvokeDelegates(static_cast<int32_t>(AccompanyModuleRefreshType::EndAccompany), std::any(ack));
        SetCurrentState(ack->finish_way == kAccompanyFinishWayGiveUp ? AccompanyStatesId::AccompanySelectEvent
                                                                     : AccompanyStatesId::AccompanyEndStory);
    }
    // Runs whether or not the check above passed. Result 2 restarts the countdown from the
    // server's time, 3 takes over the server's state, and 1 shows a message box and leaves time
    // and state alone.
    switch (ack->result) {
        case 2:
            Log::LogError("------------客户端服务器时间不匹配提示--------------------");
            OnLeftTimeUpdate(records::AtMost(ack->left_time, records::kMaxTimerSeconds, "PBEndAccompanyACK", "left_time"));
            break;
        case 3:
            Log::LogError("---------------客户端服务器状态不匹配提示-----------------");
            SetCurrentState(ack->status);
            break;
        case 1: MsgBoxOkView::Show(kAccompanyRefusedText, true); break;
        default: break;
    }
}

void AccompanyModule::SetPBEndStoryFinishACK(std::shared_ptr<tvrprotocol::PBEndStoryFinishACK> ack) {
    HOTFIX_VOID(AccompanyModule, SetPBEndStoryFinishACK, 0, ack);
    if (!ack) return;
    // The multipliers are cleaned in the reply itself before it is stored, so the getter and the
    // listeners see the same finite numbers.
    ack->makeup_multiple = records::Finite(ack->makeup_multiple, "PBEndStoryFinishACK", "makeup_multiple");
    ack->charm_multiple = records::Finite(ack->charm_multiple, "PBEndStoryFinishACK", "charm_multiple");
    pBEndStoryFinishACK = ack;
    // One kind of gain is enough: favor 0 with a single item still leads to the reward state. The
    // multipliers do not count as a gain. With nothing gained, the reward state is skipped.
    const bool rewarded = ack->favor != 0 || !ack->items.empty() || !ack->property_award.empty();
    SetCurrentState(rewarded ? AccompanyStatesId::AccompanyReward : AccompanyStatesId::AccompanySelectEvent);
    InvokeDelegates(static_cast<int32_t>(AccompanyModuleRefreshType::EndStoryFinish), std::any(ack));
}

void AccompanyModule::OnAccompanyBuyTimesACK(std::shared_ptr<tvrprotocol::PBAccompanyBuyTimesACK> ack) {
    HOTFIX_VOID(AccompanyModule, OnAccompanyBuyTimesACK, 0, ack);
    if (!ack) return;
    // The reply carries new totals, so they replace the stored ones and are not added. Without
    // stored info, as after the direct request in TryBuyAccompanyTimes, there is nowhere to keep
    // them.
    if (pBGetAccompanyInfoACK) {
        pBGetAccompanyInfoACK->buy_times = ack->buy_times;
        pBGetAccompanyInfoACK->available_times = ack->available_times;
    }
    // Sent without a payload, so listeners read the new numbers through GetBuyTimes and
    // GetAvailableTimes.
    InvokeDelegates(static_cast<int32_t>(AccompanyModuleRefreshType::UpdateAccompanyTimes));
}

}  // namespace client
