#pragma once
// Small node helpers shared by the dish views: finding, showing, cloning a template row and the
// localized text of an id.
#include <cstdint>
#include <any>
#include <memory>
#include <string>

#include "config/TextManager.h"
#include "core/ModelUtils.h"
#include "core/global/DelegateUtils.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/GameActor.h"

namespace client::dishnodes {

inline engine::GameObject* Find(engine::GameObject* under, const std::string& name) {
    engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Nodes a layout lacks are skipped.
inline void Show(engine::GameObject* node, bool show) {
    if (node) node->SetActive(show);
}

inline std::string Text(uint32_t id) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(id, true) : std::string();
}

// A shown copy of a hidden template row, after the last child of the template's parent, placed
// as the template is.
inline engine::GameObject* Clone(engine::GameObject* tmpl) {
    if (!tmpl) return nullptr;
    engine::Transform* t = tmpl->transform();
    engine::GameObject* go = engine::Instantiate(tmpl, t->parent(), false);
    go->transform()->SetAsLastSibling();
    go->SetActive(true);
    go->transform()->SetLocalPosition(t->localPosition());
    go->transform()->SetLocalRotation(t->localRotation());
    go->transform()->SetLocalScale(t->localScale());
    return go;
}

// A shown copy at the parent's origin with scale 1.
inline engine::GameObject* CreateObject(engine::GameObject* tmpl) {
    if (!tmpl) return nullptr;
    engine::GameObject* go = engine::Instantiate(tmpl, tmpl->transform()->parent(), false);
    go->transform()->SetAsLastSibling();
    go->SetActive(true);
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition({0, 0, 0});
    return go;
}

// Callbacks that do nothing once their owner is gone: the owner holds `alive` (pointing at
// itself) and clears it in its destructor, while nodes and models may outlive it.
template <class T>
DelegateUtils::GameObjectDelegate Guard(const std::shared_ptr<T*>& alive, void (T::*method)(engine::GameObject*)) {
    std::weak_ptr<T*> weak = alive;
    return DelegateUtils::GameObjectDelegate([weak, method](engine::GameObject* go) {
        if (auto p = weak.lock(); p && *p) ((*p)->*method)(go);
    });
}
template <class T>
ModelUtils::TypeDelegate GuardModel(const std::shared_ptr<T*>& alive, void (T::*method)(int32_t, std::any)) {
    std::weak_ptr<T*> weak = alive;
    return ModelUtils::TypeDelegate([weak, method](int32_t type, std::any param) {
        if (auto p = weak.lock(); p && *p) ((*p)->*method)(type, std::move(param));
    });
}

}  // namespace client::dishnodes
