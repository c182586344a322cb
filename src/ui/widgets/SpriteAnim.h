#pragma once
// A frame-by-frame animation on the image of its own object: the image's sprite is swapped at
// a fixed rate, `time` seconds for a pass through all frames. At most one frame change happens
// per frame update, and the time beyond a frame's share is dropped.
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "engine/rendering/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace client {

class SpriteAnim : public engine::Behaviour {
public:
    SpriteAnim();

    engine::Image* Image();
    int FrameCount();
    void Rewind();
    void Play();
    void Pause();
    void Step();
    static void RegisterComponent();

    std::vector<std::shared_ptr<engine::Sprite>> AllSprites;
    bool isLoop = true;
    float time = 1;
    bool ignoreTimeScale = false;
    bool autoPlay = true;
    engine::Ref<engine::Image> mImage;
    int mCurSpriteIndex = -1;
    float mfDelta = 0;
    float mtimer = 0;
    bool mIsPlaying = false;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace client
