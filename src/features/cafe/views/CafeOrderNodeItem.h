#pragma once
// the order node of the cafe main bar. Stand-in (docs/stand-ins.md): construction and the calls below are recorded.
#include <memory>

#include "core/Hotfix.h"

#include "ui/widgets/GameActor.h"

namespace tvrprotocol {
struct PBCafeBusinessStatusNotify;
}

namespace client {

class UICoffeeBuild;

class CafeOrderNodeItem : public GameActor {
public:
    CafeOrderNodeItem(engine::GameObject* node, UICoffeeBuild* root);
    void ResetActiveState();
    // Recorded; the node's object stays (it goes with the bar).
    void Destory() override;

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CafeOrderNodeItem);
};

}  // namespace client
