#pragma once
// A cell that shows one item of any kind: localized name, type and description, the count, and
// optionally the item tip on a click of the icon. Absent labels are skipped.
#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/ItemNode.h"

namespace engine {
class Text;
}

namespace client {

class CommonItemCell : public engine::Behaviour {
public:
    CommonItemCell();
    // Templates carry the component by this name, with its editor values.
    static void RegisterComponent();

    void SetData(uint32_t itemType, uint32_t itemId, int32_t count);
    void SetData(std::shared_ptr<DBItemDataBase> item, int32_t count);

    // Editor values.
    engine::Ref<engine::GameObject> Bg;
    engine::Ref<engine::GameObject> Icon;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Count;
    engine::Ref<engine::Text> Type;
    engine::Ref<engine::Text> Description;
    bool showItemTip = false;
};

}  // namespace client
