/*
 * Declares the message structs for friends, chat, mail and rankings as plain data with a
 * compile-time field table. Each struct derives from Message, holds public members with defaults,
 * and lists them in Fields, where a Field entry ties a number to a member pointer and may add
 * Required. Codec<T> is instantiated per struct in the matching .cpp file, where WireName is also
 * defined. Larger messages are built from shared records: PBFriend, PBChatMsg, PBMailData and
 * PBRoleRank appear inside several others through shared_ptr, so a single nested record starts out
 * null and a list starts out empty.
 */
#pragma once
// Friends, chat, mail and rankings.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Message.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/RoleMessages.h"

namespace tvrprotocol {

// The fixed int32_t base lets a variable of this type hold any 32-bit number, including ones with
// no enumerator, so a cast from an integer proves nothing about membership. The values have a gap:
// 10 is not used and ALLACCEPT is 11.
enum class PBFriendOperateType : int32_t {
    SEARCH = 1,
    REQUEST = 2,
    DELETE = 3,
    FORGE = 4,
    ACCEPT = 5,
    REFUSE = 6,
    REFRESH = 7,
    RECOMMEND = 8,
    APPLY = 9,
    ALLACCEPT = 11,
};

// Specialized per enum so that generic code can get names and a membership test from the type
// alone. It has to be visible before the first use of EnumTraits with this enum, which is why it
// directly follows the enum.
template <>
struct EnumTraits<PBFriendOperateType> {
    static constexpr std::string_view kWireName = "PBFriendOperateType";
    // Carries the namespace prefix that kWireName leaves out.
    static constexpr std::string_view kFullName = "tvrprotocol.PBFriendOperateType";
    // Lists the values one by one because a range test would be wrong: 1 to 11 would also admit
    // 10. For example, 9 and 11 give true, while 0 and 10 give false. A new enumerator must be
    // added here too, or it will be reported as not a member.
    static constexpr bool IsMember(int32_t number) { return number == 1 || number == 2 || number == 3 || number == 4 || number == 5 || number == 6 || number == 7 || number == 8 || number == 9 || number == 11; }
};

// The forward declarations let the structs below name each other in any order, since a shared_ptr
// member accepts an incomplete type. The nested PBMailItemData cannot be declared this way and
// exists only once PBMailData is defined.
struct PBFriend;
struct PBRequestFriendDataREQ;
struct PBRequestFriendDataACK;
struct PBFriendOperateREQ;
struct PBFriendOperateACK;
struct PBFriendApplyListNOTIFY;
struct PBFriendGetCafeDataREQ;
struct PBFriendGetCafeACK;
struct PBChatMsg;
struct PBChatGetRecordREQ;
struct PBChatGetRecordACK;
struct PBChatSendREQ;
struct PBChatSendACK;
// This declaration is required, not just convenient: PBChatSendACK holds a pointer to
// PBChatBanInfo, which is defined after it.
struct PBChatBanInfo;
struct PBChatMsgNOTIFY;
struct PBChatMsgReadREQ;
struct PBChatMsgReadACK;
struct PBChatUnreadNONIFY;
struct PBChatTime;
struct PBChatGetTimeREQ;
struct PBChatGetTimeACK;
struct PBMailData;
struct PBMailInitREQ;
struct PBMailInitACK;
struct PBMailInitNOTIFY;
struct PBMailAddNOTIFY;
struct PBMailModifyNOTIFY;
struct PBMailUnreadNOTIFY;
struct PBMailReadREQ;
struct PBMailReadACK;
struct PBMailRemoveREQ;
struct PBMailRemoveACK;
struct PBMailRewardREQ;
struct PBMailRewardACK;
struct PBMailRewardNOTIFY;
struct PBRoleRank;
struct PBRankInfoREQ;
struct PBRankInfoACK;
struct PBFriendRankREQ;
struct PBFriendRankACK;
struct PBRankRewardREQ;
struct PBRankRewardACK;

// Friends

struct PBFriend : Message {
    // The constant gives the name without an object, from the type alone; WireName returns the
    // same text through a Message reference.
    static constexpr std::string_view kWireName = "PBFriend";

    // Has no initializer, unlike name and sign, which start as empty strings. The same split holds
    // across this header: strings marked Required are left without one, optional strings begin as
    // "".
    NullableString uid;
    NullableString name = "";
    uint32_t level = 0;
    NullableString sign = "";
    uint32_t last_logout_time = 0;
    bool online = false;
    // Null until set, so test it before use. A memberwise copy of the record copies the pointer,
    // and both copies then share one avatar object.
    std::shared_ptr<PBAvatar> avatar;
    uint32_t unreadChatMsgNum = 0;
    uint32_t cafeLv = 0;
    uint32_t popularityLv = 0;
    uint32_t luxuryLv = 0;
    uint32_t interviewTimes = 0;
    uint32_t rank_assist = 0;
    uint32_t rank_value = 0;
    std::shared_ptr<PBItem> prayCard;

    using Fields = FieldList<
        Field<1, &PBFriend::uid, Required>,
        Field<2, &PBFriend::name>,
        Field<3, &PBFriend::level>,
        Field<4, &PBFriend::sign>,
        Field<5, &PBFriend::last_logout_time>,
        Field<6, &PBFriend::online>,
        Field<7, &PBFriend::avatar>,
        Field<8, &PBFriend::unreadChatMsgNum>,
        Field<9, &PBFriend::cafeLv>,
        Field<10, &PBFriend::popularityLv>,
        Field<11, &PBFriend::luxuryLv>,
        Field<12, &PBFriend::interviewTimes>,
        Field<13, &PBFriend::rank_assist>,
        Field<14, &PBFriend::rank_value>,
        Field<15, &PBFriend::prayCard>>;

    // This is the only virtual the struct declares itself. Defining it out of line gives compilers
    // that follow the Itanium C++ ABI a single place to emit the vtable, instead of one in each
    // including file.
    std::string_view WireName() const override;
};

// Carries no data. Fields is still declared, as an empty list, so the type offers the same members
// to templates as messages that do have fields.
struct PBRequestFriendDataREQ : Message {
    static constexpr std::string_view kWireName = "PBRequestFriendDataREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBRequestFriendDataACK : Message {
    static constexpr std::string_view kWireName = "PBRequestFriendDataACK";

    // Both lists hold the same record type, so only the field number keeps them apart: 1 for
    // friendList and 2 for applyList. Swapping the numbers would still compile.
    std::vector<std::shared_ptr<PBFriend>> friendList;
    std::vector<std::shared_ptr<PBFriend>> applyList;

    using Fields = FieldList<
        Field<1, &PBRequestFriendDataACK::friendList>,
        Field<2, &PBRequestFriendDataACK::applyList>>;

    std::string_view WireName() const override;
};

struct PBFriendOperateREQ : Message {
    static constexpr std::string_view kWireName = "PBFriendOperateREQ";

    // Value-initialized to 0, which is not an enumerator and for which EnumTraits::IsMember
    // returns false. The field is Required, so set a real operation before sending.
    PBFriendOperateType type{};
    // Plain strings here, while the member of the same name in PBFriendOperateACK holds full
    // PBFriend records. The two cannot be assigned to each other.
    std::vector<std::string> friends;
    uint32_t system_type = 0;

    using Fields = FieldList<
        Field<1, &PBFriendOperateREQ::type, Required>,
        Field<2, &PBFriendOperateREQ::friends>,
        Field<3, &PBFriendOperateREQ::system_type>>;

    std::string_view WireName() const override;
};

struct PBFriendOperateACK : Message {
    static constexpr std::string_view kWireName = "PBFriendOperateACK";

    PBFriendOperateType type{};
    std::vector<std::shared_ptr<PBFriend>> friends;
    // Takes number 3 and is Required, which moves system_type to 4 in this message, although it is
    // 3 in PBFriendOperateREQ. The field tables of the two messages are therefore not
    // interchangeable.
    uint32_t error_code = 0;
    uint32_t system_type = 0;

    using Fields = FieldList<
        Field<1, &PBFriendOperateACK::type, Required>,
        Field<2, &PBFriendOperateACK::friends>,
        Field<3, &PBFriendOperateACK::error_code, Required>,
        Field<4, &PBFriendOperateACK::system_type>>;

    std::string_view WireName() const override;
};

struct PBFriendApplyListNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBFriendApplyListNOTIFY";

    // Signed and optional; a value left at 0 looks the same as a 0 that was set.
    // PBMailUnreadNOTIFY has the same member but marks it Required.
    int32_t num = 0;

    using Fields = FieldList<
        Field<1, &PBFriendApplyListNOTIFY::num>>;

    std::string_view WireName() const override;
};

struct PBFriendGetCafeDataREQ : Message {
    static constexpr std::string_view kWireName = "PBFriendGetCafeDataREQ";

    NullableString uid;

    using Fields = FieldList<
        Field<1, &PBFriendGetCafeDataREQ::uid, Required>>;

    std::string_view WireName() const override;
};

struct PBFriendGetCafeACK : Message {
    static constexpr std::string_view kWireName = "PBFriendGetCafeACK";

    // The only field, and not Required, so a reply without a cafe is possible and leaves this
    // pointer null.
    std::shared_ptr<PBCafeData> cafe;

    using Fields = FieldList<
        Field<1, &PBFriendGetCafeACK::cafe>>;

    std::string_view WireName() const override;
};

// Chat

struct PBChatMsg : Message {
    static constexpr std::string_view kWireName = "PBChatMsg";

    NullableString uid;
    // Optional, as are timestamp and isRead; only uid is Required. Code reading a message must
    // accept empty text, a timestamp of 0 and isRead being false.
    NullableString content = "";
    uint32_t timestamp = 0;
    bool isRead = false;

    using Fields = FieldList<
        Field<1, &PBChatMsg::uid, Required>,
        Field<2, &PBChatMsg::content>,
        Field<3, &PBChatMsg::timestamp>,
        Field<4, &PBChatMsg::isRead>>;

    std::string_view WireName() const override;
};

struct PBChatGetRecordREQ : Message {
    static constexpr std::string_view kWireName = "PBChatGetRecordREQ";

    NullableString friendUid;

    using Fields = FieldList<
        Field<1, &PBChatGetRecordREQ::friendUid, Required>>;

    std::string_view WireName() const override;
};

struct PBChatGetRecordACK : Message {
    static constexpr std::string_view kWireName = "PBChatGetRecordACK";

    NullableString friendUid;
    // friendUid is Required beside this list, so the reply names its conversation even when there
    // are no records.
    std::vector<std::shared_ptr<PBChatMsg>> records;

    using Fields = FieldList<
        Field<1, &PBChatGetRecordACK::friendUid, Required>,
        Field<2, &PBChatGetRecordACK::records>>;

    std::string_view WireName() const override;
};

struct PBChatSendREQ : Message {
    static constexpr std::string_view kWireName = "PBChatSendREQ";

    // Numbering starts at 2 in this message: content is 2 and receiverId is 3, with no field 1. Do
    // not renumber to close the gap, because the numbers are part of the encoded format.
    // Declaration order says nothing about them.
    NullableString content;
    NullableString receiverId = "";

    using Fields = FieldList<
        Field<2, &PBChatSendREQ::content, Required>,
        Field<3, &PBChatSendREQ::receiverId>>;

    std::string_view WireName() const override;
};

struct PBChatSendACK : Message {
    static constexpr std::string_view kWireName = "PBChatSendACK";

    // The only Required field of the reply. Both msg and banInfo may be null, separately or
    // together, so check each pointer on its own instead of inferring one from the other.
    uint32_t code = 0;
    std::shared_ptr<PBChatMsg> msg;
    std::shared_ptr<PBChatBanInfo> banInfo;

    using Fields = FieldList<
        Field<1, &PBChatSendACK::code, Required>,
        Field<2, &PBChatSendACK::msg>,
        Field<3, &PBChatSendACK::banInfo>>;

    std::string_view WireName() const override;
};

struct PBChatBanInfo : Message {
    static constexpr std::string_view kWireName = "PBChatBanInfo";

    NullableString reason = "";
    int32_t time = 0;

    using Fields = FieldList<
        Field<1, &PBChatBanInfo::reason>,
        Field<2, &PBChatBanInfo::time>>;

    std::string_view WireName() const override;
};

struct PBChatMsgNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBChatMsgNOTIFY";

    std::shared_ptr<PBChatMsg> msg;

    using Fields = FieldList<
        Field<1, &PBChatMsgNOTIFY::msg>>;

    std::string_view WireName() const override;
};

struct PBChatMsgReadREQ : Message {
    static constexpr std::string_view kWireName = "PBChatMsgReadREQ";

    NullableString friendUid;

    using Fields = FieldList<
        Field<1, &PBChatMsgReadREQ::friendUid, Required>>;

    std::string_view WireName() const override;
};

struct PBChatMsgReadACK : Message {
    static constexpr std::string_view kWireName = "PBChatMsgReadACK";

    NullableString friendUid;

    using Fields = FieldList<
        Field<1, &PBChatMsgReadACK::friendUid, Required>>;

    std::string_view WireName() const override;
};

struct PBChatUnreadNONIFY : Message {
    static constexpr std::string_view kWireName = "PBChatUnreadNONIFY";

    bool hasUnreadChatMsg = false;

    using Fields = FieldList<
        Field<1, &PBChatUnreadNONIFY::hasUnreadChatMsg>>;

    std::string_view WireName() const override;
};

struct PBChatTime : Message {
    static constexpr std::string_view kWireName = "PBChatTime";

    // Both fields are Required here, unlike PBChatMsg, where the timestamp may be left out.
    NullableString uid;
    uint32_t timestamp = 0;

    using Fields = FieldList<
        Field<1, &PBChatTime::uid, Required>,
        Field<2, &PBChatTime::timestamp, Required>>;

    std::string_view WireName() const override;
};

struct PBChatGetTimeREQ : Message {
    static constexpr std::string_view kWireName = "PBChatGetTimeREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBChatGetTimeACK : Message {
    static constexpr std::string_view kWireName = "PBChatGetTimeACK";

    // One PBChatTime per element, each with its own uid. Nothing in the vector type prevents two
    // elements from having the same uid, so building a map from it needs a rule for duplicates.
    std::vector<std::shared_ptr<PBChatTime>> chatTimestamps;

    using Fields = FieldList<
        Field<1, &PBChatGetTimeACK::chatTimestamps>>;

    std::string_view WireName() const override;
};

// Mail

struct PBMailData : Message {
    // Defined ahead of the outer members because the items list below names it. Inside this struct
    // kWireName means the inner constant, and the plus sign in its text joins the outer and the
    // nested name.
    struct PBMailItemData : Message {
        static constexpr std::string_view kWireName = "PBMailData+PBMailItemData";

        // Only category is Required; id and num stay 0 when not supplied, so a reader cannot tell
        // an omitted num from an explicit zero by looking at the member.
        uint32_t category = 0;
        uint32_t id = 0;
        uint32_t num = 0;

        using Fields = FieldList<
            Field<1, &PBMailItemData::category, Required>,
            Field<2, &PBMailItemData::id>,
            Field<3, &PBMailItemData::num>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "PBMailData";

    // 64 bits wide, unlike the 32-bit id beside it. The request and reply lists for reading,
    // removing and rewarding mail use uint64_t as well. Keep that width: storing 4294967296 in a
    // uint32_t would give 0.
    uint64_t sid = 0;
    uint32_t id = 0;
    uint32_t timestamp = 0;
    // Optional, while sid, id and timestamp are Required. An unset deadline reads as 0, so
    // comparing it with a current time without checking for 0 would make it look long past.
    uint32_t deadline = 0;
    NullableString title = "";
    NullableString content = "";
    std::vector<std::shared_ptr<PBMailItemData>> items;
    uint32_t status = 0;

    using Fields = FieldList<
        Field<1, &PBMailData::sid, Required>,
        Field<2, &PBMailData::id, Required>,
        Field<3, &PBMailData::timestamp, Required>,
        Field<4, &PBMailData::deadline>,
        Field<5, &PBMailData::title>,
        Field<6, &PBMailData::content>,
        Field<7, &PBMailData::items>,
        Field<8, &PBMailData::status>>;

    std::string_view WireName() const override;
};

struct PBMailInitREQ : Message {
    static constexpr std::string_view kWireName = "PBMailInitREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBMailInitACK : Message {
    static constexpr std::string_view kWireName = "PBMailInitACK";

    std::vector<std::shared_ptr<PBMailData>> mails;

    using Fields = FieldList<
        Field<1, &PBMailInitACK::mails>>;

    std::string_view WireName() const override;
};

struct PBMailInitNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBMailInitNOTIFY";

    // Same layout as PBMailInitACK and PBMailAddNOTIFY: one list of mails under number 1. The data
    // alone does not show which of the three was received, so the message type has to decide how
    // the list is applied.
    std::vector<std::shared_ptr<PBMailData>> mails;

    using Fields = FieldList<
        Field<1, &PBMailInitNOTIFY::mails>>;

    std::string_view WireName() const override;
};

struct PBMailAddNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBMailAddNOTIFY";

    std::vector<std::shared_ptr<PBMailData>> mails;

    using Fields = FieldList<
        Field<1, &PBMailAddNOTIFY::mails>>;

    std::string_view WireName() const override;
};

struct PBMailModifyNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBMailModifyNOTIFY";

    // A single mail, not a list as in the add and init messages, and it may be null.
    std::shared_ptr<PBMailData> mail;

    using Fields = FieldList<
        Field<1, &PBMailModifyNOTIFY::mail>>;

    std::string_view WireName() const override;
};

struct PBMailUnreadNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBMailUnreadNOTIFY";

    int32_t num = 0;

    using Fields = FieldList<
        Field<1, &PBMailUnreadNOTIFY::num, Required>>;

    std::string_view WireName() const override;
};

struct PBMailReadREQ : Message {
    static constexpr std::string_view kWireName = "PBMailReadREQ";

    std::vector<uint64_t> sids;

    using Fields = FieldList<
        Field<1, &PBMailReadREQ::sids>>;

    std::string_view WireName() const override;
};

struct PBMailReadACK : Message {
    static constexpr std::string_view kWireName = "PBMailReadACK";

    // Uses number 2, and there is no field 1. PBMailRemoveACK does the same, and in
    // PBMailRewardACK number 2 is also succeed, after ret at 1. The list therefore has the same
    // number in the three replies.
    std::vector<uint64_t> succeed;

    using Fields = FieldList<
        Field<2, &PBMailReadACK::succeed>>;

    std::string_view WireName() const override;
};

struct PBMailRemoveREQ : Message {
    static constexpr std::string_view kWireName = "PBMailRemoveREQ";

    std::vector<uint64_t> sids;

    using Fields = FieldList<
        Field<1, &PBMailRemoveREQ::sids>>;

    std::string_view WireName() const override;
};

struct PBMailRemoveACK : Message {
    static constexpr std::string_view kWireName = "PBMailRemoveACK";

    std::vector<uint64_t> succeed;

    using Fields = FieldList<
        Field<2, &PBMailRemoveACK::succeed>>;

    std::string_view WireName() const override;
};

struct PBMailRewardREQ : Message {
    static constexpr std::string_view kWireName = "PBMailRewardREQ";

    // May be empty, because a list field has no Required mark here; an empty list is a valid value
    // of this type, so code that acts on it must handle zero entries.
    std::vector<uint64_t> sids;

    using Fields = FieldList<
        Field<1, &PBMailRewardREQ::sids>>;

    std::string_view WireName() const override;
};

struct PBMailRewardACK : Message {
    static constexpr std::string_view kWireName = "PBMailRewardACK";

    // Not Required, in contrast to PBChatSendACK::code, so an omitted value and a value of 0 both
    // read as 0.
    uint32_t ret = 0;
    std::vector<uint64_t> succeed;

    using Fields = FieldList<
        Field<1, &PBMailRewardACK::ret>,
        Field<2, &PBMailRewardACK::succeed>>;

    std::string_view WireName() const override;
};

struct PBMailRewardNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBMailRewardNOTIFY";

    uint64_t sid = 0;
    // Holds PBItemDis records, not the PBMailItemData records of PBMailData::items, so the two
    // lists cannot be copied into each other directly. The sid field is Required and ties the
    // items to one mail.
    std::vector<std::shared_ptr<PBItemDis>> items;

    using Fields = FieldList<
        Field<1, &PBMailRewardNOTIFY::sid, Required>,
        Field<2, &PBMailRewardNOTIFY::items>>;

    std::string_view WireName() const override;
};

// Rankings

struct PBRoleRank : Message {
    static constexpr std::string_view kWireName = "PBRoleRank";

    // Optional although rank and score are Required, so an entry can have a position and a score
    // but a null user. Check it before reading the name or avatar.
    std::shared_ptr<PBFriend> user;
    uint32_t rank = 0;
    uint32_t score = 0;
    uint32_t assist = 0;

    using Fields = FieldList<
        Field<1, &PBRoleRank::user>,
        Field<2, &PBRoleRank::rank, Required>,
        Field<3, &PBRoleRank::score, Required>,
        Field<4, &PBRoleRank::assist>>;

    std::string_view WireName() const override;
};

struct PBRankInfoREQ : Message {
    static constexpr std::string_view kWireName = "PBRankInfoREQ";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBRankInfoREQ::id, Required>>;

    std::string_view WireName() const override;
};

struct PBRankInfoACK : Message {
    static constexpr std::string_view kWireName = "PBRankInfoACK";

    uint32_t id = 0;
    std::vector<std::shared_ptr<PBRoleRank>> top;
    std::vector<std::shared_ptr<PBRoleRank>> side;
    bool reward = false;
    // A separate pointer, not an index into top or side, and null when not supplied. The type does
    // not promise that the same entry also occurs in either list.
    std::shared_ptr<PBRoleRank> my_rank;

    using Fields = FieldList<
        Field<1, &PBRankInfoACK::id, Required>,
        Field<2, &PBRankInfoACK::top>,
        Field<3, &PBRankInfoACK::side>,
        Field<4, &PBRankInfoACK::reward>,
        Field<5, &PBRankInfoACK::my_rank>>;

    std::string_view WireName() const override;
};

struct PBFriendRankREQ : Message {
    static constexpr std::string_view kWireName = "PBFriendRankREQ";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBFriendRankREQ::id, Required>>;

    std::string_view WireName() const override;
};

struct PBFriendRankACK : Message {
    static constexpr std::string_view kWireName = "PBFriendRankACK";

    uint32_t id = 0;
    // A single list, where PBRankInfoACK splits its entries into top and side; the PBRoleRank
    // element type is the same, so code handling one entry can serve both replies.
    std::vector<std::shared_ptr<PBRoleRank>> list;

    using Fields = FieldList<
        Field<1, &PBFriendRankACK::id, Required>,
        Field<2, &PBFriendRankACK::list>>;

    std::string_view WireName() const override;
};

struct PBRankRewardREQ : Message {
    static constexpr std::string_view kWireName = "PBRankRewardREQ";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBRankRewardREQ::id, Required>>;

    std::string_view WireName() const override;
};

struct PBRankRewardACK : Message {
    static constexpr std::string_view kWireName = "PBRankRewardACK";

    uint32_t id = 0;
    // Same element type as PBMailRewardNOTIFY::items, but keyed by a 32-bit id instead of a 64-bit
    // sid.
    std::vector<std::shared_ptr<PBItemDis>> items;

    using Fields = FieldList<
        Field<1, &PBRankRewardACK::id, Required>,
        Field<2, &PBRankRewardACK::items>>;

    std::string_view WireName() const override;
};

}  // namespace tvrprotocol
