/*
 * Draws the mail box from the mail model's own list and sends the player's choices to the server.
 * Awake binds the nodes and takes a pointer to that list, OnEnable subscribes ModelRefresh to the
 * model, and Init either asks for the box or replays the load event. Model events then drive the
 * redraws, each of which first drops expired mail and then has the recycled list fill its cells by
 * index. Collect-all spans several events: the button sets mIfCollectAll, RewardMail events gather
 * items in the model's reward list, and RewardMailEnd shows them and clears the flag.
 */
#include "features/social/MailView.h"

#include <algorithm>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "features/social/MailModel.h"
#include "features/social/MailMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {

// Gives an empty string when there is no text manager, so callers need no check of their own.
std::string MailViewText(uint32_t key) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(key, true) : std::string();
}

// "{0}" of the format becomes the argument, in one pass.
std::string MailViewFormatOne(const std::string& format, const std::string& arg) {
    std::string out;
    for (size_t i = 0; i < format.size();) {
        // Near the end compare looks only at the characters left, so a cut-off "{0" is copied as
        // plain text. "Until {0}" with "noon" gives "Until noon", and a "{0}" inside the argument
        // is not replaced again.
        if (format.compare(i, 3, "{0}") == 0) {
            out += arg;
            i += 3;
        } else {
            out += format[i++];
        }
    }
    return out;
}

void ShowNotice(uint32_t key) { MsgBoxOkView::Show(MailViewText(key), {}, true, MailView::kTextOk); }

}  // namespace

// ---------------------------------------------------------------- node binders

MailUIGameObjects::MailUIGameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(MailUIGameObjects, 0, root);
}

void MailUIGameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(MailUIGameObjects, Init, 0, root);
    if (!engine::IsAlive(root)) return;
    ButtonCollectAll = Global::GetGameObjectNoErrorLog(root, "Button_CollectAll");
    ScrollMails = Global::GetGameObjectNoErrorLog(root, "ScrollViewCards");
    // Content is searched for beneath the scroll view and Item beneath Content, so these three
    // lookups must stay in this order.
    ContentMails = Global::GetGameObjectNoErrorLog(ScrollMails.get(), "Content");
    MailProto = Global::GetGameObjectNoErrorLog(ContentMails.get(), "Item");
    ButtonInteraction = Global::GetGameObjectNoErrorLog(root, "ButtonInteraction");
    TextNoMail = Global::GetGameObjectNoErrorLog(root, "TextNone");
}

MailUIRoot::MailUIRoot(engine::GameObject* root) : mMailUIGameObjects(root) { HOTFIX_CTOR(MailUIRoot, 0, root); }

MailUIGameObjects* MailUIRoot::GetUIGameObjects() {
    HOTFIX_FN(MailUIRoot, GetUIGameObjects, 0);
    return &mMailUIGameObjects;
}

// The nodes are already bound by the member's constructor, which leaves nothing to do here.
void MailUIRoot::Init() { HOTFIX_VOID(MailUIRoot, Init, 0); }

// ---------------------------------------------------------------- one row

void MailView::UIMailItem::Init(engine::GameObject* root) {
    if (!engine::IsAlive(root)) return;
    mRootGO = root;
    mMailGetTime = Global::GetGameObjectNoErrorLog(root, "MailTimeValue");
    mMailTitle = Global::GetGameObjectNoErrorLog(root, "MailTitle");
    mImgUnreadText = Global::GetGameObjectNoErrorLog(root, "ItemIcon_0");
    mImgUnreadAttach = Global::GetGameObjectNoErrorLog(root, "ItemIcon_1");
    mImgReadAttach = Global::GetGameObjectNoErrorLog(root, "ItemIcon_2");
    mImgReadText = Global::GetGameObjectNoErrorLog(root, "ItemIcon_3");
}

void MailView::UIMailItem::SetData(std::shared_ptr<MailItem> mail) {
    // A null mail leaves the row showing what it had.
    if (!mail) return;
    mItem = mail;
    Global::SetItemText(mMailGetTime.get(), mail->GetMailTimeStamp());
    Global::SetItemText(mMailTitle.get(), mail->Title());
    const uint32_t status = mail->Status();
    // Status and attachments together pick the marker: status 1 with items shows only ItemIcon_2,
    // status 0 without items only ItemIcon_0. Any status above 1 hides all four.
    const bool attached = !mail->ListItems().empty();
    Global::ShowItem(mImgUnreadText.get(), status == 0 && !attached);
    Global::ShowItem(mImgUnreadAttach.get(), status == 0 && attached);
    Global::ShowItem(mImgReadAttach.get(), status == 1 && attached);
    Global::ShowItem(mImgReadText.get(), status == 1 && !attached);
}

// ---------------------------------------------------------------- the view

MailView::MailView() { HOTFIX_CTOR(MailView, 0); }

// Looked up once and then held, which also keeps alive the model vectors that the view's raw
// pointers refer to.
std::shared_ptr<MailModel> MailView::Model() {
    HOTFIX_FN(MailView, Model, 0);
    if (!mModel) mModel = ModelManager::GetRequired<MailModel>();
    return mModel;
}

void MailView::Awake() {
    HOTFIX_VOID(MailView, Awake, 0);
    UIDialog::Awake();
    mUIRoot = std::make_unique<MailUIRoot>(gameObject());
    // Points at the model's vector instead of copying it, so changes on either side show at once,
    // and an erase made here also removes the mail from the model.
    mListMailItem = &Model()->ListMailItem();
    MailUIGameObjects& ui = *mUIRoot->GetUIGameObjects();
    using D = DelegateUtils::GameObjectDelegate;
    if (ui.ButtonInteraction) RegisterButtonClick(ui.ButtonInteraction.get(), D::Method(this, &MailView::OnButtonBackToPhone));
    if (ui.ButtonCollectAll) RegisterButtonClick(ui.ButtonCollectAll.get(), D::Method(this, &MailView::OnButtonCollectAll));
    // Both stay hidden until the first model event tells whether the box is empty.
    Global::ShowItem(ui.TextNoMail.get(), false);
    Global::ShowItem(ui.ButtonCollectAll.get(), false);
    if (ui.ScrollMails) {
        mNormalCircleMail = ui.ScrollMails->GetComponent<NormalCircleList>();
        if (mNormalCircleMail)
            mNormalCircleMail->RegisterCellRefresh(NormalCircleList::ListCellCallback::Method(this, &MailView::OnCircleListCellCallback));
    }
}

void MailView::OnEnable() {
    HOTFIX_VOID(MailView, OnEnable, 0);
    UIDialog::OnEnable();
    // OnDisable removes the delegate by the same GUID, so the key must be identical in both
    // places.
    Model()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &MailView::ModelRefresh));
}

void MailView::OnDisable() {
    HOTFIX_VOID(MailView, OnDisable, 0);
    UIDialog::OnDisable();
    Model()->RemoveDelegate(GetGUID());
}

void MailView::Init(std::any param) {
    HOTFIX_VOID(MailView, Init, 0, param);
    UIDialog::Init(param);
    std::shared_ptr<MailModel> model = Model();
    mRewardListPB = &model->RewardListPB;
    if (model->MailBoxInited()) {
        // The box is already loaded, so the load event is replayed to draw it through ModelRefresh
        // without asking the server again.
        model->InvokeDelegates(static_cast<int32_t>(MailModelType::InitMailInfo));
    } else {
        MsgProxyManager::GetRequired<MailMsgProxy>()->SendMailInitREQ();
        // Set on sending, not on the reply: opening the view again while the answer is still under
        // way sends no second request.
        model->SetMailBoxInited(true);
    }
}

void MailView::ModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(MailView, ModelRefresh, 0, ty, param);
    // Both are set in Awake; an event before that has nothing to draw on.
    if (!mListMailItem || !mUIRoot) return;
    // Tested on every event, whatever its type: 99 mails stay silent, 100 bring up the notice.
    if (mListMailItem->size() >= kBoxFullCount) ShowNotice(kTextBoxFull);
    MailUIGameObjects& ui = *mUIRoot->GetUIGameObjects();
    Global::ShowItem(ui.TextNoMail.get(), mListMailItem->empty());
    Global::ShowItem(ui.ButtonCollectAll.get(), !mListMailItem->empty());
    switch (static_cast<MailModelType>(ty)) {
        case MailModelType::InitMailInfo:
        case MailModelType::AddMail:
        case MailModelType::ReadMail:
        case MailModelType::RemoveMail: RefreshList(MailListRefreshType::Init); break;
        case MailModelType::RewardMail: AddRewardContent(param); break;
        case MailModelType::RewardMailEnd:
            // The list is redrawn after any collection, but the reward window opens only for one
            // started by the collect-all button. The flag is cleared before the window is shown,
            // so the button works again from then on.
            RefreshList(MailListRefreshType::Init);
            if (mIfCollectAll) {
                mIfCollectAll = false;
                ShowRewardContent();
            }
            break;
        default: break;
    }
}

void MailView::RefreshList(MailListRefreshType type) {
    HOTFIX_VOID(MailView, RefreshList, 0, type);
    if (type != MailListRefreshType::Init || !mListMailItem) return;
    // Must come before the cell count is taken, or the list would make cells for mails that the
    // sweep has just erased.
    CheckAllMailValid();
    if (mNormalCircleMail) mNormalCircleMail->RefreshListByCellCount(static_cast<int32_t>(mListMailItem->size()), false, true);
}

void MailView::CheckAllMailValid() {
    HOTFIX_VOID(MailView, CheckAllMailValid, 0);
    if (!mListMailItem) return;
    const int64_t now = TimeUtil::GetUtcNowTimestamp();
    // Runs from the back so that an erase shifts only entries already visited. A mail with
    // deadline 1000 stays at 999 and goes at 1000; null entries go as well.
    for (size_t i = mListMailItem->size(); i-- > 0;) {
        const auto& mail = (*mListMailItem)[i];
        if (!mail || now >= static_cast<int64_t>(mail->DeadLine())) mListMailItem->erase(mListMailItem->begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void MailView::OnCircleListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(MailView, OnCircleListCellCallback, 0, cell, index);
    // The list calls this whenever a cell needs content; an index outside the current mails is
    // ignored.
    if (!mListMailItem || !engine::IsAlive(cell) || index < 0 || static_cast<size_t>(index) >= mListMailItem->size()) return;
    UIMailItem* item = nullptr;
    // Cells are recycled, so the row component is kept per cell and added and bound only at the
    // cell's first use.
    if (auto it = mDicMailItemGO.find(cell); it != mDicMailItemGO.end() && it->second) item = it->second.get();
    if (!item) {
        item = cell->AddComponent<UIMailItem>();
        item->Init(cell);
        mDicMailItemGO[cell] = item;
    }
    const std::shared_ptr<MailItem>& mail = (*mListMailItem)[static_cast<size_t>(index)];
    item->SetData(mail);
    // The click carries the mail's id instead of its index, because the list may shift between
    // drawing and clicking.
    const uint64_t sid = mail ? mail->Sid() : 0;
    engine::Ref<MailView> self(this);
    RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate([self, sid](engine::GameObject*) {
        // The handler can outlive the view, hence the check before it is used.
        if (self) self->ReadMailContent(sid);
    }));
}

void MailView::ReadMailContent(uint64_t sid) {
    HOTFIX_VOID(MailView, ReadMailContent, 0, sid);
    std::shared_ptr<MailItem> mail = Model()->GetMailBySid(sid);
    if (!mail) {
        Log::LogError("$$$ failed to open mail content, mail sid =" + std::to_string(sid));
        return;
    }
    // An expired mail does not open; without a hint, the player just sees the list redrawn without
    // it.
    if (!CheckMailValid(mail, false)) return;
    MakeUpContentParam param;
    param.MailTitle = mail->Title();
    param.MailText = mail->Content();
    param.sid = mail->Sid();
    param.MailDeadline = MailViewFormatOne(MailViewText(kTextDeadline), mail->GetMailDeadlineStamp());
    param.DeadLineTimeStamp = mail->DeadLine();
    param.MailItemList = mail->ListItems();
    UIManager::GetInstance()->Show(CONTENT_VIEW_NAME, param);
}

// The model removes an expired mail itself; the refresh that follows brings the cells in line and
// may sweep out other expired mails too, so callers looping over the list must expect it to shrink
// by more than one.
bool MailView::CheckMailValid(std::shared_ptr<MailItem> mail, bool showHint) {
    HOTFIX_FN(MailView, CheckMailValid, 0, mail, showHint);
    if (!mail) return false;
    if (Model()->CheckMailValid(mail)) return true;
    if (showHint) ShowNotice(kTextExpired);
    RefreshList(MailListRefreshType::Init);
    return false;
}

void MailView::OnButtonCollectAll(engine::GameObject* button) {
    HOTFIX_VOID(MailView, OnButtonCollectAll, 0, button);
    // Presses during a running collection are ignored, so one round's rewards do not mix with
    // another's.
    if (mIfCollectAll || !mListMailItem || !mRewardListPB) return;
    mIfCollectAll = true;
    // Empties what an earlier round gathered, since AddRewardContent only appends.
    mRewardListPB->clear();
    for (size_t i = mListMailItem->size(); i-- > 0;) {
        // One check can remove several mails. With five mails of which the last three are expired,
        // the step at index 4 leaves two, so 3 and 2 are skipped and the loop goes on at 1.
        if (i >= mListMailItem->size()) continue;
        CheckMailValid((*mListMailItem)[i], true);
    }
    // Mails without items are read and then deleted; mails with items are read and then collected.
    // With 11 plain and 12 attached, the requests go out as read 11, read 12, remove 11, reward
    // 12.
    std::vector<uint64_t> plain, attached;
    for (const auto& mail : *mListMailItem) {
        if (!mail) continue;
        (mail->ListItems().empty() ? plain : attached).push_back(mail->Sid());
    }
    auto proxy = MsgProxyManager::GetRequired<MailMsgProxy>();
    if (!plain.empty()) proxy->SendMailReadREQ(plain);
    if (!attached.empty()) proxy->SendMailReadREQ(attached);
    if (!plain.empty()) proxy->SendMailRemoveREQ(plain);
    if (!attached.empty()) proxy->SendMailRewardREQ(attached);
    // Without a collect request no collect reply comes to end this collection; the button would
    // stay dead for the life of the view.
    if (attached.empty()) mIfCollectAll = false;
}

void MailView::OnButtonBackToPhone(engine::GameObject* button) {
    HOTFIX_VOID(MailView, OnButtonBackToPhone, 0, button);
    UIManager::GetInstance()->Close(GetWindowName());
}

void MailView::AddRewardContent(std::any param) {
    HOTFIX_VOID(MailView, AddRewardContent, 0, param);
    // Items that arrive outside a collect-all are not gathered here.
    if (!mIfCollectAll || !mRewardListPB) return;
    // The pointer form of any_cast yields null for another type instead of throwing, so an event
    // with a different payload adds nothing.
    if (const auto* items = std::any_cast<RewardList>(&param)) mRewardListPB->insert(mRewardListPB->end(), items->begin(), items->end());
}

void MailView::ShowRewardContent() {
    HOTFIX_VOID(MailView, ShowRewardContent, 0);
    if (mRewardListPB) ShowRewards(*mRewardListPB);
}

void MailView::ShowRewards(const RewardList& rewards) {
    HOTFIX_STATIC_VOID(MailView, ShowRewards, 0, rewards);
    if (rewards.empty()) return;
    auto bundle = std::make_shared<Bundle>();
    // The receiver finds the rewards by this key, so a rename has to be made on both sides.
    bundle->SetValue("list_pbitemdis", rewards);
    UICommonCollectionConfirm::Show(bundle, true);
}

HOTFIX_EXPOSE(MakeUpContentParam, sid, MailTitle, MailDeadline, MailText, DeadLineTimeStamp);
HOTFIX_EXPOSE(MailView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, mIfCollectAll);

}  // namespace client
