#pragma once
// The in-game web view. Stand-in (docs/stand-ins.md): Init, Final, ShowWeb and HideUniWeb recorded.
#include <string>

#include "core/Singleton.h"
#include "engine/scene/GameObject.h"

namespace client {

class UniWebManager : public Singleton<UniWebManager> {
public:
    UniWebManager();
    // Creates, once, the persistent scene object that holds the web views.
    void Init() override;
    void Final() override;
    // A page within the rectangle of two corner objects; no page shows in this build.
    void ShowWeb(const std::string& url, engine::GameObject* bottomLeft, engine::GameObject* topRight);
    void HideUniWeb();
};

}  // namespace client
