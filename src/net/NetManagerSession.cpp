/*
 * Opens the game connection, presents the user on it and decides what a failure leads to.
 * ConnectGameServer starts the connect, its callback leads to OnConnectGameCallBack, and
 * _Connecting sends the handshake that SetHandshakeRet later judges. Timeouts and lost sockets are
 * polled by the Check methods and, unless the session was running, end in
 * OnConnectGameCallBack(false) as well. The login mark then picks the outcome: a relogin reports
 * to the manager, while another login shows a note.
 */
#include "net/NetManagerSession.h"

#include "config/launch/ServerNode.h"
#include "core/GameCore.h"
#include "core/GameStateManager.h"
#include "core/Log.h"
#include "net/login/LoginQueueView.h"
#include "net/sdk/AnalysisUtility.h"
#include "net/sdk/UtilityAgent.h"
#include "protocol/messages/SessionMessages.h"

namespace client {

NetManager::Session::Session(NetManager& net) : mNet(net) {}

NetManager::Session::~Session() = default;

void NetManager::Session::SetServer(const ServerNode& node) {
    UtilityAgent::GetIPInfo(node.mIP, mGameIP, mGameAddrFamily);
    mGamePort = node.mGamePort;
}

void NetManager::Session::ClearAddress() {
    mGameIP.clear();
    mGameAddrFamily = AddressFamily::InterNetwork;
    mGamePort = 0;
}

// Two waits are timed in turn: first for the handshake's answer, from beginHandShakeTime, then for
// the end of the start-up records, from handShakeAnsweredTime. The second applies only while
// isHandShaking is false and the stamp is not -1.
void NetManager::Session::CheckHandshakeTimeout() {
    const float now = NetManager::Now();
    if (!isHandShaking && handShakeAnsweredTime >= 0 && now - handShakeAnsweredTime > STARTUP_RECORDS_TIMEOUT) {
        Log::LogError("=== NetManager: the start-up records did not end within " +
                      std::to_string(static_cast<int>(STARTUP_RECORDS_TIMEOUT)) + " s of the handshake's answer");
        handShakeAnsweredTime = -1;
        mNet.OnConnectGameCallBack(false);
        return;
    }
    if (!isHandShaking || now - beginHandShakeTime <= HANDSHAKE_TIMEOUT) return;
    // Cleared first, because OnConnectGameCallBack leaves this flag alone and the next check would
    // report the same timeout again.
    isHandShaking = false;
    mNet.OnConnectGameCallBack(false);
}

void NetManager::Session::CheckSendTimeout() {
    if (mClientSocket && mClientSocket->TakeSendTimeout()) mNet.OnSendTimeout();
}

void NetManager::Session::CheckClosed() {
    if (mClientSocket && mClientSocket->TakeClosed()) mNet.OnSocketClosed();
}

void NetManager::Session::_Connecting() {
    AnalysisUtility::SendPoint("10_game_server_success");
    isHandShaking = true;
    beginHandShakeTime = NetManager::Now();
    // Drops the stamp of an earlier login, which would otherwise start the records' timeout as
    // soon as this handshake is answered.
    handShakeAnsweredTime = -1;
    const std::string mark = std::to_string(static_cast<int32_t>(mLoginMark));
    auto req = std::make_shared<tvrprotocol::PBHandshakeREQ>();
    req->content = GameCore::GetUID() + "," + mNet.mServerTag + "," + GameCore::GetSID() + "," + mark;
    // The logged copy leaves the third field empty, so the session id does not reach the log.
    Log::log("=== NetManager:OnConnectGameCallBack log, send handshake msg content: [" + GameCore::GetUID() + "," +
             mNet.mServerTag + ",," + mark + "]");
    // Sent unnumbered, so the handshake takes no client index and is not among the requests that
    // are resent.
    mNet._SendMsg(req, false);
}

// An answer that comes too late, or when none is awaited, is ignored. A late one leaves
// isHandShaking set, so CheckHandshakeTimeout still ends the attempt.
void NetManager::Session::SetHandshakeRet(int32_t ret) {
    if (!isHandShaking || NetManager::Now() - beginHandShakeTime > HANDSHAKE_TIMEOUT) return;
    isHandShaking = false;
    switch (ret) {
        case 0:
            // A resumed session enters Run at once; other logins stay in Connecting and start the
            // second timeout.
            if (mLoginMark == ELoginMark::Again) {
                mNet.ChangeNetState(ENetState::Run);
                mNet.OnReloginSuccess();
            } else {
                handShakeAnsweredTime = NetManager::Now();  // the start-up records come next
            }
            break;
        case 1: mNet.ShowResetNote(92); break;
        case 2: mNet.ShowResetNote(93); break;
        case 3: mNet.ShowResetNote(94); break;
        default:
            // An answer the client does not know ends like a failed connect, instead of leaving
            // the machine in Connecting with the handshake no longer timed.
            Log::LogError("=== NetManager:SetHandshakeRet error, unknown handshake result: " + std::to_string(ret));
            mNet.OnConnectGameCallBack(false);
            break;
    }
}

void NetManager::Session::ShowResetNote(uint32_t textId) {
    // Copied now, so the button acts on the mark held when the note was shown, even if the mark
    // changes before it is pressed.
    bool again = mLoginMark == ELoginMark::Again;
    mNet.ShowOneBtnFailedNote(mNet.Text(textId), [again](bool) {
        if (again) GameStateManager::GetInstance()->ChangeState(EGAMESTATE::EMPTY);
    });
}

void NetManager::Session::ConnectGameServer() {
    mNet.CloseAllSockets();
    LoginQueueView::Hide();
    mClientSocket = std::make_unique<ClientSocket>("Client");
    Log::log("=== Connect to Game Server: ip [" + mGameIP + "], port [" + std::to_string(mGamePort) + "]");
    AnalysisUtility::SendPoint("09_connect_game_server");
    mNet.mSocketType = ESocketType::Game;
    mNet.SocketPassTime = 0;
    // Each connect takes a new number, which its callback compares on the main thread. If attempt
    // 3 answers after attempt 4 has begun, 3 no longer equals the counter and the result is
    // dropped.
    int32_t attempt = ++mNet.mConnectAttempt;
    NetManager* net = &mNet;
    bool started = mClientSocket->ConnectAsync(mGameIP, mGameAddrFamily, mGamePort, [net, attempt](bool ok) {
        net->PostToMainThread([net, ok, attempt] {
            if (attempt == net->mConnectAttempt && net->mSocketType == ESocketType::Game) net->OnConnectGameCallBack(ok);
        });
    });
    if (!started) mNet.OnConnectGameCallBack(false);
}

// Takes the result of a connect and also serves as the common end of failed handshakes, so it must
// cope with a socket that did connect: on failure the socket is closed before the relogin or the
// note is dealt with.
void NetManager::Session::OnConnectGameCallBack(bool result) {
    handShakeAnsweredTime = -1;
    mNet.mSocketType = ESocketType::None;
    mNet.SocketPassTime = 0;
    if (result) {
        mNet.ChangeNetState(ENetState::Connecting);
        return;
    }
    Log::LogWarning("=== socket connect [game server] failed!");
    mNet.CloseClientSocket();
    if (mLoginMark == ELoginMark::Again)
        mNet.OnReloginFailed();
    else
        mNet.ShowOneBtnFailedNote(mNet.Text(88), nullptr);
}

// The state is not tested here as in OnSocketClosed: anything but Run ends as a failed connect.
void NetManager::Session::OnSendTimeout() { LoseConnection(); }

void NetManager::Session::OnSocketClosed() {
    Log::LogWarning("=== NetManager: the game server ended the connection in state " +
                    std::to_string(static_cast<int32_t>(mNet.mCurrentState)));
    // Run and Connecting have a session to lose; in the other states the connection is no
    // longer waited on, or a new one is under way (Relogin), and the socket is only let go.
    if (mNet.mCurrentState == ENetState::Run || mNet.mCurrentState == ENetState::Connecting) {
        LoseConnection();
        return;
    }
    if (mNet.mCurrentState != ENetState::Relogin) mNet.CloseClientSocket();
}

void NetManager::Session::LoseConnection() {
    // A running session relogs in as after a heartbeat left unanswered; one still connecting
    // ends as a handshake that timed out.
    if (mNet.mCurrentState == ENetState::Run) {
        mNet.HeartBeatCheckRelogin();
        return;
    }
    // Both waits are stopped before the failure is reported, so that CheckHandshakeTimeout does
    // not report the same loss a second time.
    isHandShaking = false;
    handShakeAnsweredTime = -1;
    mNet.OnConnectGameCallBack(false);
}

void NetManager::Session::CloseClientSocket() {
    // The type and its timer are shared with the manager's other connections, so they are reset
    // only while they describe the game socket.
    if (mNet.mSocketType == ESocketType::Game) {
        mNet.mSocketType = ESocketType::None;
        mNet.SocketPassTime = 0;
    }
    if (!mClientSocket) return;
    mClientSocket->Shutdown();
    mClientSocket.reset();
}

}  // namespace client
