#pragma once
// The income node of the cafe main bar ("MainIncomeNode"): the gold earned against the level's
// cap, the cafe's experience bar with its level (every change a queued step, played one after
// another, a whole bar a second), up to two extra items of the business, the open sign, and the
// collect button that gathers the gold (or, with nothing to gather while closed, opens the sell
// menu).
#include <any>
#include <cstdint>
#include <memory>
#include <queue>
#include <vector>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace engine {
class Image;
class Tween;
}  // namespace engine

namespace tvrprotocol {
struct PBCafeBusinessStatusNotify;
}

namespace client {

class UICoffeeBuild;
class CoffeeBuildModule;

class MainIncomeNodeItem : public GameActor {
public:
    // One step of the experience bar.
    struct CafeExpSliderData {
        float newFillAmount = 0;
        float newFillPlusAmount = 0;
        int32_t deltaLevel = 0;
    };
    static constexpr const char* kBelowCapFormat = "<color=#0F4B8CFF>{0}</color>";
    static constexpr const char* kAtCapFormat = "<color=#FF0000>{0}</color>";
    static constexpr float kCoinFlightSeconds = 0.7f;
    static constexpr float kCoinHideSeconds = 0.3f;

    MainIncomeNodeItem(engine::GameObject* node, UICoffeeBuild* root);
    ~MainIncomeNodeItem() override;
    void InitAsset();
    void UpdateCafeExp(bool isInit);
    void SetCafeOpen(bool isOpen);
    void SetCurrentGold(const std::shared_ptr<tvrprotocol::PBCafeBusinessStatusNotify>& status);
    void CheckSliderQueue();
    void OnButtonClick(engine::GameObject* go);
    void OnCoffeeBuildModuleUpdate(int32_t type, std::any param);
    // Drops the listener, the queued steps, the running bar tweens and the coin's timer.
    void Destory() override;

    // The bar's targets: level experience over its need, and with the uncollected experience.
    static float FillOf(uint32_t exp, uint32_t total);
    static float FillPlusOf(uint32_t exp, uint32_t total, int32_t save);
    // A tweened value as a fill: 1 at (about) 1, else its fractional part.
    static float WrapFill(float v);

    bool IsMoving();
    size_t QueuedSteps();

    engine::Ref<engine::GameObject> mainIncomeValueText, mainButtonCollect, iconEqup, iconEqupFull, coinAnimation, icon, toCoinNode,
        expTitle, expValue, levelText, sign, sign_closed, sign_open;
    engine::Ref<engine::Image> fillPlus, fill;

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(MainIncomeNodeItem);

private:
    void OnStepDone();
    void OnCoinArrived();
    void HideCoin();
    void WriteLevel();

    UICoffeeBuild* uICoffeeBuild = nullptr;
    std::shared_ptr<CoffeeBuildModule> coffeeBuildModule;
    bool isMoving = false;
    std::queue<CafeExpSliderData> sliderQueue;
    std::vector<std::shared_ptr<engine::Tween>> mBarTweens;
    std::shared_ptr<engine::Tween> mCoinTween;
    std::shared_ptr<MainIncomeNodeItem*> mAlive;
};

}  // namespace client
