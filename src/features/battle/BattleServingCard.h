/*
 * Declares the card counterpart of a serving list: a BattleServingCardItem for each list cell, and
 * the BattleServingCard that owns those items and the cards they show. The controller plugs into
 * BattleServingBase by overriding its data, toggle, talk, button and cell hooks, while the
 * OnNormalCircle methods and OnRegisterCellRefresh take the cell a list event is about. Cards are
 * shared pointers, so the list and the cell items can hold the same object. ShowStatus records
 * which of the panel's views is current.
 */
#pragma once
// The card list of a card event. After the customer's lines the suggestion panel shows the
// planned card (PitchOn); from there the player serves it or opens the list (SelectList) to pick
// another one. Serving records the card, shows its picture ("uistage_cg"), plays the star
// balance and hands the reaction to the screen.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/battle/BattleCardData.h"
#include "features/battle/BattleServingBase.h"
#include "features/battle/UIStage_Serving_CoffeeTalk_Selected.h"

namespace client {

class CCardData;

class BattleServingCardItem : public GameActor {
public:
    static constexpr int32_t itemNodeCount = 2;

    BattleServingCardItem(engine::GameObject* cell, int32_t index);
    void SetData(std::shared_ptr<BattleCardData> card, const std::vector<int32_t>& attributeList);
    void InitItemNode();
    // What param holds depends on type. Reading it with std::any_cast needs the exact stored type:
    // a bool put in is not found when an int32_t is asked for.
    void OnBattleCardDataChanged(BattleCardDataUpdateType type, std::any param);
    int32_t GetIndex();
    void Destory() override;

    // The qualified name switches off virtual dispatch, so this runs GameActor's version although
    // Destory is overridden here. A plain Destory() call would land in the override again.
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(BattleServingCardItem);
private:
    void InitAsset();

    engine::Ref<engine::GameObject> itemNode;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::GameObject> mask;
    // Shared, so the card stays alive as long as this cell holds it, even after a list rebuild has
    // dropped it elsewhere.
    std::shared_ptr<BattleCardData> battleCardData;
    std::vector<engine::Ref<engine::GameObject>> itemNodeList;
    int32_t index = 0;
};

class BattleServingCard : public BattleServingBase {
public:
    enum class ShowStatus : int32_t { None = 0, PitchOn = 1, SelectList = 2 };
    static constexpr int32_t propertyItemNodeCount = 5;
    static constexpr uint32_t kEmptyPlateText = 338;
    static constexpr uint32_t kTwoAttributesText = 452;
    static constexpr uint32_t kOneAttributeText = 453;

    BattleServingCard(engine::GameObject* root, UIBattleServing* serving);
    ~BattleServingCard() override;
    void SetData(const tvrtemplate::BATTLEUNIT* unit) override;
    void OnToggleValueChanged(int32_t isOn, int32_t attribute) override;
    void OnCustomerTalkCallBack() override;
    void OnButtonClick(engine::GameObject* go) override;
    void Clear() override;
    void Destory() override;

    void SetShowStatus(ShowStatus status);
    ShowStatus GetShowStatus();
    void PlayCardAnimationBySelect();
    bool IsCanSelect();
    void SetBattleCardDataList(bool initCircleList, int32_t attr);
    void UpdateTalkSlider(bool isInit);
    void SetDefaultTalkSlider();
    // Static, so the thresholds and the unit must be passed in; it cannot read the battle unit or
    // the screen kept by an instance.
    static uint32_t GetScoreComment(uint32_t scoreNum, const std::vector<uint32_t>& thresholdValus, const tvrtemplate::BATTLEUNIT* unit);
    void SetTipsCardNodeState(bool state, const std::shared_ptr<BattleCardData>& card, int32_t itemIndex);
    void SetPropertyItemData(int32_t index, const std::string& tagName, uint32_t value);
    void InitPropertyList();
    void PlayCardAnimation();
    void OnPlayCardAnimation(engine::GameObject* go);
    void OnNormalCircleInitListCell(engine::GameObject* cell);
    void OnNormalCircleInitListCellClick(engine::GameObject* cell);
    void OnNormalCircleInitListCellLongPress(engine::GameObject* cell);
    void OnNormalCircleInitListCellLongPressRelease(engine::GameObject* cell);
    void OnRegisterCellRefresh(engine::GameObject* cell, int32_t index);
    // Returns a borrowed pointer. The items belong to cardItemList, so use the result at once and
    // don't keep it past a change to that vector.
    BattleServingCardItem* GetBattleServingCardItem(engine::GameObject* cell);
    void OnPlayerSelectSaved();
    void OnCgPlayCallBack();
    void OnAuncelCallBack();
    // All four lists are passed by pointer to const: the search can't alter the caller's vectors,
    // though the cards they point to are not const.
    std::shared_ptr<CCardData> GetMaxScoreCardByAttributes(const std::vector<std::shared_ptr<CCardData>>* cards,
                                                           const std::vector<uint32_t>* attributes,
                                                           const std::vector<std::shared_ptr<CCardData>>* ignoreCards,
                                                           const std::vector<uint32_t>* ignoreAttributes);
    uint32_t GetScoreExpression(uint32_t scoreNum);
    // The result is a number, not a bool. To use it in a std sort, test it with "< 0"; passed
    // straight through, -1 and 1 would both convert to true and break the ordering.
    int32_t SortCardData(const BattleCardData& c1, const BattleCardData& c2);
    int32_t SortCardDataAll(const BattleCardData& c1, const BattleCardData& c2);
    // Returns a reference to a vector rather than a copy. An index or iterator taken from it is
    // void once the list is filled anew.
    const std::vector<std::shared_ptr<BattleCardData>>& GetShownCards();
    const std::vector<int32_t>& GetAttributeList();
    UIStage_Serving_CoffeeTalk_Selected* GetCoffeeTalk();

    // Each BaseProxy_ method names its base class explicitly, which reaches the base behaviour
    // without entering the override of this class.
    void BaseProxy_SetData(const tvrtemplate::BATTLEUNIT* unit) { BattleServingBase::SetData(unit); }
    void BaseProxy_OnToggleValueChanged(int32_t isOn, int32_t attribute) { BattleServingBase::OnToggleValueChanged(isOn, attribute); }
    void BaseProxy_OnCustomerTalkCallBack() { BattleServingBase::OnCustomerTalkCallBack(); }
    void BaseProxy_OnButtonClick(engine::GameObject* go) { BattleServingBase::OnButtonClick(go); }
    void BaseProxy_Clear() { BattleServingBase::Clear(); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(BattleServingCard);
protected:
    void OnCellClick(engine::GameObject* cell) override;
    void OnCellLongPress(engine::GameObject* cell) override;
    void OnCellLongPressRelease(engine::GameObject* cell) override;
    void PlayListAnimation() override;

private:
    void InitAsset();
    NormalCircleList* List();
    std::shared_ptr<CCardData> PlateCard();

    engine::Ref<engine::GameObject> tipsCardNode;
    engine::Ref<engine::GameObject> nameText;
    engine::Ref<engine::GameObject> descriptionText;
    // Sole owner of the items. When the vector grows, only the unique pointers move, so the
    // address of an item stays valid until its entry is removed.
    std::vector<std::unique_ptr<BattleServingCardItem>> cardItemList;
    std::vector<std::shared_ptr<BattleCardData>> battleCardDataList;
    std::vector<int32_t> attributeList;
    std::shared_ptr<CCardData> twoAttributesMaxScoreCard;
    std::shared_ptr<CCardData> aAttributesMaxScoreCard;
    std::shared_ptr<CCardData> bAttributesMaxScoreCard;
    // Stays None until a status is set, so None also stands for a panel that has shown neither the
    // planned card nor the list.
    ShowStatus nowStatus = ShowStatus::None;
    std::unique_ptr<UIStage_Serving_CoffeeTalk_Selected> uiStage_Serving_CoffeeTalk_Selected;
};

}  // namespace client
