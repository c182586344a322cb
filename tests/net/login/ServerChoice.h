#pragma once
// Puts one game server in the login model's server list (the local list, of the mark the package
// shows) and stores it as the chosen one, the way a player's pick leaves it.
#include <cstdint>
#include <string>

#include "config/launch/ConfigManager.h"
#include "config/launch/ServerNode.h"
#include "engine/device/PlayerPrefs.h"
#include "net/login/LoginModel.h"

namespace testsupport {

inline void ChooseServer(const client::ServerNode& node, int32_t mark) {
    auto attr = [](const char* key, const std::string& value) { return std::string(" ") + key + "=\"" + value + "\""; };
    int32_t id = node.mServerID >= 1 ? node.mServerID : 1;
    std::string xml = "<ServerList><Content><ServerNode" + attr("id", std::to_string(id)) +
                      attr("server_mark", std::to_string(mark)) + attr("server_name", node.mServerName) +
                      attr("server_tag", node.mServerTag) + attr("server_ip", node.mIP) +
                      attr("auth_port", std::to_string(node.mAuthPort)) + attr("game_port", std::to_string(node.mGamePort)) +
                      attr("pay_id", std::to_string(node.mPayID)) + "/></Content></ServerList>";
    client::ConfigManager::GetInstance()->GetServerListConfig()->InitLocalServerData(xml);
    engine::PlayerPrefs::SetInt(client::LoginModel::PREFS_SELECT_SERVER_ID, id);
}

// Of the mark the package's channel has now.
inline void ChooseServer(const client::ServerNode& node) {
    ChooseServer(node, client::ConfigManager::GetInstance()->GetServerMarkByPCN());
}

// A server on this machine with the given ports, tag "s1", as the chosen one.
inline void ChooseLocalServer(uint16_t authPort, uint16_t gamePort) {
    client::ServerNode node;
    node.mServerTag = "s1";
    node.mIP = "127.0.0.1";
    node.mAuthPort = authPort;
    node.mGamePort = gamePort;
    ChooseServer(node);
}

// No server chosen: the list is empty and no choice is stored.
inline void ChooseNoServer() {
    client::ConfigManager::GetInstance()->GetServerListConfig()->InitLocalServerData("<ServerList><Content/></ServerList>");
    engine::PlayerPrefs::DeleteKey(client::LoginModel::PREFS_SELECT_SERVER_ID);
}

}  // namespace testsupport
