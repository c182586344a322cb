#pragma once
// One game server of a server list (an element under "/ServerList/Content" of "server_list.xml"
// or of the downloaded list), as ServerListConfig reads it.
#include <cstdint>
#include <string>

namespace client {

enum class EServerState : int32_t { None = 0, Recommend = 1, New = 2, Hot = 3 };
enum class EServerGroup : int32_t { Single = 0, Both = 1 };

struct ServerNode {
    int32_t mServerID = -1;  // "id"; the selection preference stores it
    int32_t mServerMark = 0;  // "server_mark": the login lists the servers of the package's mark
    std::string mServerName;  // "server_name"
    std::string mServerTag;   // "server_tag", sent in the game handshake
    std::string mIP;          // "server_ip": the host of both ports
    int32_t mAuthPort = -1;   // "auth_port"
    int32_t mGamePort = -1;   // "game_port"
    int32_t mPayID = -1;      // "pay_id": the server's payment id
    EServerState mState = EServerState::None;    // "state": the badge of its row
    EServerGroup mGroup = EServerGroup::Single;  // "server_group"
    bool mIsAutoSel = false;  // "auto_sel": may be chosen automatically
    int32_t mIconAsset = 0;   // "icon_asset"
};

}  // namespace client
