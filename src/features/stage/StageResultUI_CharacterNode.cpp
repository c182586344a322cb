/*
 * Binds the panel's nodes by name and fills them after a battle. SetData gets the experience gain
 * from its caller and reads the role and the selected stage from the models. The stage decides
 * whether the gain and the level bar are drawn; the role supplies the name.
 */
#include "features/stage/StageResultUI_CharacterNode.h"

#include <string>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/player/UserDataModel.h"
#include "features/stage/TollgateModel.h"
#include "protocol/messages/RoleMessages.h"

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

void StageResultUI_CharacterNode::Set(engine::GameObject* obj) { HOTFIX_VOID(StageResultUI_CharacterNode, Set, 0, obj); }

void StageResultUI_CharacterNode::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(StageResultUI_CharacterNode, Set, 1, objs);
}

void StageResultUI_CharacterNode::SetData(uint32_t exp) {
    HOTFIX_VOID(StageResultUI_CharacterNode, SetData, 0, exp);
    auto role = ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo();
    auto model = ModelManager::GetRequired<TollgateModel>();
    auto stage = model->GetTollgateDataRoot()->GetSingleTollgateData(model->GetSelectStageId());
    // An unknown stage, or one that fails the GetDROP() test, leaves the growth text and the bar
    // as they were.
    if (stage && stage->GetDROP()) {
        SetText(GrowthValue.get(), std::to_string(exp));
        sPlayCharactorHook(exp, Slider.get(), LevelText.get());
    }
    // A missing role and a role without a name both give empty text, so no earlier name stays
    // visible.
    SetText(PlayerName.get(), role && role->name ? *role->name : std::string());
}

}  // namespace client
