/*
 * Declares the slot widget and the three smaller widgets it is built from. Ownership runs
 * downwards through unique_ptr: the slot owns a default item and a food item, and the food item
 * owns the widget that draws the dish. Nodes are held through engine::Ref and may be empty where a
 * layout lacks them. The slot's index travels down the same way and serves as the food type.
 */
#pragma once
// The five slots of a comment bubble, one per food type: the dish the customer ordered of that
// type (level, icon, food tags, selection), or the food type's name with the properties the
// customer prefers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "engine/base/Object.h"
#include "ui/widgets/GameActor.h"

namespace engine {
class GameObject;
}

namespace tvrprotocol {
struct PBCafeOrder;
}

namespace client {

class CoffeeBuildFoodData;
// Naming the underlying type makes the enum usable by value here without its full definition.
enum class BattleCardDataUpdateType : int32_t;

// Draws one dish and keeps its selection mark current by listening to the food data.
class CommonBoxFoodItem : public GameActor {
public:
    static constexpr const char* LevelTextValue = "LevelTextValue";
    static constexpr const char* Property_ = "Property_";
    static constexpr const char* ItemNode = "ItemNode";
    static constexpr const char* Selected = "Selected";
    // Gives the node names Property_1 to Property_8; tag n belongs to node n.
    static constexpr int32_t propertyCount = 8;

    CommonBoxFoodItem(engine::GameObject* node, int32_t index);
    // reqFoodTag is not read.
    void SetData(std::shared_ptr<CoffeeBuildFoodData> data, uint32_t reqFoodTag);
    void OnBattleCardDataChanged(BattleCardDataUpdateType type, std::any param);
    int32_t GetIndex();
    void ReInitAsset(engine::GameObject* node);
    void Destory() override;

    // Calls the base version directly, past this class's own Destory.
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CommonBoxFoodItem);

private:
    void Unlisten();

    engine::Ref<engine::GameObject> levelTextValue, itemNode, selected;
    std::vector<engine::Ref<engine::GameObject>> propertyList;
    // Shared because the data also has to stay reachable for Unlisten; null means nothing is being
    // listened to.
    std::shared_ptr<CoffeeBuildFoodData> coffeeBuildFoodData;
    int32_t index = 0;
};

// Thin holder that finds the dish node inside its own node and forwards the data to it.
class CommentBoxTipsFoodItem : public GameActor {
public:
    static constexpr const char* FoodNode = "FoodNode";

    CommentBoxTipsFoodItem(engine::GameObject* node, int32_t type);
    ~CommentBoxTipsFoodItem() override;
    void SetData(std::shared_ptr<CoffeeBuildFoodData> data);
    CommonBoxFoodItem* GetFoodNode();
    int32_t GetFoodType();

private:
    engine::Ref<engine::GameObject> foodNode;
    int32_t foodType = 0;
    std::unique_ptr<CommonBoxFoodItem> battleServingFoodItem;
};

// The face without a dish: a fixed food type name, and marks that follow the customer.
class CommentBoxTipsDefultItem : public GameActor {
public:
    static constexpr const char* CountText = "CountText";
    static constexpr const char* Property_ = "Property_";
    static constexpr int32_t propertyCount = 8;

    CommentBoxTipsDefultItem(engine::GameObject* node, int32_t type);
    void SetData(int32_t customerId);
    int32_t GetFoodType();

private:
    engine::Ref<engine::GameObject> defaultShowText;
    std::vector<engine::Ref<engine::GameObject>> propertyList;
    int32_t foodType = 0;
};

// The two SetData overloads are told apart by argument type alone, so a literal 0 means the
// customer id only because int is an exact match.
class CommentBoxTipsGridItem : public GameActor {
public:
    static constexpr const char* DefaultNode = "DefaultNode";
    static constexpr const char* FoodNodeItem = "FoodNodeItem";

    CommentBoxTipsGridItem(engine::GameObject* node, int32_t index);
    ~CommentBoxTipsGridItem() override;
    // The dish of the order line.
    void SetData(std::shared_ptr<tvrprotocol::PBCafeOrder> order);
    // The default content for the customer.
    void SetData(int32_t customerId);
    int32_t GetIndex();
    void ReInitAsset(engine::GameObject* node);
    CommentBoxTipsFoodItem* GetFoodItem();
    // Detaches the dish from its data, then runs the base teardown.
    void Destory() override;

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CommentBoxTipsGridItem);

private:
    engine::Ref<engine::GameObject> defaultNode, foodNode;
    // Null when the matching node is missing; both are replaced together by ReInitAsset.
    std::unique_ptr<CommentBoxTipsDefultItem> commentBoxTipsDefultItem;
    std::unique_ptr<CommentBoxTipsFoodItem> foodItem;
    int32_t index = 0;
};

}  // namespace client
