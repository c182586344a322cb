#pragma once
// The serving screen's score bar: a fill bar against the battle's three star scores, three stars
// along it and the "event of events" counter. It follows the battle data's score changes.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "engine/ui/Slider.h"
#include "features/battle/CoffeeShopBattleData.h"
#include "ui/widgets/GameActor.h"

namespace client {

class UIBattleServing;

class BattleServingSliderStar : public GameActor {
public:
    static constexpr int32_t starCount = 3;
    // The global value holding the margin kept before the bar's end.
    static constexpr uint32_t kStarMarginGlobalId = 127;

    BattleServingSliderStar(engine::GameObject* root, UIBattleServing* serving);
    void InitData(std::shared_ptr<CoffeeShopBattleData> data);
    void SetStarPos();
    void SetStar(uint32_t fromScore, uint32_t toScore);
    // 0 to 3: the whole part is the stars earned. No division by a threshold that is not above
    // the one before it.
    float GetScoreToStar(uint32_t score);
    // The same rule against thresholds a, b, c; shared by the battle's star displays.
    static float ScoreToStar(uint32_t score, uint32_t a, uint32_t b, uint32_t c);
    float TransToSliderProgress(float progress);
    void PlayProgressAnim(float fromProgress, float toProgress, float time);
    void PlayStarAnim(float fromProgress, float toProgress);
    void OnCoffeeShopBattleDataChangedCallBack(CoffeeShopBattleData::CoffeeShopBattleDataUpdateType type, std::any param);
    void Destory() override;

    const std::vector<float>& PosXList();
    float FillAmount();
    std::vector<engine::Slider*> StarSliders();

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(BattleServingSliderStar);

private:
    void Unsubscribe();

    engine::Ref<engine::GameObject> star;
    std::vector<engine::Ref<engine::Slider>> starList;
    engine::Ref<engine::GameObject> sliderFill;
    engine::Ref<engine::GameObject> sliderBackground;
    engine::Ref<engine::GameObject> currentBattle;
    std::shared_ptr<CoffeeShopBattleData> coffeeShopBattleData;
    UIBattleServing* uIBattleServing = nullptr;
    std::vector<float> posXList;
};

}  // namespace client
