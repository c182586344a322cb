#include "ui/GameActor.h"

#include "engine/Guid.h"

namespace client {

GameActor::GameActor(engine::GameObject* root) : parent(root), mGUID(engine::Guid::NewGuid()) {
    HOTFIX_CTOR(GameActor, 0, root);
}

std::string GameActor::GetGUID() {
    HOTFIX_FN(GameActor, GetGUID, 0);
    return mGUID;
}

engine::GameObject* GameActor::GetParent() {
    HOTFIX_FN(GameActor, GetParent, 0);
    return parent.get();
}

engine::Transform* GameActor::FindChildTransform(engine::Transform* node, const std::string& name) {
    HOTFIX_STATIC_FN(GameActor, FindChildTransform, 0, node, name);
    if (!engine::IsAlive(node)) return nullptr;
    const auto& children = node->children();
    for (size_t i = children.size(); i-- > 0;) {
        engine::Transform* child = children[i];
        if (!child->IsAlive()) continue;
        if (child->name() == name) return child;
        if (engine::Transform* found = FindChildTransform(child, name)) return found;
    }
    return nullptr;
}

void GameActor::SetActive(bool isActive) {
    HOTFIX_VOID(GameActor, SetActive, 0, isActive);
    if (parent) parent->SetActive(isActive);
    OnSelfVisible(isActive);
}

void GameActor::OnSelfVisible(bool isActive) { HOTFIX_VOID(GameActor, OnSelfVisible, 0, isActive); }

void GameActor::Destory() {
    HOTFIX_VOID(GameActor, Destory, 0);
    if (parent) engine::Destroy(parent.get());
    parent.reset();
}

}  // namespace client
