#pragma once
// "uicard_promotion": a card's star-up. The card now and after one more star, the other cards of
// its star as candidates, as many chosen slots as it has stars, the coin cost and the button
// whose refusals name the first missing condition. The server's acceptance closes the view and
// opens the result.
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

class CardFosterUpStarView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uicard_promotion";
    static constexpr const char* SUCCESS_VIEW_NAME = "uicard_promotionsuccess";

    CardFosterUpStarView();

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RefreshAll();
    void RefreshData();
    void RefreshInfoDetail();
    void RefreshChosenList();
    void RefreshBag();
    void OnCircleListCellCallback(engine::GameObject* cell, int32_t index);
    void OnCircleListScroll(engine::Vector2 position, bool byList);
    void CardFosterRefresh(int32_t type);
    void CardNotifyRefresh(int32_t type);
    void OnClickBtnUpStar(engine::GameObject* go);
    void OnClickBtnBack(engine::GameObject* go);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(CardFosterUpStarView);

    std::map<engine::GameObject*, CardFosterBagItemGO*> mDicCardItemGO;
    std::vector<std::shared_ptr<tvrprotocol::PBItem>> mListItem;
    uint32_t mCardSID = 0;
    std::shared_ptr<CCardData> mCard;
    std::shared_ptr<CCardData> mNewCardData;

    std::string mStringButtonBack = "ButtonBack";
    std::string mStringButtonUpStar = "ButtonUpStar";
    std::string mStringChosenPanel = "ChosenPanel";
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

class CardFosterUpStarSuccessView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uicard_promotionsuccess";

    CardFosterUpStarSuccessView();

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RefreshAll();
    void OnClickMask(engine::GameObject* go);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(CardFosterUpStarSuccessView);

    std::shared_ptr<CCardData> mOldCardData;
    std::shared_ptr<CCardData> mNewCardData;
};

}  // namespace client
