/*
 * Runs the login queue with one class in two roles: a dialog that shows the queue figures, and a
 * separate object without widgets that does the timing. Show opens the dialog and creates the
 * timer, and Hide removes both. Each instance listens to LoginModel under its own GUID; new
 * figures make the dialog redraw and the timer start its counts again. The timer calls NetManager
 * to log in again or to check the queue, depending on whether the queue number is -1.
 */
#include "net/login/LoginQueueView.h"

#include <algorithm>
#include <any>
#include <string>

#include "config/TextManager.h"
#include "config/launch/ConfigManager.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "engine/base/Guid.h"
#include "engine/base/Time.h"
#include "net/NetManager.h"
#include "net/login/LoginModel.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {
// Holds the timer instance, not the dialog, which UIManager handles by VIEW_NAME.
engine::Ref<LoginQueueView> sView;
bool sCreatingTimer = false;

// Replaces every "{0}" and resumes after the inserted text, so a value that itself contains "{0}"
// cannot loop forever. "{0} of {0}" with "7" becomes "7 of 7".
std::string Fill(std::string format, const std::string& value) {
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size()))
        format.replace(at, 3, value);
    return format;
}

std::string Localized(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, false); }
}  // namespace

LoginQueueView::LoginQueueView() { HOTFIX_CTOR(LoginQueueView, 0); }

void LoginQueueView::Show() {
    HOTFIX_STATIC_VOID(LoginQueueView, Show, 0);
    // The dialog is requested before sCreatingTimer is set, so it does not take itself for the
    // timer. A repeated call adds neither a second queued dialog nor a second timer.
    if (!UIManager::GetInstance()->IsInQueue(VIEW_NAME)) UIManager::GetInstance()->Show(VIEW_NAME, std::any());
    if (sView) return;
    engine::GameObject* go = engine::GameObject::Create(VIEW_NAME);
    // The timer has to survive scene changes, so it lasts until Hide destroys it.
    engine::DontDestroyOnLoad(go);
    // The flag is set before the component wakes, so its first OnEnable runs the timing.
    sCreatingTimer = true;
    sView = engine::Ref<LoginQueueView>(go->AddComponent<LoginQueueView>());
    sCreatingTimer = false;
}

void LoginQueueView::Hide() {
    HOTFIX_STATIC_VOID(LoginQueueView, Hide, 0);
    UIManager::GetInstance()->Close(VIEW_NAME);
    if (sView) engine::Destroy(sView->gameObject());
    sView = engine::Ref<LoginQueueView>();
}

void LoginQueueView::OnClickButtonClose() {
    HOTFIX_VOID(LoginQueueView, OnClickButtonClose, 0);
    if (NetManager* net = NetManager::GetInstance()) net->Offline();
    Hide();
}

void LoginQueueView::Start() {
    HOTFIX_VOID(LoginQueueView, Start, 0);
    UIDialog::Start();
    // The timer object has no buttons or texts to set up.
    if (mIsTimer) return;
    RegisterButtonClick("ButtonCancel", [this](engine::GameObject*) { OnClickButtonClose(); });
    SetItemText("TextLine_1", Localized(420));
    mQueueNumText = engine::Ref<engine::Text>(GetComponent<engine::Text>("TextLine_2"));
    mCountDownText = engine::Ref<engine::Text>(GetComponent<engine::Text>("TextLine_3"));
    if (mQueueNumText) mQueueNumText->SetText("");
    if (mCountDownText) mCountDownText->SetText("");
    _FreshText();
}

void LoginQueueView::_FreshText() {
    HOTFIX_VOID(LoginQueueView, _FreshText, 0);
    // OnEnable can get here before Start has fetched the texts; Start calls this again once they
    // are set.
    if (!mQueueNumText || !mCountDownText) return;
    auto login = ModelManager::GetRequired<LoginModel>();
    if (_IsOutSideQueue()) {
        mQueueNumText->SetText(Fill(Localized(421), ConfigManager::GetInstance()->GetAuthQueueFakeDesc()));
        mCountDownText->SetText(Fill(Localized(422), "60"));
        return;
    }
    mQueueNumText->SetText(Fill(Localized(421), std::to_string(login->GetQueueNum())));
    int32_t wait = login->GetMSecOne();
    // A negative figure selects text 425. Otherwise the division by 60 rounds down, with 1 as the
    // least value shown: 150 gives 2, and 45 gives 0, raised to 1.
    mCountDownText->SetText(wait < 0 ? Localized(425) : Fill(Localized(422), std::to_string(std::max(1, wait / 60))));
}

void LoginQueueView::OnEnable() {
    HOTFIX_VOID(LoginQueueView, OnEnable, 0);
    UIDialog::OnEnable();
    // The role is fixed here and never reset, so a later enable of the same object keeps it
    // although the flag is false by then.
    if (sCreatingTimer) mIsTimer = true;
    // The GUID is kept across enables, so that OnDisable removes the very listener that was added.
    if (mGUID.empty()) mGUID = engine::Guid::NewGuid();
    if (!mIsTimer) {
        // The view: new figures clear its tick and show at once.
        ModelManager::GetRequired<LoginModel>()->AddDelegate(
            mGUID, ModelUtils::TypeDelegate::Bind(this, [this](int32_t ty, std::any) {
                if (ty != 0) return;
                mTextTime = 0;
                _FreshText();
            }));
        mTextTime = 0;
        _FreshText();
        return;
    }
    ModelManager::GetRequired<LoginModel>()->AddDelegate(
        mGUID, ModelUtils::TypeDelegate::Bind(this, [this](int32_t ty, std::any) { _RefreshData(ty); }));
    _ClearData();
}

void LoginQueueView::OnDisable() {
    HOTFIX_VOID(LoginQueueView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<LoginModel>()->RemoveDelegate(mGUID);
    if (!mIsTimer) {
        mTextTime = 0;
        return;
    }
    _ClearData();
}

void LoginQueueView::Update() {
    HOTFIX_VOID(LoginQueueView, Update, 0);
    UIDialog::Update();
    if (!mIsTimer) {
        mTextTime += engine::Time::deltaTime();
        if (mTextTime < TICK_INTERVAL) return;
        mTextTime = 0;
        _FreshText();
        return;
    }
    mTempTime += engine::Time::deltaTime();
    if (mTempTime < TICK_INTERVAL) return;
    // The whole elapsed time is added, not TICK_INTERVAL, so long frames are not lost from the two
    // counts.
    mPassTime += mTempTime;
    mCheckTime += mTempTime;
    mTempTime = 0;
    NetManager* net = NetManager::GetInstance();
    if (!net) return;
    if (mCheckTime >= CHECK_INTERVAL) {
        mCheckTime = 0;
        // Outside the queue, a login is tried once per CHECK_INTERVAL; inside it, the count merely
        // restarts.
        if (_IsOutSideQueue()) net->Login();
    }
    // Inside the queue, one check is sent when no new figures have come for longer than
    // AUTHRET_INTERVAL. The flag blocks further checks until _ClearData runs, which happens on the
    // next figures.
    if (!mIsTriggerCheck && mPassTime > AUTHRET_INTERVAL && !_IsOutSideQueue()) {
        mIsTriggerCheck = true;
        net->CheckAuthQueue();
    }
}

void LoginQueueView::_RefreshData(int32_t ty) {
    HOTFIX_VOID(LoginQueueView, _RefreshData, 0, ty);
    // Type 1, the SDK login notice, leaves the counts running.
    if (ty == 0) _ClearData();
}

void LoginQueueView::_ClearData() {
    HOTFIX_VOID(LoginQueueView, _ClearData, 0);
    mCheckTime = 0;
    mPassTime = 0;
    mTempTime = 0;
    mIsTriggerCheck = false;
}

bool LoginQueueView::_IsOutSideQueue() {
    HOTFIX_FN(LoginQueueView, _IsOutSideQueue, 0);
    // The model starts with 0, so this holds only after SetQueueInfo has stored -1.
    return ModelManager::GetRequired<LoginModel>()->GetQueueNum() == -1;
}

HOTFIX_EXPOSE(LoginQueueView, BaseProxy_Start, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_Update);

}  // namespace client
