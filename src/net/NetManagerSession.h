#pragma once
// NetManager's game connection: the connect, the handshake that presents the user and session
// ids (or resumes a session after a relogin), and the connection's health.
#include <cstdint>
#include <memory>
#include <string>

#include "net/AddressFamily.h"
#include "net/NetManager.h"

namespace client {

struct ServerNode;

class NetManager::Session {
public:
    explicit Session(NetManager& net);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The address of the node's game server.
    void SetServer(const ServerNode& node);
    void ClearAddress();
    ClientSocket* Socket() { return mClientSocket.get(); }
    ELoginMark LoginMark() const { return mLoginMark; }
    void SetLoginMark(ELoginMark mark) { mLoginMark = mark; }
    void StopHandshake() { isHandShaking = false; }
    float BeginHandShakeTime() const { return beginHandShakeTime; }
    // In Connecting: a handshake left unanswered too long, or start-up records that do not end
    // in time after its answer, end like a failed connect.
    void CheckHandshakeTimeout();
    // After the socket's update: a socket that gave up its sends is a lost connection.
    void CheckSendTimeout();
    // In every state: a socket whose connection ended from the server's side is a lost connection.
    void CheckClosed();

    // The bodies of NetManager's steps of the same names.
    void _Connecting();
    void SetHandshakeRet(int32_t ret);
    void ShowResetNote(uint32_t textId);
    void ConnectGameServer();
    void OnConnectGameCallBack(bool result);
    void OnSendTimeout();
    void OnSocketClosed();
    void CloseClientSocket();

private:
    // A lost game connection: a running session relogs in, one still connecting fails.
    void LoseConnection();

    NetManager& mNet;
    AddressFamily mGameAddrFamily = AddressFamily::InterNetwork;
    std::string mGameIP;
    int32_t mGamePort = 0;
    ELoginMark mLoginMark = ELoginMark::First;
    bool isHandShaking = false;
    float beginHandShakeTime = 0;
    float handShakeAnsweredTime = -1;  // a first login's accepted handshake, until Run; -1: none
    std::unique_ptr<ClientSocket> mClientSocket;
};

}  // namespace client
