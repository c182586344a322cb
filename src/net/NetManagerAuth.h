#pragma once
// NetManager's authentication connection: the one line of login text out, the reply lines back,
// and the server's login queue, which reads further replies on the same connection.
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/AddressFamily.h"
#include "net/NetManager.h"

namespace client {

struct ServerNode;

class NetManager::Auth {
public:
    explicit Auth(NetManager& net);
    ~Auth();
    Auth(const Auth&) = delete;
    Auth& operator=(const Auth&) = delete;

    // The address of the node's authentication server.
    void SetServer(const ServerNode& node);
    void ClearAddress();
    bool HasSocket() const { return mAuthSocket != nullptr; }
    // Ends a read under way and drops the socket; for the owner's destruction.
    void Stop();
    void UpdateSocket();

    // The bodies of NetManager's steps of the same names.
    void CheckAuthQueue();
    void _AuthRet();
    void _Queue();
    void ConnectAuthServer();
    void OnConnectAuthCallBack(bool result);
    void DoConnectAuth(ClientSocket* socket, std::vector<uint8_t> content, int32_t attempt);
    std::string MakeAuthContent(bool forLog);
    std::string _GetAuthRetMsg(uint32_t code);
    void CloseAuthSocket();

private:
    NetManager& mNet;
    AddressFamily mAuthAddrFamily = AddressFamily::InterNetwork;
    std::string mAuthIP;
    int32_t mAuthPort = 0;
    std::string mAuthRetContent;
    std::unique_ptr<ClientSocket> mAuthSocket;
    std::thread mAuthReadThread;  // a queue check's read of the next reply
};

}  // namespace client
