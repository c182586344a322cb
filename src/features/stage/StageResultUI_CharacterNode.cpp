#include "features/stage/StageResultUI_CharacterNode.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

StageResultUI_CharacterNode::StageResultUI_CharacterNode(engine::GameObject* root) : BaseComponent(root) {
    auto find = [root](const char* name) {
        return engine::Ref<engine::GameObject>(engine::IsAlive(root) ? Global::GetGameObjectNoErrorLog(root, name) : nullptr);
    };
    Fill = find("Fill");
    FillArea = find("Fill Area");
    Background = find("Background");
    Slider = find("Slider");
    LevelText = find("LevelText");
    PlayerName = find("PlayerName");
    GrowthValue = find("GrowthValue");
    CurrencyIcon = find("CurrencyIcon");
    Character = find("Character");
    HOTFIX_CTOR(StageResultUI_CharacterNode, 0, root);
}

}  // namespace client
