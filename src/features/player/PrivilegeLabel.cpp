#include "features/player/PrivilegeLabel.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"

namespace client {

PrivilegeLabel::PrivilegeLabel() { HOTFIX_CTOR(PrivilegeLabel, 0); }

void PrivilegeLabel::Awake() {
    HOTFIX_VOID(PrivilegeLabel, Awake, 0);
    Refresh();
}

void PrivilegeLabel::SetPrivilegeType(PrivilegeType type) {
    HOTFIX_VOID(PrivilegeLabel, SetPrivilegeType, 0, type);
    if (type == privilege) return;
    privilege = type;
    Refresh();
}

void PrivilegeLabel::Refresh() {
    HOTFIX_VOID(PrivilegeLabel, Refresh, 0);
    mShownText = GetLabelText();
    if (root) root->SetActive(mShownText.has_value() && !mShownText->empty());
}

std::optional<std::string> PrivilegeLabel::GetLabelText() {
    HOTFIX_FN(PrivilegeLabel, GetLabelText, 0);
    if (privilege == PrivilegeType{}) return std::nullopt;
    return ModelManager::GetRequired<PrivilegeModel>()->GetPrivilegeText(privilege);
}

std::optional<std::string> PrivilegeLabel::GetShownText() {
    HOTFIX_FN(PrivilegeLabel, GetShownText, 0);
    return mShownText;
}

}  // namespace client
