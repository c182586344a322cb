#include "protocol/messages/PhoneMessages.h"

#include "protocol/CodecImpl.h"

namespace tvrprotocol {

std::string_view PBFMRecordData::WireName() const { return kWireName; }
std::string_view PBFMChoiceData::WireName() const { return kWireName; }
std::string_view PBFMRecordsNOTIFY::WireName() const { return kWireName; }
std::string_view PBFMAddNOTIFY::WireName() const { return kWireName; }
std::string_view PBFMModifyNOTIFY::WireName() const { return kWireName; }
std::string_view PBFMViewREQ::WireName() const { return kWireName; }
std::string_view PBFMViewACK::WireName() const { return kWireName; }
std::string_view PBFMChoiceREQ::WireName() const { return kWireName; }
std::string_view PBFMChoiceACK::WireName() const { return kWireName; }
std::string_view PBFMCompletedREQ::WireName() const { return kWireName; }
std::string_view PBFMCompletedACK::WireName() const { return kWireName; }
std::string_view PBFMResetREQ::WireName() const { return kWireName; }
std::string_view PBFMResetACK::WireName() const { return kWireName; }
std::string_view PBFMHungupREQ::WireName() const { return kWireName; }
std::string_view PBFMHungupACK::WireName() const { return kWireName; }
std::string_view PBWeiBo::WireName() const { return kWireName; }
std::string_view PBWeiBoName::WireName() const { return kWireName; }
std::string_view PBWeiBoEnterSystemREQ::WireName() const { return kWireName; }
std::string_view PBWeiBoEnterSystemACK::WireName() const { return kWireName; }
std::string_view PBWeiBoNOTIFY::WireName() const { return kWireName; }
std::string_view PBWeiBoAddNOTIFY::WireName() const { return kWireName; }
std::string_view PBWeiBoModifyNOTIFY::WireName() const { return kWireName; }
std::string_view PBWeiBoNameNOTIFY::WireName() const { return kWireName; }
std::string_view PBWeiBoRefreshREQ::WireName() const { return kWireName; }
std::string_view PBWeiBoRefreshACK::WireName() const { return kWireName; }
std::string_view PBWeiBoPostREQ::WireName() const { return kWireName; }
std::string_view PBWeiBoPostACK::WireName() const { return kWireName; }
std::string_view PBWeiBoCommentPostREQ::WireName() const { return kWireName; }
std::string_view PBWeiBoCommentPostACK::WireName() const { return kWireName; }
std::string_view PBWeiBoLikeREQ::WireName() const { return kWireName; }
std::string_view PBWeiBoLikeACK::WireName() const { return kWireName; }
std::string_view PBWeiBoLikeCountsUploadREQ::WireName() const { return kWireName; }
std::string_view PBWeiBoLikeCountsUploadACK::WireName() const { return kWireName; }
std::string_view PBWeiBoLookAtREQ::WireName() const { return kWireName; }
std::string_view PBWeiBoLookCommentREQ::WireName() const { return kWireName; }
std::string_view PBWeiBoLookLikeREQ::WireName() const { return kWireName; }
std::string_view PBWeiBoLookAtACK::WireName() const { return kWireName; }
std::string_view PBWeiBoLookCommentACK::WireName() const { return kWireName; }
std::string_view PBWeiBoLookLikeACK::WireName() const { return kWireName; }
std::string_view PBWeiBoRenamePeopleREQ::WireName() const { return kWireName; }
std::string_view PBWeiBoRenamePeopleACK::WireName() const { return kWireName; }
std::string_view PBWeiBoResetREQ::WireName() const { return kWireName; }
std::string_view PBWeiBoResetACK::WireName() const { return kWireName; }
std::string_view PBWeiBoRemoveREQ::WireName() const { return kWireName; }
std::string_view PBWeiBoRemoveACK::WireName() const { return kWireName; }
std::string_view PBGetAccompanyInfoREQ::WireName() const { return kWireName; }
std::string_view PBGetAccompanyInfoACK::WireName() const { return kWireName; }
std::string_view PBChoice::WireName() const { return kWireName; }
std::string_view PBAccompanySetoutREQ::WireName() const { return kWireName; }
std::string_view PBAccompanySetoutACK::WireName() const { return kWireName; }
std::string_view PBEndMakeupREQ::WireName() const { return kWireName; }
std::string_view PBEndMakeupACK::WireName() const { return kWireName; }
std::string_view PBEnterAccompanyREQ::WireName() const { return kWireName; }
std::string_view PBEnterAccompanyACK::WireName() const { return kWireName; }
std::string_view PBAccompanyStatusNOTIFY::WireName() const { return kWireName; }
std::string_view PBEndAccompanyREQ::WireName() const { return kWireName; }
std::string_view PBEndAccompanyACK::WireName() const { return kWireName; }
std::string_view PBAccompanyBuyTimesREQ::WireName() const { return kWireName; }
std::string_view PBAccompanyBuyTimesACK::WireName() const { return kWireName; }
std::string_view PBAccompanyMakeUpGetREQ::WireName() const { return kWireName; }
std::string_view PBAccompanyMakeUpGetACK::WireName() const { return kWireName; }
std::string_view PBAccompanyMakeUpSaveREQ::WireName() const { return kWireName; }
std::string_view PBAccompanyMakeUpSaveACK::WireName() const { return kWireName; }
std::string_view PBDateEnterSysREQ::WireName() const { return kWireName; }
std::string_view PBDateEnterSysACK::WireName() const { return kWireName; }
std::string_view PBDateCopy::WireName() const { return kWireName; }
std::string_view PBDateOpenChapterREQ::WireName() const { return kWireName; }
std::string_view PBDateOpenChapterACK::WireName() const { return kWireName; }
std::string_view PBMakeUpData::WireName() const { return kWireName; }
std::string_view PBMakeUpGetREQ::WireName() const { return kWireName; }
std::string_view PBMakeUpGetACK::WireName() const { return kWireName; }
std::string_view PBMakeUpSaveREQ::WireName() const { return kWireName; }
std::string_view PBMakeUpSaveACK::WireName() const { return kWireName; }
std::string_view PBMakeUpBagNOTIFY::WireName() const { return kWireName; }
std::string_view PBMakeUpBagAddNOTIFY::WireName() const { return kWireName; }
std::string_view PBMakeUpRecycleNOTIFY::WireName() const { return kWireName; }
std::string_view PBMediaPlayerNOTIFY::WireName() const { return kWireName; }
std::string_view PBMediaPlayerSongsSyncREQ::WireName() const { return kWireName; }
std::string_view PBMediaPlayerSongsSyncACK::WireName() const { return kWireName; }
std::string_view PBMediaPlayerSetCurrentREQ::WireName() const { return kWireName; }
std::string_view PBMediaPlayerSetCurrentACK::WireName() const { return kWireName; }
std::string_view PBMediaPlayerSetPlayModeREQ::WireName() const { return kWireName; }
std::string_view PBMediaPlayerSetPlayModeACK::WireName() const { return kWireName; }

// Records of other families are instantiated with their own family.
extern template struct Codec<PBItemDis>;

template struct Codec<PBFMRecordData>;
template struct Codec<PBFMChoiceData>;
template struct Codec<PBFMRecordsNOTIFY>;
template struct Codec<PBFMAddNOTIFY>;
template struct Codec<PBFMModifyNOTIFY>;
template struct Codec<PBFMViewREQ>;
template struct Codec<PBFMViewACK>;
template struct Codec<PBFMChoiceREQ>;
template struct Codec<PBFMChoiceACK>;
template struct Codec<PBFMCompletedREQ>;
template struct Codec<PBFMCompletedACK>;
template struct Codec<PBFMResetREQ>;
template struct Codec<PBFMResetACK>;
template struct Codec<PBFMHungupREQ>;
template struct Codec<PBFMHungupACK>;
template struct Codec<PBWeiBo>;
template struct Codec<PBWeiBoName>;
template struct Codec<PBWeiBoEnterSystemREQ>;
template struct Codec<PBWeiBoEnterSystemACK>;
template struct Codec<PBWeiBoNOTIFY>;
template struct Codec<PBWeiBoAddNOTIFY>;
template struct Codec<PBWeiBoModifyNOTIFY>;
template struct Codec<PBWeiBoNameNOTIFY>;
template struct Codec<PBWeiBoRefreshREQ>;
template struct Codec<PBWeiBoRefreshACK>;
template struct Codec<PBWeiBoPostREQ>;
template struct Codec<PBWeiBoPostACK>;
template struct Codec<PBWeiBoCommentPostREQ>;
template struct Codec<PBWeiBoCommentPostACK>;
template struct Codec<PBWeiBoLikeREQ>;
template struct Codec<PBWeiBoLikeACK>;
template struct Codec<PBWeiBoLikeCountsUploadREQ>;
template struct Codec<PBWeiBoLikeCountsUploadACK>;
template struct Codec<PBWeiBoLookAtREQ>;
template struct Codec<PBWeiBoLookCommentREQ>;
template struct Codec<PBWeiBoLookLikeREQ>;
template struct Codec<PBWeiBoLookAtACK>;
template struct Codec<PBWeiBoLookCommentACK>;
template struct Codec<PBWeiBoLookLikeACK>;
template struct Codec<PBWeiBoRenamePeopleREQ>;
template struct Codec<PBWeiBoRenamePeopleACK>;
template struct Codec<PBWeiBoResetREQ>;
template struct Codec<PBWeiBoResetACK>;
template struct Codec<PBWeiBoRemoveREQ>;
template struct Codec<PBWeiBoRemoveACK>;
template struct Codec<PBGetAccompanyInfoREQ>;
template struct Codec<PBGetAccompanyInfoACK>;
template struct Codec<PBChoice>;
template struct Codec<PBAccompanySetoutREQ>;
template struct Codec<PBAccompanySetoutACK>;
template struct Codec<PBEndMakeupREQ>;
template struct Codec<PBEndMakeupACK>;
template struct Codec<PBEnterAccompanyREQ>;
template struct Codec<PBEnterAccompanyACK>;
template struct Codec<PBAccompanyStatusNOTIFY>;
template struct Codec<PBEndAccompanyREQ>;
template struct Codec<PBEndAccompanyACK>;
template struct Codec<PBAccompanyBuyTimesREQ>;
template struct Codec<PBAccompanyBuyTimesACK>;
template struct Codec<PBAccompanyMakeUpGetREQ>;
template struct Codec<PBAccompanyMakeUpGetACK>;
template struct Codec<PBAccompanyMakeUpSaveREQ>;
template struct Codec<PBAccompanyMakeUpSaveACK>;
template struct Codec<PBDateEnterSysREQ>;
template struct Codec<PBDateEnterSysACK>;
template struct Codec<PBDateCopy>;
template struct Codec<PBDateOpenChapterREQ>;
template struct Codec<PBDateOpenChapterACK>;
template struct Codec<PBMakeUpData>;
template struct Codec<PBMakeUpGetREQ>;
template struct Codec<PBMakeUpGetACK>;
template struct Codec<PBMakeUpSaveREQ>;
template struct Codec<PBMakeUpSaveACK>;
template struct Codec<PBMakeUpBagNOTIFY>;
template struct Codec<PBMakeUpBagAddNOTIFY>;
template struct Codec<PBMakeUpRecycleNOTIFY>;
template struct Codec<PBMediaPlayerNOTIFY>;
template struct Codec<PBMediaPlayerSongsSyncREQ>;
template struct Codec<PBMediaPlayerSongsSyncACK>;
template struct Codec<PBMediaPlayerSetCurrentREQ>;
template struct Codec<PBMediaPlayerSetCurrentACK>;
template struct Codec<PBMediaPlayerSetPlayModeREQ>;
template struct Codec<PBMediaPlayerSetPlayModeACK>;

}  // namespace tvrprotocol
