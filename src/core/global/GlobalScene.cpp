// Global: scene-object lookups and display helpers.
#include <algorithm>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace client {

engine::GameObject* Global::FindByName(engine::GameObject* root, const std::string& name) {
    HOTFIX_STATIC_FN(Global, FindByName, 0, root, name);
    if (!engine::IsAlive(root) || name.empty()) return nullptr;
    engine::GameObject* found = nullptr;
    root->VisitDepthFirst([&](engine::GameObject* go) {
        if (!go->IsAlive() || go->name() != name) return false;
        found = go;
        return true;
    });
    return found;
}

void Global::LogNoComponent() {
    HOTFIX_STATIC_VOID(Global, LogNoComponent, 0);
    Log::LogError("Can not Find Component!!");
}

void Global::LogAddComponentNoObject() {
    HOTFIX_STATIC_VOID(Global, LogAddComponentNoObject, 0);
    Log::LogError("AddComponentIfNotExist param 'go' is null.");
}

engine::GameObject* Global::GetGameObject(engine::GameObject* root, const std::string& name) {
    HOTFIX_STATIC_FN(Global, GetGameObject, 0, root, name);
    return FindByName(root, name);
}

engine::GameObject* Global::GetGameObjectNoErrorLog(engine::GameObject* root, const std::string& name) {
    HOTFIX_STATIC_FN(Global, GetGameObjectNoErrorLog, 0, root, name);
    return FindByName(root, name);
}

bool Global::HasGameObject(engine::GameObject* root, const std::string& name) {
    HOTFIX_STATIC_FN(Global, HasGameObject, 0, root, name);
    return FindByName(root, name) != nullptr;
}

bool Global::IsNull(const engine::Object* obj) {
    HOTFIX_STATIC_FN(Global, IsNull, 0, obj);
    return !engine::IsAlive(obj);
}

bool Global::IsAssetEqual(const engine::Object* lhs, const engine::Object* rhs) {
    HOTFIX_STATIC_FN(Global, IsAssetEqual, 0, lhs, rhs);
    return true;
}

bool Global::IsAssetEqual(const std::vector<engine::Object*>* lhs, const std::vector<engine::Object*>* rhs) {
    HOTFIX_STATIC_FN(Global, IsAssetEqual, 1, lhs, rhs);
    if (lhs == rhs) return true;
    if (!lhs) return rhs->empty();
    if (!rhs) return lhs->empty();
    if (lhs->size() != rhs->size()) return false;
    for (size_t i = 0; i < lhs->size(); ++i)
        if (!IsAssetEqual((*lhs)[i], (*rhs)[i])) return false;
    return true;
}

void Global::ShowItem(engine::GameObject* item, bool show) {
    HOTFIX_STATIC_VOID(Global, ShowItem, 0, item, show);
    if (!engine::IsAlive(item)) {
        Log::LogError("Global ShowItem param item is NULL!!!");
        return;
    }
    if (item->activeSelf() != show) item->SetActive(show);
}

void Global::SetItemText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_STATIC_VOID(Global, SetItemText, 0, obj, text);
    if (!engine::IsAlive(obj)) {
        Log::LogError("SetItemText param obj is NULL!!!");
        return;
    }
    if (engine::Text* label = obj->GetComponent<engine::Text>())
        label->SetText(text);
    else
        Log::LogError(obj->name() + " is not text!!!");
    if (sTextLocalizeHook.Installed()) sTextLocalizeHook(obj);
}

void Global::SetImageAlpha(engine::GameObject* obj, float alpha) {
    HOTFIX_STATIC_VOID(Global, SetImageAlpha, 0, obj, alpha);
    if (!engine::IsAlive(obj)) {
        Log::LogError("SetImageAlpha obj is NULL!!");
        return;
    }
    engine::Graphic* graphic = obj->GetComponent<engine::Image>();
    if (!graphic) graphic = obj->GetComponent<engine::RawImage>();
    if (!graphic) {
        Log::LogError("Image can not be found. ");
        return;
    }
    engine::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}

bool Global::IsItemShow(engine::GameObject* obj) {
    HOTFIX_STATIC_FN(Global, IsItemShow, 0, obj);
    return engine::IsAlive(obj) && obj->activeInHierarchy();
}

void Global::ChangeLayerIncludeChildren(engine::Transform* trans, int32_t layer) {
    HOTFIX_STATIC_VOID(Global, ChangeLayerIncludeChildren, 0, trans, layer);
    if (!engine::IsAlive(trans)) return;
    int32_t clamped = std::clamp(layer, 0, 31);
    trans->gameObject()->VisitDepthFirst([&](engine::GameObject* go) {
        go->SetLayer(clamped);
        return false;
    });
}

int32_t Global::GetCameraALLShowCullingMask() {
    HOTFIX_STATIC_FN(Global, GetCameraALLShowCullingMask, 0);
    return 3895;  // layers 0, 1, 2, 4, 5, 8, 9, 10 and 11
}

std::string Global::GetFullPathName(engine::Transform* trans) {
    HOTFIX_STATIC_FN(Global, GetFullPathName, 0, trans);
    if (!engine::IsAlive(trans)) return {};
    std::string path = trans->name();
    for (engine::Transform* p = trans->parent(); p; p = p->parent()) path += "/" + p->name();
    return path;
}

std::string Global::GetPathName(engine::Transform* transform, engine::Transform* root) {
    HOTFIX_STATIC_FN(Global, GetPathName, 0, transform, root);
    if (!engine::IsAlive(transform)) return {};
    std::string path = transform->name();
    for (engine::Transform* t = transform; t != root && t->parent(); ) {
        t = t->parent();
        path = t->name() + "/" + path;
    }
    return path;
}

void ClientExtensions::ExSetActive(engine::GameObject* gobj, bool value) {
    HOTFIX_STATIC_VOID(ClientExtensions, ExSetActive, 0, gobj, value);
    if (engine::IsAlive(gobj)) gobj->SetActive(value);
}

engine::GameObject* ClientExtensions::ExFind(engine::Transform* trans, const std::string& gobjName) {
    HOTFIX_STATIC_FN(ClientExtensions, ExFind, 0, trans, gobjName);
    if (!engine::IsAlive(trans)) return nullptr;
    engine::Transform* found = trans->Find(gobjName);
    return found ? found->gameObject() : nullptr;
}

}  // namespace client
