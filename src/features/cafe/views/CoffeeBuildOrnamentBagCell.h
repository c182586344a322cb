#pragma once
// One cell of the ornament grid (also used by the replacement panel): the ornament's icon, the
// copies, the new and in-use marks, and a grey look for an ornament never owned.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildOrnamentData;
class ItemNode;

class CoffeeBuildOrnamentBagCell : public GameActor {
public:
    explicit CoffeeBuildOrnamentBagCell(engine::GameObject* cellRoot);
    void SetOrnamentData(std::shared_ptr<CoffeeBuildOrnamentData> ornamentData);
    void Refresh();
    void SetItemGray(bool gray);
    void SetSelected(bool selected);

    engine::Ref<engine::GameObject> bgNormal, bgSelected, bgDisabled, nameBgNormal, nameBgDisabled, count, newTip, usedTip,
        clickArea;
    engine::Ref<ItemNode> itemNode;
    uint32_t id = 0;
    std::shared_ptr<CoffeeBuildOrnamentData> data;
    std::vector<engine::Ref<engine::GameObject>> grayText;
    std::vector<engine::Ref<engine::Image>> grayImage;

    HOTFIX_EXPOSED(CoffeeBuildOrnamentBagCell);
};

}  // namespace client
