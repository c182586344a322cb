// The scene transitions: the shared opening step (the old picture copied below the new one) and
// the ways the members bring the new picture in.
#include <algorithm>
#include <cctype>

#include "config/assets/ResourceManager.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "features/story/StoryActions.h"
#include "features/story/StoryImageEffects.h"
#include "features/story/StoryView.h"
#include "ui/effects/UIBlurRawImageRadial.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/tween/BkgAotoFit.h"
#include "ui/tween/DoTweenUtil.h"

namespace client::Story {

namespace {

using RS = BevTree::RunningStatus;

// Null when there is no node, no RawImage or no picture set; the shared pointer keeps the texture
// alive for the caller.
std::shared_ptr<engine::Texture> TextureOf(engine::GameObject* go) {
    auto* raw = go ? go->GetComponent<engine::RawImage>() : nullptr;
    return raw ? raw->texture() : nullptr;
}

// Adds the CanvasGroup when the node has none, so hiding works on a node that was never faded
// before.
void SetAlpha(engine::GameObject* go, float alpha) {
    if (go) Global::AddComponentIfNotExist<engine::CanvasGroup>(go)->SetAlpha(alpha);
}

void SetDesignSize(engine::GameObject* go, engine::Vector2 size) {
    if (auto* fit = go ? go->GetComponent<BkgAotoFit>() : nullptr) fit->SetDesignSize(size);
}

// A fade that calls back also when it cannot run (no node).
void SwitchSceneFade(engine::GameObject* go, float from, float to, float seconds, std::function<void()> done) {
    // Without a tween, `done` runs before this function returns, so a caller must have its state
    // ready before it starts the fade.
    auto tween = go ? DoTweenUtil::AlphaFromTo(go, from, to, seconds, done) : nullptr;
    if (!tween && done) done();
}

// Unlike SwitchSceneFade it names no starting alpha: the caller sets that beforehand, for instance
// with HideNewPicture.
void FadeTo(engine::GameObject* go, float to, float seconds, std::function<void()> done) {
    auto tween = go ? DoTweenUtil::AlphaTo(go, to, seconds, done) : nullptr;
    if (!tween && done) done();
}

// The delegate is also what SwitchSceneCancel hands to RemoveTimer, so callers keep it in a member
// for as long as the timer may run.
void Later(float seconds, const DelegateUtils::VoidDelegate& timer) { TimerManager::GetInstance()->AddTimer(seconds, timer, {}); }

// HasInstance is asked first because this also runs from destructors, when the timer manager may
// already be gone.
void SwitchSceneCancel(const DelegateUtils::VoidDelegate& timer) {
    if (timer && TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(timer);
}

// A copy of the background just below it, holding its own reference to the picture it shows.
engine::GameObject* CopyBelow(engine::GameObject* bkg) {
    engine::Transform* at = bkg ? bkg->transform() : nullptr;
    if (!at) return nullptr;
    engine::GameObject* copy = engine::Instantiate(bkg, at->parent(), false);
    // Taking over the background's index puts the copy directly under it, so the old picture shows
    // through wherever the background is transparent.
    if (copy && copy->transform()) copy->transform()->SetSiblingIndex(at->GetSiblingIndex());
    return copy;
}

// A template's instance at local position 0 and scale 1; none when it cannot be made.
engine::GameObject* Place(engine::GameObject* made) {
    engine::Transform* t = made ? made->transform() : nullptr;
    if (!t) return nullptr;
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    return made;
}

}  // namespace

// ---- the shared steps

StoryAction_SwitchScene::StoryAction_SwitchScene(StoryView* view, uint32_t bg, uint32_t maskTypeValue,
                                                 std::string maskColorValue, BackgroundBlur blurValue)
    : StoryAction(view), bgId(bg), maskType(maskTypeValue), maskColor(std::move(maskColorValue)), blur(blurValue) {
    m_Bkg = engine::Ref<engine::GameObject>(GetItem(StoryView::BACKGROUND_PATH));
    m_MaskPure = engine::Ref<engine::GameObject>(GetItem(StoryView::BACKGROUND_MASK_PURE_PATH));
    m_MaskRem = engine::Ref<engine::GameObject>(GetItem(StoryView::BACKGROUND_MASK_REM_PATH));
}

// A transition dropped half-way leaves no copy of the old picture behind.
StoryAction_SwitchScene::~StoryAction_SwitchScene() { DestroyCopy(); }

// Wraps a callback so that it does nothing once the action is gone: the weak pointer to mStatus
// expires together with the action. Loads, fades and timers can all finish later than that.
// Nothing else may hold a lasting shared copy of mStatus, or a callback would run on a destroyed
// action.
std::function<void()> StoryAction_SwitchScene::Guard(std::function<void()> f) {
    return [alive = std::weak_ptr<RS>(mStatus), f = std::move(f)] {
        if (alive.lock()) f();
    };
}

// The members call this first. It leaves them the design size of the new picture, whether an old
// picture was showing, and, if so and there is a new scene, a copy of it in prevBkg. Without a
// copy, fadeInDuration keeps the value it had.
void StoryAction_SwitchScene::OnOpen(BevTree::Context& context) {
    (void)context;
    size = {1125, 2436};
    baf = engine::Ref<BkgAotoFit>(m_Bkg ? m_Bkg->GetComponent<BkgAotoFit>() : nullptr);
    if (sceneId() > 0 && ResourceManager::HasInstance()) {
        std::string path = ResourceManager::GetInstance()->GetAssetPathByID(bgId);
        std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // A test for "starts with": rfind from position 0 can match only at the beginning. The
        // path was put in lower case just before, so kCardPicturePath must be in lower case too.
        if (path.rfind(kCardPicturePath, 0) == 0) size = {1080, 1920};
    }
    prevBkg = nullptr;
    prevHasSprite = Background_HasTexture();
    if (prevHasSprite && sceneId() >= 1) {
        engine::GameObject* copy = CopyBelow(m_Bkg.get());
        if (!copy) return;
        if (auto* binder = m_Bkg->GetComponent<UIAssetSpecify>()) {
            // The id is read now, while the background still belongs to the old picture; the
            // members start loading the new one after this method.
            const int32_t id = binder->AssetID();
            UIAssetSpecify::ClearAsset(copy);
            // The old texture is set by hand so that the copy is not empty while its own load of
            // the same asset is under way.
            if (auto* raw = copy->GetComponent<engine::RawImage>()) raw->SetTexture(TextureOf(m_Bkg.get()));
            UIAssetSpecify::LoadAndSetSprite(copy, id, false, nullptr);
        }
        prevBkg = engine::Ref<engine::GameObject>(copy);
        fadeInDuration = FADEIN_DURATION;
    }
}

BevTree::RunningStatus StoryAction_SwitchScene::OnTick(BevTree::Context& context) {
    (void)context;
    // The tick does no work: the callbacks drive the transition, and Background_Animation sets the
    // status that is reported here.
    return *mStatus;
}

bool StoryAction_SwitchScene::Background_HasTexture() { return TextureOf(m_Bkg.get()) != nullptr; }

// Gives the background its new picture and then runs `loaded`. With no background node it runs at
// once, inside this call, so the member can still reach its end.
void StoryAction_SwitchScene::LoadNewPicture(std::function<void()> loaded) {
    if (!m_Bkg) {
        loaded();
        return;
    }
    auto guarded = Guard(std::move(loaded));
    UIAssetSpecify::LoadAndSetSprite(m_Bkg.get(), sceneId(), false,
                                     LoadAssetByIDCallBack::Bind(m_Bkg.get(), [guarded](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) {
                                         // The arguments of the load are ignored, so the
                                         // transition goes on whatever they report.
                                         guarded();
                                     }));
}

// Called after the load, because until then the background still shows the old picture, which may
// have been made for another size.
void StoryAction_SwitchScene::ApplySize() {
    if (baf) baf->SetDesignSize(size);
}

void StoryAction_SwitchScene::OnBgImageLoaded() {
    // Also called for a blur of 0, with the flag false, so the view hears of scenes without blur
    // too.
    if (storyView) storyView->BlurBackground(blur.blurValue > 0, blur.blurValue);
}

// Changes the alpha of the background node itself. The old picture stays visible through its copy,
// which is a separate node.
void StoryAction_SwitchScene::HideNewPicture() { SetAlpha(m_Bkg.get(), 0); }

void StoryAction_SwitchScene::ShowNewPictureAtOnce() { SetAlpha(m_Bkg.get(), 1); }

// Clearing the reference lets the end step and the destructor both call this; the second call
// finds nothing to destroy.
void StoryAction_SwitchScene::DestroyCopy() {
    if (prevBkg) engine::Destroy(prevBkg.get());
    prevBkg = nullptr;
}

// The last step of a transition: it sets the status to Success, which ends the action at its next
// tick. Mask type 1 shows the pure mask in maskColor and 2 shows the other mask; any other value
// hides both. The pure mask goes back to white when it is not used, so no colour is left over for
// later.
void StoryAction_SwitchScene::Background_Animation() {
    *mStatus = RS::Success;
    ClientExtensions::ExSetActive(m_MaskPure.get(), maskType == 1);
    ClientExtensions::ExSetActive(m_MaskRem.get(), maskType == 2);
    if (m_MaskPure) SetImagColor(m_MaskPure.get(), maskType == 1 ? Global::FormatColor(maskColor) : engine::Color{1, 1, 1, 1});
}

// ---- the members

void StoryAction_SwitchSceneDirectly::OnOpen(BevTree::Context& context) {
    StoryAction_SwitchScene::OnOpen(context);
    // Without a new scene only the masks change, and the action succeeds before its first tick.
    if (sceneId() < 1) {
        DestroyCopy();
        Background_Animation();
        return;
    }
    LoadNewPicture([this] {
        OnBgImageLoaded();
        // A fade of 0 seconds brings the background to full alpha, in case something had left it
        // transparent.
        FadeTo(m_Bkg.get(), 1, 0, nullptr);
        ApplySize();
        DestroyCopy();
        Background_Animation();
    });
}

void StoryAction_SwitchSceneFadeIn::OnOpen(BevTree::Context& context) {
    StoryAction_SwitchScene::OnOpen(context);
    LoadNewPicture([this] {
        ApplySize();
        OnBgImageLoaded();
        // The old copy stays fully opaque below while the new picture fades in, so nothing behind
        // them shows through. It may go only when the fade has ended. The fade needs a Guard of
        // its own, since it outlives the load callback.
        SwitchSceneFade(m_Bkg.get(), 0, 1, fadeInDuration, Guard([this] {
                 DestroyCopy();
                 Background_Animation();
             }));
    });
}

void StoryAction_SwitchSceneFadeCross::OnOpen(BevTree::Context& context) {
    StoryAction_SwitchScene::OnOpen(context);
    LoadNewPicture([this] {
        ApplySize();
        OnBgImageLoaded();
        // Without an old picture there is nothing to fade out: the new one's fade ends it.
        if (!prevBkg) {
            SwitchSceneFade(m_Bkg.get(), 0, 1, fadeInDuration, Guard([this] { Background_Animation(); }));
            return;
        }
        SwitchSceneFade(m_Bkg.get(), 0, 1, fadeInDuration, nullptr);
        // The old picture's fade lasts longer and therefore carries the end step: with a
        // fadeInDuration of 0.5, the new picture is complete after 0.5 seconds and the copy is
        // gone after 0.6.
        SwitchSceneFade(prevBkg.get(), 1, 0, 1.2f * fadeInDuration, Guard([this] {
                 DestroyCopy();
                 Background_Animation();
             }));
    });
}

void StoryAction_SwitchSceneShutter::OnOpen(BevTree::Context& context) {
    StoryAction_SwitchScene::OnOpen(context);
    // The background is hidden before the effect starts, so that the effect on the copy below it
    // can be seen.
    HideNewPicture();
    auto* shutter = prevHasSprite && prevBkg ? Global::AddComponentIfNotExist<UIImageEffectShutter>(prevBkg.get()) : nullptr;
    // A shutter without its material would open at once, before the new picture is there: then
    // the new picture simply shows once it has loaded.
    const bool closing = shutter && shutter->material;
    if (closing) {
        engine::Ref<engine::GameObject> copy = prevBkg;
        const engine::Vector2 fitted = size;
        // Started before the load, so the effect is there when the new texture arrives, even if
        // the load calls back at once. Until then it works with the background's current texture.
        // The callback for the size touches only its own captured values and so needs no Guard.
        shutter->StartEffect(
            TextureOf(m_Bkg.get()), 0.8f, 0.2f, 0.8f, [copy, fitted] { SetDesignSize(copy.get(), fitted); },
            Guard([this] {
                DestroyCopy();
                ShowNewPictureAtOnce();
                Background_Animation();
            }));
    }
    LoadNewPicture([this, closing] {
        ApplySize();
        OnBgImageLoaded();
        // If the effect has already ended, prevBkg is empty and nothing is left to do here: its
        // end step has shown the background and set the status.
        if (closing && prevBkg) {
            if (auto* effect = prevBkg->GetComponent<UIImageEffectShutter>()) effect->SetNewTexture(TextureOf(m_Bkg.get()));
        } else if (!closing) {
            DestroyCopy();
            ShowNewPictureAtOnce();
            Background_Animation();
        }
    });
}

void StoryAction_SwitchSceneMove::OnOpen(BevTree::Context& context) {
    StoryAction_SwitchScene::OnOpen(context);
    using From = UIImageEffectMove::EAlphaChangeFrom;
    // These values stand for the direction that has no case below. The vertical directions take
    // 1.5 seconds instead of 0.8.
    From from = From::_AlphaRX;
    float power = -5, target = 0, duration = 0.8f;
    switch (direction) {
        case Direction::ToRight: from = From::_AlphaLX, target = 1; break;
        case Direction::ToTop: from = From::_AlphaBY, power = -10, target = 1, duration = 1.5f; break;
        case Direction::ToDown: from = From::_AlphaTY, power = -10, duration = 1.5f; break;
        default: break;
    }
    auto* wipe = prevBkg ? prevBkg->GetComponent<UIImageEffectMove>() : nullptr;
    if (prevHasSprite && wipe) {
        wipe->SetPower(power);
        // The wipe and the load may end in either order, and the later one calls BothDone. If the
        // load ends after 0.3 seconds and the wipe after 0.8, the load finds mLeft false and only
        // sets mLoaded; the wipe then goes on.
        wipe->SetAnimation(from, isWhite ? 1.0f : 0.0f, target, duration, Guard([this] {
                               mLeft = true;
                               if (mLoaded) BothDone();
                           }));
    } else {
        mLeft = true;  // no old picture, or nothing to wipe it with
    }
    // BothDone fades from the current alpha, so the background must be at 0 before the load can
    // call back.
    HideNewPicture();
    LoadNewPicture([this] {
        mLoaded = true;
        OnBgImageLoaded();
        if (mLeft) BothDone();
    });
}

// Runs when the old picture has been wiped away and the new one is loaded. The size is changed
// only now, while the background is still hidden.
void StoryAction_SwitchSceneMove::BothDone() {
    ApplySize();
    FadeTo(m_Bkg.get(), 1, fadeInDuration, Guard([this] {
               DestroyCopy();
               Background_Animation();
           }));
}

void StoryAction_SwitchSceneRadialBlur::OnOpen(BevTree::Context& context) {
    StoryAction_SwitchScene::OnOpen(context);
    HideNewPicture();
    auto* radial = prevBkg ? prevBkg->GetComponent<UIBlurRawImageRadial>() : nullptr;
    if (prevHasSprite && radial) {
        engine::Ref<engine::GameObject> copy = prevBkg;
        // The size is copied by value because this callback is not guarded and must not reach into
        // the action.
        const engine::Vector2 fitted = size;
        auto* fit = prevBkg->GetComponent<BkgAotoFit>();
        // The copy's own design size is passed with the old picture, as it can differ from the new
        // one: 1080 by 1920 for a card picture, 1125 by 2436 otherwise.
        radial->StartEffect(TextureOf(m_Bkg.get()), fit ? fit->DesignSize() : size, 1.2f, 0.6f,
                            DelegateUtils::VoidDelegate([copy, fitted] { SetDesignSize(copy.get(), fitted); }),
                            DelegateUtils::VoidDelegate(Guard([this] {
                                DestroyCopy();
                                ShowNewPictureAtOnce();
                                Background_Animation();
                            })));
    }
    // Remembered in a flag because prevBkg cannot tell the cases apart later: it is empty both
    // when there was no old picture and when the blur has already ended.
    const bool blurring = prevHasSprite && radial;
    LoadNewPicture([this, blurring] {
        ApplySize();
        OnBgImageLoaded();
        if (!blurring) {
            // No old picture, or nothing to blur it with: the new one shows at once.
            DestroyCopy();
            ShowNewPictureAtOnce();
            Background_Animation();
        } else if (prevBkg) {
            if (auto* effect = prevBkg->GetComponent<UIBlurRawImageRadial>()) effect->SetAfterTexture(TextureOf(m_Bkg.get()));
        }
    });
}

// The timer must go with the action, since its delegate is a member; the base destructor then
// removes the copy.
StoryAction_SwitchSceneScreenEffect::~StoryAction_SwitchSceneScreenEffect() { SwitchSceneCancel(mReadyTimer); }

void StoryAction_SwitchSceneScreenEffect::OnDestroy() {
    if (effectInstance) engine::Destroy(effectInstance.get());
    effectInstance = nullptr;
    SwitchSceneCancel(mReadyTimer);
}

// Two things must be ready before the new picture fades in: the effect must have run for
// effectInTime, and the picture must be loaded. Each sets its flag and checks the other's. With
// the effect there at 0.2 seconds, an effectInTime of 0.5 and the picture loaded at 0.4, the fade
// starts at 0.7.
void StoryAction_SwitchSceneScreenEffect::OnOpen(BevTree::Context& context) {
    StoryAction_SwitchScene::OnOpen(context);
    mReadyTimer = DelegateUtils::VoidDelegate(Guard([this] {
        // The timer takes itself out first, so it cannot start a second fade.
        SwitchSceneCancel(mReadyTimer);
        screenEffectReady = true;
        if (bgLoadCompleted) NewBgFadeIn();
    }));
    if (storyView) {
        // Guard wraps only functions without arguments, so this callback makes the same check
        // itself.
        auto guarded = [this, alive = std::weak_ptr<RS>(mStatus)](int32_t, engine::Object* asset, std::any) {
            if (!alive.lock()) return;
            auto* effect = dynamic_cast<engine::GameObject*>(asset);
            if (!effect || !storyView) {
                // Nothing would ever show the new picture: show it without the effect.
                Log::LogError("StoryAction_SwitchSceneScreenEffect: cannot load the effect " + std::to_string(effectAssetId));
                screenEffectReady = true;
                if (bgLoadCompleted) NewBgFadeIn();
                return;
            }
            engine::GameObject* made = Place(engine::Instantiate(effect, storyView->transform(), false));
            if (!made) return;
            storyView->AddEffectSortingOrder(made);
            effectInstance = engine::Ref<engine::GameObject>(made);
            Later(effectInTime, mReadyTimer);
        };
        storyView->LoadAssetAsync(static_cast<int32_t>(effectAssetId), AssetLoader::LoadAssetCallback(guarded),
                                  engine::AssetKind::Template, {});
    }
    LoadNewPicture([this] {
        ApplySize();
        OnBgImageLoaded();
        bgLoadCompleted = true;
        // If the effect is not ready, the background already holds the new texture and is hidden,
        // which leaves the old copy in view until the fade.
        if (screenEffectReady) NewBgFadeIn();
        else HideNewPicture();
    });
}

void StoryAction_SwitchSceneScreenEffect::NewBgFadeIn() {
    SwitchSceneFade(m_Bkg.get(), 0, 1, fadeInDuration, Guard([this] {
             DestroyCopy();
             Background_Animation();
         }));
}

StoryAction_SwitchSceneCameraEffect::~StoryAction_SwitchSceneCameraEffect() {
    SwitchSceneCancel(mShowTimer);
    SwitchSceneCancel(mEndTimer);
}

void StoryAction_SwitchSceneCameraEffect::OnDestroy() { CleanUp(); }

// Leaves mEndTimer alone: that timer cancels itself before it calls this, and otherwise the
// destructor removes it.
void StoryAction_SwitchSceneCameraEffect::CleanUp() {
    if (effectInstance) engine::Destroy(effectInstance.get());
    effectInstance = nullptr;
    SwitchSceneCancel(mShowTimer);
}

// The picture is loaded first, then the effect, and both timers start when the effect is placed.
// With a showBgDelay of 1 and an effectTime of 3, the new picture fades in at 1 second, and the
// copy and the effect go at 3. effectTime must be the longer one: CleanUp cancels mShowTimer, and
// the background would stay hidden.
void StoryAction_SwitchSceneCameraEffect::OnOpen(BevTree::Context& context) {
    StoryAction_SwitchScene::OnOpen(context);
    HideNewPicture();
    // Kept before the load replaces them, because the effect starts out with the old picture as
    // its own background.
    oldTexture = TextureOf(m_Bkg.get());
    if (baf) oldDesignSize = baf->DesignSize();
    mShowTimer = DelegateUtils::VoidDelegate(Guard([this] {
        SwitchSceneCancel(mShowTimer);
        SwitchSceneFade(m_Bkg.get(), 0, 1, fadeInDuration, nullptr);
        SetEffectBackground(TextureOf(m_Bkg.get()), size);
    }));
    mEndTimer = DelegateUtils::VoidDelegate(Guard([this] {
        SwitchSceneCancel(mEndTimer);
        DestroyCopy();
        Background_Animation();
        CleanUp();
    }));
    LoadNewPicture([this] {
        ApplySize();
        OnBgImageLoaded();
        if (!storyView) return;
        auto arrived = [this, alive = std::weak_ptr<RS>(mStatus)](int32_t, engine::Object* asset, std::any) {
            if (!alive.lock()) return;
            auto* effect = dynamic_cast<engine::GameObject*>(asset);
            if (!effect) {
                // Without the effect: the new picture and the end come at once.
                Log::LogError("StoryAction_SwitchSceneCameraEffect: cannot load the effect " + std::to_string(effectAssetId));
                ShowNewPictureAtOnce();
                DestroyCopy();
                Background_Animation();
                return;
            }
            engine::GameObject* made = Place(engine::Instantiate(effect));
            if (!made) return;
            effectInstance = engine::Ref<engine::GameObject>(made);
            Later(showBgDelay, mShowTimer);
            Later(effectTime, mEndTimer);
            Global::AddComponentIfNotExist<StoryCameraEffectToRT>(made)->storyView = storyView;
            // The effect opens on the old picture; mShowTimer later changes it to the new one.
            SetEffectBackground(oldTexture, oldDesignSize);
        };
        storyView->LoadAssetAsync(static_cast<int32_t>(effectAssetId), AssetLoader::LoadAssetCallback(arrived),
                                  engine::AssetKind::Template, {});
    });
}

// Puts a picture into the effect's own background, found directly under "Canvas" or else by the
// story view's path for backgrounds. Without a RawImage there, neither texture nor size changes.
// The size goes to a different node, the one at FULL_SCREEN_CAMERA_EFFECT_PATH.
void StoryAction_SwitchSceneCameraEffect::SetEffectBackground(const std::shared_ptr<engine::Texture>& tex,
                                                              engine::Vector2 designSize) {
    engine::GameObject* bg = effectInstance && storyView ? storyView->GetItemPublic(effectInstance.get(), "Canvas/m_background") : nullptr;
    if (!bg && effectInstance && storyView)
        if (engine::GameObject* canvas = storyView->GetItemPublic(effectInstance.get(), "Canvas"))
            bg = storyView->GetItemPublic(canvas, StoryView::BACKGROUND_PATH);
    auto* raw = bg ? bg->GetComponent<engine::RawImage>() : nullptr;
    if (!raw) return;
    raw->SetTexture(tex);
    SetDesignSize(GetItem(StoryView::FULL_SCREEN_CAMERA_EFFECT_PATH), designSize);
}

// ---- the time pass

StoryAction_SwitchSceneTimePass::StoryAction_SwitchSceneTimePass(StoryView* view, int32_t before, int32_t after,
                                                                 uint32_t maskTypeValue, std::string maskColorValue,
                                                                 BackgroundBlur blurValue, float fade)
    : StoryAction_SwitchScene(view, 0, maskTypeValue, std::move(maskColorValue), blurValue),
      beforeTime(before),
      afterTime(after),
      beforeSceneId(ToScenePictureId(before)),
      afterSceneId(ToScenePictureId(after)),
      fadeTime(fade) {}

// Gives the asset id of the picture for a time of day, and 0 for a value outside the three.
int32_t StoryAction_SwitchSceneTimePass::ToScenePictureId(int32_t dnt) {
    switch (static_cast<DayAndNight>(dnt)) {
        case DayAndNight::DayTime: return 11281;
        case DayAndNight::NightFall: return 11290;
        case DayAndNight::Night: return 11282;
    }
    return 0;
}

// Goes by the exact texture name, so a renamed picture would count as an ordinary scene and get
// the additional first crossfade.
bool StoryAction_SwitchSceneTimePass::IsTimeBg(const std::shared_ptr<engine::Texture>& tex) {
    if (!tex) return false;
    const std::string& name = tex->name();
    return name == "BG_Dialogue_daylight" || name == "BG_Dialogue_noon" || name == "BG_Dialogue_night";
}

void StoryAction_SwitchSceneTimePass::OnOpen(BevTree::Context& context) {
    StoryAction_SwitchScene::OnOpen(context);
    if (!m_Bkg) {
        Background_Animation();
        return;
    }
    // The copy is made here because the pictures come from beforeSceneId and afterSceneId; the
    // constructor gives the base a bgId of 0.
    engine::GameObject* copy = CopyBelow(m_Bkg.get());
    if (!copy) {
        Background_Animation();
        return;
    }
    // Must be read before any load replaces the texture. From an ordinary scene there are two
    // crossfades, old picture to "before" and "before" to "after"; from a time picture only the
    // second.
    fadeOutPrevFirst = !IsTimeBg(TextureOf(m_Bkg.get()));
    if (copy->GetComponent<UIAssetSpecify>() || m_Bkg->GetComponent<UIAssetSpecify>()) {
        UIAssetSpecify::ClearAsset(copy);
        if (auto* raw = copy->GetComponent<engine::RawImage>()) raw->SetTexture(TextureOf(m_Bkg.get()));
    }
    prevBkg = engine::Ref<engine::GameObject>(copy);
    if (fadeOutPrevFirst) ffff();
    else ffff2();
}

// The first crossfade: the copy holds the old picture and the background takes the "before" one.
// From DayTime to Night, 11281 fades in here, and ffff2 then fades from 11281 to 11282.
void StoryAction_SwitchSceneTimePass::ffff() {
    auto loaded = Guard([this] {
        ApplySize();
        FadeBoth([this] { ffff2(); });
    });
    UIAssetSpecify::LoadAndSetSprite(m_Bkg.get(), beforeSceneId, false,
                                     LoadAssetByIDCallBack::Bind(m_Bkg.get(), [loaded](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) { loaded(); }));
}

// The second crossfade. The copy takes the "before" picture first, and only then does the
// background load the "after" one; otherwise the copy could fade out the wrong picture.
void StoryAction_SwitchSceneTimePass::ffff2() {
    if (!prevBkg) {
        Background_Animation();
        return;
    }
    auto afterLoaded = Guard([this] {
        // The time pictures use this fixed size on both nodes, whatever `size` holds.
        if (baf) baf->SetDesignSize({1125, 2436});
        OnBgImageLoaded();
        FadeBoth([this] {
            DestroyCopy();
            Background_Animation();
        });
    });
    auto beforeLoaded = Guard([this, afterLoaded] {
        SetDesignSize(prevBkg.get(), {1125, 2436});
        UIAssetSpecify::LoadAndSetSprite(
            m_Bkg.get(), afterSceneId, false,
            LoadAssetByIDCallBack::Bind(m_Bkg.get(), [afterLoaded](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) { afterLoaded(); }));
    });
    UIAssetSpecify::LoadAndSetSprite(
        prevBkg.get(), beforeSceneId, false,
        LoadAssetByIDCallBack::Bind(prevBkg.get(), [beforeLoaded](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) { beforeLoaded(); }));
}

// Here the new picture takes longer and carries the end: with a fadeTime of 1, the copy is
// transparent after 1 second and `done` runs after 1.2. At that point the copy can be given
// another picture or destroyed without a visible jump.
void StoryAction_SwitchSceneTimePass::FadeBoth(std::function<void()> done) {
    SwitchSceneFade(prevBkg.get(), 1, 0, fadeTime, nullptr);
    SwitchSceneFade(m_Bkg.get(), 0, 1, 1.2f * fadeTime, Guard(std::move(done)));
}

}  // namespace client::Story
