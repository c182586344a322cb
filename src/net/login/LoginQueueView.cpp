#include "net/login/LoginQueueView.h"

#include <any>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "engine/Guid.h"
#include "engine/Time.h"
#include "net/NetManager.h"
#include "net/login/LoginModel.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {
engine::Ref<LoginQueueView> sView;
bool sCreatingTimer = false;
}

LoginQueueView::LoginQueueView() { HOTFIX_CTOR(LoginQueueView, 0); }

void LoginQueueView::Show() {
    HOTFIX_STATIC_VOID(LoginQueueView, Show, 0);
    UIManager::GetInstance()->Show(VIEW_NAME, std::any());
    if (sView) return;
    engine::GameObject* go = engine::GameObject::Create(VIEW_NAME);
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

void LoginQueueView::OnEnable() {
    HOTFIX_VOID(LoginQueueView, OnEnable, 0);
    UIDialog::OnEnable();
    if (sCreatingTimer) mIsTimer = true;
    if (!mIsTimer) return;
    if (mGUID.empty()) mGUID = engine::Guid::NewGuid();
    engine::Ref<LoginQueueView> self(this);
    ModelManager::GetRequired<LoginModel>()->AddDelegate(mGUID, [self](int32_t ty, std::any) {
        if (self) self->_RefreshData(ty);
    });
    _ClearData();
}

void LoginQueueView::OnDisable() {
    HOTFIX_VOID(LoginQueueView, OnDisable, 0);
    UIDialog::OnDisable();
    if (!mIsTimer) return;
    ModelManager::GetRequired<LoginModel>()->RemoveDelegate(mGUID);
    _ClearData();
}

void LoginQueueView::Update() {
    HOTFIX_VOID(LoginQueueView, Update, 0);
    UIDialog::Update();
    if (!mIsTimer) return;
    mTempTime += engine::Time::deltaTime();
    if (mTempTime < TICK_INTERVAL) return;
    mPassTime += mTempTime;
    mCheckTime += mTempTime;
    mTempTime = 0;
    NetManager* net = NetManager::GetInstance();
    if (!net) return;
    if (mCheckTime >= CHECK_INTERVAL) {
        mCheckTime = 0;
        if (_IsOutSideQueue()) net->Login();
    }
    if (!mIsTriggerCheck && mPassTime > AUTHRET_INTERVAL && !_IsOutSideQueue()) {
        mIsTriggerCheck = true;
        net->CheckAuthQueue();
    }
}

void LoginQueueView::_RefreshData(int32_t ty) {
    HOTFIX_VOID(LoginQueueView, _RefreshData, 0, ty);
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
    return ModelManager::GetRequired<LoginModel>()->GetQueueNum() == -1;
}

HOTFIX_EXPOSE(LoginQueueView, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_Update);

}  // namespace client
