#pragma once
// "uistage_entry": the panel before a battle stage. It shows the stage's picture, customer, name
// and stars, what it asks of cards and dishes, its rewards, the cost of a play and the plays
// left, and offers start, quick finish once or several times, and the buy-back of used-up plays.
// Below the free star count a quick finish spends an item: the view asks first (unless told not
// to) and offers a purchase when the item runs short.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class StageEntry_UIRoot;
struct QuickBattleUseItemMsgBoxReturn;

class StageEntryView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uistage_entry";
    static constexpr const char* SWEEP_VIEW_NAME = "uistage_sweep";

    // The shop item offered when the quick finish's item runs short, as the shop above gives it.
    struct ShopOffer {
        uint32_t priceCount = 0;  // first price of one unit
        uint32_t itemCount = 0;   // count of the first thing one unit gives; 0 when it gives none
        uint32_t costName = 0;    // text id of the first price's currency
        // Whether the player can pay that many units at the first price, without the limit test.
        std::function<bool(uint32_t num)> canBuy;
    };
    using ShopOfferHook = Hook<std::optional<ShopOffer>(uint32_t templateType, uint32_t id)>;
    static inline ShopOfferHook sShopOfferHook{"StageEntryView:ShowItemNotEnoughTips"};
    using ShopBuyHook = Hook<void(uint32_t category, uint32_t id, uint32_t num, uint32_t price)>;
    static inline ShopBuyHook sShopBuyHook{"StageEntryView:SendShopBuy"};
    // Sets up a dish row's left label as the kitchen's food-tag item does.
    using FoodTagItemHook = Hook<void(engine::GameObject* node)>;
    static inline FoodTagItemHook sFoodTagItemHook{"StageEntryView:CoffeeBuildFoodTagItem"};

    StageEntryView();
    ~StageEntryView() override;
    void Init(std::any param) override;
    void RegisterEvent();
    void SetAttrData();
    void RefreshShowUI();
    void SetCardData(uint32_t stage);
    void SetButtonStatus(uint32_t stage);
    void OnRefreshRewardNodeListCellCallback(engine::GameObject* cell, int32_t index);
    void OnInitRewardNodeListCellCallback(engine::GameObject* cell);
    void OnButtonStartCallBack(engine::GameObject* go);
    void OnButtonOnceCallBack(engine::GameObject* go);
    void OnButtonMultipleCallBack(engine::GameObject* go);
    void QuickFinish(uint32_t runs);
    void ShowUseItemTips(uint32_t runs);
    void MsgBoxButtonBackPrefs(std::shared_ptr<QuickBattleUseItemMsgBoxReturn> answer, uint32_t runs);
    void MsgBoxButtonBack(bool confirmed, uint32_t runs);
    void ShowItemNotEnoughTips();
    std::string GetTextFromLanguage(uint32_t textId);
    void TollgateModelRefresh(int32_t kind, std::any param);
    void StageEntryModelRefresh(int32_t kind, std::any param);
    void SetText(engine::GameObject* node, const std::string& text);
    void SetText(engine::GameObject* node, uint32_t textId);
    void SetSprite(engine::GameObject* node, uint32_t pictureId);
    void SetSprite(engine::GameObject* node, int32_t pictureId);
    void SetActive(engine::GameObject* node, bool show);

    uint32_t GetStageId();
    const std::vector<uint32_t>& GetFeelingList();
    const std::vector<uint32_t>& GetFoodList();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(StageEntryView);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Fills one side of a requirement row: "Icon" and "LabelBg" from the rows named by the label.
    void SetPropertySide(engine::GameObject* property, const std::string& name);
    engine::GameObject* CloneRequirementRow(engine::GameObject* lineTemplate, engine::GameObject** left, engine::GameObject** right);
    void OnSlideInComplete();
    void CloseSelf();

    uint32_t stageId = 0;
    bool isInitData = false;
    std::unique_ptr<StageEntry_UIRoot> mStageEntry_UIRoot;
    std::vector<uint32_t> feelingList;
    std::vector<uint32_t> foodList;
    // Read by callbacks that may come after the view is gone (the slide-in's end, the boxes).
    std::shared_ptr<StageEntryView*> mAlive;
};

}  // namespace client
