#pragma once
// "uistage_serving": one serving event of a serving battle. Opened with a BattleViewInitParam
// holding the event's battle unit id; it shows the customer, the score counters and the score
// bar, reacts to the served score by the unit's three thresholds and calls closeCallBack once
// per event. The leave button asks first and then ends the battle as a leave.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Hotfix.h"
#include "features/battle/BattleViewInitParam.h"
#include "features/battle/CoffeeShopBattleConfig.h"
#include "ui/framework/UIDialog.h"

namespace tvrtemplate {
struct BATTLEUNIT;
}

namespace client {

class BattleServingBase;
class BattleServingPlateItem;
class BattleServingPropertyItem;
class BattleServingSliderStar;
class BattleServingTalks;
class NormalCircleList;
class CoffeeShopBattleData;
class Live2DRender;

class UIBattleServing : public UIDialog {
public:
    static constexpr int32_t kServingItemAsset = 10805;
    static constexpr uint32_t kFoodBonusPrefixText = 228;
    static constexpr uint32_t kCardBonusPrefixText = 229;
    static constexpr uint32_t kLeaveConfirmText = 232;
    static constexpr float kCountTime = 0.5f;
    // The tutorial's messages of the serving screen: the screen has opened, the choice begins.
    static constexpr int32_t kTutorialWarNewSection = 7;
    static constexpr int32_t kTutorialWarChooseCardUIOK = 6;

    UIBattleServing();
    ~UIBattleServing() override;
    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void LoadDialogFinish() override;
    void Close() override;

    void SetData(uint32_t battleUnitId);
    void SetObjectHide(bool isActive);
    void SetCustomerTalk();
    void OnCustomerTalkCallBack();
    const tvrtemplate::BATTLEUNIT* GetBattleUnit();

    void OnButtonClick(engine::GameObject* go);
    void SetOkButtonState(bool state);

    void UpdateScore(uint32_t scoreNum, uint32_t addNum, uint32_t type);
    void SetSliderPercent(float percent);
    void OnSliderValueChange(float value);

    void OnPlayerSelected(uint32_t type);
    // The comment text of the band the score falls in; 0 without a unit of three thresholds.
    uint32_t GetScoreComment(uint32_t scoreNum);
    void SetCustomerCommentTalk(uint32_t comment);
    void FinishComment();

    void SetExpressionBgImage(int32_t expressionId);
    void SetExpressionBgModel(uint32_t assetid, const std::string& motionName, const std::string& expressionName);
    void SetExpressionBgModelByCurAssetId(const std::string& motionName, const std::string& expressionName);
    void OnModelRenderReady(Live2DRender* render);
    void SetExpressionBgImageOrModel(uint32_t scoreNum);
    uint32_t GetScoreExpressionImg(uint32_t scoreNum);
    std::pair<std::string, std::string> GetScoreMotionAndExpressionModel(uint32_t scoreNum);

    // The requirement toggles: one per entry, cloned from "Toggle" and named "PropertyItem_<i>".
    void SetReqAttributes(uint32_t eventType, const std::vector<uint32_t>& reqAttributes);
    void SetReqAttributesTrue(const std::vector<uint32_t>& reqAttributes);
    void OnToggleValueChanged(int32_t isOn, int32_t attribute);
    void UpdateConfirmButtonState();
    // The talk layer's meter while a card is chosen, and hiding its current bubble.
    void SetTalkSlider(uint32_t scoreTextId, uint32_t scoreNum, const std::vector<uint32_t>& thresholdValus);
    void HideCurrentTalk();

    BattleServingSliderStar* GetSliderStar();
    BattleServingTalks* GetBattleServingTalks();
    BattleServingPlateItem* GetPlateItem();
    BattleServingBase* GetBattleServingBase();
    NormalCircleList* GetNormalCircleListFood();
    NormalCircleList* GetNormalCircleListCard();
    bool IsServing();
    void SetIsServing(bool serving);

    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_LoadDialogFinish() { UIDialog::LoadDialogFinish(); }
    void BaseProxy_Close() { UIDialog::Close(); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(UIBattleServing);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Band of a served score: 0 low, 1 middle, 2 high; -1 without a unit of three thresholds.
    int32_t ScoreBand(uint32_t scoreNum);
    void CallCloseCallBack();
    void CountTo(engine::GameObject* counter, uint32_t scoreNum);
    void OnLeaveAnswer(bool yes);

    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::GameObject> guestImage;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> plateNode;
    engine::Ref<engine::GameObject> requireNode;
    engine::Ref<engine::GameObject> foodOkButton;
    engine::Ref<engine::GameObject> cardOkButton;
    engine::Ref<engine::GameObject> scoreCardNode;
    engine::Ref<engine::GameObject> scoreCard;
    engine::Ref<engine::GameObject> scoreCardAdd;
    engine::Ref<engine::GameObject> scoreFoodNode;
    engine::Ref<engine::GameObject> scoreFood;
    engine::Ref<engine::GameObject> scoreFoodAdd;
    engine::Ref<engine::GameObject> foodSlider;
    engine::Ref<engine::GameObject> fX_UI_xinman_01;
    engine::Ref<engine::GameObject> toggle;
    engine::Ref<engine::GameObject> cardListBg;
    engine::Ref<engine::GameObject> cardListBgFood;
    engine::Ref<engine::GameObject> sliderAll;
    engine::Ref<engine::GameObject> roleModel;
    engine::Ref<engine::GameObject> talks;
    std::unique_ptr<BattleServingTalks> battleServingTalks;
    std::unique_ptr<BattleServingSliderStar> battleServingSliderStar;
    std::unique_ptr<BattleServingPlateItem> plateItem;
    std::vector<std::unique_ptr<BattleServingPropertyItem>> propertyItemList;
    std::unique_ptr<BattleServingBase> battleServingBase;
    engine::Ref<engine::GameObject> position_1;
    engine::Ref<NormalCircleList> normalCircleListFood;
    engine::Ref<NormalCircleList> normalCircleListCard;
    std::vector<engine::Ref<engine::GameObject>> hideObjectList;
    std::shared_ptr<CoffeeShopBattleData> coffeeShopBattleData;
    std::shared_ptr<BattleViewInitParam> openParam;
    bool isServing = false;
    uint32_t battleUnitId = 0;
    const tvrtemplate::BATTLEUNIT* battleUnit = nullptr;
    engine::Ref<Live2DRender> m_Render;
    uint32_t curModelAssetId = 0;
};

}  // namespace client
