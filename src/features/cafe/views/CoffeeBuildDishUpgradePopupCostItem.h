#pragma once
// One required item of a dish unlock or upgrade: its icon and the owned against the needed count,
// red while short, green once enough.
#include <memory>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace tvrprotocol {
struct PBItem;
}

namespace client {

class ItemNode;
class UserDataModel;

class CoffeeBuildDishUpgradePopupCostItem : public GameActor {
public:
    static constexpr const char* ItemNodeStr = "ItemNode";
    static constexpr const char* ItemCount = "ItemCount";
    static constexpr const char* kShortFormat = "<color=#FF0000>{0}</color>";
    static constexpr const char* kEnoughFormat = "<color=#5EFF87FF>{0}</color>";

    explicit CoffeeBuildDishUpgradePopupCostItem(engine::GameObject* node);
    void SetData(std::shared_ptr<tvrprotocol::PBItem> item);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildDishUpgradePopupCostItem);

private:
    engine::Ref<ItemNode> itemNode;
    engine::Ref<engine::GameObject> itemCount;
    std::shared_ptr<UserDataModel> userDataModel;
};

}  // namespace client
