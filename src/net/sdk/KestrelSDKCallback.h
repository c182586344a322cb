#pragma once
// The client's handlers of the platform SDK's answers, plugged into the agent's callback slots
// while the launch state is on the stack. Stand-in (docs/stand-ins.md): no handler exists yet.
namespace client {

class KestrelSDKCallback {
public:
    static void Register();
    static void UnRegister();
};

}  // namespace client
