#pragma once
// "uicard_promotion": a card's star-up. The card now and after one more star, the other cards of
// its star as candidates, as many chosen slots as it has stars, the coin cost and the button
// whose refusals name the first missing condition. The server's acceptance closes the view and
// opens the result.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "features/card/CardFosterCandidateView.h"
#include "features/card/CardFosterResultView.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CCardData;

class CardFosterUpStarView : public CardFosterCandidateView {
public:
    static constexpr const char* VIEW_NAME = "uicard_promotion";
    static constexpr const char* SUCCESS_VIEW_NAME = "uicard_promotionsuccess";

    CardFosterUpStarView();

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RefreshAll() override;
    void RefreshData();
    void RefreshInfoDetail();
    void RefreshChosenList();
    void RefreshBag();
    void OnCircleListCellCallback(engine::GameObject* cell, int32_t index) override;
    void OnCircleListScroll(engine::Vector2 position, bool byList) override;
    void CardFosterRefresh(int32_t type) override;
    void CardNotifyRefresh(int32_t type) override;
    void OnClickBtnUpStar(engine::GameObject* go);
    void OnClickBtnBack(engine::GameObject* go) override;

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(CardFosterUpStarView);

    std::string mStringButtonUpStar = "ButtonUpStar";
    std::string mStringChosenPanel = "ChosenPanel";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class CardFosterUpStarSuccessView : public CardFosterResultView {
public:
    static constexpr const char* VIEW_NAME = "uicard_promotionsuccess";

    CardFosterUpStarSuccessView();

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RefreshAll() override;
    void OnClickMask(engine::GameObject* go) override;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(CardFosterUpStarSuccessView);
};

}  // namespace client
