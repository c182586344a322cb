#pragma once
// One visit record in the visitor list: who did what at the player's cafe, with a button to visit
// that player's cafe in turn.
#include <memory>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace tvrprotocol {
struct PBVisitRec;
}

namespace client {

class UICafeVistorListViewItem : public GameActor {
public:
    explicit UICafeVistorListViewItem(engine::GameObject* cell);
    void SetData(std::shared_ptr<tvrprotocol::PBVisitRec> record);
    void OnButtonClick(engine::GameObject* go);
    // Drops the record only: the cell object belongs to the list.
    void Destory() override;
    std::shared_ptr<tvrprotocol::PBVisitRec> GetData();

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(UICafeVistorListViewItem);

private:
    engine::Ref<engine::GameObject> playerNode, head, nameText, objectText, buttonVisit;
    std::shared_ptr<tvrprotocol::PBVisitRec> data;
};

}  // namespace client
