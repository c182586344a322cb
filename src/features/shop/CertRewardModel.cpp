/*
 * Tracks whether the certification and phone-binding rewards were claimed, and runs the dialog
 * that offers them. Both settings messages end in OnPBSetting, which stores the flags, notifies
 * the listeners and closes the reward dialog. From the dialog, OnSelectedCallback either claims
 * the reward, if the SDK says the condition is met, or opens the SDK's page for meeting it.
 */
#include "features/shop/CertRewardModel.h"

#include <utility>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/TextConst.h"
#include "features/shop/CommonRewardParam.h"
#include "features/shop/GiftModel.h"
#include "features/shop/UICommonReward.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

constexpr int32_t kCertRewardChannelId = 9;

KestrelSDKAgent* CertRewardSdk() { return KestrelSDKAgent::GetInstance(); }

}  // namespace

HOTFIX_EXPOSE(CertRewardModel, BaseProxy_Reset, m_IsCertRewardGained, m_IsBindRewardGained);

CertRewardModel::CertRewardModel() { HOTFIX_CTOR(CertRewardModel, 0); }

void CertRewardModel::RefreshStatus() {
    HOTFIX_VOID(CertRewardModel, RefreshStatus, 0);
    InvokeDelegates(REFRES_STATUS);
}

void CertRewardModel::ONPBSetttinInfo(std::shared_ptr<tvrprotocol::PBSettingInfo> info) {
    HOTFIX_VOID(CertRewardModel, ONPBSetttinInfo, 0, info);
    if (!info) return;
    // Repacked as a reply so that the settings info takes the same path as an answer to a claim,
    // including the event and the closing of the dialog.
    auto ack = std::make_shared<tvrprotocol::PBSettingACK>();
    ack->nameIdentification = info->nameIdentification;
    ack->phoneIdentification = info->phoneIdentification;
    OnPBSetting(ack);
}

void CertRewardModel::OnPBSetting(std::shared_ptr<tvrprotocol::PBSettingACK> ack) {
    HOTFIX_VOID(CertRewardModel, OnPBSetting, 0, ack);
    if (!ack) return;
    // Both flags are stored before RefreshStatus, because listeners ask UserCertAwardExist and
    // PhoneBindAwardExist for the new state.
    m_IsCertRewardGained = ack->nameIdentification;
    m_IsBindRewardGained = ack->phoneIdentification;
    RefreshStatus();
    UIManager::GetInstance()->Close("UIAuthentication_Reward");
}

bool CertRewardModel::IsChannelValid() {
    HOTFIX_FN(CertRewardModel, IsChannelValid, 0);
    KestrelSDKAgent* sdk = CertRewardSdk();
    // Either match is enough: the channel name "ios" or the channel id. Without an SDK the channel
    // counts as not valid, and neither reward is offered.
    return sdk && (sdk->GetChannelName() == "ios" || sdk->GetChannelID() == kCertRewardChannelId);
}

bool CertRewardModel::UserCertAwardExist() {
    HOTFIX_FN(CertRewardModel, UserCertAwardExist, 0);
    return IsChannelValid() && !m_IsCertRewardGained;
}

bool CertRewardModel::PhoneBindAwardExist() {
    HOTFIX_FN(CertRewardModel, PhoneBindAwardExist, 0);
    return IsChannelValid() && !m_IsBindRewardGained;
}

void CertRewardModel::ShowAwardShowView(uint32_t type) {
    HOTFIX_VOID(CertRewardModel, ShowAwardShowView, 0, type);
    UICommonReward::Show(GetCommonReward(type));
}

std::shared_ptr<CommonRewardParam> CertRewardModel::GetCommonReward(uint32_t type) {
    HOTFIX_FN(CertRewardModel, GetCommonReward, 0, type);
    // The reward type doubles as the gift's id, so each type needs a gift row of the same number;
    // otherwise there is no dialog content and the result is null.
    std::shared_ptr<DBRGIFT> gift = ModelManager::GetRequired<GiftModel>()->GetDBRGIFT(type);
    // The lookup gives an empty record for an id without a row.
    if (!gift || gift->id == 0) return nullptr;
    auto param = std::make_shared<CommonRewardParam>();
    param->ExternParam = type;
    // Holds a plain `this`, so the model has to outlive the dialog that keeps this parameter.
    param->OnSelectedCallback = [this](std::any p, bool confirmed) { OnSelectedCallback(std::move(p), confirmed); };
    param->TitleTextID = gift->text_gift_name;
    param->SubTitleTextID = gift->text_desc;
    param->Rewards = gift->list;
    // The label is fixed when the dialog is built, but OnSelectedCallback tests the condition
    // again. A player who certifies while it is open still sees GO, yet confirming claims the
    // reward.
    param->TextRight = IsRewardValid(type) ? TextConst::GET : TextConst::GO;
    param->TextLeft = TextConst::MAKEUP_CANCEL;
    return param;
}

bool CertRewardModel::IsRewardValid(uint32_t type) {
    HOTFIX_FN(CertRewardModel, IsRewardValid, 0, type);
    KestrelSDKAgent* sdk = CertRewardSdk();
    if (!sdk) return false;
    if (type == TYPE_PHONE_BIND) return sdk->IsUserBindCellPhonoe();
    if (type == TYPE_CERT) return sdk->IsUserRealInfoCert();
    return false;
}

void CertRewardModel::OnSelectedCallback(std::any param, bool confirmed) {
    HOTFIX_VOID(CertRewardModel, OnSelectedCallback, 0, param, confirmed);
    if (!confirmed) return;
    // The pointer form gives null on a mismatch instead of throwing. The match is exact: an
    // int32_t holding the same number is ignored.
    const auto* type = std::any_cast<uint32_t>(&param);
    if (!type) return;
    if (IsRewardValid(*type))
        TryGetReward(*type);
    else
        TryShowRewardLink(*type);
}

void CertRewardModel::TryGetReward(uint32_t type) {
    HOTFIX_VOID(CertRewardModel, TryGetReward, 0, type);
    // Another type would match neither test below and merely send the present flags back. With
    // binding already gained, a certification claim sends true, true; with neither gained it sends
    // true, false.
    if (type != TYPE_CERT && type != TYPE_PHONE_BIND) return;
    // The claimed reward goes out as gained; the flags themselves change only with the reply,
    // so a claim the server refuses keeps the offer.
    sSendSettingHook(m_IsCertRewardGained || type == TYPE_CERT, m_IsBindRewardGained || type == TYPE_PHONE_BIND);
}

// Opens the SDK's own page and claims nothing. The reward needs a second confirmation once
// IsRewardValid turns true.
void CertRewardModel::TryShowRewardLink(uint32_t type) {
    HOTFIX_VOID(CertRewardModel, TryShowRewardLink, 0, type);
    KestrelSDKAgent* sdk = CertRewardSdk();
    if (!sdk) return;
    if (type == TYPE_PHONE_BIND)
        sdk->ShowUserBindCellPhone();
    else if (type == TYPE_CERT)
        sdk->ShowUserRealInfoCertification();
}

void CertRewardModel::Reset() {
    HOTFIX_VOID(CertRewardModel, Reset, 0);
}

}  // namespace client
