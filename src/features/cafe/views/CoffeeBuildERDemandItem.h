/*
 * Declares a panel that remembers which equipment and dish are chosen but caches neither: their
 * data is looked up from the cafe module each time it is needed. Its public methods are the two
 * setters that drive the display, the click, timer and model callbacks, and the teardown.
 */
#pragma once
// The demand panel of the research dialog ("Demand"): for the chosen equipment and dish, why
// nothing can be developed yet or the running development's countdown, the collect button once
// it is done, the offer with its time and costs, or, for an owned dish, the food cabinet's fill.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/widgets/GameActor.h"

namespace client {

// A forward declaration is enough for the list of unique pointers below, as long as the destructor
// stays in the source file, where the type is complete.
class CoffeeBuildDishUpgradePopupCostItem;
class CoffeeBuildEquipRecipeView;
class CoffeeBuildModule;

class CoffeeBuildERDemandItem : public GameActor {
public:
    // These strings are the child names the constructor searches for, so they must match the node
    // tree exactly, including the lower-case "stage_text".
    static constexpr const char* Developing = "Developing";
    static constexpr const char* Stage_text = "stage_text";
    static constexpr const char* DevelopFinished = "DevelopFinished";
    static constexpr const char* Finish_Button = "Finish_Button";
    static constexpr const char* Develop = "Develop";
    static constexpr const char* DemandButton = "DemandButton";
    static constexpr const char* DemandButton_Text = "DemandButton_Text";
    static constexpr const char* Red = "Red";
    static constexpr const char* Item = "Item";
    static constexpr const char* UnDevelop = "UnDevelop";
    static constexpr const char* TextSaveValue = "TextSaveValue";
    static constexpr const char* TextHaveValue = "TextHaveValue";
    static constexpr const char* Details = "Details";
    static constexpr const char* Make = "Make";
    // Ids resolved through dishnodes::Text, except kOkText, which goes to the message box as a
    // number, and kCoinResource, which selects a resource count.
    static constexpr uint32_t kMissingItemsText = 511;
    static constexpr uint32_t kCoinsText = 513;
    static constexpr uint32_t kEquipLockedText = 663;
    static constexpr uint32_t kBusyText = 664;
    static constexpr uint32_t kDevelopText = 665;
    static constexpr uint32_t kCafeLevelText = 668;
    static constexpr uint32_t kOkText = 49;
    static constexpr uint32_t kCoinResource = 4;

    CoffeeBuildERDemandItem(engine::GameObject* node, CoffeeBuildEquipRecipeView* view);
    ~CoffeeBuildERDemandItem() override;

    // Call this before SetCurrentFood, which judges the dish against the equipment stored here.
    void SetCurrentEquip(uint32_t eGroupId);
    void SetCurrentFood(uint32_t fGroupId);
    void OnButtonClick(engine::GameObject* go);
    void ClearCostItem();
    void OnTimerTick(std::any remaining);
    void OnTimerCallBack(std::any param);
    void OnDataRefresh(int32_t type, std::any param);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }

    size_t GetCostItemCount();
    HOTFIX_EXPOSED(CoffeeBuildERDemandItem);

private:
    void HideAll();
    void ShowBusyOffer();
    void ListCosts();

    engine::Ref<engine::GameObject> developing, stage_text, developFinished, finish_Button, develop, demandButton, demandButton_Text,
        demandButton_Red, item, unDevelop, textSaveValue, textHaveValue, detailsButton, makeButton;
    // Rows for the cost items now listed; ClearCostItem empties it before a new listing.
    std::vector<std::unique_ptr<CoffeeBuildDishUpgradePopupCostItem>> needItemNodeList;
    uint32_t currentEGroupId = 0;
    uint32_t currentFGroupId = 0;
    [[maybe_unused]] CoffeeBuildEquipRecipeView* coffeeBuildEquipRecipeView = nullptr;  // the owner; no call back yet
    std::shared_ptr<CoffeeBuildModule> coffeeBuildModule;
    // Also the key by which the running countdown is removed.
    DelegateUtils::ObjectDelegate mTimerDone;
    DelegateUtils::ObjectDelegate mTimerTick;
};

}  // namespace client
