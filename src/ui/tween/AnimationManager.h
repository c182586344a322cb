#pragma once
// Plays a named clip on a legacy animation component and calls back once the component has
// stopped playing. One watched play per component; ticked every frame past the launch.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/global/DelegateUtils.h"
#include "engine/animation/Animation.h"
#include "engine/scene/GameObject.h"

namespace client {

class AnimationManager : public Singleton<AnimationManager> {
public:
    using AnimationPlayFinishCallback = DelegateUtils::VoidDelegate;
    struct AnimationCell {
        engine::Ref<engine::Animation> animation;
        std::string stateName;
        AnimationPlayFinishCallback animatorPlayFinishCallback;
    };

    AnimationManager();
    void Init() override;
    void Final() override;

    void Play(engine::GameObject* go, const std::string& stateName, AnimationPlayFinishCallback callback);
    void Play(engine::Animation* animation, const std::string& stateName, AnimationPlayFinishCallback callback);
    bool isExist(engine::Animation* animation);
    const AnimationCell* GetExistAnimationCell(engine::Animation* animation);
    // Not settled for this component: false in every case.
    bool isPlayering(engine::Animation* animation, const std::string& stateName);
    void Stop(engine::GameObject* go);
    // Stops every clip; the entry stays, so the next tick reports the play finished.
    void Stop(engine::Animation* animation);
    void Update();

    // The watched plays, in the order they were added.
    const std::vector<AnimationCell>& cells();

private:
    std::vector<AnimationCell> AnimationCellList;
};

}  // namespace client
