/*
 * Declares the page where the player picks a dish to serve, and the wrapper that ties one list
 * cell to one dish. The page owns its wrappers, while dish records are shared between the page's
 * list and the wrappers. Taps, long presses, toggles and clearing enter through overrides of
 * BattleServingBase. The BaseProxy methods give direct access to the inherited behaviour behind an
 * override.
 */
#pragma once
// The dish list of a dish event: the player's dishes of the required genre best first (tagged
// ones first while the tag toggle is on), then the dishes of other genres; a tap puts a dish on
// the plate, a long press shows its details, confirming records it and plays the star balance.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/battle/BattleServingBase.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"

namespace tvrprotocol {
struct PBCafeFood;
}

namespace client {

// Declared early because the cell wrapper keeps a pointer to the page, whose full definition comes
// later.
class BattleServingFood;

class BattleServingFoodItem : public GameActor {
public:
    // Equals propertyItemNodeCount but is declared separately, so changing one leaves the other at
    // 8.
    static constexpr int32_t propertyCount = 8;

    BattleServingFoodItem(engine::GameObject* cell, int32_t index, BattleServingFood* food);
    void ReInitAsset(engine::GameObject* root);
    void SetData(std::shared_ptr<CoffeeBuildFoodData> dish, uint32_t reqFoodTag);
    // The std::any must be read back as exactly the type that was put in, since a value any_cast
    // to another type throws.
    void OnBattleCardDataChanged(BattleCardDataUpdateType type, std::any param);
    int32_t GetIndex();
    std::shared_ptr<CoffeeBuildFoodData> GetFoodData();
    void Destory() override;

    // The qualified call bypasses virtual dispatch, so calling this from an override of Destory
    // runs the inherited version instead of recursing.
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(BattleServingFoodItem);
private:
    void InitAsset();

    engine::Ref<engine::GameObject> levelTextValue;
    std::vector<engine::Ref<engine::GameObject>> propertyList;
    engine::Ref<engine::GameObject> itemNode;
    engine::Ref<engine::GameObject> selected;
    // Shared ownership keeps the record alive for this cell even if the page's list drops it.
    std::shared_ptr<CoffeeBuildFoodData> coffeeBuildFoodData;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> itemLabelMask;
    engine::Ref<engine::GameObject> itemGenreMask;
    int32_t index = 0;
    // Non-owning pointer, so the page has to outlive every use made of it here.
    BattleServingFood* battleServingFood = nullptr;
};

class BattleServingFood : public BattleServingBase {
public:
    static constexpr int32_t propertyItemNodeCount = 8;
    static constexpr uint32_t kEmptyPlateText = 338;
    static constexpr uint32_t kSpecialGroupId = 209;
    static constexpr uint32_t kSpecialGroupText = 472;

    BattleServingFood(engine::GameObject* root, UIBattleServing* serving);
    ~BattleServingFood() override;
    void SetData(const tvrtemplate::BATTLEUNIT* unit) override;
    void OnToggleValueChanged(int32_t isOn, int32_t attribute) override;
    void OnButtonClick(engine::GameObject* go) override;
    void Clear() override;
    void Destory() override;

    void SetShowFoodData(int32_t flag, bool initCorcleList);
    // Needs a page instance, unlike the two static comparisons below, which see only their
    // arguments. An int32_t result can't serve directly as a std::sort predicate, because any
    // non-zero value, including a negative one, would read as true.
    int32_t SortFoodDataListByFinalScore(const std::shared_ptr<CoffeeBuildFoodData>& a, const std::shared_ptr<CoffeeBuildFoodData>& b);
    static int32_t SortFoodDataList(const std::shared_ptr<CoffeeBuildFoodData>& a, const std::shared_ptr<CoffeeBuildFoodData>& b);
    static int32_t SortNotMeetFoodDataList(const std::shared_ptr<CoffeeBuildFoodData>& a, const std::shared_ptr<CoffeeBuildFoodData>& b);
    void OnAuncelCallback();
    void OnAuncelCallbackFinish();
    void SetTipsFoodNodeState(bool state, const std::shared_ptr<CoffeeBuildFoodData>& dish);
    void InitPropertyList();
    void PlayFoodAnimation();
    void OnPlayFoodAnimation(engine::GameObject* go);
    void OnNormalCircleInitListCell(engine::GameObject* cell);
    void OnNormalCircleInitListCellClick(engine::GameObject* cell);
    void OnNormalCircleInitListCellLongPress(engine::GameObject* cell);
    void OnNormalCircleInitListCellLongPressRelease(engine::GameObject* cell);
    void OnRegisterCellRefresh(engine::GameObject* cell, int32_t index);
    BattleServingFoodItem* GetBattleServingCardItem(engine::GameObject* cell);
    uint32_t GetReqFoodGenre();
    uint32_t GetScoreExpression(uint32_t scoreNum);
    // Returns a reference, not a copy, so refilling the underlying vector can invalidate iterators
    // a caller still holds.
    const std::vector<std::shared_ptr<CoffeeBuildFoodData>>& GetShownFoods();
    uint32_t GetSelectAttribute();

    void BaseProxy_SetData(const tvrtemplate::BATTLEUNIT* unit) { BattleServingBase::SetData(unit); }
    void BaseProxy_OnToggleValueChanged(int32_t isOn, int32_t attribute) { BattleServingBase::OnToggleValueChanged(isOn, attribute); }
    void BaseProxy_OnButtonClick(engine::GameObject* go) { BattleServingBase::OnButtonClick(go); }
    void BaseProxy_Clear() { BattleServingBase::Clear(); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(BattleServingFood);
protected:
    void OnCellClick(engine::GameObject* cell) override;
    void OnCellLongPress(engine::GameObject* cell) override;
    void OnCellLongPressRelease(engine::GameObject* cell) override;
    void PlayListAnimation() override;

private:
    void InitAsset();
    NormalCircleList* List();

    engine::Ref<engine::GameObject> tipsFoodNode;
    engine::Ref<engine::GameObject> nameText;
    engine::Ref<engine::GameObject> descriptionText;
    engine::Ref<engine::GameObject> valueText;
    // Each wrapper is held by pointer, so its address stays the same when the vector grows;
    // removing an entry destroys the wrapper and leaves raw pointers to it dangling.
    std::vector<std::unique_ptr<BattleServingFoodItem>> foodItemList;
    std::vector<std::shared_ptr<CoffeeBuildFoodData>> coffeeBuildFoodDataList;
    uint32_t selectAttribute = 0;
};

}  // namespace client
