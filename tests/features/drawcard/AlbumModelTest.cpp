// The card album's entries over table rows: which cards are in which entry, the combined entry
// last, and the counts over the player's card history.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/rows/CharacterTables.h"
#include "core/ModelManager.h"
#include "features/drawcard/AlbumModel.h"
#include "features/drawcard/PeopleData.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/DialogFixture.h"

namespace drawcardtest {
namespace {

using client::AlbumModel;

class AlbumModelTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        client::ModelManager::ClearAll();
        // PEOPLE: id 2, name 3, is_lovelevel 4; in table order 30, 10, 20 (2: no own entry), 40
        // (an entry without cards), 50 (0).
        for (auto [id, love] : std::vector<std::pair<uint32_t, uint32_t>>{{30, 1}, {10, 1}, {20, 2}, {40, 1}, {50, 0}})
            mTables->Table("people.bytes").AddRow({{2, id}, {3, 7000u + id}, {4, love}});
        // CHARACTER: id 2, people 3, quality 7.
        const std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> cards{
            {3001, 30, 5}, {1002, 10, 4}, {1001, 10, 5}, {1003, 10, 4}, {1004, 10, 1}, {1005, 10, 0},
            {2002, 20, 3}, {5001, 50, 5}, {2001, 20, 2}, {9001, 99, 5}, {1006, 10, 6}};
        for (auto [id, people, quality] : cards)
            mTables->Table("character.bytes").AddRow({{1, 1u}, {2, id}, {3, people}, {7, quality}});
        Start();
    }
    void TearDown() override {
        client::ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    static std::shared_ptr<AlbumModel> Model() { return client::ModelManager::GetRequired<AlbumModel>(); }
    static void History(std::vector<uint32_t> ids, std::vector<uint32_t> starIds) {
        auto notify = std::make_shared<tvrprotocol::PBHistoryCardsNOTIFY>();
        notify->ids = std::move(ids);
        notify->starIds = std::move(starIds);
        client::ModelManager::GetRequired<client::UserDataModel>()->OnHistoryCardsNotify(notify);
    }
    // "people: card card ..." per entry, "npc" for the combined one.
    static std::vector<std::string> Entries() {
        std::vector<std::string> out;
        for (const auto& entry : Model()->CombinedPeopleDataList()) {
            std::string line = entry->IsCombinedNpc() ? "npc:" : std::to_string(entry->People->id) + ":";
            for (const auto* card : entry->Characters) line += " " + std::to_string(card->id);
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(AlbumModelTest, EntriesAreTheOwnAlbumCharactersInIdOrderThenTheCombinedOne) {
    // Quality 0 and 1 are in no entry, nor is a card of a character without a row; the own
    // entries keep table order, the combined one is sorted by card id.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"10: 1002 1001 1003 1006", "30: 3001", "40:", "npc: 2001 2002 5001"}));
    for (const auto& entry : Model()->CombinedPeopleDataList()) EXPECT_TRUE(entry->isCombined);
    ASSERT_NE(Model()->GetCombinedPeopleData(true, 30), nullptr);
    EXPECT_TRUE(Model()->GetCombinedPeopleData(true, 30)->IsCombinedNpc()) << "the id is ignored for the combined entry";
    EXPECT_EQ(Model()->GetCombinedPeopleData(false, 20), nullptr) << "is_lovelevel 2 has no entry of its own";
    EXPECT_EQ(Model()->GetCombinedPeopleData(false, 77), nullptr);
    // An absent list gives an empty entry; a given list is copied.
    client::PeopleData::CharacterList list;
    client::PeopleData copy(nullptr, &list);
    list.push_back(nullptr);
    EXPECT_TRUE(copy.Characters.empty());
    EXPECT_TRUE(client::PeopleData(nullptr, nullptr).Characters.empty());
    EXPECT_FALSE(copy.IsCombinedNpc()) << "not yet part of a finished list";
}

TEST_F(AlbumModelTest, CountsFollowTheQualityFilterAndTheCardHistory) {
    History({1001, 1002, 2001, 5001, 1004, 1006}, {1001});
    struct Case {
        bool isNPC;
        uint32_t people, quality;
        bool evolved;
        int32_t owned, total;
    };
    const std::vector<Case> cases{
        {false, 10, 0, false, 3, 4},  // quality 0: every card, the unknown quality too
        {false, 10, 4, false, 1, 2},
        {false, 10, 5, false, 1, 1},
        {false, 10, 6, true, 0, 1},
        {false, 10, 0, true, 1, 4},   // only 1001 reached full star
        {false, 40, 0, false, 0, 0},  // an entry without cards
        {false, 77, 0, false, 0, 0},  // no entry
        {false, 20, 0, false, 0, 0},
        {true, 0, 5, false, 2, 3},    // the combined entry ignores the quality
        {true, 99, 3, true, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.people) + " q" + std::to_string(c.quality) + (c.evolved ? " evolved" : ""));
        EXPECT_EQ(Model()->GetOwnedCount(c.isNPC, c.people, c.quality, c.evolved), c.owned);
        EXPECT_EQ(Model()->GetTotalCount(c.isNPC, c.people, c.quality, c.evolved), c.total);
    }
    EXPECT_TRUE(Model()->HasCard(1002, false));
    EXPECT_FALSE(Model()->HasCard(1002, true)) << "owned but never at full star";
    EXPECT_TRUE(Model()->HasCard(1001, true));
    // A new history is read at the next call.
    History({}, {});
    EXPECT_EQ(Model()->GetOwnedCount(false, 10, 0, false), 0);
}

}  // namespace
}  // namespace drawcardtest
