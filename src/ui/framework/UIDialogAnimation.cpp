// UIDialog: the view's animations. The template's animator plays one state at a time: the
// requested state's clip plays from its start while every other clip of the controller is
// replaced by an empty clip, so that no other state writes its values; once it has ended all
// clips are the empty one again and the animator is reset. State names and clip names coincide.
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "ui/framework/UIDialog.h"

namespace client {

namespace {

constexpr const char* kEmptyClipName = "empty_clip_to_disable_mecanim_default_values";

// Waits for the animation's end, then calls back; ends with the dialog's object.
engine::Routine PlayAnimationCoroutine(UIDialog* dialog, std::string name, DelegateUtils::VoidDelegate callback) {
    std::shared_ptr<AnimatorOperation> operation = dialog->PlayAnimation(name);
    // A wait takes a frame even for a handle that is already done, so the callback never runs
    // inside the call that started the animation.
    co_await engine::NextFrame();
    if (operation) co_await operation;
    if (callback) Global::SafelyInvoke(callback);
}

}  // namespace

void UIDialog::PrepareAnimator() {
    HOTFIX_VOID(UIDialog, PrepareAnimator, 0);
    mAnimator = engine::Ref<engine::Animator>(gameObject()->GetComponentInChildren<engine::Animator>(false));
    if (!mAnimator || !mAnimator->runtimeAnimatorController()) return;
    mEmptyClip = engine::AnimationClip::Create(kEmptyClipName, 0, engine::WrapMode::Once);
    mAnimatorOverrideController = engine::AnimatorOverrideController::Create(mAnimator->runtimeAnimatorController());
    mAnimator->SetRuntimeAnimatorController(mAnimatorOverrideController);
    mDicAnimation.emplace();
    for (const std::shared_ptr<engine::AnimationClip>& clip : mAnimatorOverrideController->animationClips()) {
        if (!clip) continue;
        (*mDicAnimation)[clip->name()] = clip;
        mAnimatorOverrideController->Set(clip->name(), nullptr);
    }
}

void UIDialog::OverrideAllWithEmptyClip() {
    HOTFIX_VOID(UIDialog, OverrideAllWithEmptyClip, 0);
    for (const auto& [name, clip] : *mDicAnimation) mAnimatorOverrideController->Set(name, mEmptyClip);
    mAnimator->Rebind();
}

std::shared_ptr<AnimatorOperation> UIDialog::PlayAnimation(const std::string& name) {
    HOTFIX_FN(UIDialog, PlayAnimation, 0, name);
    auto operation = std::make_shared<AnimatorOperation>();
    if (!mDicAnimation) return operation;
    if (name.empty()) {
        Log::LogError("Animation's name should not be null");
        return operation;
    }
    if (!mAnimator) {
        Log::LogError(this->name() + " does not have animator.");
        return operation;
    }
    auto it = mDicAnimation->find(name);
    if (it == mDicAnimation->end()) {
        Log::LogError(this->name() + " does not have animation " + name);
        return operation;
    }
    operation->mAnimator = mAnimator;
    operation->mName = name;
    mIsPlayingAnimation = true;
    for (const auto& [clipName, clip] : *mDicAnimation) mAnimatorOverrideController->Set(clipName, mEmptyClip);
    mAnimatorOverrideController->Set(name, it->second);
    mAnimator->Rebind();
    int hash = engine::Animator::StringToHash(name);
    for (int layer = 0; layer < mAnimator->layerCount(); ++layer)
        if (mAnimator->HasState(layer, hash)) mAnimator->Play(name, layer, 0.0f);
    return operation;
}

engine::Coroutine UIDialog::PlayAnimation(const std::string& name, DelegateUtils::VoidDelegate callback) {
    HOTFIX_FN(UIDialog, PlayAnimation, 1, name, callback);
    return StartCoroutine(PlayAnimationCoroutine(this, name, std::move(callback)));
}

void UIDialog::StopAllAnimation() {
    HOTFIX_VOID(UIDialog, StopAllAnimation, 0);
    if (!mAnimator || !mIsPlayingAnimation || !mDicAnimation) return;
    OverrideAllWithEmptyClip();
    mIsPlayingAnimation = false;
    mAnimator->StopPlayback();
}

void UIDialog::UpdateAnimator() {
    HOTFIX_VOID(UIDialog, UpdateAnimator, 0);
    if (!mAnimator || !mIsPlayingAnimation || !mDicAnimation) return;
    engine::AnimatorStateInfo state = mAnimator->GetCurrentAnimatorStateInfo(0);
    bool onlyEmpty = true;
    for (const engine::AnimatorClipInfo& info : mAnimator->GetCurrentAnimatorClipInfo(0))
        if (info.clip != mEmptyClip) onlyEmpty = false;
    bool finished = state.normalizedTime >= 1.0f || (state.normalizedTime > 0.00001f && onlyEmpty);
    if (!finished) return;
    OverrideAllWithEmptyClip();
    mIsPlayingAnimation = false;
}

}  // namespace client
