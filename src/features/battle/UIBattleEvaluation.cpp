/*
 * Plays the verdict that closes a battle. Init calls SetData, which resets the state, fetches the
 * stored server reply and starts the parts. The typed comment, the score count and the stars each
 * report to OnAllComplate, and the third report leads to StartPlayFinish, which writes the end
 * state and sets isFinish; the bar runs beside them without reporting. A tap before that point
 * sets isClickFinish and jumps to the same end state, and a tap after it runs the close callbacks.
 * The customer's picture or model loads meanwhile and stays hidden until its callback shows it.
 */
#include "features/battle/UIBattleEvaluation.h"

#include <algorithm>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/PresentationTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/battle/BattleServingAuncelStar.h"
#include "features/battle/BattleViewInitParam.h"
#include "features/battle/CoffeeShopBattleData.h"
#include "features/battle/CoffeeShopBattleModule.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/story/TextTyperEffect.h"
#include "protocol/messages/CardMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

namespace {

// Takes null, so callers can pass the result of a lookup that found nothing.
void EvaluationShow(engine::GameObject* go, bool show) {
    if (go) go->SetActive(show);
}

std::string EvaluationText(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, true); }

}  // namespace

UIBattleEvaluation::UIBattleEvaluation() { HOTFIX_CTOR(UIBattleEvaluation, 0); }

// Adds the background picture of the last battle event's unit to the base list. StartBG finds its
// unit by the same id, so the two lookups must stay in step for the preloaded picture to be the
// one shown. Without battle data, a unit or a nonzero bg_pic the base list goes back unchanged.
std::vector<LoadAssetDesc> UIBattleEvaluation::GetPreloadList(std::any param) {
    HOTFIX_FN(UIBattleEvaluation, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list = UIDialog::GetPreloadList(param);
    auto data = ModelManager::GetRequired<CoffeeShopBattleModule>()->GetCoffeeShopBattleData();
    const tvrtemplate::BATTLEUNIT* unit = data ? TemplateManager::GetInstance()->GetBattleUnitById(data->GetLastBattleEventValue()) : nullptr;
    if (unit && unit->bg_pic) list.emplace_back(static_cast<int32_t>(unit->bg_pic), engine::AssetKind::Sprite);
    return list;
}

// The UIDialog version is not called here, and that is what keeps the object;
// BaseProxy_DestroyGameObject still reaches it.
void UIBattleEvaluation::DestroyGameObject() { HOTFIX_VOID(UIBattleEvaluation, DestroyGameObject, 0); }

void UIBattleEvaluation::ReleaseAssets() { HOTFIX_VOID(UIBattleEvaluation, ReleaseAssets, 0); }

// Looks up the nodes by name and brings the animated parts to their empty state. A node that is
// not found stays null and later code tests for it, so a layout without it loses that part and not
// the whole view.
void UIBattleEvaluation::Awake() {
    HOTFIX_VOID(UIBattleEvaluation, Awake, 0);
    UIDialog::Awake();
    imageBg = GetItem("ImageBg");
    character = GetItem("Character");
    model_Character = GetItem("Model_Character");
    bg = GetItem("Bg");
    text = GetItem("Text");
    star = GetItem("Star");
    scoreNode = GetItem("ScoreNode");
    scoreText = GetItem("ScoreText");
    totalScoreText = GetItem("TotalScoreText");
    nameText = GetItem("NameText");
    sliderBackground = GetItem("SliderBackground");
    sliderFill = GetItem("SliderFill");
    backButton = GetItem("BackButton");
    auto click = DelegateUtils::GameObjectDelegate::Method(this, &UIBattleEvaluation::OnButtonClick);
    for (engine::GameObject* go : {imageBg.get(), backButton.get(), bg.get()})
        if (go) RegisterButtonClick(go, click);
    // Clearing first keeps a second Awake from adding the stars twice. The nodes are Star_1,
    // Star_2 and Star_3 under the Star node. One without a Slider is logged and left out, so
    // starList can be shorter than starCount and loops over it must go by its size.
    starList.clear();
    for (int32_t i = 1; i <= starCount; ++i) {
        engine::GameObject* go = star ? GetItem(star.get(), "Star_" + std::to_string(i)) : nullptr;
        engine::Slider* slider = go ? go->GetComponent<engine::Slider>() : nullptr;
        if (!slider) {
            Log::LogError("Slider component is null");
            continue;
        }
        slider->SetValue(0);
        starList.emplace_back(slider);
    }
    for (const char* effect : {"FX_UI_caipin_tips_loop_01", "FX_UI_trail_01", "FX_UI_trail_shan_01"}) EvaluationShow(GetItem(effect), false);
    if (auto* image = sliderFill ? sliderFill->GetComponent<engine::Image>() : nullptr) image->SetFillAmount(0);
}

void UIBattleEvaluation::Init(std::any param) {
    HOTFIX_VOID(UIBattleEvaluation, Init, 0, param);
    UIDialog::Init(param);
    SetData();
    // The lookup and the cast are both tested, so the verdict also runs when that view is not open
    // or holds another kind of dialog.
    if (UILogicView* auncel = UIManager::GetInstance()->FindView(UIPaths::UIStage_Auncel))
        if (auto* balance = dynamic_cast<BattleServingAuncelStar*>(auncel->uiDialog())) balance->PlayToCenter();
}

void UIBattleEvaluation::Close() {
    HOTFIX_VOID(UIBattleEvaluation, Close, 0);
    UIDialog::Close();
}

// Puts the view back to its start so that a reopened one plays again. The flags and the counter
// must be reset before StartPlayTaste: an old isClickFinish would make it return at once, and an
// old count would end the show early. The battle data and the reply must be fetched before it too,
// because the parts read them straight away.
void UIBattleEvaluation::SetData() {
    HOTFIX_VOID(UIBattleEvaluation, SetData, 0);
    isFinish = false;
    isClickFinish = false;
    animFinishCount = 0;
    coffeeShopBattleData = ModelManager::GetRequired<CoffeeShopBattleModule>()->GetCoffeeShopBattleData();
    pBBattleServingACK = coffeeShopBattleData ? coffeeShopBattleData->GetPBBattleServingACK() : nullptr;
    // Without a verdict the view shows no stars and a score of 0.
    StartPlayTaste();
    StartBG();
}

uint32_t UIBattleEvaluation::ReplyStars() {
    HOTFIX_FN(UIBattleEvaluation, ReplyStars, 0);
    return pBBattleServingACK ? pBBattleServingACK->star : 0;
}

uint32_t UIBattleEvaluation::ReplyScore() {
    HOTFIX_FN(UIBattleEvaluation, ReplyScore, 0);
    return pBBattleServingACK ? pBBattleServingACK->score : 0;
}

uint32_t UIBattleEvaluation::ThirdStarScore() {
    HOTFIX_FN(UIBattleEvaluation, ThirdStarScore, 0);
    return coffeeShopBattleData ? coffeeShopBattleData->GetLv3StarScore() : 0;
}

// SetScore and SetStar report during this call, so while the comment is still being typed the
// counter stands at 2 on return, and the end of the typing brings it to 3. Without a comment label
// the order changes: the describe step reports first and SetStar makes the third report, before
// the bar has started.
void UIBattleEvaluation::StartPlayTaste() {
    HOTFIX_VOID(UIBattleEvaluation, StartPlayTaste, 0);
    if (isClickFinish) return;
    SetCustomerExpressionAndDescribe();
    SetScore();
    SetStar();
    SetProcress();
}

void UIBattleEvaluation::StartBG() {
    HOTFIX_VOID(UIBattleEvaluation, StartBG, 0);
    const tvrtemplate::BATTLEUNIT* unit =
        coffeeShopBattleData ? TemplateManager::GetInstance()->GetBattleUnitById(coffeeShopBattleData->GetLastBattleEventValue()) : nullptr;
    if (unit && unit->bg_pic && imageBg) LoadAndSetImage(static_cast<int32_t>(unit->bg_pic), {}, imageBg.get(), false);
}

// Called by the typer at the end of the comment, or directly when there is no label to type on.
// After a tap it does nothing, because OnButtonClick goes to the end state itself and a further
// report could run StartPlayFinish a second time.
void UIBattleEvaluation::OnTypingEnd() {
    HOTFIX_VOID(UIBattleEvaluation, OnTypingEnd, 0);
    if (isClickFinish) return;
    currentTextTyperEffect.reset();
    OnAllComplate();
}

// The star count picks the comment, the picture and the model's motion and expression, so they
// agree with each other. The comment and the name need no battle unit; the customer's look does,
// since the unit's if_live2d chooses between picture and model.
void UIBattleEvaluation::SetCustomerExpressionAndDescribe() {
    HOTFIX_VOID(UIBattleEvaluation, SetCustomerExpressionAndDescribe, 0);
    const uint32_t stars = ReplyStars();
    const std::string comment = coffeeShopBattleData ? EvaluationText(coffeeShopBattleData->GetCustomerStarComment(stars)) : std::string();
    // Without a Text component no typer exists to call back, so the report is made here. Otherwise
    // the counter would stop at 2 and isFinish would have to wait for a tap.
    if (auto* label = text ? text->GetComponent<engine::Text>() : nullptr)
        currentTextTyperEffect = TextTyperEffect::Do(label, comment, DelegateUtils::VoidDelegate::Method(this, &UIBattleEvaluation::OnTypingEnd),
                                                     false, {}, true);
    else
        OnTypingEnd();
    if (nameText && coffeeShopBattleData) Global::SetItemText(nameText.get(), EvaluationText(coffeeShopBattleData->GetCustomerName()));
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::BATTLEUNIT* unit = coffeeShopBattleData ? tables->GetBattleUnitById(coffeeShopBattleData->GetLastBattleEventValue()) : nullptr;
    if (!unit) return;
    // Both nodes are hidden first, because an earlier show may have used the other kind of look.
    // The load callback of the kind in use shows its node again, so an old look is not seen in the
    // meantime.
    EvaluationShow(model_Character.get(), false);
    EvaluationShow(character.get(), false);
    if (unit->if_live2d != 1) {
        if (!character) return;
        // The callback can run after this method has returned. It holds its own Ref to the node,
        // tests it before use, and leaves the node hidden when it gets no load operation.
        engine::Ref<engine::GameObject> picture = character;
        LoadAndSetImage(static_cast<int32_t>(coffeeShopBattleData->GetCustomerStarExpression(stars)),
                        LoadAssetByIDCallBack::Bind(this, [picture](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any) {
                            if (op && picture) picture->SetActive(true);
                        }),
                        character.get(), false);
        return;
    }
    const tvrtemplate::LIVE2D* model = tables->GetLive2DById(coffeeShopBattleData->GetCustomerModelId(stars));
    if (!model || !model_Character) return;
    // The render is created once and kept, so a later show gives it another asset instead of
    // attaching a second one to the node.
    if (!m_ModelRender) m_ModelRender = Live2DRenderSpecify::CreateAttachParent(model_Character.get());
    if (!m_ModelRender) return;
    // The names travel with the request, because the model is posed in the ready callback and not
    // here. StoryRole_PlayMotion reads them under the same two keys, so a renamed key must change
    // in both places.
    auto bag = std::make_shared<Bundle>();
    bag->SetValue("motionName", coffeeShopBattleData->GetCustomerStarModelMotion(stars))
        .SetValue("expressionName", coffeeShopBattleData->GetCustomerStarModelExpression(stars));
    m_ModelRender->SetAssetID(model->assetid, OnLive2DRenderReady::Method(this, &UIBattleEvaluation::StoryRole_PlayMotion), std::any(bag));
}

// Poses the loaded model and then shows it, in that order, so that it does not appear in another
// pose first. The pointer form of any_cast gives null for a parameter of another type instead of
// throwing. An empty name starts nothing, and the node is shown even when no motion could be
// played.
void UIBattleEvaluation::StoryRole_PlayMotion(Live2DRender* render) {
    HOTFIX_VOID(UIBattleEvaluation, StoryRole_PlayMotion, 0, render);
    const auto* bag = render ? std::any_cast<std::shared_ptr<Bundle>>(&render->Param()) : nullptr;
    Live2DComponent* model = render ? render->Live2DComp() : nullptr;
    if (model && bag && *bag && model->aniCtrl()) {
        const std::string motion = (*bag)->GetValue<std::string>("motionName");
        const std::string expression = (*bag)->GetValue<std::string>("expressionName");
        if (!motion.empty()) model->aniCtrl()->PlayMotion(motion, false);
        if (!expression.empty()) model->aniCtrl()->PlayExpression(expression);
    }
    EvaluationShow(model_Character.get(), true);
}

void UIBattleEvaluation::SetScore() {
    HOTFIX_VOID(UIBattleEvaluation, SetScore, 0);
    if (scoreText) {
        Global::SetItemText(scoreText.get(), "");
        engine::Ref<engine::GameObject> label = scoreText;
        const std::string prefix = EvaluationText(kScoreLabelText);
        // The getter and the setter run after this method has returned, so they share the current
        // number through a shared_ptr and not through a local variable.
        auto shown = std::make_shared<uint32_t>(0);
        // A count left from an earlier show is stopped first, or two tweens would write to the
        // same label. Kill finds it by the target set after the tween is made, so both must name
        // the same object.
        engine::Tweens::Kill(scoreText.get());
        auto tween = engine::Tweens::To<uint32_t>([shown] { return *shown; },
                                                  [label, shown, prefix](uint32_t v) {
                                                      *shown = v;
                                                      if (label) Global::SetItemText(label.get(), prefix + std::to_string(v));
                                                  },
                                                  ReplyScore(), kCountTime);
        tween->SetTarget(scoreText.get());
    }
    // Counted when the count starts, not when it ends.
    OnAllComplate();
}

// Writes the end state of each star and can therefore be called more than once: SetStar calls it
// at the start and StartPlayFinish again at the end. With 2 stars the sliders at index 0 and 1 get
// 1 and the one at index 2 gets 0; a count above the list's size fills them all.
void UIBattleEvaluation::ShowStars() {
    HOTFIX_VOID(UIBattleEvaluation, ShowStars, 0);
    const uint32_t stars = ReplyStars();
    for (size_t i = 0; i < starList.size(); ++i) {
        engine::Slider* slider = starList[i].get();
        if (!slider) continue;
        slider->gameObject()->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        if (i < stars) {
            slider->SetValue(1);
            // The search starts at this star's own object, so that each filled star turns on its
            // own effect. An effect that is already on is left alone by the second call.
            engine::GameObject* tips = GetItem(slider->gameObject(), "FX_UI_xin_tips_01");
            if (tips && !tips->activeSelf()) tips->SetActive(true);
        } else {
            slider->SetValue(0);
        }
    }
}

// The position step must come first because it also sets each slider to 0. In the other order the
// stars would stay empty until StartPlayFinish.
void UIBattleEvaluation::SetStar() {
    HOTFIX_VOID(UIBattleEvaluation, SetStar, 0);
    SetStarPos();
    ShowStars();
    OnAllComplate();
}

// Places each star at its score's share of the bar, with the third star's score as the full width.
// A width of 300 and marks of 50, 80 and 100 give x values of 150, 240 and 300; without a third
// mark they are 100, 200 and 300.
void UIBattleEvaluation::SetStarPos() {
    HOTFIX_VOID(UIBattleEvaluation, SetStarPos, 0);
    const float width = sliderBackground && sliderBackground->rectTransform() ? sliderBackground->rectTransform()->rect().width : 0.0f;
    const float c = static_cast<float>(ThirdStarScore());
    const float a = coffeeShopBattleData ? static_cast<float>(coffeeShopBattleData->GetLv1StarScore()) : 0.0f;
    const float b = coffeeShopBattleData ? static_cast<float>(coffeeShopBattleData->GetLv2StarScore()) : 0.0f;
    // Without a third star score (no battle, or a row that lacks it) the stars stand evenly along
    // the bar: at the end they would lie over each other.
    const float xs[3] = {c > 0 ? width * a / c : width / 3, c > 0 ? width * b / c : width * 2 / 3, width};
    for (size_t i = 0; i < starList.size() && i < 3; ++i) {
        engine::Slider* slider = starList[i].get();
        if (!slider) continue;
        engine::Transform* t = slider->gameObject()->transform();
        engine::Vector3 p = t->localPosition();
        p.x = xs[i];
        t->SetLocalPosition(p);
        slider->SetValue(0);
    }
}

// Fills the bar to the score's share of the third star's score: 150 of 200 ends at 0.75, and 250
// of 200 is cut to 1. Both numbers are cast to float first, since integer division would give 0
// for 150 of 200. The time is the same as for the score count, so the two run in step.
void UIBattleEvaluation::SetProcress() {
    HOTFIX_VOID(UIBattleEvaluation, SetProcress, 0);
    engine::Ref<engine::Image> image = sliderFill ? sliderFill->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    const uint32_t c = ThirdStarScore();
    // A battle without a third star score shows a full bar.
    const float end = c > 0 ? std::min(1.0f, static_cast<float>(ReplyScore()) / static_cast<float>(c)) : 1.0f;
    engine::Tweens::Kill(image.get());
    image->SetFillAmount(0);
    // The tween reads its start from the image itself, which is why the fill is set to 0
    // beforehand. Both lambdas test the Ref because the image can go away while the tween runs.
    auto tween = engine::Tweens::Fill([image] { return image ? image->fillAmount() : 0.0f; },
                                      [image](float v) {
                                          if (image) image->SetFillAmount(v);
                                      },
                                      end, kCountTime);
    tween->SetTarget(image.get());
}

// Ends the show at the third report: with allAnimFinishCount at 3 the test fails for 1 and 2 and
// holds from 3 on. Another part that reports here needs a higher constant, or the show would end
// one report too soon.
void UIBattleEvaluation::OnAllComplate() {
    HOTFIX_VOID(UIBattleEvaluation, OnAllComplate, 0);
    ++animFinishCount;
    if (animFinishCount > allAnimFinishCount - 1) StartPlayFinish();
}

// Writes the results directly, however far the single parts have come, so a tap can call it as
// well as the third report. Setting isFinish makes the next tap a closing one.
void UIBattleEvaluation::StartPlayFinish() {
    HOTFIX_VOID(UIBattleEvaluation, StartPlayFinish, 0);
    EvaluationShow(scoreNode.get(), false);
    ShowStars();
    if (totalScoreText) Global::SetItemText(totalScoreText.get(), EvaluationText(kScoreLabelText) + std::to_string(ReplyScore()));
    isFinish = true;
}

void UIBattleEvaluation::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(UIBattleEvaluation, OnButtonClick, 0, go);
    if (!go || (go != imageBg.get() && go != backButton.get())) return;
    if (isFinish) {
        SetAllFinish();
        return;
    }
    // The flag must be set before ForceComplete. If that call runs the typer's end callback,
    // OnTypingEnd then returns at once and the finish is left to the call below.
    isClickFinish = true;
    if (TextTyperEffect* typer = currentTextTyperEffect.get(); typer && typer->IsPlaying()) typer->ForceComplete();
    StartPlayFinish();
}

// Does not close the view itself but leaves that to the callbacks. The parameter and the delegate
// are copied first, so the list being walked stays valid even if a callback closes this view or
// gives it a new parameter.
void UIBattleEvaluation::SetAllFinish() {
    HOTFIX_VOID(UIBattleEvaluation, SetAllFinish, 0);
    const std::any param = GetInitParam();
    const auto* open = std::any_cast<std::shared_ptr<BattleViewInitParam>>(&param);
    if (!open || !*open) return;
    const Delegate<void()> callback = (*open)->closeCallBack;
    for (const auto& c : callback.callables())
        if (c.IsCallable()) c.fn();
}

bool UIBattleEvaluation::IsFinish() {
    HOTFIX_FN(UIBattleEvaluation, IsFinish, 0);
    return isFinish;
}

// The render goes back to its pool, and the reference is cleared so that this view cannot use it
// afterwards.
void UIBattleEvaluation::OnDestroy() {
    HOTFIX_VOID(UIBattleEvaluation, OnDestroy, 0);
    UIDialog::OnDestroy();
    if (m_ModelRender) m_ModelRender->ReturnToPool();
    m_ModelRender.reset();
}

void UIBattleEvaluation::OnDisable() {
    HOTFIX_VOID(UIBattleEvaluation, OnDisable, 0);
    UIDialog::OnDisable();
}

HOTFIX_EXPOSE(UIBattleEvaluation, BaseProxy_GetPreloadList, BaseProxy_DestroyGameObject, BaseProxy_ReleaseAssets, BaseProxy_Awake,
              BaseProxy_Init, BaseProxy_Close, BaseProxy_OnDestroy, BaseProxy_OnDisable, isFinish, isClickFinish, animFinishCount);

}  // namespace client
