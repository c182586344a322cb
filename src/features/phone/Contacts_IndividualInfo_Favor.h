#pragma once
// Node binding of the favor panel of the contact page.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class Contacts_IndividualInfo_Favor : public BaseComponent {
public:
    explicit Contacts_IndividualInfo_Favor(engine::GameObject* root);
    // Finds the named nodes below the object (inactive ones too).
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> FullLevel;
    engine::Ref<engine::GameObject> CountTotalText;
    engine::Ref<engine::GameObject> SlashLine;
    engine::Ref<engine::GameObject> CountValueText;
    engine::Ref<engine::GameObject> CountTextNode;
    engine::Ref<engine::GameObject> Fill;
    engine::Ref<engine::GameObject> FillArea;
    engine::Ref<engine::GameObject> Background;
    engine::Ref<engine::GameObject> Slider;
    engine::Ref<engine::GameObject> FavorText;
    engine::Ref<engine::GameObject> LevelText;
};

}  // namespace client
