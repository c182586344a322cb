#pragma once
// The reward for phone binding and identity certification. Stand-in (docs/stand-ins.md):
// RefreshStatus, and the role record's settings recorded; GetCommonReward gives the record a
// test set for the gift type.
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
    CertRewardModel();
    // The SDK's certification and binding status changed: notifies the event 1000.
    void RefreshStatus();
    // The certification and binding flags of the role record's settings, taken as if a settings
    // reply had brought them.
    void ONPBSetttinInfo(std::shared_ptr<tvrprotocol::PBSettingInfo> info);
    // The reward choice record of a gift type; none when the type has no gift row.
    std::shared_ptr<CommonRewardParam> GetCommonReward(uint32_t type);
    // ---- the settings reply: the flags are the rewards already gained; notifies 1000 and closes
    // the reward dialog. None is ignored.
    void OnPBSetting(std::shared_ptr<tvrprotocol::PBSettingACK> ack);
    bool nameIdentificationGained = false;
    bool phoneIdentificationGained = false;

    // ---- stand-in control: the record GetCommonReward gives for the type (none removes it)
    void StandInSetCommonReward(uint32_t type, std::shared_ptr<CommonRewardParam> param);

private:
    std::map<uint32_t, std::shared_ptr<CommonRewardParam>> mStandInRewards;
};

}  // namespace client
