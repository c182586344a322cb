/*
 * Declares two actors that wrap toggle nodes which already exist and report a choice through an
 * int callback. Type and genre are fixed at construction, so showing another type's genres takes
 * new genre items. Each item subscribes itself to CoffeeBuildModule in its constructor and keeps
 * its marks current until Destory or its destructor ends that.
 */
#pragma once
// The dish tree's toggles: one per food type, with a red dot while a dish of the type can be
// unlocked or raised, grey and untouchable for a type without dishes; and one per genre of the
// selected type, headed by the all-genres toggle.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "ui/widgets/GameActor.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace client {

class CoffeeBuildModule;

class CoffeeBuildDishTreeFootTypeToggelItem : public GameActor {
public:
    static constexpr const char* Red = "Red";

    // The callback receives foodType cast to int, and only when the toggle turns on while it is
    // interactable.
    CoffeeBuildDishTreeFootTypeToggelItem(engine::GameObject* node, CoffeeBuildConfig::FoodType foodType, DelegateUtils::IntDelegate callback);
    ~CoffeeBuildDishTreeFootTypeToggelItem() override;
    void UpdateFoodRedTag();
    CoffeeBuildConfig::FoodType GetFoodType();
    bool GetIsOn();
    void SetIsOn(bool isOn);
    bool GetIsRedTagShow();
    bool GetIsHaveData();
    void SetItemGray(bool isGray);
    void OnToggleSortTypeValueChanged(engine::GameObject* go, bool isOn);
    void OnDataRefresh(int32_t type, std::any param);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildDishTreeFootTypeToggelItem);

    // Returns the value last given to SetItemGray, which UpdateFoodRedTag sets to true for an
    // empty type.
    bool GetIsGray();

private:
    engine::Ref<engine::GameObject> button, red;
    engine::Ref<engine::Toggle> buttonToggle;
    // Filled once in the constructor; texts and images added below the node later are not greyed.
    std::vector<engine::Ref<engine::Text>> grayText;
    std::vector<engine::Ref<engine::Image>> grayImage;
    std::shared_ptr<CoffeeBuildModule> model;
    CoffeeBuildConfig::FoodType foodType;
    DelegateUtils::IntDelegate clickCallBack;
    bool isGray = false;
    // Holds the item's own address for the toggle and model handlers, so the item must not be
    // moved or copied; the destructor sets it to null.
    std::shared_ptr<CoffeeBuildDishTreeFootTypeToggelItem*> mAlive;
};

class CoffeeBuildDishTreeSecondToggleItem : public GameActor {
public:
    static constexpr const char* Label = "Label";
    static constexpr const char* Red = "Red";
    static constexpr const char* Off = "Off";
    static constexpr const char* On = "On";
    static constexpr const char* Icon = "Icon";
    // The id of the label text for genre 0, used where the other genres take theirs from the table
    // row.
    static constexpr uint32_t kAllGenresText = 14;

    CoffeeBuildDishTreeSecondToggleItem(engine::GameObject* node, CoffeeBuildConfig::FoodType foodType, uint32_t secondFoodType,
                                        DelegateUtils::IntDelegate callback);
    ~CoffeeBuildDishTreeSecondToggleItem() override;
    void InitAsset();
    // Needs the nodes found by InitAsset, which calls it as its last step.
    void SetData();
    void UpdateFoodRedTag();
    uint32_t GetSecondFoodType();
    bool GetIsOn();
    void SetIsOn(bool isOn);
    void SetItemGray(bool isGray);
    void OnToggleSortTypeValueChanged(engine::GameObject* go, bool isOn);
    void OnDataRefresh(int32_t type, std::any param);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildDishTreeSecondToggleItem);

private:
    // The two icons lie below off and on, and may be empty if either is missing.
    engine::Ref<engine::GameObject> button, label, red, off, offIcon, on, onIcon;
    engine::Ref<engine::Toggle> buttonToggle;
    std::vector<engine::Ref<engine::Text>> grayText;
    std::vector<engine::Ref<engine::Image>> grayImage;
    std::shared_ptr<CoffeeBuildModule> model;
    // Either 0 for all genres or the id of a FOODGENRE row; it also serves as the genre filter and
    // as the callback's argument.
    uint32_t secondFoodType = 0;
    CoffeeBuildConfig::FoodType foodType;
    DelegateUtils::IntDelegate clickCallBack;
    std::shared_ptr<CoffeeBuildDishTreeSecondToggleItem*> mAlive;
};

}  // namespace client
