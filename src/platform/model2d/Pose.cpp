#include "platform/model2d/Pose.h"

#include <algorithm>

#include "platform/model2d/Model2D.h"

namespace platform {

void Pose::addGroup(std::vector<PosePart> group) {
    if (!group.empty()) mGroups.push_back(std::move(group));
}

void Pose::update(Model2D* model, int64_t timeMs) {
    if (model == nullptr) return;
    bool snap = !mStarted;
    int64_t dt = snap ? 0 : std::max<int64_t>(0, timeMs - mLastTimeMs);
    mStarted = true;
    mLastTimeMs = timeMs;
    for (const std::vector<PosePart>& group : mGroups) UpdateGroup(*model, group, dt, snap);
}

void Pose::UpdateGroup(Model2D& model, const std::vector<PosePart>& group, int64_t dtMs, bool snap) const {
    // The shown member: the first one marked visible, else the one most opaque now.
    int shown = -1;
    int mostOpaque = -1;
    for (size_t i = 0; i < group.size(); ++i) {
        int part = model.getPartsIndex(group[i].id);
        if (part < 0) continue;
        int param = model.getParamIndex("VISIBLE:" + group[i].id);
        if (shown < 0 && param >= 0 && model.getParamFloat(param) >= kVisibleThreshold) shown = static_cast<int>(i);
        if (mostOpaque < 0 ||
            model.getPartsOpacity(part) > model.getPartsOpacity(group[static_cast<size_t>(mostOpaque)].id))
            mostOpaque = static_cast<int>(i);
    }
    if (shown < 0) shown = mostOpaque;
    if (shown < 0) return;  // the model knows no member

    const PosePart& member = group[static_cast<size_t>(shown)];
    float opacity = model.getPartsOpacity(member.id);
    if (snap || mFadeInMs == 0) opacity = 1;
    else opacity = std::min(1.0f, opacity + static_cast<float>(dtMs) / static_cast<float>(mFadeInMs));
    model.setPartsOpacity(member.id, opacity);
    for (size_t i = 0; i < group.size(); ++i) {
        const PosePart& p = group[i];
        if (static_cast<int>(i) != shown && model.getPartsIndex(p.id) >= 0)
            model.setPartsOpacity(p.id, std::min(model.getPartsOpacity(p.id), 1 - opacity));
        float own = model.getPartsOpacity(p.id);
        for (const std::string& link : p.links) model.setPartsOpacity(link, own);
    }
}

}  // namespace platform
