/*
 * Runs the banner for one story id. The first Init builds the node binding and registers the
 * clicks and drags; an Init that carries an id then fills the banner, slides it down and starts
 * the closing timer. A tap closes the banner and opens the thread, while the dismiss area and an
 * upward swipe slide it out before closing. The drag handlers share isMoveStatus with the tap
 * handler, and slides in end at mParentLaidOut.
 */
#include "features/phone/MessageReceiveView.h"

#include "config/TemplateManager.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/TemplateConst.h"
#include "engine/input/EventData.h"
#include "engine/tween/Tweens.h"
#include "features/phone/FaceTime_UI_Root.h"
#include "features/phone/MessageReceiveModel.h"
#include "features/phone/MessageReceive_UIRoot.h"
#include "features/phone/PhoneViewSupport.h"

namespace client {

HOTFIX_EXPOSE(MessageReceiveView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, isInitData, storyId, isMoveStatus);

MessageReceiveView::MessageReceiveView() { HOTFIX_CTOR(MessageReceiveView, 0); }

MessageReceiveView::~MessageReceiveView() = default;

// Null until the first Init has built the root. RegisterEvent and RefreshShowUI use the result
// unchecked, so they must run after that step.
MessageReceive_UI_GameObjects* MessageReceiveView::Binding() {
    HOTFIX_FN(MessageReceiveView, Binding, 0);
    return mMessageReceive_UIRoot ? mMessageReceive_UIRoot->GetMessageReceive_UI_GameObjects() : nullptr;
}

void MessageReceiveView::OnEnable() {
    HOTFIX_VOID(MessageReceiveView, OnEnable, 0);
    UIDialog::OnEnable();
    // Subscribed under the view's GUID, the same key OnDisable removes, so the two must stay a
    // pair.
    ModelManager::GetRequired<MessageReceiveModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &MessageReceiveView::MessageReceiveModelRefresh));
}

void MessageReceiveView::OnDisable() {
    HOTFIX_VOID(MessageReceiveView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<MessageReceiveModel>()->RemoveDelegate(GetGUID());
}

void MessageReceiveView::Init(std::any param) {
    HOTFIX_VOID(MessageReceiveView, Init, 0, param);
    UIDialog::Init(param);
    // One-off setup: a later Init on the same view must not build a second binding or register the
    // handlers again.
    if (!isInitData) {
        isInitData = true;
        mMessageReceive_UIRoot = std::make_unique<MessageReceive_UIRoot>(gameObject());
        // RefreshShowUI moves this node to kHiddenY, so a position read later could be the hidden
        // or a halfway one, and the banner would come to rest there.
        if (engine::GameObject* parent = Binding()->Parent.get()) mParentLaidOut = parent->transform()->localPosition();
        RegisterEvent();
    }
    // The pointer form of any_cast gives null instead of throwing, and matches uint32_t exactly:
    // an int32_t would not pass. Without an id the banner is neither filled nor given a timer.
    const auto* id = std::any_cast<uint32_t>(&param);
    if (!id) return;
    storyId = *id;
    RefreshShowUI();
    const float stay = static_cast<float>(TemplateManager::GetInstance()->GetGlobalValueUint(kStayGlobal));
    // The stay is counted from here, so the one second slide in is part of it. This path closes
    // without sliding out.
    TimerManager::GetInstance()->AddTimer(stay, DelegateUtils::VoidDelegate::Bind(this, [this] { CloseViewInstance(); }), nullptr);
}

void MessageReceiveView::RegisterEvent() {
    HOTFIX_VOID(MessageReceiveView, RegisterEvent, 0);
    MessageReceive_UI_GameObjects* ui = Binding();
    RegisterButtonClick(ui->Bg.get(), DelegateUtils::GameObjectDelegate::Method(this, &MessageReceiveView::OnButtonCallBack));
    RegisterButtonClick(ui->BgImage.get(), DelegateUtils::GameObjectDelegate::Method(this, &MessageReceiveView::OnBgImageCallBack));
    // Bg takes both the click and the drag, which is why OnButtonCallBack has to ask whether a
    // drag is under way.
    if (engine::GameObject* bg = ui->Bg.get()) {
        RegisterBeginDragEvent(bg, PointerDelegate::Method(this, &MessageReceiveView::OnTeamMemberBeginDragCallBack));
        RegisterEndDragEvent(bg, PointerDelegate::Method(this, &MessageReceiveView::OnTeamMemberEndDragCallBack));
    }
}

void MessageReceiveView::RefreshShowUI() {
    HOTFIX_VOID(MessageReceiveView, RefreshShowUI, 0);
    MessageReceive_UI_GameObjects* ui = Binding();
    FaceTime_UI_Root::SetMenInfoByStoryId(storyId, TemplateConst::MESSAGE, ui->HeadIcon.get(), ui->NameText.get(), ui->RecordText.get());
    engine::GameObject* parent = ui->Parent.get();
    if (!parent) return;
    engine::Transform* t = parent->transform();
    // A slide still running on this transform would pull against the new one.
    engine::Tweens::Kill(t);
    // Only y differs from the resting place: a banner laid out at (0, -40, 0) starts at (0, 300,
    // 0) and comes down 340 units in one second.
    t->SetLocalPosition({mParentLaidOut.x, kHiddenY, mParentLaidOut.z});
    engine::Tweens::LocalMove(t, mParentLaidOut, kSlideSeconds);
}

void MessageReceiveView::SlideAwayAndClose() {
    HOTFIX_VOID(MessageReceiveView, SlideAwayAndClose, 0);
    engine::GameObject* parent = Binding() ? Binding()->Parent.get() : nullptr;
    // With no node to slide, the banner still has to close, so it does so at once.
    if (!parent) {
        CloseViewInstance();
        return;
    }
    engine::Transform* t = parent->transform();
    engine::Tweens::Kill(t);
    // Starts from where the node is now, so a dismissal during the slide in turns back from that
    // point without a jump.
    const engine::Vector3 now = t->localPosition();
    // The view may be gone before the slide ends, so the completion tests this reference before it
    // uses the view.
    engine::Ref<MessageReceiveView> self(this);
    engine::Tweens::LocalMove(t, {now.x, kHiddenY, now.z}, kSlideSeconds)->OnComplete([self] {
        if (self) self->CloseViewInstance();
    });
}

void MessageReceiveView::OnButtonCallBack(engine::GameObject* go) {
    HOTFIX_VOID(MessageReceiveView, OnButtonCallBack, 0, go);
    // A click that arrives between the start and end of a drag belongs to the swipe and must not
    // open the thread.
    if (isMoveStatus) return;
    CloseViewInstance();
    FaceTime_UI_Root::Show(TemplateConst::MESSAGE, storyId, false);
}

void MessageReceiveView::OnBgImageCallBack(engine::GameObject* go) {
    HOTFIX_VOID(MessageReceiveView, OnBgImageCallBack, 0, go);
    SlideAwayAndClose();
}

void MessageReceiveView::OnTeamMemberBeginDragCallBack(engine::GameObject* go, engine::PointerEventData* data) {
    HOTFIX_VOID(MessageReceiveView, OnTeamMemberBeginDragCallBack, 0, go, data);
    isMoveStatus = true;
    // Where the finger went down: the drag is reported only once it has passed the threshold.
    if (data) beginPos = ScreenPointToLocalPointInRectangle(Binding()->Bg.get(), data->pressPosition.x, data->pressPosition.y, 0);
}

void MessageReceiveView::OnTeamMemberEndDragCallBack(engine::GameObject* go, engine::PointerEventData* data) {
    HOTFIX_VOID(MessageReceiveView, OnTeamMemberEndDragCallBack, 0, go, data);
    // Cleared before the check for missing data, or a drag end without data would leave taps
    // blocked.
    isMoveStatus = false;
    if (!data) return;
    // Measured in the rectangle of Bg, like beginPos, so the two heights can be compared. Begun at
    // y -20, a drag ending at 90 has risen 110 and dismisses; one ending at 80 has risen exactly
    // 100 and does not.
    const engine::Vector2 end = ScreenPointToLocalPointInRectangle(Binding()->Bg.get(), data->position.x, data->position.y, 0);
    if (end.y - beginPos.y > kSwipeDistance) SlideAwayAndClose();
}

void MessageReceiveView::MessageReceiveModelRefresh(int32_t type, std::any obj) {
    HOTFIX_VOID(MessageReceiveView, MessageReceiveModelRefresh, 0, type, obj);
}

void MessageReceiveView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(MessageReceiveView, SetText, 0, obj, text);
    phoneview::SetText(obj, text);
}

void MessageReceiveView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(MessageReceiveView, SetText, 1, obj, languageId);
    phoneview::SetText(obj, languageId);
}

void MessageReceiveView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(MessageReceiveView, SetSprite, 0, obj, assetId);
    phoneview::SetSprite(obj, static_cast<int32_t>(assetId));
}

void MessageReceiveView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(MessageReceiveView, SetSprite, 1, obj, assetId);
    phoneview::SetSprite(obj, assetId);
}

}  // namespace client
