/*
 * Drives the character row of the dating screen and the model picture beside it. Awake binds the
 * widgets and builds one node per child of the row, Init fills the nodes from the date model and
 * arms a countdown, and Update runs that countdown and slides the nodes. A click, or the countdown
 * ending, goes through OnClickBtnCharacter, which either moves the selection or hands over to
 * TryOpenCharacterInstance. The view's selected node, each node's previous and current selection
 * flags and the id of the last loaded model carry state between these calls, so Awake has to run
 * before Init.
 */
#include "features/dating/DateSelectCharacterView.h"

#include <cmath>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/PresentationTables.h"
#include "config/tables/rows/DatingTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/animation/Animation.h"
#include "engine/base/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/dating/AccompanyText.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/GrayRecursive.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

constexpr uint32_t kSelectTitleText = 41;
constexpr uint32_t kSelectLevelTipText = 52;
constexpr uint32_t kSelectStageTipText = 53;
constexpr uint32_t kSelectFavorTipText = 63;
// Passed with each slot's click handler as its interval, while the other buttons are registered
// without one.
constexpr float kSelectClickInterval = 0.5f;
// Extra opening delay per slot index, so a slot further along the row is selected a little later.
constexpr float kSelectIndexDelay = 0.05f;
constexpr float kSelectClipSpeed = 3.0f;
// Share of the remaining distance covered per second of frame time; Step multiplies it by the
// frame's delta to get its interpolation factor.
constexpr float kSelectMoveRate = 10.0f;
constexpr float kSelectModelFade = 0.3f;

// Finds a child by name and gives null for a null root as well as for a missing child, so lookups
// can be chained: NewUnlockText is searched under NewUnlockRoot even when that root was not found.
engine::GameObject* SelectChild(engine::GameObject* root, const std::string& name) {
    engine::Transform* t = root ? root->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

float SelectLerp(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

// ---- a slot

DateSelectCharacterView::CharacterNode::CharacterNode(DateSelectCharacterView* view, engine::GameObject* slot, int32_t index)
    : NodeIndex(index), mView(view) {
    root = engine::Ref<engine::GameObject>(slot);
    // A slot whose transform is not a RectTransform leaves this empty, and Step then never moves
    // it.
    rootTran = engine::Ref<engine::RectTransform>(slot ? dynamic_cast<engine::RectTransform*>(slot->transform()) : nullptr);
    // The parts sit in the slot's animated inner part.
    engine::GameObject* inner = SelectChild(slot, "Inner");
    // Slots without an Inner child are accepted: their parts are looked up directly under the
    // slot, but they get no animation, so PlayClip does nothing for them.
    engine::GameObject* parts = inner ? inner : slot;
    BG = engine::Ref<engine::GameObject>(SelectChild(parts, "BG"));
    selectedBg = engine::Ref<engine::GameObject>(SelectChild(parts, "SelectedBg"));
    nameText = engine::Ref<engine::GameObject>(SelectChild(parts, "NameText"));
    newUnlockRoot = engine::Ref<engine::GameObject>(SelectChild(parts, "NewUnlockRoot"));
    newUnlockText = engine::Ref<engine::GameObject>(SelectChild(newUnlockRoot.get(), "NewUnlockText"));
    headImage = engine::Ref<engine::GameObject>(SelectChild(parts, "HeadImage"));
    lockIcon = engine::Ref<engine::GameObject>(SelectChild(parts, "LockIcon"));
    entryBtn = engine::Ref<engine::GameObject>(SelectChild(parts, "EntryBtn"));
    favorRoot = engine::Ref<engine::GameObject>(SelectChild(parts, "FavorRoot"));
    favorText = engine::Ref<engine::GameObject>(SelectChild(favorRoot.get(), "FavorText"));
    if (slot) grayRecur = engine::Ref<GrayRecursive>(slot->GetComponent<GrayRecursive>());
    if (inner) animation = engine::Ref<engine::Animation>(inner->GetComponent<engine::Animation>());
    CharacterData = nullptr;
    // Hides the entry button and the selected background from the start, whatever state the layout
    // was saved in.
    SetSelected(false);
    // The resting position is captured once, here, before anything moves the slot. Later targets
    // are computed from it and not from the current position, so shifts do not add up over
    // repeated selections.
    if (rootTran) OriginalAnchoredPosition = rootTran->anchoredPosition();
    targetPosition = OriginalAnchoredPosition;
}

void DateSelectCharacterView::CharacterNode::SetData(const std::shared_ptr<DateModel::CharacterData>& data) {
    // Stored before the checks, so passing null clears the slot's character; OnClickBtnCharacter
    // then ignores clicks on it.
    CharacterData = data;
    if (!data || !data->template_ || !mView) return;
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::DATE* row = tables ? tables->GetDateByID(data->id) : nullptr;
    // The table row looked up by id is preferred; the template held by the data is the fallback
    // when the table manager or the row is missing.
    if (!row) row = data->template_;
    mView->SetItemText(nameText.get(), DateModel::GetCharacterName(row->people_id));
    if (headImage && row->date_pic != 0) UIAssetSpecify::LoadAndSetSprite(headImage.get(), static_cast<int32_t>(row->date_pic), false, {});
    // The lock state drives three things together: a locked slot is grey and shows the lock icon,
    // and its favour display is hidden.
    const bool locked = data->state == DateModel::CharacterState::LOCKED;
    if (grayRecur) grayRecur->SetGray(locked);
    Global::ShowItem(lockIcon.get(), locked);
    const int32_t count = ModelManager::GetRequired<DateModel>()->GetNewUnlockableSectionCount(data);
    mView->SetItemText(newUnlockText.get(), std::to_string(count));
    // The badge disappears at a count of zero, though its text has already been set to "0".
    Global::ShowItem(newUnlockRoot.get(), count > 0);
    Global::ShowItem(favorRoot.get(), !locked);
    mView->SetItemText(favorText.get(), std::to_string(DateModel::FavorLevelOf(data)));
}

// Moves the current flag into the previous one before overwriting it. RefreshPosition relies on
// that pair to find the slot that has just lost the selection, so call this once per selection
// change: a second call with false would erase the memory that the slot had been selected.
void DateSelectCharacterView::CharacterNode::SetSelected(bool selected) {
    isLastSelected = IsNowSelected;
    IsNowSelected = selected;
    Global::ShowItem(entryBtn.get(), selected);
    Global::ShowItem(selectedBg.get(), selected);
}

void DateSelectCharacterView::CharacterNode::PlayClip(bool forward) {
    if (!animation) return;
    engine::AnimationState* state = animation->GetState(animname);
    if (!state) return;
    // Backward playback starts at the clip's last frame and runs with negative speed, which undoes
    // the selection animation.
    if (!forward) {
        animation->Play(animname);
        state->time = state->length();
        state->speed = -kSelectClipSpeed;
        return;
    }
    animation->Play(animname);
    // Speed is set on every forward run because an earlier backward run leaves it negative on the
    // same state.
    state->speed = kSelectClipSpeed;
}

// Picks the slot's new target and lets Step do the moving. The selected slot returns to its
// resting place, and slots on either side are pushed away from it by one unit offset. With an
// offset of (20, 0) and slot 1 selected, slot 0 resting at x = 0 aims for -20 and slot 2 resting
// at x = 400 aims for 420. SetSelected must already have run for this change.
void DateSelectCharacterView::CharacterNode::RefreshPosition(int32_t selectedIndex) {
    isUpdatingPosition = true;
    targetPosition = OriginalAnchoredPosition;
    if (NodeIndex == selectedIndex) {
        PlayClip(true);
        return;
    }
    const engine::Vector2 shift = mView ? mView->UnitOffsetPosition() : engine::Vector2{};
    if (NodeIndex > selectedIndex) targetPosition = {targetPosition.x + shift.x, targetPosition.y + shift.y};
    else targetPosition = {targetPosition.x - shift.x, targetPosition.y - shift.y};
    // Just the slot that was selected until now plays the clip backward; the remaining ones only
    // slide.
    if (isLastSelected) PlayClip(false);
}

void DateSelectCharacterView::CharacterNode::Step(float deltaTime) {
    if (!isUpdatingPosition || !rootTran) return;
    // Each frame covers a share of what is left, so the slide starts fast and slows down. With a
    // 0.02 s frame the factor is 0.2: a slot 10 units away is 8 away after one frame, then 6.4,
    // and drops below 1 on the eleventh.
    const float t = kSelectMoveRate * deltaTime;
    engine::Vector2 at = rootTran->anchoredPosition();
    at = {SelectLerp(at.x, targetPosition.x, t), SelectLerp(at.y, targetPosition.y, t)};
    rootTran->SetAnchoredPosition(at);
    // Both axes must be within 1 unit. The slot stays where it is and is not snapped to the
    // target; clearing the flag is also what lets a second click open the chapters.
    if (std::abs(at.x - targetPosition.x) < 1 && std::abs(at.y - targetPosition.y) < 1) isUpdatingPosition = false;
}

// ---- the view

HOTFIX_EXPOSE(DateSelectCharacterView, BaseProxy_Init, BaseProxy_Awake, BaseProxy_OnEnable, BaseProxy_OnDisable,
              BaseProxy_OnDestroy, BaseProxy_Update);

DateSelectCharacterView::DateSelectCharacterView() { HOTFIX_CTOR(DateSelectCharacterView, 0); }

DateSelectCharacterView::~DateSelectCharacterView() = default;

void DateSelectCharacterView::Awake() {
    HOTFIX_VOID(DateSelectCharacterView, Awake, 0);
    UIDialog::Awake();
    mDateModel = ModelManager::GetRequired<DateModel>();
    // Brings the lock states up to date before Init copies them into the slots.
    mDateModel->UpdateAllStatus();
    mTitle = engine::Ref<engine::GameObject>(GetItem("Title"));
    SetItemText(mTitle.get(), accompanytext::Localized(kSelectTitleText));
    RegisterButtonClick("BtnBack", DelegateUtils::GameObjectDelegate::Method(this, &DateSelectCharacterView::OnClickBack));
    RegisterButtonClick("BtnAlbum", DelegateUtils::GameObjectDelegate::Method(this, &DateSelectCharacterView::OnClickAlbum));
    RegisterButtonClick("BtnAlbumSetting", DelegateUtils::GameObjectDelegate::Method(this, &DateSelectCharacterView::OnClickAlbumSetting));
    defaultRoleImage = engine::Ref<engine::GameObject>(GetItem("DefaultRoleImage"));
    live2dRoleImage = engine::Ref<engine::GameObject>(GetItem("Live2dRoleImage"));
    m_ClickMask = engine::Ref<engine::GameObject>(GetItem("ClickMask"));
    // Starts on the default picture; ShowLive2d swaps the two images once a character has a model
    // row.
    Global::ShowItem(live2dRoleImage.get(), false);
    Global::ShowItem(defaultRoleImage.get(), true);
    if (engine::GameObject* row = GetItem("CharacterList")) {
        int32_t index = 0;
        for (engine::GameObject* slot : GetChilds(row)) {
            // Nodes are held through unique_ptr, so their addresses stay valid while the list
            // grows, which the raw selectedNode pointer depends on.
            auto node = std::make_unique<CharacterNode>(this, slot, index);
            // The handler captures the index by value, so each button keeps its own slot number
            // although the loop variable moves on.
            if (node->BG)
                RegisterButtonClick(node->BG.get(), DelegateUtils::GameObjectDelegate([this, index](engine::GameObject*) { OnClickBtnCharacter(index); }),
                                    kSelectClickInterval);
            characterNodeList.push_back(std::move(node));
            ++index;
        }
    }
    // At least two slots are needed to measure a step; with fewer, the offset stays zero and the
    // division below is not reached.
    if (characterNodeList.size() > 1) {
        engine::Vector2 sum{};
        for (size_t i = 0; i + 1 < characterNodeList.size(); ++i) {
            const engine::Vector2 a = characterNodeList[i]->OriginalAnchoredPosition;
            const engine::Vector2 b = characterNodeList[i + 1]->OriginalAnchoredPosition;
            sum = {sum.x + (b.x - a.x), sum.y + (b.y - a.y)};
        }
        const float steps = static_cast<float>(characterNodeList.size() - 1);
        // Average distance between neighbours, reduced to a tenth. Slots at x = 0, 200 and 400
        // give a sum of 400 over 2 steps, so 200 on average and an offset of 20.
        unitOffsetPosition = {sum.x / steps * 0.1f, sum.y / steps * 0.1f};
    }
}

void DateSelectCharacterView::Init(std::any param) {
    HOTFIX_VOID(DateSelectCharacterView, Init, 0, param);
    UIDialog::Init(param);
    int32_t index = -1;
    // The pointer form of any_cast yields null for an empty or differently typed parameter, so
    // such a parameter simply leaves the index at -1.
    if (const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param); bundle && *bundle && (*bundle)->Contains("SelectedIndex"))
        index = (*bundle)->GetValue<int32_t>("SelectedIndex");
    const auto& characters = mDateModel->CharacterList();
    // Bounded by both lists: characters beyond the number of slots are not displayed.
    for (size_t i = 0; i < characters.size() && i < characterNodeList.size(); ++i) {
        characterNodeList[i]->SetData(characters[i]);
        characterNodeList[i]->SetSelected(false);
    }
    // Slots without a character show nothing.
    for (size_t i = characters.size(); i < characterNodeList.size(); ++i) Global::ShowItem(characterNodeList[i]->root.get(), false);
    // Checked against the slots, not the characters. An index that points to an empty slot still
    // passes, but ShowLive2d then shows the default picture and the delayed click is ignored.
    const bool valid = index >= 0 && static_cast<size_t>(index) < characterNodeList.size();
    if (!valid) {
        // Without a slot to preselect, a model is loaded onto the default image. The check on
        // m_Girl_Render keeps a repeated Init from loading a second one.
        if (!m_Girl_Render && defaultRoleImage)
            m_Girl_Render = engine::Ref<Live2DRender>(
                Live2DRender::LoadGirlLive2D(defaultRoleImage.get(), true, {}, true, {}, E_LIVE2D::WHOLE));
    } else {
        // The model is requested now, while the slot itself is selected only after the delay; the
        // second ShowLive2d call made then finds the same asset id and does not load again.
        ShowLive2d(index);
    }
    Global::ShowItem(m_ClickMask.get(), true);
    mDelayedIndex = valid ? index : -1;
    // Index 4 waits 1.5 + 4 * 0.05 = 1.7 seconds; index 0 or no index waits 1.5. The mask shown
    // above stays up for that time.
    mDelayLeft = ANIMATION_TIME + (index >= 1 ? kSelectIndexDelay * static_cast<float>(index) : 0.0f);
}

void DateSelectCharacterView::Update() {
    HOTFIX_VOID(DateSelectCharacterView, Update, 0);
    UIDialog::Update();
    const float dt = engine::Time::deltaTime();
    if (mDelayLeft >= 0) {
        mDelayLeft -= dt;
        // The counter is positive after Init and falls below zero once, so this block runs a
        // single time per Init. Afterwards the negative value keeps the outer condition false.
        if (mDelayLeft < 0) {
            Global::ShowItem(m_ClickMask.get(), false);
            // The remembered slot takes the same route as a real click, including the locked case.
            // Running it before the Step loop lets the slide begin in this same frame.
            if (mDelayedIndex >= 0) OnClickBtnCharacter(mDelayedIndex);
        }
    }
    for (auto& node : characterNodeList) node->Step(dt);
}

void DateSelectCharacterView::OnEnable() {
    HOTFIX_VOID(DateSelectCharacterView, OnEnable, 0);
    UIDialog::OnEnable();
    // The callback holds a raw pointer to this view, so OnDisable has to remove it under the same
    // GUID.
    if (mDateModel)
        mDateModel->AddDelegate(GetGUID(), [this](int32_t kind, std::any param) { OnDateModelRefresh(kind, std::move(param)); });
}

void DateSelectCharacterView::OnDisable() {
    HOTFIX_VOID(DateSelectCharacterView, OnDisable, 0);
    if (mDateModel) mDateModel->RemoveDelegate(GetGUID());
    UIDialog::OnDisable();
}

void DateSelectCharacterView::OnDestroy() {
    HOTFIX_VOID(DateSelectCharacterView, OnDestroy, 0);
    // Stores the selection under the key that Init reads, so a view built again from this
    // parameter can restore it. Nothing is stored if no slot was selected.
    if (selectedNode) {
        auto bundle = std::make_shared<Bundle>();
        bundle->SetValue("SelectedIndex", selectedNode->NodeIndex);
        SetInitParam(bundle);
    }
    // Both renders go back to the pool before their references are cleared, since afterwards there
    // would be no handle left to return them with.
    if (m_Render) m_Render->ReturnToPool();
    m_Render = {};
    if (m_Girl_Render) m_Girl_Render->ReturnToPool();
    m_Girl_Render = {};
    UIDialog::OnDestroy();
}

// Handles both clicks and the delayed preselection. A locked character never becomes the
// selection; a new one gets the model, the highlight and the row shift; the one already selected
// leads on to its chapters.
void DateSelectCharacterView::OnClickBtnCharacter(int32_t slot) {
    HOTFIX_VOID(DateSelectCharacterView, OnClickBtnCharacter, 0, slot);
    if (slot < 0 || static_cast<size_t>(slot) >= characterNodeList.size()) return;
    CharacterNode* node = characterNodeList[static_cast<size_t>(slot)].get();
    // A slot beyond the characters has nothing to show.
    if (!node->CharacterData) return;
    if (node->CharacterData->state == DateModel::CharacterState::LOCKED) {
        TryOpenCharacterInstance(slot);
        return;
    }
    // The model on the default image is given up at the first click on an unlocked character,
    // because from here on the picture is chosen by ShowLive2d.
    if (m_Girl_Render) m_Girl_Render->ReturnToPool();
    m_Girl_Render = {};
    CharacterNode* before = selectedNode;
    selectedNode = node;
    if (node != before) {
        ShowLive2d(slot);
        for (auto& n : characterNodeList) {
            // The flags must change before RefreshPosition reads them, and each node needs the
            // call, not only the two affected. Going from slot 1 to slot 3, slot 1 becomes
            // previous and plays backward, slot 3 plays forward, and the others lose any older
            // previous mark.
            n->SetSelected(n.get() == node);
            n->RefreshPosition(node->NodeIndex);
        }
        return;
    }
    // A repeated click counts only once the slot has settled, so a quick double click selects
    // without opening.
    if (node->IsAnimating()) return;
    TryOpenCharacterInstance(slot);
}

void DateSelectCharacterView::TryOpenCharacterInstance(int32_t slot) {
    HOTFIX_VOID(DateSelectCharacterView, TryOpenCharacterInstance, 0, slot);
    if (slot < 0 || static_cast<size_t>(slot) >= characterNodeList.size()) return;
    auto character = characterNodeList[static_cast<size_t>(slot)]->CharacterData;
    if (!character || !character->template_) return;
    // A character still locked with every condition met: its states are stale; recompute them.
    if (character->state == DateModel::CharacterState::LOCKED && mDateModel->CanCharacterOpen(character))
        mDateModel->UpdateAllStatus();
    // The state is read again after the possible update, so a character unlocked by it opens on
    // this same click.
    if (character->state == DateModel::CharacterState::CLICKABLE) {
        auto bundle = std::make_shared<Bundle>();
        // The chapter screen receives the page to start on together with the character itself.
        bundle->SetValue("page", mDateModel->GetFirstUnlockableInstance(character));
        bundle->SetValue("characterData", character);
        UIManager::GetInstance()->Show(UIPaths::UI_DATE_SELECT_CHAPTER, std::any(bundle));
        return;
    }
    const tvrtemplate::DATE& row = *character->template_;
    auto role = ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo();
    // Missing role info counts as level 0, so a character with a level requirement gets the level
    // tip.
    const uint32_t level = role ? role->level : 0;
    std::string tip;
    // Conditions are tested in a fixed order and only the first unmet one is told. A level 12
    // player facing a required level of 20 sees the level tip even if the stage is not cleared
    // either.
    if (level < row.heroine_level) {
        tip = accompanytext::Format(accompanytext::Localized(kSelectLevelTipText), {std::to_string(row.heroine_level)});
    } else if (row.battle_require != 0 && !DateModel::IsStageComplete(row.battle_require)) {
        TemplateManager* tables = TemplateManager::GetInstance();
        // Used for the stage's name only; if the row is missing, the tip shows "?" instead.
        const tvrtemplate::BATTLE* battle = tables ? tables->GetBattleById(row.battle_require) : nullptr;
        tip = accompanytext::Format(accompanytext::Localized(kSelectStageTipText),
                                    {battle ? accompanytext::Localized(battle->txt_language_list) : std::string("?")});
    } else if (DateModel::FavorLevelOf(character) < row.love_level) {
        tip = accompanytext::Localized(kSelectFavorTipText);
    }
    BubbleTipsModel::Show(tip, {});
}

void DateSelectCharacterView::ShowLive2d(int32_t slot) {
    HOTFIX_VOID(DateSelectCharacterView, ShowLive2d, 0, slot);
    if (!live2dRoleImage) return;
    if (slot < 0 || static_cast<size_t>(slot) >= characterNodeList.size()) return;
    auto character = characterNodeList[static_cast<size_t>(slot)]->CharacterData;
    // One render is created on first use and kept for later characters; switching only changes its
    // asset.
    if (!m_Render) {
        Live2DRender* render = Live2DRender::Create();
        render->SetRenderGameObject(live2dRoleImage.get());
        render->SetLive2dParam(E_LIVE2D::CHARACTER_SELECT);
        m_Render = engine::Ref<Live2DRender>(render);
    }
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::LIVE2D* row =
        tables && character && character->template_ ? tables->GetLive2DById(character->template_->date_live2d) : nullptr;
    // A character without a model row falls back to the default picture. The last asset id is left
    // alone, so returning to the previous character shows its model without loading it again.
    if (!row) {
        Global::ShowItem(live2dRoleImage.get(), false);
        Global::ShowItem(defaultRoleImage.get(), true);
        return;
    }
    // The same asset is not requested twice, and in that case the ready callback and its fade are
    // not asked for either; the image is just shown.
    if (row->assetid != lastLive2dAsetId) {
        lastLive2dAsetId = row->assetid;
        m_Render->SetAssetID(row->assetid, OnLive2DRenderReady::Method(this, &DateSelectCharacterView::OnLive2dReady), {});
    }
    Global::ShowItem(live2dRoleImage.get(), true);
    Global::ShowItem(defaultRoleImage.get(), false);
}

void DateSelectCharacterView::OnLive2dReady(Live2DRender* render) {
    HOTFIX_VOID(DateSelectCharacterView, OnLive2dReady, 0, render);
    if (!live2dRoleImage) return;
    engine::CanvasGroup* group = Global::AddComponentIfNotExist<engine::CanvasGroup>(live2dRoleImage.get());
    // Starts fully transparent so the new model fades in over 0.3 seconds instead of appearing at
    // once.
    group->SetAlpha(0);
    // The tween callbacks run on later frames, when the group may be gone. They hold a Ref and
    // test it on each call, and the getter then reports the end value 1.
    engine::Ref<engine::CanvasGroup> ref(group);
    engine::Tweens::Fade([ref] { return ref ? ref->alpha() : 1.0f; }, [ref](float a) { if (ref) ref->SetAlpha(a); }, 1.0f,
                         kSelectModelFade)
        ->SetTarget(live2dRoleImage.get());
}

void DateSelectCharacterView::OnDateModelRefresh(int32_t kind, std::any param) {
    HOTFIX_VOID(DateSelectCharacterView, OnDateModelRefresh, 0, kind, param);
    if (kind == static_cast<int32_t>(DateModel::RefreshType::SectionOpen)) RefreshInstance();
}

void DateSelectCharacterView::RefreshInstance() { HOTFIX_VOID(DateSelectCharacterView, RefreshInstance, 0); }

void DateSelectCharacterView::OnClickBack(engine::GameObject* go) {
    HOTFIX_VOID(DateSelectCharacterView, OnClickBack, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

void DateSelectCharacterView::OnClickAlbum(engine::GameObject* go) {
    HOTFIX_VOID(DateSelectCharacterView, OnClickAlbum, 0, go);
    UIManager::GetInstance()->Show(UIPaths::UIAlbumCharacter, std::any());
}

void DateSelectCharacterView::OnClickAlbumSetting(engine::GameObject* go) {
    HOTFIX_VOID(DateSelectCharacterView, OnClickAlbumSetting, 0, go);
    UIManager::GetInstance()->Show(UIPaths::UIPhotoSetting, std::any());
}

// The returned pointers are borrowed: the view keeps ownership and they are not valid after it is
// destroyed.
std::vector<DateSelectCharacterView::CharacterNode*> DateSelectCharacterView::CharacterNodes() {
    HOTFIX_FN(DateSelectCharacterView, CharacterNodes, 0);
    std::vector<CharacterNode*> out;
    for (const auto& node : characterNodeList) out.push_back(node.get());
    return out;
}

// Gives -1 until an unlocked character has been selected; clicks on locked slots do not change it.
int32_t DateSelectCharacterView::SelectedIndex() {
    HOTFIX_FN(DateSelectCharacterView, SelectedIndex, 0);
    return selectedNode ? selectedNode->NodeIndex : -1;
}

engine::Vector2 DateSelectCharacterView::UnitOffsetPosition() {
    HOTFIX_FN(DateSelectCharacterView, UnitOffsetPosition, 0);
    return unitOffsetPosition;
}

}  // namespace client
