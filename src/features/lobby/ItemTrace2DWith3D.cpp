/*
 * Moves a 2D element each frame to the place where a 3D object appears on screen, by projecting
 * through the scene's camera and back through the interface camera. The cameras and the object are
 * looked up by InitParam, which is reached from Awake if the scene is already there and from the
 * scene change callback if it arrives later. Until one of these succeeds, Update does nothing. The
 * callback stays registered from Awake to OnDestroy.
 */
#include "features/lobby/ItemTrace2DWith3D.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"
#include "ui/widgets/GameActor.h"

namespace client {

ItemTrace2DWith3D::ItemTrace2DWith3D() { HOTFIX_CTOR(ItemTrace2DWith3D, 0); }

void ItemTrace2DWith3D::RegisterComponent() {
    HOTFIX_STATIC_VOID(ItemTrace2DWith3D, RegisterComponent, 0);
    engine::ComponentFactory::Register<ItemTrace2DWith3D>("ItemTrace2DWith3D")
        .Field("sceneName", &ItemTrace2DWith3D::sceneName)
        .Field("mStr_Camera_3D", &ItemTrace2DWith3D::mStr_Camera_3D)
        .Field("mStr_GameObject_3D", &ItemTrace2DWith3D::mStr_GameObject_3D)
        .Field("mStr_Camera_2D", &ItemTrace2DWith3D::mStr_Camera_2D);
}

void ItemTrace2DWith3D::Awake() {
    HOTFIX_VOID(ItemTrace2DWith3D, Awake, 0);
    ISceneChangeHandler_Register();
    // If the scene isn't loaded yet, InitParam returns early and the callback registered above
    // finishes the setup when the scene is added.
    InitParam(SceneMgr::GetInstance()->GetSceneRoot(sceneName));
}

// Runs again each time the named scene is added, replacing references to objects of the earlier
// load.
void ItemTrace2DWith3D::InitParam(engine::GameObject* gobj) {
    HOTFIX_VOID(ItemTrace2DWith3D, InitParam, 0, gobj);
    if (!engine::IsAlive(gobj)) return;
    engine::GameObject* camera2D = engine::GameObject::Find(mStr_Camera_2D, true);
    if (!camera2D) return;  // no interface camera: tracking never starts
    Camera_2D = camera2D->GetComponent<engine::Camera>();
    engine::Transform* camera3D = GameActor::FindChildTransform(gobj->transform(), mStr_Camera_3D);
    // A missing 3D camera or tracked object doesn't stop the setup; the reference stays empty and
    // Update skips its work.
    Camera_3D = camera3D ? camera3D->gameObject()->GetComponent<engine::Camera>() : nullptr;
    engine::Transform* tracked = GameActor::FindChildTransform(gobj->transform(), mStr_GameObject_3D);
    m_Trans = tracked ? tracked->gameObject() : nullptr;
    isInit = true;
}

void ItemTrace2DWith3D::Update() {
    HOTFIX_VOID(ItemTrace2DWith3D, Update, 0);
    // isInit is not reset when the scene goes away, so the reference tests are what stop tracking
    // then.
    if (!isInit || !Camera_2D || !Camera_3D || !m_Trans) return;
    Transform2DPositionFrom3D(Camera_3D.get(), m_Trans->transform(), Camera_2D.get(), transform());
}

void ItemTrace2DWith3D::Transform2DPositionFrom3D(engine::Camera* camera3D, engine::Transform* tra3D, engine::Camera* camera2D,
                                                  engine::Transform* tra2D) {
    HOTFIX_VOID(ItemTrace2DWith3D, Transform2DPositionFrom3D, 0, camera3D, tra3D, camera2D, tra2D);
    if (!camera3D || !tra3D || !camera2D || !tra2D) return;
    const engine::Vector3 screen = camera3D->WorldToScreenPoint(tra3D->position());
    // The whole screen vector goes in, z included, so the depth seen by the 3D camera also affects
    // where the 2D camera places the element.
    const engine::Vector3 world = camera2D->ScreenToWorldPoint(screen);
    if (world == tra2D->position()) return;
    tra2D->SetPosition(world);
}

void ItemTrace2DWith3D::ISceneChangeHandler_Register() {
    HOTFIX_VOID(ItemTrace2DWith3D, ISceneChangeHandler_Register, 0);
    SceneMgr::GetInstance()->AddSceneChangeDelegate(
        SceneMgr::SceneChangeDelegate::Method(this, &ItemTrace2DWith3D::ISceneChangeHandler_OnSceneChanged));
}

void ItemTrace2DWith3D::ISceneChangeHandler_OnSceneChanged(SceneMgr::SceneParam param) {
    HOTFIX_VOID(ItemTrace2DWith3D, ISceneChangeHandler_OnSceneChanged, 0, param);
    // Removals and other scenes are ignored.
    if (param.sceneName == sceneName && param.AddOrRemove) InitParam(param.gobj.get());
}

void ItemTrace2DWith3D::ISceneChangeHandler_Remove() {
    HOTFIX_VOID(ItemTrace2DWith3D, ISceneChangeHandler_Remove, 0);
    // The manager may already be gone when this object is destroyed, and then there is nothing to
    // unregister from.
    if (!SceneMgr::HasInstance()) return;
    // The delegate is built anew, so removal relies on it matching the registered one by object
    // and method.
    SceneMgr::GetInstance()->RemoveSceneChangeDelegate(
        SceneMgr::SceneChangeDelegate::Method(this, &ItemTrace2DWith3D::ISceneChangeHandler_OnSceneChanged));
}

void ItemTrace2DWith3D::OnDestroy() {
    HOTFIX_VOID(ItemTrace2DWith3D, OnDestroy, 0);
    ISceneChangeHandler_Remove();
}

}  // namespace client
