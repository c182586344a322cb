#pragma once
// "ui_exskin": the dress-up view over the heroine's model. The category list opens one of the ten
// categories; its grid shows the category's default ("无") and the owned values by quality, with
// the selected ("Check") and worn ("Now") marks; choosing a value applies it to the working copy.
// Labels, filtering, new marks, step-by-step applying and saving are completed later; here the
// view applies values at once or prepares them, and the back buttons leave.
#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/MakeUpDescType.h"
#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "features/makeup/MakeUpInitParam.h"
#include "features/makeup/MakeUpModel.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class Tweener;
}

namespace client {

class Live2DComponent;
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

class MakeUpView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "ui_exskin";
    static constexpr float Live2dInitCameraOrtho = 5.0f;
    static constexpr int32_t cellsPerRow = 5;
    static constexpr uint32_t kDefaultIcon = 378;
    static constexpr uint32_t kBusyText = 350;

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
    void RefreshValueScroll(int32_t index);
    // Applying: at once into the working copy and onto the model, or prepared for the gestures.
    void StartMakeUpInstant();
    void StartCleanUpUninstant();
    void CancelUninstantProcess();
    void CancelOnProcessing(bool cancel);
    void CompleteTweens();
    void RefreshLive2DHitTest();
    void OnButtonBackToPhone(engine::GameObject* go);
    // Leaves a companion make-up: the outing hears that the view was left without a choice.
    void OnCloseForAccompany(engine::GameObject* go);
    void OnButtonDoMakeUp(engine::GameObject* go);
    // The category list scrolled to that horizontal position.
    void TutorialShowHair(float normalizedPosX);

    // Read by tests and the later parts of the view.
    int32_t SelectedTypeIndex() const;
    int32_t SelectedValueIndex() const;
    MakeUpViewState ViewState() const;
    UninstantMakeUpState UninstantState() const;
    MakeUpInitType InitType() const;
    engine::GameObject* ValueCell(MakeUpDescType type, uint32_t id);
    engine::GameObject* DefaultCell();
    const std::vector<engine::Ref<engine::GameObject>>& TypeCells() const;
    Live2DRender* Render() const;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(MakeUpView);

private:
    void InitHeroineLive2D();
    void InitSelectedLabels();
    void InitLabelView();
    // Tweens the camera size and the model height over a second, set exactly at the end.
    void TweenCamera(uint32_t sizeGlobal, uint32_t heightGlobal);
    void ShowBangs(bool show);
    void MakeUpGoodsHideAll();
    void HintKill();
    MakeUpUIGameObjects* UIObjects();
    std::vector<std::shared_ptr<MakeUpModel::MakeUpDataNode>>* StorageList(int32_t type);

    engine::Vector3 Live2dInitPos{0.2f, -1.3f, 0};
    bool isInitData = false;
    std::unique_ptr<MakeUpUIRoot> mMakeUpUIRoot;
    Live2DRender* m_render = nullptr;
    Live2DComponent* m_comp = nullptr;
    MakeUpViewState mViewState = MakeUpViewState::Initial;
    std::shared_ptr<MakeUpModel> mMakeUpModel;
    std::shared_ptr<MakeUpModel::MakeUpUserData> mCurrentData, mCurrentOperationData;
    MakeUpModel::MakeUpUserStorage* mMakeUpUserStorage = nullptr;
    std::vector<engine::Ref<engine::GameObject>> mTypeList;
    int32_t mSelectedTypeIndex = -1;
    std::map<int32_t, std::vector<std::pair<uint32_t, engine::Ref<engine::GameObject>>>> mDictAllValue;
    int32_t mSelectedValueIndex = -1;
    MakeUpTips* Tips = nullptr;
    std::vector<uint32_t> mSelectedLabels;
    bool mIsInstant = false;
    std::map<int32_t, float> mUninstantMaxTime;
    UninstantMakeUpState mUninstantMakeUpState = UninstantMakeUpState::Finished;
    MakeUpInitType mMakeUpInitType = MakeUpInitType::Default;
    std::shared_ptr<MakeUpInitParam> mMakeUpInitParam;
    std::shared_ptr<engine::Tweener> CameraTweener, LIVE2DTweener;
    std::array<uint32_t, 5> FrameAssetIDList{3681, 2133, 2131, 2132, 2134};
    std::unique_ptr<MakeUpHints> mHints;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace client
