#pragma once
// "uievent_pointsitemlist": the points shop of an activity. One tab per open exchange group, the
// selected group's entries with their reward, unlock condition, price and a button whose look
// tells whether it can be exchanged, the points and tokens bars, and the countdowns of the group
// and of each entry's limit reset. Points-only entries are claimed from the list; the others open
// the exchange dialog.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace tvrtemplate {
struct BONUS;
struct BONUS_MAIN;
}  // namespace tvrtemplate

namespace client {

class BonusShop_UIRoot;

enum class ExchangeButtonStatus : int32_t {
    Exchange_ResourceNotEnough = 0,
    Exchange = 1,
    AlreadyExchange = 2,
    Luck = 3,  // not unlocked yet
    None = 4,
};

class BonusShopView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uievent_pointsitemlist";
    static constexpr const char* EXCHANGE_VIEW_NAME = "uievent_pointsexchange";
    // The unlock condition ({0}: points), the countdown line ({0}: a time string), and the time
    // strings: days and hours, hours and minutes, minutes and seconds, seconds.
    static constexpr uint32_t kTextOpenCondition = 326;
    static constexpr uint32_t kTextCountDown = 327;
    static constexpr uint32_t kTextDaysHours = 332;
    static constexpr uint32_t kTextHoursMinutes = 333;
    static constexpr uint32_t kTextMinutesSeconds = 334;
    static constexpr uint32_t kTextSeconds = 335;

    BonusShopView();
    ~BonusShopView() override;

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RefreshShowUI();
    void OnInitToggleCellCallback(engine::GameObject* cell);
    void OnRefreshToggleCellCallback(engine::GameObject* cell, int32_t index);
    void OnToggleCellCallback(engine::GameObject* cell, bool isOn);
    void OnInitExchangeCellCallback(engine::GameObject* cell);
    void OnRefreshExchangeCellCallback(engine::GameObject* cell, int32_t index);
    // The parameter is the cell (an engine::Ref<engine::GameObject>).
    void CountDownCallback(std::any cell);
    void OnButtonExchangeCallback(engine::GameObject* cell);
    void SetShopCountDown();
    ExchangeButtonStatus GetButtonStatusByBonusId(uint32_t bonusMainId, uint32_t bonusId);
    std::string GetTimeStrByBonusId(uint32_t bonusId);
    std::string GetTimeStrByBonusMainId(uint32_t bonusMainId);
    void OnButtonBackCallBack(engine::GameObject* obj);
    void BonusShopModelRefresh(int32_t kind, std::any param);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t textId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);

    // Read by tests.
    uint32_t BonusMainId() {
        HOTFIX_FN(BonusShopView, BonusMainId, 0);
        return bonusMainId;
    }
    // The entries listed, by id, in the order of the list's cells (cell i shows entry i).
    std::vector<uint32_t> ListedBonusIds();

    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(BonusShopView);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Arms the one-second reset countdown of a cell, replacing the one pending for it.
    void ArmCellCountDown(engine::GameObject* cell);
    void RemoveAllCountDowns();
    // The entry a cell shows by its name; null when the name is no index of the list.
    tvrtemplate::BONUS* EntryOfCell(engine::GameObject* cell);

    bool isInitData = false;
    std::unique_ptr<BonusShop_UIRoot> mBonusShop_UIRoot;
    uint32_t activityId = 0;
    uint32_t bonusMainId = 0;
    std::vector<tvrtemplate::BONUS_MAIN*> nowBonusMainList;
    std::vector<tvrtemplate::BONUS*> nowShopBonusList;
    // One countdown callback per cell, so that a cell's pending tick can be replaced alone.
    std::map<engine::GameObject*, DelegateUtils::ObjectDelegate> mCellCountDowns;
};

}  // namespace client
