/*
 * Walks a battle's events one at a time. The switch state reads the current event and goes to the
 * story, serving, evaluation or end state; story and serving move the event index on and then
 * finish, which leads back to the switch. The index must move before the state finishes, or the
 * switch would meet the same event again. After the last serving event the serving state sends the
 * choices and stays until the battle data reports a change. Screens call back later, so the
 * callbacks first check that their state is still the current one.
 */
#include "features/battle/CoffeeShopBattleStates.h"

#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/SimpleStateMachine.h"
#include "core/SoundUtil.h"
#include "features/audio/AudioManager.h"
#include "features/battle/BattleViewInitParam.h"
#include "features/battle/CoffeeShopBattleConfig.h"
#include "features/battle/CoffeeShopBattleModule.h"
#include "features/battle/CoffeeShopBattleNetMessageProxy.h"
#include "features/stage/StageResultViewRoot.h"
#include "features/story/StoryView.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CardMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

using UpdateType = CoffeeShopBattleData::CoffeeShopBattleDataUpdateType;

// ---- PlayStory

CoffeeShopBattleStatePlayStory::CoffeeShopBattleStatePlayStory(int32_t stateId, int32_t nextId, CoffeeShopBattleModule* module)
    : SimpleState(stateId, nextId), coffeeShopBattleModule(module) {
    HOTFIX_CTOR(CoffeeShopBattleStatePlayStory, 0, stateId, nextId, module);
}

void CoffeeShopBattleStatePlayStory::DoOnEnter() {
    HOTFIX_VOID(CoffeeShopBattleStatePlayStory, DoOnEnter, 0);
    auto data = coffeeShopBattleModule ? coffeeShopBattleModule->GetCoffeeShopBattleData() : nullptr;
    // With no battle data there is nothing to play, and the state neither moves the index nor
    // finishes.
    if (!data) return;
    auto ack = data->GetPBBattleServingACK();
    // A missing verdict counts as not lost. Stories before the last serving event see no reply and
    // play; after a reply with succeed true they play too, and with succeed false they are passed
    // over by the two lines at the end.
    if (data->GetCurrentEventType() == CoffeeShopBattleConfig::EventEnumType::STORY && (!ack || ack->succeed)) {
        // The story may end after the battle was replaced or torn down: only the same battle's
        // machine, still in this state, moves on. Nothing of this state object is captured.
        std::weak_ptr<CoffeeShopBattleData> weakData = data;
        std::weak_ptr<SimpleStateMachine> weakMachine = coffeeShopBattleModule->GetStateMachine();
        // The id is copied because the callback may run after this state object is gone.
        const int32_t stateId = GetID();
        Story::StoryView::BagCallback finished = [weakData, weakMachine, stateId](std::shared_ptr<Bundle>) {
            // The weak pointers keep neither the battle nor the machine alive; if either has gone,
            // the callback ends here.
            auto battle = weakData.lock();
            auto machine = weakMachine.lock();
            if (!battle || !machine || machine->GetCurrentStateID() != stateId) return;
            auto module = ModelManager::GetRequired<CoffeeShopBattleModule>();
            // Both are compared because the module reuses its machine: a new battle may run on the
            // same machine and even be in the story state, and only the data object then differs.
            if (module->GetStateMachine() != machine || module->GetCoffeeShopBattleData() != battle) return;
            // The index moves first, since finishing leads to the switch, which reads the current
            // event.
            battle->AddWarChessEventIndex();
            machine->GetCurrentState()->FinishState();
        };
        Story::StoryView::Show(Story::StorySourceType::Battle, data->GetBattleId(), std::to_string(data->GetCurrentBattleEventValue()), finished,
                        false, {});
        return;
    }
    // Reached for an event that is not a story and for a story skipped after a lost verdict.
    // Stepping past it keeps the switch from sending the machine back here.
    data->AddWarChessEventIndex();
    FinishState();
}

void CoffeeShopBattleStatePlayStory::DoOnExit() { HOTFIX_VOID(CoffeeShopBattleStatePlayStory, DoOnExit, 0); }

void CoffeeShopBattleStatePlayStory::DoDispose() {
    HOTFIX_VOID(CoffeeShopBattleStatePlayStory, DoDispose, 0);
    SimpleState::DoDispose();
    // DoOnEnter tests this pointer, so after disposal it finds no data and returns.
    coffeeShopBattleModule = nullptr;
}

// ---- SwitchBattle

WarChessStateSwitchBattle::WarChessStateSwitchBattle(int32_t stateId, int32_t nextId, CoffeeShopBattleModule* module)
    : SimpleState(stateId, nextId), coffeeShopBattleModule(module) {
    HOTFIX_CTOR(WarChessStateSwitchBattle, 0, stateId, nextId, module);
}

void WarChessStateSwitchBattle::DoOnEnter() {
    HOTFIX_VOID(WarChessStateSwitchBattle, DoOnEnter, 0);
    auto data = coffeeShopBattleModule ? coffeeShopBattleModule->GetCoffeeShopBattleData() : nullptr;
    using Kind = CoffeeShopBattleConfig::EventEnumType;
    using Id = CoffeeShopBattleStatesId;
    // A battle that cannot run, or an event of an unknown kind, ends as a leave would.
    auto leave = [this](const std::string& why) {
        Log::LogError("-------" + why + "-------");
        auto machine = GetStateMachine();
        // The flag has to be set before the change of state, because the end state reads it on
        // entry and clears it on exit.
        if (auto end = std::dynamic_pointer_cast<CoffeeShopBattleStateEndBattle>(machine ? machine->GetState(Id::SetBattleEndBattle) : nullptr))
            end->isBack = true;
        coffeeShopBattleModule->GotoState(Id::SetBattleEndBattle);
    };
    if (!data || !data->HasEvents()) {
        leave("WarChessStateSwitchBattle: the battle has no events");
        return;
    }
    // The index is only read here; the chosen state moves it. For the events story, battle, over,
    // the path is switch, story, switch, serving, switch, evaluation, end. A story battle goes
    // from its over event straight to the end, without the evaluation screen.
    const uint32_t kind = data->GetCurrentEventType();
    if (kind == Kind::STORY)
        coffeeShopBattleModule->GotoState(Id::SetBattlePlayStroyPlay);
    else if (kind == Kind::BATTLE)
        coffeeShopBattleModule->GotoState(Id::SetBattleServing);
    else if (kind == Kind::BATTLEOVER)
        coffeeShopBattleModule->GotoState(data->IsStoryBattle() ? Id::SetBattleEndBattle : Id::SetBattleEvaluation);
    else
        leave("WarChessStateSwitchBattle: unknown event kind " + std::to_string(kind));
}

void WarChessStateSwitchBattle::DoOnExit() { HOTFIX_VOID(WarChessStateSwitchBattle, DoOnExit, 0); }

void WarChessStateSwitchBattle::DoOnUpdate() { HOTFIX_VOID(WarChessStateSwitchBattle, DoOnUpdate, 0); }

void WarChessStateSwitchBattle::DoDispose() {
    HOTFIX_VOID(WarChessStateSwitchBattle, DoDispose, 0);
    SimpleState::DoDispose();
    coffeeShopBattleModule = nullptr;
}

// ---- Serving

CoffeeShopBattleStateServing::CoffeeShopBattleStateServing(int32_t stateId, int32_t nextId, CoffeeShopBattleModule* module)
    : SimpleState(stateId, nextId), coffeeShopBattleModule(module) {
    HOTFIX_CTOR(CoffeeShopBattleStateServing, 0, stateId, nextId, module);
}

void CoffeeShopBattleStateServing::DoOnEnter() {
    HOTFIX_VOID(CoffeeShopBattleStateServing, DoOnEnter, 0);
    auto data = coffeeShopBattleModule ? coffeeShopBattleModule->GetCoffeeShopBattleData() : nullptr;
    if (!data) return;
    // An event that is not a serving one is stepped past without opening the screen.
    if (data->GetCurrentEventType() != CoffeeShopBattleConfig::EventEnumType::BATTLE) {
        data->AddWarChessEventIndex();
        FinishState();
        return;
    }
    auto param = std::make_shared<BattleViewInitParam>();
    param->initParam = data->GetCurrentBattleEventValue();
    param->closeCallBack = Delegate<void()>::Method(this, &CoffeeShopBattleStateServing::OnServingClose);
    UIManager* ui = UIManager::GetInstance();
    ui->Show(UIPaths::UI_BATTLE_SERVING, std::any(param));
    // The stage view stays open across the serving events of a battle and is closed by the end
    // state. With two serving events, the second finds it in the queue, so it is not shown again
    // and the music does not restart.
    if (!ui->IsInQueue(UIPaths::UIStage_Auncel)) {
        ui->Show(UIPaths::UIStage_Auncel, std::any());
        if (AudioManager* audio = AudioManager::GetInstance())
            audio->Play(SoundGroupType::BGM, SoundUtil::GetSoundAssetID(data->GetSound()), 0, 0);
    }
}

bool CoffeeShopBattleStateServing::IsCurrent() {
    HOTFIX_FN(CoffeeShopBattleStateServing, IsCurrent, 0);
    // Compares object identity rather than ids, so a state from a removed machine never passes for
    // the current one of another machine.
    return GetStateMachine() && GetStateMachine()->GetCurrentState().get() == this;
}

// A live subscription means the request has already gone out, so a repeated close can neither move
// the index twice nor send the choices twice.
void CoffeeShopBattleStateServing::OnServingClose() {
    HOTFIX_VOID(CoffeeShopBattleStateServing, OnServingClose, 0);
    auto data = coffeeShopBattleModule ? coffeeShopBattleModule->GetCoffeeShopBattleData() : nullptr;
    // A screen of an event already left (or a second call) moves nothing.
    if (!data || !IsCurrent() || subscribed.lock()) return;
    data->AddWarChessEventIndex();
    // Asked after the index has moved, so the answer concerns the event just served. Only when it
    // is true does the state stay on and ask for the verdict; otherwise the switch takes the next
    // event.
    if (!data->IsPrevioueLastBattle()) {
        FinishState();
        return;
    }
    auto handler = CoffeeShopBattleData::CoffeeShopBattleDataChanged::Method(this, &CoffeeShopBattleStateServing::OnCoffeeShopBattleDataChanged);
    // Removing before adding keeps the handler registered at most once.
    data->RemoveOnCoffeeShopBattleDataChanged(handler);
    data->AddOnCoffeeShopBattleDataChanged(handler);
    // Remembered before the request is sent, so that the reply, an exit or a disposal can find the
    // data to unsubscribe from. The pointer is weak and does not prolong the battle.
    subscribed = data;
    MsgProxyManager::GetRequired<CoffeeShopBattleNetMessageProxy>()->SendPBBattleServingREQ(data->GetSelectId(), data->GetBattleId());
}

void CoffeeShopBattleStateServing::OnCoffeeShopBattleDataChanged(UpdateType type, std::any param) {
    HOTFIX_VOID(CoffeeShopBattleStateServing, OnCoffeeShopBattleDataChanged, 0, type, param);
    // One notification is enough, whatever its type: the first change after the request ends the
    // wait. Unsubscribing comes first because finishing leaves this state.
    Unsubscribe();
    if (IsCurrent()) FinishState();
}

void CoffeeShopBattleStateServing::Unsubscribe() {
    HOTFIX_VOID(CoffeeShopBattleStateServing, Unsubscribe, 0);
    // The handler is rebuilt from the same object and method so that it matches the one added. If
    // the data is already gone there is nothing to remove, but the pointer is still cleared, since
    // OnServingClose tests it in the next battle.
    if (auto data = subscribed.lock())
        data->RemoveOnCoffeeShopBattleDataChanged(
            CoffeeShopBattleData::CoffeeShopBattleDataChanged::Method(this, &CoffeeShopBattleStateServing::OnCoffeeShopBattleDataChanged));
    subscribed.reset();
}

// The screen is closed here rather than in its callback, so leaving by another way, such as
// ResetBattleModule, closes it too.
void CoffeeShopBattleStateServing::DoOnExit() {
    HOTFIX_VOID(CoffeeShopBattleStateServing, DoOnExit, 0);
    // A verdict arriving after the player left changes nothing.
    Unsubscribe();
    UIManager::GetInstance()->Close(UIPaths::UI_BATTLE_SERVING);
}

void CoffeeShopBattleStateServing::DoDispose() {
    HOTFIX_VOID(CoffeeShopBattleStateServing, DoDispose, 0);
    // The registered handler points at this object, so it must be taken off before the state goes
    // away.
    Unsubscribe();
    SimpleState::DoDispose();
    coffeeShopBattleModule = nullptr;
}

// ---- Evaluation

CoffeeShopBattleStateEvaluation::CoffeeShopBattleStateEvaluation(int32_t stateId, int32_t nextId, CoffeeShopBattleModule* module)
    : SimpleState(stateId, nextId), coffeeShopBattleModule(module) {
    HOTFIX_CTOR(CoffeeShopBattleStateEvaluation, 0, stateId, nextId, module);
}

void CoffeeShopBattleStateEvaluation::DoOnEnter() {
    HOTFIX_VOID(CoffeeShopBattleStateEvaluation, DoOnEnter, 0);
    Log::log("Serving Logic!");
    auto param = std::make_shared<BattleViewInitParam>();
    // Only the callback is filled in; initParam stays empty, as this screen is tied to no single
    // event value.
    param->closeCallBack = Delegate<void()>::Method(this, &CoffeeShopBattleStateEvaluation::OnEvaluationClose);
    UIManager::GetInstance()->Show(UIPaths::UI_BATTLE_EVALUATION, std::any(param));
}

void CoffeeShopBattleStateEvaluation::OnEvaluationClose() {
    HOTFIX_VOID(CoffeeShopBattleStateEvaluation, OnEvaluationClose, 0);
    UIManager::GetInstance()->Close(UIPaths::UI_BATTLE_EVALUATION);
    // The screen closes in any case, but the machine moves only if this state is still current, so
    // a late call cannot push another state on.
    if (GetStateMachine() && GetStateMachine()->GetCurrentState().get() == this) FinishState();
}

void CoffeeShopBattleStateEvaluation::DoOnExit() { HOTFIX_VOID(CoffeeShopBattleStateEvaluation, DoOnExit, 0); }

void CoffeeShopBattleStateEvaluation::DoDispose() {
    HOTFIX_VOID(CoffeeShopBattleStateEvaluation, DoDispose, 0);
    SimpleState::DoDispose();
    coffeeShopBattleModule = nullptr;
}

// ---- EndBattle

CoffeeShopBattleStateEndBattle::CoffeeShopBattleStateEndBattle(int32_t stateId, int32_t nextId, CoffeeShopBattleModule* module)
    : SimpleState(stateId, nextId), coffeeShopBattleModule(module) {
    HOTFIX_CTOR(CoffeeShopBattleStateEndBattle, 0, stateId, nextId, module);
}

void CoffeeShopBattleStateEndBattle::DoOnEnter() {
    HOTFIX_VOID(CoffeeShopBattleStateEndBattle, DoOnEnter, 0);
    Log::log("-------DoOnEnter-------EndBattle---------------");
    auto data = coffeeShopBattleModule ? coffeeShopBattleModule->GetCoffeeShopBattleData() : nullptr;
    auto ack = data ? data->GetPBBattleServingACK() : nullptr;
    // A stored reply shows the battle result whether it was won or lost, and isBack is then not
    // used. Without one the player returns to the stage map: with isBack true after the switch
    // gave up on the battle, and false after a story battle that ran to its end.
    if (ack)
        StageResultViewRoot::Show(StageResultViewRoot::BattleResult, ack, false);
    else
        StageResultViewRoot::Show(StageResultViewRoot::ReturnStageMap, nullptr, isBack);
    UIManager::GetInstance()->Close(UIPaths::UIStage_Auncel);
    FinishState();
}

void CoffeeShopBattleStateEndBattle::DoOnExit() {
    HOTFIX_VOID(CoffeeShopBattleStateEndBattle, DoOnExit, 0);
    // The state object serves later battles too, so a flag left set would make the next story
    // battle end as a leave.
    isBack = false;
    Log::log("-------DoOnExit-------EndBattle---------------");
}

void CoffeeShopBattleStateEndBattle::DoOnUpdate() { HOTFIX_VOID(CoffeeShopBattleStateEndBattle, DoOnUpdate, 0); }

void CoffeeShopBattleStateEndBattle::DoDispose() {
    HOTFIX_VOID(CoffeeShopBattleStateEndBattle, DoDispose, 0);
    SimpleState::DoDispose();
    coffeeShopBattleModule = nullptr;
}

// BaseProxy_DoOnUpdate is listed only for the two states that override DoOnUpdate; a list has to
// match the proxies its class declares.
HOTFIX_EXPOSE(CoffeeShopBattleStatePlayStory, BaseProxy_DoOnEnter, BaseProxy_DoOnExit, BaseProxy_DoDispose);
HOTFIX_EXPOSE(WarChessStateSwitchBattle, BaseProxy_DoOnEnter, BaseProxy_DoOnExit, BaseProxy_DoOnUpdate, BaseProxy_DoDispose);
HOTFIX_EXPOSE(CoffeeShopBattleStateServing, BaseProxy_DoOnEnter, BaseProxy_DoOnExit, BaseProxy_DoDispose);
HOTFIX_EXPOSE(CoffeeShopBattleStateEvaluation, BaseProxy_DoOnEnter, BaseProxy_DoOnExit, BaseProxy_DoDispose);
HOTFIX_EXPOSE(CoffeeShopBattleStateEndBattle, BaseProxy_DoOnEnter, BaseProxy_DoOnExit, BaseProxy_DoOnUpdate, BaseProxy_DoDispose);

}  // namespace client
