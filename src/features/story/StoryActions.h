#pragma once
// The story actions as the action generator makes them: each holds the data computed for its
// row and plays its part of the row in the story view. Callbacks of loads, fades and timers that
// may arrive after the row's tree was dropped check a shared token before touching the action.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/global/DelegateUtils.h"
#include "engine/base/Object.h"
#include "features/story/StoryTree.h"
#include "features/story/StoryTypes.h"

namespace tvrtemplate {
struct OPTION;
}
namespace engine {
class Animation;
class Text;
class Texture;
}

namespace client {
enum class E_LIVE2D : int32_t;
class AttachColor;
class BkgAotoFit;
class Live2DRender;
class DialogBoxItem;
class TextTyperEffect;
}

namespace client::Story {

class DialogBoxBg;

#define STORY_ACTION_TITLE(N) \
    std::string Title() const override { return #N; }

// The row's opening action: hides what the previous row showed and this row does not keep,
// starts the row's music and sound effect (maybe after a delay) and sets the background blur.
class StoryAction_Begin : public StoryAction {
public:
    static constexpr float BGM_FADE_IN_TIME = 1.0f;
    static constexpr float BGM_FADE_OUT_TIME = 1.0f;
    static constexpr float kQuickFade = 0.1f;

    explicit StoryAction_Begin(StoryView* view);
    ~StoryAction_Begin() override;
    STORY_ACTION_TITLE(StoryAction_Begin)
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;
    void OnDestroy() override;
    void PlayStoryEffectSoundCallback();

    bool hideItemIcon = false;
    bool hideRole = false;
    bool hideFaceTime = false;
    bool hideDialogBox = false;
    bool hideEffectRoot = false;
    std::optional<BackgroundBlur> blur;
    MusicData music;
    // Sound effects asked of the audio manager by this action.
    int32_t effectSoundsPlayed = 0;

private:
    void PlayEffectSound();
    DelegateUtils::VoidDelegate mSoundTimer;
};

// Replaces the background picture when a row changes scene. The shared opening step copies the
// old picture (drawn just below the new one) when there is one; each member then brings the new
// picture in its own way and ends with the row's masks. Running until the transition is over.
class StoryAction_SwitchScene : public StoryAction {
public:
    static constexpr float FADEIN_DURATION = 0.3f;
    static constexpr const char* kCardPicturePath = "assets/allresources/ui/textures/card/";

    StoryAction_SwitchScene(StoryView* view, uint32_t bg, uint32_t maskTypeValue, std::string maskColorValue,
                            BackgroundBlur blurValue);
    ~StoryAction_SwitchScene() override;
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;

    bool Background_HasTexture();
    // The finishing step: Success, then the masks.
    void Background_Animation();
    // The blur step.
    void OnBgImageLoaded();

    uint32_t bgId;
    uint32_t maskType;
    std::string maskColor;
    BackgroundBlur blur;
    float fadeInDuration = 0;
    engine::Ref<BkgAotoFit> baf;
    engine::Ref<engine::GameObject> m_Bkg;
    engine::Ref<engine::GameObject> m_MaskPure;
    engine::Ref<engine::GameObject> m_MaskRem;
    engine::Ref<engine::GameObject> prevBkg;
    bool prevHasSprite = false;
    engine::Vector2 size{1125, 2436};

protected:
    int32_t sceneId() const { return static_cast<int32_t>(bgId); }
    // Binds the new picture; `loaded` runs once it is set (at once for an id of 0 or less).
    void LoadNewPicture(std::function<void()> loaded);
    void ApplySize();
    void HideNewPicture();
    void ShowNewPictureAtOnce();
    void DestroyCopy();
    // A callback that does nothing once the action is gone.
    std::function<void()> Guard(std::function<void()> f);
    std::shared_ptr<BevTree::RunningStatus> mStatus = std::make_shared<BevTree::RunningStatus>(BevTree::RunningStatus::Running);
};

#define STORY_SWITCH_MEMBER(N)                                         \
    class N : public StoryAction_SwitchScene {                         \
    public:                                                            \
        using StoryAction_SwitchScene::StoryAction_SwitchScene;        \
        STORY_ACTION_TITLE(N)                                          \
        void OnOpen(BevTree::Context& context) override;

STORY_SWITCH_MEMBER(StoryAction_SwitchSceneDirectly)
};
STORY_SWITCH_MEMBER(StoryAction_SwitchSceneFadeIn)
};
STORY_SWITCH_MEMBER(StoryAction_SwitchSceneShutter)
};
STORY_SWITCH_MEMBER(StoryAction_SwitchSceneRadialBlur)
};
STORY_SWITCH_MEMBER(StoryAction_SwitchSceneMove)
    bool isWhite = false;
    Direction direction = Direction::None;

private:
    void BothDone();
    bool mLeft = false;
    bool mLoaded = false;
};
STORY_SWITCH_MEMBER(StoryAction_SwitchSceneFadeCross)
};
STORY_SWITCH_MEMBER(StoryAction_SwitchSceneScreenEffect)
    ~StoryAction_SwitchSceneScreenEffect() override;
    void OnDestroy() override;
    uint32_t effectAssetId = 0;
    float effectInTime = 0;
    bool bgLoadCompleted = false;
    bool screenEffectReady = false;
    engine::Ref<engine::GameObject> effectInstance;

private:
    void NewBgFadeIn();
    DelegateUtils::VoidDelegate mReadyTimer;
};
STORY_SWITCH_MEMBER(StoryAction_SwitchSceneCameraEffect)
    ~StoryAction_SwitchSceneCameraEffect() override;
    void OnDestroy() override;
    // Shows the picture in the effect's own background and fits the view's effect node to it.
    void SetEffectBackground(const std::shared_ptr<engine::Texture>& tex, engine::Vector2 designSize);
    uint32_t effectAssetId = 0;
    float showBgDelay = 0;
    float effectTime = 0;
    engine::Ref<engine::GameObject> effectInstance;
    std::shared_ptr<engine::Texture> oldTexture;
    engine::Vector2 oldDesignSize{0, 0};

private:
    void CleanUp();
    DelegateUtils::VoidDelegate mShowTimer;
    DelegateUtils::VoidDelegate mEndTimer;
};
#undef STORY_SWITCH_MEMBER

// The time of day passes: the old picture cross-fades to the "before" picture (unless it is a
// time picture already), which cross-fades to the "after" one. Picture numbers outside 1 to 3
// are refused by the generator.
class StoryAction_SwitchSceneTimePass : public StoryAction_SwitchScene {
public:
    StoryAction_SwitchSceneTimePass(StoryView* view, int32_t before, int32_t after, uint32_t maskTypeValue,
                                    std::string maskColorValue, BackgroundBlur blurValue, float fade);
    STORY_ACTION_TITLE(StoryAction_SwitchSceneTimePass)
    void OnOpen(BevTree::Context& context) override;
    // The picture of a time of day, 0 for a value outside 1 to 3.
    static int32_t ToScenePictureId(int32_t dnt);
    static bool IsTimeBg(const std::shared_ptr<engine::Texture>& tex);

    int32_t beforeTime;
    int32_t afterTime;
    int32_t beforeSceneId;
    int32_t afterSceneId;
    float fadeTime;
    bool fadeOutPrevFirst = false;

private:
    void ffff();
    void ffff2();
    void FadeBoth(std::function<void()> done);
};

// The video-call panel: a character's name and head picture.
class StoryAction_FaceTime : public StoryAction {
public:
    StoryAction_FaceTime(StoryView* view, uint32_t people) : StoryAction(view), peopleId(people) {}
    STORY_ACTION_TITLE(StoryAction_FaceTime)
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;
    uint32_t peopleId;
};

// Puts the row's role on stage: a character model drawn into "role_live2d" or a picture in
// "role_pic", cross-fading from the other; reframes a model, fades the role in, shows its part
// set, plays its motions and expression, and blurs the background behind close-ups. Running
// while the role loads or fades in.
class StoryAction_ShowRole : public StoryAction {
public:
    static constexpr float FADE_DURATION = 0.3f;
    static constexpr float LONG_FADE_DURATION = 1.0f;

    explicit StoryAction_ShowRole(StoryView* view);
    STORY_ACTION_TITLE(StoryAction_ShowRole)
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;

    void ProcessCommandRole();
    void StoryRole_FadeInNode(engine::GameObject* node, float duration);
    void StoryRole_FadeOut(engine::GameObject* node, float duration);
    void StoryRole_LoadModelFinish(Live2DRender* render);
    void StoryRole_LoadImageFinish();
    void StoryRole_ChangeMutexPart();
    void StoryRole_PlayMotion();
    void StoryRole_ClearUselessAsset();
    void CheckToBlurBG(EAssetType kind, std::optional<E_LIVE2D> framing);
    bool IsFromWholeToHalf() const;
    static E_LIVE2D StoryRole_GetFraming(float value);
    // The motions played, in order.
    std::vector<std::string> MotionList() const;

    int32_t AssetID = 0;
    float AssetSize = 0;
    int32_t PrevAssetID = 0;
    float PrevAssetSize = 0;
    EAssetType AssetType = EAssetType::None;
    bool AutoBlur = false;
    std::string Expression;
    int32_t FaceTo = 0;
    uint32_t IdleCtrl = 1;
    std::string MotionName;
    std::string MotionName2;
    uint32_t mutexPartIndex = 0;
    bool needFadeIn = false;
    bool roleChanged = false;
    bool sceneChanged = false;

    bool isChangingRole() const { return *mChanging; }

private:
    // Shared with load and fade callbacks, which may arrive after the tree was dropped.
    std::shared_ptr<bool> mChanging = std::make_shared<bool>(false);
};

// Shows one line: picks the box layout and its frame, places the box (fading it in after a row
// without one), writes the name, types the line and plays its voice. Running while the line is
// typed (at least MinTypingTime) or its voice plays; a tap completes the typing, a tap during the
// voice alone stops it and lets the view go on by itself.
class StoryAction_PlayDialog : public StoryAction {
public:
    static constexpr float MinTypingTime = 1.0f;
    static constexpr float kEnterFadeSeconds = 0.3f;
    static constexpr float kVoiceStopFadeSeconds = 0.2f;

    explicit StoryAction_PlayDialog(StoryView* view);
    STORY_ACTION_TITLE(StoryAction_PlayDialog)
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;
    void ForceFinish(BevTree::Context& context) override;
    void OnPause() override {}
    void OnResume() override;

    // First-time set-up of the view's layouts and frames; once per view.
    void InitUIObjects();
    // The layout object's name for the row's dlg_type and speaker; empty for a type without one.
    std::string LayoutName() const;
    DialogBoxItem* GetTargetDialogBoxItem();
    DialogBoxItem* DialogBox_ShowOnlyDialogBoxItem(const std::string& key);
    static std::string FrameName(uint32_t dlgWindowId);
    DialogBoxBg* DialogBox_GetDialogBoxBg(uint32_t dlgWindowId);
    void DialogBox_SetDlgWindowBkg(uint32_t dlgWindowId);
    void SetDialogBoxPos(uint32_t posType);
    void DialogBox_ClearText();
    AttachColor* GetAttchColor();
    void DialogBox_FillContent();
    void StoryRole_PlayCharacterVoice(uint32_t assetId);
    void ForceTyperComplete();
    void ForceVoiceComplete();
    void DelayFinishTyping();
    void RefreshStatus();
    void DialogBox_TextInnerCommand(const std::vector<std::string>& list);

    uint32_t anchor = 3;  // middle left
    int32_t assetType = 0;
    float beginTypingTime = 0;
    uint32_t dlg_type = 0;
    uint32_t dlg_window_id = 0;
    uint32_t dlg_window_pos = 0;
    bool enter_animation = false;
    int32_t iconAssetId = 0;
    std::string iconMotion;
    // Shared with the sound and tween callbacks, which may arrive after the tree was dropped.
    struct Flags {
        bool isTalkingVoice = false;
        bool isTypingText = false;
        bool needFillContent = false;
        // Typing ended before MinTypingTime: the time it counts as ended (the minimum-typing timer).
        float finishTypingAt = -1;
        BevTree::RunningStatus status = BevTree::RunningStatus::Running;
    };
    std::shared_ptr<Flags> flags = std::make_shared<Flags>();
    std::optional<std::string> name;
    std::string outlineColor = "FFFFFF";
    float outlineSize = 1;
    engine::Vector3 pos{0, 0, 0};
    uint32_t speaker_id = 0;
    engine::Ref<engine::Text> textComponent;
    uint32_t voice = 0;
    std::string words;

    bool isTalkingVoice() const { return flags->isTalkingVoice; }
    bool isTypingText() const { return flags->isTypingText; }
    BevTree::RunningStatus status() const { return flags->status; }

private:
    void OnTypingFinished();
    engine::Ref<TextTyperEffect> mTyper;
};

// An item picture over the scene; Running until the picture is bound.
class StoryAction_DisplayItemIcon : public StoryAction {
public:
    StoryAction_DisplayItemIcon(StoryView* view, uint32_t icon, engine::Vector3 position, float iconScale)
        : StoryAction(view), iconId(icon), pos(position), scale(iconScale) {}
    STORY_ACTION_TITLE(StoryAction_DisplayItemIcon)
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;
    void ItemIcon_Process();
    void ItemIcon_LoadFinished();
    void ItemIcon_Visiable(bool flag);
    void ItemIcon_Release();
    uint32_t iconId;
    engine::Vector3 pos;
    float scale;

private:
    std::shared_ptr<BevTree::RunningStatus> mStatus = std::make_shared<BevTree::RunningStatus>(BevTree::RunningStatus::Running);
};

// Waits for a tap on the marked area, with a reminder effect before and an effect after it; the
// row goes on 0.6 s after the tap.
class StoryAction_Interaction : public StoryAction {
public:
    static constexpr const char* REMIND_EFFECT = "remind_effect_key";
    static constexpr float kFinishDelay = 0.6f;
    static constexpr float kNextDelay = 0.1f;

    StoryAction_Interaction(StoryView* view, std::shared_ptr<InteractionData> interaction);
    ~StoryAction_Interaction() override;
    STORY_ACTION_TITLE(StoryAction_Interaction)
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;
    void OnDestroy() override;
    void ProcessCommand_Interaction();
    void Interaction_WaitForOperate();
    void Interaction_OnClickFinished(engine::GameObject* obj);
    void Interaction_Delay_Finished();
    void DoNextActionDelay();
    void OnLoadRemindEffectFinished(engine::Object* asset, const std::any& param);
    void OnLoadInteractionEffectFinished(engine::Object* asset);
    void ClearEffect(const std::string& key);
    void ClearAllEffects();
    void Interaction_Clear();
    void Interaction_Finished();

    std::shared_ptr<InteractionData> data;
    engine::Ref<engine::GameObject> m_InteractionArea;
    std::map<std::string, engine::Ref<engine::GameObject>> m_InteractiveEffects;

private:
    void CancelTimers();
    std::shared_ptr<BevTree::RunningStatus> mStatus = std::make_shared<BevTree::RunningStatus>(BevTree::RunningStatus::Running);
    DelegateUtils::VoidDelegate mDelayTimer;
    DelegateUtils::VoidDelegate mNextTimer;
};

// Opens the choice view and waits for the player's choice.
class StoryAction_SelectOptions : public StoryAction {
public:
    StoryAction_SelectOptions(StoryView* view, tvrtemplate::OPTION* optionRow) : StoryAction(view), option(optionRow) {}
    STORY_ACTION_TITLE(StoryAction_SelectOptions)
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;
    tvrtemplate::OPTION* option;  // owned by the table manager

private:
    std::shared_ptr<BevTree::RunningStatus> mStatus = std::make_shared<BevTree::RunningStatus>(BevTree::RunningStatus::Running);
};

// Opens the name view and waits until the player has a name.
class StoryAction_SetName : public StoryAction {
public:
    using StoryAction::StoryAction;
    STORY_ACTION_TITLE(StoryAction_SetName)
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;

private:
    std::shared_ptr<BevTree::RunningStatus> mStatus = std::make_shared<BevTree::RunningStatus>(BevTree::RunningStatus::Running);
};

// Inserts the story of the option's first choice (or the model's insert story) after this row.
class StoryAction_InsertStory : public StoryAction {
public:
    static constexpr uint32_t OPTION_INDEX = 1;
    StoryAction_InsertStory(StoryView* view, tvrtemplate::OPTION* optionRow) : StoryAction(view), option(optionRow) {}
    STORY_ACTION_TITLE(StoryAction_InsertStory)
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;
    tvrtemplate::OPTION* option;
};

// Shakes the dialogue box.
class StoryAction_ShakeDialogBox : public StoryAction {
public:
    StoryAction_ShakeDialogBox(StoryView* view, ShakeData data) : StoryAction(view), shake(data) {}
    STORY_ACTION_TITLE(StoryAction_ShakeDialogBox)
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;
    ShakeData shake;

private:
    std::shared_ptr<BevTree::RunningStatus> mStatus = std::make_shared<BevTree::RunningStatus>(BevTree::RunningStatus::Running);
};

// Shakes the background, the role and the video-call panel, and vibrates the phone when the row
// asks (and the player allows it).
class StoryAction_ShakeStoryView : public StoryAction {
public:
    StoryAction_ShakeStoryView(StoryView* view, ShakeData data) : StoryAction(view), shake(data) {}
    STORY_ACTION_TITLE(StoryAction_ShakeStoryView)
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;
    void ProcessShake(const ShakeData& sdata);
    ShakeData shake;

private:
    std::shared_ptr<BevTree::RunningStatus> mStatus = std::make_shared<BevTree::RunningStatus>(BevTree::RunningStatus::Running);
};

// An effect template shown under "Effect"; a row repeating the previous row's effect keeps it.
class StoryAction_DisplayEffect : public StoryAction {
public:
    StoryAction_DisplayEffect(StoryView* view, EffectData data, bool changed) : StoryAction(view), effect(data), effectChanged(changed) {}
    STORY_ACTION_TITLE(StoryAction_DisplayEffect)
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;
    void OnLoadRemindEffectFinished(engine::Object* asset);
    EffectData effect;
    bool effectChanged;
    engine::Ref<engine::GameObject> effectObj;

private:
    std::shared_ptr<BevTree::RunningStatus> mStatus = std::make_shared<BevTree::RunningStatus>(BevTree::RunningStatus::Running);
};

// Inverts the background's colours and holds; the inversion stays after the action.
class StoryAction_InverseBgColor : public StoryAction {
public:
    StoryAction_InverseBgColor(StoryView* view, float stay) : StoryAction(view), stayTime(stay) {}
    STORY_ACTION_TITLE(StoryAction_InverseBgColor)
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;
    float stayTime;

private:
    std::shared_ptr<BevTree::RunningStatus> mStatus = std::make_shared<BevTree::RunningStatus>(BevTree::RunningStatus::Running);
};

// Fades an inversion out; when the row's tree goes, the background draws with its own material.
class StoryAction_CancelInverseBgColor : public StoryAction {
public:
    StoryAction_CancelInverseBgColor(StoryView* view, float fadeOut) : StoryAction(view), fadeOutTime(fadeOut) {}
    STORY_ACTION_TITLE(StoryAction_CancelInverseBgColor)
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;
    void OnDestroy() override;
    float fadeOutTime;

private:
    std::shared_ptr<BevTree::RunningStatus> mStatus = std::make_shared<BevTree::RunningStatus>(BevTree::RunningStatus::Running);
};

// The camera of the 3D cafe scene and the state the two cafe-scene actions share.
class StoryAction_3DScene : public StoryAction {
public:
    static constexpr const char* cameraPath = "camer/center_Camera";
    static constexpr const char* cageTvScreenPath = "qvn_coffe_basic/zw/ZW_tv/ZW_tv02/Quad";
    static constexpr const char* camMoveAnimName = "story_cafeTV";
    static constexpr float camMoveAnimTime = 1.2f;
    static constexpr int32_t CafeTvUIAssetId = 11409;
    static constexpr const char* CafeTvUIName = "AutoDestroy_CafeTvUI";

    StoryAction_3DScene(StoryView* view, int32_t scene);
    ~StoryAction_3DScene() override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;
    void InitCam();
    void PlayCameraAnimation(bool inverse);
    void ZoomIn() { PlayCameraAnimation(false); }
    void ZoomOut() { PlayCameraAnimation(true); }

    int32_t sceneAssetId;
    engine::Ref<engine::GameObject> m_Bkg;
    engine::Ref<engine::Animation> cameraAnimation;

protected:
    std::shared_ptr<BevTree::RunningStatus> mStatus = std::make_shared<BevTree::RunningStatus>(BevTree::RunningStatus::Running);
    std::vector<std::shared_ptr<DelegateUtils::VoidDelegate>> mTimers;
    // A one-shot timer that removes itself and does nothing once the action is gone.
    void After(float seconds, std::function<void()> f);
};

class StoryAction_CafeSceneLoad : public StoryAction_3DScene {
public:
    StoryAction_CafeSceneLoad(StoryView* view, int32_t scene, int32_t tvPicture, int32_t tvText)
        : StoryAction_3DScene(view, scene), tvPictureId(tvPicture), tvTextId(tvText) {}
    STORY_ACTION_TITLE(StoryAction_CafeSceneLoad)
    void OnOpen(BevTree::Context& context) override;
    void OnSceneLoaded(const std::string& assetPath, bool success);
    void OnTvUILoadFinished(engine::Object* asset);
    int32_t tvPictureId;
    int32_t tvTextId;
};

class StoryAction_CafeSceneUnload : public StoryAction_3DScene {
public:
    using StoryAction_3DScene::StoryAction_3DScene;
    STORY_ACTION_TITLE(StoryAction_CafeSceneUnload)
    void OnOpen(BevTree::Context& context) override;
    void OnDestroy() override;
    void DelayFadeInBG();
};

class StoryAction_ChangeCafeTVImage : public StoryAction {
public:
    static constexpr const char* ImagePath = "AutoDestroy_CafeTvUI/ScreenImage";
    StoryAction_ChangeCafeTVImage(StoryView* view, int32_t picture) : StoryAction(view), pictureId(picture) {}
    STORY_ACTION_TITLE(StoryAction_ChangeCafeTVImage)
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;
    int32_t pictureId;

private:
    std::shared_ptr<BevTree::RunningStatus> mStatus = std::make_shared<BevTree::RunningStatus>(BevTree::RunningStatus::Running);
};

class StoryAction_ChangeCafeTVText : public StoryAction {
public:
    static constexpr const char* TextPath = "AutoDestroy_CafeTvUI";
    // Plays the texts on the scrolling-text component under the object (the lobby's, a floor up).
    using PlayTextFlyHook = Hook<void(engine::GameObject*, std::vector<std::string>)>;
    static inline PlayTextFlyHook sPlayTextFlyHook{"StoryAction_ChangeCafeTVText:PlayTextFly"};

    StoryAction_ChangeCafeTVText(StoryView* view, int32_t text) : StoryAction(view), textId(text) {}
    STORY_ACTION_TITLE(StoryAction_ChangeCafeTVText)
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;
    int32_t textId;
};

#undef STORY_ACTION_TITLE

}  // namespace client::Story
