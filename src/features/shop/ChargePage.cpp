/*
 * Gives carousel pages null-tolerant node lookup and turns visibility changes into the OnEnable
 * and OnDisable hooks. Init and both hooks are empty here, so a page overrides just those it
 * needs.
 */
#include "features/shop/ChargePage.h"

#include "core/Hotfix.h"

namespace client {

HOTFIX_EXPOSE(ChargePage, BaseProxy_OnSelfVisible, chanrgeSpecialView);

ChargePage::ChargePage(ChargeSpecialListView* view, engine::GameObject* pageNode) : GameActor(pageNode), chanrgeSpecialView(view) {
    HOTFIX_CTOR(ChargePage, 0, view, pageNode);
}

engine::GameObject* ChargePage::GetItem(engine::GameObject* root, const std::string& name) {
    HOTFIX_FN(ChargePage, GetItem, 0, root, name);
    if (!root || name.empty()) return nullptr;
    return FindChildObject(root, name);
}

engine::GameObject* ChargePage::GetItem(const std::string& name) {
    HOTFIX_FN(ChargePage, GetItem, 1, name);
    return GetItem(parent.get(), name);
}

// The result is the requested state and not whether anything changed: an already visible node
// still gives true, and a missing one gives false even when show is true.
bool ChargePage::ShowItem(engine::GameObject* node, bool show) {
    HOTFIX_FN(ChargePage, ShowItem, 0, node, show);
    if (!node) return false;
    if (node->activeSelf() != show) node->SetActive(show);
    return show;
}

bool ChargePage::ShowItem(const std::string& name, bool show) {
    HOTFIX_FN(ChargePage, ShowItem, 1, name, show);
    return ShowItem(GetItem(name), show);
}

// The base class handles the change first, so a page's hook runs after GameActor has done its
// part.
void ChargePage::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(ChargePage, OnSelfVisible, 0, isActive);
    GameActor::OnSelfVisible(isActive);
    if (isActive)
        OnEnable();
    else
        OnDisable();
}

void ChargePage::Init(std::any param) { HOTFIX_VOID(ChargePage, Init, 0, param); }

void ChargePage::OnEnable() { HOTFIX_VOID(ChargePage, OnEnable, 0); }

void ChargePage::OnDisable() { HOTFIX_VOID(ChargePage, OnDisable, 0); }

}  // namespace client
