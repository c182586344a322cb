#pragma once
// "UICafe_PrayerSet": choosing the own pray card among the player's cards above quality 3,
// through the visit component's card filter. A tap selects a card or, on the selected one,
// clears the selection; confirming sends the choice only when it differs from the pray card,
// and the server's confirmation closes the view.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "features/cafe/views/CoffeeBuildPlayerSetItem.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CCardData;
class CoffeeBuildModule;
class HugeCard;
class NormalCircleList;

class CoffeeBuildPlayerSetUI : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_PrayerSet";
    static constexpr const char* CARD_FILTER_VIEW = "uifilter_card";

    CoffeeBuildPlayerSetUI();
    ClientOrientation GetRequireOrientation() override;
    void Init(std::any param) override;
    void SetData();
    // The selection and the large card from the pray card; then closes the view when asked.
    void UpdateSingleCard(bool isClose);
    void UpdateCardDataList();
    void OnCoffeeBuildModuleRefresh(int32_t type, std::any param);
    void OnFilterRefresh(int32_t type, std::any param);
    void OnRegisterCellRefresh(engine::GameObject* cell, int32_t index);
    CoffeeBuildPlayerSetItem* GetCoffeeBuildPlayerSetItem(engine::GameObject* cell, int32_t index);
    void OnItemClick(std::shared_ptr<CCardData> card);
    void UpdateSelectCardData(uint32_t sid);
    void OnButtonClick(engine::GameObject* go);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(CoffeeBuildPlayerSetUI);

    // Read by tests.
    std::shared_ptr<CCardData> GetCurrentSelectData() {
        HOTFIX_FN(CoffeeBuildPlayerSetUI, GetCurrentSelectData, 0);
        return currentSelectData;
    }
    const std::vector<std::shared_ptr<CCardData>>& GetCardDataList() {
        HOTFIX_FN(CoffeeBuildPlayerSetUI, GetCardDataList, 0);
        return cardDataList;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCellCreated(engine::GameObject* cell);
    uint32_t SelectedSid();

    engine::Ref<engine::GameObject> buttonBack, singleCardCollider, buttonFilter, buttonSure;
    engine::Ref<HugeCard> singleCard;
    engine::Ref<NormalCircleList> normalCircleList;
    std::vector<std::unique_ptr<CoffeeBuildPlayerSetItem>> coffeeBuildPlayerSetItemList;
    std::vector<std::shared_ptr<CCardData>> cardDataList;
    std::shared_ptr<CoffeeBuildModule> model;
    std::shared_ptr<CCardData> currentSelectData;
};

}  // namespace client
