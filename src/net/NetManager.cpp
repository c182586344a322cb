#include "net/NetManager.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

NetManager::NetManager() {
    SetExecutionOrder(EXECUTION_ORDER);
    HOTFIX_CTOR(NetManager, 0);
}

void NetManager::Init() {
    HOTFIX_VOID(NetManager, Init, 0);
    StandIn::Record("NetManager.Init");
    ChangeNetState(ENetState::Start);
}

void NetManager::Final() {
    HOTFIX_VOID(NetManager, Final, 0);
    StandIn::Record("NetManager.Final");
    ChangeNetState(ENetState::None);
}

void NetManager::Run() {
    HOTFIX_VOID(NetManager, Run, 0);
    StandIn::Record("NetManager.Run");
    ChangeNetState(ENetState::Run);
}

void NetManager::ChangeNetState(ENetState state) {
    HOTFIX_VOID(NetManager, ChangeNetState, 0, state);
    std::lock_guard<std::mutex> guard(mNextStateLock);
    if (!mNextStateList.empty() && mNextStateList.back() == state) return;
    mNextStateList.push_back(state);
}

ENetState NetManager::GetNetState() {
    HOTFIX_FN(NetManager, GetNetState, 0);
    return mCurrentState;
}

void NetManager::Update() {
    HOTFIX_VOID(NetManager, Update, 0);
    UpdateNetState();
}

void NetManager::UpdateNetState() {
    HOTFIX_VOID(NetManager, UpdateNetState, 0);
    std::vector<ENetState> requests;
    {
        std::lock_guard<std::mutex> guard(mNextStateLock);
        requests.swap(mNextStateList);
    }
    for (ENetState next : requests) {
        if (next == mCurrentState) continue;
        LastState = mCurrentState;
        mCurrentState = next;
    }
}

}  // namespace client
