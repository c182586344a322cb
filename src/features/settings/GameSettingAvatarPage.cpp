/*
 * Lets the player compose an avatar out of a head and a frame and then save or drop it. A single
 * preview object carries the state: clicks on list cells write into it, every bound cell holds a
 * pointer to it to decide whether its mark shows, and saving sends a copy of it. Awake has to run
 * first, because it binds the nodes, creates the preview and registers the list callbacks that
 * later fill the cells. Cancelling copies the role's stored avatar back into the preview, while a
 * confirmed save re-sorts the model's head list and redraws from it.
 */
#include "features/settings/GameSettingAvatarPage.h"

#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "core/global/TemplateConst.h"
#include "engine/scene/Transform.h"
#include "features/player/PlayerAvatar.h"
#include "features/player/UserDataModel.h"
#include "features/settings/GameSettingMsgProxy.h"
#include "features/settings/GameSettingView.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

using tvrprotocol::PBAvatar;

// A head into a portrait and its background: a profile picture has no background, a card's art
// brings its own. A missing row clears its image.
void DrawHead(const PBAvatar& avatar, engine::GameObject* portrait, engine::GameObject* background) {
    // The type decides which id counts: a profile is looked up by id, anything else by cgId. An
    // avatar of the PROFILE type with id 5 and cgId 80 draws profile row 5 and ignores the 80;
    // with another type it draws picture row 80 and ignores the 5.
    TemplateManager* tables = TemplateManager::GetInstance();
    if (avatar.type == static_cast<int32_t>(TemplateConst::PROFILE)) {
        const tvrtemplate::PROFILE* row = tables->GetProfileByID(static_cast<uint32_t>(avatar.id));
        if (row) {
            UIAssetSpecify::LoadAndSetSpriteWithAlpha(portrait, static_cast<int32_t>(row->icon), false, nullptr);
        } else if (portrait) {
            UIAssetSpecify::ClearAsset(portrait);
        }
        // List cells are reused, so the background may still be showing from a card drawn here
        // before; a profile has to hide it explicitly.
        Global::ShowItem(background, false);
        return;
    }
    const tvrtemplate::PICTURE* row = tables->GetPictureByID(static_cast<uint32_t>(avatar.cgId));
    if (row) {
        UIAssetSpecify::LoadAndSetSpriteWithAlpha(portrait, static_cast<int32_t>(row->icon), false, nullptr);
        UIAssetSpecify::LoadAndSetSpriteWithAlpha(background, static_cast<int32_t>(row->icon_bkg), false, nullptr);
    } else {
        if (portrait) UIAssetSpecify::ClearAsset(portrait);
        if (background) UIAssetSpecify::ClearAsset(background);
    }
    // Undoes the hiding done by an earlier profile in the same cell. It runs even without a row,
    // when the images have just been cleared.
    Global::ShowItem(background, true);
}

// Writes into an existing object instead of replacing it, so everyone holding a pointer to the
// target sees the new values. The preview relies on this, as the cells share it.
void CopyAvatar(PBAvatar& to, const PBAvatar& from) {
    to.type = from.type;
    to.id = from.id;
    to.cgId = from.cgId;
    to.frameId = from.frameId;
}

// The "Selected" mark of every cell under a list's content.
std::vector<engine::GameObject*> Marks(engine::GameObject* content) {
    // Only direct children of the content are visited, and cells without a "Selected" node are
    // left out. Null content gives an empty result, so callers can loop over it without a check.
    std::vector<engine::GameObject*> marks;
    if (!content) return marks;
    engine::Transform* t = content->transform();
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (engine::GameObject* mark = Global::GetGameObjectNoErrorLog(t->GetChild(i)->gameObject(), "Selected")) marks.push_back(mark);
    return marks;
}

}  // namespace

void GameSettingAvatarPage::HeadItem::Init(engine::GameObject* root, std::shared_ptr<tvrprotocol::PBAvatar> currentAvatar) {
    if (!root) return;
    mRootGO = root;
    // The pointer is kept, not a copy of the values: when the page edits the preview in place, the
    // next isCurrentHead() without an argument already compares with the new choice.
    CurrentAvatar = std::move(currentAvatar);
    mIcon = Global::GetGameObjectNoErrorLog(root, "PortraitImage");
    mIconBG = Global::GetGameObjectNoErrorLog(root, "PortraitBg");
    mSelected = Global::GetGameObjectNoErrorLog(root, "Selected");
}

// A cell that has not been given its head yet is never current, as mAvatar is still null. The
// frame plays no part: two avatars with the same head and different frames match.
bool GameSettingAvatarPage::HeadItem::isCurrentHead(const std::shared_ptr<tvrprotocol::PBAvatar>& avatar) {
    const std::shared_ptr<tvrprotocol::PBAvatar>& other = avatar ? avatar : CurrentAvatar;
    if (!other || !mAvatar) return false;
    if (other->type != mAvatar->type) return false;
    if (other->type == static_cast<int32_t>(TemplateConst::PROFILE)) return other->id == mAvatar->id;
    return other->cgId == mAvatar->cgId;
}

void GameSettingAvatarPage::HeadFrameItem::Init(engine::GameObject* root, std::shared_ptr<tvrprotocol::PBAvatar> currentAvatar) {
    if (!root) return;
    mRootGO = root;
    CurrentAvatar = std::move(currentAvatar);
    mFrameGO = Global::GetGameObjectNoErrorLog(root, "Frame");
    mSelected = Global::GetGameObjectNoErrorLog(root, "Selected");
}

bool GameSettingAvatarPage::HeadFrameItem::isCurrentFrame(const std::shared_ptr<tvrprotocol::PBAvatar>& avatar) {
    const std::shared_ptr<tvrprotocol::PBAvatar>& other = avatar ? avatar : CurrentAvatar;
    if (!other || !mFrame) return false;
    // The sign is tested before the cast because a frameId of -1 would turn into 4294967295 as an
    // unsigned number and be compared as if it were a real id.
    return other->frameId >= 0 && static_cast<uint32_t>(other->frameId) == mFrame->id;
}

GameSettingAvatarPage::GameSettingAvatarPage(GameSettingView* view) : mView(view) {
    HOTFIX_CTOR(GameSettingAvatarPage, 0, view);
}

// The order matters in places: the user model is fetched before its lists and role avatar are
// read, and each parent node is found before the children searched under it.
void GameSettingAvatarPage::Awake() {
    HOTFIX_VOID(GameSettingAvatarPage, Awake, 0);
    m_UserData = ModelManager::GetRequired<UserDataModel>();
    toggleAvatar = mView->GetItem(mView->GetItem("SettingToggle"), "Toggle_1");
    // The callbacks go with the screen's object, as its own would.
    auto Click = [this](void (GameSettingAvatarPage::*on)(engine::GameObject*)) {
        return DelegateUtils::GameObjectDelegate::Bind(mView, [this, on](engine::GameObject* go) { (this->*on)(go); });
    };
    mCurrentHeadNode = mView->GetItem(mView->GetItem("SelfInfo"), "HeadNode");
    mCurrentHeadNodeHead = mView->GetItem(mCurrentHeadNode.get(), "PortraitImage");
    mCurrentHeadNodeHeadBG = mView->GetItem(mCurrentHeadNode.get(), "PortraitBg");
    mCurrentHeadNodeFrame = mView->GetItem(mCurrentHeadNode.get(), "Frame");
    mSelectNode = mView->GetItem("HeadPage");
    mHeadSelectNode = mView->GetItem(mSelectNode.get(), "HeadSelectNode");
    mHeadSelectContent = mView->GetItem(mHeadSelectNode.get(), "Content");
    mFrameSelectNode = mView->GetItem(mSelectNode.get(), "FrameSelectNode");
    mFrameSelectContent = mView->GetItem(mFrameSelectNode.get(), "Content");
    mHeadCircleList = mHeadSelectNode ? mHeadSelectNode->GetComponent<NormalCircleList>() : nullptr;
    mFrameCircleList = mFrameSelectNode ? mFrameSelectNode->GetComponent<NormalCircleList>() : nullptr;
    // "Toggle_1" is also the name of the settings tab bound above as toggleAvatar. The parent
    // passed to GetItem tells them apart, so this search has to start at the head page.
    mToggleHead = mView->GetItem(mSelectNode.get(), "Toggle_1");
    mToggleFrame = mView->GetItem(mSelectNode.get(), "Toggle_2");
    mButtonCancel = mView->GetItem(mSelectNode.get(), "Button");
    mButtonConfirm = mView->GetItem(mSelectNode.get(), "ButtonConfirm");
    mButtonResetPortrait = mView->GetItem("ButtonResetPortrait");
    mPreview = mView->GetItem("Preview");

    // Starting state: the selection page is closed, with the head list chosen inside it for when
    // it opens, and preview, confirm and cancel stay hidden until there is something to show.
    mView->ShowItem(mSelectNode.get(), false);
    mView->ShowItem(mHeadSelectNode.get(), true);
    mView->ShowItem(mFrameSelectNode.get(), false);
    mView->ShowItem(mPreview.get(), false);
    mView->ShowItem(mButtonConfirm.get(), false);
    mView->ShowItem(mButtonCancel.get(), false);
    if (mToggleHead) mView->SetToggleEnable(mToggleHead.get(), true);
    if (mToggleFrame) mView->SetToggleEnable(mToggleFrame.get(), false);

    mListAvatar = &m_UserData->ListAvatar();
    mListAvatarFrame = &m_UserData->ListAvatarFrame();

    mView->RegisterButtonClick(mButtonResetPortrait.get(), Click(&GameSettingAvatarPage::OnClickButtonResetPortrait));
    mView->RegisterButtonClick(mToggleHead.get(), Click(&GameSettingAvatarPage::OnClickToggleHead));
    mView->RegisterButtonClick(mToggleFrame.get(), Click(&GameSettingAvatarPage::OnClickToggleFrame));
    mView->RegisterButtonClick(mButtonConfirm.get(), Click(&GameSettingAvatarPage::OnClickButtonSaveAvatar));
    mView->RegisterButtonClick(mButtonCancel.get(), Click(&GameSettingAvatarPage::OnClickButtonCancleAvatar));

    // Created before the list callbacks are registered, since each cell takes this pointer in Init
    // and would otherwise keep a null one. It exists even when the role has no avatar, so the
    // click handlers can write to it without a check.
    mPreviewAvatar = std::make_shared<tvrprotocol::PBAvatar>();
    if (std::shared_ptr<tvrprotocol::PBAvatar> role = m_UserData->GetRoleAvatar()) CopyAvatar(*mPreviewAvatar, *role);

    if (mHeadCircleList)
        mHeadCircleList->RegisterCellRefresh(NormalCircleList::ListCellCallback::Bind(
            mView, [this](engine::GameObject* cell, int32_t index) { OnHeadCircleListCellCallback(cell, index); }));
    if (mFrameCircleList)
        mFrameCircleList->RegisterCellRefresh(NormalCircleList::ListCellCallback::Bind(
            mView, [this](engine::GameObject* cell, int32_t index) { OnFrameCircleListCellCallback(cell, index); }));
}

std::shared_ptr<tvrprotocol::PBAvatar> GameSettingAvatarPage::GetPreviewAvatar() {
    HOTFIX_FN(GameSettingAvatarPage, GetPreviewAvatar, 0);
    return mPreviewAvatar;
}

// The counts are read from the model's lists on each call, so entries added since the last refresh
// are included. The flag is handed to both lists unchanged.
void GameSettingAvatarPage::RefreshHeadSelect(bool isCallbackAllInit) {
    HOTFIX_VOID(GameSettingAvatarPage, RefreshHeadSelect, 0, isCallbackAllInit);
    if (mHeadCircleList && mListAvatar)
        mHeadCircleList->RefreshListByCellCount(static_cast<int32_t>(mListAvatar->size()), isCallbackAllInit, true);
    if (mFrameCircleList && mListAvatarFrame)
        mFrameCircleList->RefreshListByCellCount(static_cast<int32_t>(mListAvatarFrame->size()), isCallbackAllInit, true);
    // With the map empty, the next callback for a head cell takes the Init branch again, which
    // rebinds its nodes and its pointer to the preview. The HeadItem component itself stays on the
    // cell and is reused.
    mDicHeadItemGO.clear();
}

// Draws the preview, not the stored avatar, on the large head node. The PlayerAvatar component is
// added on first use.
void GameSettingAvatarPage::RefreshAvatar() {
    HOTFIX_VOID(GameSettingAvatarPage, RefreshAvatar, 0);
    if (!mCurrentHeadNode) return;
    Global::AddComponentIfNotExist<PlayerAvatar>(mCurrentHeadNode.get())->SetAvatar(mPreviewAvatar);
}

void GameSettingAvatarPage::OnHeadCircleListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(GameSettingAvatarPage, OnHeadCircleListCellCallback, 0, cell, index);
    // The index is checked for being negative before the cast to size_t, and against the list's
    // present size, so an index left from a longer list is ignored.
    if (!cell || !mListAvatar || index < 0 || static_cast<size_t>(index) >= mListAvatar->size()) return;
    std::shared_ptr<tvrprotocol::PBAvatar> entry = (*mListAvatar)[static_cast<size_t>(index)];
    // A cell seen before only gets a new entry; its nodes and avatar pointer were bound the first
    // time. The map is keyed by the cell object, not the index, because one cell can show
    // different entries over time.
    auto found = mDicHeadItemGO.find(cell);
    if (found != mDicHeadItemGO.end()) {
        SetHeadItem(found->second, entry);
    } else {
        HeadItem* item = Global::AddComponentIfNotExist<HeadItem>(cell);
        item->Init(cell, mPreviewAvatar);
        SetHeadItem(item, entry);
        mDicHeadItemGO[cell] = item;
    }
    // Registered at every refresh, not just the first, because the handler captures the entry
    // shown now. A cell that moves from index 2 to index 9 must select entry 9 when clicked.
    engine::Ref<engine::GameObject> clicked(cell);
    mView->RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate([this, clicked, entry](engine::GameObject*) {
        if (clicked) SelectPreviewHead(clicked.get(), entry);
    }));
}

// Follows the same path as the head cells, with frame rows for entries; the type of the captured
// entry picks the SelectPreviewHead overload that changes the frame.
void GameSettingAvatarPage::OnFrameCircleListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(GameSettingAvatarPage, OnFrameCircleListCellCallback, 0, cell, index);
    if (!cell || !mListAvatarFrame || index < 0 || static_cast<size_t>(index) >= mListAvatarFrame->size()) return;
    std::shared_ptr<const tvrtemplate::FRAME> entry = (*mListAvatarFrame)[static_cast<size_t>(index)];
    auto found = mDicFrameItemGO.find(cell);
    if (found != mDicFrameItemGO.end()) {
        SetFrameItem(found->second, entry);
    } else {
        HeadFrameItem* item = Global::AddComponentIfNotExist<HeadFrameItem>(cell);
        item->Init(cell, mPreviewAvatar);
        SetFrameItem(item, entry);
        mDicFrameItemGO[cell] = item;
    }
    engine::Ref<engine::GameObject> clicked(cell);
    mView->RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate([this, clicked, entry](engine::GameObject*) {
        if (clicked) SelectPreviewHead(clicked.get(), entry);
    }));
}

void GameSettingAvatarPage::SetHeadItem(HeadItem* item, std::shared_ptr<tvrprotocol::PBAvatar> avatar) {
    HOTFIX_VOID(GameSettingAvatarPage, SetHeadItem, 0, item, avatar);
    if (!item || !avatar) return;
    // Must be stored before isCurrentHead() is asked, which compares mAvatar; otherwise a reused
    // cell would show the mark belonging to its previous head.
    item->mAvatar = avatar;
    mView->ShowItem(item->mSelected.get(), item->isCurrentHead());
    DrawHead(*avatar, item->mIcon.get(), item->mIconBG.get());
}

void GameSettingAvatarPage::SetFrameItem(HeadFrameItem* item, std::shared_ptr<const tvrtemplate::FRAME> frame) {
    HOTFIX_VOID(GameSettingAvatarPage, SetFrameItem, 0, item, frame);
    if (!item || !frame) return;
    // Stored first for the same reason as in SetHeadItem: isCurrentFrame() reads mFrame.
    item->mFrame = frame;
    mView->ShowItem(item->mSelected.get(), item->isCurrentFrame());
    UIAssetSpecify::LoadAndSetSprite(item->mFrameGO.get(), static_cast<int32_t>(frame->icon), false, nullptr);
}

void GameSettingAvatarPage::SelectPreviewHead(engine::GameObject* cell, std::shared_ptr<tvrprotocol::PBAvatar> avatar) {
    HOTFIX_VOID(GameSettingAvatarPage, SelectPreviewHead, 0, cell, avatar);
    if (!cell || !avatar) return;
    engine::GameObject* mark = mView->GetItem(cell, "Selected");
    // A visible mark means this head is already the preview's, so a second click changes nothing.
    if (mark && mark->activeSelf()) return;
    // Only the head's three fields are taken over. frameId keeps its value, so a frame picked
    // earlier survives a change of head.
    mPreviewAvatar->type = avatar->type;
    mPreviewAvatar->id = avatar->id;
    mPreviewAvatar->cgId = avatar->cgId;
    // Marks also returns the clicked cell's own mark, so clearing has to come before showing it.
    for (engine::GameObject* other : Marks(mHeadSelectContent.get())) mView->ShowItem(other, false);
    mView->ShowItem(mark, true);
    mView->ShowItem(mPreview.get(), true);
    DrawHead(*mPreviewAvatar, mCurrentHeadNodeHead.get(), mCurrentHeadNodeHeadBG.get());
    HeadItem* item = cell->GetComponent<HeadItem>();
    // Compared with the stored avatar, not the preview, which by now always equals the clicked
    // head. Without a stored avatar isCurrentHead falls back to that preview, finds a match, and
    // the buttons are left as they are.
    if (item && !item->isCurrentHead(m_UserData->GetRoleAvatar())) {
        mView->ShowItem(mButtonConfirm.get(), true);
        mView->ShowItem(mButtonCancel.get(), true);
    }
}

void GameSettingAvatarPage::SelectPreviewHead(engine::GameObject* cell, std::shared_ptr<const tvrtemplate::FRAME> frame) {
    HOTFIX_VOID(GameSettingAvatarPage, SelectPreviewHead, 1, cell, frame);
    if (!cell || !frame) return;
    engine::GameObject* mark = mView->GetItem(cell, "Selected");
    if (mark && mark->activeSelf()) return;
    // The counterpart to the head overload: only frameId changes, so type, id and cgId keep the
    // head chosen so far.
    mPreviewAvatar->frameId = static_cast<int32_t>(frame->id);
    for (engine::GameObject* other : Marks(mFrameSelectContent.get())) mView->ShowItem(other, false);
    mView->ShowItem(mark, true);
    mView->ShowItem(mPreview.get(), true);
    UIAssetSpecify::LoadAndSetSprite(mCurrentHeadNodeFrame.get(), static_cast<int32_t>(frame->icon), false, nullptr);
}

// Opens the selection page and hides the button that opened it. Confirm and cancel start hidden,
// as they appear only once a differing head is picked.
void GameSettingAvatarPage::OnClickButtonResetPortrait(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingAvatarPage, OnClickButtonResetPortrait, 0, go);
    if (toggleAvatar) mView->SetToggleEnable(toggleAvatar.get(), true);
    mView->ShowItem(mSelectNode.get(), true);
    mView->ShowItem(mButtonResetPortrait.get(), false);
    mView->ShowItem(mButtonConfirm.get(), false);
    mView->ShowItem(mButtonCancel.get(), false);
}

// Only visibility changes here. Both lists keep their cells and the preview keeps its values, so
// switching back and forth loses no choice.
void GameSettingAvatarPage::OnClickToggleHead(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingAvatarPage, OnClickToggleHead, 0, go);
    mView->ShowItem(mHeadSelectNode.get(), true);
    mView->ShowItem(mFrameSelectNode.get(), false);
}

void GameSettingAvatarPage::OnClickToggleFrame(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingAvatarPage, OnClickToggleFrame, 0, go);
    mView->ShowItem(mFrameSelectNode.get(), true);
    mView->ShowItem(mHeadSelectNode.get(), false);
}

void GameSettingAvatarPage::OnClickButtonSaveAvatar(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingAvatarPage, OnClickButtonSaveAvatar, 0, go);
    // A copy: the preview keeps changing while the request is on its way.
    auto avatar = std::make_shared<tvrprotocol::PBAvatar>();
    CopyAvatar(*avatar, *mPreviewAvatar);
    // Nothing on the page changes yet; the buttons and preview are put away in OnAvatarSaved.
    MsgProxyManager::GetRequired<GameSettingMsgProxy>()->SendPBAvatarSetREQ(avatar);
}

void GameSettingAvatarPage::OnClickButtonCancleAvatar(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingAvatarPage, OnClickButtonCancleAvatar, 0, go);
    std::shared_ptr<tvrprotocol::PBAvatar> role = m_UserData->GetRoleAvatar();
    // Restores the values inside the shared preview before the lists refresh, so cells redrawn
    // from here on compare with the stored avatar again.
    if (role) CopyAvatar(*mPreviewAvatar, *role);
    if (mCurrentHeadNode) Global::AddComponentIfNotExist<PlayerAvatar>(mCurrentHeadNode.get())->SetAvatar(role);
    RefreshHeadSelect(true);
    mView->ShowItem(mPreview.get(), false);
    mView->ShowItem(mButtonConfirm.get(), false);
    mView->ShowItem(mButtonCancel.get(), false);
    if (!mHeadSelectContent) return;
    engine::Transform* content = mHeadSelectContent->transform();
    // Sets the marks directly on the cells present under the head content: each one is cleared
    // first, then shown again only if the cell matches the role's avatar. With a null role the
    // checks use each cell's CurrentAvatar instead.
    for (int32_t i = 0; i < content->childCount(); ++i) {
        engine::GameObject* cell = content->GetChild(i)->gameObject();
        engine::GameObject* mark = Global::GetGameObjectNoErrorLog(cell, "Selected");
        mView->ShowItem(mark, false);
        auto* head = cell->GetComponent<HeadItem>();
        auto* frame = cell->GetComponent<HeadFrameItem>();
        if ((head && head->isCurrentHead(role)) || (frame && frame->isCurrentFrame(role))) mView->ShowItem(mark, true);
    }
}

void GameSettingAvatarPage::OnAvatarSaved() {
    HOTFIX_VOID(GameSettingAvatarPage, OnAvatarSaved, 0);
    // The model's own list: the new current avatar moves first.
    m_UserData->SortUserAvatarList(m_UserData->ListAvatar());
    RefreshAvatar();
    RefreshHeadSelect(false);
    mView->ShowItem(mPreview.get(), false);
    BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(TEXT_AVATAR_SAVED, true), nullptr);
    mView->ShowItem(mButtonConfirm.get(), false);
    mView->ShowItem(mButtonCancel.get(), false);
}

}  // namespace client
