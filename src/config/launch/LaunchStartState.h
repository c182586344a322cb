#pragma once
// The first launch state: settles the voice language and goes on to the copy.
#include "config/launch/ILaunchState.h"
#include "engine/scene/GameObject.h"

namespace client {

class LaunchStartState : public ILaunchState {
public:
    LaunchStartState();
    void Enter() override;
    void Leave() override;
    void DoFinish() override;
    // Chinese while nothing is stored; a stored choice is kept.
    void CheckLanguageType();
    void OnClickChinese(engine::GameObject* go);
    void OnClickJapanese(engine::GameObject* go);

protected:
    void Start() override;
};

}  // namespace client
