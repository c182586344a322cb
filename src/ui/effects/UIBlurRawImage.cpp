/*
 * Shows a blurred render texture on a raw image and sees that it returns to the pool.
 * lastBlurTexture is the one texture still owed to the pool: applying a new blur, reverting, or
 * finding another picture on show in Update gives it back. The name of the shown texture decides
 * whether a blur is on show.
 */
#include "ui/effects/UIBlurRawImage.h"

#include "engine/scene/ComponentFactory.h"

namespace client {

UIBlurRawImage::UIBlurRawImage() { HOTFIX_CTOR(UIBlurRawImage, 0); }

bool UIBlurRawImage::IsUsingBlurTexture() {
    HOTFIX_FN(UIBlurRawImage, IsUsingBlurTexture, 0);
    if (!rawImage) return false;
    const std::shared_ptr<engine::Texture>& shown = rawImage->texture();
    return shown && shown->IsAlive() && shown->name() == GENERATED_BLUR_TEXTRUE_NAME;
}

// Clearing the pointer makes a second call do nothing, so OnDestroy can call this after
// CheckToRelease without giving the texture back twice.
void UIBlurRawImage::ReleaseBlurTexture() {
    HOTFIX_VOID(UIBlurRawImage, ReleaseBlurTexture, 0);
    if (!lastBlurTexture) return;
    engine::RenderTexture::ReleaseTemporary(lastBlurTexture);
    lastBlurTexture = nullptr;
}

void UIBlurRawImage::CheckToRelease() {
    HOTFIX_VOID(UIBlurRawImage, CheckToRelease, 0);
    if (!IsUsingBlurTexture() && lastBlurTexture) ReleaseBlurTexture();
}

void UIBlurRawImage::Awake() {
    HOTFIX_VOID(UIBlurRawImage, Awake, 0);
    rawImage = GetComponent<engine::RawImage>();
    UIBlur::Awake();
}

void UIBlurRawImage::Update() {
    HOTFIX_VOID(UIBlurRawImage, Update, 0);
    CheckToRelease();
}

void UIBlurRawImage::OnDestroy() {
    HOTFIX_VOID(UIBlurRawImage, OnDestroy, 0);
    UIBlur::OnDestroy();
    CheckToRelease();
    // A blur still shown goes back too: nothing would give it back after the component.
    ReleaseBlurTexture();
}

void UIBlurRawImage::BackupOriginal() {
    HOTFIX_VOID(UIBlurRawImage, BackupOriginal, 0);
    // While the blur is on show the saved original stays, since the blur would otherwise be taken
    // for it.
    if (!rawImage || IsUsingBlurTexture()) return;
    mOrignalTexture = rawImage->texture();
}

void UIBlurRawImage::RevertToOriginal() {
    HOTFIX_VOID(UIBlurRawImage, RevertToOriginal, 0);
    if (!IsUsingBlurTexture()) return;
    ReleaseBlurTexture();
    rawImage->SetTexture(mOrignalTexture);
}

void UIBlurRawImage::ApplyBlurTexture(const std::shared_ptr<engine::RenderTexture>& rt) {
    HOTFIX_VOID(UIBlurRawImage, ApplyBlurTexture, 0, rt);
    if (!rt) return;
    // The raw image gets the new texture before the previous one is released; only then may
    // lastBlurTexture be overwritten, or the previous one would be lost to the pool.
    if (rawImage) rawImage->SetTexture(rt);
    ReleaseBlurTexture();
    lastBlurTexture = rt;
}

void UIBlurRawImage::RegisterComponent() {
    HOTFIX_STATIC_VOID(UIBlurRawImage, RegisterComponent, 0);
    UIBlur::RegisterComponent();
    engine::ComponentFactory::Register<UIBlurRawImage>("UIBlurRawImage").Base<UIBlur>();
}

HOTFIX_EXPOSE(UIBlurRawImage, BaseProxy_Awake, BaseProxy_OnDestroy);

}  // namespace client
