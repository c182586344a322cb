/*
 * Drives one character's chapter dialog, the page marks that jump between chapters, and a small
 * card picture helper. Awake looks up the layout's objects and hooks up input, Init then fills the
 * header and picks the page, and SetCurrentCopy redraws everything that depends on the chapter.
 * Page changes come back from the scroller through OnPageLerpingCompleted, which moves the single
 * background and calls SetCurrentCopy again. A section tap is checked locally and sent by
 * RequireOpenSection; the answer arrives as a DateModel refresh, which redraws the buttons and
 * starts the story. The section buttons, the background and the page marks share the instance held
 * in instanceNode, so it has to be set before any of them refresh.
 */
#include "features/dating/DateSelectChapterView.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/DatingTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/base/Debug.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/dating/AccompanyText.h"
#include "features/dating/DateMsgProxy.h"
#include "features/player/CardUtility.h"
#include "features/player/ItemUtility.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/effects/UIBlur.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/layers/WaitingView.h"
#include "ui/widgets/LoadingScrollPage.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

// Ids of localized texts. Those for the favour caption, the missing item, the price and the stage
// tip are formatted with one argument: the character name, the item name, the amount and the
// battle name. The button text id goes to MsgBoxOkView as a number, without being looked up here.
constexpr uint32_t kChapterFavorCaptionText = 43;
constexpr uint32_t kChapterFullFavorText = 297;
constexpr uint32_t kChapterFavorAtMaxText = 413;
constexpr uint32_t kChapterShortOfItemText = 37;
constexpr uint32_t kChapterOkButtonText = 49;
constexpr uint32_t kChapterPriceConfirmText = 51;
constexpr uint32_t kChapterStageTipText = 53;
constexpr uint32_t kChapterLaterSectionTipText = 231;
constexpr float kChapterFadeTime = 0.5f;
constexpr int32_t kChapterStorySourceDate = 2;

// Returns null both for a null root and for a path that is not found, so a layout lacking an
// optional child gives an empty reference instead of a crash. The name may be a path with slashes,
// as Awake uses for the page background.
engine::GameObject* ChapterChild(engine::GameObject* root, const std::string& name) {
    engine::Transform* t = root ? root->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Fades a whole object through a CanvasGroup, which is added on first use. The tween reads and
// writes the alpha through callbacks that run after this function has returned, so they hold a
// reference and test it on each call. Only the alpha is touched: the object stays active.
void ChapterFade(engine::GameObject* go, float alpha, float duration) {
    if (!go) return;
    engine::Ref<engine::CanvasGroup> group(Global::AddComponentIfNotExist<engine::CanvasGroup>(go));
    engine::Tweens::Fade([group] { return group ? group->alpha() : 1.0f; }, [group](float a) { if (group) group->SetAlpha(a); },
                         alpha, duration)
        ->SetTarget(go);
}

std::string ChapterStateName(DateModel::SectionState state) {
    switch (state) {
        case DateModel::SectionState::None: return "None";
        case DateModel::SectionState::Locked: return "Locked";
        case DateModel::SectionState::Unlocked: return "Unlocked";
        case DateModel::SectionState::Open: return "Open";
    }
    // Reached for a value outside the named states; the log then shows its number, for example
    // "7".
    return std::to_string(static_cast<int32_t>(state));
}

}  // namespace

// ---- a section button

DateSelectChapterView::SectionNode::SectionNode(DateSelectChapterView* view, engine::GameObject* button) : mView(view) {
    root = engine::Ref<engine::GameObject>(button);
    name = engine::Ref<engine::GameObject>(ChapterChild(button, "Name"));
    lockIcon = engine::Ref<engine::GameObject>(ChapterChild(button, "LockIcon"));
    unlockIcon = engine::Ref<engine::GameObject>(ChapterChild(button, "UnlockIcon"));
    unlockText = engine::Ref<engine::GameObject>(ChapterChild(button, "UnlockText"));
    redDot = engine::Ref<engine::GameObject>(ChapterChild(button, "RedDot"));
}

// Only stores the pair; the button looks the same until Refresh is called. Because the section is
// shared with the model's data, a later Refresh picks up a changed state without another SetData.
void DateSelectChapterView::SectionNode::SetData(const std::shared_ptr<DateModel::InstanceData>& instance,
                                                 const std::shared_ptr<DateModel::SectionData>& section) {
    InstanceData = instance;
    SectionData = section;
}

// Redraws the button from the section's present state. The lock shows only for Locked, and the
// price icon and text start hidden and are turned on again only for an unlocked section with a
// price. Does nothing until SetData has supplied a section.
void DateSelectChapterView::SectionNode::Refresh() {
    if (!SectionData || !mView) return;
    const tvrtemplate::SECTION* row = SectionData->template_;
    mView->SetItemText(name.get(), row ? accompanytext::Localized(row->txt_section_name) : std::string());
    const DateModel::SectionState state = SectionData->state;
    // Greys out a locked button. The click still arrives, because Awake sets IgnoreInteractable on
    // its trigger, and OnClickBtnSection then explains the lock.
    mView->SetButtonInteractable(root.get(), state != DateModel::SectionState::Locked);
    Global::ShowItem(lockIcon.get(), state == DateModel::SectionState::Locked);
    Global::ShowItem(unlockIcon.get(), false);
    Global::ShowItem(unlockText.get(), false);
    auto model = ModelManager::GetRequired<DateModel>();
    // The dot needs both conditions: an unlocked section that the model says cannot open yet gets
    // none, and neither does one that is already open.
    Global::ShowItem(redDot.get(), state == DateModel::SectionState::Unlocked && model->CanSectionOpen(SectionData));
    switch (state) {
        case DateModel::SectionState::Open: Global::ShowItem(name.get(), true); break;
        case DateModel::SectionState::Unlocked:
            // The price takes the place of the name. With an amount of 5 the name is hidden and
            // the icon appears with "x5"; with an amount of 0, or no table row, the name is shown
            // as for an open section.
            if (row && row->unlock_cost_amount != 0) {
                Global::ShowItem(name.get(), false);
                Global::ShowItem(unlockIcon.get(), true);
                Global::ShowItem(unlockText.get(), true);
                mView->SetItemText(unlockText.get(), "x" + std::to_string(row->unlock_cost_amount));
            } else {
                Global::ShowItem(name.get(), true);
            }
            break;
        case DateModel::SectionState::Locked: Global::ShowItem(name.get(), false); break;
        // None ends up here as well as unknown numbers. The error is logged and the name object
        // keeps whatever visibility it had.
        default: engine::Debug::LogError("DateSelectChapterView.SectionNode: Unknown section state " + ChapterStateName(state)); break;
    }
}

// ---- the view

HOTFIX_EXPOSE(DateSelectChapterView, BaseProxy_Init, BaseProxy_Awake, BaseProxy_OnEnable, BaseProxy_OnDisable,
              BaseProxy_OnDestroy);

DateSelectChapterView::DateSelectChapterView() { HOTFIX_CTOR(DateSelectChapterView, 0); }

DateSelectChapterView::~DateSelectChapterView() = default;

// Collects the layout's objects and connects the handlers. Init and SetCurrentCopy write to the
// references gathered here, so this has to run before them. Objects absent from the layout stay
// null, and most later uses check for that.
void DateSelectChapterView::Awake() {
    HOTFIX_VOID(DateSelectChapterView, Awake, 0);
    UIDialog::Awake();
    mDateModel = ModelManager::GetRequired<DateModel>();
    mDateMsgProxy = MsgProxyManager::GetRequired<DateMsgProxy>();
    if (engine::GameObject* scroll = GetItem("Scroll View")) {
        mScrollPage = engine::Ref<LoadingScrollPage>(scroll->GetComponent<LoadingScrollPage>());
        // The background starts out under the first page, and Root and bg are the same object.
        // Root is what gets moved between pages; bg is what receives the picture and the fade.
        if (engine::GameObject* bg = ChapterChild(scroll, "Viewport/Page0/Bg")) {
            instanceNode.Root = engine::Ref<engine::GameObject>(bg);
            instanceNode.bg = engine::Ref<engine::GameObject>(bg);
            instanceNode.blur = engine::Ref<UIBlur>(bg->GetComponent<UIBlur>());
        }
    }
    // Starting a drag fades the chapter's controls out. Either ending, cancelled or settled on a
    // page, fades them back in, so all three callbacks are needed to keep the controls from
    // staying invisible.
    if (mScrollPage) {
        mScrollPage->OnBeginDragAction = LoadingScrollPage::DragAction::Method(this, &DateSelectChapterView::OnPageDragged);
        mScrollPage->OnCancelDragAction = LoadingScrollPage::DragAction::Method(this, &DateSelectChapterView::OnPageDragCancel);
        mScrollPage->OnScrollCompletedAction =
            LoadingScrollPage::ScrollCompletedAction::Method(this, &DateSelectChapterView::OnPageLerpingCompleted);
    }
    RegisterButtonClick("BtnBack", DelegateUtils::GameObjectDelegate::Method(this, &DateSelectChapterView::OnClickBack));
    mInstanceTitle = engine::Ref<engine::GameObject>(GetItem("InstanceTitle"));
    mCurrencyText = engine::Ref<engine::GameObject>(GetItem("CurrencyText"));
    mFavorLabel = engine::Ref<engine::GameObject>(GetItem("FavorLabel"));
    mFavorText = engine::Ref<engine::GameObject>(GetItem("FavorText"));
    mHeadImage = engine::Ref<engine::GameObject>(GetItem("HeadImage"));
    mCurrentFavorToNextLevel = engine::Ref<engine::GameObject>(GetItem("CurrentFavorToNextLevel"));
    mToNextFavorLevelSlider = engine::Ref<engine::GameObject>(GetItem("ToNextFavorLevelSlider"));
    mFavorRoot = engine::Ref<engine::GameObject>(GetItem("FavorRoot"));
    mLeftButton = engine::Ref<engine::GameObject>(GetItem("BtnLeft"));
    mRightButton = engine::Ref<engine::GameObject>(GetItem("BtnRight"));
    RegisterButtonClick(mLeftButton.get(), DelegateUtils::GameObjectDelegate::Method(this, &DateSelectChapterView::OnClickBtnLeft));
    RegisterButtonClick(mRightButton.get(), DelegateUtils::GameObjectDelegate::Method(this, &DateSelectChapterView::OnClickBtnRight));
    mSectionRoot = engine::Ref<engine::GameObject>(GetItem("SectionRoot"));
    if (mSectionRoot) {
        int32_t index = 0;
        // The order of the children under SectionRoot is the order of the sections: the button at
        // position i shows sectionList[i]. Rearranging them in the layout changes which section
        // each one opens.
        for (engine::GameObject* button : GetChilds(mSectionRoot.get())) {
            mSectionNodeList.push_back(std::make_unique<SectionNode>(this, button));
            // The index is captured by value, so each button keeps its own position while the loop
            // variable moves on.
            RegisterButtonClick(button, DelegateUtils::GameObjectDelegate([this, index](engine::GameObject*) { OnClickBtnSection(index); }));
            // Locked sections still answer a touch with their reason.
            if (auto* click = EventTriggerClick::GetEventTrigger(button, false)) click->IgnoreInteractable = true;
            ++index;
        }
    }
    mStoryToggle = engine::Ref<engine::GameObject>(GetItem("StoryToggle"));
    mStoryPanel = engine::Ref<engine::GameObject>(GetItem("StoryPanel"));
    mStoryText = engine::Ref<engine::GameObject>(GetItem("StoryText"));
    RegisterToggleValueChanged(mStoryToggle.get(), DelegateUtils::BoolDelegate::Method(this, &DateSelectChapterView::OnClickBtnStory));
    RegisterButtonClick("StoryBg", DelegateUtils::GameObjectDelegate::Method(this, &DateSelectChapterView::OnClickStoryBg));
    // The synopsis starts closed; the toggle opens it through OnClickBtnStory.
    Global::ShowItem(mStoryPanel.get(), false);
}

// Reads the chapter page and the character from the bundle, shows that page, then fills the
// favour, currency and portrait header. A missing bundle or a character without its table row is
// logged and leaves the view unfilled. OnDestroy writes a bundle with the same keys and types, so
// the two must be changed together.
void DateSelectChapterView::Init(std::any param) {
    HOTFIX_VOID(DateSelectChapterView, Init, 0, param);
    UIDialog::Init(param);
    const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    if (!bundle || !*bundle) {
        Log::LogError("@@@DateSelectChapterView.Init: no parameter");
        return;
    }
    const int32_t page = (*bundle)->GetValue<int32_t>("page");
    mCharacterData = (*bundle)->GetValue<std::shared_ptr<DateModel::CharacterData>>("characterData");
    if (!mCharacterData || !mCharacterData->template_) {
        Log::LogError("@@@DateSelectChapterView.Init: no character");
        return;
    }
    const int32_t count = static_cast<int32_t>(mCharacterData->instanceList.size());
    // The scroller learns the page and the page count first, then the contents for the same page
    // are drawn. With no chapters the contents are skipped, since every index would be out of
    // range, but the header below is still filled.
    if (mScrollPage) mScrollPage->SetPageInfo(page, count);
    if (count > 0) SetCurrentCopy(page);

    SetItemText(mFavorLabel.get(), accompanytext::Format(accompanytext::Localized(kChapterFavorCaptionText),
                                                         {DateModel::GetCharacterName(mCharacterData->template_->people_id)}));
    const uint32_t favorLevel = DateModel::FavorLevelOf(mCharacterData);
    SetItemText(mFavorText.get(), std::to_string(favorLevel));
    auto* slider = mToNextFavorLevelSlider ? mToNextFavorLevelSlider->GetComponent<engine::Slider>() : nullptr;
    // At the top favour level there is no next level to measure against, so a fixed text and a
    // full slider replace the computed progress.
    if (ItemUtility::IsFullFavorLevel(favorLevel)) {
        SetItemText(mCurrentFavorToNextLevel.get(), accompanytext::Localized(kChapterFullFavorText));
        if (slider) slider->SetValue(1);
    } else {
        uint32_t max = 0;
        uint32_t value = 0;
        // Fills max and value for the current level. With value 30 and max 120 the text reads
        // "30/120" and the slider stands at 0.25; when the two are equal a fixed text replaces the
        // numbers.
        ItemUtility::GetToNextFavorLevelInfo(mCharacterData->favor(), max, value);
        SetItemText(mCurrentFavorToNextLevel.get(), value == max ? accompanytext::Localized(kChapterFavorAtMaxText)
                                                                 : std::to_string(value) + "/" + std::to_string(max));
        // A band of no span has no progress to show.
        if (slider) slider->SetValue(max == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(max));
    }
    auto role = ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo();
    // Shows 0 when the role information is not there yet.
    SetItemText(mCurrencyText.get(), std::to_string(role ? role->jiban : 0));
    if (mHeadImage && mCharacterData->template_->date_pic != 0)
        UIAssetSpecify::LoadAndSetSprite(mHeadImage.get(), static_cast<int32_t>(mCharacterData->template_->date_pic), false, {});
}

void DateSelectChapterView::OnEnable() {
    HOTFIX_VOID(DateSelectChapterView, OnEnable, 0);
    UIDialog::OnEnable();
    // The callback holds a bare pointer to this view, so it must not outlive it. It is registered
    // under the view's GUID, and OnDisable removes it with the same key. While the view is
    // disabled, section openings do not reach it.
    if (mDateModel)
        mDateModel->AddDelegate(GetGUID(), [this](int32_t kind, std::any param) { OnDateModelRefresh(kind, std::move(param)); });
}

void DateSelectChapterView::OnDisable() {
    HOTFIX_VOID(DateSelectChapterView, OnDisable, 0);
    if (mDateModel) mDateModel->RemoveDelegate(GetGUID());
    UIDialog::OnDisable();
}

void DateSelectChapterView::OnDestroy() {
    HOTFIX_VOID(DateSelectChapterView, OnDestroy, 0);
    // Saves the page being shown, which may differ from the one Init was given, together with the
    // character. This is skipped when Init never got a character, as there is nothing to restore.
    if (mCharacterData) {
        auto bundle = std::make_shared<Bundle>();
        bundle->SetValue("page", currentPageIndex);
        bundle->SetValue("characterData", mCharacterData);
        SetInitParam(bundle);
    }
    UIDialog::OnDestroy();
}

// Makes one chapter current and redraws its background, arrows, title, section buttons and
// synopsis. Called by Init for the starting page and by OnPageLerpingCompleted after a scroll. An
// index outside the instance list is logged and leaves the previous chapter in place.
void DateSelectChapterView::SetCurrentCopy(int32_t index) {
    HOTFIX_VOID(DateSelectChapterView, SetCurrentCopy, 0, index);
    // The negative test has to come before the cast, because a negative number turned into size_t
    // becomes a huge one.
    if (!mCharacterData || index < 0 || static_cast<size_t>(index) >= mCharacterData->instanceList.size()) {
        engine::Debug::LogError("DateSelectChapterView.SetCurrentCopy: index out of range. " + std::to_string(index));
        return;
    }
    currentPageIndex = index;
    const auto& instance = mCharacterData->instanceList[static_cast<size_t>(index)];
    // Has to be set before ChangeBG, which takes the picture from it, and before any tap, as the
    // story toggle and the server's answer look up the current chapter here.
    instanceNode.InstanceData = instance;
    ChangeBG();
    // The arrows disappear at the ends. With 3 chapters, index 0 hides the left one and index 2
    // hides the right one, since 2 + 1 equals the size; a single chapter hides both.
    Global::ShowItem(mLeftButton.get(), index != 0);
    Global::ShowItem(mRightButton.get(), static_cast<size_t>(index) + 1 != mCharacterData->instanceList.size());
    const tvrtemplate::INSTANCE* row = instance->template_;
    // Without a table row the title is cleared, so the previous chapter's title does not linger.
    SetItemText(mInstanceTitle.get(), row ? accompanytext::Localized(row->txt_instance_name) : std::string());
    // The buttons are a fixed set reused by every chapter. With 5 buttons and 3 sections, the
    // first three are shown and refilled and the last two are hidden; sections beyond the number
    // of buttons get none.
    for (size_t i = 0; i < mSectionNodeList.size(); ++i) {
        SectionNode& node = *mSectionNodeList[i];
        if (i < instance->sectionList.size()) {
            Global::ShowItem(node.root.get(), true);
            node.SetData(instance, instance->sectionList[i]);
            node.Refresh();
        } else {
            Global::ShowItem(node.root.get(), false);
        }
    }
    SetItemText(mStoryText.get(), row ? accompanytext::Localized(row->txt_synopsis) : std::string());
}

// Swaps the background picture for the current chapter. The old picture is made transparent at
// once, and the fade in begins only when the loader calls back, so the previous chapter's picture
// is not seen on the new page during the load.
void DateSelectChapterView::ChangeBG() {
    HOTFIX_VOID(DateSelectChapterView, ChangeBG, 0);
    engine::GameObject* bg = instanceNode.bg.get();
    if (!bg || !instanceNode.InstanceData || !instanceNode.InstanceData->template_) return;
    Global::AddComponentIfNotExist<engine::CanvasGroup>(bg)->SetAlpha(0);
    const uint32_t picture = instanceNode.InstanceData->template_->instance_bg;
    // The load may finish after this call has returned, so the callback carries its own references
    // to the view and the background and checks both before touching them.
    engine::Ref<DateSelectChapterView> self(this);
    engine::Ref<engine::GameObject> node(bg);
    // Bound to the background: the loader calls back only a receiver's function.
    UIAssetSpecify::LoadAndSetSprite(bg, static_cast<int32_t>(picture), false,
                                     LoadAssetByIDCallBack::Bind(bg, [self, node](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>,
                                                                                  std::any) {
                                         if (!self || !node) return;
                                         ChapterFade(node.get(), 1, kChapterFadeTime);
                                         // The blur is set once the new picture is in place, to
                                         // match the state of the chapter that is current at that
                                         // moment.
                                         self->RefreshBGGray();
                                     }));
}

// Blurs the background while the chapter is CLOSED and clears it otherwise. RefreshSection calls
// it too, because opening a section can change the state of the chapter.
void DateSelectChapterView::RefreshBGGray() {
    HOTFIX_VOID(DateSelectChapterView, RefreshBGGray, 0);
    if (!instanceNode.blur || !instanceNode.InstanceData) return;
    instanceNode.blur->SetBlur(instanceNode.InstanceData->state == DateModel::InstanceState::CLOSED, -1);
}

// Decides what a tap on a section does. An open section is sent straight to the server; an
// unlocked one passes the opening conditions, the item balance and the price question first; a
// locked one only shows a tip. The index is the button's position, and a button without data is
// ignored.
void DateSelectChapterView::OnClickBtnSection(int32_t button) {
    HOTFIX_VOID(DateSelectChapterView, OnClickBtnSection, 0, button);
    if (button < 0 || static_cast<size_t>(button) >= mSectionNodeList.size() || !mCharacterData) return;
    const SectionNode& node = *mSectionNodeList[static_cast<size_t>(button)];
    auto section = node.SectionData;
    if (!section || !node.InstanceData) return;
    const tvrtemplate::SECTION* row = section->template_;
    // The server request names the chapter and the section by their positions in the tables, not
    // by their ids, so both are converted here. A failed lookup gives -1.
    const int32_t instanceIndex = InstanceId2Index(node.InstanceData->id);
    const int32_t sectionIndex = row ? SectionId2Index(row->id, node.InstanceData->template_) : -1;
    const uint32_t dateId = mCharacterData->id;
    switch (section->state) {
        case DateModel::SectionState::Open: RequireOpenSection(dateId, instanceIndex, sectionIndex); return;
        case DateModel::SectionState::Unlocked: {
            // An unlocked section can still have unmet conditions. The dialog for them is shown
            // and nothing is sent.
            if (!mDateModel->CanSectionOpen(section)) {
                UIManager::GetInstance()->Show(UIPaths::UI_DATE_UNLOCK_SECTION, std::any(section));
                return;
            }
            if (!row) return;
            // A cost id of 0 means there is no item to count, so the balance test is skipped. The
            // comparison is strict: with a price of 5, holding 4 stops here with the item's name,
            // and holding 5 goes on.
            if (row->unlock_cost_id != 0 &&
                ModelManager::GetRequired<UserDataModel>()->GetPBItemCount(row->unlock_cost_type, row->unlock_cost_id) <
                    row->unlock_cost_amount) {
                const std::string itemName = ItemDataManager::GetInstance()->GetItemName(row->unlock_cost_type, row->unlock_cost_id);
                MsgBoxOkView::Show(accompanytext::Format(accompanytext::Localized(kChapterShortOfItemText), {itemName}), {}, true,
                                   kChapterOkButtonText);
                return;
            }
            // Spending needs a yes from the player. The answer comes later, so the callback keeps
            // copies of the three numbers and a reference to the view that it tests before
            // sending. A price of 0 skips the question.
            if (row->unlock_cost_amount != 0) {
                engine::Ref<DateSelectChapterView> self(this);
                MsgBoxView::Show(accompanytext::Format(accompanytext::Localized(kChapterPriceConfirmText),
                                                       {std::to_string(row->unlock_cost_amount)}),
                                 DelegateUtils::BoolDelegate([self, dateId, instanceIndex, sectionIndex](bool yes) {
                                     if (yes && self) self->RequireOpenSection(dateId, instanceIndex, sectionIndex);
                                 }),
                                 true, "", "");
                return;
            }
            RequireOpenSection(dateId, instanceIndex, sectionIndex);
            return;
        }
        case DateModel::SectionState::Locked: {
            // Two different reasons for a lock. A section that is not the current one gets a
            // general tip; the current one is waiting for a battle, and the tip names it, or shows
            // "?" when the battle is not in the tables.
            if (!mDateModel->IsCurrentSection(section)) {
                BubbleTipsModel::Show(accompanytext::Localized(kChapterLaterSectionTipText), {});
                return;
            }
            TemplateManager* tables = TemplateManager::GetInstance();
            const tvrtemplate::BATTLE* battle = tables && row ? tables->GetBattleById(row->unlock_battle_id) : nullptr;
            BubbleTipsModel::Show(accompanytext::Format(accompanytext::Localized(kChapterStageTipText),
                                                        {battle ? accompanytext::Localized(battle->txt_language_list) : std::string("?")}),
                                  {});
            return;
        }
        default: return;
    }
}

// Sends the request and puts up the waiting layer. PlayStory takes the layer down when the model
// reports the section as opened, so a change to one side has to keep the other in step.
void DateSelectChapterView::RequireOpenSection(uint32_t dateId, int32_t instanceIndex, int32_t sectionIndex) {
    HOTFIX_VOID(DateSelectChapterView, RequireOpenSection, 0, dateId, instanceIndex, sectionIndex);
    if (mDateMsgProxy) mDateMsgProxy->SendEnterSection(dateId, instanceIndex, sectionIndex);
    WaitingView::Show(true);
}

// Accepts only the SectionOpen kind, whose parameter is a vector of at least three numbers: date
// id, instance id and section index. For {7, 12, 1} it redraws button 1 of instance 12 and then
// plays that section's story. Other kinds and other parameter types are ignored.
void DateSelectChapterView::OnDateModelRefresh(int32_t kind, std::any param) {
    HOTFIX_VOID(DateSelectChapterView, OnDateModelRefresh, 0, kind, param);
    if (kind != static_cast<int32_t>(DateModel::RefreshType::SectionOpen)) return;
    const auto* ids = std::any_cast<std::vector<uint32_t>>(&param);
    if (!ids || ids->size() < 3) return;
    RefreshSection((*ids)[0], (*ids)[1], (*ids)[2]);
    PlayStory((*ids)[1], (*ids)[2]);
}

// Redraws only what an opening can affect: the blur, the opened section and the one after it. For
// section index 1 these are buttons 1 and 2; for the last section there is no next one. An answer
// for a chapter that is no longer shown changes nothing, as SetCurrentCopy redraws a chapter when
// it is shown.
void DateSelectChapterView::RefreshSection(uint32_t dateId, uint32_t instanceId, uint32_t sectionIndex) {
    HOTFIX_VOID(DateSelectChapterView, RefreshSection, 0, dateId, instanceId, sectionIndex);
    auto instance = CurrentInstanceData();
    if (!instance || instance->id != instanceId || !instance->template_) return;
    RefreshBGGray();
    if (sectionIndex < mSectionNodeList.size()) mSectionNodeList[sectionIndex]->Refresh();
    const size_t next = static_cast<size_t>(sectionIndex) + 1;
    if (next < instance->template_->section_id.size() && next < mSectionNodeList.size()) mSectionNodeList[next]->Refresh();
}

void DateSelectChapterView::PlayStory(uint32_t instanceId, uint32_t sectionIndex) {
    HOTFIX_VOID(DateSelectChapterView, PlayStory, 0, instanceId, sectionIndex);
    // Comes before the checks, so the waiting layer is gone even when the player has moved to
    // another chapter and no story is played.
    WaitingView::Hide();
    auto instance = CurrentInstanceData();
    if (!instance || instance->id != instanceId || !instance->template_) return;
    const auto& ids = instance->template_->section_id;
    if (sectionIndex >= ids.size()) return;
    // The answer carries a position, while the story needs the section's id, so it is looked up in
    // the chapter's table row.
    const uint32_t sectionId = ids[sectionIndex];
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::SECTION* row = tables ? tables->GetDateSectionByID(sectionId) : nullptr;
    if (!row) return;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("storySource", kChapterStorySourceDate);
    bundle->SetValue("storySourceId", sectionId);
    // Both event ids are passed in order as one list. The player itself is reached through the
    // hook, so this view needs to know only the bundle's keys.
    bundle->SetValue("storyId", std::vector<std::string>{row->event_id, row->event2_id});
    sShowStoryHook(bundle);
}

// Gives the position in the character's table row, or -1 when the id is not there. With ids {11,
// 12, 13}, id 12 gives 1.
int32_t DateSelectChapterView::InstanceId2Index(uint32_t id) {
    HOTFIX_FN(DateSelectChapterView, InstanceId2Index, 0, id);
    if (!mCharacterData || !mCharacterData->template_) return -1;
    const auto& ids = mCharacterData->template_->instance_id;
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) return static_cast<int32_t>(i);
    return -1;
}

// The same search over one chapter's section ids; a null chapter also gives -1.
int32_t DateSelectChapterView::SectionId2Index(uint32_t id, const tvrtemplate::INSTANCE* instance) {
    HOTFIX_STATIC_FN(DateSelectChapterView, SectionId2Index, 0, id, instance);
    if (!instance) return -1;
    for (size_t i = 0; i < instance->section_id.size(); ++i)
        if (instance->section_id[i] == id) return static_cast<int32_t>(i);
    return -1;
}

// Fades the controls that belong to the chapter, leaving the background and the scroller visible
// so the drag can be followed. The buttons stay active while transparent.
void DateSelectChapterView::FadeShow(bool show) {
    HOTFIX_VOID(DateSelectChapterView, FadeShow, 0, show);
    const float alpha = show ? 1.0f : 0.0f;
    for (engine::GameObject* go : {mInstanceTitle.get(), mFavorRoot.get(), mSectionRoot.get(), mStoryToggle.get(), mStoryPanel.get(),
                                   mLeftButton.get(), mRightButton.get()})
        ChapterFade(go, alpha, kChapterFadeTime);
}

void DateSelectChapterView::OnPageDragged(int32_t unused) {
    HOTFIX_VOID(DateSelectChapterView, OnPageDragged, 0, unused);
    FadeShow(false);
}

void DateSelectChapterView::OnPageDragCancel(int32_t unused) {
    HOTFIX_VOID(DateSelectChapterView, OnPageDragCancel, 0, unused);
    FadeShow(true);
}

void DateSelectChapterView::OnPageLerpingCompleted(int32_t pageIndex, engine::GameObject* page) {
    HOTFIX_VOID(DateSelectChapterView, OnPageLerpingCompleted, 0, pageIndex, page);
    // There is one background for all pages, so it is moved onto the page that has come to rest.
    // Its position and scale are reset to line up with the new parent. This happens before
    // SetCurrentCopy, so the new picture fades in on the right page.
    if (instanceNode.Root && page) {
        engine::Transform* t = instanceNode.Root->transform();
        t->SetParent(page->transform(), false);
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalScale({1, 1, 1});
    }
    SetCurrentCopy(pageIndex);
    FadeShow(true);
}

void DateSelectChapterView::OnClickBtnLeft(engine::GameObject* go) {
    HOTFIX_VOID(DateSelectChapterView, OnClickBtnLeft, 0, go);
    // Only asks the scroller to move. The current index and the contents stay as they are until
    // SetCurrentCopy runs for the new page.
    if (mScrollPage) mScrollPage->GoToPrev();
}

void DateSelectChapterView::OnClickBtnRight(engine::GameObject* go) {
    HOTFIX_VOID(DateSelectChapterView, OnClickBtnRight, 0, go);
    if (mScrollPage) mScrollPage->GoToNext();
}

void DateSelectChapterView::OnClickBtnStory(bool on) {
    HOTFIX_VOID(DateSelectChapterView, OnClickBtnStory, 0, on);
    Global::ShowItem(mStoryPanel.get(), on);
    auto instance = CurrentInstanceData();
    // Writes the synopsis again from the current chapter, whether the panel is opening or closing.
    if (instance && instance->template_) SetItemText(mStoryText.get(), accompanytext::Localized(instance->template_->txt_synopsis));
}

void DateSelectChapterView::OnClickStoryBg(engine::GameObject* go) {
    HOTFIX_VOID(DateSelectChapterView, OnClickStoryBg, 0, go);
    // Switching the toggle off keeps it in step with the panel; otherwise the next tap on it would
    // turn it off rather than reopen the synopsis. The panel is then hidden directly, which also
    // covers a layout without a toggle.
    if (auto* toggle = mStoryToggle ? mStoryToggle->GetComponent<engine::Toggle>() : nullptr) toggle->SetIsOn(false);
    Global::ShowItem(mStoryPanel.get(), false);
}

void DateSelectChapterView::OnClickBack(engine::GameObject* go) {
    HOTFIX_VOID(DateSelectChapterView, OnClickBack, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

LoadingScrollPage* DateSelectChapterView::ScrollPage() {
    HOTFIX_FN(DateSelectChapterView, ScrollPage, 0);
    return mScrollPage.get();
}

std::shared_ptr<DateModel::CharacterData> DateSelectChapterView::CurrentCharacterData() {
    HOTFIX_FN(DateSelectChapterView, CurrentCharacterData, 0);
    return mCharacterData;
}

// The instance last set by SetCurrentCopy, or null before the first one.
std::shared_ptr<DateModel::InstanceData> DateSelectChapterView::CurrentInstanceData() {
    HOTFIX_FN(DateSelectChapterView, CurrentInstanceData, 0);
    return instanceNode.InstanceData;
}

int32_t DateSelectChapterView::CurrentPageIndex() {
    HOTFIX_FN(DateSelectChapterView, CurrentPageIndex, 0);
    return currentPageIndex;
}

// The pointers are borrowed: the view owns the nodes, so they must not be deleted or kept beyond
// the view's life.
std::vector<DateSelectChapterView::SectionNode*> DateSelectChapterView::SectionNodes() {
    HOTFIX_FN(DateSelectChapterView, SectionNodes, 0);
    std::vector<SectionNode*> out;
    for (const auto& node : mSectionNodeList) out.push_back(node.get());
    return out;
}

// ---- a page mark

DateInstancePageMark::DateInstancePageMark() { HOTFIX_CTOR(DateInstancePageMark, 0); }

void DateInstancePageMark::RegisterComponent() {
    HOTFIX_STATIC_VOID(DateInstancePageMark, RegisterComponent, 0);
    engine::ComponentFactory::Register<DateInstancePageMark>("DateInstancePageMark")
        .Field("button", &DateInstancePageMark::button)
        .Field("arrowPrev", &DateInstancePageMark::arrowPrev)
        .Field("arrowNext", &DateInstancePageMark::arrowNext);
}

void DateInstancePageMark::Awake() {
    HOTFIX_VOID(DateInstancePageMark, Awake, 0);
    if (button) Global::RegisterButtonClick(button.get(), DelegateUtils::GameObjectDelegate::Method(this, &DateInstancePageMark::OnClickButton), true);
    Global::RegisterToggleValueChanged(gameObject(), DelegateUtils::BoolDelegate::Method(this, &DateInstancePageMark::OnToggleChanged));
}

void DateInstancePageMark::Start() {
    HOTFIX_VOID(DateInstancePageMark, Start, 0);
    // Sets the first appearance from the toggle's present state, since OnToggleChanged reports
    // only later changes. A mark without a toggle counts as off.
    auto* toggle = gameObject()->GetComponent<engine::Toggle>();
    Refresh(toggle && toggle->isOn());
}

// The page follows from the mark's place among its siblings, with the first sibling not counted as
// a page: sibling 1 is page 0, and sibling 0 gives -1, which callers reject. Adding or reordering
// siblings shifts the pages.
int32_t DateInstancePageMark::PageIndex() {
    HOTFIX_FN(DateInstancePageMark, PageIndex, 0);
    return transform()->GetSiblingIndex() - 1;
}

DateSelectChapterView* DateInstancePageMark::InstanceView() {
    HOTFIX_FN(DateInstancePageMark, InstanceView, 0);
    // Climbs from the mark itself through its parents until it meets the view, then keeps the
    // result. If none is found the field stays empty and the next call searches again.
    if (!instanceView)
        for (engine::Transform* t = transform(); t; t = t->parent())
            if (auto* view = t->gameObject()->GetComponent<DateSelectChapterView>()) {
                instanceView = engine::Ref<DateSelectChapterView>(view);
                break;
            }
    return instanceView.get();
}

std::shared_ptr<DateModel::InstanceData> DateInstancePageMark::InstanceData() {
    HOTFIX_FN(DateInstancePageMark, InstanceData, 0);
    DateSelectChapterView* view = InstanceView();
    // This is the chapter the view is showing, not necessarily the one at this mark's own page.
    return view ? view->CurrentInstanceData() : nullptr;
}

// A mark that is off shows the jump button if its chapter can be unlocked; a mark that is on shows
// arrows instead. With 3 chapters, page 0 has only the next arrow, page 1 has both and page 2 only
// the previous one. Without a view or character the count is 0, so the jump button and the next
// arrow stay hidden.
void DateInstancePageMark::Refresh(bool on) {
    HOTFIX_VOID(DateInstancePageMark, Refresh, 0, on);
    const int32_t page = PageIndex();
    if (page < 0) return;
    DateSelectChapterView* view = InstanceView();
    auto character = view ? view->CurrentCharacterData() : nullptr;
    const int32_t count = character ? static_cast<int32_t>(character->instanceList.size()) : 0;
    bool unlockable = false;
    // The page is compared with the count first, because there may be more marks than chapters.
    if (character && page < count)
        unlockable = ModelManager::GetRequired<DateModel>()->IsUnlockableInstance(character->instanceList[static_cast<size_t>(page)]);
    Global::ShowItem(button.get(), !on && unlockable);
    Global::ShowItem(arrowPrev.get(), on && page >= 1);
    Global::ShowItem(arrowNext.get(), on && page < count - 1);
}

void DateInstancePageMark::OnToggleChanged(bool on) {
    HOTFIX_VOID(DateInstancePageMark, OnToggleChanged, 0, on);
    Refresh(on);
}

void DateInstancePageMark::OnClickButton(engine::GameObject* go) {
    HOTFIX_VOID(DateInstancePageMark, OnClickButton, 0, go);
    DateSelectChapterView* view = InstanceView();
    const int32_t page = PageIndex();
    if (view && view->ScrollPage() && page >= 0) view->ScrollPage()->GoToPage(page);
}

// ---- a card picture

DateChapterCard::DateChapterCard(engine::GameObject* element) {
    transform = engine::Ref<engine::GameObject>(element);
    card = engine::Ref<engine::GameObject>(ChapterChild(element, "Card"));
    mImageFrame = engine::Ref<engine::GameObject>(ChapterChild(element, "ImageFrame"));
    mImageIcon = engine::Ref<engine::GameObject>(ChapterChild(element, "ImageIcon"));
    mImageQuality = engine::Ref<engine::GameObject>(ChapterChild(element, "ImageQuality"));
    mTextAttribute = engine::Ref<engine::GameObject>(ChapterChild(element, "TextAttribute"));
    HOTFIX_CTOR(DateChapterCard, 0, element);
}

// Looks up the card and sets its attribute picture, attribute text with matching colour, and card
// picture. Parts that the layout lacks are skipped one by one.
void DateChapterCard::SetData(uint32_t cardId, bool isAwake) {
    HOTFIX_VOID(DateChapterCard, SetData, 0, cardId, isAwake);
    TemplateManager* tables = TemplateManager::GetInstance();
    template_ = tables ? tables->GetCharacterByID(cardId) : nullptr;
    // For an unknown id template_ is already null at this point, while the pictures and text keep
    // what an earlier call gave them.
    if (!template_) {
        engine::Debug::LogError("DateChapterCard.SetData:invalid card id " + std::to_string(cardId));
        return;
    }
    const CardProperty property = CardUtility::GetCardProperty(template_);
    if (mImageQuality)
        UIAssetSpecify::LoadAndSetSprite(mImageQuality.get(), static_cast<int32_t>(CardUtility::GetCardAttributeImage(property, false)),
                                         false, {});
    if (mTextAttribute) {
        if (auto* text = mTextAttribute->GetComponent<engine::Text>()) text->SetText(CardUtility::GetCardAttributeText(property));
        Global::SetTextColor(mTextAttribute.get(), CardUtility::GetCardAttributeTextColor(property));
    }
    if (card) UIAssetSpecify::LoadAndSetSprite(card.get(), static_cast<int32_t>(CardUtility::GetCardCG(template_, isAwake)), false, {});
}

}  // namespace client
