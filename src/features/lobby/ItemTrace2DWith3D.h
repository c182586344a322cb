#pragma once
// Keeps an interface element at the screen place of a 3D scene object, every frame: by default
// the phone screen of the home scene, seen by its room camera, placed through the interface camera.
#include <string>

#include "engine/rendering/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "features/lobby/ISceneChangeHandler.h"

namespace client {

class ItemTrace2DWith3D : public engine::Behaviour, public ISceneChangeHandler {
public:
    ItemTrace2DWith3D();
    // "ItemTrace2DWith3D": sceneName, mStr_Camera_3D, mStr_GameObject_3D, mStr_Camera_2D.
    static void RegisterComponent();

    // The cameras and the tracked object, looked up from the scene's root.
    void InitParam(engine::GameObject* gobj);
    // tra2D goes to where tra3D shows through camera3D, as camera2D places it; a position already
    // there is not written again.
    void Transform2DPositionFrom3D(engine::Camera* camera3D, engine::Transform* tra3D, engine::Camera* camera2D,
                                   engine::Transform* tra2D);

    void ISceneChangeHandler_Register() override;
    void ISceneChangeHandler_OnSceneChanged(SceneMgr::SceneParam param) override;
    void ISceneChangeHandler_Remove() override;

    std::string sceneName = "scence_home_t";
    std::string mStr_Camera_3D = "center_Camera";
    engine::Ref<engine::Camera> Camera_3D;
    std::string mStr_GameObject_3D = "home_phone_screen";
    engine::Ref<engine::GameObject> m_Trans;
    std::string mStr_Camera_2D = "MainCamera";
    engine::Ref<engine::Camera> Camera_2D;
    bool isInit = false;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace client
