#pragma once
// The visit-amount node of the visitor dialog: the interaction total against the next reward's
// demand, and a collect button that claims the next reward due or, with none due, opens the
// reward list. Stand-in (docs/stand-ins.md) for the cafe hall's own node: only what the visitor
// dialog shows.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace engine {
class Slider;
}

namespace client {

class CoffeeBuildModule;
class UICafeVistorUI;

class VisitAmountNodeItem : public GameActor {
public:
    VisitAmountNodeItem(engine::GameObject* node, UICafeVistorUI* dialog);
    ~VisitAmountNodeItem() override;
    void SetData();
    void OnModelDataUpdate(int32_t type, std::any param);
    void OnButtonCollectClick(engine::GameObject* go);
    // Removes the subscription; the node's object goes with the dialog.
    void Destory() override;

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(VisitAmountNodeItem);

private:
    engine::Ref<engine::GameObject> visitValueText, buttonCollect, redPoint;
    engine::Ref<engine::Slider> slider;
    std::shared_ptr<CoffeeBuildModule> model;
    std::shared_ptr<VisitAmountNodeItem*> mAlive;
};

}  // namespace client
