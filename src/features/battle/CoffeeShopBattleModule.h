#pragma once
// The conductor of a serving battle: owns the battle's data and the state machine that walks its
// events (stories, serving events, the verdict, the evaluation) and hands over to the stage
// result views at the end.
#include <any>
#include <cstdint>
#include <memory>

#include "core/IModel.h"

namespace tvrprotocol {
struct PBBattleServingACK;
}

namespace client {

class CoffeeShopBattleData;
class SimpleStateMachine;
class SimpleState;
class UICoffeeShopBattle;

class CoffeeShopBattleModule : public IModel {
public:
    using IModel::Init;

    CoffeeShopBattleModule();
    void BaseProxy_Init() { IModel::Init(); }
    HOTFIX_EXPOSED(CoffeeShopBattleModule);
    // param: the battle (stage) id, unsigned 32-bit. Replaces a running battle.
    void Enter(std::any param);
    // Builds the machine on first use and goes to the event switch; the view is not kept.
    void Init(UICoffeeShopBattle* view);
    void GotoState(int32_t stateID);
    std::shared_ptr<SimpleStateMachine> GetStateMachine();
    void SetCoffeeShopBattleData(std::shared_ptr<CoffeeShopBattleData> data);
    // None between ResetBattleModule and the next battle.
    std::shared_ptr<CoffeeShopBattleData> GetCoffeeShopBattleData();
    void OnPBBattleServingACK(std::shared_ptr<tvrprotocol::PBBattleServingACK> ack);
    void SetAutoPlay(bool autoPlay);
    bool GetAutoPlayStatus();
    void SetIsStoryFinished(bool finished);
    // Drops the data; the current state exits.
    void ResetBattleModule();
    // Also removes the machine, disposing every state; the next Init builds a new one.
    void Destory();

private:
    std::shared_ptr<SimpleStateMachine> stateMachine;
    std::shared_ptr<CoffeeShopBattleData> coffeeShopBattleData;
    bool isStoryFinished = false;
};

// A thin holder of the module; nothing constructs it yet.
class CoffeeShopBattleController {
public:
    CoffeeShopBattleController();
    void Init(UICoffeeShopBattle* view);
    void SetInitBattleData(std::shared_ptr<CoffeeShopBattleData> data);
    void SetModuleGotoState(int32_t stateID);
    int32_t GetCurrentStateID();
    std::shared_ptr<SimpleState> GetCurrentState();
    std::shared_ptr<CoffeeShopBattleModule> GetCoffeeShopBattleModule();
    void Destory();

private:
    std::shared_ptr<CoffeeShopBattleModule> coffeeShopBattleModule;
};

}  // namespace client
