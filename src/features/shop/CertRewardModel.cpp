#include "features/shop/CertRewardModel.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "features/shop/CommonRewardParam.h"
#include "features/shop/UICommonReward.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

CertRewardModel::CertRewardModel() { HOTFIX_CTOR(CertRewardModel, 0); }

void CertRewardModel::RefreshStatus() {
    HOTFIX_VOID(CertRewardModel, RefreshStatus, 0);
    StandIn::Record("CertRewardModel.RefreshStatus");
    InvokeDelegates(1000);
}

void CertRewardModel::ONPBSetttinInfo(std::shared_ptr<tvrprotocol::PBSettingInfo> info) {
    HOTFIX_VOID(CertRewardModel, ONPBSetttinInfo, 0, info);
    if (!info) {
        StandIn::Record("CertRewardModel.ONPBSetttinInfo(none)");
        return;
    }
    StandIn::Record(std::string("CertRewardModel.ONPBSetttinInfo(") + (info->nameIdentification ? "1" : "0") + ", " +
                    (info->phoneIdentification ? "1" : "0") + ")");
    nameIdentificationGained = info->nameIdentification;
    phoneIdentificationGained = info->phoneIdentification;
}

void CertRewardModel::OnPBSetting(std::shared_ptr<tvrprotocol::PBSettingACK> ack) {
    HOTFIX_VOID(CertRewardModel, OnPBSetting, 0, ack);
    if (!ack) return;
    nameIdentificationGained = ack->nameIdentification;
    phoneIdentificationGained = ack->phoneIdentification;
    InvokeDelegates(1000);
    UIManager::GetInstance()->Close("UIAuthentication_Reward");
}

std::shared_ptr<CommonRewardParam> CertRewardModel::GetCommonReward(uint32_t type) {
    HOTFIX_FN(CertRewardModel, GetCommonReward, 0, type);
    StandIn::Record("CertRewardModel.GetCommonReward(" + std::to_string(type) + ")");
    auto it = mStandInRewards.find(type);
    return it == mStandInRewards.end() ? nullptr : it->second;
}

bool CertRewardModel::UserCertAwardExist() {
    HOTFIX_FN(CertRewardModel, UserCertAwardExist, 0);
    return mChannelGrants && !nameIdentificationGained;
}

bool CertRewardModel::PhoneBindAwardExist() {
    HOTFIX_FN(CertRewardModel, PhoneBindAwardExist, 0);
    return mChannelGrants && !phoneIdentificationGained;
}

void CertRewardModel::ShowAwardShowView(uint32_t type) {
    HOTFIX_VOID(CertRewardModel, ShowAwardShowView, 0, type);
    StandIn::Record("CertRewardModel.ShowAwardShowView(" + std::to_string(type) + ")");
    UICommonReward::Show(GetCommonReward(type));
}

void CertRewardModel::StandInSetChannelGrants(bool grants) {
    HOTFIX_VOID(CertRewardModel, StandInSetChannelGrants, 0, grants);
    mChannelGrants = grants;
}

void CertRewardModel::StandInSetCommonReward(uint32_t type, std::shared_ptr<CommonRewardParam> param) {
    HOTFIX_VOID(CertRewardModel, StandInSetCommonReward, 0, type, param);
    if (param) {
        mStandInRewards[type] = std::move(param);
    } else {
        mStandInRewards.erase(type);
    }
}

}  // namespace client
