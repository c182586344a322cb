#pragma once
// Plays an audio clip. Headless: nothing is heard; the play position advances with real
// (unscaled) frame time x pitch, from the frame after the one in which playing began. A clip that
// does not loop stops at its end (isPlaying false, time 0); a looping one wraps.
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;

    const std::shared_ptr<AudioClip>& clip() const { return mClip; }
    // A new clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // 0..1 (values outside are clamped).
    float volume() const { return mVolume; }
    void SetVolume(float value);
    // 0..3 (values outside are clamped).
    float pitch() const { return mPitch; }
    void SetPitch(float value);
    bool loop() const { return mLoop; }
    void SetLoop(bool value) { mLoop = value; }
    bool mute() const { return mMute; }
    void SetMute(bool value) { mMute = value; }
    // Play when enabled (on every enable).
    bool playOnAwake() const { return mPlayOnAwake; }
    void SetPlayOnAwake(bool value) { mPlayOnAwake = value; }

    bool isPlaying() const { return mState == State::Playing || mState == State::Delayed; }
    bool isPaused() const { return mState == State::Paused; }
    // The play position in seconds; setting it is clamped to the clip.
    float time() const { return mTime; }
    void SetTime(float seconds);
    int timeSamples() const;

    // From the start of the clip, also when playing or paused. Nothing without a clip.
    void Play();
    // Plays after `delay` seconds of real time.
    void PlayDelayed(float delay);
    void Stop();
    void Pause();
    void UnPause();

    // The most recent output of one channel, the latest sample last: the clip's samples just
    // before the play position, stepped back by the pitch, times the volume. What lies before
    // the start of this play (and everything while stopped, paused, delayed or muted) is
    // silence; a looping clip's output runs on from its end into its start. A channel the clip
    // lacks is a logged error and gives silence.
    void GetOutputData(std::span<float> samples, int channel) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Delayed, Playing, Paused };
    std::shared_ptr<AudioClip> mClip;
    float mVolume = 1;
    float mPitch = 1;
    bool mLoop = false;
    bool mMute = false;
    bool mPlayOnAwake = true;
    State mState = State::Stopped;
    float mTime = 0;
    double mPlayedFrames = 0;  // clip frames played since Play, wraps included
    float mDelay = 0;
    int mStartFrame = -1;
};

}  // namespace engine
