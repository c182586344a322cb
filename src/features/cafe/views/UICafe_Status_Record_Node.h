#pragma once
// The objects of one row of the cafe's business record list, found by name among the row and its
// descendants (inactive ones included). Scripts fill the row through the two Set hooks.
#include <any>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"

namespace client {

class UICafe_Status_Record_Node {
public:
    explicit UICafe_Status_Record_Node(engine::GameObject* row);
    // Without a row: logged, nothing bound.
    void Init(engine::GameObject* row);
    // Hooks for scripts; nothing of their own.
    void Set(std::any value);
    void Set(std::vector<std::any> values);
    engine::GameObject* gameObject();

    engine::Ref<engine::GameObject> EmptyText, GameObjectLine, DishTextNodeValueText, DishTextNodeTimeText, DishTextNode,
        MenuText, OrderNode, GuestNameTextNodeValueText, GuestNameTextNode, GuestNode, Image, HeadNode, HeadBg, PhotoNode;

    HOTFIX_EXPOSED(UICafe_Status_Record_Node);

private:
    engine::Ref<engine::GameObject> mRow;
};

}  // namespace client
