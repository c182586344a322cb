#pragma once
// The reward for phone binding and identity certification. Stand-in (docs/stand-ins.md):
// RefreshStatus, and the role record's settings recorded and kept as the gained flags;
// GetCommonReward gives the record a test set for the gift type; whether the platform channel
// grants these rewards is a test control (off: the headless client has no channel).
#include <cstdint>
#include <map>
#include <memory>

#include "core/IModel.h"

namespace tvrprotocol {
struct PBSettingInfo;
struct PBSettingACK;
}

namespace client {

struct CommonRewardParam;

class CertRewardModel : public IModel {
public:
    // The status event: the rewards' availability changed.
    static constexpr int32_t REFRES_STATUS = 1000;

    CertRewardModel();
    // The SDK's certification and binding status changed: notifies the event 1000.
    void RefreshStatus();
    // The certification and binding flags of the role record's settings, taken as if a settings
    // reply had brought them.
    void ONPBSetttinInfo(std::shared_ptr<tvrprotocol::PBSettingInfo> info);
    // The reward choice record of a gift type; none when the type has no gift row.
    std::shared_ptr<CommonRewardParam> GetCommonReward(uint32_t type);
    // A reward is offered while the channel grants it and it has not been gained.
    bool UserCertAwardExist();
    bool PhoneBindAwardExist();
    // Opens the reward dialog with the record of the type (2 certification, 3 phone binding).
    void ShowAwardShowView(uint32_t type);
    // ---- stand-in control: whether the platform channel grants these rewards
    void StandInSetChannelGrants(bool grants);
    // ---- the settings reply: the flags are the rewards already gained; notifies 1000 and closes
    // the reward dialog. None is ignored.
    void OnPBSetting(std::shared_ptr<tvrprotocol::PBSettingACK> ack);
    bool nameIdentificationGained = false;
    bool phoneIdentificationGained = false;

    // ---- stand-in control: the record GetCommonReward gives for the type (none removes it)
    void StandInSetCommonReward(uint32_t type, std::shared_ptr<CommonRewardParam> param);

private:
    bool mChannelGrants = false;
    std::map<uint32_t, std::shared_ptr<CommonRewardParam>> mStandInRewards;
};

}  // namespace client
