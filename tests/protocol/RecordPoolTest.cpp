// Records read in one decode share a pool, yet each is still its own shared record: it lives as
// long as someone holds it, whatever happens to the others, the reader and the pool, on any
// thread; merging later bytes into a kept record works as before.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "protocol/Codec.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/FriendMessages.h"

using namespace tvrprotocol;

namespace {

std::vector<uint8_t> FriendListBytes(int friends) {
    PBRequestFriendDataACK list;
    for (int i = 0; i < friends; ++i) {
        auto f = std::make_shared<PBFriend>();
        f->uid = "uid" + std::to_string(i);
        f->name = "a name long enough to leave the string's own room " + std::to_string(i);
        f->level = static_cast<uint32_t>(i);
        f->avatar = std::make_shared<PBAvatar>();
        f->avatar->id = i;
        list.friendList.push_back(f);
    }
    return Encode(list).bytes;
}

TEST(RecordPool, ARecordKeptAloneOutlivesItsDecodeAndTheOthers) {
    // Enough friends for several chunks.
    const auto bytes = FriendListBytes(2000);
    std::shared_ptr<PBFriend> kept;
    std::shared_ptr<PBAvatar> keptAvatar;
    {
        auto decoded = Decode<PBRequestFriendDataACK>(bytes);
        ASSERT_TRUE(decoded.Ok()) << decoded.error.Message();
        ASSERT_EQ(decoded.value->friendList.size(), 2000u);
        kept = decoded.value->friendList[1234];
        keptAvatar = decoded.value->friendList[7]->avatar;
    }
    EXPECT_EQ(kept.use_count(), 1);
    EXPECT_EQ(*kept->uid, "uid1234");
    EXPECT_EQ(*kept->name, "a name long enough to leave the string's own room 1234");
    EXPECT_EQ(kept->avatar->id, 1234);
    EXPECT_EQ(keptAvatar->id, 7);
    // Changed in place by a later message, as models do.
    PBFriend update;
    update.level = 99;
    update.sign = "changed";
    ASSERT_TRUE(Decode<PBFriend>(Encode(update).bytes, kept).Ok());
    EXPECT_EQ(kept->level, 99u);
    EXPECT_EQ(*kept->sign, "changed");
    EXPECT_EQ(*kept->uid, "uid1234");
}

TEST(RecordPool, RecordsOfOneDecodeDieOnOtherThreads) {
    const auto bytes = FriendListBytes(600);
    auto decoded = Decode<PBRequestFriendDataACK>(bytes);
    ASSERT_TRUE(decoded.Ok());
    std::vector<std::shared_ptr<PBFriend>> halves[2];
    for (size_t i = 0; i < decoded.value->friendList.size(); ++i)
        halves[i % 2].push_back(decoded.value->friendList[i]);
    decoded.value.reset();
    std::thread a([&] { halves[0].clear(); });
    std::thread b([&] { halves[1].clear(); });
    a.join();
    b.join();
    SUCCEED() << "the sanitizer run checks that every record and chunk went exactly once";
}

TEST(RecordPool, ChunksFreedAndTakenAgainNeverHoldALiveRecord) {
    // Decodes of different sizes one after another, on two threads, each keeping a few records
    // of every decode: the chunks the others gave back are reused while the kept ones live on.
    auto run = [](int salt, std::vector<std::shared_ptr<PBFriend>>& kept) {
        for (int round = 0; round < 12; ++round) {
            const int friends = 1 + (round * 37 + salt) % 400;
            auto decoded = Decode<PBRequestFriendDataACK>(FriendListBytes(friends));
            ASSERT_TRUE(decoded.Ok());
            kept.push_back(decoded.value->friendList[static_cast<size_t>(friends / 2)]);
        }
    };
    std::vector<std::shared_ptr<PBFriend>> kept[2];
    std::thread a([&] { run(0, kept[0]); });
    std::thread b([&] { run(11, kept[1]); });
    a.join();
    b.join();
    for (int side = 0; side < 2; ++side) {
        ASSERT_EQ(kept[side].size(), 12u);
        for (int round = 0; round < 12; ++round) {
            const int friends = 1 + (round * 37 + (side == 0 ? 0 : 11)) % 400;
            const auto& f = kept[side][static_cast<size_t>(round)];
            EXPECT_EQ(*f->uid, "uid" + std::to_string(friends / 2));
            EXPECT_EQ(f->level, static_cast<uint32_t>(friends / 2));
            ASSERT_NE(f->avatar, nullptr);
            EXPECT_EQ(f->avatar->id, friends / 2);
        }
    }
}

TEST(RecordPool, ADecodeGoesOnInTheThreadsLastChunkNeverOverAKeptRecord) {
    // Small messages one after another: each decode takes up the chunk the one before left,
    // from its start again once all its records died, past them while one is kept.
    std::vector<std::pair<int, std::shared_ptr<PBFriend>>> kept;
    for (int round = 0; round < 300; ++round) {
        PBFriend f;
        f.uid = "uid" + std::to_string(round);
        f.level = static_cast<uint32_t>(round);
        f.avatar = std::make_shared<PBAvatar>();
        f.avatar->id = round;
        auto decoded = Decode<PBFriend>(Encode(f).bytes);
        ASSERT_TRUE(decoded.Ok());
        if (round % 7 == 3 || round % 50 == 49) kept.emplace_back(round, decoded.value);
        for (const auto& [at, record] : kept) {
            ASSERT_EQ(*record->uid, "uid" + std::to_string(at)) << "in round " << round;
            ASSERT_EQ(record->level, static_cast<uint32_t>(at));
            ASSERT_EQ(record->avatar->id, at);
        }
        if (round % 60 == 59) kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(kept.size() / 2));
    }
}

TEST(RecordPool, RecordsMadeOutsideADecodeAndCopiesBehaveAsBefore) {
    auto record = tvrprotocol::MakeRecord<PBCafeFood>();
    record->foodId = 5;
    record->GetExtensionObject(true)->push_back(0xA8);
    PBCafeFood copy = *record;
    ASSERT_NE(copy.GetExtensionObject(), nullptr);
    EXPECT_NE(copy.GetExtensionObject(), record->GetExtensionObject()) << "a copy has its own unknown fields";
    EXPECT_EQ(*copy.GetExtensionObject(), *record->GetExtensionObject());
    copy = PBCafeFood{};
    EXPECT_FALSE(copy.HasExtensionObject());
    // A pool that made nothing, and a pool whose records all died before it.
    { RecordPool unused; }
    std::shared_ptr<PBCafeFood> early;
    {
        RecordPool pool(64);
        early = tvrprotocol::MakeRecord<PBCafeFood>(&pool);
        tvrprotocol::MakeRecord<PBCafeFood>(&pool).reset();
    }
    early->foodId = 9;
    EXPECT_EQ(early->foodId, 9);
}

TEST(RecordPool, ListsAreReservedToTheirCountAndAppendAcrossRuns) {
    PBCafeData cafe;
    for (int i = 0; i < 37; ++i) cafe.foods.push_back(std::make_shared<PBCafeFood>());
    for (int i = 0; i < 45; ++i) cafe.ownedOrnaments.push_back(i * 1000);
    auto decoded = Decode<PBCafeData>(Encode(cafe).bytes);
    ASSERT_TRUE(decoded.Ok()) << decoded.error.Message();
    EXPECT_EQ(decoded.value->foods.size(), 37u);
    EXPECT_EQ(decoded.value->foods.capacity(), 37u) << "counted ahead in the bytes";
    EXPECT_EQ(decoded.value->ownedOrnaments.size(), 45u);
    EXPECT_EQ(decoded.value->ownedOrnaments.capacity(), 45u);
    EXPECT_EQ(decoded.value->ownedOrnaments[44], 44000);
    // Read again into the same record: appended, as lists always are.
    ASSERT_TRUE(Decode<PBCafeData>(Encode(cafe).bytes, decoded.value).Ok());
    EXPECT_EQ(decoded.value->foods.size(), 74u);
    EXPECT_EQ(decoded.value->ownedOrnaments.size(), 90u);
}

}  // namespace
