/*
 * Holds references to the cooking view's named nodes, filled by Init when the object is
 * constructed. A reference can be empty if its node or parent was not found, so users test it
 * before dereferencing.
 */
#pragma once
// Node binding of the cooking view "UICafe_HangUp_Make".
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class Cafe_HangUp_Make_UI_GameObjects : public BaseComponent {
public:
    explicit Cafe_HangUp_Make_UI_GameObjects(engine::GameObject* root);

    // Finds the named nodes below the object, or below their named parent (inactive ones too).
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> NameNode;
    engine::Ref<engine::GameObject> NameNode_CountValueText;
    engine::Ref<engine::GameObject> LVNode;
    engine::Ref<engine::GameObject> LVNode_CountValueText;
    engine::Ref<engine::GameObject> TypeNode;
    engine::Ref<engine::GameObject> TypeNode_CountValueText;
    engine::Ref<engine::GameObject> SaleNode;
    engine::Ref<engine::GameObject> SaleNode_CountValueText;
    engine::Ref<engine::GameObject> SaleNode_TextImage;
    engine::Ref<engine::GameObject> LableNode;
    // Shown by the view only when the dish has no tags.
    engine::Ref<engine::GameObject> LableNode_CountValueText;
    engine::Ref<engine::GameObject> AmountNode;
    engine::Ref<engine::GameObject> AmountNode_CountValueText;
    engine::Ref<engine::GameObject> Item;
    engine::Ref<engine::GameObject> button_make;
    engine::Ref<engine::GameObject> TextTime;
    // Cafe_HangUp_Make_UIRoot takes the ingredient list component from this node.
    engine::Ref<engine::GameObject> ScrollView;
    engine::Ref<engine::GameObject> InfoNode;
    engine::Ref<engine::GameObject> BlackBg;
    // Node handed to AddAndSubtract as the portion counter.
    engine::Ref<engine::GameObject> Button;
    engine::Ref<engine::GameObject> LabelsNode;
    // Template that is copied below LabelsNode once for each food tag.
    engine::Ref<engine::GameObject> Property;
};

}  // namespace client
