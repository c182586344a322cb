#pragma once
// One candidate card of the pray card choice: its item, the selection mark and the limited-time
// mark; a tap hands the card to the choice view.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "core/global/Delegate.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CCardData;
class ItemNode;

class CoffeeBuildPlayerSetItem : public GameActor {
public:
    using SelectCallback = Delegate<void(std::shared_ptr<CCardData>)>;

    CoffeeBuildPlayerSetItem(engine::GameObject* cell, SelectCallback callBack);

    void SetData(std::shared_ptr<CCardData> card);
    std::shared_ptr<CCardData> GetCardData();
    // "RedDot" shows when the cell's card has that serial id.
    void SetSelect(uint32_t sid);
    void SetLimit(bool isLimit);
    void OnButtonClick(engine::GameObject* go);
    // Drops the callback, then the base clean-up.
    void Destory() override;

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildPlayerSetItem);

private:
    engine::Ref<ItemNode> itemNode;
    engine::Ref<engine::GameObject> redDot, itemCollider, limitTag;
    std::shared_ptr<CCardData> cardData;
    SelectCallback callBack;
};

}  // namespace client
