#pragma once
// Node binding of the cabinet's dish choice view "UICafe_HangUp_Choose".
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class Cafe_HangUp_Choose_UI_GameObjects : public BaseComponent {
public:
    explicit Cafe_HangUp_Choose_UI_GameObjects(engine::GameObject* root);

    // Finds the named nodes below the object, or below their named parent (inactive ones too).
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> CabineAmountNode;
    engine::Ref<engine::GameObject> CabineAmountNode_CountValueText;
    engine::Ref<engine::GameObject> ImageIcon;
    engine::Ref<engine::GameObject> BlackBg;
    engine::Ref<engine::GameObject> ButtonYes;
    engine::Ref<engine::GameObject> ScrollView;
    engine::Ref<engine::GameObject> Num;
    engine::Ref<engine::GameObject> PriceNode;
    engine::Ref<engine::GameObject> PriceNode_CountValueText;
    engine::Ref<engine::GameObject> AmountNode;
    engine::Ref<engine::GameObject> AmountNode_CountValueText;
    engine::Ref<engine::GameObject> Bottom;
};

}  // namespace client
