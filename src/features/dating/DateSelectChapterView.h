#pragma once
// "uidate_selectchapter": one character's chapters (instances), one per page of a paged
// scroller, each page with its background, title, synopsis and its sections as a column of
// buttons, under a header of the character's portrait and favour. A section opens through the
// server; when it confirms, the section's story plays. The page shown survives a rebuild.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "features/dating/DateModel.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class Toggle;
}

namespace tvrtemplate {
struct CHARACTER;
}

namespace client {

class Bundle;
class DateMsgProxy;
class LoadingScrollPage;
class UIBlur;

class DateSelectChapterView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uidate_selectchapter";

    // The single page background, moved onto the page shown.
    class InstanceNode {
    public:
        engine::Ref<engine::GameObject> bg;
        engine::Ref<UIBlur> blur;
        engine::Ref<engine::GameObject> Root;
        std::shared_ptr<DateModel::InstanceData> InstanceData;
    };
    // One button of the section column.
    class SectionNode {
    public:
        SectionNode(DateSelectChapterView* view, engine::GameObject* button);
        void SetData(const std::shared_ptr<DateModel::InstanceData>& instance, const std::shared_ptr<DateModel::SectionData>& section);
        void Refresh();

        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::GameObject> name;
        engine::Ref<engine::GameObject> lockIcon;
        engine::Ref<engine::GameObject> unlockIcon;
        engine::Ref<engine::GameObject> unlockText;
        engine::Ref<engine::GameObject> redDot;
        std::shared_ptr<DateModel::InstanceData> InstanceData;
        std::shared_ptr<DateModel::SectionData> SectionData;

    private:
        DateSelectChapterView* mView = nullptr;
    };

    DateSelectChapterView();
    ~DateSelectChapterView() override;
    void Awake() override;
    // A Bundle with int "page" and "characterData" (`std::shared_ptr<DateModel::CharacterData>`).
    void Init(std::any param) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetCurrentCopy(int32_t index);
    void OnClickBtnSection(int32_t button);
    void RequireOpenSection(uint32_t dateId, int32_t instanceIndex, int32_t sectionIndex);
    void OnDateModelRefresh(int32_t kind, std::any param);
    void RefreshSection(uint32_t dateId, uint32_t instanceId, uint32_t sectionIndex);
    void PlayStory(uint32_t instanceId, uint32_t sectionIndex);
    int32_t InstanceId2Index(uint32_t id);
    static int32_t SectionId2Index(uint32_t id, const tvrtemplate::INSTANCE* instance);
    void RefreshBGGray();
    void FadeShow(bool show);
    void OnPageDragged(int32_t unused);
    void OnPageDragCancel(int32_t unused);
    void OnPageLerpingCompleted(int32_t pageIndex, engine::GameObject* page);
    void OnClickBtnLeft(engine::GameObject* go);
    void OnClickBtnRight(engine::GameObject* go);
    void OnClickBtnStory(bool on);
    void OnClickStoryBg(engine::GameObject* go);
    void OnClickBack(engine::GameObject* go);

    LoadingScrollPage* ScrollPage();
    std::shared_ptr<DateModel::CharacterData> CurrentCharacterData();
    std::shared_ptr<DateModel::InstanceData> CurrentInstanceData();
    int32_t CurrentPageIndex();
    std::vector<SectionNode*> SectionNodes();

    // The story player stands above this floor; "storySource" is the source number (2, a date).
    using ShowStoryHook = Hook<void(std::shared_ptr<Bundle> bundle)>;
    static inline ShowStoryHook sShowStoryHook{"DateSelectChapterView:ShowStory"};

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(DateSelectChapterView);

private:
    void ChangeBG();

    engine::Ref<LoadingScrollPage> mScrollPage;
    engine::Ref<engine::GameObject> mInstanceTitle;
    engine::Ref<engine::GameObject> mCurrencyText;
    engine::Ref<engine::GameObject> mFavorLabel;
    engine::Ref<engine::GameObject> mFavorText;
    engine::Ref<engine::GameObject> mHeadImage;
    engine::Ref<engine::GameObject> mCurrentFavorToNextLevel;
    engine::Ref<engine::GameObject> mToNextFavorLevelSlider;
    engine::Ref<engine::GameObject> mFavorRoot;
    engine::Ref<engine::GameObject> mLeftButton;
    engine::Ref<engine::GameObject> mRightButton;
    InstanceNode instanceNode;
    engine::Ref<engine::GameObject> mSectionRoot;
    std::vector<std::unique_ptr<SectionNode>> mSectionNodeList;
    engine::Ref<engine::GameObject> mStoryToggle;
    engine::Ref<engine::GameObject> mStoryPanel;
    engine::Ref<engine::GameObject> mStoryText;
    std::shared_ptr<DateModel> mDateModel;
    std::shared_ptr<DateMsgProxy> mDateMsgProxy;
    std::shared_ptr<DateModel::CharacterData> mCharacterData;
    int32_t currentPageIndex = 0;
};

// A page mark of the chapter view's scroller: a jump button while its page has a section that
// opens now, and arrows beside the mark of the page shown.
class DateInstancePageMark : public engine::Behaviour {
public:
    DateInstancePageMark();
    // Templates carry the component by this name ("button", "arrowPrev", "arrowNext").
    static void RegisterComponent();
    void Refresh(bool on);
    void OnToggleChanged(bool on);
    void OnClickButton(engine::GameObject* go);
    DateSelectChapterView* InstanceView();
    std::shared_ptr<DateModel::InstanceData> InstanceData();

    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> arrowPrev;
    engine::Ref<engine::GameObject> arrowNext;

protected:
    void Awake() override;
    void Start() override;

private:
    int32_t PageIndex();
    engine::Ref<DateSelectChapterView> instanceView;
};

// A card picture with its attribute, for chapter layouts.
class DateChapterCard {
public:
    explicit DateChapterCard(engine::GameObject* element);
    void SetData(uint32_t cardId, bool isAwake);

    engine::Ref<engine::GameObject> transform;
    engine::Ref<engine::GameObject> mImageFrame;
    engine::Ref<engine::GameObject> mImageIcon;
    engine::Ref<engine::GameObject> mImageQuality;
    engine::Ref<engine::GameObject> mTextAttribute;
    // The card picture element (the card screens' picture widget stands above this floor).
    engine::Ref<engine::GameObject> card;
    const tvrtemplate::CHARACTER* template_ = nullptr;
};

}  // namespace client
