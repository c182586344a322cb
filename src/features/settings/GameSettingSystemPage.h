#pragma once
// The system page of the settings screen: the notification, share, stamina and face-tracking
// switches, the questions page, the gift code and the certification and phone-binding rewards.
#include <cstdint>
#include <memory>

#include "engine/scene/GameObject.h"

namespace engine {
class InputField;
}

namespace client {

class CertRewardModel;
class GameSettingView;
class GlobalPrefsModel;

class GameSettingSystemPage {
public:
    // The localized tip for an empty gift code.
    static constexpr uint32_t TEXT_EMPTY_GIFT_CODE = 185;
    // The reward types of the certification reward dialog.
    static constexpr uint32_t CERT_REWARD_USER_CERT = 2;
    static constexpr uint32_t CERT_REWARD_PHONE_BIND = 3;

    explicit GameSettingSystemPage(GameSettingView* view);

    // Binds the page's controls on the screen's template; the reward buttons show at once.
    void Awake();
    void RefreshSystemOptions();
    void RefreshAwardsState();
    void OnSystemNotifyChanged(bool isOn);
    void OnShareChanged(bool isOn);
    void OnStaminaNotifyChanged(bool isOn);
    void OnFaceCameraToggleChanged(engine::GameObject* go, bool isOn);
    void OnClickQA(engine::GameObject* go);
    void OnButtonGiftCodeCallback(engine::GameObject* go);
    void OnClickBtnUserCert(engine::GameObject* go);
    void OnClickBtnPhoneBind(engine::GameObject* go);
    // A code was exchanged: the field empties.
    void OnGiftCodeExchanged();
    std::shared_ptr<CertRewardModel> Model();

private:
    GameSettingView* mView;
    std::shared_ptr<GlobalPrefsModel> m_GlobalePrefs;
    engine::Ref<engine::GameObject> m_ToggleSystemNotify;
    engine::Ref<engine::GameObject> m_ToggleShare;
    engine::Ref<engine::GameObject> m_ToggleStaminaNotify;
    engine::Ref<engine::GameObject> m_ToggleFaceTracking;
    engine::Ref<engine::GameObject> m_buttonQA;
    engine::Ref<engine::GameObject> m_BtnGiftCode;
    engine::Ref<engine::InputField> m_InputField;
    engine::Ref<engine::GameObject> m_BtnUserCert;
    engine::Ref<engine::GameObject> m_BtnPhoneBind;
    std::shared_ptr<CertRewardModel> m_Model;
};

}  // namespace client
