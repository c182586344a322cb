#pragma once
// The scrolling line of texts, as on the lobby's notice bar and the cafe TV. Stand-in
// (docs/stand-ins.md): PlayTextFly is recorded with its texts; nothing scrolls yet.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace client {

class LobbyFlyText : public engine::Behaviour {
public:
    LobbyFlyText();
    // Plays the texts one after the other in a loop, each moving in from the right edge.
    void PlayTextFly(const std::vector<std::string>& texts);
    static void RegisterComponent();

    std::vector<std::string> mTexts;
};

}  // namespace client
