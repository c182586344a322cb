/*
 * Shows how a choice moved the star rating, then reports back to the caller. Init subscribes to
 * the battle data, the subscription stores the latest update with its payload, and Play reads that
 * stored pair, so the score change has to arrive before Play. Play turns the old and new score
 * into star values, picks a clip and hands over to CloseCallBack, which waits for the animation
 * and then runs the kept close callback. PlayToCenter and AuncelAnimationCallback form a separate
 * polling pair for the centre clips.
 */
#include "features/battle/BattleServingAuncelStar.h"

#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "engine/base/Time.h"
#include "features/battle/BattleServingSliderStar.h"
#include "features/battle/CoffeeShopBattleModule.h"

namespace client {

using AuncelUpdateType = CoffeeShopBattleData::CoffeeShopBattleDataUpdateType;

namespace {
// Runs the callbacks from a local copy, so a handler that replaces or clears closeCallBack does
// not disturb the loop. A null parameter means nobody is waiting.
void AuncelCallClose(const std::shared_ptr<BattleViewInitParam>& openParam) {
    if (!openParam) return;
    const Delegate<void()> callback = openParam->closeCallBack;
    for (const auto& c : callback.callables())
        if (c.IsCallable()) c.fn();
}
}  // namespace

BattleServingAuncelStar::BattleServingAuncelStar() { HOTFIX_CTOR(BattleServingAuncelStar, 0); }

void BattleServingAuncelStar::Init(std::any initParam) {
    HOTFIX_VOID(BattleServingAuncelStar, Init, 0, initParam);
    star_01 = GetItem("star_01");
    star_02 = GetItem("star_02");
    star_03 = GetItem("star_03");
    for (auto* s : {star_01.get(), star_02.get(), star_03.get()})
        if (s) s->SetActive(false);
    balance = GetItem("balance");
    auncelAnimation = balance ? balance->GetComponent<engine::Animation>() : nullptr;
    // Leaves the data of an earlier Init before the pointer is overwritten; afterwards that object
    // could not be reached to take the handler off.
    Unsubscribe();
    coffeeShopBattleData = ModelManager::GetRequired<CoffeeShopBattleModule>()->GetCoffeeShopBattleData();
    if (!coffeeShopBattleData) return;
    auto handler =
        CoffeeShopBattleData::CoffeeShopBattleDataChanged::Method(this, &BattleServingAuncelStar::OnCoffeeShopBattleDataChangedCallBack);
    coffeeShopBattleData->RemoveOnCoffeeShopBattleDataChanged(handler);
    coffeeShopBattleData->AddOnCoffeeShopBattleDataChanged(handler);
}

void BattleServingAuncelStar::OnCoffeeShopBattleDataChangedCallBack(AuncelUpdateType type, std::any payload) {
    HOTFIX_VOID(BattleServingAuncelStar, OnCoffeeShopBattleDataChangedCallBack, 0, type, payload);
    // Each update overwrites the one before, so Play works only when the score change is the most
    // recent.
    UpdateType = type;
    param = std::move(payload);
}

float BattleServingAuncelStar::GetScoreToStar(uint32_t score) {
    HOTFIX_FN(BattleServingAuncelStar, GetScoreToStar, 0, score);
    if (!coffeeShopBattleData) return BattleServingSliderStar::ScoreToStar(score, 0, 0, 0);
    return BattleServingSliderStar::ScoreToStar(score, coffeeShopBattleData->GetLv1StarScore(), coffeeShopBattleData->GetLv2StarScore(),
                                                coffeeShopBattleData->GetLv3StarScore());
}

void BattleServingAuncelStar::PlayClip(const char* clip) {
    HOTFIX_VOID(BattleServingAuncelStar, PlayClip, 0, clip);
    if (auncelAnimation) auncelAnimation->Play(clip);
}

void BattleServingAuncelStar::Play(std::shared_ptr<BattleViewInitParam> openParam) {
    HOTFIX_VOID(BattleServingAuncelStar, Play, 0, openParam);
    battleViewInitParam = openParam;
    // The pointer form of any_cast yields null for an empty or differently typed payload instead
    // of throwing. UpdateType starts as UpdateScore, so before the first update it is this null
    // that stops Play.
    auto* change = std::any_cast<std::shared_ptr<UpdateStarScoreData>>(&param);
    if (UpdateType != AuncelUpdateType::UpdateScore || !change || !*change) return;
    const float now = GetScoreToStar((*change)->newScore);
    const float old = GetScoreToStar((*change)->oldScore);
    auto show = [](engine::GameObject* go) {
        if (go) go->SetActive(true);
    };
    // The cases run from the top star down, and a jump gets the clip of the highest star reached:
    // from 0.5 to 2.3 stars, two stars are shown and the second-star clip plays. From 1.2 to 1.8
    // no whole star is gained, so the callback runs at once without a clip.
    if (old >= 3 && now >= 3) {
        PlayClip(kClipAllStars);
    } else if (now >= 3) {
        show(star_01.get());
        show(star_02.get());
        show(star_03.get());
        PlayClip(kClipThirdStar);
    } else if (now >= 2 && old < 2) {
        show(star_01.get());
        show(star_02.get());
        PlayClip(kClipSecondStar);
    } else if (now >= 1 && old < 1) {
        show(star_01.get());
        PlayClip(kClipFirstStar);
    } else {
        AuncelCallClose(openParam);
        return;
    }
    CloseCallBack();
}

// Polls by re-arming itself: while a clip plays, it schedules its next call one frame's time
// ahead. Removing the timer first leaves a single pending one when Play is called again meanwhile.
// Without an animation component it goes straight to the callback.
void BattleServingAuncelStar::CloseCallBack() {
    HOTFIX_VOID(BattleServingAuncelStar, CloseCallBack, 0);
    auto self = DelegateUtils::VoidDelegate::Method(this, &BattleServingAuncelStar::CloseCallBack);
    TimerManager* timers = TimerManager::GetInstance();
    if (auncelAnimation && auncelAnimation->isPlaying()) {
        // Checked once a frame until the clip is over.
        timers->RemoveTimer(self);
        timers->AddTimer(engine::Time::deltaTime(), self, {});
        return;
    }
    // The kept parameter is taken first: the callback may start the next Play.
    auto openParam = std::move(battleViewInitParam);
    battleViewInitParam.reset();
    AuncelCallClose(openParam);
}

void BattleServingAuncelStar::PlayToCenter() {
    HOTFIX_VOID(BattleServingAuncelStar, PlayToCenter, 0);
    PlayClip(kClipToCenter);
    AuncelAnimationCallback();
}

void BattleServingAuncelStar::AuncelAnimationCallback() {
    HOTFIX_VOID(BattleServingAuncelStar, AuncelAnimationCallback, 0);
    if (!auncelAnimation) return;
    // While the centre clip runs, the timer below is armed again; once it has ended, the next clip
    // starts and the polling stops.
    if (!auncelAnimation->IsPlaying(kClipToCenter)) {
        PlayClip(kClipAfterCenter);
        return;
    }
    auto self = DelegateUtils::VoidDelegate::Method(this, &BattleServingAuncelStar::AuncelAnimationCallback);
    TimerManager* timers = TimerManager::GetInstance();
    timers->RemoveTimer(self);
    timers->AddTimer(engine::Time::deltaTime(), self, {});
}

void BattleServingAuncelStar::Unsubscribe() {
    HOTFIX_VOID(BattleServingAuncelStar, Unsubscribe, 0);
    // The delegate is built anew here, which works because removal looks for an equal handler.
    if (coffeeShopBattleData)
        coffeeShopBattleData->RemoveOnCoffeeShopBattleDataChanged(
            CoffeeShopBattleData::CoffeeShopBattleDataChanged::Method(this, &BattleServingAuncelStar::OnCoffeeShopBattleDataChangedCallBack));
    coffeeShopBattleData.reset();
}

void BattleServingAuncelStar::OnDestroy() {
    HOTFIX_VOID(BattleServingAuncelStar, OnDestroy, 0);
    // The balance stops listening when it goes, so a later battle's data holds no dead handler.
    Unsubscribe();
    // Both polling timers hold a delegate on this object, so they have to be gone before it is.
    TimerManager::GetInstance()->RemoveTimer(DelegateUtils::VoidDelegate::Method(this, &BattleServingAuncelStar::CloseCallBack));
    TimerManager::GetInstance()->RemoveTimer(
        DelegateUtils::VoidDelegate::Method(this, &BattleServingAuncelStar::AuncelAnimationCallback));
    UIDialog::OnDestroy();
}

HOTFIX_EXPOSE(BattleServingAuncelStar, BaseProxy_Init, BaseProxy_OnDestroy, param, UpdateType, battleViewInitParam);

}  // namespace client
