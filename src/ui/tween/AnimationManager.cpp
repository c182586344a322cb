/*
 * Starts clips on legacy animation components and keeps a list of the plays still to be reported.
 * Play adds an entry and starts the clip; Update, run once per tick, finds the entries whose
 * component has stopped, removes them and runs their callbacks. Stop does not touch the list, so a
 * stopped play is reported by the same path as one that ran out. Callbacks may call back into the
 * manager, so an entry leaves the list before its callback runs.
 */
#include "ui/tween/AnimationManager.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

AnimationManager::AnimationManager() { HOTFIX_CTOR(AnimationManager, 0); }

void AnimationManager::Init() { HOTFIX_VOID(AnimationManager, Init, 0); }

void AnimationManager::Final() { HOTFIX_VOID(AnimationManager, Final, 0); }

// A null object drops the callback, while an object without the component counts as finished at
// once and runs it.
void AnimationManager::Play(engine::GameObject* go, const std::string& stateName, AnimationPlayFinishCallback callback) {
    HOTFIX_VOID(AnimationManager, Play, 0, go, stateName, callback);
    if (!go) return;
    engine::Animation* animation = go->GetComponent<engine::Animation>();
    if (!animation) {
        if (callback) Global::SafelyInvoke(callback);
        return;
    }
    // Keeps the clip advancing while the object is not being rendered, so the finish does not wait
    // for it to be seen. Plays started through the component overload keep the culling they had.
    animation->SetCullingType(engine::AnimationCullingType::AlwaysAnimate);
    Play(animation, stateName, std::move(callback));
}

// A null component, an empty name or an unknown clip returns before the list is touched: the
// callback is not run and an earlier watch on the component stays.
void AnimationManager::Play(engine::Animation* animation, const std::string& stateName,
                            AnimationPlayFinishCallback callback) {
    HOTFIX_VOID(AnimationManager, Play, 1, animation, stateName, callback);
    if (!animation || stateName.empty() || !animation->GetClip(stateName)) return;
    for (auto it = AnimationCellList.begin(); it != AnimationCellList.end(); ++it) {
        if (it->animation.get() != animation) continue;
        if (it->stateName == stateName) {
            // The same clip again: the watch is dropped, nothing is restarted or reported.
            AnimationCellList.erase(it);
            return;
        }
        // The callback is moved out first because erase destroys the entry and invalidates the
        // iterator; the break below is needed for the same reason.
        AnimationPlayFinishCallback earlier = std::move(it->animatorPlayFinishCallback);
        AnimationCellList.erase(it);
        if (earlier) Global::SafelyInvoke(earlier);
        break;
    }
    AnimationCellList.push_back({engine::Ref<engine::Animation>(animation), stateName, std::move(callback)});
    animation->Play(stateName);
}

bool AnimationManager::isExist(engine::Animation* animation) {
    HOTFIX_FN(AnimationManager, isExist, 0, animation);
    return GetExistAnimationCell(animation) != nullptr;
}

// The pointer leads into the vector, so use it at once: a later Play or Update may move or erase
// the entry.
const AnimationManager::AnimationCell* AnimationManager::GetExistAnimationCell(engine::Animation* animation) {
    HOTFIX_FN(AnimationManager, GetExistAnimationCell, 0, animation);
    if (!animation) return nullptr;
    for (const AnimationCell& cell : AnimationCellList)
        if (cell.animation.get() == animation) return &cell;
    return nullptr;
}

bool AnimationManager::isPlayering(engine::Animation* animation, const std::string& stateName) {
    HOTFIX_FN(AnimationManager, isPlayering, 0, animation, stateName);
    if (!animation) return false;
    return false;
}

void AnimationManager::Stop(engine::GameObject* go) {
    HOTFIX_VOID(AnimationManager, Stop, 0, go);
    if (!go) return;
    Stop(go->GetComponent<engine::Animation>());
}

void AnimationManager::Stop(engine::Animation* animation) {
    HOTFIX_VOID(AnimationManager, Stop, 1, animation);
    if (animation) animation->Stop();
}

const std::vector<AnimationManager::AnimationCell>& AnimationManager::cells() {
    HOTFIX_FN(AnimationManager, cells, 0);
    return AnimationCellList;
}

void AnimationManager::Update() {
    HOTFIX_VOID(AnimationManager, Update, 0);
    if (AnimationCellList.empty()) return;
    // The walk uses a copy because callbacks can add or erase entries, which would invalidate
    // iterators into the live list.
    const std::vector<AnimationCell> snapshot = AnimationCellList;
    for (const AnimationCell& cell : snapshot) {
        auto it = std::find_if(AnimationCellList.begin(), AnimationCellList.end(), [&](const AnimationCell& c) {
            return c.animation.raw() == cell.animation.raw() && c.stateName == cell.stateName;
        });
        if (it == AnimationCellList.end()) continue;  // dropped by a callback earlier in the walk
        if (!it->animation) {
            AnimationCellList.erase(it);
            continue;
        }
        if (it->animation->isPlaying()) continue;
        // With the entry already gone, the callback can play the same clip on the same component
        // again and get a new watch instead of cancelling this one.
        AnimationPlayFinishCallback callback = std::move(it->animatorPlayFinishCallback);
        AnimationCellList.erase(it);
        if (callback) Global::SafelyInvoke(callback);
    }
}

}  // namespace client
