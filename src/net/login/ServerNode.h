#pragma once
// One server of the server list, with the attributes of its "server_list.xml" entry.
#include <cstdint>
#include <string>

namespace client {

enum class EServerState : int32_t { None = 0, Recommend = 1, New = 2, Hot = 3 };
enum class EServerGroup : int32_t { Single = 0, Both = 1 };

struct ServerNode {
    int32_t mServerID = 0;
    int32_t mServerMark = 0;
    std::string mServerName;
    std::string mServerTag;
    std::string mIP;
    int32_t mAuthPort = 0;
    int32_t mGamePort = 0;
    int32_t mPayID = 0;
    EServerState mState = EServerState::None;
    EServerGroup mGroup = EServerGroup::Single;
    bool mIsAutoSel = false;
    int32_t mIconAsset = 0;
};

}  // namespace client
