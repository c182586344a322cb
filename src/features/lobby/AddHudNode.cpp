#include "features/lobby/AddHudNode.h"

#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/GameActor.h"

namespace client {

namespace {

// A new, active, empty anchor at the place's origin, unless one of that name is below it.
void AddHudAnchor(engine::Transform* place, const std::string& name) {
    if (GameActor::FindChildTransform(place, name)) return;
    engine::GameObject* anchor = engine::GameObject::Create(name);
    anchor->transform()->SetParent(place, false);
    anchor->transform()->SetLocalPosition({0, 0, 0});
    anchor->transform()->SetLocalRotation(engine::Quaternion::identity());
    anchor->transform()->SetLocalScale({1, 1, 1});
}

}  // namespace

AddHudNode::AddHudNode() { HOTFIX_CTOR(AddHudNode, 0); }

void AddHudNode::RegisterComponent() {
    HOTFIX_STATIC_VOID(AddHudNode, RegisterComponent, 0);
    engine::ComponentFactory::Register<AddHudNode>("AddHudNode");
}

void AddHudNode::Awake() {
    HOTFIX_VOID(AddHudNode, Awake, 0);
    // The places as they stand now: the anchors made below are not places.
    std::vector<engine::Transform*> places;
    for (int i = 0; i < transform()->childCount(); ++i) places.push_back(transform()->GetChild(i));
    for (engine::Transform* place : places) {
        const std::string& name = place->gameObject()->name();
        if (name == "UIShow" || name == "FX_sence_sunshine_01") continue;
        AddHudAnchor(place, name + "_Hud");
        AddHudAnchor(place, name + "_HudLandscape");
    }
}

}  // namespace client
