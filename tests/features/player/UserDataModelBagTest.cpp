// The item side of the player data: the bag's changes and lookups, cards without repeats, the
// tutorial triggers, profile pictures and frames, the cafe dishes, and the avatar choice list.
#include <gtest/gtest.h>

#include <any>
#include <functional>

#include "core/ModelManager.h"
#include "support/Journal.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/FeatureHooks.h"
#include "features/player/CCardData.h"
#include "features/cafe/model/FoodUpgradeSuccessUIParamData.h"
#include "features/player/PlayerFixture.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/Bundle.h"

namespace {

using namespace client;
using playertest::PlayerTest;
using Items = UserDataModel::PBItemList_t;

// Leaves itemCard null, which is how the tests make an entry that carries no card data. The count
// defaults to 1.
std::shared_ptr<tvrprotocol::PBItem> UserDataModelItem(uint32_t sid, uint32_t type, uint32_t id, uint32_t num = 1) {
    auto item = std::make_shared<tvrprotocol::PBItem>();
    item->sid = sid;
    item->itemType = type;
    item->id = id;
    item->num = num;
    return item;
}

// A card is an item of type 1 with a card record. Level, star and the rest stay at their defaults
// until a test sets them.
std::shared_ptr<tvrprotocol::PBItem> Card(uint32_t sid, uint32_t id) {
    auto item = UserDataModelItem(sid, 1, id);
    item->itemCard = std::make_shared<tvrprotocol::PBItemCard>();
    return item;
}

std::shared_ptr<tvrprotocol::PBCafeFood> UserDataModelFood(int32_t group, int32_t foodId) {
    auto food = std::make_shared<tvrprotocol::PBCafeFood>();
    food->fGroupId = group;
    food->foodId = foodId;
    return food;
}

// Several slots may share one type, which the menu test relies on when one saved slot has to
// change two of them.
std::shared_ptr<tvrprotocol::PBCafeMenuFood> Slot(int32_t type, int32_t group) {
    auto slot = std::make_shared<tvrprotocol::PBCafeMenuFood>();
    slot->type = type;
    slot->fGroupId = group;
    return slot;
}

// Each test feeds messages directly to the player data's handlers and then compares its lists, or
// the events it raised, with short strings or number lists. The rows loaded in SetUp decide which
// cards, profiles and dishes are known.
class UserDataModelBagTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        testsupport::TableFixture tables = Tables();
        auto& character = tables.Table("character.bytes");
        // id, people, cg1, cg2, quality
        for (auto [id, people, quality] : {std::tuple{100u, 1u, 3u}, std::tuple{150u, 1u, 3u}, std::tuple{200u, 1u, 5u},
                                           std::tuple{300u, 2u, 5u}, std::tuple{400u, 0u, 5u}})
        {
            // The two arts follow from the id, so they can be read off in the expectations: card
            // 100 has 1001 as its normal art and 1002 as its full-star art.
            auto& row = character.AddRow().UInt32(1, 1).UInt32(2, id).UInt32(3, people).UInt32(5, id * 10 + 1)
                .UInt32(6, id * 10 + 2).UInt32(7, quality).UInt32(8, 3);
            // Colour (16) and its growth per level at star 1 (17): the property totals of the cards.
            if (id == 100) row.UInt32(16, 10).Float(17, 2);
            // Card 200 has a flat 7 and no growth, so two copies at level 1 tie and the smaller
            // sid has to decide. Card 100 grows by 2, from 10 at level 1 to 12 at level 2.
            if (id == 200) row.UInt32(16, 7);
        }
        tables.Table("people.bytes").AddRow().UInt32(2, 1).UInt32(4, 1);
        tables.Table("people.bytes").AddRow().UInt32(2, 2);  // no love levels
        // Only 501 and 502 have a profile row. Id 999 is left out on purpose, for the test of a
        // profile without one.
        for (uint32_t id : {501u, 502u}) tables.Table("profile.bytes").AddRow().UInt32(1, 233).UInt32(2, id);
        tables.Table("frame.bytes").AddRow().UInt32(1, 234).UInt32(2, 601);
        // The dish lines of the cafe's dish records.
        for (auto [group, first] : {std::pair{7u, 701u}, std::pair{8u, 801u}, std::pair{9u, 901u}, std::pair{10u, 1001u}})
        {
            // Each dish line has two levels, the first id and the one after it, so dish 7 can go
            // from 701 to 702.
            tables.Table("fgroup.bytes").AddRow().UInt32(2, group).UInt32List(3, {first, first + 1});
            for (uint32_t level : {first, first + 1}) tables.Table("food.bytes").AddRow().UInt32(2, level);
        }
        Load(tables);
        // Fetched once the tables are loaded. A test that clears the models must fetch it again,
        // as the pointer held here would still be the old model.
        mUser = ModelManager::GetRequired<UserDataModel>();
    }
    // "sid:num" of every entry in bag order.
    std::string Bag() {
        // Reads entries of type 1 only and joins nothing together, so two entries with one sid
        // show up as two.
        std::string out;
        for (const auto& item : mUser->GetPBItemByType(1)) out += (out.empty() ? "" : " ") + std::to_string(item->sid) + ":" + std::to_string(item->num);
        return out;
    }
    // "type:id:cg" of every avatar in list order.
    static std::string Avatars(const UserDataModel::AvatarList& list) {
        std::string out;
        for (const auto& a : list)
            out += (out.empty() ? "" : " ") + std::to_string(a->type) + ":" + std::to_string(a->id) + ":" + std::to_string(a->cgId);
        return out;
    }
    // The frame defaults to 0 here, unlike the -1 that the entries of the avatar list carry.
    static std::shared_ptr<tvrprotocol::PBAvatarSetACK> SetAvatar(int32_t type, int32_t id, int32_t cgId, int32_t frame = 0) {
        auto ack = std::make_shared<tvrprotocol::PBAvatarSetACK>();
        ack->avatar = std::make_shared<tvrprotocol::PBAvatar>();
        ack->avatar->type = type;
        ack->avatar->id = id;
        ack->avatar->cgId = cgId;
        ack->avatar->frameId = frame;
        return ack;
    }

    std::shared_ptr<UserDataModel> mUser;
};

// Each case fills a bag, applies one change and compares both the final bag and the bag as seen
// from inside every event. A removal raises one event per entry held before it, even when it
// removes nothing; an add or a modify raises one per item in the message.
TEST_F(UserDataModelBagTest, BagChangesAreAppliedBeforeTheirEvents) {
    using Op = std::function<void(UserDataModel&)>;
    // The lists are captured by value because the returned function runs long after this call's
    // parameter is gone.
    auto remove = [](std::vector<uint32_t> sids) -> Op {
        return [sids](UserDataModel& u) {
            auto notice = std::make_shared<tvrprotocol::PBItemRemoveNOTIFY>();
            notice->sids = sids;
            u.OnPBItemRemove(notice);
        };
    };
    auto modify = [](Items items) -> Op {
        return [items](UserDataModel& u) {
            auto notice = std::make_shared<tvrprotocol::PBItemModifyNOTIFY>();
            notice->items = items;
            u.OnPBItemModify(notice);
        };
    };
    auto add = [](Items items) -> Op { return [items](UserDataModel& u) { u.OnPBItemAdd(items); }; };
    struct Case {
        const char* what;
        Items bag;
        Op op;
        std::string after;
        int events;
    } cases[] = {
        {"a removal of two sids", {UserDataModelItem(1, 1, 7), UserDataModelItem(2, 1, 7), UserDataModelItem(3, 1, 8), UserDataModelItem(4, 1, 9)}, remove({2, 4}), "1:1 3:1", 4},
        {"a removal of no sids", {UserDataModelItem(1, 1, 7), UserDataModelItem(2, 1, 7), UserDataModelItem(3, 1, 8)}, remove({}), "1:1 2:1 3:1", 3},
        {"a removal of a sid held twice", {UserDataModelItem(1, 1, 7), UserDataModelItem(1, 1, 7, 2), UserDataModelItem(2, 1, 8)}, remove({1}), "2:1", 3},
        {"a modify of a sid not held", {UserDataModelItem(1, 1, 7, 5), UserDataModelItem(2, 1, 7)}, modify({UserDataModelItem(9, 1, 7, 3)}), "1:5 2:1", 1},
        {"a modify in place", {UserDataModelItem(1, 1, 7, 5), UserDataModelItem(2, 1, 7)}, modify({UserDataModelItem(1, 1, 7, 8)}), "1:8 2:1", 1},
        {"a modify of a sid held twice", {UserDataModelItem(1, 1, 7, 5), UserDataModelItem(1, 1, 7, 6)}, modify({UserDataModelItem(1, 1, 7, 9)}), "1:9 1:6", 1},
        {"an add of a sid held", {UserDataModelItem(1, 1, 7, 5)}, add({UserDataModelItem(1, 1, 7, 2)}), "1:5 1:2", 1},
        {"an add of two", {}, add({UserDataModelItem(1, 1, 7), UserDataModelItem(2, 1, 8)}), "1:1 2:1", 2},
    };
    for (const Case& c : cases) {
        // Every case starts from a new, empty model, so sids left by an earlier case cannot match.
        ModelManager::ClearAll();
        mUser = ModelManager::GetRequired<UserDataModel>();
        // The starting bag goes in before the reader subscribes, so its own events are not
        // counted.
        mUser->OnPBItemAdd(c.bag);
        std::vector<std::string> seen;
        mUser->AddDelegate("reader", [&](int32_t type, std::any) {
            if (type == static_cast<int32_t>(UserDataModelType::UpdatePBItem)) seen.push_back(Bag());
        });
        c.op(*mUser);
        EXPECT_EQ(Bag(), c.after) << c.what;
        // Builds the expected list by repeating the final bag once per event: the first case wants
        // "1:1 3:1" four times. One event raised halfway through the change would show a different
        // bag and fail.
        EXPECT_EQ(seen, std::vector<std::string>(c.events, c.after)) << c.what << ": every event sees the new bag";
        // The reader refers to the local list of this round, so it has to go before that list
        // does.
        mUser->RemoveDelegate("reader");
    }
    EXPECT_EQ(mUser->GetPBItemBySID(1)->num, 1u);
    // The bag still holds sid 1 with num 1 from the last case. The new entry joins behind it, and
    // a lookup by sid keeps finding the first.
    mUser->OnPBItemAdd({UserDataModelItem(1, 1, 7, 4)});
    EXPECT_EQ(mUser->GetPBItemBySID(1)->num, 1u) << "the older of two entries with one sid";
}

TEST_F(UserDataModelBagTest, LookupsTakeTheFirstEntryAndNeverSum) {
    mUser->OnPBRoleInfoNOTIFY(Role());  // cash 300, coin 400
    auto card = Card(10, 100);
    card->num = 3;
    card->itemCard->upgrade = 1;
    card->itemCard->star = 3;
    card->itemCard->level = 20;
    card->itemCard->exp = 50;
    card->itemCard->locked = true;
    // Two entries share card id 100, with num 3 and num 1, so a sum would give 4. The type 6 entry
    // of 999 differs from the role's 300 on purpose, to show which source each lookup reads.
    mUser->OnPBItemAdd({card, Card(11, 100), UserDataModelItem(12, 74, 5, 7), UserDataModelItem(13, 6, 3, 999)});

    EXPECT_EQ(mUser->GetPBItemCount(1, 100), 3u) << "the first entry's num, not the number of entries";
    EXPECT_EQ(mUser->GetPBItemCount(74, 5), 7u);
    EXPECT_EQ(mUser->GetPBItemCount(74, 6), 0u);
    EXPECT_EQ(mUser->GetPBItemCount(6, 3), 300u) << "resources are counted from the role record";
    // An unknown resource id counts as 0 and logs one error.
    EXPECT_EQ(mUser->GetPBItemCount(6, 7), 0u);
    EXPECT_EQ(Errors("UserDataModel.GetPBItemCount: Unknown RESOURCEITEM id 7"), 1);
    EXPECT_EQ(mUser->GetPBItemByType(1).size(), 2u);
    EXPECT_EQ(mUser->GetPBItem(1, 100), card);

    // Each wanted item is compared on its own with the first matching entry, and nothing is used
    // up. Two wishes for 4 of an item held 7 times both pass, though together they need 8.
    // Resources are checked against the bag too: 500 passes on the bag's 999 although the role has
    // only 300.
    struct Want {
        const char* what;
        Items wanted;
        bool all;
        size_t shortOf;
    } wants[] = {
        {"nothing wanted", {}, true, 0},
        {"exactly enough", {UserDataModelItem(0, 74, 5, 7)}, true, 0},
        {"one short", {UserDataModelItem(0, 74, 5, 8)}, false, 1},
        {"the same item twice, each against the same entry", {UserDataModelItem(0, 74, 5, 4), UserDataModelItem(0, 74, 5, 4)}, true, 0},
        {"a resource is looked for in the bag", {UserDataModelItem(0, 6, 3, 500)}, true, 0},
        {"a resource the bag lacks, though the role has it", {UserDataModelItem(0, 6, 4, 1)}, false, 1},
    };
    for (const Want& w : wants) {
        // The list starts with a stray entry, so a size of 0 afterwards proves that the call
        // empties it first and does not just append.
        Items detail = {UserDataModelItem(99, 1, 1)};
        EXPECT_EQ(mUser->IsHaveAllPbItems(w.wanted, detail), w.all) << w.what;
        EXPECT_EQ(detail.size(), w.shortOf) << w.what;
    }

    auto same = mUser->GetSamePBItem(card);
    auto upStar = mUser->GetSameUpStarPBItem(card);
    auto upgrade = mUser->GetSameUpgradePBItem(card);
    // Both the item and its card record must be new objects. With a shared card record, raising
    // the star on a copy would change the card in the bag as well.
    for (const auto& copy : {same, upStar, upgrade}) {
        ASSERT_TRUE(copy && copy->itemCard);
        EXPECT_NE(copy, card);
        EXPECT_NE(copy->itemCard, card->itemCard);
        EXPECT_EQ(copy->sid, 10u);
        EXPECT_EQ(copy->num, 3u);
        EXPECT_TRUE(copy->itemCard->locked);
    }
    auto card4 = [](const std::shared_ptr<tvrprotocol::PBItem>& i) {
        return std::tuple{i->itemCard->upgrade, i->itemCard->star, i->itemCard->level, i->itemCard->exp};
    };
    EXPECT_EQ(card4(same), std::tuple(1u, 3u, 20u, 50u));
    // One more star puts the level back to 1 and the experience to 0, while an upgrade raises only
    // the upgrade number and keeps the rest.
    EXPECT_EQ(card4(upStar), std::tuple(1u, 4u, 1u, 0u));
    EXPECT_EQ(card4(upgrade), std::tuple(2u, 3u, 20u, 50u));
    EXPECT_EQ(mUser->GetSamePBItem(UserDataModelItem(12, 74, 5, 7))->itemCard, nullptr);
    EXPECT_EQ(card4(card), std::tuple(1u, 3u, 20u, 50u)) << "the source stays as it was";
}

TEST_F(UserDataModelBagTest, CardsWithoutRepeatsKeepTheStrongestOfEachId) {
    // Property totals: sid 5 (level 1) 10, sid 4 (level 2) 12, sids 3 and 2 (id 200) 7 each.
    auto atLevel = [](std::shared_ptr<tvrprotocol::PBItem> card, uint32_t level) {
        card->itemCard->star = 1;
        card->itemCard->level = level;
        return card;
    };
    // The order matters: id 100 comes first with its weaker copy, and id 200 first with its larger
    // sid. The winners, sids 4 and 2, must still take the places where their ids first appeared.
    mUser->OnPBItemAdd({atLevel(Card(5, 100), 1), atLevel(Card(3, 200), 1), UserDataModelItem(1, 74, 9), atLevel(Card(4, 100), 2),
                        atLevel(Card(2, 200), 1), Card(9, 300)});
    // Level 2 gives the base 10 plus one step of 2. These totals are asserted first because the
    // choices below depend on them.
    ASSERT_EQ(mUser->GetCardDataBySID(4)->GetAllPropertyValue(), 12u);
    ASSERT_EQ(mUser->GetCardDataBySID(3)->GetAllPropertyValue(), 7u);

    std::vector<std::pair<uint32_t, uint32_t>> kept;
    for (const auto& card : mUser->GetNoRepeatCardDataList()) kept.emplace_back(card->GetID(), card->GetSID());
    EXPECT_EQ(kept, (std::vector<std::pair<uint32_t, uint32_t>>{{100, 4}, {200, 2}, {300, 9}}))
        << "the higher total wins, the smaller sid among equal totals, at the place the id first came";
    EXPECT_EQ(mUser->GetNoRepeatCardDataBySId(5), nullptr) << "a card that lost to another of its id";
    ASSERT_NE(mUser->GetNoRepeatCardDataBySId(4), nullptr);
    // The full list keeps all five cards, including those that lost, and leaves out the one entry
    // that is not a card.
    EXPECT_EQ(mUser->GetCardDataList().size(), 5u);
    ASSERT_NE(mUser->GetCardDataBySID(1), nullptr) << "built from any entry of that sid";
    EXPECT_EQ(mUser->GetCardDataBySID(1)->GetID(), 9u);
    EXPECT_EQ(mUser->GetCardDataBySID(77), nullptr);

    std::vector<int32_t> events;
    mUser->AddDelegate("reader", [&](int32_t type, std::any) { events.push_back(type); });
    // Three replies go in but only two events, 16 and 17, may come out, so one of these operations
    // raises nothing.
    for (int32_t op : {0, 1, 2}) {
        auto ack = std::make_shared<tvrprotocol::PBItemSetAttrACK>();
        ack->operType = static_cast<tvrprotocol::PBE_CardOperation>(op);
        ack->sid = 5;
        mUser->OnPBItemAttrACK(ack);
    }
    EXPECT_EQ(events, (std::vector<int32_t>{16, 17}));

    // Ids and star ids are separate lists: 100 is known only in its normal form, while 200 is in
    // both.
    auto history = std::make_shared<tvrprotocol::PBHistoryCardsNOTIFY>();
    history->ids = {100, 200};
    history->starIds = {200};
    mUser->OnHistoryCardsNotify(history);
    EXPECT_TRUE(mUser->IsHistoryCard(100, false));
    EXPECT_FALSE(mUser->IsHistoryCard(100, true));
    EXPECT_TRUE(mUser->IsHistoryCard(200, true));
    EXPECT_EQ(mUser->GetHistoryCardList(), (std::vector<uint32_t>{100, 200}));
}

TEST_F(UserDataModelBagTest, ArrivalsRaiseTutorialsAndCollectProfilesAndFramesOnce) {
    Items goods;
    uint32_t sid = 1;
    // One item of each type, with sids counting up from 1. The last two types, 6 and 30, must not
    // be offered to the tutorial.
    for (uint32_t type : {1u, 2u, 9u, 71u, 74u, 78u, 83u, 205u, 311u, 6u, 30u}) goods.push_back(UserDataModelItem(sid++, type, 1));
    // The arrivals the tutorial's HaveGoods triggers are offered, by category.
    std::vector<uint32_t> offered;
    // Replaces the hook with one that records the type of each arrival, or 0 if no bundle came
    // along.
    UserDataModel::sHaveGoodsHook.Install([&offered](std::shared_ptr<Bundle> arrived) {
        offered.push_back(arrived ? arrived->GetValue<uint32_t>("type") : 0);
    });
    mUser->OnPBItemAdd(goods);
    // The recording hook refers to a local list, so the regular hooks are put back before the
    // later arrivals and before that list goes away.
    FeatureHooks::Install();
    EXPECT_EQ(offered, (std::vector<uint32_t>{1, 2, 9, 71, 74, 78, 83, 205, 311}));

    auto history = std::make_shared<tvrprotocol::PBHistoryCardsNOTIFY>();
    history->ids = {100};
    mUser->OnHistoryCardsNotify(history);
    mUser->OnPBItemAdd({UserDataModelItem(20, 233, 501)});
    EXPECT_EQ(Avatars(mUser->ListAvatar()), "233:501:-1 1:100:1001");
    // The current avatar becomes the card; only a rebuild would move it first.
    mUser->OnPBAvatarSetACK(SetAvatar(1, 100, 1001));
    // A known profile, one frame twice and a profile without a row: none of them may add an
    // avatar, and the frame may be kept only once.
    mUser->OnPBItemAdd({UserDataModelItem(21, 233, 501), UserDataModelItem(22, 234, 601), UserDataModelItem(23, 234, 601), UserDataModelItem(24, 233, 999)});
    EXPECT_EQ(Avatars(mUser->ListAvatar()), "233:501:-1 1:100:1001") << "no new profile, no rebuild";
    EXPECT_EQ(mUser->ListAvatarFrame().size(), 1u);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "MISS ID: [999], TYPE: [tvrtemplate.PROFILE]"), 1) << "the profile without a row";

    mUser->OnPBItemAdd({UserDataModelItem(25, 233, 502)});
    // A new profile does cause a rebuild, and only now does the card that became current move to
    // the front.
    EXPECT_EQ(Avatars(mUser->ListAvatar()), "1:100:1001 233:501:-1 233:502:-1");
    for (const auto& avatar : mUser->ListAvatar()) EXPECT_EQ(avatar->frameId, -1);

    auto remove = std::make_shared<tvrprotocol::PBItemRemoveNOTIFY>();
    remove->sids = {20, 25};
    mUser->OnPBItemRemove(remove);
    // The list is rebuilt by hand after the removal, so the result cannot be explained by a list
    // that was merely out of date.
    mUser->RefreshUserAvatarList();
    EXPECT_EQ(Avatars(mUser->ListAvatar()), "1:100:1001 233:501:-1 233:502:-1") << "removed items keep their profiles";
}

TEST_F(UserDataModelBagTest, TheAvatarListLeadsWithTheCurrentThenProfilesThenCardsByQualityAndId) {
    auto role = Role();
    role->avatar->type = 1;
    role->avatar->id = 100;
    role->avatar->cgId = 1002;  // the full-star art of card 100
    mUser->OnPBRoleInfoNOTIFY(role);
    mUser->OnPBItemAdd({UserDataModelItem(1, 233, 502), UserDataModelItem(2, 233, 501)});
    auto history = std::make_shared<tvrprotocol::PBHistoryCardsNOTIFY>();
    // Six ids go in and three come through. The others fail on the love levels, the person or the
    // missing character row, as the line notes.
    history->ids = {150, 100, 200, 300, 400, 500};  // 300: no love levels, 400: no person, 500: no row
    history->starIds = {100};
    mUser->OnHistoryCardsNotify(history);
    // Card 100 appears twice, as 1002 through the star ids and as 1001 through the plain ids. The
    // rest order is profiles as they arrived, then quality 5 before quality 3, then the smaller
    // id.
    EXPECT_EQ(Avatars(mUser->ListAvatar()), "1:100:1002 233:502:-1 233:501:-1 1:200:2001 1:100:1001 1:150:1501")
        << "the history art of the current card is not current";

    std::vector<int32_t> events;
    mUser->AddDelegate("reader", [&](int32_t type, std::any) { events.push_back(type); });
    mUser->OnPBAvatarSetACK(SetAvatar(233, 501, 77, 601));
    EXPECT_EQ(events, (std::vector<int32_t>{15}));
    // Compares pointers: the reply must write into the avatar object the role already has, so
    // others holding it see the change.
    ASSERT_EQ(mUser->GetRoleAvatar(), role->avatar);
    EXPECT_EQ(std::tuple(role->avatar->type, role->avatar->id, role->avatar->cgId, role->avatar->frameId),
              std::tuple(233, 501, 77, 601)) << "the role record's own avatar changed";
    EXPECT_EQ(Avatars(mUser->ListAvatar()), "1:100:1002 233:502:-1 233:501:-1 1:200:2001 1:100:1001 1:150:1501")
        << "the reply does not sort";

    // Sorting a list of its own lets the test apply the new current avatar and leave the model's
    // order alone.
    UserDataModel::AvatarList list = mUser->ListAvatar();
    mUser->SortUserAvatarList(list);
    EXPECT_EQ(Avatars(list), "233:501:-1 233:502:-1 1:200:2001 1:100:1002 1:100:1001 1:150:1501")
        << "a current profile leads whatever its art; the two arts of one card keep their order";
}

// A role may come without an avatar, and the first reply then has to create one. A null reply must
// only log its error.
TEST_F(UserDataModelBagTest, AnAvatarReplyWithoutARoleAvatarGivesTheRoleOne) {
    auto role = Role();
    role->avatar = nullptr;
    mUser->OnPBRoleInfoNOTIFY(role);
    mUser->OnPBAvatarSetACK(SetAvatar(233, 502, -1));
    ASSERT_NE(mUser->GetRoleAvatar(), nullptr);
    EXPECT_EQ(mUser->GetRoleAvatar()->id, 502);
    mUser->OnPBAvatarSetACK(nullptr);
    EXPECT_EQ(Errors("@@@OnPBAvatarSetACK PBAvatarSetACK has no avatar"), 1);
}

TEST_F(UserDataModelBagTest, DishesAreKeptAndPassedOnToTheCafesFoodComponent) {
    // From here on the module's notifications are recorded, and Calls returns them in the order
    // they were raised.
    Journal(*ModelManager::GetRequired<CoffeeBuildModule>(), "CoffeeBuildModule");
    auto init = std::make_shared<tvrprotocol::PBFoodInitNOTIFY>();
    init->foods = {UserDataModelFood(7, 701), UserDataModelFood(8, 801), UserDataModelFood(-1, 901)};
    init->recipes = {7, 8};
    // Two slots have type 1 and one has type 2, which sets up the menu update at the end.
    init->menu = {Slot(1, 7), Slot(2, 8), Slot(1, 9)};
    mUser->OnPBFoodInitNOTIFY(init);
    EXPECT_EQ(mUser->GetPBCafeFoodDataList().size(), 3u);
    EXPECT_EQ(mUser->GetPBFoodRecipesDataList(), (std::vector<uint32_t>{7, 8}));
    EXPECT_TRUE(mUser->IsFoodUnlock(7));
    EXPECT_FALSE(mUser->IsFoodUnlock(99));
    // 4294967295 is what -1 becomes as an unsigned 32-bit number. A plain cast would match it with
    // the dish whose group is -1, which must not be found.
    EXPECT_EQ(mUser->GetPBCafeFoodDataByGroupID(4294967295u), nullptr) << "a negative group matches nothing";
    const std::vector<std::string> cafe = {"CoffeeBuildModule", "CoffeeBuildModuleFood"};
    EXPECT_TRUE(Calls(cafe).empty()) << "the cafe's dish records are rebuilt without a notification";
    auto food = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleFood>();
    EXPECT_EQ(food->GetFoodDataList().size(), 3u);
    EXPECT_EQ(food->GetFoodRecipeDataList().size(), 2u);

    testsupport::Journal::Clear();
    auto upgrade = std::make_shared<tvrprotocol::PBFoodModifyNOTIFY>();
    upgrade->food = UserDataModelFood(7, 702);
    mUser->OnPBFoodModifyNOTIFY(upgrade);
    // Compared with the change further down that keeps the level and raises only 15, the 22 and 16
    // belong to the dish getting a new level.
    EXPECT_EQ(Calls(cafe), (std::vector<std::string>{"CoffeeBuildModule 22", "CoffeeBuildModule 16", "CoffeeBuildModule 15"}))
        << "the upgrade pop-up is queued before the food component hears of the dish";
    const std::any queued = ModelManager::GetRequired<CoffeeBuildModule>()->DequeueCafeGlobalPopQueue();
    EXPECT_FALSE(ModelManager::GetRequired<CoffeeBuildModule>()->DequeueCafeGlobalPopQueue().has_value()) << "one pop-up only";
    // The cast yields a pointer into the dequeued value, so that value has to stay alive while the
    // pop-up is read.
    const auto* popup = std::any_cast<FoodUpgradeSuccessUIParamData>(&queued);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(std::tuple(popup->oldFoodId, popup->newFoodId, popup->foodGroupId), std::tuple(701, 702, 7));
    EXPECT_EQ(mUser->GetPBCafeFoodDataByGroupID(7), upgrade->food);

    testsupport::Journal::Clear();
    auto same = std::make_shared<tvrprotocol::PBFoodModifyNOTIFY>();
    same->food = UserDataModelFood(8, 801);
    // The dish keeps its id 801 and only its proficiency changes, so no upgrade may be announced.
    same->food->proficiency = 5;
    mUser->OnPBFoodModifyNOTIFY(same);
    auto unknown = std::make_shared<tvrprotocol::PBFoodModifyNOTIFY>();
    unknown->food = UserDataModelFood(99, 1);
    mUser->OnPBFoodModifyNOTIFY(unknown);
    // The single 15 is for dish 8. The message for group 99, which is not held, adds no entry of
    // its own.
    EXPECT_EQ(Calls(cafe), (std::vector<std::string>{"CoffeeBuildModule 15"})) << "a dish not held changes nothing";
    EXPECT_EQ(mUser->GetPBCafeFoodDataByGroupID(8)->proficiency, 5);
    EXPECT_EQ(mUser->GetPBCafeFoodDataList().size(), 3u) << "a dish not held is not added by a modify";

    testsupport::Journal::Clear();
    auto add = std::make_shared<tvrprotocol::PBFoodAddNOTIFY>();
    add->food = UserDataModelFood(10, 1001);
    mUser->OnPBFoodAddNOTIFY(add);
    EXPECT_TRUE(mUser->IsFoodUnlock(10));
    auto recipe = [](int32_t id) {
        auto n = std::make_shared<tvrprotocol::PBRecipeAddNOTIFY>();
        n->id = id;
        return n;
    };
    auto unrecipe = [](int32_t id) {
        auto n = std::make_shared<tvrprotocol::PBRecipeRemoveNOTIFY>();
        n->id = id;
        return n;
    };
    mUser->OnPBRecipeAddNOTIFY(recipe(7));
    mUser->OnPBRecipeAddNOTIFY(recipe(9));
    mUser->OnPBRecipeRemoveNOTIFY(unrecipe(5));
    mUser->OnPBRecipeRemoveNOTIFY(unrecipe(8));
    // Five messages lead to three notifications: 14 for the new dish, 35 for recipe 9 and 36 for
    // dropping recipe 8. Adding 7 again and removing 5 each log an error instead, so recipes 7 and
    // 9 remain.
    EXPECT_EQ(Calls(cafe), (std::vector<std::string>{"CoffeeBuildModule 14", "CoffeeBuildModule 35", "CoffeeBuildModule 36"}))
        << "a duplicate recipe and the removal of one not held stop at the player data";
    EXPECT_EQ(mUser->GetPBFoodRecipesDataList(), (std::vector<uint32_t>{7, 9}));
    EXPECT_EQ(Errors("----------pBFoodRecipesDataList.Contains(id)----------"), 1);
    EXPECT_EQ(Errors("----------!pBFoodRecipesDataList.Contains(id)----------"), 1);

    auto saved = std::make_shared<tvrprotocol::PBCafeSaveMenuACK>();
    // The saved slot of type 1 replaces the group in both type 1 slots, turning 7, 8, 9 into 12,
    // 8, 12. The failed slot of type 2 leaves the 8 alone.
    saved->succeed = {Slot(1, 12)};
    saved->failed = {Slot(2, 13)};
    mUser->UpdateMenu(saved);
    std::vector<int32_t> groups;
    for (const auto& slot : mUser->GetPBFoodMenuList()) groups.push_back(slot->fGroupId);
    EXPECT_EQ(groups, (std::vector<int32_t>{12, 8, 12})) << "every slot of the type; failed ones ignored";
}

}  // namespace
