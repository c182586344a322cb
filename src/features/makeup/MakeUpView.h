#pragma once
// "ui_exskin": the dress-up view over the heroine's model. The category list opens one of the ten
// categories; its grid shows the category's default ("无") and the owned values by quality, with
// the selected ("Check") and worn ("Now") marks, filtered by label. A chosen value goes onto the
// working copy at once or by rubbing or tapping the model (a timer per side); save sends the
// working copy, and leaving by any path drops what was not saved. The mirror shows the heroine
// with or without the buttons, and records it where the platform can.
#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/MakeUpDescType.h"
#include "core/Hook.h"
#include "core/Hotfix.h"
#include "core/global/Delegate.h"
#include "engine/input/EventInterfaces.h"
#include "engine/base/Math.h"
#include "features/makeup/MakeUpInitParam.h"
#include "features/makeup/MakeUpModel.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class Animator;
class RectTransform;
class Tweener;
}  // namespace engine

namespace client {

class Live2DComponent;
class Live2DHitTest;
class Live2DRender;
class MakeUpTips;
class MakeUpUIGameObjects;
class MakeUpUIRoot;
class MakeUpHints;

enum class MakeUpViewState : int32_t {
    Initial = 0,
    MirrorWithButtons = 1,
    MirrorWithoutButtons = 2,
    MirrorRecording = 3,
    MakeUpTypeUnselected = 4,
    MakeUpTypeSelected = 5,
    MakeUpFiltered = 6,
    MakeUpProcessingUninstant = 7,
};
enum class UninstantMakeUpState : int32_t { Unstarted = 0, Processing = 1, Finished = 2 };
enum class Live2DViewState : int32_t { LoadUnfinished = 0, LoadFinished = 1 };
enum class HintPlayType : int32_t { Start = 0, LeftOnly = 1, RightOnly = 2 };

class MakeUpView : public UIDialog {
public:
    // Passes touches on the model image to the heroine's own touch reactions (mirror pose only).
    class Live2DTouchPointerDown : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    public:
        Live2DTouchPointerDown();
        void SetComponent(Live2DComponent* comp);
        void OnPointerDown(engine::PointerEventData& eventData) override;
        void OnPointerUp(engine::PointerEventData& eventData) override;
        engine::Ref<Live2DComponent> mComp;
    };

    static constexpr const char* VIEW_NAME = "ui_exskin";
    static constexpr float Live2dInitCameraOrtho = 5.0f;
    static constexpr int32_t cellsPerRow = 5;
    static constexpr uint32_t kDefaultIcon = 378;
    static constexpr uint32_t kBusyText = 350;
    static constexpr float kRecordingLimit = 9.5f;

    // The shop stands on this floor: the store button opens it on the Token category.
    using ShopEnterHook = Hook<void()>;
    static inline ShopEnterHook sShopEnterHook{"MakeUpView:OnClickButtonStore"};
    // The question before the first recording, with its "do not ask again" toggle (the stage's
    // check-box message box); the answer: whether yes was pressed and whether the toggle was on.
    using RecordConfirmHook = Hook<void(const std::string& msg, const std::string& yes, const std::string& no,
                                        const std::string& toggle, Delegate<void(bool yes, bool ticked)> answer)>;
    static inline RecordConfirmHook sRecordConfirmHook{"MakeUpView:ShowConfirmTips"};

    MakeUpView();
    ~MakeUpView() override;
    void Init(std::any param) override;
    // Node visibility of a state (callers set mViewState).
    void RefreshView(MakeUpViewState state);
    void ShowValueScroll(bool show);
    void RegisterEvent();
    void LoadMakeUpGlobalValue();
    void InitTypesScrollView();
    void InitValueScrollView();
    // Opens the category, or closes it when it is the open one.
    void OnButtonTypeProto(engine::GameObject* cell, int32_t index);
    void OnButtonValueProto(engine::GameObject* cell, MakeUpDescType type, int32_t index);
    void OnButtonValueDefault(engine::GameObject* cell);
    void HideAllValueInScroll();
    void UnselectAllTypes();
    void SetTypeProtoHighLight(engine::GameObject* cell, bool on);
    void SortAllValueGOByQuality();
    void SortValueGOByQuality(MakeUpDescType type);
    void SetAllValueHighlight(bool on);
    void SetAllValueHighlight(MakeUpDescType type, bool on);
    void SetValueHighlight(engine::GameObject* cell, bool on);
    void SetAllValueNowHighlight(bool on);
    void SetAllValueNowHighlight(MakeUpDescType type, bool on);
    void SetValueNowHighlight(engine::GameObject* cell, bool on);
    void ShowSelectedNowHighLight(MakeUpDescType type);
    std::shared_ptr<MakeUpModel::MakeUpDataNode> GetSelectedDataNode();
    // The text of the key, each backslash-n pair a line break.
    static std::string GetTextFromLanguage(uint32_t key);

    // The labels and description of a value beside its cell; the grid of a category.
    void SetValueNodeTag(uint32_t id, int32_t index);
    void SetDefaultValueTagAndDesc(int32_t index);
    void SetAddonValueTagAndDesc(engine::GameObject* cell, uint32_t id, int32_t position);
    // Owned, and carrying one of the labels the grid is filtered by.
    bool IsAddonNodeAvalibleInSelectedLabels(uint32_t id);
    void HideAllLabels();
    // Shows the category's values that carry a chosen label; the default cell stays.
    void RefreshValueScroll(int32_t index);
    // The label filter dialog, and what it chose (a list of label ids; none chosen shows all).
    void OnButtonFilter(engine::GameObject* go);
    void FilterOutput(std::any labels);
    // The red marks of new values and of their categories.
    void UpdateAllNewInfo();
    void UpdateNewInfo(MakeUpDescType type);
    // The protagonist's charm gauge, set once when the view opens; its info panel.
    void InitCharmInfo();
    void OnButtonCharm(engine::GameObject* go);
    // Applying: at once into the working copy and onto the model, or prepared for the gestures.
    void StartMakeUpInstant();
    void StartCleanUpUninstant();
    void CancelUninstantProcess();
    void CancelOnProcessing(bool cancel);
    void CompleteTweens();
    void RefreshLive2DHitTest();
    void ShowBangs(bool show);
    void MakeUpGoodsHideAll();
    void HintKill();
    void OnButtonBackToPhone(engine::GameObject* go);
    // Leaves a companion make-up: the outing hears that the view was left without a choice.
    void OnCloseForAccompany(engine::GameObject* go);
    void OnButtonDoMakeUp(engine::GameObject* go);
    // The category list's scroll position tweened to (x, 0) over half a second.
    void TutorialShowHair(float normalizedPosX);
    // The tutorial's step that brings the hair categories into sight: the list to its end.
    void TutorialTypesScroll();

    // Step-by-step application: the gestures on ButtonInteraction drive timers per side.
    void StartMakeUpUninstant();
    // A step timer t advanced by the frame time d toward the step time T; a halving category's
    // timer rests exactly on T / 2 for the frame that would pass it.
    static float AdvanceTimer(float t, float d, float T, bool halving);
    void BeginDrag(engine::GameObject* go, engine::PointerEventData* eventData);
    void MakeUpOnDrag(engine::GameObject* go, engine::PointerEventData* eventData);
    void CleanUpOnDrag(engine::GameObject* go, engine::PointerEventData* eventData);
    void EndDrag(engine::GameObject* go, engine::PointerEventData* eventData);
    void MakeUpSetsOnDrag(engine::GameObject* go, engine::PointerEventData* eventData);
    void MakeUpSwitchCheckOnDrag(float MaxTime, MakeUpDescType descType);
    void MakeUpMeiTongCheck(MakeUpDescType descType);
    void EndMakeUpUninstant();
    void ShowCancelMsgBox();
    void LockWhileProcessingUninstant();
    void UninstantTransformSwitch();
    void ClearTimer();
    void StepOne_TextureColorChange(const std::shared_ptr<MakeUpModel::MakeUpDataNode>& node, int32_t side);
    static std::string StepTwo_PartShowParam(const std::shared_ptr<MakeUpModel::MakeUpDataNode>& node);
    void HintPlay(HintPlayType type);
    void InitHints();
    void FX_EndUninstant_Show();
    void FX2_EndUninstant_Show(const std::string& hitArea);
    void FX3_EndUninstant_Show();
    void InitMakeUpGoods();
    void MakeUpGoodsShow(int32_t index);
    void InitInstantToggle();
    void OnToggleInstant(bool isOn);
    void OnButtonOneKeyQuick(engine::GameObject* go);
    void OnButtonClear(engine::GameObject* go);
    void OnButtonSave(engine::GameObject* go);
    bool SaveMakeUpCheck();
    void MsgBoxCompanyBack(bool yes);
    void OnClickButtonStore(engine::GameObject* go);
    void MsgBoxButtonBack(bool yes);
    void CloseMakeUpView();
    // Returns the heroine's renderer to the pool; none held afterwards.
    void ReleaseRender();

    // The heroine, the mirror and recording.
    void LoadLive2DFinish(Live2DRender* render);
    void InitLive2DHitTest();
    engine::Vector3 ScreenPosToUI(float x, float y);
    void OnButtonHide(engine::GameObject* go);
    void OnClickButtonInteraction(engine::GameObject* go);
    void OnButtonRecording(engine::GameObject* go);
    void ShowConfirmTips();
    void StartRecordingPrefs(bool yes, bool ticked);
    void StartRecording();
    void UpdateRecording();
    void StopRecording();
    void MakeUpRefresh(int32_t type, std::any param);

    // Read by tests and the later parts of the view.
    int32_t SelectedTypeIndex() const;
    int32_t SelectedValueIndex() const;
    const std::vector<uint32_t>& SelectedLabels() const;
    MakeUpViewState ViewState() const;
    UninstantMakeUpState UninstantState() const;
    MakeUpInitType InitType() const;
    engine::GameObject* ValueCell(MakeUpDescType type, uint32_t id);
    engine::GameObject* DefaultCell();
    const std::vector<engine::Ref<engine::GameObject>>& TypeCells() const;
    Live2DRender* Render() const;
    Live2DComponent* Component() const;
    Live2DHitTest* HitTester() const;
    bool IsInstant() const;
    bool RecordingEnabled() const;
    float UninstantTimer(bool left) const;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    void BaseProxy__OnClose() { UIDialog::_OnClose(); }
    // Closed for good: unsaved edits go, whichever way the view was left.
    void _OnClose() override;
    HOTFIX_EXPOSED(MakeUpView);

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitHeroineLive2D();
    void InitSelectedLabels();
    void InitLabelView();
    // Tweens the camera size and the model height over a second, set exactly at the end.
    void TweenCamera(uint32_t sizeGlobal, uint32_t heightGlobal);
    // Camera size and model height over a second; back at rest the marks clear and the model
    // takes its rest position.
    void TweenModel(float size, float height, bool toRest);
    // The model's own touch reactions, on in the mirror pose only.
    void SetLive2DTouch(bool on);
    MakeUpUIGameObjects* UIObjects();
    std::vector<std::shared_ptr<MakeUpModel::MakeUpDataNode>>* StorageList(int32_t type);

    engine::Vector3 Live2dInitPos{0.2f, -1.3f, 0};
    bool isInitData = false;
    std::unique_ptr<MakeUpUIRoot> mMakeUpUIRoot;
    // Empty once its object is gone (a tear-down may take the pooled holder before this view).
    engine::Ref<Live2DRender> m_render;
    Live2DComponent* m_comp = nullptr;
    std::unique_ptr<Live2DHitTest> m_hittest;
    Live2DViewState mLive2DState = Live2DViewState::LoadUnfinished;
    MakeUpViewState mViewState = MakeUpViewState::Initial;
    std::shared_ptr<MakeUpModel> mMakeUpModel;
    std::shared_ptr<MakeUpModel::MakeUpUserData> mCurrentData, mCurrentOperationData;
    MakeUpModel::MakeUpUserStorage* mMakeUpUserStorage = nullptr;
    std::vector<engine::Ref<engine::GameObject>> mTypeList;
    int32_t mSelectedTypeIndex = -1;
    std::map<int32_t, std::vector<std::pair<uint32_t, engine::Ref<engine::GameObject>>>> mDictAllValue;
    int32_t mSelectedValueIndex = -1;
    MakeUpTips* Tips = nullptr;
    // The storage's own label list, so labels gained later reach the filter dialog.
    std::vector<uint32_t>* mLabelStorage = nullptr;
    std::vector<uint32_t> mSelectedLabels, mSelectedLabelsForFilterParam;
    std::optional<std::vector<uint32_t>> recommendLabelList;
    bool misNoneTagFiltered = false;
    bool mIsInstant = false;
    float mUninstantTimer_Left = 0, mUninstantTimer_Right = 0;
    bool mUninstantOneSideFinishFlag_left = false, mUninstantOneSideFinishFlag_right = false;
    std::vector<engine::Ref<engine::GameObject>> mMakeUpGoods;
    engine::Ref<engine::GameObject> mCurrentMakeUpGood;
    std::map<int32_t, float> mUninstantMaxTime;
    UninstantMakeUpState mUninstantMakeUpState = UninstantMakeUpState::Finished;
    MakeUpInitType mMakeUpInitType = MakeUpInitType::Default;
    std::shared_ptr<MakeUpInitParam> mMakeUpInitParam;
    bool mRecordingEnabled = false;
    float mRecordingTimer = 0;
    engine::Ref<engine::Animator> mFingerAnim;
    std::string FingerPosStr;
    std::string mFingerAnimName;
    engine::RectTransform* mRootRect = nullptr;
    std::shared_ptr<engine::Tweener> CameraTweener, LIVE2DTweener, mTypesScrollTweener;
    std::array<uint32_t, 5> FrameAssetIDList{3681, 2133, 2131, 2132, 2134};
    std::unique_ptr<MakeUpHints> mHints;
    bool isInit_MakeUpOnDrag = true;
    std::shared_ptr<MakeUpModel::MakeUpDataNode> originNodeOnDrag, destNodeOnDrag;
    float MakeUpSetsOnDrag_ParamX = 0, MakeUpSetsOnDrag_ParamY = 0;
    std::array<std::string, 3> FingerAnimName{"UIExSkin_FingerMove", "UIExSkin_FingerTap", "UIExSkin_FingerMoveVerticle"};
    void HookInteractionDrags(bool on);
    void RubTwoSided(MakeUpDescType type, float T);
    void RubMouth(float T);
    void RubHair(float T);
    void RubTiaoRan(float T);
    bool PointerOver(const std::string& hitArea);
    engine::Vector3 mPointerScreen;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace client
