/*
 * Starts, runs and tears down one serving battle. Enter builds fresh data from the battle id and
 * stores it before Init, because the switch state that Init goes to reads its events from this
 * module. The states hold a plain pointer back to the module and fetch the data through its
 * getter, so replacing the data changes what they see on their next entry. The server's reply also
 * lands in that data. ResetBattleModule drops the data but keeps the machine for the next battle,
 * while Destory gives up both. The controller only forwards to the shared module.
 */
#include "features/battle/CoffeeShopBattleModule.h"

#include <utility>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/SimpleStateMachine.h"
#include "core/SimpleStateManager.h"
#include "features/battle/CoffeeShopBattleConfig.h"
#include "features/battle/CoffeeShopBattleData.h"
#include "features/battle/CoffeeShopBattleStates.h"
#include "features/story/StoryModel.h"

namespace client {

CoffeeShopBattleModule::CoffeeShopBattleModule() { HOTFIX_CTOR(CoffeeShopBattleModule, 0); }

void CoffeeShopBattleModule::Enter(std::any param) {
    HOTFIX_VOID(CoffeeShopBattleModule, Enter, 0, param);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: an int32_t holding 5 is refused, only a uint32_t is taken.
    const auto* battleId = std::any_cast<uint32_t>(&param);
    if (!battleId) {
        Log::LogError("CoffeeShopBattleModule.Enter: the parameter is not a battle id");
        return;
    }
    // A new object for each battle also lets a late story callback tell that its own battle has
    // been replaced.
    auto data = std::make_shared<CoffeeShopBattleData>();
    data->InitData(*battleId);
    SetCoffeeShopBattleData(data);
    Init(nullptr);
}

void CoffeeShopBattleModule::Init(UICoffeeShopBattle* view) {
    HOTFIX_VOID(CoffeeShopBattleModule, Init, 0, view);
    // The machine is built once and reused by later battles, so whatever a state object keeps
    // between entries must be cleared by the state itself.
    if (!stateMachine) {
        stateMachine = SimpleStateManager::GetInstance()->CreateStateMachine();
        using Id = CoffeeShopBattleStatesId;
        // Each state gets its own id, its next id and this module. Story and serving both lead
        // back to the switch, which makes the loop over the events. The switch picks its target
        // itself, and the end state has no next one, hence -1. The states keep a raw pointer, so
        // the module must outlive them.
        stateMachine->AddState(std::make_shared<CoffeeShopBattleStatePlayStory>(Id::SetBattlePlayStroyPlay, Id::SetBattleSwitchBattle, this));
        stateMachine->AddState(std::make_shared<WarChessStateSwitchBattle>(Id::SetBattleSwitchBattle, Id::SetBattleEndBattle, this));
        stateMachine->AddState(std::make_shared<CoffeeShopBattleStateServing>(Id::SetBattleServing, Id::SetBattleSwitchBattle, this));
        stateMachine->AddState(std::make_shared<CoffeeShopBattleStateEvaluation>(Id::SetBattleEvaluation, Id::SetBattleEndBattle, this));
        stateMachine->AddState(std::make_shared<CoffeeShopBattleStateEndBattle>(Id::SetBattleEndBattle, -1, this));
    }
    // Runs on every call, also when the machine already exists, so a replaced battle starts again
    // at the switch.
    GotoState(CoffeeShopBattleStatesId::SetBattleSwitchBattle);
}

void CoffeeShopBattleModule::GotoState(int32_t stateID) {
    HOTFIX_VOID(CoffeeShopBattleModule, GotoState, 0, stateID);
    // Without a machine the call does nothing, which lets ResetBattleModule run before the first
    // Init.
    if (stateMachine) stateMachine->GotoState(stateID);
}

std::shared_ptr<SimpleStateMachine> CoffeeShopBattleModule::GetStateMachine() {
    HOTFIX_FN(CoffeeShopBattleModule, GetStateMachine, 0);
    return stateMachine;
}

void CoffeeShopBattleModule::SetCoffeeShopBattleData(std::shared_ptr<CoffeeShopBattleData> data) {
    HOTFIX_VOID(CoffeeShopBattleModule, SetCoffeeShopBattleData, 0, data);
    coffeeShopBattleData = std::move(data);
}

std::shared_ptr<CoffeeShopBattleData> CoffeeShopBattleModule::GetCoffeeShopBattleData() {
    HOTFIX_FN(CoffeeShopBattleModule, GetCoffeeShopBattleData, 0);
    return coffeeShopBattleData;
}

void CoffeeShopBattleModule::OnPBBattleServingACK(std::shared_ptr<tvrprotocol::PBBattleServingACK> ack) {
    HOTFIX_VOID(CoffeeShopBattleModule, OnPBBattleServingACK, 0, ack);
    // A reply that arrives after the data was dropped is ignored.
    if (coffeeShopBattleData) coffeeShopBattleData->SetPBBattleServingACK(std::move(ack));
}

void CoffeeShopBattleModule::SetAutoPlay(bool autoPlay) {
    HOTFIX_VOID(CoffeeShopBattleModule, SetAutoPlay, 0, autoPlay);
    // The setting lives in the story model, so it is shared with stories played outside a battle
    // and outlasts this one.
    ModelManager::GetRequired<Story::StoryModel>()->SetAutoPlay(autoPlay);
}

bool CoffeeShopBattleModule::GetAutoPlayStatus() {
    HOTFIX_FN(CoffeeShopBattleModule, GetAutoPlayStatus, 0);
    return ModelManager::GetRequired<Story::StoryModel>()->AutoPlay();
}

void CoffeeShopBattleModule::SetIsStoryFinished(bool finished) {
    HOTFIX_VOID(CoffeeShopBattleModule, SetIsStoryFinished, 0, finished);
    isStoryFinished = finished;
}

void CoffeeShopBattleModule::ResetBattleModule() {
    HOTFIX_VOID(CoffeeShopBattleModule, ResetBattleModule, 0);
    // The data goes first, so the state that exits on the next line already finds none in the
    // module.
    coffeeShopBattleData.reset();
    GotoState(-1);
}

// The order matters: the data is destroyed while still held, the current state exits while the
// machine still exists, and only then is the machine removed. A second call finds neither and
// changes nothing.
void CoffeeShopBattleModule::Destory() {
    HOTFIX_VOID(CoffeeShopBattleModule, Destory, 0);
    if (coffeeShopBattleData) coffeeShopBattleData->Destroy();
    coffeeShopBattleData.reset();
    ResetBattleModule();
    if (stateMachine) SimpleStateManager::GetInstance()->RemoveStateMachine(stateMachine);
    stateMachine.reset();
}

// ---- the controller

CoffeeShopBattleController::CoffeeShopBattleController()
    : coffeeShopBattleModule(ModelManager::GetRequired<CoffeeShopBattleModule>()) {
    HOTFIX_CTOR(CoffeeShopBattleController, 0);
}

void CoffeeShopBattleController::Init(UICoffeeShopBattle* view) {
    HOTFIX_VOID(CoffeeShopBattleController, Init, 0, view);
    coffeeShopBattleModule->Init(view);
}

void CoffeeShopBattleController::SetInitBattleData(std::shared_ptr<CoffeeShopBattleData> data) {
    HOTFIX_VOID(CoffeeShopBattleController, SetInitBattleData, 0, data);
    coffeeShopBattleModule->SetCoffeeShopBattleData(std::move(data));
}

void CoffeeShopBattleController::SetModuleGotoState(int32_t stateID) {
    HOTFIX_VOID(CoffeeShopBattleController, SetModuleGotoState, 0, stateID);
    coffeeShopBattleModule->GotoState(stateID);
}

int32_t CoffeeShopBattleController::GetCurrentStateID() {
    HOTFIX_FN(CoffeeShopBattleController, GetCurrentStateID, 0);
    auto machine = coffeeShopBattleModule->GetStateMachine();
    // With no machine built the answer is -1, the same id that ResetBattleModule goes to.
    return machine ? machine->GetCurrentStateID() : -1;
}

std::shared_ptr<SimpleState> CoffeeShopBattleController::GetCurrentState() {
    HOTFIX_FN(CoffeeShopBattleController, GetCurrentState, 0);
    auto machine = coffeeShopBattleModule->GetStateMachine();
    return machine ? machine->GetCurrentState() : nullptr;
}

std::shared_ptr<CoffeeShopBattleModule> CoffeeShopBattleController::GetCoffeeShopBattleModule() {
    HOTFIX_FN(CoffeeShopBattleController, GetCoffeeShopBattleModule, 0);
    return coffeeShopBattleModule;
}

void CoffeeShopBattleController::Destory() {
    HOTFIX_VOID(CoffeeShopBattleController, Destory, 0);
    coffeeShopBattleModule->Destory();
}

HOTFIX_EXPOSE(CoffeeShopBattleModule, BaseProxy_Init);

}  // namespace client
