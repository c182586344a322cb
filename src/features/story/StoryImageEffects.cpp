/*
 * Drives shader effects on the story's pictures and renders a camera effect into a texture. The
 * image components each put a material of their own on the Image or RawImage of their node and
 * then tween its float properties, reporting the end through a callback, which they call at once
 * if there is no material. A separate component points a camera at a temporary render texture,
 * shows that on the view's full-screen RawImage and puts the former texture back on release.
 * Tweens can outlive their component, so their callbacks hold the material by shared pointer and
 * the component by a Ref that they test.
 */
#include "features/story/StoryImageEffects.h"

#include <random>

#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/rendering/Camera.h"
#include "engine/base/LayerMask.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "features/story/StoryView.h"
#include "engine/assets/AssetFieldCodec.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace client::Story {

namespace {

void Call(const std::function<void()>& f) {
    if (f) f();
}

// The tweens write into the material, so each component works on a copy; otherwise one picture's
// progress would show on all pictures using the same material. A null source is logged and stays
// null, which the effects check for later.
std::shared_ptr<engine::Material> PrivateCopy(const std::shared_ptr<engine::Material>& m, const char* error) {
    if (!m) {
        Log::LogError(error);
        return nullptr;
    }
    return engine::Material::Create(*m);
}

// Starts from the value the material holds, so callers set the start value first. The lambdas
// share ownership of the material, which keeps it valid until the tween is dropped.
std::shared_ptr<engine::Tweener> TweenFloat(const std::shared_ptr<engine::Material>& mat, const char* property, float end,
                                            float duration) {
    const int id = engine::Shader::PropertyToID(property);
    return engine::Tweens::Float([mat, id] { return mat->GetFloat(id); }, [mat, id](float v) { mat->SetFloat(id, v); }, end,
                                 duration);
}

}  // namespace

// Image is tried first and RawImage only if there is none. A node with neither is left as it is.
void PutMaterial(engine::GameObject* go, const std::shared_ptr<engine::Material>& material) {
    if (!go) return;
    if (auto* image = go->GetComponent<engine::Image>()) image->SetMaterial(material);
    else if (auto* raw = go->GetComponent<engine::RawImage>()) raw->SetMaterial(material);
}

// Gives null for None and for a value outside the enum, which SetAnimation takes as nothing to
// animate.
const char* UIImageEffectMove::PropertyOf(EAlphaChangeFrom from) {
    switch (from) {
        case EAlphaChangeFrom::_AlphaLX: return "_AlphaLX";
        case EAlphaChangeFrom::_AlphaRX: return "_AlphaRX";
        case EAlphaChangeFrom::_AlphaTY: return "_AlphaTY";
        case EAlphaChangeFrom::_AlphaBY: return "_AlphaBY";
        case EAlphaChangeFrom::None: break;
    }
    return nullptr;
}

void UIImageEffectMove::Awake() { material = PrivateCopy(material, "UIImageEffectMove material is null."); }

void UIImageEffectMove::SetPower(float value) {
    if (material) material->SetFloat("_AlphaPower", value);
}

void UIImageEffectMove::SetAnimation(EAlphaChangeFrom from, float bgBrightness, float targetValue, float duration,
                                     std::function<void()> action) {
    const char* property = PropertyOf(from);
    if (!property) return;
    if (!material) {
        Call(action);
        return;
    }
    PutMaterial(gameObject(), material);
    material->SetFloat("_BgBrightness", bgBrightness);
    // Only the brightness is set beforehand; the chosen property runs from whatever value it has
    // now to targetValue, so a second call continues from where the first left off.
    TweenFloat(material, property, targetValue, duration)->SetTarget(this)->OnComplete([action] { Call(action); });
}

void UIImageEffectMove::RegisterComponent() {
    engine::ComponentFactory::Register<UIImageEffectMove>("UIImageEffectMove").Field("material", &UIImageEffectMove::material);
}

void UIImageEffectShutter::Awake() { material = PrivateCopy(material, "TextureEffectShutter material is null."); }

void UIImageEffectShutter::SetNewTexture(const std::shared_ptr<engine::Texture>& newTexture) {
    if (material && newTexture) material->SetTexture("_NewTex", newTexture);
}

// Chains three tweens on _Progress: 0 to 0.5, a hold at 0.5, then 0.5 to 1. With durations 0.3,
// 0.2 and 0.5, stayaction runs at 0.3 seconds, the last part starts at 0.5 and action runs at 1.0.
void UIImageEffectShutter::StartEffect(const std::shared_ptr<engine::Texture>& newTexture, float outDuration,
                                       float stayOutDuration, float inDuration, std::function<void()> stayaction,
                                       std::function<void()> action) {
    SetNewTexture(newTexture);
    if (!material) {
        Call(action);
        return;
    }
    PutMaterial(gameObject(), material);
    material->SetFloat("_Progress", 0);
    std::shared_ptr<engine::Material> mat = material;
    engine::Ref<UIImageEffectShutter> self(this);
    TweenFloat(mat, "_Progress", 0.5f, outDuration)->SetTarget(this)->OnComplete([self, mat, stayOutDuration, inDuration, stayaction, action] {
        // If the component is gone the chain stops here, and neither stayaction nor action is
        // called.
        if (!self) return;
        Call(stayaction);
        // The value is already 0.5, so this tween changes nothing and serves as a timer for the
        // hold.
        TweenFloat(mat, "_Progress", 0.5f, stayOutDuration)->SetTarget(self.get())->OnComplete([self, mat, inDuration, action] {
            if (!self) return;
            TweenFloat(mat, "_Progress", 1, inDuration)->SetTarget(self.get())->OnComplete([action] { Call(action); });
        });
    });
}

void UIImageEffectShutter::RegisterComponent() {
    engine::ComponentFactory::Register<UIImageEffectShutter>("UIImageEffectShutter")
        .Field("material", &UIImageEffectShutter::material);
}

void UIImageScrollSwitch::Awake() { material = PrivateCopy(material, "MeshTextureScrollSwitch material is null."); }

void UIImageScrollSwitch::StartEffect(const std::shared_ptr<engine::Texture>& beforeTexture,
                                      const std::shared_ptr<engine::Texture>& afterTexture, float outDuration, bool reverse,
                                      std::function<void()> onCompleted) {
    if (!beforeTexture || !afterTexture || !material) {
        Call(onCompleted);
        return;
    }
    PutMaterial(gameObject(), material);
    // In reverse both the textures and the direction are swapped. Forward ends at 1 with
    // afterTexture in _AfterTex; reverse ends at 0 with afterTexture in _BeforeTex. The change is
    // thus still from beforeTexture to afterTexture, only moving the other way.
    material->SetTexture("_BeforeTex", reverse ? afterTexture : beforeTexture);
    material->SetTexture("_AfterTex", reverse ? beforeTexture : afterTexture);
    const int id = engine::Shader::PropertyToID("_Progress");
    material->SetFloat(id, reverse ? 1.0f : 0.0f);
    std::shared_ptr<engine::Material> mat = material;
    engine::Ref<UIImageScrollSwitch> self(this);
    engine::Tweens::Float([mat, id] { return mat->GetFloat(id); },
                          [mat, id, self](float v) {
                              mat->SetFloat(id, v);
                              // mProgress mirrors the material's value and is skipped once the
                              // component is gone, while the material is still written.
                              if (self) self->mProgress = v;
                          },
                          reverse ? 0.0f : 1.0f, outDuration)
        ->SetTarget(this)
        ->OnComplete([onCompleted] { Call(onCompleted); });
}

// Sets a fixed state without a tween, and progress is used as given, without clamping. Unlike
// StartEffect it puts the material on an Image only.
void UIImageScrollSwitch::ShowEffectWithProgress(const std::shared_ptr<engine::Texture>& beforeTexture,
                                                 const std::shared_ptr<engine::Texture>& afterTexture, float progress) {
    if (!beforeTexture || !afterTexture || !material) return;
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->SetMaterial(material);
    material->SetTexture("_BeforeTex", beforeTexture);
    material->SetTexture("_AfterTex", afterTexture);
    material->SetFloat("_Progress", progress);
    mProgress = progress;
}

void UIImageScrollSwitch::RegisterComponent() {
    engine::ComponentFactory::Register<UIImageScrollSwitch>("UIImageScrollSwitch").Field("material", &UIImageScrollSwitch::material);
}

// A shader set through the registered field wins; the lookup by name is the fallback. If that
// finds nothing, material() stays null and the effects call back straight away.
void UIImageInverseColor::Awake() {
    if (!shader) shader = engine::Shader::Find(kShaderName);
}

// Created on first use and then kept, so that all effects of this component change the same
// material and OnDestroy can recognise it.
std::shared_ptr<engine::Material> UIImageInverseColor::material() {
    if (!_material && shader) {
        _material = engine::Material::Create(shader);
        _material->SetRenderQueue(kRenderQueue);
    }
    return _material;
}

// A timer built from a tween: tem runs from 0 to 1 over stayDuration and nothing is drawn from it.
// If the component goes meanwhile, the getter answers with the end value 1. then is called without
// a check of the component, so it must do its own.
void UIImageInverseColor::Hold(float stayDuration, std::function<void()> then) {
    tem = 0;
    engine::Ref<UIImageInverseColor> self(this);
    engine::Tweens::Float([self] { return self ? self->tem : 1.0f; },
                          [self](float v) {
                              if (self) self->tem = v;
                          },
                          1, stayDuration)
        ->SetTarget(this)
        ->OnComplete([self, then] {
            if (self) self->tem = 0;
            Call(then);
        });
}

// Inverts at once, holds, then darkens the picture through StopEffect, which passes on
// onCompleted. If the component is gone after the hold, onCompleted is not called.
void UIImageInverseColor::StartEffect(float stayDuration, float outDuration, std::function<void()> onCompleted) {
    std::shared_ptr<engine::Material> mat = material();
    if (!mat) {
        Call(onCompleted);
        return;
    }
    PutMaterial(gameObject(), mat);
    mat->SetFloat("_Inverse", 1);
    mat->SetFloat("_Brightness", 1);
    engine::Ref<UIImageInverseColor> self(this);
    Hold(stayDuration, [self, outDuration, onCompleted] {
        if (self) self->StopEffect(outDuration, onCompleted);
    });
}

// Calls back after the hold and leaves the picture inverted; StopEffect has to be called
// separately to end it.
void UIImageInverseColor::StartEffect(float stayDuration, std::function<void()> onCompleted) {
    std::shared_ptr<engine::Material> mat = material();
    if (!mat) {
        Call(onCompleted);
        return;
    }
    PutMaterial(gameObject(), mat);
    mat->SetFloat("_Inverse", 1);
    mat->SetFloat("_Brightness", 1);
    Hold(stayDuration, std::move(onCompleted));
}

// Fades the brightness to 0 but leaves the material on the picture. It comes off only when the
// component is destroyed.
void UIImageInverseColor::StopEffect(float outDuration, std::function<void()> onCompleted) {
    std::shared_ptr<engine::Material> mat = material();
    if (!mat) {
        Call(onCompleted);
        return;
    }
    TweenFloat(mat, "_Brightness", 0, outDuration)->SetTarget(this)->OnComplete([onCompleted] { Call(onCompleted); });
}

void UIImageInverseColor::OnDestroy() {
    if (!_material) return;
    // Reset only if the picture still carries this component's material, so a material put on
    // later by another effect is kept.
    if (auto* image = GetComponent<engine::Image>(); image && image->material() == _material) image->SetMaterial(nullptr);
    if (auto* raw = GetComponent<engine::RawImage>(); raw && raw->material() == _material) raw->SetMaterial(nullptr);
    _material = nullptr;
}

void UIImageInverseColor::RegisterComponent() {
    engine::ComponentFactory::Register<UIImageInverseColor>("UIImageInverseColor").Field("shader", &UIImageInverseColor::shader);
}

// ---- the camera effect's picture

engine::GameObject* StoryCameraEffectToRT::GetTemporaryEffectParent() {
    if (engine::GameObject* found = engine::GameObject::Find(RootName, true)) return found;
    engine::GameObject* made = engine::GameObject::Create(RootName);
    engine::DontDestroyOnLoad(made);
    return made;
}

// storyView must be set before this runs, or the texture is rendered but shown nowhere.
void StoryCameraEffectToRT::Start() {
    static std::mt19937 rand(std::random_device{}());
    transform()->SetParent(GetTemporaryEffectParent()->transform());
    const int layer = engine::LayerMask::NameToLayer("3DUI");
    // The camera below draws only the 3DUI layer, so without this change it would leave out the
    // effect.
    Global::ChangeLayerIncludeChildren(transform(), layer);
    auto* camera = gameObject()->GetComponentInChildren<engine::Camera>(true);
    auto* canvas = gameObject()->GetComponentInChildren<engine::Canvas>(true);
    engine::Vector2 size{0, 0};
    // The texture takes the canvas's size with fractions cut off: 1080.6 becomes 1080.
    if (engine::RectTransform* rect = canvas ? canvas->gameObject()->rectTransform() : nullptr) size = {rect->rect().width, rect->rect().height};
    rt = engine::RenderTexture::GetTemporary(static_cast<int>(size.x), static_cast<int>(size.y), 0, engine::RenderTextureFormat::ARGB32);
    // The mask clears the top bit and gives a number from 0 to 2147483647. Release uses the name
    // to tell whether the picture still shows this texture.
    rtName = "Created by StoryCameraEffectToRT " + std::to_string(rand() & 0x7fffffff);
    if (rt) rt->SetName(rtName);
    if (camera) {
        camera->SetTargetTexture(rt);
        camera->SetCullingMask(engine::LayerMask::GetMask({"3DUI"}));
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        // Alpha 0 keeps the parts without an effect transparent, so the story stays visible behind
        // the full-screen picture.
        camera->SetBackgroundColor(engine::Color{0, 0, 0, 0});
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        if (canvas) {
            canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(camera);
        }
    }
    engine::GameObject* node = storyView ? storyView->GetItemPublic(StoryView::FULL_SCREEN_CAMERA_EFFECT_PATH) : nullptr;
    rawImage = engine::Ref<engine::RawImage>(node ? node->GetComponent<engine::RawImage>() : nullptr);
    if (!rawImage) return;
    // Must be read before the next line replaces it, as Release puts it back.
    oldTex = rawImage->texture();
    rawImage->SetTexture(rt);
}

// Can be called directly or through OnDestroy. The flag is set first because destroying the node
// below leads to OnDestroy and so back here.
void StoryCameraEffectToRT::Release() {
    if (mReleased) return;
    mReleased = true;
    if (rt) engine::RenderTexture::ReleaseTemporary(rt);
    rt = nullptr;
    // Compared by name, since rt is already cleared. If a later effect has put its own texture
    // there, it is left alone.
    if (rawImage && rawImage->texture() && rawImage->texture()->name() == rtName) rawImage->SetTexture(oldTex);
    // When the call comes from OnDestroy the node may already be on its way out, so it is
    // destroyed only while still alive.
    if (engine::GameObject* go = gameObject(); go && engine::IsAlive(go)) engine::Destroy(go);
}

void StoryCameraEffectToRT::OnDestroy() { Release(); }

}  // namespace client::Story
