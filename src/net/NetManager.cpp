/*
 * Runs the connection's life as a queue of state requests: any thread may add one through
 * ChangeNetState, and Update applies them on the main thread, running a leave step for the old
 * state and an entry step for the new one. A login passes through CheckVers and Login, then
 * through the states requested as the two connections progress, up to Run; a one-button failure
 * note requests Fail, whose entry closes both sockets. Many methods only forward to the part that
 * owns the data. Both connections share one connect clock, mSocketType with SocketPassTime.
 */
#include "net/NetManager.h"

#include "config/TextManager.h"
#include "config/assets/SafeWWW.h"
#include "config/launch/ClientVersion.h"
#include "config/launch/ConfigManager.h"
#include "core/GameCore.h"
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/base/Time.h"
#include "engine/device/WebRequest.h"
#include "net/NetManagerAuth.h"
#include "net/NetManagerDispatcher.h"
#include "net/NetManagerKeepAlive.h"
#include "net/NetManagerSender.h"
#include "net/NetManagerSession.h"
#include "net/RecordHotfix.h"
#include "net/login/LoginModel.h"
#include "net/login/LoginQueueView.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "protocol/messages/SessionMessages.h"
#include "ui/layers/WaitingView.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {

// Records reach patch scripts as objects of their own types; those types exist before any script runs.
[[maybe_unused]] const bool kRecordsExposed = (tvrprotocol::ExposeRecordsToScripts(), true);

}  // namespace

// The parts are built in the order the members are declared, each with a reference to a manager
// still under construction. While Auth is being built, the other four pointers are still null, so
// a part's constructor may keep the reference but must not call through it into another part.
NetManager::NetManager()
    : mAuth(std::make_unique<Auth>(*this)),
      mSession(std::make_unique<Session>(*this)),
      mKeepAlive(std::make_unique<KeepAlive>(*this)),
      mSender(std::make_unique<Sender>(*this)),
      mDispatcher(std::make_unique<Dispatcher>(*this)) {
    SetExecutionOrder(EXECUTION_ORDER);
    HOTFIX_CTOR(NetManager, 0);
}

NetManager::~NetManager() {
    // The sockets join their connect threads, whose completions post here: close them first.
    mCheckVersRequest.reset();
    // Auth is only stopped here, and the object itself goes with the other members, while Session
    // is destroyed at once. The posted queue and its mutex are declared before the parts and so
    // outlive them: a completion that arrives during the join still has a valid place to go, and
    // is then dropped without being run.
    mAuth->Stop();
    mSession.reset();
}

// ------------------------------------------------------------------ public requests

void NetManager::Init() {
    HOTFIX_VOID(NetManager, Init, 0);
    ChangeNetState(ENetState::Start);
}

void NetManager::Final() {
    HOTFIX_VOID(NetManager, Final, 0);
    ChangeNetState(ENetState::None);
}

// Only queues the request; the check starts when UpdateNetState next runs. If CheckVers is already
// the current state by then, the request is skipped, so a second call does not restart a check in
// progress.
void NetManager::Login() {
    HOTFIX_VOID(NetManager, Login, 0);
    ChangeNetState(ENetState::CheckVers);
}

void NetManager::Run() {
    HOTFIX_VOID(NetManager, Run, 0);
    ChangeNetState(ENetState::Run);
}

void NetManager::Relogin() {
    HOTFIX_VOID(NetManager, Relogin, 0);
    WaitingView::Show(true);
    // A relogin asked for from outside gets the same budget as an automatic one, so that a
    // server that stays away ends in the retry note instead of an endless wait.
    DoOfflineRelogin();
}

void NetManager::Offline() {
    HOTFIX_VOID(NetManager, Offline, 0);
    ChangeNetState(ENetState::Fail);
}

void NetManager::CheckAuthQueue() {
    HOTFIX_VOID(NetManager, CheckAuthQueue, 0);
    mAuth->CheckAuthQueue();
}

// Only the last queued entry is compared. With Fail waiting, another Fail is dropped, but Fail,
// Login, Fail keeps all three, because the order of the changes matters. A request equal to the
// current state is still queued here and is sorted out in UpdateNetState, since mCurrentState is
// not guarded by this lock.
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

ENetState NetManager::CurrentState() {
    HOTFIX_FN(NetManager, CurrentState, 0);
    return mCurrentState;
}

ENetState NetManager::GetLastState() {
    HOTFIX_FN(NetManager, GetLastState, 0);
    return LastState;
}

bool NetManager::IsRunning() {
    HOTFIX_FN(NetManager, IsRunning, 0);
    return mCurrentState == ENetState::Run;
}

std::string NetManager::GetServerTag() {
    HOTFIX_FN(NetManager, GetServerTag, 0);
    return mServerTag;
}

void NetManager::SetHandshakeRet(int32_t ret) {
    HOTFIX_VOID(NetManager, SetHandshakeRet, 0, ret);
    mSession->SetHandshakeRet(ret);
}

// The note's Fail request closes the connections; the game state changes only once the player
// closes the note.
void NetManager::ServerShutdown() {
    HOTFIX_VOID(NetManager, ServerShutdown, 0);
    ShowOneBtnFailedNote(Text(85), [](bool) { GameStateManager::GetInstance()->ChangeState(EGAMESTATE::EMPTY); });
}

void NetManager::OnHeartBeatACK() {
    HOTFIX_VOID(NetManager, OnHeartBeatACK, 0);
    mKeepAlive->OnHeartBeatACK();
}

uint32_t NetManager::GetNowLag() {
    HOTFIX_FN(NetManager, GetNowLag, 0);
    return mKeepAlive->GetNowLag();
}

float NetManager::GetSocketPassTime() {
    HOTFIX_FN(NetManager, GetSocketPassTime, 0);
    return SocketPassTime;
}
// Moves the clock of the pending connect: 0 gives it the full CONNECT_TIMEOUT again, while a value
// of 9 or more makes the next CheckSocketTimeout fail it. With no connect pending the value has no
// effect there.
void NetManager::SetSocketPassTime(float value) {
    HOTFIX_VOID(NetManager, SetSocketPassTime, 0, value);
    SocketPassTime = value;
}
float NetManager::GetlastHeartBeatTime() {
    HOTFIX_FN(NetManager, GetlastHeartBeatTime, 0);
    return mKeepAlive->GetLastHeartBeatTime();
}
void NetManager::SetlastHeartBeatTime(float value) {
    HOTFIX_VOID(NetManager, SetlastHeartBeatTime, 0, value);
    mKeepAlive->SetLastHeartBeatTime(value);
}
bool NetManager::GetisOfflineRelogin() {
    HOTFIX_FN(NetManager, GetisOfflineRelogin, 0);
    return mKeepAlive->GetIsOfflineRelogin();
}
void NetManager::SetisOfflineRelogin(bool value) {
    HOTFIX_VOID(NetManager, SetisOfflineRelogin, 0, value);
    mKeepAlive->SetIsOfflineRelogin(value);
}
float NetManager::GetbeginOfflineReloginTime() {
    HOTFIX_FN(NetManager, GetbeginOfflineReloginTime, 0);
    return mKeepAlive->GetBeginOfflineReloginTime();
}
void NetManager::SetbeginOfflineReloginTime(float value) {
    HOTFIX_VOID(NetManager, SetbeginOfflineReloginTime, 0, value);
    mKeepAlive->SetBeginOfflineReloginTime(value);
}
float NetManager::GetbeginHandShakeTime() {
    HOTFIX_FN(NetManager, GetbeginHandShakeTime, 0);
    return mSession->BeginHandShakeTime();
}

// ------------------------------------------------------------------ frame step

void NetManager::Update() {
    HOTFIX_VOID(NetManager, Update, 0);
    // Posted results come first because they may request states, which UpdateNetState then applies
    // in the same frame. They also come before CheckSocketTimeout, so a connect result that has
    // already arrived is handled before the time-out is judged.
    RunPostedWork();
    UpdateNetState();
    CheckSocketTimeout();
    // These tests read the state left by UpdateNetState. A request made by one of the steps below
    // stays in the list until UpdateNetState runs again, so the remaining steps of this frame
    // still see the old state.
    if (mCurrentState == ENetState::CheckVers) UpdateCheckVers();
    if (mCurrentState == ENetState::Relogin) UpdateReloginRetry();
    if (mCurrentState == ENetState::Run) UpdateHeartBeat();
    if (mCurrentState == ENetState::Connecting) mSession->CheckHandshakeTimeout();
    // Connecting is included because the handshake's answer comes in over the game socket and has
    // to be read and dispatched before Run can be reached. The socket is updated first, so what it
    // receives in this frame can be dispatched in this frame.
    if (mCurrentState == ENetState::Connecting || mCurrentState == ENetState::Run) {
        UpdateSocket();
        DispatchMsg();
    }
    // After the dispatch: what came before the close is handled first.
    mSession->CheckClosed();
    UpdateRelogin();
}

void NetManager::OnApplicationPause(bool paused) {
    HOTFIX_VOID(NetManager, OnApplicationPause, 0, paused);
    mKeepAlive->OnApplicationPause(paused);
}

// Closes the connections but keeps the parts, so calls that still arrive before the destructor
// find them in place.
void NetManager::OnDestroy() {
    HOTFIX_VOID(NetManager, OnDestroy, 0);
    CloseAllSockets();
    mCheckVersRequest.reset();
}

// May be called from any thread. Work runs in the order it was posted, at the next RunPostedWork,
// and whatever it captures must still be valid by then.
void NetManager::PostToMainThread(std::function<void()> work) {
    HOTFIX_VOID(NetManager, PostToMainThread, 0, work);
    std::lock_guard<std::mutex> guard(mPostedLock);
    mPosted.push_back(std::move(work));
}

void NetManager::RunPostedWork() {
    HOTFIX_VOID(NetManager, RunPostedWork, 0);
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> guard(mPostedLock);
        // The list is taken out under the lock and run without it. Work may therefore post again
        // without locking the mutex twice; the new item lands in the emptied mPosted and runs in
        // the next frame, so a chain of posts cannot hold up this one.
        work.swap(mPosted);
    }
    for (auto& w : work) {
        // Caught for each item, so that one failing result does not discard those queued behind
        // it.
        try {
            w();
        } catch (const std::exception& e) {
            Log::LogException(e);
        }
    }
}

void NetManager::UpdateNetState() {
    HOTFIX_VOID(NetManager, UpdateNetState, 0);
    // One request at a time, the lock released before the state is entered: a request made by
    // an entry step is applied in the same pass.
    while (true) {
        ENetState next;
        {
            std::lock_guard<std::mutex> guard(mNextStateLock);
            if (mNextStateList.empty()) return;
            next = mNextStateList.front();
            mNextStateList.erase(mNextStateList.begin());
        }
        // Entering the same state again does nothing: neither its leave step nor its entry step
        // runs, so running work is not restarted.
        if (next == mCurrentState) continue;
        // A reply or connect result handed over before its connection was closed (a failure
        // note, Offline, Final) has nothing left to act on.
        if ((next == ENetState::AuthRet && !mAuth->HasSocket()) || (next == ENetState::Connecting && !mSession->Socket()))
            continue;
        // LastState is set before either step, so both can ask where the change came from. During
        // the leave step mCurrentState is still the old state; during the entry step it is already
        // the new one.
        LastState = mCurrentState;
        LeaveNetState(LastState);
        mCurrentState = next;
        EnterNetState(next);
    }
}

void NetManager::LeaveNetState(ENetState state) {
    HOTFIX_VOID(NetManager, LeaveNetState, 0, state);
    if (state == ENetState::CheckVers) {
        // Dropping the request and the addresses ends the check: after any change away from
        // CheckVers, a late answer can no longer request Login or open a note.
        mCheckVersRequest.reset();
        mCheckVersAddresses.clear();
    }
    if (state == ENetState::Relogin) mKeepAlive->OnLeaveRelogin();
}

void NetManager::EnterNetState(ENetState state) {
    HOTFIX_VOID(NetManager, EnterNetState, 0, state);
    switch (state) {
        case ENetState::None: break;
        case ENetState::Start: _Clear(); break;
        case ENetState::CheckVers: _CheckVers(); break;
        case ENetState::Login: _Login(); break;
        case ENetState::AuthRet: _AuthRet(); break;
        case ENetState::Queue: _Queue(); break;
        case ENetState::Relogin: _Relogin(); break;
        case ENetState::Connecting: _Connecting(); break;
        case ENetState::Run: _Run(); break;
        case ENetState::Fail: _Fail(); break;
    }
}

// Adds up unscaled frame time while a connect is pending and reports it as failed at
// CONNECT_TIMEOUT. At a steady 0.05 seconds a frame, that takes about 180 frames for the 9
// seconds. The failure goes through the same callback as a real connect result, so both end on one
// path.
void NetManager::CheckSocketTimeout() {
    HOTFIX_VOID(NetManager, CheckSocketTimeout, 0);
    if (mSocketType == ESocketType::None) return;
    SocketPassTime += engine::Time::unscaledDeltaTime();
    if (SocketPassTime < CONNECT_TIMEOUT) return;
    if (mSocketType == ESocketType::Game)
        OnConnectGameCallBack(false);
    else
        OnConnectAuthCallBack(false);
}

void NetManager::UpdateSocket() {
    HOTFIX_VOID(NetManager, UpdateSocket, 0);
    mAuth->UpdateSocket();
    // The game socket is null while that connection is closed. The send time-out is checked after
    // the update, so bytes that moved in this frame count as progress.
    if (ClientSocket* socket = mSession->Socket()) socket->Update();
    mSession->CheckSendTimeout();
}

void NetManager::UpdateRelogin() {
    HOTFIX_VOID(NetManager, UpdateRelogin, 0);
    mKeepAlive->UpdateRelogin();
}

void NetManager::UpdateReloginRetry() {
    HOTFIX_VOID(NetManager, UpdateReloginRetry, 0);
    mKeepAlive->UpdateReloginRetry();
}

// Real time, which also covers long gaps between frames, unlike SocketPassTime, which adds up
// frame times. Values of the two clocks must not be compared.
float NetManager::Now() {
    HOTFIX_STATIC_FN(NetManager, Now, 0);
    return engine::Time::realtimeSinceStartup();
}

// ------------------------------------------------------------------ states

void NetManager::_Clear() {
    HOTFIX_VOID(NetManager, _Clear, 0);
    mDispatcher->Clear();
    mSender->Clear();
    mKeepAlive->ClearHeartBeat();
    mServerTag.clear();
    mAuth->ClearAddress();
    mSession->ClearAddress();
    mSession->StopHandshake();
    ClearOfflineReloginStatus();
    CloseAllSockets();
}

void NetManager::_CheckVers() {
    HOTFIX_VOID(NetManager, _CheckVers, 0);
    WaitingView::Show(true);
    KestrelSDKAgent* sdk = KestrelSDKAgent::GetInstance();
    // Either condition skips the version check; a missing SDK agent counts as not skipping. The
    // Login request is made inside an entry step, so the loop in UpdateNetState applies it in the
    // same pass.
    if (GameCore::IsSkipDownload() || (sdk && sdk->GetCheckSwitchRet() == 1)) {
        ChangeNetState(ENetState::Login);
        return;
    }
    ConfigManager* config = ConfigManager::GetInstance();
    // Without a ConfigManager the list is empty, and _CheckVersNext then goes straight to the
    // failure note.
    mCheckVersAddresses = config ? config->GetUpdateCdnAddressList() : std::vector<std::string>{};
    mCheckVersIndex = 0;
    _CheckVersNext();
}

// Starts the download from the address at mCheckVersIndex, or gives up when none is left. With two
// addresses, indices 0 and 1 are tried; after the second failure the index is 2, equal to the
// size, and the note is shown. The old request is released first, so at most one is held.
void NetManager::_CheckVersNext() {
    HOTFIX_VOID(NetManager, _CheckVersNext, 0);
    mCheckVersRequest.reset();
    if (mCheckVersIndex >= mCheckVersAddresses.size()) {
        ShowOneBtnFailedNote(Text(84), nullptr);
        return;
    }
    const std::string& address = mCheckVersAddresses[mCheckVersIndex];
    std::string url = address + "/client/" + Global::GetClientVersionFile() + Global::GetNowTimeStampSuffix();
    // The request is bounded in both time and size, so a server that hangs or sends too much
    // counts as a failed address, and UpdateCheckVers moves on to the next.
    mCheckVersRequest = engine::WebRequest::Get(url, SafeWWW::kTimeoutSeconds, SafeWWW::MaxRemoteBytes());
}

void NetManager::UpdateCheckVers() {
    HOTFIX_VOID(NetManager, UpdateCheckVers, 0);
    if (!mCheckVersRequest || !mCheckVersRequest->IsDone()) return;
    // Moving the pointer out leaves the member null, so a finished answer is handled once: later
    // frames return at the test above until _CheckVersNext starts another request.
    std::shared_ptr<engine::WebRequest> request = std::move(mCheckVersRequest);
    // The index advances before the outcome is known, so each failure path below only has to call
    // _CheckVersNext to reach the following address.
    const std::string address = mCheckVersAddresses[mCheckVersIndex++];
    if (!request->IsSuccessful()) {
        if (request->tooLarge())
            Log::LogError("=== NetManager:_CheckVers error, the answer of [" + request->url() +
                          "] is cut at its ceiling: " + request->error());
        Log::LogWarning("=== NetManager:_CheckVers warning, cdn address: [" + address + "] download faild!");
        _CheckVersNext();
        return;
    }
    ClientVersion remote;
    // A file that arrives but cannot be parsed is treated like a failed download, so one bad copy
    // does not block login while another address remains.
    if (!remote.Load(request->bytes())) {
        Log::LogError("=== NetManager:_CheckVers error, cannot parse remote file: [" + Global::GetClientVersionFile() + "]!");
        _CheckVersNext();
        return;
    }
    std::shared_ptr<ClientVersion> local = GameCore::GetClientVersion();
    ClientVersion none;
    // A result of 0 or below goes on to Login; only a positive one, where the remote version
    // compares greater, stops with the note. Without a local version, a default-constructed one is
    // compared in its place.
    if (remote.CompareTo(local ? *local : none) < 1) {
        ChangeNetState(ENetState::Login);
        return;
    }
    ShowOneBtnFailedNote(Text(83), [](bool) { GameStateManager::GetInstance()->ChangeState(EGAMESTATE::EMPTY); });
}

// Entry step of Login. Without a user name nothing is connected: the note moves the state to Fail,
// and closing it starts the SDK's login. Otherwise the sender is cleared and the selected server
// is read before connecting, because ConnectAuthServer relies on the address set there.
void NetManager::_Login() {
    HOTFIX_VOID(NetManager, _Login, 0);
    mSession->SetLoginMark(ELoginMark::First);
    if (GameCore::GetUserName().empty()) {
        ShowOneBtnFailedNote(Text(87), [](bool) {
            if (KestrelSDKAgent* sdk = KestrelSDKAgent::GetInstance()) sdk->Login();
        });
        return;
    }
    mSender->Clear();
    _ResetServerInfo();
    ConnectAuthServer();
}

void NetManager::_ResetServerInfo() {
    HOTFIX_VOID(NetManager, _ResetServerInfo, 0);
    std::shared_ptr<ServerNode> node = ModelManager::GetRequired<LoginModel>()->GetServerNodeLastSelected();
    // With no server selected, the tag and addresses keep their earlier values, and _Login still
    // goes on to connect.
    if (!node) return;
    mServerTag = node->mServerTag;
    mAuth->SetServer(*node);
    mSession->SetServer(*node);
}

void NetManager::_AuthRet() {
    HOTFIX_VOID(NetManager, _AuthRet, 0);
    mAuth->_AuthRet();
}

void NetManager::_Queue() {
    HOTFIX_VOID(NetManager, _Queue, 0);
    mAuth->_Queue();
}

void NetManager::_Connecting() {
    HOTFIX_VOID(NetManager, _Connecting, 0);
    mSession->_Connecting();
}

// Entry step of Run, after a first login and after a relogin alike. The heartbeat state is reset
// before UpdateHeartBeat runs in this state, so time spent connecting is not taken for a missing
// answer. Requests still unacknowledged are then sent again.
void NetManager::_Run() {
    HOTFIX_VOID(NetManager, _Run, 0);
    WaitingView::Hide();
    _ResetHeartBeat();
    ReSendLineUpList();
}

// Entry step of Fail. Both waiting views are hidden so that neither stays over a failure note, and
// both sockets are closed whichever connection failed. The relogin status is cleared only when a
// relogin was under way.
void NetManager::_Fail() {
    HOTFIX_VOID(NetManager, _Fail, 0);
    WaitingView::Hide();
    LoginQueueView::Hide();
    CloseAllSockets();
    if (mKeepAlive->GetIsOfflineRelogin()) ClearOfflineReloginStatus();
}

void NetManager::_Relogin() {
    HOTFIX_VOID(NetManager, _Relogin, 0);
    mKeepAlive->_Relogin();
}

// ------------------------------------------------------------------ connections

void NetManager::ConnectAuthServer() {
    HOTFIX_VOID(NetManager, ConnectAuthServer, 0);
    mAuth->ConnectAuthServer();
}

// Takes both real connect results and the failure reported by CheckSocketTimeout.
void NetManager::OnConnectAuthCallBack(bool result) {
    HOTFIX_VOID(NetManager, OnConnectAuthCallBack, 0, result);
    mAuth->OnConnectAuthCallBack(result);
}

void NetManager::DoConnectAuth(ClientSocket* socket, std::vector<uint8_t> content, int32_t attempt) {
    // No slot: a secret (HotfixCfg::secret_methods).
    mAuth->DoConnectAuth(socket, std::move(content), attempt);
}

std::string NetManager::MakeAuthContent(bool forLog) {
    // No slot: a secret (HotfixCfg::secret_methods).
    return mAuth->MakeAuthContent(forLog);
}

std::string NetManager::_GetAuthRetMsg(uint32_t code) {
    HOTFIX_FN(NetManager, _GetAuthRetMsg, 0, code);
    return mAuth->_GetAuthRetMsg(code);
}

void NetManager::ConnectGameServer() {
    HOTFIX_VOID(NetManager, ConnectGameServer, 0);
    mSession->ConnectGameServer();
}

void NetManager::OnConnectGameCallBack(bool result) {
    HOTFIX_VOID(NetManager, OnConnectGameCallBack, 0, result);
    mSession->OnConnectGameCallBack(result);
}

void NetManager::OnSendTimeout() {
    HOTFIX_VOID(NetManager, OnSendTimeout, 0);
    mSession->OnSendTimeout();
}

void NetManager::OnSocketClosed() {
    HOTFIX_VOID(NetManager, OnSocketClosed, 0);
    mSession->OnSocketClosed();
}

void NetManager::CloseAuthSocket() {
    HOTFIX_VOID(NetManager, CloseAuthSocket, 0);
    mAuth->CloseAuthSocket();
}

void NetManager::CloseClientSocket() {
    HOTFIX_VOID(NetManager, CloseClientSocket, 0);
    mSession->CloseClientSocket();
}

// Goes through the two methods, not straight to the parts, so that a patch of either one also
// applies here.
void NetManager::CloseAllSockets() {
    HOTFIX_VOID(NetManager, CloseAllSockets, 0);
    CloseAuthSocket();
    CloseClientSocket();
}

// ------------------------------------------------------------------ heartbeat and relogin

void NetManager::UpdateHeartBeat() {
    HOTFIX_VOID(NetManager, UpdateHeartBeat, 0);
    mKeepAlive->UpdateHeartBeat();
}

void NetManager::DoHeartBeat() {
    HOTFIX_VOID(NetManager, DoHeartBeat, 0);
    mKeepAlive->DoHeartBeat();
}

void NetManager::_ResetHeartBeat() {
    HOTFIX_VOID(NetManager, _ResetHeartBeat, 0);
    mKeepAlive->_ResetHeartBeat();
}

void NetManager::RecordLag(uint32_t lag) {
    HOTFIX_VOID(NetManager, RecordLag, 0, lag);
    mKeepAlive->RecordLag(lag);
}

void NetManager::HeartBeatCheckRelogin() {
    HOTFIX_VOID(NetManager, HeartBeatCheckRelogin, 0);
    mKeepAlive->HeartBeatCheckRelogin();
}

// Shared by Relogin and the keep-alive part, so a reconnect asked for from outside follows the
// same steps and limits as an automatic one.
void NetManager::DoOfflineRelogin() {
    HOTFIX_VOID(NetManager, DoOfflineRelogin, 0);
    mKeepAlive->DoOfflineRelogin();
}

void NetManager::ReloginDelayShowWaitView() {
    HOTFIX_VOID(NetManager, ReloginDelayShowWaitView, 0);
    mKeepAlive->ReloginDelayShowWaitView();
}

void NetManager::CancelReloginDelayShowWaitView() {
    HOTFIX_VOID(NetManager, CancelReloginDelayShowWaitView, 0);
    mKeepAlive->CancelReloginDelayShowWaitView();
}

void NetManager::OnReloginFailed() {
    HOTFIX_VOID(NetManager, OnReloginFailed, 0);
    mKeepAlive->OnReloginFailed();
}

bool NetManager::IsOfflineReloginTimeout() {
    HOTFIX_FN(NetManager, IsOfflineReloginTimeout, 0);
    return mKeepAlive->IsOfflineReloginTimeout();
}

void NetManager::OnReloginSuccess() {
    HOTFIX_VOID(NetManager, OnReloginSuccess, 0);
    mKeepAlive->OnReloginSuccess();
}

void NetManager::OnReloginTimeout() {
    HOTFIX_VOID(NetManager, OnReloginTimeout, 0);
    mKeepAlive->OnReloginTimeout();
}

void NetManager::ClearOfflineReloginStatus() {
    HOTFIX_VOID(NetManager, ClearOfflineReloginStatus, 0);
    mKeepAlive->ClearOfflineReloginStatus();
}

// ------------------------------------------------------------------ notes

void NetManager::ShowOneBtnFailedNote(const std::string& text, DelegateUtils::BoolDelegate onClose) {
    HOTFIX_VOID(NetManager, ShowOneBtnFailedNote, 0, text, onClose);
    ChangeNetState(ENetState::Fail);
    MsgBoxOkView::Show(text, std::move(onClose), true, TEXT_OK_BUTTON);
}

void NetManager::ShowTwoBtnFailedNote(const std::string& text) {
    HOTFIX_VOID(NetManager, ShowTwoBtnFailedNote, 0, text);
    mKeepAlive->ShowTwoBtnFailedNote(text);
}

void NetManager::ShowResetNote(uint32_t textId) {
    HOTFIX_VOID(NetManager, ShowResetNote, 0, textId);
    mSession->ShowResetNote(textId);
}

std::string NetManager::Text(uint32_t id) {
    HOTFIX_FN(NetManager, Text, 0, id);
    return TextManager::GetInstance()->GetLocalizationString(id, false);
}

// ------------------------------------------------------------------ sending and dispatch

void NetManager::SendMsg(std::shared_ptr<tvrprotocol::Message> protocol) {
    HOTFIX_VOID(NetManager, SendMsg, 0, protocol);
    _SendMsg(std::move(protocol), true);
}

void NetManager::_SendMsg(std::shared_ptr<tvrprotocol::Message> protocol, bool isLineUp) {
    HOTFIX_VOID(NetManager, _SendMsg, 0, protocol, isLineUp);
    mSender->_SendMsg(std::move(protocol), isLineUp);
}

void NetManager::_SendToClientSocket(std::shared_ptr<CMsgInfo> msgInfo) {
    HOTFIX_VOID(NetManager, _SendToClientSocket, 0, msgInfo);
    mSender->_SendToClientSocket(std::move(msgInfo));
}

// Runs on entry to Run, when the game connection can carry requests again.
void NetManager::ReSendLineUpList() {
    HOTFIX_VOID(NetManager, ReSendLineUpList, 0);
    mSender->ReSendLineUpList();
}

bool NetManager::RegisterMsgCallBack(int32_t typeKey, OnReceiveProtocol cb) {
    HOTFIX_FN(NetManager, RegisterMsgCallBack, 0, typeKey, cb);
    return mDispatcher->RegisterMsgCallBack(typeKey, std::move(cb));
}

void NetManager::UnRegisterMsgCallBack(int32_t typeKey) {
    HOTFIX_VOID(NetManager, UnRegisterMsgCallBack, 0, typeKey);
    mDispatcher->UnRegisterMsgCallBack(typeKey);
}

bool NetManager::HasMsgCallBack(const std::string& typeName) {
    HOTFIX_FN(NetManager, HasMsgCallBack, 0, typeName);
    return mDispatcher->HasMsgCallBack(typeName);
}

int32_t NetManager::GetMsgCallBackCount() {
    HOTFIX_FN(NetManager, GetMsgCallBackCount, 0);
    return mDispatcher->GetMsgCallBackCount();
}

// The vector is the caller's own, so adding or removing entries leaves the sender's list as it is.
std::vector<std::shared_ptr<CMsgInfo>> NetManager::GetLineUpList() {
    HOTFIX_FN(NetManager, GetLineUpList, 0);
    return mSender->GetLineUpList();
}

uint32_t NetManager::GetMsgClientIndex() {
    HOTFIX_FN(NetManager, GetMsgClientIndex, 0);
    return mSender->GetMsgClientIndex();
}

uint32_t NetManager::GetMsgServerIndex() {
    HOTFIX_FN(NetManager, GetMsgServerIndex, 0);
    return mSender->GetMsgServerIndex();
}

// The pointer is not owned by the caller and is null while the connection is closed.
// CloseClientSocket ends its use, so fetch it again rather than keep it across frames.
ClientSocket* NetManager::GetClientSocket() {
    HOTFIX_FN(NetManager, GetClientSocket, 0);
    return mSession->Socket();
}

void NetManager::DispatchMsg() {
    HOTFIX_VOID(NetManager, DispatchMsg, 0);
    mDispatcher->DispatchMsg();
}

void NetManager::HandleMessage(std::shared_ptr<tvrprotocol::PBNetMsg> netMsg) {
    HOTFIX_VOID(NetManager, HandleMessage, 0, netMsg);
    mDispatcher->HandleMessage(std::move(netMsg));
}

// The record, handler and parameter are taken by value and moved on, so the dispatcher can hold
// them beyond this call for a delayed record.
void NetManager::DataDistribution(std::shared_ptr<tvrprotocol::PBNetMsg> netMsg, ProtocolHandler handler,
                                  std::any param) {
    HOTFIX_VOID(NetManager, DataDistribution, 0, netMsg, handler, param);
    mDispatcher->DataDistribution(std::move(netMsg), std::move(handler), std::move(param));
}

}  // namespace client
