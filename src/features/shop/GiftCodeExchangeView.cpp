/*
 * Takes a reward code from an input field to the server and clears the field after a successful
 * exchange. Awake fetches the model and the widgets, Start connects the delegate and the click
 * handlers that depend on them, and OnDestroy takes the delegate off again. The code goes out
 * through GiftCodeMsgProxy while the outcome comes back through GiftCodeExchangeModel, so the send
 * handler itself never sees a result.
 */
#include "features/shop/GiftCodeExchangeView.h"

#include <string>
#include <utility>

#include "config/launch/ConfigManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/DelegateUtils.h"
#include "core/global/Strings.h"
#include "engine/ui/InputField.h"
#include "features/shop/GiftCodeExchangeModel.h"
#include "features/shop/GiftCodeMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "ui/framework/UIManager.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {

constexpr uint32_t kTextEmptyCode = 1001;

}  // namespace

HOTFIX_EXPOSE(GiftCodeExchangeView, BaseProxy_Awake, BaseProxy_Start, BaseProxy_Init, BaseProxy_OnDestroy);

GiftCodeExchangeView::GiftCodeExchangeView() { HOTFIX_CTOR(GiftCodeExchangeView, 0); }

void GiftCodeExchangeView::Awake() {
    HOTFIX_VOID(GiftCodeExchangeView, Awake, 0);
    m_model = ModelManager::GetRequired<GiftCodeExchangeModel>();
    UIDialog::Awake();
    m_BtnSend = GetItem("ButtonSend");
    engine::GameObject* input = GetItem("InputField");
    // A missing node or component leaves the field null, which the send and refresh handlers test
    // before use.
    m_InputField = input ? input->GetComponent<engine::InputField>() : nullptr;
}

void GiftCodeExchangeView::Init(std::any param) {
    HOTFIX_VOID(GiftCodeExchangeView, Init, 0, param);
    // With gift codes switched off in the config, the view closes itself by window name and
    // UIDialog::Init is not run.
    if (ConfigManager::GetInstance()->IsGiftCodeEnable())
        UIDialog::Init(std::move(param));
    else
        UIManager::GetInstance()->Close(mWindowName);
}

void GiftCodeExchangeView::Start() {
    HOTFIX_VOID(GiftCodeExchangeView, Start, 0);
    UIDialog::Start();
    // The GUID is the key of this registration; OnDestroy must pass the same one to remove it,
    // because the lambda holds a bare this.
    m_model->AddDelegate(GetGUID(), [this](int32_t ty, std::any param) { OnModelDataRefreshDelegate(ty, std::move(param)); });
    if (m_BtnSend)
        EventTriggerClick::Register(m_BtnSend.get(),
                                    DelegateUtils::GameObjectDelegate::Method(this, &GiftCodeExchangeView::OnClickButtonSend), true);
    if (engine::GameObject* mask = GetItem("BkgMask"))
        EventTriggerClick::Register(mask, DelegateUtils::GameObjectDelegate::Method(this, &GiftCodeExchangeView::OnClickButtonClose),
                                    true);
}

void GiftCodeExchangeView::OnDestroy() {
    HOTFIX_VOID(GiftCodeExchangeView, OnDestroy, 0);
    // The model outlives the view; its callback must not reach a destroyed one.
    if (m_model) m_model->RemoveDelegate(GetGUID());
    UIDialog::OnDestroy();
}

void GiftCodeExchangeView::OnModelDataRefreshDelegate(int32_t ty, std::any param) {
    HOTFIX_VOID(GiftCodeExchangeView, OnModelDataRefreshDelegate, 0, ty, param);
    // The model raises nothing for an error result, so a refused code stays in the field and can
    // be corrected.
    if (ty == GiftCodeExchangeModel::SUCCESS && m_InputField) m_InputField->SetText("");
}

void GiftCodeExchangeView::OnClickButtonSend(engine::GameObject* gobj) {
    HOTFIX_VOID(GiftCodeExchangeView, OnClickButtonSend, 0, gobj);
    if (!m_InputField) {
        Log::LogError("can not find 'InputField'");
        return;
    }
    // Trimming comes before the empty test, so a field holding only spaces counts as empty: it
    // brings up the message and sends nothing, while " AB12 " goes out as "AB12".
    const std::string code = strings::Trim(m_InputField->text());
    if (code.empty()) {
        MsgBoxOkView::Show(kTextEmptyCode, true);
        return;
    }
    MsgProxyManager::GetRequired<GiftCodeMsgProxy>()->SendGiftCodeExchangeREQ(code);
}

void GiftCodeExchangeView::OnClickButtonClose(engine::GameObject* gobj) {
    HOTFIX_VOID(GiftCodeExchangeView, OnClickButtonClose, 0, gobj);
    UIManager::GetInstance()->Close(mWindowName);
}

}  // namespace client
