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
//
// Controls are wired through the dialog (clicks, pointer and drag events, value changes, raw
// event-trigger entries), the view's canvases and effect sorters draw at baseDepth plus the order
// recorded from the template, the view's one animator plays one animation at a time, and count-
// down timers are registered under the GUID and dropped whenever the view object is deactivated.
#include <any>
#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "config/assets/AssetLoader.h"
#include "config/assets/LoadAssetDesc.h"
#include "config/assets/ResourceManager.h"
#include "core/Hook.h"
#include "core/MonoBase.h"
#include "core/SoundUtil.h"
#include "core/TimeUtil.h"
#include "core/global/Delegate.h"
#include "core/global/DelegateUtils.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/input/EventData.h"
#include "engine/input/EventTrigger.h"
#include "engine/rendering/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/AnimatorOperation.h"
#include "ui/framework/ClientOrientation.h"
#include "ui/framework/RendererSorter.h"
#include "ui/framework/RoutineResult.h"

namespace client {

class UILogicView;

enum class DialogLevel : int32_t { Bg = 0, Normal = 1, LoadingBar = 2, MsgBox = 3 };

class UIDialog : public MonoBase {
public:
    // The looks of a button; every one but Normal leaves it non-interactable.
    enum class SelectionState : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };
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

    // (the listener's object, the pointer event): the pointer listener's EventTriggerListener::PointerDelegate.
    using PointerDelegate = Delegate<void(engine::GameObject*, engine::PointerEventData*)>;
    // The slots of a control's pointer listener that the dialog registers with.
    enum class PointerSlot : int32_t { Down, Up, Press, BeginDrag, Drag, EndDrag };

    // What the dialog base asks of the controls above the framework (the pointer listener and the
    // click component of src/ui/input, the particle controller of src/ui/effects, the snapping
    // scroll rectangle of src/ui/widgets); UIHooks installs them.
    // Sets a slot that takes the object (Down, Press) on the object's pointer listener, which is
    // added when it has none.
    using PointerObjectSlotHook =
        Hook<void(engine::GameObject* go, PointerSlot slot, DelegateUtils::GameObjectDelegate callback)>;
    static inline PointerObjectSlotHook sPointerObjectSlotHook{"UIDialog:RegisterButtonPointerDown"};
    // Sets a slot that takes the object and the event (Up, BeginDrag, Drag, EndDrag), the same way.
    using PointerEventSlotHook = Hook<void(engine::GameObject* go, PointerSlot slot, PointerDelegate callback)>;
    static inline PointerEventSlotHook sPointerEventSlotHook{"UIDialog:RegisterPointerUpEvent"};
    // Removes the object's click component (EventTriggerClick), if it has one.
    using RemoveClickHook = Hook<void(engine::GameObject* go, bool destroyImmediately)>;
    static inline RemoveClickHook sRemoveClickHook{"UIDialog:UnRegisterButtonClick"};
    // Plays the object's ParticleSystemController; false when it has none.
    using PlayParticlesHook = Hook<bool(engine::GameObject* go)>;
    static inline PlayParticlesHook sPlayParticlesHook{"UIDialog:PlayParticleSystem"};
    // Whether a scroll rectangle is the snapping one (ScrollRectCorrect).
    using IsScrollRectCorrectHook = Hook<bool(engine::ScrollRect* scroll)>;
    static inline IsScrollRectCorrectHook sIsScrollRectCorrectHook{"UIDialog:ChangeScrollCompoent"};
    // A new snapping scroll rectangle on the object with the rows and columns given; none when it
    // cannot be added.
    using AddScrollRectCorrectHook = Hook<engine::ScrollRect*(engine::GameObject* owner, int32_t rows, int32_t columns)>;
    static inline AddScrollRectCorrectHook sAddScrollRectCorrectHook{"UIDialog:ChangeScrollCompoent(add)"};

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
    // The wake step: a new GUID, the animator, the name index of the whole view and the sorting
    // orders of its canvases and effect sorters.
    void Awake() override;

public:
    // Tells the tutorial that this view has appeared.
    virtual void LoadDialogFinish();
    // Keeps the parameter, plays the open sound and the view's music. Subclasses fill the view
    // here and call the base first.
    virtual void Init(std::any param);

protected:
    // The first-frame step: tap-to-close, then mViewInited.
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
    // The end-of-animation check.
    void LateUpdate() override;
    void OnEnable() override;
    // Drops every count-down timer of the view.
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
    // Re-applies every recorded canvas and effect order at the new depth.
    void SetBaseDepth(int32_t value);

    // ---- input registration; the by-name forms look the control up with GetItem
    // Clicks (the control's click component, drag filter on): one callback, replaced by the next.
    void RegisterButtonClick(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback);
    void RegisterButtonClick(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback, float intervalTime);
    void RegisterButtonClick(const std::string& name, DelegateUtils::GameObjectDelegate callback);
    void RegisterButtonClick(const std::string& name, DelegateUtils::GameObjectDelegate callback, float intervalTime);
    // Removes the click component (at the end of the frame unless destroyImmediately).
    void UnRegisterButtonClick(engine::GameObject* go, bool destroyImmediately);
    // Pointer and drag events, through the control's pointer listener.
    void RegisterButtonPointerDown(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback);
    void RegisterButtonPointerUp(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback);
    // A hold of the listener's hold time (0.5 s).
    void RegisterLongPress(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback);
    void RegisterBeginDragEvent(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback);
    void RegisterEndDragEvent(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback);
    void RegisterBeginDragEvent(engine::GameObject* go, PointerDelegate callback);
    void RegisterEndDragEvent(engine::GameObject* go, PointerDelegate callback);
    void RegisterOnDragEvent(engine::GameObject* go, PointerDelegate callback);
    void RegisterPointerUpEvent(engine::GameObject* go, PointerDelegate callback);
    void RegisterBeginDragEvent(const std::string& name, DelegateUtils::GameObjectDelegate callback);
    void RegisterEndDragEvent(const std::string& name, DelegateUtils::GameObjectDelegate callback);
    // Value changes: a fresh event with the one callback (none: a slider keeps an empty event).
    void RegisterSliderValueChanged(engine::GameObject* go, DelegateUtils::FloatDelegate callback);
    // Through the toggle's ToggleComp (added with colour effects off and sound on when missing).
    void RegisterToggleValueChanged(engine::GameObject* go, DelegateUtils::BoolDelegate callback);
    void UnRegisterToggleValueChanged(engine::GameObject* go);
    void RegisterScrollRectValueChanged(engine::GameObject* go, Delegate<void(engine::Vector2)> callback);
    // Raw entries of the control's event trigger; several entries of one kind may coexist.
    void RegisterEvent(const std::string& name, int32_t eventKind, Delegate<void(engine::BaseEventData*)> callback);
    void RegisterEventTriger(const std::string& name, engine::EventTrigger::Entry entry);
    void RemoveEvent(const std::string& name, int32_t eventKind);
    // The release of a press that began on "tap_to_close_0" ... "tap_to_close_4" closes the view.
    void RegisterTapToClose();
    void OnClickTapToCloseBtn(engine::GameObject* go);
    // State of buttons and toggles. SetButtonState(go, true) disables the button.
    void SetButtonState(engine::GameObject* go, bool state);
    void SetButtonInteractable(engine::GameObject* go, bool flag);
    void SetButtonEnable(engine::GameObject* go, bool flag);
    void SetToggleInteractable(engine::GameObject* go, bool flag);
    void SetToggleEnable(engine::GameObject* go, bool flag);
    // Switches on the toggle of the object of that name under `root`.
    bool SetToggleActive(engine::GameObject* root, const std::string& name);
    void SetAllTogglesOff(engine::GameObject* go);
    // Selectable transitions for controls that draw their own states.
    void TriggerAnimation(engine::Animator* animator, const engine::AnimationTriggers& triggers,
                          const std::string& triggerName);
    void DoSpriteSwap(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);
    void StartColorTween(engine::Graphic* graphic, const engine::ColorBlock& colors, engine::Color target, bool instant);

    // ---- sorting: every recorded canvas and effect sorter draws at baseDepth + its relative order
    // Records the orders the template gives (the wake step).
    void AwakeInitSortingOrder();
    void RefreshUISortingOrder();
    void RefreshEffectSortingOrder();
    // Records the object's sorter with its current order as relative order; "RendererSorter is
    // null at : " and the view name without one.
    void AddEffectSortingOrder(engine::GameObject* go);
    // Records the sorter with its current order and applies only it.
    void AddSpecifyRendererSorter(RendererSorter* sorter);
    // Records or replaces a relative order, applying nothing.
    void AddRendererSorterToDict(RendererSorter* sorter, int32_t order);
    // Applies one absolute order to one sorter.
    void RefreshSpecifyRendererSorter(RendererSorter* sorter, int32_t value);
    // The object's sorter (added when missing) at the relative order.
    void SetEffectRelativeSortingOrder(engine::GameObject* go, int32_t value);

    // ---- animation: one state of the view's animator at a time, every other clip overridden by
    // an empty one. The handle ends with the animation (at once when it cannot play).
    std::shared_ptr<AnimatorOperation> PlayAnimation(const std::string& name);
    // The callback comes once the animation has ended (the next frame at the earliest), unless the
    // view object is deactivated or destroyed first.
    engine::Coroutine PlayAnimation(const std::string& name, DelegateUtils::VoidDelegate callback);
    void StopAllAnimation();
    void UpdateAnimator();

    // ---- count-down timers, registered under the GUID (DialogCountDownManager); the callback
    // gets the parameter. They fire 10 s after the moment asked for.
    void AddCountDownTimer(float interval, DelegateUtils::ObjectDelegate callback, std::any param);
    // A configured date of six numbers on the UTC+8 clock; another length registers nothing.
    void AddCountDownTimer(const std::vector<uint32_t>& date, DelegateUtils::ObjectDelegate callback, std::any param);
    void AddCountDownTimerE8DateTime(DateTime date, DelegateUtils::ObjectDelegate callback, std::any param);
    void AddCountDownTimerbyUtcDateTime(DateTime date, DelegateUtils::ObjectDelegate callback, std::any param);
    void AddCountDownTimerbyLocalDateTime(DateTime date, DelegateUtils::ObjectDelegate callback, std::any param);
    // The next 05:00:00 (at 05:00:00 itself, the next day's) and the next 00:00:00, UTC+8.
    void AddCountDownTimerByMornimgFiveHour(DelegateUtils::ObjectDelegate callback, std::any param);
    void AddCountDownTimerByMornimgZeroHour(DelegateUtils::ObjectDelegate callback, std::any param);
    // This view's registrations with that callback.
    void RemoveCountDownTimer(const DelegateUtils::ObjectDelegate& callback);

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

    // The component of the named object (GetItem), none when the object is missing.
    template <class T>
    T* GetComponent(const std::string& name) {
        HOTFIX_FN(UIDialog, GetComponent, 1, name);
        engine::GameObject* go = GetItem(name);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // ---- display setters and geometry. Each logs its own fixed text for a missing object or
    // control and then does nothing, or answers the fallback given.
    void SetItemText(engine::GameObject* obj, const std::string& text);
    void SetItemText(engine::GameObject* obj, int32_t value);
    // The name is looked up twice (text, then localized label).
    void SetItemText(const std::string& name, const std::string& text);
    void SetItemText(const std::string& name, float value);
    // Any other number, in its text form.
    template <class V>
        requires(std::is_arithmetic_v<V> && !std::is_same_v<V, bool>)
    void SetItemText(engine::GameObject* obj, V value) {
        HOTFIX_VOID(UIDialog, SetItemText, 4, obj, value);
        SetItemText(obj, NumberText(value));
    }
    template <class V>
        requires(std::is_arithmetic_v<V> && !std::is_same_v<V, bool>)
    void SetItemText(const std::string& name, V value) {
        HOTFIX_VOID(UIDialog, SetItemText, 5, name, value);
        SetItemText(name, NumberText(value));
    }
    std::optional<std::string> GetItemText(const std::string& name);
    // The shortest text that reads back as the same number (40.0 gives "40").
    template <class V>
    static std::string NumberText(V value) {
        HOTFIX_STATIC_FN(UIDialog, NumberText, 0, value);
        char buf[64];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
        return ec == std::errc() ? std::string(buf, end) : std::string();
    }

    void SetItemImage(const std::string& name, std::shared_ptr<engine::Sprite> sprite, bool setNativeSize);
    bool SetImage(engine::GameObject* obj, const std::shared_ptr<AssetBundleLoadAssetOperation>& request, bool nativesize);
    bool SetRawImage(engine::GameObject* obj, const std::shared_ptr<AssetBundleLoadAssetOperation>& request, bool nativesize);
    bool LoadAndSetImage(int32_t assetId, LoadAssetByIDCallBack callback, engine::GameObject* obj, bool nativesize);
    bool RawImageLoadAndSet(int32_t assetId, LoadAssetByIDCallBack callback, engine::GameObject* obj, bool nativesize);
    void SetNativeSize(engine::GameObject* obj);
    void ClearRawImg(engine::GameObject* obj);

    void SetImagAlpha(engine::GameObject* obj, float alpha);
    void SetRawImagAlpha(engine::GameObject* obj, float alpha);
    void SetImagColor(engine::GameObject* obj, float r, float g, float b, float a);
    void SetRawImagColor(engine::GameObject* obj, float r, float g, float b, float a);
    void SetTextColor(engine::GameObject* obj, float r, float g, float b, float a);
    void SetTextColor(const std::string& name, float r, float g, float b, float a);
    void SetFillAmount(engine::GameObject* obj, float amount);
    float GetFillAmount(engine::GameObject* obj);
    void SetImageSlider(engine::GameObject* obj, float value);
    void SetItemSlider(engine::GameObject* obj, float value);
    void SetItemSliderMaxValue(engine::GameObject* obj, float value);
    void SetInputField(engine::GameObject* obj, const std::string& text);
    engine::InputField* GetInputField(engine::GameObject* obj);
    engine::RectTransform* GetRectTransform(engine::GameObject* obj);

    float GetImageShaderValue(engine::GameObject* obj, const std::string& property);
    void SetImageShaderValue(engine::GameObject* obj, const std::string& property, float value);
    float GetRawImageShaderValue(engine::GameObject* obj, const std::string& property);
    void SetRawImageShaderValue(engine::GameObject* obj, const std::string& property, float value);
    // Below 0.001 the object is hidden; otherwise shown with its image material's "_Size" set.
    void Blur(engine::GameObject* obj, float value);

    // Answers `show` when the object exists.
    bool ShowItem(engine::GameObject* obj, bool show);
    bool ShowItem(const std::string& name, bool show);
    bool SwitchShowItem(const std::string& name);
    // Active in the hierarchy, parents included.
    bool IsItemShow(engine::GameObject* obj);
    bool IsItemShow(const std::string& name);
    void DeleteAllChildren(engine::GameObject* obj);
    void DestoryHierarchyButThis(engine::GameObject* obj);
    void PlayParticleSystem(engine::GameObject* obj);

    void SetLocolPosition(engine::GameObject* obj, float x, float y, float z);
    engine::Vector3 GetLocolPosition(engine::GameObject* obj);
    void SetLocalScale(engine::GameObject* obj, float x, float y, float z);
    engine::Vector3 GetLocalScale(engine::GameObject* obj);
    void SetItemScale(engine::GameObject* obj, float x, float y, float z);
    engine::Vector3 GetItemScale(engine::GameObject* obj);
    void SetRotation(engine::GameObject* obj, float x, float y, float z);
    engine::Vector3 GetRotation(engine::GameObject* obj);
    // Mirrors the object along x (bKey) or restores a positive x scale.
    void SetReverse(engine::GameObject* obj, bool bKey);
    void SetAnchoredPosition(engine::GameObject* obj, float x, float y);
    void SetAnchoredPosition(const std::string& name, float x, float y);
    engine::Vector2 GetAnchoredPosition(engine::GameObject* obj);
    engine::Vector2 GetAnchoredPosition(const std::string& name);
    float Distance(engine::GameObject* obj1, engine::GameObject* obj2);
    void SetDropSize(engine::GameObject* obj, float width, float height);
    engine::Vector2 GetDropSize(engine::GameObject* obj);
    engine::Vector2 GetRectSize(engine::GameObject* obj);
    void SetRectWidth(engine::GameObject* obj, float width);
    void SetRectHeight(engine::GameObject* obj, float height);
    void SetSize(engine::GameObject* obj, float width, float height);

    // Screen points (the main camera's; none for a canvas drawn straight onto the screen).
    bool IsMouseInRect(engine::GameObject* obj, float x, float y, float z);
    bool IsMouseInRect(const std::string& name, float x, float y, float z);
    // In the object's anchored-position space: assigning it puts the pivot under the point.
    engine::Vector2 ScreenPointToLocalPointInRectangle(engine::GameObject* obj, float x, float y, float z);
    // The anchor point relative to the centre of the top-most UI ancestor.
    static engine::Vector2 GetOffsetFromAnchorToScreenCenter(engine::RectTransform* trans);
    // The point mapped to -1..1 on the reference size (960 × 640, or the screen when larger).
    static engine::Vector2 TransformationPercentage(float x, float y);
    // The direction of the point from a character model on screen, in -1..1 (0.5 and 0.6666667
    // replace values outside).
    static engine::Vector2 TransformationPercentageCheck(float x, float y, engine::GameObject* model);

    // ---- short fixed lists under a panel: its children reused, cloned or destroyed until it
    // holds `count` cells anchored at its top-left corner; the cells in child order.
    std::vector<engine::GameObject*> CreateDefaultListItems(engine::GameObject* panel, int32_t count, int32_t row,
                                                            int32_t column, bool autopos);
    std::vector<engine::GameObject*> CreateDefaultListItemsOnce(engine::GameObject* panel, int32_t count, bool autopos);
    // Laid out on a grid of row × column with margins and intervals; the panel sized to fit.
    std::optional<std::vector<engine::GameObject*>> CreateListItems(engine::GameObject* panel, int32_t count, int32_t row,
                                                                    int32_t column, float rowbegininterval, float rowinterval,
                                                                    float colbegininterval, float columninterval,
                                                                    bool autopos, bool matchparent);
    // A routine replacing each plain scroll rectangle on and below the object by the snapping one,
    // one a frame; the callback gets each new one's object (or none when there was none).
    engine::Routine ChangeScrollCompoent(engine::GameObject* obj, int32_t row, int32_t colnum,
                                         DelegateUtils::GameObjectDelegate callback);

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
    // The first animator on an active object of the view, with an override table around its
    // controller (the wake step).
    void PrepareAnimator();
    // Every clip overridden by the empty clip, and the animator rebound.
    void OverrideAllWithEmptyClip();

    std::string mWindowName;
    engine::Ref<UILogicView> m_ViewLogic;
    bool mIsAutoUnload = true;
    bool mIsAllowAutoHide = true;
    float mLastHideDialogTime = 0;
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> mItemDic;
    std::any mInitParam;
    engine::Ref<engine::Animator> mAnimator;
    // Clips of the animator's controller by name; none without an animator with a controller.
    std::optional<std::map<std::string, std::shared_ptr<engine::AnimationClip>>> mDicAnimation;
    std::shared_ptr<engine::AnimatorOverrideController> mAnimatorOverrideController;
    std::shared_ptr<engine::AnimationClip> mEmptyClip;
    bool mIsPlayingAnimation = false;
    DialogLevel dialogLevel = DialogLevel::Normal;
    bool mViewInited = false;
    std::string mGUID;
    std::map<int32_t, DeleteInstantiateGameObject> deleteInstantiateGameObjectDic;  // by template hash
    DelegateUtils::FloatDelegate mPreloadingPregressCallback;
    // Canvases by the instance id of their object: (object, relative order).
    std::map<int32_t, std::pair<engine::Ref<engine::GameObject>, int32_t>> m_CanvasSortingOrder;
    // Effect sorters by their instance id: (sorter, relative order).
    std::map<int32_t, std::pair<engine::Ref<RendererSorter>, int32_t>> m_EffectSortingOrder;
    int32_t mBaseDepth = 0;

private:
    static inline Services sServices;
};

}  // namespace client
