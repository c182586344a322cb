#pragma once
// A developer overlay in the top-left corner of the screen: the network manager's state and the
// one before it, the last heartbeat round trip, the age of the heartbeat stamp, and how long
// the session has run or when its handshake went out, plus the age of an automatic relogin.
// Made only on request (the console's `net` command) and kept until the process ends.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/GUI.h"
#include "engine/scene/GameObject.h"

namespace client {

class NetManager;

class NetStatus : public engine::Behaviour {
public:
    NetStatus();
    // The overlay, made on first use on an object of its own that survives scene loads.
    static NetStatus* GetInstance();
    // "1,234.5": one decimal, groups of three digits.
    static std::string FormatN1(double value);

    // The last lag read from the network manager, in milliseconds.
    uint32_t lag = 0;

protected:
    void Start() override;
    void OnGUI() override;

private:
    static inline engine::Ref<NetStatus> _instance;
    std::unique_ptr<engine::GUIStyle> fontStyle;
    engine::Ref<NetManager> net;
};

}  // namespace client
