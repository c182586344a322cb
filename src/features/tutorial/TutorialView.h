#pragma once
// The dialog of "uitutorial", the tutorial overlay above every screen. It carries out the visible
// half of the running step: the model sends it TutorialRefreshType codes and it reads the step
// from the model each time, shows and hides nodes of the live screens and of its own layers,
// places dialogue boxes and effects, opens the screens a step forces the player into, and tells
// the model (ViewStepDone) when a step's visible work is done. A forced entry that does not
// arrive within 9 seconds replays the order. It also shows a talking character model, copies
// controls of the live screens (2D nodes onto layer 10, 3D nodes with a camera of their own onto
// layer 14) and turns a click or long press on a copy into one on the control underneath.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/SoundUtil.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace client {

class IModel;
class Live2DRender;
class TutorialItem;

class TutorialView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uitutorial";
    static constexpr uint32_t COUNT_DOWN_SECONDS = 9;
    // Scene layers of the copies: 2D copies, and 3D copies with everything below them, whose
    // copied cameras draw that layer alone.
    static constexpr int COPY_2D_LAYER = 10;
    static constexpr int COPY_3D_LAYER = 14;
    static constexpr int COPY_3D_CULLING_MASK = 1 << COPY_3D_LAYER;
    // GLOBAL row of the copied cameras' depth; 0 there gives the default.
    static constexpr uint32_t GLOBAL_COPY_CAMERA_DEPTH = 180;
    static constexpr float DEFAULT_COPY_CAMERA_DEPTH = 99;
    static constexpr float LONG_PRESS_SECONDS = 0.5f;

    // The screens a step opens, above the tutorial's floor.
    // The story player for a story (source Tutorial, no finish callback, no quitting).
    using ShowStoryHook = Hook<void(uint32_t storyId)>;
    static inline ShowStoryHook sShowStoryHook{"TutorialView:EnterDialogue"};
    // A stage entered as the map enters it (StageResultViewRoot::EntryStory).
    using EnterTollgateHook = Hook<void(uint32_t stageId)>;
    static inline EnterTollgateHook sEnterTollgateHook{"TutorialView:EnterTollgate"};
    // The phone on a thread or call, with its tip flag set.
    using ShowPhoneHook = Hook<void(uint32_t type, uint32_t storyId)>;
    static inline ShowPhoneHook sShowPhoneHook{"TutorialView:EnterMessageOrPhone"};
    // The lobby's entry-animation name.
    using LobbyEnterStateHook = Hook<void(const std::string& state)>;
    static inline LobbyEnterStateHook sLobbyEnterStateHook{"TutorialView:SetLobbyEnterState"};
    // The stage model, whose entered-stage notice completes a forced stage entry.
    using StageModelHook = Hook<std::shared_ptr<IModel>()>;
    static inline StageModelHook sStageModelHook{"TutorialView:TollgateModel"};
    // Plays a sound asset in the effect group.
    using EffectSoundHook = Hook<void(int32_t assetId)>;
    static inline EffectSoundHook sEffectSoundHook{"TutorialView:PlayEffectSound"};
    // Plays a voice asset in the dialog group, with a start callback (may be empty) and its user data.
    using VoiceHook = Hook<void(int32_t assetId, OnSoundStartCallback onStart, std::any userData)>;
    static inline VoiceHook sVoiceHook{"TutorialView:PlayVoice"};
    // Stops every sound of the dialog group at once.
    using StopVoicesHook = Hook<void()>;
    static inline StopVoicesHook sStopVoicesHook{"TutorialView:StopVoices"};
    // Scrolls the dress-up view's category list to a normalised horizontal position, when it is open.
    using MakeUpTypesScrollHook = Hook<void(float normalizedPosX)>;
    static inline MakeUpTypesScrollHook sMakeUpTypesScrollHook{"TutorialView:TutorialTypesScroll"};

    TutorialView();

    void LoadDialogFinish() override;
    void Close() override;
    void _OnClose() override;
    void ReleaseAssets() override;
    void DestroyGameObject() override;

    // The model's listener: a TutorialRefreshType code.
    void Refresh(int32_t type, std::any param);
    // The stage model's listener: an entered stage (type 0) completes a forced entry.
    void TollgateModelRefresh(int32_t type, std::any param);
    // A step path: below "UI" (inactive nodes too), below "UITutorial", then a global lookup.
    engine::GameObject* FindNode(const std::string& path);
    void HideAllTutorialNode();
    bool IsCountDownRunning();
    // The render of the talking character, none until a model step.
    Live2DRender* GetRenderToTexture();
    bool IsPressing();
    engine::GameObject* GetLongPressOriNode();

    // The model's readiness, the voice's start, and the developer entry with a fixed model.
    void OnLoadLive2DModelFinished(Live2DRender* render);
    void OnPlaySound(int32_t handle, int32_t assetId, engine::AudioSource* source, std::any userData);
    void TutorialTest();
    void TutorialTestLive2D();
    void OnLoadLive2DModelFinished_Test(Live2DRender* render);
    // Developer entries for test controls: a fixed 3D copy (camera depth 100), a finger over a
    // fixed 3D node, a copy of the settings' voice slider that mirrors it.
    void Tutorial3DCopyTest();
    void Tutorial3DEffectTest();
    void TutorialUpdateTextOrSliderTest();
    // The callbacks of the copies.
    void OnClickEnd(engine::GameObject* clicked);
    void OnClickSimulateClick(engine::GameObject* clicked);
    void OnLongPress(engine::GameObject* node);
    void OnLongPressRelease(engine::GameObject* node);

    void BaseProxy_LoadDialogFinish() { UIDialog::LoadDialogFinish(); }
    void BaseProxy_Close() { UIDialog::Close(); }
    void BaseProxy__OnClose() { UIDialog::_OnClose(); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_ReleaseAssets() { UIDialog::ReleaseAssets(); }
    void BaseProxy_DestroyGameObject() { UIDialog::DestroyGameObject(); }
    HOTFIX_EXPOSED(TutorialView);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::shared_ptr<TutorialItem> Step();
    // The step, when it is still of that operation (the type guard).
    std::shared_ptr<TutorialItem> StepOf(int32_t type);
    void StepDone();
    void PlayEffectSound();
    void DelayTimeBeforeDo();
    void EnterDialogue();
    void EnterPrefab();
    void ShowNodeByName();
    void ShowNodeDialog(bool placed);
    void ShowNodeEffect();
    void DestroyNode();
    void HideNodeByName();
    void HideNodeAll(bool report);
    void EnterTollgate();
    void EnterMessageOrPhone();
    void ChangeNodeImage();
    void ShowDoTween();
    void CloseDialogByName();
    void ForceEnterCardPool();
    void ForceMakeUpListToEnd();
    void ShowNodeLive2D();
    void PlayCharacterVoice();
    void ReleaseRender();
    // A copy of a 2D node below the layer, on its source and following it.
    engine::GameObject* Copy2DNode(engine::GameObject* source, engine::GameObject* layer);
    void ShowNodeCopy();
    void CopyEffectToNode();
    void Copy3DNode();
    void Copy3DNodeOf(const std::string& path, const std::string& cameraPath, float cameraDepth);
    void ShowEffectBy3D();
    void ShowEffectBy3DOf(const std::string& effectPath, const std::string& targetPath, const std::string& sceneCameraPath,
                          const std::string& overlayCameraPath);
    void UpdateTextOrSlider();
    void UpdateTextOrSliderOf(const std::string& copyPath, const std::string& sourcePath);
    void ClickNodeEnd(bool simulate);
    void UnRegisterClickCallback();
    void LongPressSimulateLongPress();
    void CopyLongPressNodeToOthersNode();
    // The dialogue text of the step into its text node; false on a failure (logged).
    bool SetDialogText(const std::shared_ptr<TutorialItem>& step, const std::string& operation);
    static void Align(engine::GameObject* node, engine::GameObject* onto);

    engine::GameObject* Root_UI = nullptr;
    engine::GameObject* Root_Tutorial = nullptr;
    engine::GameObject* node_BG = nullptr;
    engine::GameObject* node_live2d = nullptr;
    engine::GameObject* node_info = nullptr;
    engine::GameObject* node_newGO = nullptr;
    engine::GameObject* node_effect = nullptr;
    engine::GameObject* node_others = nullptr;
    engine::GameObject* ui_tutorial3DNode = nullptr;
    // Game time the count-down started; negative while it does not run.
    float mCountDownStartTime = -1;
    uint32_t mCountDownIntervalTime = COUNT_DOWN_SECONDS;
    // The waits before steps: seconds left of each.
    std::vector<float> mDelays;
    engine::Ref<Live2DRender> mRenderToTexture;
    engine::Ref<engine::GameObject> mLongPressOriNode;
    bool mIsPressing = false;
};

}  // namespace client
