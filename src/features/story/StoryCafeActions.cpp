// What surrounds the dialogue: the 3D cafe scene and its TV, an effect over the scene, the
// background's inverted colours and the shakes.
#include "config/TextManager.h"
#include "config/assets/SceneMgr.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "features/story/StoryActions.h"
#include "features/story/StoryImageEffects.h"
#include "features/story/StoryView.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "ui/effects/DrawUIOnMeshRender.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/input/LinkParent4AutoDestroy.h"
#include "ui/tween/DoTweenUtil.h"

namespace client::Story {

namespace {

using RS = BevTree::RunningStatus;

// Runs done exactly where a fade ends: the tween is handed it when there is a node, and without a
// node or a tween it is called here, before Fade returns. Callers that finish a row in done
// therefore never wait on a missing node, but must be ready for it to run synchronously.
void Fade(engine::GameObject* go, float from, float to, float seconds, std::function<void()> done) {
    auto tween = go ? DoTweenUtil::AlphaFromTo(go, from, to, seconds, done) : nullptr;
    if (!tween && done) done();
}

// Does nothing for an empty delegate or once the timer manager is gone, so it can be called from a
// destructor during shutdown.
void CancelCafeCallback(const DelegateUtils::VoidDelegate& timer) {
    if (timer && TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(timer);
}

// An id below 1 means that no cafe scene is recorded on the view. The id is cleared after the
// removal, so a second call does nothing.
void RemoveLoadedScene(StoryView* view) {
    if (!view || view->loadedSceneAssetId < 1) return;
    if (SceneMgr::HasInstance()) SceneMgr::GetInstance()->RemoveScene(view->loadedSceneAssetId);
    view->loadedSceneAssetId = 0;
}

// The id is turned into localized text here and passed to the hook as a list holding that single
// string.
void PlayTvText(engine::GameObject* tv, int32_t textId) {
    StoryAction_ChangeCafeTVText::sPlayTextFlyHook(
        tv, std::vector<std::string>{TextManager::GetInstance()->GetLocalizationString(static_cast<uint32_t>(textId), true)});
}

// A quintic in-out position shake of the node, calling back at its end (at once without a node).
void Shake(engine::GameObject* go, const ShakeData& s, bool snapping, std::function<void()> done) {
    auto tween = go ? DoTweenUtil::DOShakePosition(go, s.Duration, done, s.Strength, s.Vibrato, s.Randomness, snapping, false)
                    : nullptr;
    // No tween means nobody else will call done, so it is called here and the waiting row can
    // finish.
    if (!tween) {
        if (done) done();
        return;
    }
    tween->SetEase(engine::Ease::InOutQuint);
}

}  // namespace

// ---- the cafe scene

StoryAction_3DScene::StoryAction_3DScene(StoryView* view, int32_t scene) : StoryAction(view), sceneAssetId(scene) {
    // The background is kept as a Ref from construction on, because the load fades it out and the
    // unload fades it back in.
    m_Bkg = engine::Ref<engine::GameObject>(GetItem(StoryView::BACKGROUND_PATH));
}

// Timers that have not fired yet are withdrawn with the action. Slots stay in mTimers after
// firing, so this loop also passes over timers that have already removed themselves.
StoryAction_3DScene::~StoryAction_3DScene() {
    for (const auto& timer : mTimers) CancelCafeCallback(*timer);
}

BevTree::RunningStatus StoryAction_3DScene::OnTick(BevTree::Context& context) {
    (void)context;
    return *mStatus;
}

// Runs f once after the given seconds. The delegate has to name itself to be removed, so it lives
// in a shared slot that it refers to weakly; a strong pointer would make the slot own itself and
// never be freed. mTimers holds the strong pointer for as long as the action lives.
void StoryAction_3DScene::After(float seconds, std::function<void()> f) {
    auto slot = std::make_shared<DelegateUtils::VoidDelegate>();
    *slot = DelegateUtils::VoidDelegate([alive = std::weak_ptr<RS>(mStatus), weakSlot = std::weak_ptr<DelegateUtils::VoidDelegate>(slot), f] {
        // The timer is removed before f runs, so f is not repeated even if the manager would fire
        // the timer again.
        if (auto self = weakSlot.lock()) CancelCafeCallback(*self);
        // The action's status doubles as its life sign: once it has expired, f, which may use the
        // action, is skipped.
        if (alive.lock() && f) f();
    });
    mTimers.push_back(slot);
    TimerManager::GetInstance()->AddTimer(seconds, *slot, {});
}

// Must run before PlayCameraAnimation, which needs the cameraAnimation found here. If the camera
// is missing the error is logged and the animation stays unset; the callers' timers are still
// started, so the row ends without camera movement.
void StoryAction_3DScene::InitCam() {
    engine::GameObject* cam = engine::GameObject::Find(cameraPath, true);
    if (!cam) {
        Log::LogError("StoryAction.InitCam: canot find camer/center_Camera");
        return;
    }
    cam->SetActive(true);
    cameraAnimation = engine::Ref<engine::Animation>(cam->GetComponent<engine::Animation>());
}

// Plays one clip in either direction. For a clip of 2 seconds, forward starts at time 0 with speed
// 1, and inverse starts at time 2 with speed -1 and runs back to 0. Time and speed are set on each
// call, since the state keeps the values of the previous direction.
void StoryAction_3DScene::PlayCameraAnimation(bool inverse) {
    if (!cameraAnimation) return;
    engine::AnimationState* state = cameraAnimation->GetState(camMoveAnimName);
    if (!state) return;
    state->time = inverse ? state->length() : 0;
    state->speed = inverse ? -1.0f : 1.0f;
    cameraAnimation->Play(camMoveAnimName);
}

void StoryAction_CafeSceneLoad::OnOpen(BevTree::Context& context) {
    (void)context;
    // The load can end after this action is gone. The callback holds the status weakly and checks
    // it before touching this.
    std::weak_ptr<RS> alive = mStatus;
    SceneMgr::GetInstance()->LoadScene(sceneAssetId, LoadedSceneCallback([this, alive](std::string path, bool success) {
                                           if (alive.lock()) OnSceneLoaded(path, success);
                                       }));
}

void StoryAction_CafeSceneLoad::OnSceneLoaded(const std::string& assetPath, bool success) {
    (void)assetPath;
    if (!success) {
        // Nothing would ever finish the row: it goes on without the cafe.
        Log::LogError("StoryAction_CafeSceneLoad: cannot load the cafe scene " + std::to_string(sceneAssetId));
        *mStatus = RS::Success;
        return;
    }
    if (!storyView) return;
    // Recorded before anything else is started, so that RemoveLoadedScene can find the scene even
    // if the story is closed during the zoom.
    storyView->loadedSceneAssetId = sceneAssetId;
    std::weak_ptr<RS> alive = mStatus;
    // The TV's interface loads alongside the camera move. The row does not wait for it, and a late
    // or failed load only leaves the TV without its picture and text.
    storyView->LoadAssetAsync(CafeTvUIAssetId, AssetLoader::LoadAssetCallback([this, alive](int32_t, engine::Object* asset, std::any) {
                                  if (alive.lock()) OnTvUILoadFinished(asset);
                              }),
                              engine::AssetKind::Template, {});
    // The cafe becomes visible by fading out the background in front of it; the dialogue box and
    // the roles are hidden for the same reason.
    Fade(m_Bkg.get(), 1, 0, 0.5f, nullptr);
    storyView->DialogBox_Visiable(false);
    storyView->StoryRole_Visiable(false);
    InitCam();
    ZoomIn();
    // The row ends when the camera move's time is up, not when the animation reports its end, so
    // it also ends if there is no camera.
    After(camMoveAnimTime, [this] { *mStatus = RS::Success; });
}

void StoryAction_CafeSceneLoad::OnTvUILoadFinished(engine::Object* asset) {
    auto* tvTemplate = dynamic_cast<engine::GameObject*>(asset);
    if (!tvTemplate) return;
    engine::GameObject* tv = engine::Instantiate(tvTemplate);
    if (!tv || !tv->transform()) return;
    // StoryAction_CafeSceneUnload::OnDestroy finds the TV by this name, so the two must stay the
    // same.
    tv->SetName(CafeTvUIName);
    tv->transform()->SetLocalPosition({0, 0, 0});
    tv->transform()->SetLocalScale({1, 1, 1});
    // The drawing component and the link below both use cageTvScreenPath, which ties the interface
    // to the screen in the cafe scene.
    if (auto* draw = tv->GetComponent<DrawUIOnMeshRender>()) draw->meshRenderPath = cageTvScreenPath;
    Global::AddComponentIfNotExist<LinkParent4AutoDestroy>(tv)->SetOriginalParent(engine::GameObject::Find(cageTvScreenPath, true));
    if (engine::GameObject* screen = storyView ? storyView->GetItemPublic(tv, "ScreenImage") : nullptr)
        UIAssetSpecify::LoadAndSetSprite(screen, tvPictureId, false, nullptr);
    PlayTvText(tv, tvTextId);
}

void StoryAction_CafeSceneUnload::OnOpen(BevTree::Context& context) {
    (void)context;
    InitCam();
    ZoomOut();
    After(camMoveAnimTime, nullptr);
    // The background starts to return 1 second after opening and takes 0.5 seconds, so the row
    // normally ends after about 1.5 seconds.
    After(1.0f, [this] { DelayFadeInBG(); });
}

void StoryAction_CafeSceneUnload::DelayFadeInBG() {
    // The scene is removed only when the background is opaque again, so the player does not see it
    // vanish. Without a background node the callback runs at once and the scene goes immediately.
    Fade(m_Bkg.get(), 0, 1, 0.5f, [this, alive = std::weak_ptr<RS>(mStatus)] {
        if (!alive.lock()) return;
        if (SceneMgr::HasInstance()) SceneMgr::GetInstance()->RemoveScene(sceneAssetId);
        // Cleared so that RemoveLoadedScene in OnDestroy does not remove the same scene twice.
        if (storyView) storyView->loadedSceneAssetId = 0;
        *mStatus = RS::Success;
    });
    if (!storyView) return;
    Fade(storyView->m_DialogBox.get(), 0, 1, 0.5f, nullptr);
    Fade(storyView->m_RoleRoot.get(), 0, 1, 0.5f, nullptr);
}

// Cleans up after an action that was cut short as well: if the fade never finished, the view still
// holds the scene's id and the scene is removed here. After a normal end the id is 0 and only the
// TV is left to destroy.
void StoryAction_CafeSceneUnload::OnDestroy() {
    if (engine::GameObject* tv = engine::GameObject::Find(CafeTvUIName, true)) engine::Destroy(tv);
    RemoveLoadedScene(storyView);
}

void StoryAction_ChangeCafeTVImage::OnOpen(BevTree::Context& context) {
    (void)context;
    engine::GameObject* screen = engine::GameObject::Find(ImagePath, true);
    if (!screen) {
        Log::LogError("StoryAction_ChangeCafeTVImage: cannot find TV screen image in cafe scene.");
        *mStatus = RS::Success;  // the row goes on without the picture
        return;
    }
    // The row waits for the picture: only the load's callback sets Success, and it touches nothing
    // but the status, so it needs no access to the action itself.
    std::weak_ptr<RS> alive = mStatus;
    UIAssetSpecify::LoadAndSetSpriteWithAlpha(screen, pictureId, false,
                                              LoadAssetByIDCallBack::Bind(screen, [alive](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) {
                                                  if (auto s = alive.lock()) *s = RS::Success;
                                              }));
}

BevTree::RunningStatus StoryAction_ChangeCafeTVImage::OnTick(BevTree::Context& context) {
    (void)context;
    return *mStatus;
}

void StoryAction_ChangeCafeTVText::OnOpen(BevTree::Context& context) {
    (void)context;
    if (engine::GameObject* tv = engine::GameObject::Find(TextPath, true)) PlayTvText(tv, textId);
}

// The text plays on by itself; the row does not wait for it, even if the TV was not found.
BevTree::RunningStatus StoryAction_ChangeCafeTVText::OnTick(BevTree::Context& context) {
    (void)context;
    return RS::Success;
}

// ---- the effect

void StoryAction_DisplayEffect::OnOpen(BevTree::Context& context) {
    (void)context;
    engine::GameObject* root = GetItem(StoryView::EFFECT_ROOT);
    if (root) root->SetActive(true);
    // The root is already switched on at this point, so a row that brings no new effect still
    // shows what the root holds.
    if (!effectChanged || effect.ID == 0 || !storyView) {
        *mStatus = RS::Success;
        return;
    }
    std::weak_ptr<RS> alive = mStatus;
    storyView->LoadAssetAsync(static_cast<int32_t>(effect.ID), AssetLoader::LoadAssetCallback([this, alive](int32_t, engine::Object* asset, std::any) {
                                  if (alive.lock()) OnLoadRemindEffectFinished(asset);
                              }),
                              engine::AssetKind::Template, {});
}

BevTree::RunningStatus StoryAction_DisplayEffect::OnTick(BevTree::Context& context) {
    (void)context;
    return *mStatus;
}

// Success is set first, so each early return below lets the row go on without the effect.
void StoryAction_DisplayEffect::OnLoadRemindEffectFinished(engine::Object* asset) {
    *mStatus = RS::Success;
    auto* effectTemplate = dynamic_cast<engine::GameObject*>(asset);
    // Looked up again rather than kept from OnOpen, because the node may have gone while the
    // effect was loading.
    engine::GameObject* root = GetItem(StoryView::EFFECT_ROOT);
    if (!effectTemplate || !root || !storyView) return;
    engine::GameObject* made = engine::Instantiate(effectTemplate, root->transform(), false);
    if (!made || !made->transform()) return;
    made->transform()->SetLocalPosition(effect.pos);
    made->transform()->SetLocalScale({1, 1, 1});
    Global::ChangeLayerIncludeChildren(made->transform(), 0);
    storyView->AddEffectSortingOrder(made);
    effectObj = engine::Ref<engine::GameObject>(made);
}

// ---- the inverted colours

void StoryAction_InverseBgColor::OnOpen(BevTree::Context& context) {
    (void)context;
    engine::GameObject* bkg = GetItem(StoryView::BACKGROUND_PATH);
    if (!bkg) {
        *mStatus = RS::Success;
        return;
    }
    std::weak_ptr<RS> alive = mStatus;
    // This overload does not fade out after stayTime: the row ends but the colours stay inverted
    // until StoryAction_CancelInverseBgColor stops them. An existing component is reused, so
    // repeated rows do not stack up.
    Global::AddComponentIfNotExist<UIImageInverseColor>(bkg)->StartEffect(stayTime, [alive] {
        if (auto s = alive.lock()) *s = RS::Success;
    });
}

BevTree::RunningStatus StoryAction_InverseBgColor::OnTick(BevTree::Context& context) {
    (void)context;
    return *mStatus;
}

void StoryAction_CancelInverseBgColor::OnOpen(BevTree::Context& context) {
    (void)context;
    engine::GameObject* bkg = GetItem(StoryView::BACKGROUND_PATH);
    auto* inverse = bkg ? bkg->GetComponent<UIImageInverseColor>() : nullptr;
    if (!inverse) {
        *mStatus = RS::Success;
        return;
    }
    std::weak_ptr<RS> alive = mStatus;
    inverse->StopEffect(fadeOutTime, [alive] {
        if (auto s = alive.lock()) *s = RS::Success;
    });
}

BevTree::RunningStatus StoryAction_CancelInverseBgColor::OnTick(BevTree::Context& context) {
    (void)context;
    return *mStatus;
}

// Destroying the component also takes its material off the background, through
// UIImageInverseColor::OnDestroy, which restores the normal colours even if the fade was cut
// short.
void StoryAction_CancelInverseBgColor::OnDestroy() {
    engine::GameObject* bkg = GetItem(StoryView::BACKGROUND_PATH);
    if (auto* inverse = bkg ? bkg->GetComponent<UIImageInverseColor>() : nullptr) engine::Destroy(inverse);
}

// ---- the shakes

void StoryAction_ShakeDialogBox::OnOpen(BevTree::Context& context) {
    (void)context;
    std::weak_ptr<RS> alive = mStatus;
    Shake(storyView ? storyView->m_DialogBox.get() : nullptr, shake, true, [alive] {
        if (auto s = alive.lock()) *s = RS::Success;
    });
}

BevTree::RunningStatus StoryAction_ShakeDialogBox::OnTick(BevTree::Context& context) {
    (void)context;
    return *mStatus;
}

void StoryAction_ShakeStoryView::OnOpen(BevTree::Context& context) {
    (void)context;
    ProcessShake(shake);
}

// The three shakes share one done, so the first to end sets Success, and a missing node does so at
// once. The later calls only write the same value again.
void StoryAction_ShakeStoryView::ProcessShake(const ShakeData& sdata) {
    std::weak_ptr<RS> alive = mStatus;
    auto done = [alive] {
        if (auto s = alive.lock()) *s = RS::Success;
    };
    Shake(GetItem(StoryView::BACKGROUND_PATH), sdata, false, done);
    Shake(storyView ? storyView->m_RoleRoot.get() : nullptr, sdata, false, done);
    Shake(GetItem(StoryView::FACE_TIME_ROOT), sdata, false, done);
    // Asked for once per shake, whichever of the three nodes exist.
    if (sdata.DeviceVibrate > 0)
        if (KestrelSDKAgent* sdk = KestrelSDKAgent::GetInstance()) sdk->HandheldVibrate();
}

BevTree::RunningStatus StoryAction_ShakeStoryView::OnTick(BevTree::Context& context) {
    (void)context;
    return *mStatus;
}

}  // namespace client::Story
