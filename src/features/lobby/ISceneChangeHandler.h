#pragma once
// What follows the 3D scenes as they come and go.
#include "config/assets/SceneMgr.h"

namespace client {

class ISceneChangeHandler {
public:
    virtual ~ISceneChangeHandler() = default;
    // Starts listening to the scene manager.
    virtual void ISceneChangeHandler_Register() = 0;
    virtual void ISceneChangeHandler_OnSceneChanged(SceneMgr::SceneParam param) = 0;
    // Stops listening.
    virtual void ISceneChangeHandler_Remove() = 0;
};

}  // namespace client
