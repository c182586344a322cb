/*
 * Puts the text of one privilege kind on a label and hides the label's root while there is nothing
 * to show. Awake and a change of kind both lead to Refresh, which asks GetLabelText once and sets
 * text and visibility from that one answer. GetLabelText in turn relies on PrivilegeModel for what
 * is active and how it reads.
 */
#include "features/player/PrivilegeLabel.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

PrivilegeLabel::PrivilegeLabel() { HOTFIX_CTOR(PrivilegeLabel, 0); }

void PrivilegeLabel::RegisterComponentType() {
    HOTFIX_STATIC_VOID(PrivilegeLabel, RegisterComponentType, 0);
    // These names are how templates spell the privilege field's value, so a new kind needs an
    // entry here before a template can use it.
    engine::ComponentFactory::RegisterEnum<PrivilegeType>({{"SaoDangQuanCount", PrivilegeType::SaoDangQuanCount},
                                                           {"BuyStaminaTimes", PrivilegeType::BuyStaminaTimes},
                                                           {"StaminaMax", PrivilegeType::StaminaMax},
                                                           {"ShopPrivilegeGift", PrivilegeType::ShopPrivilegeGift},
                                                           {"SignInReward", PrivilegeType::SignInReward},
                                                           {"BattleExp", PrivilegeType::BattleExp},
                                                           {"BattleCoin", PrivilegeType::BattleCoin}});
    engine::ComponentFactory::Register<PrivilegeLabel>("PrivilegeLabel")
        .Field("privilege", &PrivilegeLabel::privilege)
        .Field("root", &PrivilegeLabel::root)
        .Field("text", &PrivilegeLabel::text);
}

void PrivilegeLabel::Awake() {
    HOTFIX_VOID(PrivilegeLabel, Awake, 0);
    Refresh();
}

void PrivilegeLabel::SetPrivilegeType(PrivilegeType type) {
    HOTFIX_VOID(PrivilegeLabel, SetPrivilegeType, 0, type);
    // Because the same kind is skipped, this call cannot update the label after the active
    // privileges change; Refresh does that.
    if (type == privilege) return;
    privilege = type;
    Refresh();
}

void PrivilegeLabel::Refresh() {
    HOTFIX_VOID(PrivilegeLabel, Refresh, 0);
    const std::optional<std::string> shown = GetLabelText();
    if (text) text->SetText(shown.value_or(std::string()));
    // An empty text hides the root just as a missing one does.
    if (root) root->SetActive(shown.has_value() && !shown->empty());
}

std::optional<std::string> PrivilegeLabel::GetLabelText() {
    HOTFIX_FN(PrivilegeLabel, GetLabelText, 0);
    if (privilege == PrivilegeType{}) return std::nullopt;
    return ModelManager::GetRequired<PrivilegeModel>()->GetPrivilegeText(privilege);
}

}  // namespace client
