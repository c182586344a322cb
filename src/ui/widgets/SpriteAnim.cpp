/*
 * Plays a list of sprites on an image. OnEnable rewinds to the first frame, Update gathers time,
 * and Step advances the index and swaps the sprite once a frame's share has passed.
 */
#include "ui/widgets/SpriteAnim.h"

#include "engine/assets/AssetFieldCodec.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

SpriteAnim::SpriteAnim() { HOTFIX_CTOR(SpriteAnim, 0); }

engine::Image* SpriteAnim::Image() {
    HOTFIX_FN(SpriteAnim, get_Image, 0);
    // Looked up on first use and kept; a failed lookup is tried again at the next call.
    if (!mImage) mImage = GetComponent<engine::Image>();
    return mImage.get();
}

int SpriteAnim::FrameCount() {
    HOTFIX_FN(SpriteAnim, get_FrameCount, 0);
    return static_cast<int>(AllSprites.size());
}

void SpriteAnim::Rewind() {
    HOTFIX_VOID(SpriteAnim, Rewind, 0);
    // With time = 1 and four frames each one gets 0.25 seconds. The share is worked out only here,
    // so a changed time or sprite list needs another Rewind to alter the pace.
    if (FrameCount() > 0) mfDelta = time / static_cast<float>(FrameCount());
    mtimer = 0;
    // Step increments before it shows, so -1 makes it land on frame 0.
    mCurSpriteIndex = -1;
    Step();
}

// Resumes at the current frame and does not rewind by itself.
void SpriteAnim::Play() {
    HOTFIX_VOID(SpriteAnim, Play, 0);
    SetEnabled(true);
    mIsPlaying = true;
}

void SpriteAnim::Pause() {
    HOTFIX_VOID(SpriteAnim, Pause, 0);
    mIsPlaying = false;
}

void SpriteAnim::Step() {
    HOTFIX_VOID(SpriteAnim, Step, 0);
    const int count = FrameCount();
    if (count == 0) return;
    ++mCurSpriteIndex;
    if (mCurSpriteIndex >= count) {
        if (!isLoop) {
            // The last frame stays on screen.
            mIsPlaying = false;
            mCurSpriteIndex = count - 1;
            return;
        }
        mCurSpriteIndex = 0;
    }
    if (engine::Image* image = Image()) image->SetSprite(AllSprites[static_cast<size_t>(mCurSpriteIndex)]);
}

void SpriteAnim::OnEnable() {
    HOTFIX_VOID(SpriteAnim, OnEnable, 0);
    Rewind();
    // Without autoPlay the first frame is already on screen through Rewind, and playing waits for
    // Play.
    if (autoPlay) {
        SetEnabled(true);
        mIsPlaying = true;
    }
}

void SpriteAnim::Update() {
    HOTFIX_VOID(SpriteAnim, Update, 0);
    if (!mIsPlaying || FrameCount() == 0) return;
    mtimer += ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (mtimer > mfDelta) {
        mtimer = 0;
        Step();
    }
}

void SpriteAnim::RegisterComponent() {
    HOTFIX_STATIC_VOID(SpriteAnim, RegisterComponent, 0);
    engine::ComponentFactory::Register<SpriteAnim>("SpriteAnim")
        .Field("AllSprites", &SpriteAnim::AllSprites)
        .Field("isLoop", &SpriteAnim::isLoop)
        .Field("time", &SpriteAnim::time)
        .Field("ignoreTimeScale", &SpriteAnim::ignoreTimeScale)
        .Field("autoPlay", &SpriteAnim::autoPlay);
}

}  // namespace client
