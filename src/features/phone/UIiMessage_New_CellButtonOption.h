#pragma once
// Node binding of one row of the new-message list: the row itself (its button), its preview
// "Text" and its "Image".
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class UIiMessage_New_CellButtonOption : public BaseComponent {
public:
    explicit UIiMessage_New_CellButtonOption(engine::GameObject* root);
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> Text;
    engine::Ref<engine::GameObject> Image;
};

}  // namespace client
