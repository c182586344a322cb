/*
 * Shows the followed characters in a scrolling list and lets the player rename each one. The view
 * fetches the ids from BlogModel, and the list calls back with a cell and an index, upon which the
 * view gives the cell a BlogConcernItemGO and hands it the id. The item draws itself, switches
 * between its normal and rename nodes, and checks a new name before sending it. The item does not
 * change the name itself: the acknowledgement reaches the view's BlogRefresh through the model's
 * delegate, and the matching items are then drawn again from the model.
 */
#include "features/blog/BlogConcernView.h"

#include "config/TemplateManager.h"
#include "config/launch/ConfigManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/blog/BlogModel.h"
#include "features/blog/BlogMsgProxy.h"
#include "features/blog/BlogText.h"
#include "features/player/RoleNameModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/PhoneMessages.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {

// The configuration's own limit for names.
constexpr int32_t kConcernNameMax = 12;

// Length in UTF-16 units of UTF-8 text: one per character, two for one beyond the basic plane.
size_t ConcernUtf16Length(const std::string& text) {
    // Counts lead bytes and skips continuation bytes (10xxxxxx). An ASCII letter, a two-byte
    // letter and a four-byte emoji take 7 bytes and give 1 + 1 + 2 = 4 units.
    size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

// ------------------------------------------------------------------ item

BlogConcernItemGO::BlogConcernItemGO() { HOTFIX_CTOR(BlogConcernItemGO, 0); }

void BlogConcernItemGO::Awake() {
    HOTFIX_VOID(BlogConcernItemGO, Awake, 0);
    engine::GameObject* root = gameObject();
    if (!root) {
        Log::LogError("@@@BlogConcernItemGO err ! GameObject is null");
        return;
    }
    // Looks a child up without logging when it is missing. The refs may therefore stay empty,
    // which is why later uses of most of them are guarded.
    auto find = [root](const char* name) { return engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, name)); };
    HeadIcon = find("HeadIcon");
    CommonNode = find("CommonNode");
    RenameNode = find("RenameNode");
    NameText = find("NameText");
    ButtonRename = find("ButtonRename");
    NameFrame = find("NameFrame");
    ButtonCancel = find("ButtonCancel");
    ButtonConfirm = find("ButtonConfirm");
}

// Runs for a new cell, for a cell reused for another person and after a rename, so it has to set
// everything that depends on the id. Without the tables the template is null and the icon step is
// skipped.
void BlogConcernItemGO::SetItemData(uint32_t peopleId) {
    HOTFIX_VOID(BlogConcernItemGO, SetItemData, 0, peopleId);
    mPeopleID = peopleId;
    TemplateManager* tables = TemplateManager::GetInstance();
    mPeopleTemplate = tables ? tables->GetPeople(peopleId) : nullptr;
    RefreshCommonInfo();
}

void BlogConcernItemGO::RefreshCommonInfo() {
    HOTFIX_VOID(BlogConcernItemGO, RefreshCommonInfo, 0);
    if (ButtonRename)
        Global::RegisterButtonClick(ButtonRename.get(), DelegateUtils::GameObjectDelegate::Method(this, &BlogConcernItemGO::OnClickBtnRename),
                                    true);
    if (ButtonConfirm)
        Global::RegisterButtonClick(ButtonConfirm.get(),
                                    DelegateUtils::GameObjectDelegate::Method(this, &BlogConcernItemGO::OnClickBtnConfirm), true);
    if (ButtonCancel)
        Global::RegisterButtonClick(ButtonCancel.get(), DelegateUtils::GameObjectDelegate::Method(this, &BlogConcernItemGO::OnClickBtnCancel),
                                    true);
    // A reused cell, or one whose rename was just confirmed, may still show its rename node; this
    // brings it back to the normal one.
    ShowCommonInfo();
    if (mPeopleTemplate && HeadIcon)
        UIAssetSpecify::LoadAndSetSpriteWithAlpha(HeadIcon.get(), static_cast<int32_t>(mPeopleTemplate->icon), false, nullptr);
    // The name comes from the model by id, not from the text typed, so after a rename this shows
    // what the model holds.
    const std::string name = ModelManager::GetRequired<BlogModel>()->GetBlogPeopleNameByID(mPeopleID);
    if (NameText) Global::SetItemText(NameText.get(), name);
    if (NameFrame) Global::SetInputField(NameFrame.get(), name);
}

void BlogConcernItemGO::ShowCommonInfo() {
    HOTFIX_VOID(BlogConcernItemGO, ShowCommonInfo, 0);
    Global::ShowItem(CommonNode.get(), true);
    Global::ShowItem(RenameNode.get(), false);
}

void BlogConcernItemGO::ShowRenameInfo() {
    HOTFIX_VOID(BlogConcernItemGO, ShowRenameInfo, 0);
    Global::ShowItem(CommonNode.get(), false);
    Global::ShowItem(RenameNode.get(), true);
    // Fills the field with the current name again, so text left from a cancelled edit does not
    // come back.
    if (NameFrame) Global::SetInputField(NameFrame.get(), ModelManager::GetRequired<BlogModel>()->GetBlogPeopleNameByID(mPeopleID));
}

void BlogConcernItemGO::OnClickBtnRename(engine::GameObject* go) {
    HOTFIX_VOID(BlogConcernItemGO, OnClickBtnRename, 0, go);
    ShowRenameInfo();
}

void BlogConcernItemGO::OnClickBtnCancel(engine::GameObject* go) {
    HOTFIX_VOID(BlogConcernItemGO, OnClickBtnCancel, 0, go);
    ShowCommonInfo();
}

void BlogConcernItemGO::ShowOkBox(const std::string& message) {
    HOTFIX_STATIC_VOID(BlogConcernItemGO, ShowOkBox, 0, message);
    // The empty delegate means that closing the box triggers nothing.
    MsgBoxOkView::Show(message, DelegateUtils::BoolDelegate(), true, kOkButtonText);
}

// Checks run in order and the first failure ends the attempt: empty text (silently), characters,
// length, then the configuration's name check. On success the item stays in rename mode until the
// acknowledgement makes the view call SetItemData.
void BlogConcernItemGO::OnClickBtnConfirm(engine::GameObject* go) {
    HOTFIX_VOID(BlogConcernItemGO, OnClickBtnConfirm, 0, go);
    const std::string text = NameFrame ? Global::GetInputField<std::string>(NameFrame.get()) : std::string();
    if (text.empty()) return;
    if (!IsRoleNameValid(text)) {
        ShowOkBox(blog::Text(kInvalidCharText));
        return;
    }
    // Both sides are compared as signed values; against an unsigned length a negative limit would
    // turn into a huge one. With a limit of 12, 12 units pass and 13 are refused.
    if (static_cast<int64_t>(ConcernUtf16Length(text)) > RoleNameMaxLenLimit()) {
        // The name is refused even when there is no tip to show.
        const std::string tips = GetRoleNameTips();
        if (!tips.empty()) ShowOkBox(tips);
        return;
    }
    ConfigManager* config = ConfigManager::GetInstance();
    // A missing configuration counts as a refusal, so no name is sent without this check.
    if (!config || !config->IsNameValid(text, kConcernNameMax)) {
        ShowOkBox(blog::Text(kRefusedNameText));
        return;
    }
    MsgProxyManager::GetRequired<BlogMsgProxy>()->SendPBBlogRenamePeopleREQ(mPeopleID, text);
}

// This and the next two methods forward to RoleNameModel, so the character and length rules for
// these names are the ones that model holds.
bool BlogConcernItemGO::IsRoleNameValid(const std::string& name) {
    HOTFIX_FN(BlogConcernItemGO, IsRoleNameValid, 0, name);
    return ModelManager::GetRequired<RoleNameModel>()->IsRoleNameValid(name);
}

int32_t BlogConcernItemGO::RoleNameMaxLenLimit() {
    HOTFIX_FN(BlogConcernItemGO, RoleNameMaxLenLimit, 0);
    return ModelManager::GetRequired<RoleNameModel>()->RoleNameMaxLenLimit();
}

std::string BlogConcernItemGO::GetRoleNameTips() {
    HOTFIX_FN(BlogConcernItemGO, GetRoleNameTips, 0);
    return ModelManager::GetRequired<RoleNameModel>()->GetRoleNameTips();
}

uint32_t BlogConcernItemGO::GetPeopleID() {
    HOTFIX_FN(BlogConcernItemGO, GetPeopleID, 0);
    return mPeopleID;
}

// ------------------------------------------------------------------ view

HOTFIX_EXPOSE(BlogConcernView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable);

BlogConcernView::BlogConcernView() { HOTFIX_CTOR(BlogConcernView, 0); }

void BlogConcernView::Awake() {
    HOTFIX_VOID(BlogConcernView, Awake, 0);
    UIDialog::Awake();
    mBtnBack = GetItem(mStringBtnBack);
    engine::GameObject* scroll = GetItem(mStringScrollView);
    // Without the scroll view or its list component the pointer stays null; RefreshAll then still
    // loads the ids but draws nothing.
    mNormalCircleCard = scroll ? scroll->GetComponent<NormalCircleList>() : nullptr;
    if (!mNormalCircleCard) return;
    mNormalCircleCard->RegisterCellRefresh(NormalCircleList::ListCellCallback::Method(this, &BlogConcernView::OnCircleListCellCallback));
    // The scroll callback has an empty body: scrolling needs no work here beyond the cell refresh
    // registered above.
    mNormalCircleCard->RegisterScrollRectonValueChangedcellRefreshCallback(
        NormalCircleList::ScrollRectonValueChangedcellRefresh::Bind(this, [](engine::Vector2, bool) {}));
}

void BlogConcernView::OnEnable() {
    HOTFIX_VOID(BlogConcernView, OnEnable, 0);
    UIDialog::OnEnable();
    // Unlike the type, param is passed on unopened, as its content depends on the type;
    // BlogRefresh unpacks it.
    ModelManager::GetRequired<BlogModel>()->AddDelegate(GetGUID(), [this](const std::any& ty, const std::any& param) {
        if (const auto* v = std::any_cast<int32_t>(&ty)) BlogRefresh(*v, param);
    });
}

void BlogConcernView::OnDisable() {
    HOTFIX_VOID(BlogConcernView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<BlogModel>()->RemoveDelegate(GetGUID());
}

void BlogConcernView::Init(std::any param) {
    HOTFIX_VOID(BlogConcernView, Init, 0, param);
    UIDialog::Init(param);
    if (mBtnBack) RegisterButtonClick(mBtnBack, DelegateUtils::GameObjectDelegate::Method(this, &BlogConcernView::OnClickBtnBack));
    RefreshAll();
}

// Removes the item components but keeps the cells, which belong to the list. The map must be
// emptied and the ids loaded before the list is refreshed, because OnCircleListCellCallback reads
// both.
void BlogConcernView::RefreshAll() {
    HOTFIX_VOID(BlogConcernView, RefreshAll, 0);
    // The key may point to a cell destroyed meanwhile, and its component would be gone with it, so
    // the cell is tested first. Immediate destruction keeps an old item from sitting beside the
    // new one on the same cell.
    for (auto& [object, item] : mDicBlogConcernsItemGO)
        if (engine::IsAlive(object) && item) engine::DestroyImmediate(item);
    mDicBlogConcernsItemGO.clear();
    mListPeopleID = ModelManager::GetRequired<BlogModel>()->GetCurrentConcernList();
    if (!mNormalCircleCard) return;
    mNormalCircleCard->RefreshListByCellCount(static_cast<int32_t>(mListPeopleID.size()), false, true);
    mNormalCircleCard->SetContentPos(0, false);
}

void BlogConcernView::OnCircleListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(BlogConcernView, OnCircleListCellCallback, 0, cell, index);
    // With 5 ids the indexes 0 to 4 pass; the sign is tested first because a negative index cast
    // to size_t would become huge.
    if (index < 0 || static_cast<size_t>(index) >= mListPeopleID.size()) {
        Log::LogWarning("@@@BlogConcernView err: OnCircleListCellCallBack index >= count");
        return;
    }
    if (!cell) return;
    // One item component per cell: a cell that comes back with another index keeps its component
    // and only gets a new id.
    auto found = mDicBlogConcernsItemGO.find(cell);
    if (found == mDicBlogConcernsItemGO.end()) found = mDicBlogConcernsItemGO.emplace(cell, cell->AddComponent<BlogConcernItemGO>()).first;
    found->second->SetItemData(mListPeopleID[static_cast<size_t>(index)]);
}

void BlogConcernView::BlogRefresh(int32_t type, const std::any& param) {
    HOTFIX_VOID(BlogConcernView, BlogRefresh, 0, type, param);
    if (type != static_cast<int32_t>(BlogUpdateType::OnPBBlogRenameACK)) return;
    const auto* name = std::any_cast<std::shared_ptr<tvrprotocol::PBWeiBoName>>(&param);
    // A negative id is dropped here because RefreshOneByPeopleID casts to uint32_t, where -1 would
    // become 4294967295.
    if (!name || !*name || (*name)->peopleID < 0) return;
    RefreshOneByPeopleID((*name)->peopleID);
}

void BlogConcernView::RefreshOneByPeopleID(int32_t peopleId) {
    HOTFIX_VOID(BlogConcernView, RefreshOneByPeopleID, 0, peopleId);
    // Goes through the whole map without stopping at a match, since it is keyed by cell and not by
    // person. People without a cell need nothing: their name is read from the model once a cell is
    // bound to them.
    for (auto& [object, item] : mDicBlogConcernsItemGO)
        if (engine::IsAlive(object) && item && item->GetPeopleID() == static_cast<uint32_t>(peopleId)) item->SetItemData(item->GetPeopleID());
}

void BlogConcernView::OnClickBtnBack(engine::GameObject* go) {
    HOTFIX_VOID(BlogConcernView, OnClickBtnBack, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

}  // namespace client
