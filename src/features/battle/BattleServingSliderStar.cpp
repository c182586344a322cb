/*
 * Scores are converted in two steps: first to a star progress from 0 to 3, then to a fill amount
 * that follows the stars' actual positions on the bar. InitData subscribes to the battle data,
 * places the stars and shows the current score; later score changes arrive through the callback
 * and go to SetStar. SetStar animates the bar and the newly filled stars side by side. The
 * positions in posXList link layout and fill, so SetStarPos has to run before any progress is
 * shown.
 */
#include "features/battle/BattleServingSliderStar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/TemplateManager.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace client {

using SliderStarUpdateType = CoffeeShopBattleData::CoffeeShopBattleDataUpdateType;

BattleServingSliderStar::BattleServingSliderStar(engine::GameObject* root, UIBattleServing* serving)
    : GameActor(root), uIBattleServing(serving) {
    star = FindChildObject(root, "Star");
    // The children are named from Star_1 upwards. One without a slider is left out instead of
    // stored as null, which is why SetStarPos compares the list's size with starCount before
    // indexing.
    for (int32_t i = 1; i <= starCount; ++i) {
        engine::GameObject* go = FindChildObject(star.get(), "Star_" + std::to_string(i));
        engine::Slider* slider = go ? go->GetComponent<engine::Slider>() : nullptr;
        if (!slider) {
            Log::LogError("Slider component is null");
            continue;
        }
        slider->SetValue(0);
        starList.emplace_back(slider);
    }
    sliderFill = FindChildObject(root, "SliderFill");
    sliderBackground = FindChildObject(root, "SliderBackground");
    currentBattle = FindChildObject(root, "CurrentBattle");
    if (auto* image = sliderFill ? sliderFill->GetComponent<engine::Image>() : nullptr) image->SetFillAmount(0);
    HOTFIX_CTOR(BattleServingSliderStar, 0, root, serving);
}

void BattleServingSliderStar::InitData(std::shared_ptr<CoffeeShopBattleData> data) {
    HOTFIX_VOID(BattleServingSliderStar, InitData, 0, data);
    // This must come before the new data is stored, since Unsubscribe works on the stored pointer
    // and then drops it.
    Unsubscribe();
    coffeeShopBattleData = std::move(data);
    if (!coffeeShopBattleData) return;
    auto handler =
        CoffeeShopBattleData::CoffeeShopBattleDataChanged::Method(this, &BattleServingSliderStar::OnCoffeeShopBattleDataChangedCallBack);
    coffeeShopBattleData->RemoveOnCoffeeShopBattleDataChanged(handler);
    coffeeShopBattleData->AddOnCoffeeShopBattleDataChanged(handler);
    // The positions come first because SetStar converts progress through posXList, and an empty
    // list would give a fill of 0.
    SetStarPos();
    const uint32_t score = coffeeShopBattleData->GetCurrentScore();
    // Equal scores show the present state without a gain: the stars already earned are filled
    // directly and the bar is set to its place.
    SetStar(score, score);
    // The counter names the event now being played: with 2 selections made out of 5 events it
    // reads "3/5".
    if (currentBattle)
        Global::SetItemText(currentBattle.get(), std::to_string(coffeeShopBattleData->GetSelectList().size() + 1) + "/" +
                                                     std::to_string(coffeeShopBattleData->GetBattleEventValue().size()));
}

void BattleServingSliderStar::SetStarPos() {
    HOTFIX_VOID(BattleServingSliderStar, SetStarPos, 0);
    // Clearing first means that a failed check below leaves no stale positions behind;
    // TransToSliderProgress then answers 0.
    posXList.clear();
    if (!coffeeShopBattleData || !sliderBackground || starList.size() != static_cast<size_t>(starCount)) return;
    const float width = sliderBackground->rectTransform() ? sliderBackground->rectTransform()->rect().width : 0.0f;
    const float margin = static_cast<float>(TemplateManager::GetInstance()->GetGlobalValueUint(kStarMarginGlobalId));
    engine::GameObject* first = starList[0]->gameObject();
    // The rect's width does not include the object's scale, so it is multiplied in to get the
    // width the star takes up on the bar.
    const float starWidth = first->rectTransform() ? first->rectTransform()->rect().width * first->transform()->localScale().x : 0.0f;
    const float a = static_cast<float>(coffeeShopBattleData->GetLv1StarScore());
    const float b = static_cast<float>(coffeeShopBattleData->GetLv2StarScore());
    const float c = static_cast<float>(coffeeShopBattleData->GetLv3StarScore());
    // Without a third star score every star sits at the end of the bar.
    const float x1 = std::min(c > 0 ? width * a / c : width, width - 2 * starWidth - margin);
    // The caps leave room for the stars further right. With a width of 600, stars 50 wide, a
    // margin of 10 and scores 100, 290 and 300, the first star stays at 200, while the second
    // would land at 580 and is held at 540.
    const float x2 = std::min(c > 0 ? width * b / c : width, width - starWidth - margin);
    posXList = {x1, x2, width};
    for (size_t i = 0; i < starList.size(); ++i) {
        engine::Transform* t = starList[i]->gameObject()->transform();
        engine::Vector3 p = t->localPosition();
        p.x = posXList[i];
        t->SetLocalPosition(p);
    }
}

// With thresholds 100, 200 and 400, a score of 50 gives 0.5, 150 gives 1.5, 300 gives 2.5 and 400
// or more gives 3. A score equal to a threshold counts as having earned that star.
float BattleServingSliderStar::ScoreToStar(uint32_t score, uint32_t a, uint32_t b, uint32_t c) {
    HOTFIX_STATIC_FN(BattleServingSliderStar, ScoreToStar, 0, score, a, b, c);
    // Each branch divides only by a positive difference: score < a means a > 0, and so on.
    if (score < a) return static_cast<float>(score) / static_cast<float>(a);
    if (score < b) return 1.0f + static_cast<float>(score - a) / static_cast<float>(b - a);
    if (score < c) return 2.0f + static_cast<float>(score - b) / static_cast<float>(c - b);
    return 3.0f;
}

float BattleServingSliderStar::GetScoreToStar(uint32_t score) {
    HOTFIX_FN(BattleServingSliderStar, GetScoreToStar, 0, score);
    // With all thresholds at 0 no comparison holds, so the result is 3 for any score.
    if (!coffeeShopBattleData) return ScoreToStar(score, 0, 0, 0);
    return ScoreToStar(score, coffeeShopBattleData->GetLv1StarScore(), coffeeShopBattleData->GetLv2StarScore(),
                       coffeeShopBattleData->GetLv3StarScore());
}

// The stars need not be evenly spaced, so each whole step of progress covers its own stretch of
// the bar. With positions 150, 450 and 600, a progress of 1.5 is 150 plus half of 300, which is
// 300 of 600, a fill of 0.5.
float BattleServingSliderStar::TransToSliderProgress(float progress) {
    HOTFIX_FN(BattleServingSliderStar, TransToSliderProgress, 0, progress);
    if (posXList.size() != 3) return 0.0f;
    const float width = posXList[2];
    // A bar without width cannot be divided by; any progress then counts as full.
    if (width <= 0) return progress > 0 ? 1.0f : 0.0f;
    const float segments[3] = {posXList[0], posXList[1] - posXList[0], posXList[2] - posXList[1]};
    const int k = std::clamp(static_cast<int>(std::floor(progress)), 0, 3);
    float sum = 0;
    for (int i = 0; i < k; ++i) sum += segments[i];
    // At progress 3 the loop has already added all three stretches, and segments has no fourth
    // entry to read.
    if (k <= 2) sum += (progress - static_cast<float>(k)) * segments[k];
    return sum / width;
}

void BattleServingSliderStar::PlayProgressAnim(float fromProgress, float toProgress, float time) {
    HOTFIX_VOID(BattleServingSliderStar, PlayProgressAnim, 0, fromProgress, toProgress, time);
    engine::Ref<engine::Image> image = sliderFill ? sliderFill->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    // An earlier tween still running on this image would fight the new one over the fill amount,
    // so it is ended first.
    engine::Tweens::Kill(image.get());
    image->SetFillAmount(TransToSliderProgress(fromProgress));
    auto tween = engine::Tweens::Fill([image] { return image ? image->fillAmount() : 0.0f; },
                                      [image](float v) {
                                          if (image) image->SetFillAmount(v);
                                      },
                                      TransToSliderProgress(toProgress), time);
    // The target is what lets the Kill calls here and in SetStar find this tween through the
    // image.
    tween->SetTarget(image.get());
}

// Fills the stars gained between two progress values. From 0.5 to 2.25 the loop visits indexes 0,
// 1 and 2: the first two are animated, the third has only 0.25 and is skipped. From 2.5 to 3 it
// also visits index 3, which the bounds check drops.
void BattleServingSliderStar::PlayStarAnim(float fromProgress, float toProgress) {
    HOTFIX_VOID(BattleServingSliderStar, PlayStarAnim, 0, fromProgress, toProgress);
    const int f = static_cast<int>(std::floor(fromProgress));
    const int t = static_cast<int>(std::floor(toProgress));
    const float r = toProgress - static_cast<float>(t);
    // No whole star was gained, so the ones already earned are just set to full, with no effect.
    if (f == t) {
        for (int i = 0; i < f && i < static_cast<int>(starList.size()); ++i)
            if (starList[i]) starList[i]->SetValue(1);
        return;
    }
    if (t < f) return;
    // Steps appended to one sequence run one after another, so several gained stars pop in turn:
    // grow, fill, show the effect, shrink back.
    auto sequence = engine::Tweens::NewSequence();
    for (int i = f; i <= t; ++i) {
        if (i >= starCount || i >= static_cast<int>(starList.size())) continue;
        const float end = i == t ? r : 1.0f;
        // Only a star that became full is animated; a partly reached one keeps its value.
        if (end <= 0 || end < 1) continue;
        engine::Ref<engine::Slider> slider = starList[i];
        if (!slider) continue;
        engine::Transform* transform = slider->gameObject()->transform();
        engine::Ref<engine::GameObject> tips = FindChildObject(slider->gameObject(), "FX_UI_xin_tips_01");
        sequence->Append(engine::Tweens::Scale(transform, 2.0f, 0.01f));
        auto fill = engine::Tweens::Float([slider] { return slider ? slider->value() : 0.0f; },
                                          [slider](float v) {
                                              if (slider) slider->SetValue(v);
                                          },
                                          1.0f, 0.01f);
        // The reset waits until this star's turn in the sequence, so the star is not emptied while
        // earlier ones are still playing.
        fill->OnStart([slider] {
            if (slider) slider->SetValue(0);
        });
        fill->OnComplete([tips] {
            if (tips) tips->SetActive(true);
        });
        sequence->Append(fill);
        sequence->Append(engine::Tweens::Scale(transform, 1.0f, 0.01f));
    }
}

void BattleServingSliderStar::SetStar(uint32_t fromScore, uint32_t toScore) {
    HOTFIX_VOID(BattleServingSliderStar, SetStar, 0, fromScore, toScore);
    const float from = GetScoreToStar(fromScore);
    const float to = GetScoreToStar(toScore);
    Log::log("111111111111111111111111111111111111111111111111111111111");
    Log::log("fromProgress                   " + std::to_string(from) + "         fromScore        " + std::to_string(fromScore));
    Log::log("toProgress                   " + std::to_string(to) + "         toScore        " + std::to_string(toScore));
    Log::log("2222222222222222222222222222222222222222222222222222222222");
    // The exact comparison works because ScoreToStar returns the literal 3 once the last threshold
    // is reached. Only a start at three stars skips the animation; reaching the third star in this
    // change still plays it.
    if (from == 3.0f) {
        if (auto* image = sliderFill ? sliderFill->GetComponent<engine::Image>() : nullptr) {
            // A tween left from an earlier change would otherwise keep overwriting the full bar.
            engine::Tweens::Kill(image);
            image->SetFillAmount(1);
        }
        for (auto& slider : starList)
            if (slider) slider->SetValue(1);
        return;
    }
    // The effects are hidden first so that PlayStarAnim can switch them on again for the stars
    // gained now.
    for (auto& slider : starList)
        if (slider)
            if (engine::GameObject* tips = FindChildObject(slider->gameObject(), "FX_UI_xin_tips_01")) tips->SetActive(false);
    PlayProgressAnim(from, to, 1.0f);
    PlayStarAnim(from, to);
}

void BattleServingSliderStar::OnCoffeeShopBattleDataChangedCallBack(SliderStarUpdateType type, std::any param) {
    HOTFIX_VOID(BattleServingSliderStar, OnCoffeeShopBattleDataChangedCallBack, 0, type, param);
    if (type != SliderStarUpdateType::UpdateScore) return;
    // The payload is a shared pointer to the old and new score; a payload of another type or an
    // empty pointer is ignored.
    auto* data = std::any_cast<std::shared_ptr<UpdateStarScoreData>>(&param);
    if (!data || !*data) return;
    SetStar((*data)->oldScore, (*data)->newScore);
}

// Also drops the data, so a second call does nothing, and InitData can call it before any data was
// set.
void BattleServingSliderStar::Unsubscribe() {
    HOTFIX_VOID(BattleServingSliderStar, Unsubscribe, 0);
    if (coffeeShopBattleData)
        coffeeShopBattleData->RemoveOnCoffeeShopBattleDataChanged(
            CoffeeShopBattleData::CoffeeShopBattleDataChanged::Method(this, &BattleServingSliderStar::OnCoffeeShopBattleDataChangedCallBack));
    coffeeShopBattleData.reset();
}

void BattleServingSliderStar::Destory() {
    HOTFIX_VOID(BattleServingSliderStar, Destory, 0);
    // The bar lives on the screen's own object: only the listening ends here.
    Unsubscribe();
}

// Empty until SetStarPos has succeeded, then three positions from left to right. The reference
// shows the live list, which the next SetStarPos rewrites.
const std::vector<float>& BattleServingSliderStar::PosXList() {
    HOTFIX_FN(BattleServingSliderStar, PosXList, 0);
    return posXList;
}

float BattleServingSliderStar::FillAmount() {
    HOTFIX_FN(BattleServingSliderStar, FillAmount, 0);
    auto* image = sliderFill ? sliderFill->GetComponent<engine::Image>() : nullptr;
    return image ? image->fillAmount() : 0.0f;
}

// The pointers are borrowed from the stored references and follow the order of the star names;
// stars without a slider are absent.
std::vector<engine::Slider*> BattleServingSliderStar::StarSliders() {
    HOTFIX_FN(BattleServingSliderStar, StarSliders, 0);
    std::vector<engine::Slider*> out;
    for (auto& s : starList) out.push_back(s.get());
    return out;
}

HOTFIX_EXPOSE(BattleServingSliderStar, BaseProxy_Destory, posXList, uIBattleServing);

}  // namespace client
