#pragma once
// The client's one network component: the authentication connection (one line of login text
// out, reply lines back) and the game connection (framed envelopes), driven by a state machine
// whose requests may come from any thread and are applied on the main thread in its per-frame
// step. While running it keeps the game connection alive with heartbeats and, when an answer
// stays away or the connection takes no more bytes, reconnects with a relogin handshake that
// resumes the session. It also numbers the requests, keeps them until acknowledged, resends them
// after a relogin, and dispatches the received envelopes to the handlers registered by type name.
//
// NetManager keeps the state machine, the version check, the failure notes and the order of the
// per-frame step; the rest lives in its parts, each in files of its own:
//   Auth        (NetManagerAuth)        the authentication connection, its reply lines, the queue
//   Session     (NetManagerSession)     the game connection and its handshake
//   KeepAlive   (NetManagerKeepAlive)   heartbeat, lost connection, relogin
//   Sender      (NetManagerSender)      numbering, the resend list, the hand-over to the socket
//   Dispatcher  (NetManagerDispatcher)  the handler table, received and delayed records
// A part holds its state and the bodies of its steps. Every step stays a method of NetManager
// with its hot-patch slot, and the parts reach the steps (their own and the others') through
// those methods, so that a patch of a step takes effect wherever the step is reached. The parts
// are nested, private classes: NetManager is the one patchable surface, as it always was.
//
// Threads: only the connect completions (and a queue check's read) run elsewhere, on the sockets'
// threads. What they produce (the connect result, the authentication reply) is posted to a locked
// queue and handled at the start of the next per-frame step; no lock is held while a state's
// entry step runs, so a socket's shutdown never waits on the state requests or the other way
// round. Sends never block the main thread (ClientSocket).
#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/ProtocolHandler.h"
#include "core/SingletonComponent.h"
#include "net/ClientSocket.h"
#include "protocol/TovarinProtoSerializer.h"

namespace engine {
class WebRequest;
}

namespace tvrprotocol {
struct PBNetMsg;
struct PBHeartBeatACK;
}  // namespace tvrprotocol

// A handler crossing the hot-patch boundary: its parameters are references, which the general
// callable conversion cannot hand back, so handlers get a conversion of their own.
namespace hotfix {
template <>
struct Convert<client::OnReceiveProtocol> {
    static Value To(const client::OnReceiveProtocol& f) {
        if (!f) return Value();
        return Value(std::make_shared<Function>([f](const std::vector<Value>& args) -> std::vector<Value> {
            static const Value nil;
            auto arg = [&](size_t i) -> const Value& { return i < args.size() ? args[i] : nil; };
            return {ToValue(f(FromValue<std::shared_ptr<tvrprotocol::Message>>(arg(0)), FromValue<bool>(arg(1)), std::any()))};
        }));
    }
    static client::OnReceiveProtocol From(const Value& v) {
        std::shared_ptr<Function> fn = v.AsFunction();
        if (!fn) return {};
        return [fn](const std::shared_ptr<tvrprotocol::Message>& msg, bool delayed, const std::any&) -> float {
            std::vector<Value> results = (*fn)(std::vector<Value>{ToValue(msg), ToValue(delayed), Value()});
            return results.empty() ? 0.0f : FromValue<float>(results[0]);
        };
    }
};
}  // namespace hotfix

namespace client {

class ClientVersion;

enum class ENetState : int32_t { None = 0, Start = 1, CheckVers = 2, Login = 3, AuthRet = 4, Queue = 5,
                                 Relogin = 6, Connecting = 7, Run = 8, Fail = 9 };
enum class ELoginMark : int32_t { First = 0, Again = 1 };
enum class ESocketType : int32_t { None = 0, Auth = 1, Game = 2 };

class NetManager : public SingletonComponent<NetManager> {
public:
    // Runs before Game in every frame (docs/engine.md).
    static constexpr int EXECUTION_ORDER = -100;
    static constexpr float SEND_HEART_BEAT_INTERVAL = 1.0f;
    static constexpr float HEART_BEAT_CHECK_RECONNECT_INTERVAL = 6.0f;
    static constexpr float MaxTryReloginTime = 30.0f;
    static constexpr float DelayTimeToShowReloginWaitView = 10.0f;
    static constexpr float CONNECT_TIMEOUT = 9.0f;           // frame time
    static constexpr float HANDSHAKE_TIMEOUT = 9.0f;         // real time
    // From the handshake's answer on a first login to the end of the start-up records (Run).
    static constexpr float STARTUP_RECORDS_TIMEOUT = 30.0f;  // real time
    static constexpr float RELOGIN_WAIT_VIEW_DELAY = 4.0f;   // after the heartbeat time-out
    static constexpr float RELOGIN_RETRY_INTERVAL = 1.0f;    // between failed relogin connects
    static constexpr uint32_t TEXT_OK_BUTTON = 49;

    // The developer console's switch: log every sent, resent and received message.
    static inline std::atomic<bool> sShowMessage{false};

    NetManager();
    ~NetManager() override;

    // Requests Start.
    void Init() override;
    // Requests None.
    void Final() override;
    // Requests CheckVers: version check, then authentication.
    void Login();
    // Requests Run.
    void Run();
    // Shows the waiting view and reconnects the running session.
    void Relogin();
    // Requests Fail.
    void Offline();
    // Reads the next authentication reply (without blocking this thread), then requests AuthRet.
    void CheckAuthQueue();
    // Queues a state request (any thread); a repeat of the last queued request is dropped.
    void ChangeNetState(ENetState state);
    ENetState GetNetState();
    ENetState CurrentState();
    ENetState GetLastState();
    bool IsRunning();
    std::string GetServerTag();
    void SetHandshakeRet(int32_t ret);
    void ServerShutdown();
    void OnHeartBeatACK();
    uint32_t GetNowLag();

    float GetSocketPassTime();
    void SetSocketPassTime(float value);
    float GetlastHeartBeatTime();
    void SetlastHeartBeatTime(float value);
    bool GetisOfflineRelogin();
    void SetisOfflineRelogin(bool value);
    float GetbeginOfflineReloginTime();
    void SetbeginOfflineReloginTime(float value);
    // When the last handshake was sent (the clock of Now).
    float GetbeginHandShakeTime();

    // ---- sending and dispatch
    // Numbered send: kept until acknowledged and resent after a relogin.
    void SendMsg(std::shared_ptr<tvrprotocol::Message> protocol);
    void _SendMsg(std::shared_ptr<tvrprotocol::Message> protocol, bool isLineUp);
    // Registers the handler of the record type of that key under the type's name; false (with an
    // error logged) when that name already has one.
    bool RegisterMsgCallBack(int32_t typeKey, OnReceiveProtocol cb);
    void UnRegisterMsgCallBack(int32_t typeKey);
    bool HasMsgCallBack(const std::string& typeName);
    int32_t GetMsgCallBackCount();
    // The numbered requests not yet acknowledged, in order.
    std::vector<std::shared_ptr<CMsgInfo>> GetLineUpList();
    uint32_t GetMsgClientIndex();
    uint32_t GetMsgServerIndex();
    // The game socket, for tests and the overlay; none when closed.
    ClientSocket* GetClientSocket();

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    class Auth;
    class Session;
    class KeepAlive;
    class Sender;
    class Dispatcher;

    // ---- per-frame work
    void RunPostedWork();
    void PostToMainThread(std::function<void()> work);
    void UpdateNetState();
    void LeaveNetState(ENetState state);
    void EnterNetState(ENetState state);
    void CheckSocketTimeout();
    void UpdateSocket();
    void UpdateRelogin();
    void UpdateReloginRetry();

    // ---- states
    void _Clear();
    void _CheckVers();
    void UpdateCheckVers();
    void _CheckVersNext();
    void _Login();
    void _ResetServerInfo();
    void _AuthRet();
    void _Queue();
    void _Connecting();
    void _Run();
    void _Fail();
    void _Relogin();

    // ---- connections
    void ConnectAuthServer();
    void OnConnectAuthCallBack(bool result);
    void DoConnectAuth(ClientSocket* socket, std::vector<uint8_t> content, int32_t attempt);
    std::string MakeAuthContent(bool forLog);
    std::string _GetAuthRetMsg(uint32_t code);
    void ConnectGameServer();
    void OnConnectGameCallBack(bool result);
    // The game socket gave up: its framed bytes made no progress for its send time-out.
    void OnSendTimeout();
    // The game connection ended from the server's side (closed, broken, an unreadable frame).
    void OnSocketClosed();
    void CloseAuthSocket();
    void CloseClientSocket();
    void CloseAllSockets();

    // ---- heartbeat and relogin
    void UpdateHeartBeat();
    void DoHeartBeat();
    void _ResetHeartBeat();
    void RecordLag(uint32_t lag);
    void HeartBeatCheckRelogin();
    void DoOfflineRelogin();
    void ReloginDelayShowWaitView();
    void CancelReloginDelayShowWaitView();
    void OnReloginFailed();
    bool IsOfflineReloginTimeout();
    void OnReloginSuccess();
    void OnReloginTimeout();
    void ClearOfflineReloginStatus();

    // ---- notes
    void ShowOneBtnFailedNote(const std::string& text, DelegateUtils::BoolDelegate onClose);
    void ShowTwoBtnFailedNote(const std::string& text);
    void ShowResetNote(uint32_t textId);
    std::string Text(uint32_t id);

    // ---- messages
    void _SendToClientSocket(std::shared_ptr<CMsgInfo> msgInfo);
    void ReSendLineUpList();
    void DispatchMsg();
    void HandleMessage(std::shared_ptr<tvrprotocol::PBNetMsg> netMsg);
    void DataDistribution(std::shared_ptr<tvrprotocol::PBNetMsg> netMsg, ProtocolHandler handler, std::any param);

    static float Now();

    // Work posted by the sockets' threads; declared before the parts, whose sockets join those
    // threads.
    std::mutex mPostedLock;
    std::vector<std::function<void()>> mPosted;

    std::mutex mNextStateLock;
    std::vector<ENetState> mNextStateList;
    ENetState mCurrentState = ENetState::None;
    ENetState LastState = ENetState::None;

    std::string mServerTag;
    // The pending connect attempt, of either connection.
    ESocketType mSocketType = ESocketType::None;
    float SocketPassTime = 0;
    int32_t mConnectAttempt = 0;  // a posted result of an older attempt is ignored

    std::shared_ptr<engine::WebRequest> mCheckVersRequest;
    std::vector<std::string> mCheckVersAddresses;
    size_t mCheckVersIndex = 0;

    std::unique_ptr<Auth> mAuth;
    std::unique_ptr<Session> mSession;
    std::unique_ptr<KeepAlive> mKeepAlive;
    std::unique_ptr<Sender> mSender;
    std::unique_ptr<Dispatcher> mDispatcher;
};

}  // namespace client
