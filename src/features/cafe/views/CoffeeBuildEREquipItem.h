/*
 * Declares an actor that finds its parts by child name under one node and holds a single selected
 * equipment, which its repainting methods read. InitEquip is the entry point for showing the
 * panel; the handlers for tabs, buttons, model changes and the timer then keep it current. The
 * tabs are owned here, the equipment data is shared with the model, and the view is merely
 * borrowed.
 */
#pragma once
// The equipment panel of the research dialog ("Device"): one tab per equipment, sorted by what
// can be done with it, and the chosen equipment's card: its unlock price and button, the running
// research with its countdown and speed-up price, or a hint line.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "features/cafe/model/CoffeeBuildEquipmentData.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildEREquipTagItem;
class CoffeeBuildEquipRecipeView;
class CoffeeBuildModule;
class ItemNode;

class CoffeeBuildEREquipItem : public GameActor {
public:
    // The names below are handed to FindChildObject and have to match the layout's node names
    // character by character; renaming a node means changing its constant too.
    static constexpr const char* Toggle = "Toggle";
    static constexpr const char* FoodBG = "FoodBG";
    static constexpr const char* EquipItemNode = "EquipItemNode";
    static constexpr const char* NameText = "NameText";
    static constexpr const char* RecipeItemNode = "RecipeItemNode";
    static constexpr const char* MoneyBuyTime = "MoneyBuyTime";
    static constexpr const char* BuyTimeCostText = "BuyTimeCostText";
    static constexpr const char* TimeText = "TimeText";
    static constexpr const char* MoneyBuyEquip = "MoneyBuyEquip";
    static constexpr const char* MoneyBuyEquipText = "MoneyBuyEquipText";
    static constexpr const char* ButtonBuyEquip = "ButtonBuyEquip";
    static constexpr const char* Red = "Red";
    static constexpr const char* StageBG = "StageBG";
    static constexpr const char* StageText = " StageText";  // the layout's name begins with a blank
    // The price takes the place of {0}.
    static constexpr const char* kRedFormat = "<color=#FF0000>{0}</color>";
    // These numbers are text ids, turned into the shown wording by dishnodes::Text.
    static constexpr uint32_t kTimeOverText = 666;
    static constexpr uint32_t kSpeedUpAskText = 667;
    static constexpr uint32_t kLockedText = 669;
    static constexpr uint32_t kRecipesReadyText = 672;

    CoffeeBuildEREquipItem(engine::GameObject* node, CoffeeBuildEquipRecipeView* view, DelegateUtils::IntDelegate callback);
    ~CoffeeBuildEREquipItem() override;

    void InitEquip(uint32_t fGroupId);
    void InitEquipTagItem(uint32_t fGroupId);
    static int32_t SortEquipmentData(const std::shared_ptr<CoffeeBuildEquipmentData>& a,
                                     const std::shared_ptr<CoffeeBuildEquipmentData>& b);
    void OnTagItemClick(std::any obj);
    void UpdateEquipState(CoffeeBuildEquipmentData::State state);
    void UpdateRedDot();
    void OnButtonClick(engine::GameObject* go);
    void OnDataRefresh(int32_t type, std::any param);
    void OnTimerTick(std::any remaining);
    void OnTimerCallBack();
    void ClearEquipTagItem();
    void Destory() override;
    // Reaches the base class's Destory directly, past the override above.
    void BaseProxy_Destory() { GameActor::Destory(); }

    std::shared_ptr<CoffeeBuildEquipmentData> GetCurrentSelectData();
    std::vector<CoffeeBuildEREquipTagItem*> GetTagItems();
    // Seconds as hh:mm:ss, the whole days and a point before from one day on.
    static std::string TimeSpanText(uint32_t seconds);
    HOTFIX_EXPOSED(CoffeeBuildEREquipItem);

private:
    // Parts that the layout may lack; the code tests most of them before writing a text or
    // registering a click.
    engine::Ref<engine::GameObject> toggle, foodBG, nameText, recipeItemNodeObj, moneyBuyTimeButton, buyTimeCostText, timeText,
        moneyBuyEquip, moneyBuyEquipText, buttonBuyEquip, buttonBuyEquipRed, stageBG, stageText;
    engine::Ref<ItemNode> equipItemNode, recipeItemNode;
    // Owns the tabs, in the order in which they were created from the sorted equipment.
    std::vector<std::unique_ptr<CoffeeBuildEREquipTagItem>> coffeeBuildEREquipTagItemList;
    // Not owned. It may be null, in which case the engine clones the tabs directly.
    CoffeeBuildEquipRecipeView* coffeeBuildEquipRecipeView = nullptr;
    std::shared_ptr<CoffeeBuildModule> coffeeBuildModule;
    DelegateUtils::IntDelegate onEquipTagClick;
    // Compared by pointer in OnTagItemClick, so the same equipment under another object would
    // count as a new choice.
    std::shared_ptr<CoffeeBuildEquipmentData> currentSelectData;
    // Doubles as the handle by which the running countdown is removed.
    DelegateUtils::VoidDelegate mTimerDone;
    DelegateUtils::ObjectDelegate mTimerTick;
};

}  // namespace client
