#pragma once
// The animation state of a skeleton: which animation plays on each track, its time, and the
// completion event. A looping animation completes at the end of every pass; one that does not
// loop completes once, when it reaches its end, and then holds its last pose. Handlers run on the
// caller of Update, in the order they were added; one added or removed by a handler counts from
// the next completion on.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

struct SkeletonAnimation {
    std::string name;
    float duration = 0;  // seconds for one pass
};

class AnimationState {
public:
    // Animation name, track.
    using CompleteHandler = std::function<void(const std::string&, int)>;

    // The animations the skeleton has (its data).
    void SetAnimations(std::vector<SkeletonAnimation> animations);
    const std::vector<SkeletonAnimation>& animations() const { return mAnimations; }

    // Starts an animation from its beginning on a track; false (nothing changes) for a name the
    // skeleton does not have.
    bool SetAnimation(int track, const std::string& name, bool loop);
    void ClearTrack(int track);
    // The animation on the track, "" when none.
    std::string CurrentAnimation(int track) const;
    float TrackTime(int track) const;

    // A handle (never 0) for RemoveComplete.
    int AddComplete(CompleteHandler handler);
    void RemoveComplete(int handle);
    int completeHandlerCount() const { return static_cast<int>(mHandlers.size()); }

    // Moves every track on by `deltaTime` seconds and raises the completions it passes.
    void Update(float deltaTime);

private:
    struct Track {
        SkeletonAnimation animation;
        bool loop = false;
        float time = 0;
        bool completed = false;
    };
    const SkeletonAnimation* Find(const std::string& name) const;
    void RaiseComplete(const std::string& name, int track);

    std::vector<SkeletonAnimation> mAnimations;
    std::map<int, Track> mTracks;
    std::vector<std::pair<int, CompleteHandler>> mHandlers;
    int mNextHandle = 1;
};

}  // namespace platform
