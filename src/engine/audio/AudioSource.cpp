/*
 * Runs a small state machine that moves a play position through a clip. Play, PlayDelayed, Pause,
 * UnPause and Stop set the state, Update advances the position each frame, and GetOutputData works
 * backwards from it to rebuild recent output without keeping a buffer.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Debug.h"
#include "engine/base/Time.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves playback running.
    if (clip == mClip) return;
    Stop();
    mClip = std::move(clip);
}

void AudioSource::SetVolume(float value) { mVolume = std::clamp(value, 0.0f, 1.0f); }

void AudioSource::SetPitch(float value) { mPitch = std::clamp(value, 0.0f, 3.0f); }

void AudioSource::SetTime(float seconds) {
    float length = mClip ? mClip->length() : 0.0f;
    mTime = std::clamp(seconds, 0.0f, length);
}

int AudioSource::timeSamples() const {
    return mClip ? static_cast<int>(mTime * static_cast<float>(mClip->frequency())) : 0;
}

void AudioSource::Play() {
    if (!mClip) return;
    mState = State::Playing;
    mTime = 0;
    mPlayedFrames = 0;
    mStartFrame = Time::frameCount();
}

void AudioSource::PlayDelayed(float delay) {
    if (!mClip) return;
    mState = State::Delayed;
    mTime = 0;
    mPlayedFrames = 0;
    mDelay = std::max(0.0f, delay);
    mStartFrame = Time::frameCount();
}

void AudioSource::Stop() {
    mState = State::Stopped;
    mTime = 0;
}

void AudioSource::Pause() {
    if (mState == State::Playing) mState = State::Paused;
}

// Keeps the position and played count, so output continues where it paused; only the start frame
// is renewed.
void AudioSource::UnPause() {
    if (mState == State::Paused) {
        mState = State::Playing;
        mStartFrame = Time::frameCount();
    }
}

void AudioSource::OnEnable() {
    if (mPlayOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (mState != State::Playing && mState != State::Delayed) return;
    // This frame's delta covers time before playback began, so counting starts with the next
    // frame.
    if (Time::frameCount() == mStartFrame) return;
    if (!mClip) {
        Stop();
        return;
    }
    float dt = Time::unscaledDeltaTime();
    if (mState == State::Delayed) {
        if (dt < mDelay) {
            mDelay -= dt;
            return;
        }
        // Time left over after the delay is played at once: with 0.01 s of delay left and a 0.02 s
        // frame, the clip advances by 0.01 s times the pitch.
        dt -= mDelay;
        mDelay = 0;
        mState = State::Playing;
    }
    mTime += dt * mPitch;
    mPlayedFrames += static_cast<double>(dt) * mPitch * mClip->frequency();
    const float length = mClip->length();
    if (mTime < length) return;
    // The length check keeps fmod from dividing by zero; an empty clip stops even when looping.
    // For a 2 s clip, 2.2 wraps to 0.2.
    if (mLoop && length > 0) {
        mTime = std::fmod(mTime, length);
    } else {
        Stop();
    }
}

void AudioSource::GetOutputData(std::span<float> samples, int channel) const {
    // Filling first makes each early return and skipped sample below silence.
    std::fill(samples.begin(), samples.end(), 0.0f);
    if (mClip && (channel < 0 || channel >= mClip->channels())) {
        Debug::LogError("AudioSource.GetOutputData: the clip \"" + mClip->name() + "\" has no channel " +
                        std::to_string(channel));
        return;
    }
    if (!mClip || mState != State::Playing || mMute || mClip->samples() == 0) return;
    const double frames = mClip->samples();
    const double position = static_cast<double>(mTime) * mClip->frequency();
    const size_t n = samples.size();
    for (size_t i = 0; i < n; ++i) {
        // Sample i was output (n - i) output steps ago.
        const double back = static_cast<double>(n - i) * mPitch;
        // The played count does not wrap as the position does, so it tells a loop's earlier pass
        // from time before Play.
        if (back > mPlayedFrames) continue;
        double at = position - back;
        if (at < 0) {
            if (!mLoop) continue;
            // In a 1000-frame loop at position 10, a sample 30 frames back lands at -20 and is
            // taken from frame 980.
            at += frames;
        }
        const int frame = static_cast<int>(std::floor(at));
        samples[i] = mClip->GetSample(frame, channel) * mVolume;
    }
}

}  // namespace engine
