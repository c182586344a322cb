#pragma once
// The popularity node: the name of the trend on offer and the time left in the present window of
// the day; a tap opens the trend's details ("PopTendencyNode"). Hidden while no trend is on offer
// and outside the normal mode.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace tvrprotocol {
struct PBCafeBusinessStatusACK;
}

namespace client {

class UICoffeeBuild;
class CoffeeBuildModule;

class PopularNodeItem : public GameActor {
public:
    static constexpr uint32_t kNoTrendText = 374;
    static constexpr const char* kDetailView = "PopTendencyNode";

    PopularNodeItem(engine::GameObject* node, UICoffeeBuild* root);
    ~PopularNodeItem() override;
    void InitAsset();
    // Refreshes from the business component's present status.
    void ResetActiveState();
    void UpdateServerData(std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK> ack);
    void OnModelDataUpdate(int32_t type, std::any param);
    void OnTimerCallBack(std::any param);
    void OnTimerTick(std::any param);
    void OnButtonClick(engine::GameObject* go);
    void Destory() override;

    // "hh:mm:ss", with whole days and a point in front once a day or more is left.
    static std::string RemindTimeText(uint32_t seconds);
    // A timer tick's remaining seconds (a float), truncated; negative or missing shows 0.
    static std::string TickText(const std::any& remaining);

    engine::Ref<engine::GameObject> bg, popularTitleText, popularTimeText;

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(PopularNodeItem);

private:
    std::shared_ptr<CoffeeBuildModule> coffeeBuildModule;
    UICoffeeBuild* uICoffeeBuild = nullptr;
    std::shared_ptr<PopularNodeItem*> mAlive;
};

}  // namespace client
