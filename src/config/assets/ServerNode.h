#pragma once
// One server of the server list (the elements under "/ServerList/Content" of "server_list.xml").
#include <cstdint>
#include <string>

namespace client {

enum class EServerState : int32_t { None = 0, Recommend = 1, New = 2, Hot = 3 };
enum class EServerGroup : int32_t { Single = 0, Both = 1 };

struct ServerNode {
    int32_t mServerID = -1;  // "id"
    EServerState mState = EServerState::None;
    EServerGroup mGroup = EServerGroup::Single;
    int32_t mServerMark = 0;  // the package mark the server belongs to
    bool mIsAutoSel = false;  // a candidate for automatic selection
    std::string mServerName;
    std::string mServerTag;  // sent in the game handshake
    std::string mIP;
    int32_t mAuthPort = -1;
    int32_t mGamePort = -1;
    int32_t mPayID = 0;  // the server's payment id
    int32_t mIconAsset = 0;
};

}  // namespace client
