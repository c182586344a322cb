#pragma once
// "uistage_evaluation": the customer's verdict after the last serving event. It shows the
// server's stars and score: the customer's look and typed comment, a counting score, the bar and
// the stars. A tap finishes everything at once; a tap once all is shown calls closeCallBack.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "engine/ui/Slider.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBBattleServingACK;
}

namespace client {

class CoffeeShopBattleData;
class Live2DRender;
class TextTyperEffect;

class UIBattleEvaluation : public UIDialog {
public:
    static constexpr int32_t starCount = 3;
    static constexpr int32_t allAnimFinishCount = 3;
    static constexpr uint32_t kScoreLabelText = 96;
    static constexpr float kCountTime = 0.5f;

    UIBattleEvaluation();
    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    // The view keeps its object and assets when a full-screen view covers it.
    void DestroyGameObject() override;
    void ReleaseAssets() override;
    void Init(std::any param) override;
    void Close() override;

    void SetData();
    void StartPlayTaste();
    void StartBG();
    void SetCustomerExpressionAndDescribe();
    void StoryRole_PlayMotion(Live2DRender* render);
    void SetScore();
    void SetStar();
    void SetStarPos();
    void SetProcress();
    void OnAllComplate();
    void StartPlayFinish();
    void OnButtonClick(engine::GameObject* go);
    void SetAllFinish();
    bool IsFinish();

    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_DestroyGameObject() { UIDialog::DestroyGameObject(); }
    void BaseProxy_ReleaseAssets() { UIDialog::ReleaseAssets(); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Close() { UIDialog::Close(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(UIBattleEvaluation);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    // The star score that fills the bar; 0 without a battle.
    uint32_t ThirdStarScore();
    uint32_t ReplyStars();
    uint32_t ReplyScore();
    void OnTypingEnd();
    void ShowStars();

    engine::Ref<engine::GameObject> imageBg;
    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> model_Character;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::GameObject> text;
    engine::Ref<engine::GameObject> star;
    std::vector<engine::Ref<engine::Slider>> starList;
    engine::Ref<engine::GameObject> scoreNode;
    engine::Ref<engine::GameObject> scoreText;
    engine::Ref<engine::GameObject> totalScoreText;
    engine::Ref<engine::GameObject> nameText;
    engine::Ref<engine::GameObject> sliderBackground;
    engine::Ref<engine::GameObject> sliderFill;
    engine::Ref<engine::GameObject> backButton;
    std::shared_ptr<CoffeeShopBattleData> coffeeShopBattleData;
    std::shared_ptr<tvrprotocol::PBBattleServingACK> pBBattleServingACK;
    bool isFinish = false;
    bool isClickFinish = false;
    int32_t animFinishCount = 0;
    engine::Ref<TextTyperEffect> currentTextTyperEffect;
    engine::Ref<Live2DRender> m_ModelRender;
};

}  // namespace client
