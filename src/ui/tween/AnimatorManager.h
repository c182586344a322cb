#pragma once
// Plays a named state on an animator and calls back once that state has been seen running and
// has then ended its first pass or been left. One watched play per animator; ticked every frame
// past the launch.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/global/DelegateUtils.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace client {

class AnimatorManager : public Singleton<AnimatorManager> {
public:
    using AnimatorPlayFinishCallback = DelegateUtils::VoidDelegate;
    struct AnimatorCell {
        engine::Ref<engine::Animator> animator;
        std::string stateName;
        bool isStartPlay = false;
        AnimatorPlayFinishCallback animatorPlayFinishCallback;
    };
    static constexpr const char* AnimatorBaseStr = "Base Layer.";

    AnimatorManager();
    void Init() override;
    void Final() override;

    void Play(engine::GameObject* go, const std::string& stateName, AnimatorPlayFinishCallback callback);
    void Play(engine::Animator* animator, const std::string& stateName, AnimatorPlayFinishCallback callback);
    bool isExist(engine::Animator* animator);
    const AnimatorCell* GetExistAnimatorCell(engine::Animator* animator);
    bool isPlayering(engine::Animator* animator, const std::string& stateName);
    void Stop(engine::GameObject* go);
    // Leaves the recorded-playback mode; the running state and the entry stay.
    void Stop(engine::Animator* animator);
    void Update();

    // The watched plays, in the order they were added.
    const std::vector<AnimatorCell>& cells();

private:
    std::vector<AnimatorCell> AnimatorCellList;
};

}  // namespace client
