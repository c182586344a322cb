#include "core/GameStateManager.h"

#include <algorithm>
#include <typeinfo>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"

namespace client {

namespace {

std::string QualifiedName(const IGameState& state) {
    return std::string(Constant::CLIENT) + "." + Global::GetClassNameOfType(typeid(state));
}

}  // namespace

GameStateManager::GameStateManager() { HOTFIX_CTOR(GameStateManager, 0); }

void GameStateManager::Init() { HOTFIX_VOID(GameStateManager, Init, 0); }

void GameStateManager::Final() { HOTFIX_VOID(GameStateManager, Final, 0); }

void GameStateManager::ChangeState(EGAMESTATE type) {
    HOTFIX_VOID(GameStateManager, ChangeState, 0, type);
    std::lock_guard<std::recursive_mutex> guard(mLock);
    std::shared_ptr<IGameState> state = CreateGameStateObject(type);
    if (!state) {
        // No caller requests these; the stack and the current type stay as they are.
        Log::LogError("=== GameStateManager:ChangeState error, no state object for type " +
                      std::to_string(static_cast<int32_t>(type)) + "!");
        return;
    }
    mCurrentStateType = type;
    if (std::find(mStackGameStates.begin(), mStackGameStates.end(), state) != mStackGameStates.end()) {
        while (!mStackGameStates.empty()) {
            std::shared_ptr<IGameState> top = mStackGameStates.back();
            mStackGameStates.pop_back();
            if (top == state) break;
            Log::log(QualifiedName(*top) + " [Leave] !");
            top->Leave();
        }
    }
    Log::log(QualifiedName(*state) + " [Enter] !");
    mStackGameStates.push_back(state);
    state->Enter();
}

EGAMESTATE GameStateManager::GetCurrentStateType() {
    HOTFIX_FN(GameStateManager, GetCurrentStateType, 0);
    return mCurrentStateType.load();
}

std::shared_ptr<IGameState> GameStateManager::CreateGameStateObject(EGAMESTATE type) {
    HOTFIX_FN(GameStateManager, CreateGameStateObject, 0, type);
    std::lock_guard<std::recursive_mutex> guard(mLock);
    auto it = mDictGameStates.find(type);
    if (it != mDictGameStates.end()) return it->second;
    StateFactory factory;
    {
        std::lock_guard<std::mutex> factoryGuard(sFactoryLock);
        factory = sFactory;
    }
    std::shared_ptr<IGameState> state = factory ? factory(type) : nullptr;
    if (state) mDictGameStates.emplace(type, state);
    return state;
}

std::vector<std::shared_ptr<IGameState>> GameStateManager::GetStateStack() {
    HOTFIX_FN(GameStateManager, GetStateStack, 0);
    std::lock_guard<std::recursive_mutex> guard(mLock);
    return mStackGameStates;
}

void GameStateManager::SetStateFactory(StateFactory factory) {
    HOTFIX_STATIC_VOID(GameStateManager, SetStateFactory, 0, factory);
    std::lock_guard<std::mutex> guard(sFactoryLock);
    sFactory = std::move(factory);
}

}  // namespace client
