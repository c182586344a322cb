#pragma once
// The picture effects of the scene transitions, a directional wipe and a shutter, and a scroll
// switch between two pictures (the activities' picture board), each driving
// named properties of a private copy of its template material. Without a material they complete
// at once, so a transition goes on without the animation.
#include <functional>
#include <memory>
#include <string>

#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/scene/GameObject.h"

namespace client::Story {

class UIImageEffectMove : public engine::Behaviour {
public:
    enum class EAlphaChangeFrom { None = 0, _AlphaLX = 1, _AlphaRX = 2, _AlphaTY = 3, _AlphaBY = 4 };
    static const char* PropertyOf(EAlphaChangeFrom from);

    void SetPower(float value);
    // Tweens the property named after `from` to targetValue; `from` None does nothing at all.
    void SetAnimation(EAlphaChangeFrom from, float bgBrightness, float targetValue, float duration, std::function<void()> action);
    static void RegisterComponent();

    std::shared_ptr<engine::Material> material;

protected:
    void Awake() override;
};

class UIImageEffectShutter : public engine::Behaviour {
public:
    void SetNewTexture(const std::shared_ptr<engine::Texture>& newTexture);
    // Closes over the picture (progress to 0.5), holds, then opens onto the new texture (to 1).
    void StartEffect(const std::shared_ptr<engine::Texture>& newTexture, float outDuration, float stayOutDuration,
                     float inDuration, std::function<void()> stayaction, std::function<void()> action);
    static void RegisterComponent();

    std::shared_ptr<engine::Material> material;

protected:
    void Awake() override;
};

// Scrolls from one picture to another through a private copy of its template material, which
// shows "_BeforeTex" at "_Progress" 0 and "_AfterTex" at 1 (the activities' picture board).
class UIImageScrollSwitch : public engine::Behaviour {
public:
    // Plays from beforeTexture to afterTexture; reverse turns the direction of the scroll. Without
    // a picture or the material, onCompleted is called at once.
    void StartEffect(const std::shared_ptr<engine::Texture>& beforeTexture, const std::shared_ptr<engine::Texture>& afterTexture,
                     float outDuration, bool reverse, std::function<void()> onCompleted);
    // The switch frozen at progress, on the node's image only; nothing without a picture or the material.
    void ShowEffectWithProgress(const std::shared_ptr<engine::Texture>& beforeTexture,
                                const std::shared_ptr<engine::Texture>& afterTexture, float progress);
    // The progress last shown.
    float Progress() const { return mProgress; }
    void SetProgress(float progress) { mProgress = progress; }
    static void RegisterComponent();

    std::shared_ptr<engine::Material> material;

protected:
    void Awake() override;

private:
    float mProgress = 0;
};

// Inverts the picture's colours with a material of its own, made on first use from the shader
// "Pelmar/Texture/InverseColor" (or the template's); without one the effect completes at once.
class UIImageInverseColor : public engine::Behaviour {
public:
    static constexpr const char* kShaderName = "Pelmar/Texture/InverseColor";
    static constexpr int kRenderQueue = 3001;

    std::shared_ptr<engine::Material> material();
    // Inverts, holds stayDuration, fades out over outDuration, then calls back.
    void StartEffect(float stayDuration, float outDuration, std::function<void()> onCompleted);
    // Inverts, holds stayDuration, then calls back; the inversion stays on.
    void StartEffect(float stayDuration, std::function<void()> onCompleted);
    void StopEffect(float outDuration, std::function<void()> onCompleted);
    static void RegisterComponent();

    std::shared_ptr<engine::Shader> shader;
    float tem = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Hold(float stayDuration, std::function<void()> then);
    std::shared_ptr<engine::Material> _material;
};

class StoryView;

// Redirects a camera effect's picture into the story view: its camera draws the effect's canvas
// (on the layer "3DUI") into a temporary texture that the view's "fullScreenCameraEffect" shows.
// Release, when the component goes, gives the node its former picture back unless another
// effect has taken it over meanwhile.
class StoryCameraEffectToRT : public engine::Behaviour {
public:
    static constexpr const char* RootName = "TemporaryForStoryCameraEffectToRT";
    static engine::GameObject* GetTemporaryEffectParent();
    void Release();

    std::shared_ptr<engine::RenderTexture> rt;
    StoryView* storyView = nullptr;
    engine::Ref<engine::RawImage> rawImage;
    std::string rtName;
    std::shared_ptr<engine::Texture> oldTex;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool mReleased = false;
};

// Puts the material on the node's image or raw image.
void PutMaterial(engine::GameObject* go, const std::shared_ptr<engine::Material>& material);

}  // namespace client::Story
