#pragma once
// "uicard_rankup": a card's upgrade. The card now and after one more upgrade, its other copies
// and the common upgrade cards of its quality as candidates, the one chosen slot, the coin cost
// and the button whose refusals name the first missing condition. The server's acceptance opens
// the result over the reloaded view, or closes the view first once the last upgrade is reached.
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

class CardFosterUpgradeView : public CardFosterCandidateView {
public:
    static constexpr const char* VIEW_NAME = "uicard_rankup";
    static constexpr const char* SUCCESS_VIEW_NAME = "uicard_rankupsuccess";

    CardFosterUpgradeView();

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RefreshAll() override;
    void RefreshData();
    void RefreshInfoDetail();
    void RefreshChosenSlot();
    void RefreshBag();
    void OnCircleListCellCallback(engine::GameObject* cell, int32_t index) override;
    void OnCircleListScroll(engine::Vector2 position, bool byList) override;
    void CardFosterRefresh(int32_t type) override;
    void CardNotifyRefresh(int32_t type) override;
    void OnClickBtnUpgrade(engine::GameObject* go);
    void OnClickBtnBack(engine::GameObject* go) override;

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(CardFosterUpgradeView);

    std::string mStringButtonUpgrade = "ButtonUpgrade";
    std::string mStringChosenSlot = "ChosenSlot";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class CardFosterUpgradeSuccessView : public CardFosterResultView {
public:
    static constexpr const char* VIEW_NAME = "uicard_rankupsuccess";

    CardFosterUpgradeSuccessView();

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RefreshAll() override;
    void OnClickMask(engine::GameObject* go) override;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(CardFosterUpgradeSuccessView);
};

}  // namespace client
