#include "net/NetManager.h"

#include <charconv>
#include <cstdio>

#include "config/TemplateManager.h"
#include "config/tables/rows/CoreTables.h"
#include "config/TextManager.h"
#include "config/assets/ClientVersion.h"
#include "config/assets/ConfigManager.h"
#include "core/GameCore.h"
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"
#include "net/login/LoginModel.h"
#include "net/login/LoginQueueView.h"
#include "net/RecordHotfix.h"
#include "protocol/Codec.h"
#include "protocol/messages/SessionMessages.h"
#include "net/sdk/AnalysisUtility.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "net/sdk/UtilityAgent.h"
#include "ui/MsgBoxOkView.h"
#include "ui/MsgBoxView.h"
#include "ui/UIManager.h"
#include "ui/WaitingView.h"

namespace client {

namespace {

// Records reach patch scripts as objects of their own types; those types exist before any script runs.
[[maybe_unused]] const bool kRecordsExposed = (tvrprotocol::ExposeRecordsToScripts(), true);

// A JSON string value, with the escapes JSON requires.
std::string JsonString(const std::string& value) {
    std::string out = "\"";
    for (unsigned char c : value) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

bool ParseInt(const std::string& text, int32_t& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t at = 0;
    while (true) {
        size_t next = text.find(separator, at);
        parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        at = next + 1;
    }
    return parts;
}

}  // namespace

NetManager::NetManager() {
    SetExecutionOrder(EXECUTION_ORDER);
    HOTFIX_CTOR(NetManager, 0);
}

NetManager::~NetManager() {
    // The sockets join their connect threads, whose completions post here: close them first.
    mCheckVersRequest.reset();
    if (mAuthSocket) mAuthSocket->Shutdown();  // ends a queue check's read, which uses the socket
    if (mAuthReadThread.joinable()) mAuthReadThread.join();
    mAuthSocket.reset();
    mClientSocket.reset();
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
    if (!mAuthSocket) return;
    if (mAuthReadThread.joinable()) {
        // The previous check's read is still waiting for its reply.
        return;
    }
    ClientSocket* socket = mAuthSocket.get();
    int32_t attempt = mConnectAttempt;
    mAuthReadThread = std::thread([this, socket, attempt] {
        std::string line = socket->ReceiveLine();
        PostToMainThread([this, attempt, line] {
            // An older attempt's reader was joined when its socket closed.
            if (attempt != mConnectAttempt || !mAuthSocket) return;
            if (mAuthReadThread.joinable()) mAuthReadThread.join();
            mAuthRetContent = line;
            ChangeNetState(ENetState::AuthRet);
        });
    });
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

uint32_t NetManager::GetNowLag() {
    HOTFIX_FN(NetManager, GetNowLag, 0);
    uint64_t sum = 0;
    for (uint32_t lag : recentLags) sum += lag;
    return static_cast<uint32_t>(sum / (sizeof recentLags / sizeof recentLags[0]));
}

float NetManager::GetSocketPassTime() {
    HOTFIX_FN(NetManager, GetSocketPassTime, 0);
    return SocketPassTime;
}
void NetManager::SetSocketPassTime(float value) {
    HOTFIX_VOID(NetManager, SetSocketPassTime, 0, value);
    SocketPassTime = value;
}
float NetManager::GetlastHeartBeatTime() {
    HOTFIX_FN(NetManager, GetlastHeartBeatTime, 0);
    return lastHeartBeatTime;
}
void NetManager::SetlastHeartBeatTime(float value) {
    HOTFIX_VOID(NetManager, SetlastHeartBeatTime, 0, value);
    lastHeartBeatTime = value;
}
bool NetManager::GetisOfflineRelogin() {
    HOTFIX_FN(NetManager, GetisOfflineRelogin, 0);
    return isOfflineRelogin;
}
void NetManager::SetisOfflineRelogin(bool value) {
    HOTFIX_VOID(NetManager, SetisOfflineRelogin, 0, value);
    isOfflineRelogin = value;
}
float NetManager::GetbeginOfflineReloginTime() {
    HOTFIX_FN(NetManager, GetbeginOfflineReloginTime, 0);
    return beginOfflineReloginTime;
}
void NetManager::SetbeginOfflineReloginTime(float value) {
    HOTFIX_VOID(NetManager, SetbeginOfflineReloginTime, 0, value);
    beginOfflineReloginTime = value;
}

// ------------------------------------------------------------------ frame step

void NetManager::Update() {
    HOTFIX_VOID(NetManager, Update, 0);
    RunPostedWork();
    UpdateNetState();
    CheckSocketTimeout();
    if (mCurrentState == ENetState::CheckVers) UpdateCheckVers();
    if (mCurrentState == ENetState::Relogin) UpdateReloginRetry();
    if (mCurrentState == ENetState::Run) UpdateHeartBeat();
    if (mCurrentState == ENetState::Connecting && isHandShaking && Now() - beginHandShakeTime > HANDSHAKE_TIMEOUT) {
        isHandShaking = false;
        OnConnectGameCallBack(false);
    }
    if (mCurrentState == ENetState::Connecting || mCurrentState == ENetState::Run) {
        UpdateSocket();
        DispatchMsg();
    }
    UpdateRelogin();
}

void NetManager::OnApplicationPause(bool paused) {
    HOTFIX_VOID(NetManager, OnApplicationPause, 0, paused);
    if (paused || mCurrentState != ENetState::Run) return;
    if (Now() - lastHeartBeatTime >= HEART_BEAT_CHECK_RECONNECT_INTERVAL) HeartBeatCheckRelogin();
}

void NetManager::OnDestroy() {
    HOTFIX_VOID(NetManager, OnDestroy, 0);
    CloseAllSockets();
    mCheckVersRequest.reset();
}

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
        work.swap(mPosted);
    }
    for (auto& w : work) {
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
        if (next == mCurrentState) continue;
        // A reply or connect result handed over before its connection was closed (a failure
        // note, Offline, Final) has nothing left to act on.
        if ((next == ENetState::AuthRet && !mAuthSocket) || (next == ENetState::Connecting && !mClientSocket)) continue;
        LastState = mCurrentState;
        LeaveNetState(LastState);
        mCurrentState = next;
        EnterNetState(next);
    }
}

void NetManager::LeaveNetState(ENetState state) {
    HOTFIX_VOID(NetManager, LeaveNetState, 0, state);
    if (state == ENetState::CheckVers) {
        mCheckVersRequest.reset();
        mCheckVersAddresses.clear();
    }
    if (state == ENetState::Relogin) mReloginRetryAt = -1;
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
    if (mAuthSocket) mAuthSocket->Update();
    if (mClientSocket) mClientSocket->Update();
}

void NetManager::UpdateRelogin() {
    HOTFIX_VOID(NetManager, UpdateRelogin, 0);
    if (isOfflineRelogin && IsOfflineReloginTimeout()) OnReloginTimeout();
}

void NetManager::UpdateReloginRetry() {
    HOTFIX_VOID(NetManager, UpdateReloginRetry, 0);
    if (mReloginRetryAt < 0 || Now() < mReloginRetryAt) return;
    mReloginRetryAt = -1;
    _ResetServerInfo();
    ConnectGameServer();
}

float NetManager::Now() {
    HOTFIX_STATIC_FN(NetManager, Now, 0);
    return engine::Time::realtimeSinceStartup();
}

// ------------------------------------------------------------------ states

void NetManager::_Clear() {
    HOTFIX_VOID(NetManager, _Clear, 0);
    mDicProtocolHandler.clear();
    mListReceiveMsg.clear();
    mListDelayedMessage.clear();
    mListLineUpSendMsg.clear();
    mMsgClientIndex = 0;
    mMsgServerIndex = 0;
    mIsSendingHeartBeat = false;
    lastHeartBeatTime = 0;
    mServerTag.clear();
    mAuthIP.clear();
    mGameIP.clear();
    mAuthPort = 0;
    mGamePort = 0;
    mAuthAddrFamily = AddressFamily::InterNetwork;
    mGameAddrFamily = AddressFamily::InterNetwork;
    isHandShaking = false;
    ClearOfflineReloginStatus();
    CloseAllSockets();
}

void NetManager::_CheckVers() {
    HOTFIX_VOID(NetManager, _CheckVers, 0);
    WaitingView::Show(true);
    KestrelSDKAgent* sdk = KestrelSDKAgent::GetInstance();
    if (GameCore::IsSkipDownload() || (sdk && sdk->GetCheckSwitchRet() == 1)) {
        ChangeNetState(ENetState::Login);
        return;
    }
    ConfigManager* config = ConfigManager::GetInstance();
    mCheckVersAddresses = config ? config->GetUpdateCdnAddressList() : std::vector<std::string>{};
    mCheckVersIndex = 0;
    _CheckVersNext();
}

void NetManager::_CheckVersNext() {
    HOTFIX_VOID(NetManager, _CheckVersNext, 0);
    mCheckVersRequest.reset();
    if (mCheckVersIndex >= mCheckVersAddresses.size()) {
        ShowOneBtnFailedNote(Text(84), nullptr);
        return;
    }
    const std::string& address = mCheckVersAddresses[mCheckVersIndex];
    std::string url = address + "/client/" + Global::GetClientVersionFile() + Global::GetNowTimeStampSuffix();
    mCheckVersRequest = engine::WebRequest::Get(url);
}

void NetManager::UpdateCheckVers() {
    HOTFIX_VOID(NetManager, UpdateCheckVers, 0);
    if (!mCheckVersRequest || !mCheckVersRequest->IsDone()) return;
    std::shared_ptr<engine::WebRequest> request = std::move(mCheckVersRequest);
    const std::string address = mCheckVersAddresses[mCheckVersIndex++];
    if (!request->IsSuccessful()) {
        Log::LogWarning("=== NetManager:_CheckVers warning, cdn address: [" + address + "] download faild!");
        _CheckVersNext();
        return;
    }
    ClientVersion remote;
    if (!remote.Load(request->bytes())) {
        Log::LogError("=== NetManager:_CheckVers error, cannot parse remote file: [" + Global::GetClientVersionFile() + "]!");
        _CheckVersNext();
        return;
    }
    std::shared_ptr<ClientVersion> local = GameCore::GetClientVersion();
    ClientVersion none;
    if (remote.CompareTo(local ? *local : none) < 1) {
        ChangeNetState(ENetState::Login);
        return;
    }
    ShowOneBtnFailedNote(Text(83), [](bool) { GameStateManager::GetInstance()->ChangeState(EGAMESTATE::EMPTY); });
}

void NetManager::_Login() {
    HOTFIX_VOID(NetManager, _Login, 0);
    mLoginMark = ELoginMark::First;
    if (GameCore::GetUserName().empty()) {
        ShowOneBtnFailedNote(Text(87), [](bool) {
            if (KestrelSDKAgent* sdk = KestrelSDKAgent::GetInstance()) sdk->Login();
        });
        return;
    }
    mMsgClientIndex = 0;
    mMsgServerIndex = 0;
    mListLineUpSendMsg.clear();
    _ResetServerInfo();
    ConnectAuthServer();
}

void NetManager::_ResetServerInfo() {
    HOTFIX_VOID(NetManager, _ResetServerInfo, 0);
    std::shared_ptr<ServerNode> node = ModelManager::GetRequired<LoginModel>()->GetServerNodeLastSelected();
    if (!node) return;
    mServerTag = node->mServerTag;
    UtilityAgent::GetIPInfo(node->mIP, mAuthIP, mAuthAddrFamily);
    UtilityAgent::GetIPInfo(node->mIP, mGameIP, mGameAddrFamily);
    mAuthPort = node->mAuthPort;
    mGamePort = node->mGamePort;
}

void NetManager::_AuthRet() {
    HOTFIX_VOID(NetManager, _AuthRet, 0);
    auto toBoard = [](bool) { UIManager::GetInstance()->Show("uilogin_board", std::any()); };
    if (mAuthRetContent.empty()) {
        ShowOneBtnFailedNote(Text(88), toBoard);
        return;
    }
    while (true) {
        size_t lf = mAuthRetContent.find('\n');
        if (lf == std::string::npos) {
            Log::LogError("=== auth ret format wrong!");
            ShowOneBtnFailedNote(Text(89), nullptr);
            return;
        }
        std::string line = mAuthRetContent.substr(0, lf);
        mAuthRetContent.erase(0, lf + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a server that ends lines with CR LF
        std::vector<std::string> rets = Split(line, ',');
        if (rets.empty()) {
            Log::LogError("=== auth ret is null!");
            ShowOneBtnFailedNote(Text(89), nullptr);
            return;
        }
        if (rets.size() != 3) {
            Log::LogError("=== auth ret format wrong!");
            ShowOneBtnFailedNote(Text(89), nullptr);
            return;
        }
        int32_t code = 0;
        if (!ParseInt(rets[0], code) || code < 0) {
            Log::LogError("=== auth ret is not number!");
            ShowOneBtnFailedNote(Text(89), nullptr);
            return;
        }
        switch (code) {
            case 0:
                GameCore::SetUID(rets[1]);
                GameCore::SetSID(rets[2]);
                CloseAuthSocket();
                ConnectGameServer();
                return;
            case 7:
                ShowOneBtnFailedNote(_GetAuthRetMsg(7), [](bool) {
                    ConfigManager* config = ConfigManager::GetInstance();
                    std::optional<std::string> address = config ? config->GetUpAppAddressByPCN() : std::nullopt;
                    if (address && !address->empty()) engine::Application::OpenURL(*address);
                });
                return;
            case 10: {
                if (!mAuthRetContent.empty()) continue;  // a later line supersedes this one
                int32_t place = 0, wait = 0;
                if (!ParseInt(rets[1], place) || !ParseInt(rets[2], wait)) {
                    Log::LogError("=== queue rets[1] or rets[2] is not number!");
                    ShowOneBtnFailedNote(Text(89), nullptr);
                    return;
                }
                ModelManager::GetRequired<LoginModel>()->SetQueueInfo(place, wait);
                ChangeNetState(ENetState::Queue);
                return;
            }
            case 12:
                Log::LogWarning("------------AUTH_WHITE_LIST------------------");
                ShowOneBtnFailedNote(_GetAuthRetMsg(12), toBoard);
                return;
            default:
                ShowOneBtnFailedNote(_GetAuthRetMsg(static_cast<uint32_t>(code)), nullptr);
                return;
        }
    }
}

void NetManager::_Queue() {
    HOTFIX_VOID(NetManager, _Queue, 0);
    WaitingView::Hide();
    LoginQueueView::Show();
}

void NetManager::_Connecting() {
    HOTFIX_VOID(NetManager, _Connecting, 0);
    AnalysisUtility::SendPoint("10_game_server_success");
    isHandShaking = true;
    beginHandShakeTime = Now();
    const std::string mark = std::to_string(static_cast<int32_t>(mLoginMark));
    auto req = std::make_shared<tvrprotocol::PBHandshakeREQ>();
    req->content = GameCore::GetUID() + "," + mServerTag + "," + GameCore::GetSID() + "," + mark;
    Log::log("=== NetManager:OnConnectGameCallBack log, send handshake msg content: [" + GameCore::GetUID() + "," +
             mServerTag + ",," + mark + "]");
    _SendMsg(req, false);
}

void NetManager::_Run() {
    HOTFIX_VOID(NetManager, _Run, 0);
    WaitingView::Hide();
    _ResetHeartBeat();
    ReSendLineUpList();
}

void NetManager::_Fail() {
    HOTFIX_VOID(NetManager, _Fail, 0);
    WaitingView::Hide();
    LoginQueueView::Hide();
    CloseAllSockets();
    if (isOfflineRelogin) ClearOfflineReloginStatus();
}

void NetManager::_Relogin() {
    HOTFIX_VOID(NetManager, _Relogin, 0);
    mLoginMark = ELoginMark::Again;
    mReloginRetryAt = -1;
    _ResetServerInfo();
    ConnectGameServer();
}

// ------------------------------------------------------------------ connections

void NetManager::ConnectAuthServer() {
    HOTFIX_VOID(NetManager, ConnectAuthServer, 0);
    CloseAllSockets();
    mAuthSocket = std::make_unique<ClientSocket>("Auth");
    Log::log("=== Connect to Auth Server: ip [" + mAuthIP + "], port [" + std::to_string(mAuthPort) + "]");
    mSocketType = ESocketType::Auth;
    SocketPassTime = 0;
    // The text is made here, on the main thread; the connect thread only sends it.
    std::string text = MakeAuthContent(false);
    Log::log("=== AuthContent: " + MakeAuthContent(true));
    std::vector<uint8_t> content(text.begin(), text.end());
    int32_t attempt = ++mConnectAttempt;
    ClientSocket* socket = mAuthSocket.get();
    bool started = socket->ConnectAsync(mAuthIP, mAuthAddrFamily, mAuthPort, [this, socket, content, attempt](bool ok) {
        PostToMainThread([this, ok, attempt] {
            if (attempt == mConnectAttempt && mSocketType == ESocketType::Auth) OnConnectAuthCallBack(ok);
        });
        if (ok) DoConnectAuth(socket, content, attempt);
    });
    if (!started) OnConnectAuthCallBack(false);
}

void NetManager::OnConnectAuthCallBack(bool result) {
    HOTFIX_VOID(NetManager, OnConnectAuthCallBack, 0, result);
    mSocketType = ESocketType::None;
    SocketPassTime = 0;
    if (result) return;  // the exchange goes on on the connect thread (DoConnectAuth)
    Log::LogWarning("=== socket connect [auth server] failed!");
    CloseAuthSocket();
    ShowOneBtnFailedNote(Text(88), [](bool) { UIManager::GetInstance()->Show("uilogin_board", std::any()); });
}

void NetManager::DoConnectAuth(ClientSocket* socket, std::vector<uint8_t> content, int32_t attempt) {
    // No slot: a secret (HotfixCfg::secret_methods).
    // On the connect thread: the blocking send and read of the reply stay off the main thread,
    // which gets the reply text posted.
    socket->Send(content);
    std::string reply = socket->ReceiveLine();
    PostToMainThread([this, attempt, reply] {
        if (attempt != mConnectAttempt || !mAuthSocket) return;
        mAuthRetContent = reply;
        ChangeNetState(ENetState::AuthRet);
    });
}

std::string NetManager::MakeAuthContent(bool forLog) {
    // No slot: a secret (HotfixCfg::secret_methods).
    std::string os = "1";
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: os = "2"; break;
        case engine::RuntimePlatform::IPhonePlayer: os = "3"; break;
        default: break;
    }
    std::string platformName;
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::LinuxPlayer: platformName = "LinuxPlayer"; break;
        case engine::RuntimePlatform::Android: platformName = "Android"; break;
        case engine::RuntimePlatform::IPhonePlayer: platformName = "IPhonePlayer"; break;
        case engine::RuntimePlatform::WindowsPlayer: platformName = "WindowsPlayer"; break;
        case engine::RuntimePlatform::WindowsEditor: platformName = "WindowsEditor"; break;
        case engine::RuntimePlatform::OSXEditor: platformName = "OSXEditor"; break;
        case engine::RuntimePlatform::OSXPlayer: platformName = "OSXPlayer"; break;
    }
    std::shared_ptr<CoreVersionInfo> core = GameCore::GetLocalCoreVersionInfo();
    const std::string device = GameCore::GetDeviceGUID();
    // The logged copy leaves the secrets out.
    const std::string pass = forLog ? "" : GameCore::GetPassword();
    const std::string token = forLog ? "" : GameCore::GetKestrelSDKToken();
    std::string text = "{ ";
    text += "\"server\": " + JsonString(mServerTag) + ",";
    text += "\"user\": " + JsonString(GameCore::GetUserName()) + ", ";
    text += "\"pass\" : " + JsonString(pass) + ", ";
    text += "\"token\": " + JsonString(token) + ", ";
    text += "\"deviceuid\": " + JsonString(device) + ", ";
    text += "\"os\": " + JsonString(os) + ", ";
    text += "\"core_version\": " + JsonString(core ? core->mCoreVersion : std::string()) + ", ";
    text += "\"sub_channel\": " + JsonString(std::to_string(Global::GetPackageVelmoSubChannelID())) + ", ";
    text += "\"mac\": " + JsonString(device) + ", ";
    text += "\"device_model\": " + JsonString(GameCore::GetDeviceModel()) + ", ";
    text += "\"device_sys\": " + JsonString(platformName) + ", ";
    text += "\"device_ram\": " + JsonString(std::to_string(GameCore::GetDeviceRAM())) + ", ";
    text += "\"idfa\": " + JsonString(device) + ", ";
    text += "\"channel_name\": " + JsonString(Global::GetPackageChannelName()) + "}\n";
    return text;
}

std::string NetManager::_GetAuthRetMsg(uint32_t code) {
    HOTFIX_FN(NetManager, _GetAuthRetMsg, 0, code);
    std::string text;
    if (code != 0) {
        const tvrtemplate::AUTHERRORCODE* row = TemplateManager::GetInstance()->GetAuthErrorCodeData(code);
        if (row && row->txt_language_id != 0) text = Text(row->txt_language_id);
    }
    if (text.empty()) text = "auth ret=" + std::to_string(code);
    return text;
}

void NetManager::ConnectGameServer() {
    HOTFIX_VOID(NetManager, ConnectGameServer, 0);
    CloseAllSockets();
    LoginQueueView::Hide();
    mClientSocket = std::make_unique<ClientSocket>("Client");
    Log::log("=== Connect to Game Server: ip [" + mGameIP + "], port [" + std::to_string(mGamePort) + "]");
    AnalysisUtility::SendPoint("09_connect_game_server");
    mSocketType = ESocketType::Game;
    SocketPassTime = 0;
    int32_t attempt = ++mConnectAttempt;
    bool started = mClientSocket->ConnectAsync(mGameIP, mGameAddrFamily, mGamePort, [this, attempt](bool ok) {
        PostToMainThread([this, ok, attempt] {
            if (attempt == mConnectAttempt && mSocketType == ESocketType::Game) OnConnectGameCallBack(ok);
        });
    });
    if (!started) OnConnectGameCallBack(false);
}

void NetManager::OnConnectGameCallBack(bool result) {
    HOTFIX_VOID(NetManager, OnConnectGameCallBack, 0, result);
    mSocketType = ESocketType::None;
    SocketPassTime = 0;
    if (result) {
        ChangeNetState(ENetState::Connecting);
        return;
    }
    Log::LogWarning("=== socket connect [game server] failed!");
    CloseClientSocket();
    if (mLoginMark == ELoginMark::Again)
        OnReloginFailed();
    else
        ShowOneBtnFailedNote(Text(88), nullptr);
}

void NetManager::SetHandshakeRet(int32_t ret) {
    HOTFIX_VOID(NetManager, SetHandshakeRet, 0, ret);
    if (!isHandShaking || Now() - beginHandShakeTime > HANDSHAKE_TIMEOUT) return;
    isHandShaking = false;
    switch (ret) {
        case 0:
            if (mLoginMark == ELoginMark::Again) {
                ChangeNetState(ENetState::Run);
                OnReloginSuccess();
            }
            break;
        case 1: ShowResetNote(92); break;
        case 2: ShowResetNote(93); break;
        case 3: ShowResetNote(94); break;
        default:
            // An answer the client does not know ends like a failed connect, instead of leaving
            // the machine in Connecting with the handshake no longer timed.
            Log::LogError("=== NetManager:SetHandshakeRet error, unknown handshake result: " + std::to_string(ret));
            OnConnectGameCallBack(false);
            break;
    }
}

void NetManager::ServerShutdown() {
    HOTFIX_VOID(NetManager, ServerShutdown, 0);
    ShowOneBtnFailedNote(Text(85), [](bool) { GameStateManager::GetInstance()->ChangeState(EGAMESTATE::EMPTY); });
}

void NetManager::CloseAuthSocket() {
    HOTFIX_VOID(NetManager, CloseAuthSocket, 0);
    mAuthRetContent.clear();
    if (mSocketType == ESocketType::Auth) {  // a connect under way is abandoned, not timed out later
        mSocketType = ESocketType::None;
        SocketPassTime = 0;
    }
    if (!mAuthSocket) return;
    mAuthSocket->Shutdown();  // also ends a queue check's read under way
    if (mAuthReadThread.joinable()) mAuthReadThread.join();
    mAuthSocket.reset();
}

void NetManager::CloseClientSocket() {
    HOTFIX_VOID(NetManager, CloseClientSocket, 0);
    if (mSocketType == ESocketType::Game) {
        mSocketType = ESocketType::None;
        SocketPassTime = 0;
    }
    if (!mClientSocket) return;
    mClientSocket->Shutdown();
    mClientSocket.reset();
}

void NetManager::CloseAllSockets() {
    HOTFIX_VOID(NetManager, CloseAllSockets, 0);
    CloseAuthSocket();
    CloseClientSocket();
}

// ------------------------------------------------------------------ heartbeat and relogin

void NetManager::UpdateHeartBeat() {
    HOTFIX_VOID(NetManager, UpdateHeartBeat, 0);
    float now = Now();
    if (!mIsSendingHeartBeat && now - lastHeartBeatTime >= SEND_HEART_BEAT_INTERVAL)
        DoHeartBeat();
    else if (mIsSendingHeartBeat && now - lastHeartBeatTime >= HEART_BEAT_CHECK_RECONNECT_INTERVAL)
        HeartBeatCheckRelogin();
}

void NetManager::DoHeartBeat() {
    HOTFIX_VOID(NetManager, DoHeartBeat, 0);
    mIsSendingHeartBeat = true;
    lastHeartBeatTime = Now();
    _SendMsg(std::make_shared<tvrprotocol::PBHeartBeatREQ>(), false);
}

void NetManager::OnHeartBeatACK() {
    HOTFIX_VOID(NetManager, OnHeartBeatACK, 0);
    _ResetHeartBeat();
}

void NetManager::_ResetHeartBeat() {
    HOTFIX_VOID(NetManager, _ResetHeartBeat, 0);
    mIsSendingHeartBeat = false;
    float old = lastHeartBeatTime;
    lastHeartBeatTime = Now();
    float lag = (lastHeartBeatTime - old) * 1000.0f;
    RecordLag(lag > 0 ? static_cast<uint32_t>(lag) : 0u);
}

void NetManager::RecordLag(uint32_t lag) {
    HOTFIX_VOID(NetManager, RecordLag, 0, lag);
    const int32_t slots = static_cast<int32_t>(sizeof recentLags / sizeof recentLags[0]);
    recentLags[lagIndex] = lag;
    lagIndex = (lagIndex + 1) % slots;
}

void NetManager::HeartBeatCheckRelogin() {
    HOTFIX_VOID(NetManager, HeartBeatCheckRelogin, 0);
    _ResetHeartBeat();
    TimerManager::GetInstance()->AddTimer(RELOGIN_WAIT_VIEW_DELAY,
                                          DelegateUtils::VoidDelegate::Method(this, &NetManager::ReloginDelayShowWaitView),
                                          nullptr);
    DoOfflineRelogin();
}

void NetManager::DoOfflineRelogin() {
    HOTFIX_VOID(NetManager, DoOfflineRelogin, 0);
    ChangeNetState(ENetState::Relogin);
    isOfflineRelogin = true;
    beginOfflineReloginTime = Now();
}

void NetManager::ReloginDelayShowWaitView() {
    HOTFIX_VOID(NetManager, ReloginDelayShowWaitView, 0);
    CancelReloginDelayShowWaitView();
    WaitingView::Show(false);
}

void NetManager::CancelReloginDelayShowWaitView() {
    HOTFIX_VOID(NetManager, CancelReloginDelayShowWaitView, 0);
    TimerManager::GetInstance()->RemoveTimer(
        DelegateUtils::VoidDelegate::Method(this, &NetManager::ReloginDelayShowWaitView));
}

void NetManager::OnReloginFailed() {
    HOTFIX_VOID(NetManager, OnReloginFailed, 0);
    if (IsOfflineReloginTimeout()) {
        OnReloginTimeout();
        return;
    }
    if (mCurrentState == ENetState::Relogin) {
        // Already relogging in: a request for the same state would do nothing, so the next
        // attempt is timed here, a little later, until the budget ends.
        mReloginRetryAt = Now() + RELOGIN_RETRY_INTERVAL;
        return;
    }
    ChangeNetState(ENetState::Relogin);
}

bool NetManager::IsOfflineReloginTimeout() {
    HOTFIX_FN(NetManager, IsOfflineReloginTimeout, 0);
    return isOfflineRelogin && Now() - beginOfflineReloginTime > MaxTryReloginTime;
}

void NetManager::OnReloginSuccess() {
    HOTFIX_VOID(NetManager, OnReloginSuccess, 0);
    ClearOfflineReloginStatus();
    CancelReloginDelayShowWaitView();
    WaitingView::Hide();
}

void NetManager::OnReloginTimeout() {
    HOTFIX_VOID(NetManager, OnReloginTimeout, 0);
    ClearOfflineReloginStatus();
    mReloginRetryAt = -1;
    ShowTwoBtnFailedNote(Text(88));
}

void NetManager::ClearOfflineReloginStatus() {
    HOTFIX_VOID(NetManager, ClearOfflineReloginStatus, 0);
    isOfflineRelogin = false;
    beginOfflineReloginTime = 0;
}

// ------------------------------------------------------------------ notes

void NetManager::ShowOneBtnFailedNote(const std::string& text, DelegateUtils::BoolDelegate onClose) {
    HOTFIX_VOID(NetManager, ShowOneBtnFailedNote, 0, text, onClose);
    ChangeNetState(ENetState::Fail);
    MsgBoxOkView::Show(text, std::move(onClose), true, TEXT_OK_BUTTON);
}

void NetManager::ShowTwoBtnFailedNote(const std::string& text) {
    HOTFIX_VOID(NetManager, ShowTwoBtnFailedNote, 0, text);
    ChangeNetState(ENetState::Fail);
    engine::Ref<NetManager> self(this);
    MsgBoxView::Show(
        text,
        [self](bool confirmed) {
            if (!confirmed) {
                GameStateManager::GetInstance()->ChangeState(EGAMESTATE::EMPTY);
                return;
            }
            if (!self) return;
            WaitingView::Show(false);
            self->DoOfflineRelogin();
            self->beginOfflineReloginTime = Now() - DelayTimeToShowReloginWaitView;
        },
        true, Text(90), Text(91));
}

void NetManager::ShowResetNote(uint32_t textId) {
    HOTFIX_VOID(NetManager, ShowResetNote, 0, textId);
    bool again = mLoginMark == ELoginMark::Again;
    ShowOneBtnFailedNote(Text(textId), [again](bool) {
        if (again) GameStateManager::GetInstance()->ChangeState(EGAMESTATE::EMPTY);
    });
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
    if (!protocol) {
        Log::LogError("=== NetManager:_SendMsg error, protocal is null!");
        return;
    }
    auto info = std::make_shared<CMsgInfo>();
    info->mProtocol = std::move(protocol);
    if (isLineUp) {
        info->mMsgClientIndex = ++mMsgClientIndex;
        info->mMsgServerIndex = mMsgServerIndex;
        mListLineUpSendMsg.push_back(info);
    }
    if (mCurrentState == ENetState::Connecting || mCurrentState == ENetState::Run) _SendToClientSocket(info);
}

void NetManager::_SendToClientSocket(std::shared_ptr<CMsgInfo> msgInfo) {
    HOTFIX_VOID(NetManager, _SendToClientSocket, 0, msgInfo);
    if (!msgInfo || !mClientSocket) return;
    if (sShowMessage.load())
        Log::LogWarning("-><color=#FF4040> *Send*: " + std::string(msgInfo->mProtocol->WireName()) + ", client_idx: " +
                        std::to_string(msgInfo->mMsgClientIndex) + ", server_idx: " +
                        std::to_string(msgInfo->mMsgServerIndex) + "</color>");
    mClientSocket->Send(std::move(msgInfo));
}

void NetManager::ReSendLineUpList() {
    HOTFIX_VOID(NetManager, ReSendLineUpList, 0);
    for (const auto& info : mListLineUpSendMsg) {
        if (sShowMessage.load())
            Log::LogWarning("-><color=#FFFF00> RE: " + std::string(info->mProtocol->WireName()) + ", client_idx: " +
                            std::to_string(info->mMsgClientIndex) + ", server_idx: " +
                            std::to_string(info->mMsgServerIndex) + "</color>");
        _SendToClientSocket(info);
    }
}

bool NetManager::RegisterMsgCallBack(int32_t typeKey, OnReceiveProtocol cb) {
    HOTFIX_FN(NetManager, RegisterMsgCallBack, 0, typeKey, cb);
    std::string name(tvrprotocol::TovarinProtoSerializer::WireName(typeKey));
    if (name.empty()) {
        Log::LogError("=== NetManager:RegisterMsgCallBack error, unknown type key: " + std::to_string(typeKey));
        return false;
    }
    if (mDicProtocolHandler.count(name)) {
        Log::LogError("=== NetManager:RegisterMsgCallBack error, a handler of " + name + " is already registered!");
        return false;
    }
    ProtocolHandler handler;
    handler.callBack = std::move(cb);
    handler.type = typeKey;
    mDicProtocolHandler.emplace(name, std::move(handler));
    return true;
}

void NetManager::UnRegisterMsgCallBack(int32_t typeKey) {
    HOTFIX_VOID(NetManager, UnRegisterMsgCallBack, 0, typeKey);
    mDicProtocolHandler.erase(std::string(tvrprotocol::TovarinProtoSerializer::WireName(typeKey)));
}

bool NetManager::HasMsgCallBack(const std::string& typeName) {
    HOTFIX_FN(NetManager, HasMsgCallBack, 0, typeName);
    return mDicProtocolHandler.count(typeName) > 0;
}

int32_t NetManager::GetMsgCallBackCount() {
    HOTFIX_FN(NetManager, GetMsgCallBackCount, 0);
    return static_cast<int32_t>(mDicProtocolHandler.size());
}

std::vector<std::shared_ptr<CMsgInfo>> NetManager::GetLineUpList() {
    HOTFIX_FN(NetManager, GetLineUpList, 0);
    return mListLineUpSendMsg;
}

uint32_t NetManager::GetMsgClientIndex() {
    HOTFIX_FN(NetManager, GetMsgClientIndex, 0);
    return mMsgClientIndex;
}

uint32_t NetManager::GetMsgServerIndex() {
    HOTFIX_FN(NetManager, GetMsgServerIndex, 0);
    return mMsgServerIndex;
}

ClientSocket* NetManager::GetClientSocket() {
    HOTFIX_FN(NetManager, GetClientSocket, 0);
    return mClientSocket.get();
}

void NetManager::DispatchMsg() {
    HOTFIX_VOID(NetManager, DispatchMsg, 0);
    if (!mClientSocket) return;
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < mListDelayedMessage.size();) {
        std::shared_ptr<DelayedMessage> delayed = mListDelayedMessage[i];
        if (!delayed) {
            mListDelayedMessage.erase(mListDelayedMessage.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        delayed->leftSeconds -= dt;
        delayed->totalSeconds += dt;
        if (delayed->leftSeconds < 0.00001f || delayed->ExceedsMaxDelaySeconds()) {
            try {
                if (delayed->callBack) delayed->leftSeconds = delayed->callBack(delayed->obj, true, delayed->param);
            } catch (const std::exception& e) {
                Log::LogException(e);
            }
        }
        if (delayed->leftSeconds <= 0.00001f || delayed->ExceedsMaxDelaySeconds()) {
            if (delayed->ExceedsMaxDelaySeconds())
                Log::LogError("Protocol " + delayed->proto + " has delayed too long time: " +
                              std::to_string(delayed->totalSeconds) + " seconds");
            // The list may have changed inside the handler: remove this entry by identity.
            for (size_t j = 0; j < mListDelayedMessage.size(); ++j)
                if (mListDelayedMessage[j] == delayed) {
                    mListDelayedMessage.erase(mListDelayedMessage.begin() + static_cast<std::ptrdiff_t>(j));
                    if (j < i) --i;
                    break;
                }
            continue;
        }
        ++i;
    }
    mListReceiveMsg.clear();
    if (mClientSocket) mListReceiveMsg = mClientSocket->TakeReceived();
    std::vector<std::shared_ptr<tvrprotocol::PBNetMsg>> received;
    received.swap(mListReceiveMsg);
    for (const auto& msg : received) HandleMessage(msg);
    mListReceiveMsg.clear();
}

void NetManager::HandleMessage(std::shared_ptr<tvrprotocol::PBNetMsg> netMsg) {
    HOTFIX_VOID(NetManager, HandleMessage, 0, netMsg);
    if (!netMsg) {
        Log::LogError("HandleMessage: netMsg is null");
        return;
    }
    try {
        const std::string proto = netMsg->proto.value_or("");
        if (sShowMessage.load() && netMsg->head)
            Log::LogWarning("-><color=#00EEEE> [Recv]: " + proto + ", client_idx: " +
                            std::to_string(netMsg->head->client_msg_index) + ", server_idx: " +
                            std::to_string(netMsg->head->server_msg_index) + " </color>");
        if (netMsg->head) {
            uint32_t serverIndex = netMsg->head->server_msg_index;
            if (serverIndex != 0) {
                if (mMsgServerIndex >= serverIndex) return;  // already handled
                mMsgServerIndex = serverIndex;
            }
            uint32_t acked = netMsg->head->client_msg_index;
            size_t last = mListLineUpSendMsg.size();
            for (size_t i = mListLineUpSendMsg.size(); i-- > 0;)
                if (mListLineUpSendMsg[i]->mMsgClientIndex <= acked) {
                    last = i;
                    break;
                }
            if (last < mListLineUpSendMsg.size())
                mListLineUpSendMsg.erase(mListLineUpSendMsg.begin(),
                                         mListLineUpSendMsg.begin() + static_cast<std::ptrdiff_t>(last + 1));
        }
        if (netMsg->errmsg && netMsg->errmsg->code != 0) {
            Global::CheckServerMsgRet(static_cast<uint32_t>(netMsg->errmsg->code));
            return;
        }
        auto it = mDicProtocolHandler.find(proto);
        if (it == mDicProtocolHandler.end()) {
            Log::LogWarning("[Networking] No protocol handler: " + proto);
            return;
        }
        DataDistribution(netMsg, it->second, std::any());
    } catch (const std::exception& e) {
        Log::LogException(e);
    }
}

void NetManager::DataDistribution(std::shared_ptr<tvrprotocol::PBNetMsg> netMsg, ProtocolHandler handler,
                                  std::any param) {
    HOTFIX_VOID(NetManager, DataDistribution, 0, netMsg, handler, param);
    if (!netMsg || !handler.callBack) {
        Log::LogError("NetMsg or ProtocolHandler is NULL!!");
        return;
    }
    static const std::vector<uint8_t> kEmpty;
    const std::vector<uint8_t>& payload = netMsg->payload ? *netMsg->payload : kEmpty;
    tvrprotocol::DecodeResult<tvrprotocol::Message> decoded = mSerializer.Decode(handler.type, payload);
    const std::string proto = netMsg->proto.value_or("");
    if (!decoded.Ok() || !decoded.value) {
        MsgBoxView::Show("Failed to deserialize protocol: " + proto + " length:" + std::to_string(payload.size()), nullptr,
                         true, "", "");
        return;
    }
    float again = handler.callBack(decoded.value, false, param);
    if (again > 0.00001f) {
        auto delayed = std::make_shared<DelayedMessage>();
        delayed->proto = proto;
        delayed->obj = decoded.value;
        delayed->param = param;
        delayed->callBack = handler.callBack;
        delayed->leftSeconds = again;
        mListDelayedMessage.push_back(std::move(delayed));
    }
}

}  // namespace client
