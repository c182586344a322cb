#pragma once
// "uicard_rankup": a card's upgrade. The card now and after one more upgrade, its other copies
// and the common upgrade cards of its quality as candidates, the one chosen slot, the coin cost
// and the button whose refusals name the first missing condition. The server's acceptance opens
// the result over the reloaded view, or closes the view first once the last upgrade is reached.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBItem;
}

namespace client {

class CCardData;
class CardFosterBagItemGO;
class NormalCircleList;

class CardFosterUpgradeView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uicard_rankup";
    static constexpr const char* SUCCESS_VIEW_NAME = "uicard_rankupsuccess";

    CardFosterUpgradeView();

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RefreshAll();
    void RefreshData();
    void RefreshInfoDetail();
    void RefreshChosenSlot();
    void RefreshBag();
    void OnCircleListCellCallback(engine::GameObject* cell, int32_t index);
    void OnCircleListScroll(engine::Vector2 position, bool byList);
    void CardFosterRefresh(int32_t type);
    void CardNotifyRefresh(int32_t type);
    void OnClickBtnUpgrade(engine::GameObject* go);
    void OnClickBtnBack(engine::GameObject* go);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(CardFosterUpgradeView);

    std::map<engine::GameObject*, CardFosterBagItemGO*> mDicCardItemGO;
    std::vector<std::shared_ptr<tvrprotocol::PBItem>> mListItem;
    uint32_t mCardSID = 0;
    std::shared_ptr<CCardData> mCard;
    std::shared_ptr<CCardData> mNewCardData;

    std::string mStringButtonBack = "ButtonBack";
    std::string mStringButtonUpgrade = "ButtonUpgrade";
    std::string mStringChosenSlot = "ChosenSlot";
    std::string mStringTextEmpty = "TextEmpty";
    std::string mStringScrollView = "ScrollView";
    std::string mStringCardCG = "CardCG";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    NormalCircleList* mList = nullptr;
};

class CardFosterUpgradeSuccessView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uicard_rankupsuccess";

    CardFosterUpgradeSuccessView();

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RefreshAll();
    void OnClickMask(engine::GameObject* go);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(CardFosterUpgradeSuccessView);

    std::shared_ptr<CCardData> mOldCardData;
    std::shared_ptr<CCardData> mNewCardData;
};

}  // namespace client
