#pragma once
// The base of every view. The view manager adds the view's dialog class (UIPaths) to a fresh
// instance of the view's template and drives it: wake (GUID, name index), activation,
// InitViewLogic, SetWindowName, Init (open sound and music), LoadDialogFinish (the tutorial is
// told), then the sorting calls; the first-frame step follows on the next frame. A dormant copy
// on the logic holder's inactive object answers GetRequireOrientation and GetPreloadList before
// the template is loaded, so those two must not rely on the wake step.
//
// The dialog reaches its controls by exact object name through the index built when it wakes
// (GetItem); objects added later are found by a subtree search (GetItem(root, name)). Assets,
// scenes and the close callback belong to the logic holder; the dialog only forwards to it.
// Objects it instantiates with InstantiateGameObject are destroyed with it.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/assets/AssetLoader.h"
#include "config/assets/LoadAssetDesc.h"
#include "config/assets/ResourceManager.h"
#include "core/MonoBase.h"
#include "core/SoundUtil.h"
#include "core/global/DelegateUtils.h"
#include "engine/GameObject.h"
#include "ui/tween/ScreenManager.h"

namespace client {

class UILogicView;

enum class DialogLevel : int32_t { Bg = 0, Normal = 1, LoadingBar = 2, MsgBox = 3 };

class UIDialog : public MonoBase {
public:
    // The instances made from one template.
    struct DeleteInstantiateGameObject {
        engine::Ref<engine::GameObject> prefabGameObject;
        std::string prefeabName;  // the template's name at its first instantiation
        std::vector<engine::Ref<engine::GameObject>> instantiateObjList;
    };

    // What the dialog base asks of the audio manager and the tutorial, which sit above this
    // layer; the game installs them at start-up. A service left unset does nothing.
    struct Services {
        std::function<void(SoundGroupType group, int32_t assetId, float fadeIn, float fadeOut)> playSound;
        std::function<float(SoundGroupType group)> getVolume;
        // (message type, parameter, second parameter)
        std::function<bool(int32_t type, std::any param, std::any param2)> sendMsgToTutorial;
        // (trigger type, parameter)
        std::function<bool(int32_t type, std::any param)> triggerTutorial;
    };

    static constexpr float BGM_FADE_IN_TIME = 1.0f;
    static constexpr float BGM_FADE_OUT_TIME = 0.5f;
    // The tutorial's message and trigger types for "a view has appeared".
    static constexpr int32_t TUTORIAL_MSG_ENTER_PREFAB = 0;
    static constexpr int32_t TUTORIAL_TRIGGER_ENTER_PREFAB = 7;

    UIDialog();
    static void SetServices(Services services);

    // ---- the virtual operations, in slot order (the engine's steps among them)
    // Extra assets to load before the view is built, for the parameter of the show call.
    virtual std::vector<LoadAssetDesc> GetPreloadList(std::any param);
    virtual ClientOrientation GetRequireOrientation();
    // The holder destroys the view object at once.
    virtual void DestroyGameObject();
    // The holder releases the view's assets and scene.
    virtual void ReleaseAssets();
    virtual void LoadAssetAsync(int32_t assetId, AssetLoader::LoadAssetCallback callback, engine::AssetKind assetType,
                                std::any param);
    virtual engine::Object* GetLoadedAsset(int32_t assetId);
    virtual void Finial();
    // Asks the view manager to close this very view (for views open more than once).
    virtual void CloseViewInstance();
    virtual void OnLoadSceneFinished(const std::string& path, bool flag);
    virtual bool DelayOpenLoading();

protected:
    // The wake step: a new GUID and the name index of the whole view.
    void Awake() override;

public:
    // Tells the tutorial that this view has appeared.
    virtual void LoadDialogFinish();
    // Keeps the parameter, plays the open sound and the view's music. Subclasses fill the view
    // here and call the base first.
    virtual void Init(std::any param);

protected:
    void Start() override;

public:
    // Hides the view object (it stays in the view manager's list).
    virtual void Close();
    // The view is closed for good; called before its assets go.
    virtual void _OnClose();

protected:
    void Update() override;
    void OnDestroy() override;

public:
    virtual void OnDestoryGameObject();

protected:
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

public:
    virtual std::any OnSerialize();
    virtual void OnDeSerialize(std::any obj);
    virtual void ResetAllAnimation();
    virtual void SetPreloadLoadProgress(DelegateUtils::FloatDelegate callback);

    // ---- the calls of the view manager and the holder
    void InitViewLogic(UILogicView* viewLogic);
    void SetWindowName(const std::string& name);
    const std::string& GetWindowName();
    UILogicView* GetViewLogic();
    bool HaveBGM();
    void PlayBGM();
    // The canvas of `go` draws at baseDepth + value; an object without a canvas is ignored.
    void SetUIRelativeSortingOrder(engine::GameObject* go, int32_t value);
    int32_t baseDepth();
    // Re-applies every recorded canvas order at the new depth.
    void SetBaseDepth(int32_t value);

    // ---- forwarded to the holder
    void ChangeScene(int32_t assetId, LoadedSceneCallback callback);
    void RegisterLogicViewCloseCallback(DelegateUtils::VoidDelegate callback);
    // The parameter the view manager hands to the next Init (the holder's copy).
    void SetInitParam(std::any param);
    std::any GetInitParam();

    // ---- identity and state
    const std::string& GetGUID();
    DialogLevel GetDialogLevel();
    bool IsAutoUnload();
    void SetIsAutoUnload(bool value);
    bool IsAllowAutoHide();
    void SetIsAllowAutoHide(bool value);
    float LastHideDialogTime();
    void SetLastHideDialogTime(float value);
    // Whether the view object's own flag is on.
    bool visible();
    void SetVisible(bool value);

    // ---- the name index (objects by exact name, inactive ones included)
    // The first object of that name; a warning when there are several.
    engine::GameObject* GetItem(const std::string& name);
    // The first object of that name in the subtree of `root` (the root first), found now.
    engine::GameObject* GetItem(engine::GameObject* root, const std::string& name);
    // The first object in the subtree whose name contains `name`.
    engine::GameObject* GetFuzzeItem(engine::GameObject* root, const std::string& name);
    // The objects indexed under the name; autoCreate makes a missing list.
    std::vector<engine::Ref<engine::GameObject>>* GetAllItem(const std::string& name, bool autoCreate);
    bool HasItem(const std::string& name);
    // Indexes the object and everything below it.
    void AddItem(engine::GameObject* go);
    std::vector<engine::GameObject*> GetChilds(engine::GameObject* go);
    int32_t GetTransformChildCount(engine::GameObject* go);
    using engine::Component::GetComponent;
    template <class T>
    T* GetComponent(engine::GameObject* go) {
        HOTFIX_FN(UIDialog, GetComponent, 0, go);
        T* component = engine::IsAlive(go) ? go->GetComponent<T>() : nullptr;
        if (!component) LogNoComponent();
        return component;
    }

    // ---- objects instantiated by the view, destroyed with it
    // An absent template gives a new placeholder cube, not recorded.
    engine::GameObject* InstantiateGameObject(engine::GameObject* prefab, engine::Transform* parent);
    void ClearInstantiateGameObject();
    // The template's instances go; its record stays.
    void ClearInstantiateGameObject(engine::GameObject* prefab);
    void ClearSingleInstantiateGameObject(engine::GameObject* go);

protected:
    void PlayOpenSound();
    void LogNoComponent();

    std::string mWindowName;
    engine::Ref<UILogicView> m_ViewLogic;
    bool mIsAutoUnload = true;
    bool mIsAllowAutoHide = true;
    float mLastHideDialogTime = 0;
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> mItemDic;
    std::any mInitParam;
    DialogLevel dialogLevel = DialogLevel::Normal;
    bool mViewInited = false;
    std::string mGUID;
    std::map<int32_t, DeleteInstantiateGameObject> deleteInstantiateGameObjectDic;  // by template hash
    DelegateUtils::FloatDelegate mPreloadingPregressCallback;
    // Canvases by the instance id of their object: (object, relative order).
    std::map<int32_t, std::pair<engine::Ref<engine::GameObject>, int32_t>> m_CanvasSortingOrder;
    int32_t mBaseDepth = 0;

private:
    static inline Services sServices;
};

}  // namespace client
