#pragma once
// The phone (conversations, blog), outings, dating chapters, dress-up and the music
// player.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Message.h"
#include "protocol/messages/RoleMessages.h"

namespace tvrprotocol {

enum class PBWeiBoType : int32_t {
    PLAYER = 1,
    NPC = 2,
};

enum class PBPlayMode : int32_t {
    ORDER = 1,
    SHUFFLE = 2,
};

template <>
struct EnumTraits<PBWeiBoType> {
    static constexpr std::string_view kWireName = "PBWeiBoType";
    static constexpr std::string_view kFullName = "tvrprotocol.PBWeiBoType";
    static constexpr bool IsMember(int32_t number) { return number == 1 || number == 2; }
};

template <>
struct EnumTraits<PBPlayMode> {
    static constexpr std::string_view kWireName = "PBPlayMode";
    static constexpr std::string_view kFullName = "tvrprotocol.PBPlayMode";
    static constexpr bool IsMember(int32_t number) { return number == 1 || number == 2; }
};

struct PBFMRecordData;
struct PBFMChoiceData;
struct PBFMRecordsNOTIFY;
struct PBFMAddNOTIFY;
struct PBFMModifyNOTIFY;
struct PBFMViewREQ;
struct PBFMViewACK;
struct PBFMChoiceREQ;
struct PBFMChoiceACK;
struct PBFMCompletedREQ;
struct PBFMCompletedACK;
struct PBFMResetREQ;
struct PBFMResetACK;
struct PBFMHungupREQ;
struct PBFMHungupACK;
struct PBWeiBo;
struct PBWeiBoName;
struct PBWeiBoEnterSystemREQ;
struct PBWeiBoEnterSystemACK;
struct PBWeiBoNOTIFY;
struct PBWeiBoAddNOTIFY;
struct PBWeiBoModifyNOTIFY;
struct PBWeiBoNameNOTIFY;
struct PBWeiBoRefreshREQ;
struct PBWeiBoRefreshACK;
struct PBWeiBoPostREQ;
struct PBWeiBoPostACK;
struct PBWeiBoCommentPostREQ;
struct PBWeiBoCommentPostACK;
struct PBWeiBoLikeREQ;
struct PBWeiBoLikeACK;
struct PBWeiBoLikeCountsUploadREQ;
struct PBWeiBoLikeCountsUploadACK;
struct PBWeiBoLookAtREQ;
struct PBWeiBoLookCommentREQ;
struct PBWeiBoLookLikeREQ;
struct PBWeiBoLookAtACK;
struct PBWeiBoLookCommentACK;
struct PBWeiBoLookLikeACK;
struct PBWeiBoRenamePeopleREQ;
struct PBWeiBoRenamePeopleACK;
struct PBWeiBoResetREQ;
struct PBWeiBoResetACK;
struct PBWeiBoRemoveREQ;
struct PBWeiBoRemoveACK;
struct PBGetAccompanyInfoREQ;
struct PBGetAccompanyInfoACK;
struct PBChoice;
struct PBAccompanySetoutREQ;
struct PBAccompanySetoutACK;
struct PBEndMakeupREQ;
struct PBEndMakeupACK;
struct PBEnterAccompanyREQ;
struct PBEnterAccompanyACK;
struct PBAccompanyStatusNOTIFY;
struct PBEndAccompanyREQ;
struct PBEndAccompanyACK;
struct PBAccompanyBuyTimesREQ;
struct PBAccompanyBuyTimesACK;
struct PBAccompanyMakeUpGetREQ;
struct PBAccompanyMakeUpGetACK;
struct PBAccompanyMakeUpSaveREQ;
struct PBAccompanyMakeUpSaveACK;
struct PBDateEnterSysREQ;
struct PBDateEnterSysACK;
struct PBDateCopy;
struct PBDateOpenChapterREQ;
struct PBDateOpenChapterACK;
struct PBMakeUpData;
struct PBMakeUpGetREQ;
struct PBMakeUpGetACK;
struct PBMakeUpSaveREQ;
struct PBMakeUpSaveACK;
struct PBMakeUpBagNOTIFY;
struct PBMakeUpBagAddNOTIFY;
struct PBMakeUpRecycleNOTIFY;
struct PBMediaPlayerNOTIFY;
struct PBMediaPlayerSongsSyncREQ;
struct PBMediaPlayerSongsSyncACK;
struct PBMediaPlayerSetCurrentREQ;
struct PBMediaPlayerSetCurrentACK;
struct PBMediaPlayerSetPlayModeREQ;
struct PBMediaPlayerSetPlayModeACK;

// Phone conversations

struct PBFMRecordData : Message {
    static constexpr std::string_view kWireName = "PBFMRecordData";

    uint32_t category = 0;
    uint32_t id = 0;
    uint32_t pid = 0;
    std::vector<std::shared_ptr<PBFMChoiceData>> records;
    bool completed = false;
    uint32_t time = 0;
    uint32_t current = 0;
    std::vector<uint32_t> views;
    uint32_t times = 0;

    using Fields = FieldList<
        Field<1, &PBFMRecordData::category, Required>,
        Field<2, &PBFMRecordData::id, Required>,
        Field<3, &PBFMRecordData::pid>,
        Field<4, &PBFMRecordData::records>,
        Field<5, &PBFMRecordData::completed>,
        Field<6, &PBFMRecordData::time>,
        Field<7, &PBFMRecordData::current>,
        Field<8, &PBFMRecordData::views>,
        Field<9, &PBFMRecordData::times>>;

    std::string_view WireName() const override;
};

struct PBFMChoiceData : Message {
    static constexpr std::string_view kWireName = "PBFMChoiceData";

    uint32_t qid = 0;
    uint32_t aid = 0;
    uint32_t val = 0;
    uint32_t accept = 0;
    uint32_t current = 0;

    using Fields = FieldList<
        Field<1, &PBFMChoiceData::qid, Required>,
        Field<2, &PBFMChoiceData::aid, Required>,
        Field<3, &PBFMChoiceData::val>,
        Field<4, &PBFMChoiceData::accept>,
        Field<5, &PBFMChoiceData::current>>;

    std::string_view WireName() const override;
};

struct PBFMRecordsNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBFMRecordsNOTIFY";

    std::vector<std::shared_ptr<PBFMRecordData>> list;

    using Fields = FieldList<
        Field<1, &PBFMRecordsNOTIFY::list>>;

    std::string_view WireName() const override;
};

struct PBFMAddNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBFMAddNOTIFY";

    std::shared_ptr<PBFMRecordData> data;

    using Fields = FieldList<
        Field<1, &PBFMAddNOTIFY::data>>;

    std::string_view WireName() const override;
};

struct PBFMModifyNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBFMModifyNOTIFY";

    std::shared_ptr<PBFMRecordData> data;

    using Fields = FieldList<
        Field<1, &PBFMModifyNOTIFY::data>>;

    std::string_view WireName() const override;
};

struct PBFMViewREQ : Message {
    static constexpr std::string_view kWireName = "PBFMViewREQ";

    uint32_t category = 0;
    uint32_t id = 0;
    uint32_t qid = 0;

    using Fields = FieldList<
        Field<1, &PBFMViewREQ::category, Required>,
        Field<2, &PBFMViewREQ::id, Required>,
        Field<3, &PBFMViewREQ::qid, Required>>;

    std::string_view WireName() const override;
};

struct PBFMViewACK : Message {
    static constexpr std::string_view kWireName = "PBFMViewACK";

    uint32_t category = 0;
    uint32_t id = 0;
    uint32_t qid = 0;

    using Fields = FieldList<
        Field<1, &PBFMViewACK::category, Required>,
        Field<2, &PBFMViewACK::id, Required>,
        Field<3, &PBFMViewACK::qid, Required>>;

    std::string_view WireName() const override;
};

struct PBFMChoiceREQ : Message {
    static constexpr std::string_view kWireName = "PBFMChoiceREQ";

    uint32_t category = 0;
    uint32_t id = 0;
    uint32_t qid = 0;
    uint32_t aid = 0;

    using Fields = FieldList<
        Field<1, &PBFMChoiceREQ::category, Required>,
        Field<2, &PBFMChoiceREQ::id, Required>,
        Field<3, &PBFMChoiceREQ::qid, Required>,
        Field<4, &PBFMChoiceREQ::aid, Required>>;

    std::string_view WireName() const override;
};

struct PBFMChoiceACK : Message {
    static constexpr std::string_view kWireName = "PBFMChoiceACK";

    uint32_t category = 0;
    uint32_t id = 0;
    uint32_t qid = 0;
    uint32_t aid = 0;

    using Fields = FieldList<
        Field<1, &PBFMChoiceACK::category, Required>,
        Field<2, &PBFMChoiceACK::id, Required>,
        Field<3, &PBFMChoiceACK::qid, Required>,
        Field<4, &PBFMChoiceACK::aid, Required>>;

    std::string_view WireName() const override;
};

struct PBFMCompletedREQ : Message {
    static constexpr std::string_view kWireName = "PBFMCompletedREQ";

    uint32_t category = 0;
    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBFMCompletedREQ::category, Required>,
        Field<2, &PBFMCompletedREQ::id, Required>>;

    std::string_view WireName() const override;
};

struct PBFMCompletedACK : Message {
    static constexpr std::string_view kWireName = "PBFMCompletedACK";

    uint32_t category = 0;
    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBFMCompletedACK::category, Required>,
        Field<2, &PBFMCompletedACK::id, Required>>;

    std::string_view WireName() const override;
};

struct PBFMResetREQ : Message {
    static constexpr std::string_view kWireName = "PBFMResetREQ";

    uint32_t category = 0;
    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBFMResetREQ::category, Required>,
        Field<2, &PBFMResetREQ::id, Required>>;

    std::string_view WireName() const override;
};

struct PBFMResetACK : Message {
    static constexpr std::string_view kWireName = "PBFMResetACK";

    uint32_t category = 0;
    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBFMResetACK::category, Required>,
        Field<2, &PBFMResetACK::id, Required>>;

    std::string_view WireName() const override;
};

struct PBFMHungupREQ : Message {
    static constexpr std::string_view kWireName = "PBFMHungupREQ";

    uint32_t peopleId = 0;

    using Fields = FieldList<
        Field<1, &PBFMHungupREQ::peopleId, Required>>;

    std::string_view WireName() const override;
};

struct PBFMHungupACK : Message {
    static constexpr std::string_view kWireName = "PBFMHungupACK";

    uint32_t peopleId = 0;

    using Fields = FieldList<
        Field<1, &PBFMHungupACK::peopleId, Required>>;

    std::string_view WireName() const override;
};

// Microblog

struct PBWeiBo : Message {
    static constexpr std::string_view kWireName = "PBWeiBo";

    int32_t weiboId = 0;
    PBWeiBoType type{};
    bool isRefreshed = false;
    uint32_t timestamp = 0;
    int32_t option = 0;
    bool isLike = false;
    bool isLook_At = false;
    bool isLook_Comment = false;
    bool isLook_Like = false;
    bool isLiked = false;
    uint32_t timestamp_Comment = 0;
    uint32_t timestamp_Like = 0;
    bool isRefreshed_Like = false;
    bool isLook_At_Like = false;
    std::vector<uint32_t> optionList;
    uint32_t likeCounts = 0;

    using Fields = FieldList<
        Field<1, &PBWeiBo::weiboId, Required>,
        Field<2, &PBWeiBo::type, Required>,
        Field<3, &PBWeiBo::isRefreshed, Required>,
        Field<4, &PBWeiBo::timestamp>,
        Field<5, &PBWeiBo::option>,
        Field<6, &PBWeiBo::isLike>,
        Field<7, &PBWeiBo::isLook_At>,
        Field<8, &PBWeiBo::isLook_Comment>,
        Field<9, &PBWeiBo::isLook_Like>,
        Field<10, &PBWeiBo::isLiked>,
        Field<11, &PBWeiBo::timestamp_Comment>,
        Field<12, &PBWeiBo::timestamp_Like>,
        Field<13, &PBWeiBo::isRefreshed_Like>,
        Field<14, &PBWeiBo::isLook_At_Like>,
        Field<15, &PBWeiBo::optionList>,
        Field<16, &PBWeiBo::likeCounts>>;

    std::string_view WireName() const override;
};

struct PBWeiBoName : Message {
    static constexpr std::string_view kWireName = "PBWeiBoName";

    int32_t peopleID = 0;
    NullableString peopleName;

    using Fields = FieldList<
        Field<1, &PBWeiBoName::peopleID, Required>,
        Field<2, &PBWeiBoName::peopleName, Required>>;

    std::string_view WireName() const override;
};

struct PBWeiBoEnterSystemREQ : Message {
    static constexpr std::string_view kWireName = "PBWeiBoEnterSystemREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBWeiBoEnterSystemACK : Message {
    static constexpr std::string_view kWireName = "PBWeiBoEnterSystemACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBWeiBoNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBWeiBoNOTIFY";

    std::vector<std::shared_ptr<PBWeiBo>> weibo;

    using Fields = FieldList<
        Field<1, &PBWeiBoNOTIFY::weibo>>;

    std::string_view WireName() const override;
};

struct PBWeiBoAddNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBWeiBoAddNOTIFY";

    std::vector<std::shared_ptr<PBWeiBo>> weibo;

    using Fields = FieldList<
        Field<1, &PBWeiBoAddNOTIFY::weibo>>;

    std::string_view WireName() const override;
};

struct PBWeiBoModifyNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBWeiBoModifyNOTIFY";

    std::vector<std::shared_ptr<PBWeiBo>> weibo;

    using Fields = FieldList<
        Field<1, &PBWeiBoModifyNOTIFY::weibo>>;

    std::string_view WireName() const override;
};

struct PBWeiBoNameNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBWeiBoNameNOTIFY";

    std::vector<std::shared_ptr<PBWeiBoName>> nameList;

    using Fields = FieldList<
        Field<1, &PBWeiBoNameNOTIFY::nameList>>;

    std::string_view WireName() const override;
};

struct PBWeiBoRefreshREQ : Message {
    static constexpr std::string_view kWireName = "PBWeiBoRefreshREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBWeiBoRefreshACK : Message {
    static constexpr std::string_view kWireName = "PBWeiBoRefreshACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBWeiBoPostREQ : Message {
    static constexpr std::string_view kWireName = "PBWeiBoPostREQ";

    int32_t weiboId = 0;

    using Fields = FieldList<
        Field<1, &PBWeiBoPostREQ::weiboId, Required>>;

    std::string_view WireName() const override;
};

struct PBWeiBoPostACK : Message {
    static constexpr std::string_view kWireName = "PBWeiBoPostACK";

    int32_t weiboId = 0;
    int32_t addPopularity = 0;

    using Fields = FieldList<
        Field<1, &PBWeiBoPostACK::weiboId, Required>,
        Field<2, &PBWeiBoPostACK::addPopularity>>;

    std::string_view WireName() const override;
};

struct PBWeiBoCommentPostREQ : Message {
    static constexpr std::string_view kWireName = "PBWeiBoCommentPostREQ";

    std::shared_ptr<PBWeiBo> comment;

    using Fields = FieldList<
        Field<1, &PBWeiBoCommentPostREQ::comment>>;

    std::string_view WireName() const override;
};

struct PBWeiBoCommentPostACK : Message {
    static constexpr std::string_view kWireName = "PBWeiBoCommentPostACK";

    std::shared_ptr<PBWeiBo> comment;

    using Fields = FieldList<
        Field<1, &PBWeiBoCommentPostACK::comment>>;

    std::string_view WireName() const override;
};

struct PBWeiBoLikeREQ : Message {
    static constexpr std::string_view kWireName = "PBWeiBoLikeREQ";

    int32_t weiboID = 0;
    bool result = false;

    using Fields = FieldList<
        Field<1, &PBWeiBoLikeREQ::weiboID, Required>,
        Field<2, &PBWeiBoLikeREQ::result, Required>>;

    std::string_view WireName() const override;
};

struct PBWeiBoLikeACK : Message {
    static constexpr std::string_view kWireName = "PBWeiBoLikeACK";

    int32_t weiboID = 0;
    bool result = false;

    using Fields = FieldList<
        Field<1, &PBWeiBoLikeACK::weiboID, Required>,
        Field<2, &PBWeiBoLikeACK::result, Required>>;

    std::string_view WireName() const override;
};

struct PBWeiBoLikeCountsUploadREQ : Message {
    static constexpr std::string_view kWireName = "PBWeiBoLikeCountsUploadREQ";

    int32_t weiboId = 0;
    uint32_t likeCounts = 0;

    using Fields = FieldList<
        Field<1, &PBWeiBoLikeCountsUploadREQ::weiboId, Required>,
        Field<2, &PBWeiBoLikeCountsUploadREQ::likeCounts, Required>>;

    std::string_view WireName() const override;
};

struct PBWeiBoLikeCountsUploadACK : Message {
    static constexpr std::string_view kWireName = "PBWeiBoLikeCountsUploadACK";

    int32_t weiboId = 0;
    uint32_t likeCounts = 0;

    using Fields = FieldList<
        Field<1, &PBWeiBoLikeCountsUploadACK::weiboId, Required>,
        Field<2, &PBWeiBoLikeCountsUploadACK::likeCounts, Required>>;

    std::string_view WireName() const override;
};

struct PBWeiBoLookAtREQ : Message {
    static constexpr std::string_view kWireName = "PBWeiBoLookAtREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBWeiBoLookCommentREQ : Message {
    static constexpr std::string_view kWireName = "PBWeiBoLookCommentREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBWeiBoLookLikeREQ : Message {
    static constexpr std::string_view kWireName = "PBWeiBoLookLikeREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBWeiBoLookAtACK : Message {
    static constexpr std::string_view kWireName = "PBWeiBoLookAtACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBWeiBoLookCommentACK : Message {
    static constexpr std::string_view kWireName = "PBWeiBoLookCommentACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBWeiBoLookLikeACK : Message {
    static constexpr std::string_view kWireName = "PBWeiBoLookLikeACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBWeiBoRenamePeopleREQ : Message {
    static constexpr std::string_view kWireName = "PBWeiBoRenamePeopleREQ";

    std::shared_ptr<PBWeiBoName> weiboName;

    using Fields = FieldList<
        Field<1, &PBWeiBoRenamePeopleREQ::weiboName>>;

    std::string_view WireName() const override;
};

struct PBWeiBoRenamePeopleACK : Message {
    static constexpr std::string_view kWireName = "PBWeiBoRenamePeopleACK";

    std::shared_ptr<PBWeiBoName> weiboName;

    using Fields = FieldList<
        Field<1, &PBWeiBoRenamePeopleACK::weiboName>>;

    std::string_view WireName() const override;
};

struct PBWeiBoResetREQ : Message {
    static constexpr std::string_view kWireName = "PBWeiBoResetREQ";

    int32_t weiboId = 0;

    using Fields = FieldList<
        Field<1, &PBWeiBoResetREQ::weiboId, Required>>;

    std::string_view WireName() const override;
};

struct PBWeiBoResetACK : Message {
    static constexpr std::string_view kWireName = "PBWeiBoResetACK";

    int32_t weiboId = 0;

    using Fields = FieldList<
        Field<1, &PBWeiBoResetACK::weiboId, Required>>;

    std::string_view WireName() const override;
};

struct PBWeiBoRemoveREQ : Message {
    static constexpr std::string_view kWireName = "PBWeiBoRemoveREQ";

    std::vector<int32_t> weiboIds;

    using Fields = FieldList<
        Field<1, &PBWeiBoRemoveREQ::weiboIds>>;

    std::string_view WireName() const override;
};

struct PBWeiBoRemoveACK : Message {
    static constexpr std::string_view kWireName = "PBWeiBoRemoveACK";

    std::vector<int32_t> succeed;

    using Fields = FieldList<
        Field<1, &PBWeiBoRemoveACK::succeed>>;

    std::string_view WireName() const override;
};

// Outings

struct PBGetAccompanyInfoREQ : Message {
    static constexpr std::string_view kWireName = "PBGetAccompanyInfoREQ";

    uint32_t reqfrom = 0;

    using Fields = FieldList<
        Field<1, &PBGetAccompanyInfoREQ::reqfrom, Required>>;

    std::string_view WireName() const override;
};

struct PBGetAccompanyInfoACK : Message {
    static constexpr std::string_view kWireName = "PBGetAccompanyInfoACK";

    uint32_t status = 0;
    std::vector<std::shared_ptr<PBChoice>> story_choice;
    uint32_t event_id = 0;
    uint32_t left_time = 0;
    uint32_t schedule = 0;
    uint32_t refresh_times = 0;
    std::vector<uint32_t> event_list;
    uint32_t reqfrom = 0;
    bool in_history = false;
    std::vector<uint32_t> date_events;
    uint32_t available_times = 0;
    uint32_t buy_times = 0;

    using Fields = FieldList<
        Field<1, &PBGetAccompanyInfoACK::status, Required>,
        Field<2, &PBGetAccompanyInfoACK::story_choice>,
        Field<3, &PBGetAccompanyInfoACK::event_id>,
        Field<4, &PBGetAccompanyInfoACK::left_time>,
        Field<5, &PBGetAccompanyInfoACK::schedule>,
        Field<6, &PBGetAccompanyInfoACK::refresh_times, Required>,
        Field<7, &PBGetAccompanyInfoACK::event_list>,
        Field<8, &PBGetAccompanyInfoACK::reqfrom, Required>,
        Field<9, &PBGetAccompanyInfoACK::in_history>,
        Field<10, &PBGetAccompanyInfoACK::date_events>,
        Field<11, &PBGetAccompanyInfoACK::available_times, Required>,
        Field<12, &PBGetAccompanyInfoACK::buy_times, Required>>;

    std::string_view WireName() const override;
};

struct PBChoice : Message {
    static constexpr std::string_view kWireName = "PBChoice";

    uint32_t id = 0;
    uint32_t value = 0;

    using Fields = FieldList<
        Field<1, &PBChoice::id, Required>,
        Field<2, &PBChoice::value, Required>>;

    std::string_view WireName() const override;
};

struct PBAccompanySetoutREQ : Message {
    static constexpr std::string_view kWireName = "PBAccompanySetoutREQ";

    uint32_t event_id = 0;
    uint32_t multiple_sid = 0;

    using Fields = FieldList<
        Field<1, &PBAccompanySetoutREQ::event_id, Required>,
        Field<2, &PBAccompanySetoutREQ::multiple_sid>>;

    std::string_view WireName() const override;
};

struct PBAccompanySetoutACK : Message {
    static constexpr std::string_view kWireName = "PBAccompanySetoutACK";

    uint32_t event_id = 0;
    bool in_history = false;

    using Fields = FieldList<
        Field<1, &PBAccompanySetoutACK::event_id, Required>,
        Field<2, &PBAccompanySetoutACK::in_history, Required>>;

    std::string_view WireName() const override;
};

struct PBEndMakeupREQ : Message {
    static constexpr std::string_view kWireName = "PBEndMakeupREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBEndMakeupACK : Message {
    static constexpr std::string_view kWireName = "PBEndMakeupACK";

    uint32_t status = 0;

    using Fields = FieldList<
        Field<1, &PBEndMakeupACK::status>>;

    std::string_view WireName() const override;
};

struct PBEnterAccompanyREQ : Message {
    static constexpr std::string_view kWireName = "PBEnterAccompanyREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBEnterAccompanyACK : Message {
    static constexpr std::string_view kWireName = "PBEnterAccompanyACK";

    uint32_t left_time = 0;

    using Fields = FieldList<
        Field<1, &PBEnterAccompanyACK::left_time>>;

    std::string_view WireName() const override;
};

struct PBAccompanyStatusNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBAccompanyStatusNOTIFY";

    uint32_t status = 0;
    uint32_t event_id = 0;
    uint32_t left_time = 0;

    using Fields = FieldList<
        Field<1, &PBAccompanyStatusNOTIFY::status>,
        Field<2, &PBAccompanyStatusNOTIFY::event_id>,
        Field<3, &PBAccompanyStatusNOTIFY::left_time>>;

    std::string_view WireName() const override;
};

struct PBEndAccompanyREQ : Message {
    static constexpr std::string_view kWireName = "PBEndAccompanyREQ";

    uint32_t finish_way = 0;

    using Fields = FieldList<
        Field<1, &PBEndAccompanyREQ::finish_way, Required>>;

    std::string_view WireName() const override;
};

struct PBEndAccompanyACK : Message {
    static constexpr std::string_view kWireName = "PBEndAccompanyACK";

    uint32_t result = 0;
    uint32_t finish_way = 0;
    uint32_t left_time = 0;
    uint32_t status = 0;

    using Fields = FieldList<
        Field<1, &PBEndAccompanyACK::result, Required>,
        Field<2, &PBEndAccompanyACK::finish_way, Required>,
        Field<3, &PBEndAccompanyACK::left_time>,
        Field<4, &PBEndAccompanyACK::status>>;

    std::string_view WireName() const override;
};

struct PBAccompanyBuyTimesREQ : Message {
    static constexpr std::string_view kWireName = "PBAccompanyBuyTimesREQ";

    uint32_t buy_amount = 0;

    using Fields = FieldList<
        Field<1, &PBAccompanyBuyTimesREQ::buy_amount, Required>>;

    std::string_view WireName() const override;
};

struct PBAccompanyBuyTimesACK : Message {
    static constexpr std::string_view kWireName = "PBAccompanyBuyTimesACK";

    uint32_t available_times = 0;
    uint32_t buy_times = 0;

    using Fields = FieldList<
        Field<1, &PBAccompanyBuyTimesACK::available_times, Required>,
        Field<2, &PBAccompanyBuyTimesACK::buy_times, Required>>;

    std::string_view WireName() const override;
};

struct PBAccompanyMakeUpGetREQ : Message {
    static constexpr std::string_view kWireName = "PBAccompanyMakeUpGetREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBAccompanyMakeUpGetACK : Message {
    static constexpr std::string_view kWireName = "PBAccompanyMakeUpGetACK";

    std::shared_ptr<PBMakeUpData> data;

    using Fields = FieldList<
        Field<1, &PBAccompanyMakeUpGetACK::data>>;

    std::string_view WireName() const override;
};

struct PBAccompanyMakeUpSaveREQ : Message {
    static constexpr std::string_view kWireName = "PBAccompanyMakeUpSaveREQ";

    std::shared_ptr<PBMakeUpData> data;

    using Fields = FieldList<
        Field<1, &PBAccompanyMakeUpSaveREQ::data>>;

    std::string_view WireName() const override;
};

struct PBAccompanyMakeUpSaveACK : Message {
    static constexpr std::string_view kWireName = "PBAccompanyMakeUpSaveACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

// Dating chapters

struct PBDateEnterSysREQ : Message {
    static constexpr std::string_view kWireName = "PBDateEnterSysREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBDateEnterSysACK : Message {
    static constexpr std::string_view kWireName = "PBDateEnterSysACK";

    std::vector<std::shared_ptr<PBDateCopy>> copies;

    using Fields = FieldList<
        Field<1, &PBDateEnterSysACK::copies>>;

    std::string_view WireName() const override;
};

struct PBDateCopy : Message {
    static constexpr std::string_view kWireName = "PBDateCopy";

    int32_t id = 0;
    int32_t index = 0;

    using Fields = FieldList<
        Field<1, &PBDateCopy::id, Required>,
        Field<2, &PBDateCopy::index, Required>>;

    std::string_view WireName() const override;
};

struct PBDateOpenChapterREQ : Message {
    static constexpr std::string_view kWireName = "PBDateOpenChapterREQ";

    int32_t heroId = 0;
    int32_t copyIndex = 0;
    int32_t chapterIndex = 0;

    using Fields = FieldList<
        Field<1, &PBDateOpenChapterREQ::heroId, Required>,
        Field<2, &PBDateOpenChapterREQ::copyIndex, Required>,
        Field<3, &PBDateOpenChapterREQ::chapterIndex, Required>>;

    std::string_view WireName() const override;
};

struct PBDateOpenChapterACK : Message {
    static constexpr std::string_view kWireName = "PBDateOpenChapterACK";

    int32_t heroId = 0;
    int32_t copyIndex = 0;
    int32_t chapterIndex = 0;

    using Fields = FieldList<
        Field<1, &PBDateOpenChapterACK::heroId, Required>,
        Field<2, &PBDateOpenChapterACK::copyIndex, Required>,
        Field<3, &PBDateOpenChapterACK::chapterIndex, Required>>;

    std::string_view WireName() const override;
};

// Dress-up

struct PBMakeUpData : Message {
    static constexpr std::string_view kWireName = "PBMakeUpData";

    std::vector<int32_t> userData;

    using Fields = FieldList<
        Field<1, &PBMakeUpData::userData>>;

    std::string_view WireName() const override;
};

struct PBMakeUpGetREQ : Message {
    static constexpr std::string_view kWireName = "PBMakeUpGetREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBMakeUpGetACK : Message {
    static constexpr std::string_view kWireName = "PBMakeUpGetACK";

    std::shared_ptr<PBMakeUpData> data;

    using Fields = FieldList<
        Field<1, &PBMakeUpGetACK::data>>;

    std::string_view WireName() const override;
};

struct PBMakeUpSaveREQ : Message {
    static constexpr std::string_view kWireName = "PBMakeUpSaveREQ";

    std::shared_ptr<PBMakeUpData> data;

    using Fields = FieldList<
        Field<1, &PBMakeUpSaveREQ::data>>;

    std::string_view WireName() const override;
};

struct PBMakeUpSaveACK : Message {
    static constexpr std::string_view kWireName = "PBMakeUpSaveACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBMakeUpBagNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBMakeUpBagNOTIFY";

    std::vector<std::shared_ptr<PBMakeUpData>> bagData;

    using Fields = FieldList<
        Field<1, &PBMakeUpBagNOTIFY::bagData>>;

    std::string_view WireName() const override;
};

struct PBMakeUpBagAddNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBMakeUpBagAddNOTIFY";

    std::vector<std::shared_ptr<PBMakeUpData>> bagAddData;

    using Fields = FieldList<
        Field<1, &PBMakeUpBagAddNOTIFY::bagAddData>>;

    std::string_view WireName() const override;
};

struct PBMakeUpRecycleNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBMakeUpRecycleNOTIFY";

    std::vector<std::shared_ptr<PBItemDis>> items;
    std::vector<int32_t> makeUpIds;

    using Fields = FieldList<
        Field<1, &PBMakeUpRecycleNOTIFY::items>,
        Field<2, &PBMakeUpRecycleNOTIFY::makeUpIds>>;

    std::string_view WireName() const override;
};

// Music player

struct PBMediaPlayerNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBMediaPlayerNOTIFY";

    std::vector<int32_t> ids;
    int32_t currentId = 0;
    PBPlayMode mode = PBPlayMode::ORDER;

    using Fields = FieldList<
        Field<1, &PBMediaPlayerNOTIFY::ids>,
        Field<2, &PBMediaPlayerNOTIFY::currentId>,
        Field<3, &PBMediaPlayerNOTIFY::mode, Default<PBPlayMode::ORDER>>>;

    std::string_view WireName() const override;
};

struct PBMediaPlayerSongsSyncREQ : Message {
    static constexpr std::string_view kWireName = "PBMediaPlayerSongsSyncREQ";

    std::vector<int32_t> ids;

    using Fields = FieldList<
        Field<1, &PBMediaPlayerSongsSyncREQ::ids>>;

    std::string_view WireName() const override;
};

struct PBMediaPlayerSongsSyncACK : Message {
    static constexpr std::string_view kWireName = "PBMediaPlayerSongsSyncACK";

    std::vector<int32_t> ids;

    using Fields = FieldList<
        Field<1, &PBMediaPlayerSongsSyncACK::ids>>;

    std::string_view WireName() const override;
};

struct PBMediaPlayerSetCurrentREQ : Message {
    static constexpr std::string_view kWireName = "PBMediaPlayerSetCurrentREQ";

    int32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBMediaPlayerSetCurrentREQ::id, Required>>;

    std::string_view WireName() const override;
};

struct PBMediaPlayerSetCurrentACK : Message {
    static constexpr std::string_view kWireName = "PBMediaPlayerSetCurrentACK";

    int32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBMediaPlayerSetCurrentACK::id, Required>>;

    std::string_view WireName() const override;
};

struct PBMediaPlayerSetPlayModeREQ : Message {
    static constexpr std::string_view kWireName = "PBMediaPlayerSetPlayModeREQ";

    PBPlayMode mode{};

    using Fields = FieldList<
        Field<1, &PBMediaPlayerSetPlayModeREQ::mode, Required>>;

    std::string_view WireName() const override;
};

struct PBMediaPlayerSetPlayModeACK : Message {
    static constexpr std::string_view kWireName = "PBMediaPlayerSetPlayModeACK";

    PBPlayMode mode{};

    using Fields = FieldList<
        Field<1, &PBMediaPlayerSetPlayModeACK::mode, Required>>;

    std::string_view WireName() const override;
};

}  // namespace tvrprotocol
