#pragma once
// The visit-amount node of the visitor list: one cell per visit source (its count over its cap),
// a bar of the summed visits against the highest reward tier with one marker per tier (its
// threshold, checked once taken), and a button that claims the next tier due or, with none due,
// opens the reward list.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace engine {
class Slider;
}

namespace tvrprotocol {
struct PBInterview;
struct PBVisitInitNOTIFY;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildModule;
class UICafeVistorUI;

// One visit source's cell ("Item" + the SOCIAL_UPPERBAND id).
class VisitAmountNodeItemValueItem : public GameActor {
public:
    VisitAmountNodeItemValueItem(engine::GameObject* node, uint32_t id);
    uint32_t GetId();
    // "count/cap".
    void SetData(int32_t currentValue);

    engine::Ref<engine::GameObject> valueText;

    HOTFIX_EXPOSED(VisitAmountNodeItemValueItem);

private:
    uint32_t id = 0;
};

// One reward tier's marker on the bar (a copy of "ValueNode" named by the SOCIAL_PRIZE id).
class VisitAmountNodeItemRewardItem : public GameActor {
public:
    VisitAmountNodeItemRewardItem(engine::GameObject* node, uint32_t id);
    // The check shows once the tier is taken.
    void SetData(bool rewardState);

    engine::Ref<engine::GameObject> valueText, check;

    HOTFIX_EXPOSED(VisitAmountNodeItemRewardItem);

private:
    uint32_t id = 0;
};

class VisitAmountNodeItem : public GameActor {
public:
    static constexpr uint32_t kRewardDueText = 179;
    static constexpr uint32_t kRewardListText = 624;

    VisitAmountNodeItem(engine::GameObject* node, UICafeVistorUI* dialog);
    ~VisitAmountNodeItem() override;
    void InitAsset();
    void ResetActiveState();
    void UpdateServerData(std::shared_ptr<tvrprotocol::PBVisitInitNOTIFY> notice);
    void OnModelDataUpdate(int32_t type, std::any param);
    void UpdateAmountNodeItem(const std::vector<std::shared_ptr<tvrprotocol::PBInterview>>& interview);
    void UpdateSlider(const std::vector<std::shared_ptr<tvrprotocol::PBInterview>>& interview);
    void UpdateBonusFlagItem(const std::vector<bool>& flags);
    void UpdateCollectButtonText();
    // The 1-based position of the first tier not taken; 0 when all are (or none exist).
    static int32_t GetRewardId(const std::vector<bool>& flags);
    void OnButtonClick(engine::GameObject* go);
    // Removes the subscription; the node's object goes with the dialog.
    void Destory() override;

    const std::vector<std::shared_ptr<VisitAmountNodeItemValueItem>>& GetValueItems();
    const std::vector<std::shared_ptr<VisitAmountNodeItemRewardItem>>& GetRewardItems();
    engine::Slider* GetSliderExp();

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(VisitAmountNodeItem);

private:
    // The highest tier's need; 0 without tiers.
    static uint32_t MaxDemand();

    engine::Ref<engine::GameObject> itemNode, mainButtonCollect, mainButtonCollectText, expNode, valueNode;
    engine::Ref<engine::Slider> sliderExp;
    std::vector<std::shared_ptr<VisitAmountNodeItemValueItem>> visitAmountNodeItemValueItemList;
    std::vector<std::shared_ptr<VisitAmountNodeItemRewardItem>> visitAmountNodeItemRewardItemList;
    std::shared_ptr<CoffeeBuildModule> coffeeBuildModule;
    UICafeVistorUI* uICafeVistorUI = nullptr;
    std::shared_ptr<VisitAmountNodeItem*> mAlive;
};

}  // namespace client
