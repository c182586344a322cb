/*
 * Starts animator states and watches them on layer 0 until they can be reported as finished. Play
 * replaces the animator's earlier watch, checks that the state exists and then starts it; Update
 * polls the current state and reports the end. The isStartPlay flag links the two, telling a state
 * that has not begun yet from one that has already been left. Entries are removed before their
 * callbacks run, so a callback may start another play.
 */
#include "ui/tween/AnimatorManager.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"

namespace client {

AnimatorManager::AnimatorManager() { HOTFIX_CTOR(AnimatorManager, 0); }

void AnimatorManager::Init() { HOTFIX_VOID(AnimatorManager, Init, 0); }

void AnimatorManager::Final() { HOTFIX_VOID(AnimatorManager, Final, 0); }

void AnimatorManager::Play(engine::GameObject* go, const std::string& stateName, AnimatorPlayFinishCallback callback) {
    HOTFIX_VOID(AnimatorManager, Play, 0, go, stateName, callback);
    if (!go) return;
    Play(go->GetComponent<engine::Animator>(), stateName, std::move(callback));
}

// A null animator or an empty name returns without running the callback. Otherwise the earlier
// watch ends first, even when the same state is asked for again or the new state turns out not to
// exist.
void AnimatorManager::Play(engine::Animator* animator, const std::string& stateName,
                           AnimatorPlayFinishCallback callback) {
    HOTFIX_VOID(AnimatorManager, Play, 1, animator, stateName, callback);
    if (!animator || stateName.empty()) return;
    auto it = std::find_if(AnimatorCellList.begin(), AnimatorCellList.end(),
                           [&](const AnimatorCell& c) { return c.animator.get() == animator; });
    if (it != AnimatorCellList.end()) {
        AnimatorPlayFinishCallback earlier = std::move(it->animatorPlayFinishCallback);
        AnimatorCellList.erase(it);
        if (earlier) Global::SafelyInvoke(earlier);
    }
    if (animator->HasState(0, engine::Animator::StringToHash(stateName))) {
        AnimatorCellList.push_back({engine::Ref<engine::Animator>(animator), stateName, false, std::move(callback)});
        // Rebind puts the animator back to its default pose and state, so the requested state does
        // not start from leftovers of the last one.
        animator->Rebind();
        animator->Play(stateName);
        return;
    }
    Log::LogError("-----------Can not find this state--------------- " + stateName);
    // A missing state still completes the request, so a caller waiting for the callback can go on.
    if (callback) Global::SafelyInvoke(callback);
}

bool AnimatorManager::isExist(engine::Animator* animator) {
    HOTFIX_FN(AnimatorManager, isExist, 0, animator);
    return GetExistAnimatorCell(animator) != nullptr;
}

// The result points into the vector and holds only until the list next changes.
const AnimatorManager::AnimatorCell* AnimatorManager::GetExistAnimatorCell(engine::Animator* animator) {
    HOTFIX_FN(AnimatorManager, GetExistAnimatorCell, 0, animator);
    if (!animator) return nullptr;
    for (const AnimatorCell& cell : AnimatorCellList)
        if (cell.animator.get() == animator) return &cell;
    return nullptr;
}

bool AnimatorManager::isPlayering(engine::Animator* animator, const std::string& stateName) {
    HOTFIX_FN(AnimatorManager, isPlayering, 0, animator, stateName);
    if (!animator) return false;
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // With no name given, any current state of non-zero length counts as playing.
    if (stateName.empty()) return info.length != 0;
    // The full path includes the layer, so the name \"Open\" is compared as \"Base Layer.Open\".
    return info.fullPath == std::string(AnimatorBaseStr) + stateName;
}

void AnimatorManager::Stop(engine::GameObject* go) {
    HOTFIX_VOID(AnimatorManager, Stop, 0, go);
    if (!go) return;
    Stop(go->GetComponent<engine::Animator>());
}

void AnimatorManager::Stop(engine::Animator* animator) {
    HOTFIX_VOID(AnimatorManager, Stop, 1, animator);
    if (animator) animator->StopPlayback();
}

const std::vector<AnimatorManager::AnimatorCell>& AnimatorManager::cells() {
    HOTFIX_FN(AnimatorManager, cells, 0);
    return AnimatorCellList;
}

void AnimatorManager::Update() {
    HOTFIX_VOID(AnimatorManager, Update, 0);
    if (AnimatorCellList.empty()) return;
    // Callbacks can change the live list during the walk, so the copy drives the loop and the live
    // entry is looked up again for each step.
    const std::vector<AnimatorCell> snapshot = AnimatorCellList;
    for (const AnimatorCell& cell : snapshot) {
        auto it = std::find_if(AnimatorCellList.begin(), AnimatorCellList.end(), [&](const AnimatorCell& c) {
            return c.animator.raw() == cell.animator.raw() && c.stateName == cell.stateName;
        });
        if (it == AnimatorCellList.end()) continue;  // dropped by a callback earlier in the walk
        if (!it->animator) {
            AnimatorCellList.erase(it);
            continue;
        }
        const engine::AnimatorStateInfo info = it->animator->GetCurrentAnimatorStateInfo(0);
        const bool current = info.fullPath == std::string(AnimatorBaseStr) + it->stateName;
        // A requested state may not be current on the first ticks. Without this flag, the state
        // still showing would be taken for the requested one having been left.
        if (current) it->isStartPlay = true;
        // For example, another state showing keeps the entry waiting; the requested state at 0.4
        // sets the flag and waits on; at 1.02, or once a different state is current, the play is
        // finished. A looping state is reported after its first pass too, since normalizedTime
        // keeps growing past 1.
        if (!it->isStartPlay || (current && info.normalizedTime < 1)) continue;
        AnimatorPlayFinishCallback callback = std::move(it->animatorPlayFinishCallback);
        AnimatorCellList.erase(it);
        if (callback) Global::SafelyInvoke(callback);
    }
}

}  // namespace client
