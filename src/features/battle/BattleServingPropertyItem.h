#pragma once
// One requirement toggle of the serving screen: labelled with a card attribute (card events) or a
// dish tag (dish events), pictured by the tag row of that name, reporting (1 on / 0 off,
// attribute) on every change.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/widgets/GameActor.h"

namespace client {

class BattleServingPropertyItem : public GameActor {
public:
    explicit BattleServingPropertyItem(engine::GameObject* root);
    ~BattleServingPropertyItem() override;
    void SetData(uint32_t eventType, uint32_t attribute, DelegateUtils::Int2Delegate callBack);
    void OnToggleValueChanged(engine::GameObject* go, bool isOn);
    uint32_t GetAttribute();
    void Destory() override;

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(BattleServingPropertyItem);
private:
    engine::Ref<engine::GameObject> text;
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> checkmark;
    uint32_t eventType = 0;
    uint32_t attribute = 0;
    DelegateUtils::Int2Delegate callBack;
    std::shared_ptr<BattleServingPropertyItem*> alive = std::make_shared<BattleServingPropertyItem*>(this);
};

}  // namespace client
