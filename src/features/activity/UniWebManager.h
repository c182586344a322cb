#pragma once
// The in-game web view. Stand-in (docs/stand-ins.md): Init and Final only.
#include "core/Singleton.h"

namespace client {

class UniWebManager : public Singleton<UniWebManager> {
public:
    UniWebManager();
    // Creates, once, the persistent scene object that holds the web views.
    void Init() override;
    void Final() override;
};

}  // namespace client
