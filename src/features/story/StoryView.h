#pragma once
// "ui_story": plays a story row by row. Each row becomes a behaviour tree (BuildBehaviourTree)
// ticked once a frame; a tap on "m_btn_next" finishes what is showing or moves on, rows without a
// tap stop move on by themselves, and the menu offers auto play, review, skip and back. The
// story's end calls the caller's finish callback, leaving by back its quit callback.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/global/Delegate.h"
#include "features/story/StoryTypes.h"
#include "features/story/bevtree/BehaviourNode.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class GameObject;
}

namespace client {
class BkgAotoFit;
class Bundle;
class DialogBoxItem;
class Live2DRender;
}  // namespace client

namespace client::BevTree {
class Context;
}

namespace client::Story {

class DialogBoxBg;
class StoryBehaviourTree;
class StoryModel;
class UniformStoryData;

class StoryView : public UIDialog {
public:
    using Row = std::shared_ptr<UniformStoryData>;
    using BagCallback = Delegate<void(std::shared_ptr<Bundle>)>;

    static constexpr const char* BACKGROUND_PATH = "m_background";
    static constexpr const char* BACKGROUND_MASK_PURE_PATH = "full_screen_pure";
    static constexpr const char* BACKGROUND_MASK_REM_PATH = "full_screen_rem";
    static constexpr const char* ICON_PATH = "imageicon";
    static constexpr const char* NEXT_BUTTON_PATH = "m_btn_next";
    static constexpr const char* DIALOG_BOX_PATH = "DialogBox";
    static constexpr const char* DLGBOX_NAME_R = "DialogBox_1_NameRight";
    static constexpr const char* DLGBOX_NAME_L = "DialogBox_2_NameLeft";
    static constexpr const char* DLGBOX_NAME_L2 = "DialogBox_4_NameLeft";
    static constexpr const char* DLGBOX_NAME_N = "DialogBox_3_NoName";
    static constexpr const char* DLGBOX_NAME_FREE = "DialogBox_5_NameLeft";
    static constexpr const char* ROLE_ROOT_PATH = "RoleRoot";
    static constexpr const char* ROLE_LIVE2D_PATH = "role_live2d";
    static constexpr const char* ROLE_IMAGE_PATH = "role_pic";
    static constexpr const char* FACE_TIME_ROOT = "FaceTime";
    static constexpr const char* FACE_TIME_NAME_TEXT = "NameText";
    static constexpr const char* FACE_TIME_HEAD_ICON = "HeadIcon";
    static constexpr const char* FULL_SCREEN_CAMERA_EFFECT_PATH = "fullScreenCameraEffect";
    static constexpr const char* EFFECT_ROOT = "Effect";
    static constexpr uint32_t kSkipQuestionText = 76;
    static constexpr float kNextTapInterval = 0.1f;

    StoryView();
    ~StoryView() override;

    // Opening: "storyId" (a list, or one text) is validated in the bag, which is then the view's.
    static void Show(std::shared_ptr<Bundle> bundle);
    static void Show(StorySourceType source, uint32_t sourceId, const std::string& storyId, BagCallback finishCallback,
                     bool canQuit, BagCallback quitCallback);
    // Without an id the view does not open and the finish callback runs at once.
    static void Show(StorySourceType source, uint32_t sourceId, const std::vector<std::string>& storyId,
                     BagCallback finishCallback, bool canQuit, BagCallback quitCallback);

    // The tree of one row: all its actions, in the fixed layout; autoNext when the row has no
    // member that waits for the player.
    static void BuildBehaviourTree(StoryView* view, const Row& prev, const Row& curr, std::shared_ptr<StoryBehaviourTree>& tree,
                                   std::shared_ptr<BevTree::Context>& context, bool& autoNext);

    void Init(std::any param) override;
    void OnDestoryGameObject() override;

    void ProcessNextStoryData();
    void DoNextAction();
    void OnClickButtonNext(engine::GameObject* go);
    void OnModelDataRefreshDelegate(int32_t type, const std::any& param);
    void SkipDialogs(const std::vector<Row>& rows);
    void FinishStoryShow();
    void QuitStoryShow();
    void StoryMenu_Init();
    void OnClickMenuButtonMenu(engine::GameObject* go);
    void OnClickButtonRetract(engine::GameObject* go);
    void OnClickMenuButtonAuto(bool isOn);
    void OnClickMenuButtonReview(engine::GameObject* go);
    void OnClickMenuButtonSkip(engine::GameObject* go);
    void OnClickMenuButtonBack(engine::GameObject* go);
    void StoryMenu_Visiable(bool flag);
    void DialogBox_Visiable(bool flag);
    void StoryRole_Visiable(bool flag);
    void BlurBackground(bool blur, float blurSize);
    void Pause();
    void Resume();

    engine::GameObject* GetItemPublic(const std::string& name) { return GetItem(name); }
    engine::GameObject* GetItemPublic(engine::GameObject* parent, const std::string& name) { return GetItem(parent, name); }
    void SetAutoNext(bool value) { autoNext = value; }
    bool AutoPlay();
    std::shared_ptr<StoryModel> m_model() const { return mModel; }
    Row m_prev() const { return mPrev; }
    Row m_curr() const { return mCurr; }
    BevTree::RunningStatus LastStatus() const { return lastStatus; }
    bool IsAutoNext() const { return autoNext; }
    bool IsPaused() const { return paused; }
    // The parameter bag the view was opened with; none when it was opened without one.
    std::shared_ptr<Bundle> Bag();
    StoryBehaviourTree* CurrentTree() const { return m_bevTree.get(); }

    bool autoNext = false;
    uint32_t isClickNext = 0;
    BevTree::RunningStatus lastStatus = BevTree::RunningStatus::None;
    bool paused = false;
    int32_t loadedSceneAssetId = 0;
    EAssetType roleAssetType = EAssetType::None;
    // The role's model render: made on first need, kept for the story, back to the pool at close.
    engine::Ref<Live2DRender> m_Render;
    // The heroine's portrait model in the left dialogue layout, set up with the dialogue boxes, and its node.
    engine::Ref<Live2DRender> m_NvzhuRender;
    engine::Ref<engine::GameObject> m_NvzhuHead;
    // What BlurBackground last asked of the background.
    bool m_BgBlurred = false;
    float m_BgBlurSize = 0;
    std::map<std::string, DialogBoxItem*> m_DlgBoxDict;
    std::map<std::string, DialogBoxBg*> m_DlgBkgDict;

    engine::Ref<engine::GameObject> m_NextButton;
    engine::Ref<engine::GameObject> m_Bkg;
    engine::Ref<engine::GameObject> m_RoleRoot;
    engine::Ref<engine::GameObject> m_live2dGobj;
    engine::Ref<engine::GameObject> m_picGobj;
    engine::Ref<engine::GameObject> m_DialogBox;
    engine::Ref<BkgAotoFit> AutoFit_Background;
    engine::Ref<BkgAotoFit> AutoFit_RoleLive2d;
    engine::Ref<BkgAotoFit> AutoFit_RolePicture;
    engine::Ref<engine::GameObject> m_MenuRoot;
    engine::Ref<engine::GameObject> m_SubMenu;
    engine::Ref<engine::GameObject> m_SubMenuBtnMenu;
    engine::Ref<engine::GameObject> m_SubMenuBtnRetract;
    engine::Ref<engine::GameObject> m_ReviewButton;
    engine::Ref<engine::GameObject> m_AutoButton;
    bool m_SubMenuAni = false;
    bool m_SubMenuVisiable = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateStep();
    void RefreshSubMenu();
    void DestroyTree();

    std::shared_ptr<StoryModel> mModel;
    Row mPrev;
    Row mCurr;
    std::shared_ptr<StoryBehaviourTree> m_bevTree;
    std::shared_ptr<BevTree::Context> m_context;
};

}  // namespace client::Story
