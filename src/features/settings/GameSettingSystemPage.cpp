/*
 * Runs the system page of the settings screen: notification, share and face-tracking switches, the
 * help link, gift codes and the two certification awards. Awake fetches the models, binds the
 * controls and ends by showing the award buttons; RefreshSystemOptions then loads the stored
 * switch values, so it needs Awake first. Switch changes go straight to the preferences, while a
 * gift code is trimmed, checked for emptiness and sent to the server. The input field keeps its
 * text until OnGiftCodeExchanged clears it.
 */
#include "features/settings/GameSettingSystemPage.h"

#include <optional>
#include <string>

#include "config/TextManager.h"
#include "config/launch/ConfigManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/MakeupUtil.h"
#include "core/ModelManager.h"
#include "core/ModelUtils.h"
#include "engine/base/Application.h"
#include "engine/ui/InputField.h"
#include "features/player/GlobalPrefsModel.h"
#include "features/player/UserPrefsModel.h"
#include "features/settings/GameSettingView.h"
#include "features/shop/CertRewardModel.h"
#include "features/shop/GiftCodeMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

// Blanks at both ends, the ideographic and the no-break space among them.
std::string Trimmed(const std::string& text) {
    // Strings and not characters, because in UTF-8 the ideographic space takes three bytes and the
    // no-break space two.
    static const std::string kBlanks[] = {" ", "\t", "\r", "\n", "\v", "\f", "\xE3\x80\x80", "\xC2\xA0"};
    size_t begin = 0, end = text.size();
    // Passes repeat until one removes nothing, so mixed blanks go in whatever order they stand.
    // With an ideographic space, a space, "AB1" and a tab (8 bytes), the first pass moves begin to
    // 3, the second to 4, and the third stops.
    for (bool cut = true; cut && begin < end;) {
        cut = false;
        for (const std::string& b : kBlanks)
            if (text.compare(begin, b.size(), b) == 0 && begin + b.size() <= end) {
                begin += b.size();
                cut = true;
            }
    }
    // The same from the back: in that example the tab moves end from 8 to 7, and the result is the
    // 3 bytes "AB1". For text made only of blanks begin has already reached end, so this loop is
    // skipped and the result is empty.
    for (bool cut = true; cut && begin < end;) {
        cut = false;
        // The length test comes first, so the unsigned subtraction cannot wrap and a match cannot
        // reach back past begin.
        for (const std::string& b : kBlanks)
            if (end - begin >= b.size() && text.compare(end - b.size(), b.size(), b) == 0) {
                end -= b.size();
                cut = true;
            }
    }
    return text.substr(begin, end - begin);
}

}  // namespace

GameSettingSystemPage::GameSettingSystemPage(GameSettingView* view) : mView(view) {
    HOTFIX_CTOR(GameSettingSystemPage, 0, view);
}

// Null until Awake has fetched the model.
std::shared_ptr<CertRewardModel> GameSettingSystemPage::Model() {
    HOTFIX_FN(GameSettingSystemPage, Model, 0);
    return m_Model;
}

void GameSettingSystemPage::Awake() {
    HOTFIX_VOID(GameSettingSystemPage, Awake, 0);
    m_GlobalePrefs = ModelManager::GetRequired<GlobalPrefsModel>();
    m_Model = ModelManager::GetRequired<CertRewardModel>();
    // Registered under the view's GUID, and the call goes to the view's OnCertRewardRefresh, not
    // to this page.
    m_Model->AddDelegate(mView->GetGUID(), ModelUtils::TypeDelegate::Method(mView, &GameSettingView::OnCertRewardRefresh));
    // The callbacks go with the screen's object, as its own would.
    auto toggle = [this](void (GameSettingSystemPage::*on)(bool)) {
        return DelegateUtils::BoolDelegate::Bind(mView, [this, on](bool isOn) { (this->*on)(isOn); });
    };
    // Like the toggle helper, this captures the bare page pointer, so the page must outlive the
    // registered callbacks.
    auto click = [this](void (GameSettingSystemPage::*on)(engine::GameObject*)) {
        return DelegateUtils::GameObjectDelegate::Bind(mView, [this, on](engine::GameObject* go) { (this->*on)(go); });
    };
    m_ToggleSystemNotify = mView->GetItem(mView->GetItem("System"), "Toggle");
    m_ToggleShare = mView->GetItem(mView->GetItem("Share"), "Toggle");
    m_ToggleStaminaNotify = mView->GetItem(mView->GetItem("Stamina"), "Toggle");
    mView->RegisterToggleValueChanged(m_ToggleSystemNotify.get(), toggle(&GameSettingSystemPage::OnSystemNotifyChanged));
    mView->RegisterToggleValueChanged(m_ToggleShare.get(), toggle(&GameSettingSystemPage::OnShareChanged));
    mView->RegisterToggleValueChanged(m_ToggleStaminaNotify.get(), toggle(&GameSettingSystemPage::OnStaminaNotifyChanged));
    engine::GameObject* faceRow = mView->GetItem("FaceCamera");
    m_ToggleFaceTracking = mView->GetItem(faceRow, "Toggle");
    // On a device without face tracking the row is hidden, but the switch is still looked up and
    // bound like the others.
    mView->ShowItem(faceRow, Corvid::MakeupUtil::IsDeviceSupportFaceTracking());
    // The handler also takes the switch's object, which the generic toggle helper does not supply,
    // so a separate lambda captures a reference to it.
    engine::Ref<engine::GameObject> faceToggle = m_ToggleFaceTracking;
    mView->RegisterToggleValueChanged(m_ToggleFaceTracking.get(),
                                      DelegateUtils::BoolDelegate::Bind(mView, [this, faceToggle](bool isOn) {
                                          OnFaceCameraToggleChanged(faceToggle.get(), isOn);
                                      }));
    m_buttonQA = mView->GetItem("QA");
    mView->RegisterButtonClick(m_buttonQA.get(), click(&GameSettingSystemPage::OnClickQA));
    m_BtnGiftCode = mView->GetItem("ButtonCollect");
    // The configuration decides whether the gift code button is visible; its click handler is
    // bound either way.
    mView->ShowItem(m_BtnGiftCode.get(), ConfigManager::GetInstance()->IsGiftCodeEnable());
    mView->RegisterButtonClick(m_BtnGiftCode.get(), click(&GameSettingSystemPage::OnButtonGiftCodeCallback));
    // A missing input node leaves m_InputField empty, which both gift code methods check for.
    if (engine::GameObject* input = mView->GetItem("InputField")) m_InputField = input->GetComponent<engine::InputField>();
    m_BtnUserCert = mView->GetItem("Authentication");
    m_BtnPhoneBind = mView->GetItem("Binding");
    // Has to stay after the two award buttons are looked up, since it shows or hides them and
    // binds their clicks.
    RefreshAwardsState();
}

void GameSettingSystemPage::RefreshSystemOptions() {
    HOTFIX_VOID(GameSettingSystemPage, RefreshSystemOptions, 0);
    mView->SetToggleEnable(m_ToggleSystemNotify.get(), m_GlobalePrefs->SystemNotifyEnabled());
    mView->SetToggleEnable(m_ToggleShare.get(), m_GlobalePrefs->ShareEnabled());
    mView->SetToggleEnable(m_ToggleStaminaNotify.get(), m_GlobalePrefs->StaminaNotifyEnabled());
    // Face tracking is kept in the user preferences, unlike the three switches above, which use
    // the global ones.
    mView->SetToggleEnable(m_ToggleFaceTracking.get(), ModelManager::GetRequired<UserPrefsModel>()->EnableFaceTracking());
}

// Shows each award button only while its award exists. The click is bound here and not in Awake,
// so it is registered only when ShowItem succeeds and the award is there.
void GameSettingSystemPage::RefreshAwardsState() {
    HOTFIX_VOID(GameSettingSystemPage, RefreshAwardsState, 0);
    if (mView->ShowItem(m_BtnUserCert.get(), m_Model->UserCertAwardExist()) && m_Model->UserCertAwardExist())
        mView->RegisterButtonClick(m_BtnUserCert.get(), DelegateUtils::GameObjectDelegate::Bind(
                                                            mView, [this](engine::GameObject* go) { OnClickBtnUserCert(go); }));
    if (mView->ShowItem(m_BtnPhoneBind.get(), m_Model->PhoneBindAwardExist()) && m_Model->PhoneBindAwardExist())
        mView->RegisterButtonClick(m_BtnPhoneBind.get(), DelegateUtils::GameObjectDelegate::Bind(
                                                             mView, [this](engine::GameObject* go) { OnClickBtnPhoneBind(go); }));
}

void GameSettingSystemPage::OnSystemNotifyChanged(bool isOn) {
    HOTFIX_VOID(GameSettingSystemPage, OnSystemNotifyChanged, 0, isOn);
    m_GlobalePrefs->SetSystemNotifyEnabled(isOn);
}

void GameSettingSystemPage::OnShareChanged(bool isOn) {
    HOTFIX_VOID(GameSettingSystemPage, OnShareChanged, 0, isOn);
    m_GlobalePrefs->SetShareEnabled(isOn);
}

void GameSettingSystemPage::OnStaminaNotifyChanged(bool isOn) {
    HOTFIX_VOID(GameSettingSystemPage, OnStaminaNotifyChanged, 0, isOn);
    m_GlobalePrefs->SetStaminaNotifyEnabled(isOn);
}

void GameSettingSystemPage::OnFaceCameraToggleChanged(engine::GameObject* go, bool isOn) {
    HOTFIX_VOID(GameSettingSystemPage, OnFaceCameraToggleChanged, 0, go, isOn);
    ModelManager::GetRequired<UserPrefsModel>()->SetEnableFaceTracking(isOn);
}

void GameSettingSystemPage::OnClickQA(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingSystemPage, OnClickQA, 0, go);
    std::optional<std::string> url = ConfigManager::GetInstance()->QuestionsUrl();
    // An address that is absent or empty makes the click do nothing.
    if (url && !url->empty()) engine::Application::OpenURL(*url);
}

// Three outcomes: a missing field logs an error, a code of nothing but blanks shows the localized
// tip, and otherwise the trimmed code is sent. Blanks inside the code are kept.
void GameSettingSystemPage::OnButtonGiftCodeCallback(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingSystemPage, OnButtonGiftCodeCallback, 0, go);
    if (!m_InputField) {
        Log::LogError("can not find 'InputField'");
        return;
    }
    const std::string code = Trimmed(m_InputField->text());
    if (code.empty()) {
        BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(TEXT_EMPTY_GIFT_CODE, true), nullptr);
        return;
    }
    MsgProxyManager::GetRequired<GiftCodeMsgProxy>()->SendGiftCodeExchangeREQ(code);
}

void GameSettingSystemPage::OnClickBtnUserCert(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingSystemPage, OnClickBtnUserCert, 0, go);
    // Both award clicks open the same view of the reward model; only the constant tells it which
    // award is meant.
    m_Model->ShowAwardShowView(CERT_REWARD_USER_CERT);
}

void GameSettingSystemPage::OnClickBtnPhoneBind(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingSystemPage, OnClickBtnPhoneBind, 0, go);
    m_Model->ShowAwardShowView(CERT_REWARD_PHONE_BIND);
}

// Empties the field after an exchange, so the used code is not left there to be sent again.
void GameSettingSystemPage::OnGiftCodeExchanged() {
    HOTFIX_VOID(GameSettingSystemPage, OnGiftCodeExchanged, 0);
    if (m_InputField) m_InputField->SetText(std::string());
}

}  // namespace client
