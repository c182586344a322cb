#pragma once
// The log switch: while off, the console produces no message at all (no sink, no log-message
// hook). On unless switched off; Engine::Reset turns it on again.
namespace engine {

class LogSwitch {
public:
    static bool enabled();
    static void SetEnabled(bool value);
};

}  // namespace engine
