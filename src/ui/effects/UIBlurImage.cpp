/*
 * Swaps the sprite of an image control for a blurred one and puts the original back. Awake finds
 * the image before the base class runs, so a blur started there already has it. The overrides save
 * the shown sprite, apply a blurred one or revert, while blurSprite holds the sprite made here, so
 * Update can tell when the image has moved on to another.
 */
#include "ui/effects/UIBlurImage.h"

#include "engine/assets/AssetFieldCodec.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

UIBlurImage::UIBlurImage() { HOTFIX_CTOR(UIBlurImage, 0); }

bool UIBlurImage::IsUsingBlurSprite() {
    HOTFIX_FN(UIBlurImage, IsUsingBlurSprite, 0);
    if (!image) return false;
    const std::shared_ptr<engine::Sprite>& shown = image->sprite();
    return shown && shown->IsAlive() && shown->name() == GENERATED_SPRITE_NAME;
}

void UIBlurImage::Awake() {
    HOTFIX_VOID(UIBlurImage, Awake, 0);
    image = GetComponent<engine::Image>();
    UIBlur::Awake();
}

void UIBlurImage::Update() {
    HOTFIX_VOID(UIBlurImage, Update, 0);
    // A feature replaced the blurred sprite: the blur is of no more use.
    if (!IsUsingBlurSprite() && blurSprite && blurSprite->IsAlive()) DestroyBlurSprite();
}

void UIBlurImage::BackupOriginal() {
    HOTFIX_VOID(UIBlurImage, BackupOriginal, 0);
    // A blur on show must not be saved, or a later revert would bring back the blurred sprite.
    if (!image || IsUsingBlurSprite()) return;
    originalSprite = image->sprite();
    mOrignalTexture = originalSprite ? originalSprite->texture() : nullptr;
}

void UIBlurImage::RevertToOriginal() {
    HOTFIX_VOID(UIBlurImage, RevertToOriginal, 0);
    if (!IsUsingBlurSprite()) return;
    DestroyBlurSprite();
    image->SetSprite(originalSprite);
}

void UIBlurImage::ApplyBlurTexture(const std::shared_ptr<engine::RenderTexture>& rt) {
    HOTFIX_VOID(UIBlurImage, ApplyBlurTexture, 0, rt);
    if (!rt) return;
    auto texture = engine::Texture2D::Create(rt->width(), rt->height(), engine::TextureFormat::ARGB32, false);
    // ReadPixels copies from the active render texture, so rt is made active first and goes back
    // to the pool only after the copy.
    engine::RenderTexture::SetActive(rt);
    texture->ReadPixels({0, 0, static_cast<float>(rt->width()), static_cast<float>(rt->height())}, 0, 0);
    texture->Apply();
    engine::RenderTexture::ReleaseTemporary(rt);

    engine::Rect region{0, 0, static_cast<float>(rt->width()), static_cast<float>(rt->height())};
    if (image && image->sprite()) region = image->sprite()->rect();
    auto sprite = engine::Sprite::Create(texture, region, {0.5f, 0.5f});
    sprite->SetName(GENERATED_SPRITE_NAME);
    // The new sprite is shown before the old one is destroyed, so the image never points at a dead
    // sprite in between.
    if (image) image->SetSprite(sprite);
    if (blurSprite && blurSprite->IsAlive()) DestroyBlurSprite();
    blurSprite = sprite;
}

void UIBlurImage::DestroyBlurSprite() {
    HOTFIX_VOID(UIBlurImage, DestroyBlurSprite, 0);
    if (!blurSprite) return;
    // The texture is reached through the sprite, so it goes first. blurSprite keeps its pointer,
    // which is why Update and ApplyBlurTexture test IsAlive.
    if (const auto& texture = blurSprite->texture()) engine::DestroyImmediate(texture.get());
    engine::DestroyImmediate(blurSprite.get());
}

void UIBlurImage::RegisterComponent() {
    HOTFIX_STATIC_VOID(UIBlurImage, RegisterComponent, 0);
    UIBlur::RegisterComponent();
    engine::ComponentFactory::Register<UIBlurImage>("UIBlurImage").Base<UIBlur>();
}

HOTFIX_EXPOSE(UIBlurImage, BaseProxy_Awake);

}  // namespace client
