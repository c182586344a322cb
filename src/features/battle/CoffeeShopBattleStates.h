#pragma once
// The five states of a serving battle. Each knows its id, its next id and the module.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "core/SimpleState.h"
#include "features/battle/CoffeeShopBattleData.h"

namespace client {

class CoffeeShopBattleModule;

// Plays the current story event, or passes over it after a lost verdict.
class CoffeeShopBattleStatePlayStory : public SimpleState {
public:
    CoffeeShopBattleStatePlayStory(int32_t stateId, int32_t nextId, CoffeeShopBattleModule* module);
    void BaseProxy_DoOnEnter() { SimpleState::DoOnEnter(); }
    void BaseProxy_DoOnExit() { SimpleState::DoOnExit(); }
    void BaseProxy_DoDispose() { SimpleState::DoDispose(); }
    HOTFIX_EXPOSED(CoffeeShopBattleStatePlayStory);

protected:
    void DoOnEnter() override;
    void DoOnExit() override;
    void DoDispose() override;

private:
    CoffeeShopBattleModule* coffeeShopBattleModule;
};

// Chooses the next state by the current event's kind.
class WarChessStateSwitchBattle : public SimpleState {
public:
    WarChessStateSwitchBattle(int32_t stateId, int32_t nextId, CoffeeShopBattleModule* module);
    void BaseProxy_DoOnEnter() { SimpleState::DoOnEnter(); }
    void BaseProxy_DoOnExit() { SimpleState::DoOnExit(); }
    void BaseProxy_DoOnUpdate() { SimpleState::DoOnUpdate(); }
    void BaseProxy_DoDispose() { SimpleState::DoDispose(); }
    HOTFIX_EXPOSED(WarChessStateSwitchBattle);

protected:
    void DoOnEnter() override;
    void DoOnExit() override;
    void DoOnUpdate() override;
    void DoDispose() override;

private:
    CoffeeShopBattleModule* coffeeShopBattleModule;
};

// One serving event on the serving screen; after the last one, waits for the verdict.
class CoffeeShopBattleStateServing : public SimpleState {
public:
    CoffeeShopBattleStateServing(int32_t stateId, int32_t nextId, CoffeeShopBattleModule* module);
    void BaseProxy_DoOnEnter() { SimpleState::DoOnEnter(); }
    void BaseProxy_DoOnExit() { SimpleState::DoOnExit(); }
    void BaseProxy_DoDispose() { SimpleState::DoDispose(); }
    HOTFIX_EXPOSED(CoffeeShopBattleStateServing);
    // The serving screen's close callback; ignored unless this state is current.
    void OnServingClose();
    void OnCoffeeShopBattleDataChanged(CoffeeShopBattleData::CoffeeShopBattleDataUpdateType type, std::any param);

protected:
    void DoOnEnter() override;
    void DoOnExit() override;
    void DoDispose() override;

private:
    bool IsCurrent();
    void Unsubscribe();

    CoffeeShopBattleModule* coffeeShopBattleModule;
    std::weak_ptr<CoffeeShopBattleData> subscribed;
};

// The customer's verdict screen.
class CoffeeShopBattleStateEvaluation : public SimpleState {
public:
    CoffeeShopBattleStateEvaluation(int32_t stateId, int32_t nextId, CoffeeShopBattleModule* module);
    void BaseProxy_DoOnEnter() { SimpleState::DoOnEnter(); }
    void BaseProxy_DoOnExit() { SimpleState::DoOnExit(); }
    void BaseProxy_DoDispose() { SimpleState::DoDispose(); }
    HOTFIX_EXPOSED(CoffeeShopBattleStateEvaluation);
    void OnEvaluationClose();

protected:
    void DoOnEnter() override;
    void DoOnExit() override;
    void DoDispose() override;

private:
    CoffeeShopBattleModule* coffeeShopBattleModule;
};

// Hands the verdict (or the leave) to the stage result views.
class CoffeeShopBattleStateEndBattle : public SimpleState {
public:
    CoffeeShopBattleStateEndBattle(int32_t stateId, int32_t nextId, CoffeeShopBattleModule* module);
    void BaseProxy_DoOnEnter() { SimpleState::DoOnEnter(); }
    void BaseProxy_DoOnExit() { SimpleState::DoOnExit(); }
    void BaseProxy_DoOnUpdate() { SimpleState::DoOnUpdate(); }
    void BaseProxy_DoDispose() { SimpleState::DoDispose(); }
    HOTFIX_EXPOSED(CoffeeShopBattleStateEndBattle);

    // The player left the battle.
    bool isBack = false;

protected:
    void DoOnEnter() override;
    void DoOnExit() override;
    void DoOnUpdate() override;
    void DoDispose() override;

private:
    CoffeeShopBattleModule* coffeeShopBattleModule;
};

}  // namespace client
