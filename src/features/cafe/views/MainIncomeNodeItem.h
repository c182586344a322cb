#pragma once
// the income node of the cafe main bar. Stand-in (docs/stand-ins.md): construction and the calls below are recorded.
#include <memory>

#include "core/Hotfix.h"

#include "ui/widgets/GameActor.h"

namespace tvrprotocol {
struct PBCafeBusinessStatusNotify;
}

namespace client {

class UICoffeeBuild;

class MainIncomeNodeItem : public GameActor {
public:
    MainIncomeNodeItem(engine::GameObject* node, UICoffeeBuild* root);
    // Records the gold and the stored experience of the status.
    void SetCurrentGold(const std::shared_ptr<tvrprotocol::PBCafeBusinessStatusNotify>& status);
    // The collect button, the node's child "mainButtonCollect"; a tap is recorded as
    // "MainIncomeNodeItem.Collect".
    engine::Ref<engine::GameObject> mainButtonCollect;
    void OnCollectClick(engine::GameObject* go);

    // Recorded; the node's object stays (it goes with the bar).
    void Destory() override;

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(MainIncomeNodeItem);
};

}  // namespace client
