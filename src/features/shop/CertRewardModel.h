#pragma once
// The one-time rewards for the account's real-name certification (type 2) and phone binding
// (type 3), on the channels that grant them: the reward dialog, the SDK's pages, and the claim.
// The gained flags come only from the server (the role record's settings and each settings
// reply), so a refused claim leaves the offer standing.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hook.h"
#include "core/IModel.h"

namespace tvrprotocol {
struct PBSettingInfo;
struct PBSettingACK;
}  // namespace tvrprotocol

namespace client {

struct CommonRewardParam;

class CertRewardModel : public IModel {
public:
    // The status event: the rewards' availability changed.
    static constexpr int32_t REFRES_STATUS = 1000;
    static constexpr uint32_t TYPE_CERT = 2;
    static constexpr uint32_t TYPE_PHONE_BIND = 3;

    // Sends the settings request with both flags (the settings proxy, a floor above, sends it).
    using SendSettingHook = Hook<void(bool nameIdentification, bool phoneIdentification)>;
    static inline SendSettingHook sSendSettingHook{"CertRewardModel:SendSettingREQ"};

    CertRewardModel();
    // The SDK's certification and binding status changed: notifies the event 1000.
    void RefreshStatus();
    // The role record's settings, handled as a settings reply; none is ignored.
    void ONPBSetttinInfo(std::shared_ptr<tvrprotocol::PBSettingInfo> info);
    // The settings reply: the flags are the rewards already gained; notifies 1000 and closes the
    // reward dialog. None is ignored.
    void OnPBSetting(std::shared_ptr<tvrprotocol::PBSettingACK> ack);
    // The channels of these rewards: "ios" by name or 9 by id.
    bool IsChannelValid();
    bool UserCertAwardExist();
    bool PhoneBindAwardExist();
    // Opens the reward dialog with the record of the type.
    void ShowAwardShowView(uint32_t type);
    // The reward dialog's record of the type from its gift row; none without a row.
    std::shared_ptr<CommonRewardParam> GetCommonReward(uint32_t type);
    // Whether the SDK says the step of the type is done (false for another type).
    bool IsRewardValid(uint32_t type);
    void OnSelectedCallback(std::any param, bool confirmed);
    // Claims the reward of the type: the request carries it as gained; the flags wait for the reply.
    void TryGetReward(uint32_t type);
    void TryShowRewardLink(uint32_t type);
    // Both flags survive it.
    void Reset() override;

    bool m_IsCertRewardGained = false;
    bool m_IsBindRewardGained = false;

    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(CertRewardModel);
};

}  // namespace client
