#pragma once
// Node binding of an activity's own page: the back button, banner, title and description and the
// inner-link buttons, found below the page object (inactive ones too), first match depth-first.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class ActivitySingleSystem_UI_GameObjects : public BaseComponent {
public:
    explicit ActivitySingleSystem_UI_GameObjects(engine::GameObject* root);

    // Binds the nodes; the direct children of "Content_Button_InnerLinkList" named
    // "Button_InnerLink_<n>" are deactivated and listed by their number.
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ButtonBack;
    engine::Ref<engine::GameObject> DescriptionNode;
    engine::Ref<engine::GameObject> BannerNode;
    engine::Ref<engine::GameObject> TitleNode;
    engine::Ref<engine::GameObject> TitleName;
    engine::Ref<engine::GameObject> Description;
    engine::Ref<engine::GameObject> Content_Button_InnerLinkList;
    std::vector<engine::Ref<engine::GameObject>> innerLinkObjList;
};

}  // namespace client
