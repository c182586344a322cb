#pragma once
// "UICafe_PrayerList": the player's friends with their pray cards (those with one first), a
// refresh at most every 10 seconds, and the way to the player's own pray card choice.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "engine/scene/GameObject.h"
#include "features/cafe/views/CoffeeBuildPlayerListItem.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBFriend;
}

namespace client {

class CoffeeBuildModule;
class NormalCircleList;

class CoffeeBuildPlayerListUI : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_PrayerList";
    static constexpr uint32_t kTextRefreshWait = 647;
    static constexpr float kRefreshCDSeconds = 10.0f;

    CoffeeBuildPlayerListUI();
    ClientOrientation GetRequireOrientation() override;
    void Init(std::any param) override;
    void SetData();
    void SetFriendData();
    void FriendModelRefresh(int32_t type, std::any param);
    void OnRegisterCellRefresh(engine::GameObject* cell, int32_t index);
    // The cell wrapper of that cell object; none when the list never made one for it.
    CoffeeBuildPlayerListItem* GetUICafeVistorListViewItem(engine::GameObject* cell, int32_t index);
    void OnButtonClick(engine::GameObject* go);
    void OnCDTimerFinish();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(CoffeeBuildPlayerListUI);

    // Read by tests.
    const std::vector<std::shared_ptr<tvrprotocol::PBFriend>>& GetFriendList() {
        HOTFIX_FN(CoffeeBuildPlayerListUI, GetFriendList, 0);
        return friendList;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCellCreated(engine::GameObject* cell);

    engine::Ref<engine::GameObject> bg, emptyText, buttonRefresh, buttonSetCard;
    engine::Ref<NormalCircleList> normalCircleList;
    std::vector<std::unique_ptr<CoffeeBuildPlayerListItem>> coffeeBuildPlayerListItemList;
    std::shared_ptr<CoffeeBuildModule> model;
    std::vector<std::shared_ptr<tvrprotocol::PBFriend>> friendList;
    bool isRefreshCD = true;
    DelegateUtils::VoidDelegate cdTimer;
};

}  // namespace client
