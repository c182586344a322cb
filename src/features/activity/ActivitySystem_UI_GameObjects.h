#pragma once
// Node binding of the activity screen: its two lists, the back button and the title, each the
// first object of its name below the root (inactive ones too).
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class ActivitySystem_UI_GameObjects : public BaseComponent {
public:
    explicit ActivitySystem_UI_GameObjects(engine::GameObject* root);

    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ScrollViewTabs;
    engine::Ref<engine::GameObject> ScrollViewList;
    engine::Ref<engine::GameObject> ButtonBack;
    engine::Ref<engine::GameObject> TitleText;
};

}  // namespace client
