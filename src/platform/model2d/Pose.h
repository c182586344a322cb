#pragma once
// Groups of alternative parts of which one is shown: the member whose "VISIBLE:" parameter
// (parameter id "VISIBLE:" followed by the part id) is at least 0.5 fades in over the fade-in time
// while the other members fade out with it, and every linked part takes the opacity of the member
// it is linked to. The rules are in docs/platform.md.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Model2D;

struct PosePart {
    std::string id;
    std::vector<std::string> links;  // parts that follow this one's opacity
};

class Pose {
public:
    static constexpr int kDefaultFadeInMs = 500;
    static constexpr float kVisibleThreshold = 0.5f;

    void setFadeInTime(int ms) { mFadeInMs = ms < 0 ? 0 : ms; }
    int getFadeInTime() const { return mFadeInMs; }
    // An empty group is not kept.
    void addGroup(std::vector<PosePart> group);
    const std::vector<std::vector<PosePart>>& getGroups() const { return mGroups; }

    // Fades the groups' parts for the time since the last update. The first update (and the
    // first after reset) shows the chosen members at once.
    void update(Model2D* model, int64_t timeMs);
    void reset() { mStarted = false; }

private:
    void UpdateGroup(Model2D& model, const std::vector<PosePart>& group, int64_t dtMs, bool snap) const;

    int mFadeInMs = kDefaultFadeInMs;
    std::vector<std::vector<PosePart>> mGroups;
    bool mStarted = false;
    int64_t mLastTimeMs = 0;
};

}  // namespace platform
