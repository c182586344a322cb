#pragma once
// Node binding of one cell of the food cabinet: the amount, the invalid marks, the dish icon cell
// (a filled cell's tap target), the empty-cell image (an empty cell's tap target) and the name
// plate with the widths both rectangles had when bound.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class Hangup_CapBoard_Item : public BaseComponent {
public:
    explicit Hangup_CapBoard_Item(engine::GameObject* root);

    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> Num;
    engine::Ref<engine::GameObject> TextInvalid;
    engine::Ref<engine::GameObject> DishItemNode;
    engine::Ref<engine::GameObject> ImageNone;
    engine::Ref<engine::GameObject> ImageInvalid;
    engine::Ref<engine::GameObject> NameBG;
    engine::Ref<engine::GameObject> Name;
    float NameBGWidth = 0.0f;
    float NameWidth = 0.0f;
};

}  // namespace client
