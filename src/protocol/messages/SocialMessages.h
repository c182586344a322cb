#pragma once
// Forging, cruises, chat, backdrops, person lines and shop gifts. No feature of the
// client uses them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Message.h"
#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/NodeBattleMessages.h"

namespace tvrprotocol {

struct Forge;
struct ForgeACK;
struct ForgeActivity;
struct ForgeInfo;
struct ForgeCompleted;
struct ForgeCompletedACK;
struct ForgeResource;
struct ForgeResourceACK;
struct ForgeCanHelpUserList;
struct ForgeCanHelpUserListACK;
struct ForgeFriendList;
struct ForgeFriendListACK;
struct ForgeHelp;
struct ForgeHelpACK;
struct HelpForgeResourceACK;
struct ForgeLog;
struct ForgeLogList;
struct ForgeLogListACK;
struct ForgeLogCollect;
struct ForgeLogCollectACK;
struct ForgeLogLike;
struct ForgeLogLikeACK;
struct CruiseInfo;
struct CruiseAdd;
struct CruiseListRequest;
struct CruiseListRequestACK;
struct CruiseStart;
struct CruiseStartACK;
struct CruiseStop;
struct CruiseStopACK;
struct CruiseReward;
struct CruiseRewardACK;
struct ChatSend;
struct ChatSendACK;
struct ChatReceiveACK;
struct ChatRecordData;
struct FriendChatRecord;
struct FriendChatRecordACK;
struct FriendChatTime;
struct FriendChatTimeACK;
struct FriendChatTimeBase;
struct FriendUpdateNum;
struct FriendUpdateNumACK;
struct GetStrangerData;
struct GetStrangerDataACK;
struct UpdateFriendACK;
struct BackdropBuy;
struct BackdropBuyACK;
struct BackdropData;
struct BackdropDataACK;
struct BackdropExchange;
struct BackdropExchangeACK;
struct PersonLine;
struct PersonalLineAllData;
struct PersonalLineAllDataACK;
struct PersonalLineDataACK;
struct PersonLineLook;
struct PersonLineLookACK;
struct PersonLineReward;
struct PersonLineRewardACK;
struct ShopGiftItem;
struct ShopGift;
struct ShopGiftACK;
struct ShopGiftItemDataACK;
struct ShopGiftRemoveItemACK;
struct ShopGiftUse;
struct ShopGiftUseACK;

// Forging

struct Forge : Message {
    static constexpr std::string_view kWireName = "Forge";

    uint32_t id = 0;
    uint32_t essence = 0;
    uint32_t energy = 0;
    uint32_t spirit = 0;

    using Fields = FieldList<
        Field<1, &Forge::id, Required>,
        Field<2, &Forge::essence>,
        Field<3, &Forge::energy>,
        Field<4, &Forge::spirit>>;

    std::string_view WireName() const override;
};

struct ForgeACK : Message {
    static constexpr std::string_view kWireName = "ForgeACK";

    uint32_t ret = 0;
    std::shared_ptr<ForgeActivity> activity;

    using Fields = FieldList<
        Field<1, &ForgeACK::ret, Required>,
        Field<2, &ForgeACK::activity>>;

    std::string_view WireName() const override;
};

struct ForgeActivity : Message {
    static constexpr std::string_view kWireName = "ForgeActivity";

    uint32_t id = 0;
    uint32_t start_time = 0;
    uint32_t base_time = 0;

    using Fields = FieldList<
        Field<1, &ForgeActivity::id, Required>,
        Field<2, &ForgeActivity::start_time>,
        Field<3, &ForgeActivity::base_time>>;

    std::string_view WireName() const override;
};

struct ForgeInfo : Message {
    static constexpr std::string_view kWireName = "ForgeInfo";

    std::vector<std::shared_ptr<ForgeActivity>> activitys;

    using Fields = FieldList<
        Field<1, &ForgeInfo::activitys>>;

    std::string_view WireName() const override;
};

struct ForgeCompleted : Message {
    static constexpr std::string_view kWireName = "ForgeCompleted";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &ForgeCompleted::id, Required>>;

    std::string_view WireName() const override;
};

struct ForgeCompletedACK : Message {
    static constexpr std::string_view kWireName = "ForgeCompletedACK";

    uint32_t ret = 0;
    std::shared_ptr<ItemDis> itemdis;

    using Fields = FieldList<
        Field<1, &ForgeCompletedACK::ret, Required>,
        Field<2, &ForgeCompletedACK::itemdis>>;

    std::string_view WireName() const override;
};

struct ForgeResource : Message {
    static constexpr std::string_view kWireName = "ForgeResource";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &ForgeResource::id, Required>>;

    std::string_view WireName() const override;
};

struct ForgeResourceACK : Message {
    static constexpr std::string_view kWireName = "ForgeResourceACK";

    uint32_t A = 0;
    uint32_t B = 0;
    uint32_t C = 0;
    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &ForgeResourceACK::A, Required>,
        Field<2, &ForgeResourceACK::B, Required>,
        Field<3, &ForgeResourceACK::C, Required>,
        Field<4, &ForgeResourceACK::ret, Required>>;

    std::string_view WireName() const override;
};

// Forge help among players

struct ForgeCanHelpUserList : Message {
    static constexpr std::string_view kWireName = "ForgeCanHelpUserList";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct ForgeCanHelpUserListACK : Message {
    static constexpr std::string_view kWireName = "ForgeCanHelpUserListACK";

    std::vector<std::shared_ptr<PBFriend>> user_list;
    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &ForgeCanHelpUserListACK::user_list>,
        Field<2, &ForgeCanHelpUserListACK::ret, Required>>;

    std::string_view WireName() const override;
};

struct ForgeFriendList : Message {
    static constexpr std::string_view kWireName = "ForgeFriendList";

    NullableString uid;
    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &ForgeFriendList::uid, Required>,
        Field<2, &ForgeFriendList::id>>;

    std::string_view WireName() const override;
};

struct ForgeFriendListACK : Message {
    struct ForgeUser : Message {
        static constexpr std::string_view kWireName = "ForgeFriendListACK+ForgeUser";

        NullableString uid;
        NullableString name = "";
        uint32_t level = 0;
        uint32_t captain_id = 0;
        uint32_t help_time = 0;
        uint32_t start_time = 0;
        uint32_t cur_draw = 0;
        uint32_t verse_level = 0;

        using Fields = FieldList<
            Field<1, &ForgeUser::uid, Required>,
            Field<2, &ForgeUser::name>,
            Field<3, &ForgeUser::level>,
            Field<4, &ForgeUser::captain_id>,
            Field<5, &ForgeUser::help_time>,
            Field<6, &ForgeUser::start_time>,
            Field<7, &ForgeUser::cur_draw>,
            Field<8, &ForgeUser::verse_level>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "ForgeFriendListACK";

    std::vector<std::shared_ptr<ForgeUser>> forge_list;
    uint32_t gm_time = 0;
    NullableString uid = "";
    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &ForgeFriendListACK::forge_list>,
        Field<2, &ForgeFriendListACK::gm_time>,
        Field<3, &ForgeFriendListACK::uid>,
        Field<4, &ForgeFriendListACK::id>>;

    std::string_view WireName() const override;
};

struct ForgeHelp : Message {
    static constexpr std::string_view kWireName = "ForgeHelp";

    NullableString friend_uid;

    using Fields = FieldList<
        Field<1, &ForgeHelp::friend_uid, Required>>;

    std::string_view WireName() const override;
};

struct ForgeHelpACK : Message {
    static constexpr std::string_view kWireName = "ForgeHelpACK";

    uint32_t err = 0;

    using Fields = FieldList<
        Field<1, &ForgeHelpACK::err, Required>>;

    std::string_view WireName() const override;
};

struct HelpForgeResourceACK : Message {
    static constexpr std::string_view kWireName = "HelpForgeResourceACK";

    NullableString name = "";
    uint32_t time = 0;
    NullableString uid = "";
    std::shared_ptr<ItemDis> itemdis;

    using Fields = FieldList<
        Field<4, &HelpForgeResourceACK::name>,
        Field<5, &HelpForgeResourceACK::time>,
        Field<6, &HelpForgeResourceACK::uid>,
        Field<7, &HelpForgeResourceACK::itemdis>>;

    std::string_view WireName() const override;
};

// Forge log

struct ForgeLog : Message {
    static constexpr std::string_view kWireName = "ForgeLog";

    NullableString id;
    uint32_t start_time = 0;
    uint32_t item_id = 0;
    uint32_t like_num = 0;
    NullableString name = "";
    std::shared_ptr<Material> material;
    bool collect = false;
    NullableString uid = "";
    uint32_t activity_id = 0;
    uint32_t category = 0;
    uint32_t item_num = 0;

    using Fields = FieldList<
        Field<1, &ForgeLog::id, Required>,
        Field<2, &ForgeLog::start_time>,
        Field<3, &ForgeLog::item_id>,
        Field<4, &ForgeLog::like_num>,
        Field<5, &ForgeLog::name>,
        Field<6, &ForgeLog::material>,
        Field<7, &ForgeLog::collect>,
        Field<8, &ForgeLog::uid>,
        Field<9, &ForgeLog::activity_id>,
        Field<10, &ForgeLog::category>,
        Field<11, &ForgeLog::item_num>>;

    std::string_view WireName() const override;
};

struct ForgeLogList : Message {
    static constexpr std::string_view kWireName = "ForgeLogList";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct ForgeLogListACK : Message {
    struct ForgeList : Message {
        static constexpr std::string_view kWireName = "ForgeLogListACK+ForgeList";

        uint32_t level = 0;
        std::vector<std::shared_ptr<ForgeLog>> list;

        using Fields = FieldList<
            Field<1, &ForgeList::level, Required>,
            Field<2, &ForgeList::list>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "ForgeLogListACK";

    std::vector<std::shared_ptr<ForgeList>> list;
    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &ForgeLogListACK::list>,
        Field<2, &ForgeLogListACK::ret, Required>>;

    std::string_view WireName() const override;
};

struct ForgeLogCollect : Message {
    static constexpr std::string_view kWireName = "ForgeLogCollect";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct ForgeLogCollectACK : Message {
    static constexpr std::string_view kWireName = "ForgeLogCollectACK";

    std::vector<std::shared_ptr<ForgeLog>> list;
    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &ForgeLogCollectACK::list>,
        Field<2, &ForgeLogCollectACK::ret, Required>>;

    std::string_view WireName() const override;
};

struct ForgeLogLike : Message {
    static constexpr std::string_view kWireName = "ForgeLogLike";

    NullableString id;
    uint32_t type = 0;

    using Fields = FieldList<
        Field<1, &ForgeLogLike::id, Required>,
        Field<2, &ForgeLogLike::type, Required>>;

    std::string_view WireName() const override;
};

struct ForgeLogLikeACK : Message {
    static constexpr std::string_view kWireName = "ForgeLogLikeACK";

    uint32_t ret = 0;
    NullableString id = "";
    uint32_t type = 0;

    using Fields = FieldList<
        Field<1, &ForgeLogLikeACK::ret, Required>,
        Field<2, &ForgeLogLikeACK::id>,
        Field<3, &ForgeLogLikeACK::type>>;

    std::string_view WireName() const override;
};

// Cruises

struct CruiseInfo : Message {
    static constexpr std::string_view kWireName = "CruiseInfo";

    uint32_t cruise_id = 0;
    std::vector<uint32_t> card_list;
    std::vector<uint32_t> attribute_list;
    uint32_t start_time = 0;

    using Fields = FieldList<
        Field<1, &CruiseInfo::cruise_id, Required>,
        Field<2, &CruiseInfo::card_list>,
        Field<3, &CruiseInfo::attribute_list>,
        Field<4, &CruiseInfo::start_time>>;

    std::string_view WireName() const override;
};

struct CruiseAdd : Message {
    static constexpr std::string_view kWireName = "CruiseAdd";

    std::shared_ptr<CruiseInfo> cruise;

    using Fields = FieldList<
        Field<1, &CruiseAdd::cruise>>;

    std::string_view WireName() const override;
};

struct CruiseListRequest : Message {
    static constexpr std::string_view kWireName = "CruiseListRequest";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct CruiseListRequestACK : Message {
    static constexpr std::string_view kWireName = "CruiseListRequestACK";

    std::vector<std::shared_ptr<CruiseInfo>> cruise_list;

    using Fields = FieldList<
        Field<1, &CruiseListRequestACK::cruise_list>>;

    std::string_view WireName() const override;
};

struct CruiseStart : Message {
    static constexpr std::string_view kWireName = "CruiseStart";

    uint32_t cruise_id = 0;
    std::vector<uint32_t> card_list;

    using Fields = FieldList<
        Field<1, &CruiseStart::cruise_id, Required>,
        Field<2, &CruiseStart::card_list>>;

    std::string_view WireName() const override;
};

struct CruiseStartACK : Message {
    static constexpr std::string_view kWireName = "CruiseStartACK";

    std::shared_ptr<CruiseInfo> cruise;

    using Fields = FieldList<
        Field<1, &CruiseStartACK::cruise>>;

    std::string_view WireName() const override;
};

struct CruiseStop : Message {
    static constexpr std::string_view kWireName = "CruiseStop";

    uint32_t cruise_id = 0;

    using Fields = FieldList<
        Field<1, &CruiseStop::cruise_id, Required>>;

    std::string_view WireName() const override;
};

struct CruiseStopACK : Message {
    static constexpr std::string_view kWireName = "CruiseStopACK";

    std::shared_ptr<CruiseInfo> cruise;

    using Fields = FieldList<
        Field<1, &CruiseStopACK::cruise>>;

    std::string_view WireName() const override;
};

struct CruiseReward : Message {
    static constexpr std::string_view kWireName = "CruiseReward";

    uint32_t cruise_id = 0;

    using Fields = FieldList<
        Field<1, &CruiseReward::cruise_id, Required>>;

    std::string_view WireName() const override;
};

struct CruiseRewardACK : Message {
    static constexpr std::string_view kWireName = "CruiseRewardACK";

    uint32_t cruise_id = 0;
    std::vector<std::shared_ptr<ItemDis>> items;

    using Fields = FieldList<
        Field<1, &CruiseRewardACK::cruise_id, Required>,
        Field<2, &CruiseRewardACK::items>>;

    std::string_view WireName() const override;
};

// Chat and friends

struct ChatSend : Message {
    static constexpr std::string_view kWireName = "ChatSend";

    uint32_t channel_id = 0;
    NullableString content;
    NullableString receiver_id = "";

    using Fields = FieldList<
        Field<1, &ChatSend::channel_id, Required>,
        Field<2, &ChatSend::content, Required>,
        Field<3, &ChatSend::receiver_id>>;

    std::string_view WireName() const override;
};

struct ChatSendACK : Message {
    static constexpr std::string_view kWireName = "ChatSendACK";

    uint32_t code = 0;

    using Fields = FieldList<
        Field<1, &ChatSendACK::code, Required>>;

    std::string_view WireName() const override;
};

struct ChatReceiveACK : Message {
    static constexpr std::string_view kWireName = "ChatReceiveACK";

    uint32_t channel_id = 0;
    NullableString content;
    uint32_t msg_type = 0;
    std::shared_ptr<Sender> sender;
    uint32_t timestamp = 0;
    NullableString receiver_id = "";

    using Fields = FieldList<
        Field<1, &ChatReceiveACK::channel_id, Required>,
        Field<2, &ChatReceiveACK::content, Required>,
        Field<3, &ChatReceiveACK::msg_type, Required>,
        Field<4, &ChatReceiveACK::sender>,
        Field<5, &ChatReceiveACK::timestamp>,
        Field<6, &ChatReceiveACK::receiver_id>>;

    std::string_view WireName() const override;
};

struct ChatRecordData : Message {
    static constexpr std::string_view kWireName = "ChatRecordData";

    NullableString uid;
    NullableString content;
    uint32_t timestamp = 0;

    using Fields = FieldList<
        Field<1, &ChatRecordData::uid, Required>,
        Field<2, &ChatRecordData::content, Required>,
        Field<3, &ChatRecordData::timestamp, Required>>;

    std::string_view WireName() const override;
};

struct FriendChatRecord : Message {
    static constexpr std::string_view kWireName = "FriendChatRecord";

    NullableString friend_uid;

    using Fields = FieldList<
        Field<1, &FriendChatRecord::friend_uid, Required>>;

    std::string_view WireName() const override;
};

struct FriendChatRecordACK : Message {
    static constexpr std::string_view kWireName = "FriendChatRecordACK";

    NullableString friend_uid;
    std::vector<std::shared_ptr<ChatRecordData>> list;

    using Fields = FieldList<
        Field<1, &FriendChatRecordACK::friend_uid, Required>,
        Field<2, &FriendChatRecordACK::list>>;

    std::string_view WireName() const override;
};

struct FriendChatTime : Message {
    static constexpr std::string_view kWireName = "FriendChatTime";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct FriendChatTimeACK : Message {
    static constexpr std::string_view kWireName = "FriendChatTimeACK";

    std::vector<std::shared_ptr<FriendChatTimeBase>> list;

    using Fields = FieldList<
        Field<1, &FriendChatTimeACK::list>>;

    std::string_view WireName() const override;
};

struct FriendChatTimeBase : Message {
    static constexpr std::string_view kWireName = "FriendChatTimeBase";

    NullableString uid;
    uint32_t timestamp = 0;

    using Fields = FieldList<
        Field<1, &FriendChatTimeBase::uid, Required>,
        Field<2, &FriendChatTimeBase::timestamp, Required>>;

    std::string_view WireName() const override;
};

struct FriendUpdateNum : Message {
    static constexpr std::string_view kWireName = "FriendUpdateNum";

    uint32_t type = 0;

    using Fields = FieldList<
        Field<1, &FriendUpdateNum::type, Required>>;

    std::string_view WireName() const override;
};

struct FriendUpdateNumACK : Message {
    static constexpr std::string_view kWireName = "FriendUpdateNumACK";

    uint32_t friendNum = 0;
    uint32_t applyNum = 0;

    using Fields = FieldList<
        Field<1, &FriendUpdateNumACK::friendNum, Required>,
        Field<2, &FriendUpdateNumACK::applyNum, Required>>;

    std::string_view WireName() const override;
};

struct GetStrangerData : Message {
    static constexpr std::string_view kWireName = "GetStrangerData";

    NullableString uid;

    using Fields = FieldList<
        Field<1, &GetStrangerData::uid, Required>>;

    std::string_view WireName() const override;
};

struct GetStrangerDataACK : Message {
    static constexpr std::string_view kWireName = "GetStrangerDataACK";

    std::shared_ptr<PBFriend> data;

    using Fields = FieldList<
        Field<1, &GetStrangerDataACK::data>>;

    std::string_view WireName() const override;
};

struct UpdateFriendACK : Message {
    static constexpr std::string_view kWireName = "UpdateFriendACK";

    std::shared_ptr<PBFriend> user;

    using Fields = FieldList<
        Field<1, &UpdateFriendACK::user>>;

    std::string_view WireName() const override;
};

// Backdrops

struct BackdropBuy : Message {
    static constexpr std::string_view kWireName = "BackdropBuy";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &BackdropBuy::id, Required>>;

    std::string_view WireName() const override;
};

struct BackdropBuyACK : Message {
    static constexpr std::string_view kWireName = "BackdropBuyACK";

    uint32_t ret = 0;
    uint32_t start_time = 0;
    uint32_t exist_day = 0;

    using Fields = FieldList<
        Field<1, &BackdropBuyACK::ret, Required>,
        Field<2, &BackdropBuyACK::start_time>,
        Field<3, &BackdropBuyACK::exist_day>>;

    std::string_view WireName() const override;
};

struct BackdropData : Message {
    static constexpr std::string_view kWireName = "BackdropData";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct BackdropDataACK : Message {
    static constexpr std::string_view kWireName = "BackdropDataACK";

    std::vector<uint32_t> list;

    using Fields = FieldList<
        Field<1, &BackdropDataACK::list>>;

    std::string_view WireName() const override;
};

struct BackdropExchange : Message {
    static constexpr std::string_view kWireName = "BackdropExchange";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &BackdropExchange::id, Required>>;

    std::string_view WireName() const override;
};

struct BackdropExchangeACK : Message {
    static constexpr std::string_view kWireName = "BackdropExchangeACK";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &BackdropExchangeACK::id, Required>>;

    std::string_view WireName() const override;
};

// Person lines

struct PersonLine : Message {
    static constexpr std::string_view kWireName = "PersonLine";

    uint32_t id = 0;
    bool level = false;
    bool upgrade = false;
    bool stage = false;
    bool favor = false;
    bool look = false;
    bool character = false;

    using Fields = FieldList<
        Field<1, &PersonLine::id, Required>,
        Field<2, &PersonLine::level>,
        Field<3, &PersonLine::upgrade>,
        Field<4, &PersonLine::stage>,
        Field<5, &PersonLine::favor>,
        Field<6, &PersonLine::look>,
        Field<7, &PersonLine::character>>;

    std::string_view WireName() const override;
};

struct PersonalLineAllData : Message {
    static constexpr std::string_view kWireName = "PersonalLineAllData";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PersonalLineAllDataACK : Message {
    static constexpr std::string_view kWireName = "PersonalLineAllDataACK";

    std::vector<std::shared_ptr<PersonLine>> line_list;
    uint32_t reward_id = 0;

    using Fields = FieldList<
        Field<1, &PersonalLineAllDataACK::line_list>,
        Field<2, &PersonalLineAllDataACK::reward_id>>;

    std::string_view WireName() const override;
};

struct PersonalLineDataACK : Message {
    static constexpr std::string_view kWireName = "PersonalLineDataACK";

    std::shared_ptr<PersonLine> line;

    using Fields = FieldList<
        Field<1, &PersonalLineDataACK::line>>;

    std::string_view WireName() const override;
};

struct PersonLineLook : Message {
    static constexpr std::string_view kWireName = "PersonLineLook";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &PersonLineLook::id, Required>>;

    std::string_view WireName() const override;
};

struct PersonLineLookACK : Message {
    static constexpr std::string_view kWireName = "PersonLineLookACK";

    uint32_t id = 0;
    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &PersonLineLookACK::id, Required>,
        Field<2, &PersonLineLookACK::ret, Required>>;

    std::string_view WireName() const override;
};

struct PersonLineReward : Message {
    static constexpr std::string_view kWireName = "PersonLineReward";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PersonLineRewardACK : Message {
    static constexpr std::string_view kWireName = "PersonLineRewardACK";

    uint32_t ret = 0;
    std::shared_ptr<Reward> reward;

    using Fields = FieldList<
        Field<1, &PersonLineRewardACK::ret, Required>,
        Field<2, &PersonLineRewardACK::reward>>;

    std::string_view WireName() const override;
};

// Shop gifts

struct ShopGiftItem : Message {
    static constexpr std::string_view kWireName = "ShopGiftItem";

    uint32_t sid = 0;
    uint32_t id = 0;
    uint32_t num = 0;
    uint32_t create_timestamp = 0;

    using Fields = FieldList<
        Field<1, &ShopGiftItem::sid, Required>,
        Field<2, &ShopGiftItem::id, Required>,
        Field<3, &ShopGiftItem::num>,
        Field<4, &ShopGiftItem::create_timestamp>>;

    std::string_view WireName() const override;
};

struct ShopGift : Message {
    static constexpr std::string_view kWireName = "ShopGift";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct ShopGiftACK : Message {
    static constexpr std::string_view kWireName = "ShopGiftACK";

    std::vector<std::shared_ptr<ShopGiftItem>> items;

    using Fields = FieldList<
        Field<1, &ShopGiftACK::items>>;

    std::string_view WireName() const override;
};

struct ShopGiftItemDataACK : Message {
    static constexpr std::string_view kWireName = "ShopGiftItemDataACK";

    std::shared_ptr<ShopGiftItem> item;

    using Fields = FieldList<
        Field<1, &ShopGiftItemDataACK::item>>;

    std::string_view WireName() const override;
};

struct ShopGiftRemoveItemACK : Message {
    static constexpr std::string_view kWireName = "ShopGiftRemoveItemACK";

    uint32_t sid = 0;

    using Fields = FieldList<
        Field<1, &ShopGiftRemoveItemACK::sid, Required>>;

    std::string_view WireName() const override;
};

struct ShopGiftUse : Message {
    static constexpr std::string_view kWireName = "ShopGiftUse";

    uint32_t sid = 0;
    uint32_t num = 0;

    using Fields = FieldList<
        Field<1, &ShopGiftUse::sid, Required>,
        Field<2, &ShopGiftUse::num>>;

    std::string_view WireName() const override;
};

struct ShopGiftUseACK : Message {
    static constexpr std::string_view kWireName = "ShopGiftUseACK";

    uint32_t sid = 0;
    uint32_t ret = 0;
    std::vector<std::shared_ptr<ItemDis>> items;

    using Fields = FieldList<
        Field<1, &ShopGiftUseACK::sid, Required>,
        Field<2, &ShopGiftUseACK::ret>,
        Field<3, &ShopGiftUseACK::items>>;

    std::string_view WireName() const override;
};

}  // namespace tvrprotocol
