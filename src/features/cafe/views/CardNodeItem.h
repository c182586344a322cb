#pragma once
// The pray card node of the cafe main bar: whether a pray card is set and the visit bonus it
// gives; a tap opens the bonus description.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildModule;
class UICoffeeBuild;

class CardNodeItem : public GameActor {
public:
    static constexpr uint32_t kTextPrayCardSet = 639;
    static constexpr uint32_t kTextNoPrayCard = 640;

    CardNodeItem(engine::GameObject* node, UICoffeeBuild* root);
    ~CardNodeItem() override;

    // "Text": whether a pray card is set.
    void ResetActiveState();
    // "ValueText": the total visit bonus in percent.
    void UpdateOrderNum();
    void OnModelDataUpdate(int32_t type, std::any param);
    void OnButtonClick(engine::GameObject* go);
    // Drops the model subscription; the node's object stays (it goes with the bar).
    void Destory() override;

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CardNodeItem);

private:
    engine::Ref<engine::GameObject> buttonCard, valueText, text;
    std::shared_ptr<CoffeeBuildModule> coffeeBuildModule;
    UICoffeeBuild* uICoffeeBuild = nullptr;
    // Lives while the node listens: a notice already on its way after Destory finds it empty.
    std::shared_ptr<CardNodeItem*> mSelf;
};

}  // namespace client
