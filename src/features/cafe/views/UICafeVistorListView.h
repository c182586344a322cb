#pragma once
// The visitor records tab of the visitor dialog: every visit record of the player's cafe, oldest
// first, in one recycled list; refilled each time the tab shows.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace tvrprotocol {
struct PBVisitRec;
}

namespace client {

class CoffeeBuildModule;
class NormalCircleList;
class UICafeVistorListViewItem;
class UICafeVistorUI;

class UICafeVistorListView : public GameActor {
public:
    UICafeVistorListView(engine::GameObject* root, UICafeVistorUI* dialog);
    ~UICafeVistorListView() override;
    void SetData();
    void OnRegisterCellRefresh(engine::GameObject* cell, int32_t index);
    UICafeVistorListViewItem* GetUICafeVistorListViewItem(engine::GameObject* cell, int32_t index);
    void OnSelfVisible(bool isActive) override;
    void Destory() override;

    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(UICafeVistorListView);

    // Read by tests.
    const std::vector<std::shared_ptr<tvrprotocol::PBVisitRec>>& GetRecords();

private:
    void OnInitCell(engine::GameObject* cell);

    engine::Ref<NormalCircleList> normalCircleList;
    std::vector<std::unique_ptr<UICafeVistorListViewItem>> uICafeVistorListViewItemList;
    UICafeVistorUI* uICafeVistor = nullptr;
    std::shared_ptr<CoffeeBuildModule> model;
    std::vector<std::shared_ptr<tvrprotocol::PBVisitRec>> pBVisitLikeRecList;
    // Read by the list's callbacks, which may come after the view is gone.
    std::shared_ptr<UICafeVistorListView*> mAlive;
};

}  // namespace client
