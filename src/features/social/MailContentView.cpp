/*
 * Shows one mail and drives its collect-or-delete button. Init keeps a copy of the mail's
 * parameters, fills the widgets, reports the mail as read and hooks up the buttons. A press sends
 * a request through MailMsgProxy, and the outcome comes back through MailModel's delegates into
 * ModelRefresh, which listens only while the view is enabled. Between the press and RewardMailEnd
 * the received items gather in the model's RewardListPB, which the view reaches by pointer. A
 * timer advanced in Update closes the view when no reply has done so.
 */
#include "features/social/MailContentView.h"

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/RecordBounds.h"
#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Time.h"
#include "features/social/MailModel.h"
#include "features/social/MailMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/RewardGrid.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

MailContentView::MailContentView() { HOTFIX_CTOR(MailContentView, 0); }

// Fetched on first use and then kept, so OnEnable, OnDisable, Init and the button handler can each
// be the first to call it.
std::shared_ptr<MailModel> MailContentView::Model() {
    HOTFIX_FN(MailContentView, Model, 0);
    if (!mModel) mModel = ModelManager::GetRequired<MailModel>();
    return mModel;
}

void MailContentView::OnEnable() {
    HOTFIX_VOID(MailContentView, OnEnable, 0);
    UIDialog::OnEnable();
    // Registered under this view's GUID; OnDisable has to pass the same key, or the model would
    // keep calling a disabled view.
    Model()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &MailContentView::ModelRefresh));
}

void MailContentView::OnDisable() {
    HOTFIX_VOID(MailContentView, OnDisable, 0);
    UIDialog::OnDisable();
    Model()->RemoveDelegate(GetGUID());
}

void MailContentView::Init(std::any param) {
    HOTFIX_VOID(MailContentView, Init, 0, param);
    // The base Init is not run: this view plays no opening sound or music.
    engine::GameObject* root = gameObject();
    UIRoot = root;
    TitleText = Global::GetGameObjectNoErrorLog(root, "SecondaryTitleText");
    DateText = Global::GetGameObjectNoErrorLog(root, "DateText");
    ContentText = Global::GetGameObjectNoErrorLog(root, "ContentText");
    RewardRoot = Global::GetGameObjectNoErrorLog(root, "RewardNode");
    ItemNodeProto = Global::GetGameObjectNoErrorLog(RewardRoot.get(), "ItemNode");
    ButtonCollectDelete = Global::GetGameObjectNoErrorLog(root, "Button_Collect");
    ButtonInteraction = Global::GetGameObjectNoErrorLog(root, "ButtonInteraction");
    // The pointer form of any_cast yields null for an empty or differently typed param instead of
    // throwing. Such a param ends in the error branch, with no button registered and no request
    // sent.
    if (const auto* content = std::any_cast<MakeUpContentParam>(&param)) {
        mParam = *content;
        // Points into the model, which mModel keeps alive, so the list is shared and not owned
        // here.
        mRewardListPB = &Model()->RewardListPB;
        // mParam must be set before this point: SetContentView and SendReadMail both do nothing
        // without it.
        SetContentView();
        SendReadMail();
        Register();
    } else {
        mParam.reset();
        Log::LogError("$$$ MailContentView:null init param");
    }
}

void MailContentView::SetContentView() {
    HOTFIX_VOID(MailContentView, SetContentView, 0);
    if (!mParam) return;
    Global::SetItemText(TitleText.get(), mParam->MailTitle);
    Global::SetItemText(DateText.get(), mParam->MailDeadline);
    Global::SetItemText(ContentText.get(), mParam->MailText);
    // The prototype only serves as the source for the copies, so it is hidden even when there is
    // nothing to attach; each copy is switched on again below.
    Global::ShowItem(ItemNodeProto.get(), false);
    if (mParam->MailItemList.empty()) {
        Global::ShowItem(RewardRoot.get(), false);
        TextManager* texts = TextManager::GetInstance();
        // The same emptiness test decides in OnButtonCollectDelete which request is sent, so the
        // caption and the action have to change together.
        Global::SetItemText(Global::GetGameObjectNoErrorLog(ButtonCollectDelete.get(), "Text"),
                            texts ? texts->GetLocalizationString(kTextDelete, true) : std::string());
        return;
    }
    engine::GameObject* proto = ItemNodeProto.get();
    if (!engine::IsAlive(proto)) return;
    engine::Transform* parent = proto->transform()->parent();
    // Every attachment gets its icon, none recycled: no more than the reward popup builds.
    const size_t shown =
        records::Shown(mParam->MailItemList.size(), dialog_support::RewardGrid::kMostNodes, "PBMailData", "items");
    // The cap limits only the icons. The collect request names the mail's sid and not its items,
    // so a cut list does not change what is asked for.
    for (size_t i = 0; i < shown; ++i) {
        const auto& entry = mParam->MailItemList[i];
        engine::GameObject* copy = engine::Instantiate(proto, parent, false);
        if (!copy) continue;
        copy->SetActive(true);
        // ItemNode takes a protocol record, so each attachment is wrapped in a new one of its own.
        auto item = std::make_shared<tvrprotocol::PBItemDis>();
        item->category = entry.catagory;
        item->id = entry.id;
        item->num = entry.num;
        if (auto* node = copy->GetComponent<ItemNode>()) node->SetPBItemDis(item);
    }
}

void MailContentView::SendReadMail() {
    HOTFIX_VOID(MailContentView, SendReadMail, 0);
    if (mParam) MsgProxyManager::GetRequired<MailMsgProxy>()->SendMailReadREQ({mParam->sid});
}

void MailContentView::Register() {
    HOTFIX_VOID(MailContentView, Register, 0);
    using D = DelegateUtils::GameObjectDelegate;
    if (ButtonCollectDelete) RegisterButtonClick(ButtonCollectDelete.get(), D::Method(this, &MailContentView::OnButtonCollectDelete));
    if (ButtonInteraction) RegisterButtonClick(ButtonInteraction.get(), D::Method(this, &MailContentView::OnButtonClose));
}

bool MailContentView::CheckMailValid() {
    HOTFIX_FN(MailContentView, CheckMailValid, 0);
    // The deadline second itself already counts as expired: with a deadline of 1000, 999 is valid
    // and 1000 is not. Without a mail the answer is false.
    return mParam && TimeUtil::GetUtcNowTimestamp() < mParam->DeadLineTimeStamp;
}

void MailContentView::OnButtonCollectDelete(engine::GameObject* button) {
    HOTFIX_VOID(MailContentView, OnButtonCollectDelete, 0, button);
    if (!mParam) return;
    // An expired mail sends no request to the server: the player gets a message, the model's
    // listeners get RemoveMail, and the view closes.
    if (!CheckMailValid()) {
        TextManager* texts = TextManager::GetInstance();
        MsgBoxOkView::Show(texts ? texts->GetLocalizationString(MailView::kTextExpired, true) : std::string(), {}, true,
                           MailView::kTextOk);
        Model()->InvokeDelegates(static_cast<int32_t>(MailModelType::RemoveMail));
        CloseViewInstance();
        return;
    }
    const bool attached = !mParam->MailItemList.empty();
    auto proxy = MsgProxyManager::GetRequired<MailMsgProxy>();
    if (attached)
        proxy->SendMailRewardREQ({mParam->sid});
    else
        proxy->SendMailRemoveREQ({mParam->sid});
    // Only the first press starts the clock. Another press 4 s later does not extend it, so the
    // view still closes about 1 s after that.
    if (!startTimer) {
        startTimer = true;
        closeTimer = 0;
    }
    // Starts a collecting round. Clearing drops items left from an earlier round, and the flag
    // keeps a second press from wiping what has already arrived.
    if (attached && !mIfCollectAll && mRewardListPB) {
        mIfCollectAll = true;
        mRewardListPB->clear();
    }
}

void MailContentView::OnButtonClose(engine::GameObject* button) {
    HOTFIX_VOID(MailContentView, OnButtonClose, 0, button);
    UIManager::GetInstance()->Close(GetWindowName());
}

void MailContentView::Update() {
    HOTFIX_VOID(MailContentView, Update, 0);
    UIDialog::Update();
    if (!startTimer) return;
    closeTimer += engine::Time::deltaTime();
    if (closeTimer >= kCloseSeconds) UIManager::GetInstance()->Close(GetWindowName());
}

void MailContentView::ModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(MailContentView, ModelRefresh, 0, ty, param);
    switch (static_cast<MailModelType>(ty)) {
        case MailModelType::RewardMail: AddRewardContent(param); break;
        case MailModelType::RewardMailEnd:
            // Ends only a round begun by this view's own button. The flag drops before the popup
            // is shown, so a repeated end notice shows nothing twice.
            if (!mIfCollectAll) break;
            mIfCollectAll = false;
            ShowRewardContent();
            CloseViewInstance();
            break;
        // MailModel sends this notice without a sid, so the view cannot tell which mail went.
        case MailModelType::RemoveMail: CloseViewInstance(); break;
        default: break;
    }
}

void MailContentView::AddRewardContent(std::any param) {
    HOTFIX_VOID(MailContentView, AddRewardContent, 0, param);
    if (!mIfCollectAll || !mRewardListPB) return;
    // The cast matches only the exact RewardList type; any other payload adds nothing. Several
    // notices in one round are appended in the order they arrive.
    if (const auto* items = std::any_cast<MailView::RewardList>(&param))
        mRewardListPB->insert(mRewardListPB->end(), items->begin(), items->end());
}

void MailContentView::ShowRewardContent() {
    HOTFIX_VOID(MailContentView, ShowRewardContent, 0);
    // The view does not empty the list afterwards; it does so when the next round starts.
    if (mRewardListPB) MailView::ShowRewards(*mRewardListPB);
}

HOTFIX_EXPOSE(MailContentView, BaseProxy_Init, BaseProxy_Update, BaseProxy_OnEnable, BaseProxy_OnDisable, mIfCollectAll, closeTimer,
              startTimer);

}  // namespace client
