#pragma once
// "UIStage_Auncel": the balance with three stars that stays open over a whole serving battle. It
// keeps the battle data's last score change; Play animates the star a choice earned and then
// calls the caller's close callback, once nothing plays any more.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "engine/animation/Animation.h"
#include "features/battle/BattleViewInitParam.h"
#include "features/battle/CoffeeShopBattleData.h"
#include "ui/framework/UIDialog.h"

namespace client {

class BattleServingAuncelStar : public UIDialog {
public:
    static constexpr const char* kClipAllStars = "UIStage_Order_Balance_01";
    static constexpr const char* kClipFirstStar = "UIStage_Order_Balance_02";
    static constexpr const char* kClipSecondStar = "UIStage_Order_Balance_03";
    static constexpr const char* kClipThirdStar = "UIStage_Order_Balance_04";
    static constexpr const char* kClipToCenter = "UIStage_Order_Balance_05";
    static constexpr const char* kClipAfterCenter = "UIStage_Order_Balance_06";

    BattleServingAuncelStar();
    // The parameter is ignored; the base's opening step is not run.
    void Init(std::any param) override;
    void OnCoffeeShopBattleDataChangedCallBack(CoffeeShopBattleData::CoffeeShopBattleDataUpdateType type, std::any param);
    // Returns without calling anything before the first score change.
    void Play(std::shared_ptr<BattleViewInitParam> openParam);
    float GetScoreToStar(uint32_t score);
    void CloseCallBack();
    void PlayToCenter();
    void AuncelAnimationCallback();

    void BaseProxy_Init(std::any initParam) { UIDialog::Init(initParam); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(BattleServingAuncelStar);

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();
    void PlayClip(const char* clip);

    engine::Ref<engine::GameObject> star_01;
    engine::Ref<engine::GameObject> star_02;
    engine::Ref<engine::GameObject> star_03;
    engine::Ref<engine::GameObject> balance;
    engine::Ref<engine::Animation> auncelAnimation;
    std::shared_ptr<CoffeeShopBattleData> coffeeShopBattleData;
    std::shared_ptr<BattleViewInitParam> battleViewInitParam;
    std::any param;
    CoffeeShopBattleData::CoffeeShopBattleDataUpdateType UpdateType = CoffeeShopBattleData::CoffeeShopBattleDataUpdateType::UpdateScore;
};

}  // namespace client
