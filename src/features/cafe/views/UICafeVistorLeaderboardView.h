#pragma once
// The leaderboard tab of the visitor dialog: the player's friends by their visit count, largest
// first. It follows the friend model from construction to Destory, so friend data that arrives
// while the other tab shows refills this list too.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace tvrprotocol {
struct PBFriend;
}

namespace client {

class CoffeeBuildModule;
class FriendModel;
class NormalCircleList;
class UICafeVistorLeaderboardViewItem;
class UICafeVistorUI;

class UICafeVistorLeaderboardView : public GameActor {
public:
    UICafeVistorLeaderboardView(engine::GameObject* root, UICafeVistorUI* dialog);
    ~UICafeVistorLeaderboardView() override;
    void SetData();
    void SetFriendData();
    void FriendModelRefresh(int32_t type, std::any param);
    void OnRegisterCellRefresh(engine::GameObject* cell, int32_t index);
    UICafeVistorLeaderboardViewItem* GetUICafeVistorLeaderboardViewItem(engine::GameObject* cell, int32_t index);
    void OnSelfVisible(bool isActive) override;
    void Destory() override;

    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(UICafeVistorLeaderboardView);

    // Read by tests.
    const std::vector<std::shared_ptr<tvrprotocol::PBFriend>>& GetFriends();

private:
    void OnInitCell(engine::GameObject* cell);

    engine::Ref<NormalCircleList> normalCircleList;
    std::vector<std::unique_ptr<UICafeVistorLeaderboardViewItem>> uICafeVisotrLeaderboardViewItem;
    UICafeVistorUI* uICafeVistor = nullptr;
    std::shared_ptr<CoffeeBuildModule> model;
    std::shared_ptr<FriendModel> friendModel;
    std::vector<std::shared_ptr<tvrprotocol::PBFriend>> friendList;
    std::shared_ptr<UICafeVistorLeaderboardView*> mAlive;
};

}  // namespace client
