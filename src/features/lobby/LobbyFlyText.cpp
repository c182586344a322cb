#include "features/lobby/LobbyFlyText.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

LobbyFlyText::LobbyFlyText() { HOTFIX_CTOR(LobbyFlyText, 0); }

void LobbyFlyText::PlayTextFly(const std::vector<std::string>& texts) {
    HOTFIX_VOID(LobbyFlyText, PlayTextFly, 0, texts);
    mTexts = texts;
    std::string joined;
    for (const std::string& each : texts) joined += (joined.empty() ? "" : "|") + each;
    StandIn::Record("LobbyFlyText.PlayTextFly(" + joined + ")");
}

void LobbyFlyText::RegisterComponent() {
    HOTFIX_STATIC_VOID(LobbyFlyText, RegisterComponent, 0);
    engine::ComponentFactory::Register<LobbyFlyText>("LobbyFlyText");
}

}  // namespace client
