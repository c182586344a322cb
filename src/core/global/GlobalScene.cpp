// Global: scene-object lookups and display helpers.
#include <algorithm>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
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

engine::GameObject* Global::CloneUnder(engine::GameObject* templete, engine::GameObject* parent) {
    HOTFIX_STATIC_FN(Global, CloneUnder, 0, templete, parent);
    if (!engine::IsAlive(templete) || !engine::IsAlive(parent)) return nullptr;
    engine::GameObject* copy = engine::Instantiate(templete);
    if (!copy) return nullptr;
    copy->SetActive(true);
    copy->transform()->SetParent(parent->transform(), true);
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->transform()->SetLocalPosition({0, 0, 0});
    return copy;
}

engine::GameObject* Global::Instantiate(engine::GameObject* obj) {
    HOTFIX_STATIC_FN(Global, Instantiate, 0, obj);
    if (!engine::IsAlive(obj)) return nullptr;
    engine::GameObject* copy = engine::Instantiate(obj);
    if (copy) copy->SetName(obj->name());
    return copy;
}

engine::GameObject* Global::Instantiate(engine::GameObject* obj, engine::Vector3 position, engine::Quaternion rotation) {
    HOTFIX_STATIC_FN(Global, Instantiate, 1, obj, position, rotation);
    if (!engine::IsAlive(obj)) return nullptr;
    engine::GameObject* copy = engine::Instantiate(obj, position, rotation);
    if (copy) copy->SetName(obj->name());
    return copy;
}

namespace {

// Anchored at the parent's top-left corner.
void AnchorTopLeft(engine::GameObject* go) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) {
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
    }
}

}  // namespace

std::vector<engine::GameObject*> Global::CreateDefaultListItems(engine::GameObject* panel, int32_t count, int32_t row,
                                                                int32_t column, bool autopos) {
    HOTFIX_STATIC_FN(Global, CreateDefaultListItems, 0, panel, count, row, column, autopos);
    std::vector<engine::GameObject*> items;
    const bool present = engine::IsAlive(panel);
    if (count <= 0 || !present) {
        if (present) {
            engine::Transform* t = panel->transform();
            const int children = t->childCount();
            for (int i = 0; i < children; ++i) {
                engine::GameObject* child = t->GetChild(i)->gameObject();
                if (i == 0)
                    ShowItem(child, false);  // kept as the template
                else
                    engine::Destroy(child);
            }
        }
        return items;
    }
    engine::Transform* t = panel->transform();
    const int children = t->childCount();
    std::vector<engine::GameObject*> visited;
    for (int i = 0; i < children; ++i) visited.push_back(t->GetChild(i)->gameObject());
    for (engine::GameObject* child : visited) {
        if (static_cast<int32_t>(items.size()) < count) {
            AnchorTopLeft(child);
            ShowItem(child, true);
            items.push_back(child);
        } else {
            engine::Destroy(child);
        }
    }
    if (!items.empty()) {
        engine::GameObject* first = items.front();
        engine::Transform* parent = first->transform()->parent();
        while (static_cast<int32_t>(items.size()) < count) {
            engine::GameObject* copy = engine::Instantiate(first, parent, false);
            if (!copy) break;
            AnchorTopLeft(copy);
            ShowItem(copy, true);
            items.push_back(copy);
        }
    }
    auto* rect = dynamic_cast<engine::RectTransform*>(t);
    if (auto* grid = panel->GetComponent<engine::GridLayoutGroup>(); grid && rect) {
        const engine::Vector2 cell = grid->cellSize();
        const engine::Vector2 spacing = grid->spacing();
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                        static_cast<float>(column) * (cell.x + spacing.x) + spacing.x);
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                        static_cast<float>(row) * (cell.y + spacing.y) + spacing.y);
    }
    if (autopos && rect) {
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        const engine::Rect r = rect->rect();
        rect->SetAnchoredPosition({r.width * 0.5f, r.height * -0.5f});
    }
    return items;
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

void ClientExtensions::ExSetCanvasOrder(engine::GameObject* gobj, int32_t sortingOrder) {
    HOTFIX_STATIC_VOID(ClientExtensions, ExSetCanvasOrder, 0, gobj, sortingOrder);
    if (!engine::IsAlive(gobj)) return;
    auto* canvas = gobj->GetComponent<engine::Canvas>();
    if (!canvas) canvas = gobj->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
}

engine::GameObject* ClientExtensions::ExFind(engine::Transform* trans, const std::string& gobjName) {
    HOTFIX_STATIC_FN(ClientExtensions, ExFind, 0, trans, gobjName);
    if (!engine::IsAlive(trans)) return nullptr;
    engine::Transform* found = trans->Find(gobjName);
    return found ? found->gameObject() : nullptr;
}

}  // namespace client
