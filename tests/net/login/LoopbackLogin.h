#pragma once
// The client logged in to the loopback game server, as the feature tests that talk to a server
// start: up to the handshake, with the rest of the server's answers theirs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameCore.h"
#include "net/MsgProxyManager.h"
#include "net/NetManager.h"
#include "net/login/ServerChoice.h"
#include "protocol/Codec.h"
#include "protocol/messages/SessionMessages.h"
#include "support/LoopbackServer.h"

namespace testsupport {

// Steps the engine until pred holds or simSeconds of frame time have passed; true when it held.
using StepUntil = std::function<bool(const std::function<bool()>& pred, float simSeconds)>;

// Whether the server received an envelope of proto on the game connection.
inline bool Received(LoopbackServer& server, const std::string& proto) {
    for (const auto& frame : server.GameFrames()) {
        auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(frame.body);
        if (env.Ok() && env.value->proto == proto) return true;
    }
    return false;
}

// The package's settings with downloads skipped, the server as the one chosen, "bob" as the
// player, the authentication answered with uid-7 and sid-7 and every proxy registered; onFrame
// answers the game connection's frames, the handshake among them. Ends in Connecting, the
// handshake sent and its answer let in. Call under ASSERT_NO_FATAL_FAILURE.
inline void LoginToLoopback(const std::string& packaged, LoopbackServer& server,
                            std::function<void(const GameFrame&)> onFrame, const StepUntil& step) {
    const auto configs = std::filesystem::path(packaged) / "Resources" / "Configs";
    std::filesystem::create_directories(configs);
    std::ofstream(configs / "pack_cfg.txt") << "language_type = English\r\nis_enable_gm = false\r\nis_skip_download = true";
    client::GameCore::InitPackCfg();
    ChooseLocalServer(server.authPort(), server.gamePort());
    client::GameCore::SetUserName("bob");
    server.OnAuthRequest([](const std::string&) { return std::vector<AuthReply>{{"0,uid-7,sid-7\n"}}; });
    server.OnGameFrame(std::move(onFrame));
    client::NetManager* net = client::NetManager::GetInstance();
    net->Init();
    step([] { return false; }, 0.1f);
    client::MsgProxyManager::Register();
    net->Login();
    ASSERT_TRUE(step([&] { return net->GetNetState() == client::ENetState::Connecting; }, 5));
    ASSERT_TRUE(step([&] { return Received(server, "PBHandshakeREQ"); }, 2));
    step([] { return false; }, 0.2f);
}

}  // namespace testsupport
