#pragma once
// One visit reward: the interaction total it needs, what it gives and whether it was collected.
#include <memory>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace tvrtemplate {
struct SOCIAL_PRIZE;
}

namespace client {

class UICafeVisitRewardItem : public GameActor {
public:
    explicit UICafeVisitRewardItem(engine::GameObject* cell);
    void SetData(std::shared_ptr<tvrtemplate::SOCIAL_PRIZE> row);
    void Destory() override;

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(UICafeVisitRewardItem);

private:
    engine::Ref<engine::GameObject> visitValueText, rewardsText, check;
};

}  // namespace client
