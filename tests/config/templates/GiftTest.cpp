// Purchase, gift and fund tables: sign-in rewards by group and content id, the lists kept in file
// order, repeated ids, the handlers that report a missing file, miss lines.
#include "config/tables/rows/GiftTables.h"
#include "config/templates/CafeAndShopTables.h"

namespace {

using namespace cafeshop;
using tvrtemplate::BONUS_CONTENT;
using TM = TemplateManager;

// The tests fill purchase, gift and fund tables, load them and check the rows, lists and log lines
// the manager gives back. Bonus contents take two keys, group then content id, while promotions,
// trigger gifts, funds and channel gifts can also be read as lists. A row's type numbers it within
// its file, so the type found shows which of two rows with the same key was kept. Tables whose
// handler rejects repeats log an error and keep the first row; the others replace it without one.
class GiftTables : public TablesTest {
protected:
    // Pairs are type then id, for tables that hold these in columns 1 and 2.
    void Rows(const std::string& file, const std::vector<std::pair<uint32_t, uint32_t>>& rows) {
        for (const auto& [type, id] : rows) Table(file).AddRow().UInt32(1, type).UInt32(2, id);
    }
    // Bonus contents get their own helper because a row needs its group besides the type and id
    // that Rows writes.
    void Content(uint32_t type, uint32_t group, uint32_t id) {
        Table("bonus_content.bytes")
            .AddRow()
            .UInt32(Col<BONUS_CONTENT>("type"), type)
            .UInt32(Col<BONUS_CONTENT>("bonus_group"), group)
            .UInt32(Col<BONUS_CONTENT>("id"), id);
    }
};

TEST_F(GiftTables, BonusContentsAreKeyedByGroupThenContentId) {
    // The types 1 to 5 mark the rows. Group 3 with content 1 is written twice, so type 2 must come
    // back for it, while type 3 under group 4 stays untouched.
    Content(1, 3, 1);
    Content(2, 3, 1);  // the same pair: replaces
    Content(3, 4, 1);  // the same id in another group: a row of its own
    Content(4, 3, 2);
    Content(5, 0, 6);
    TemplateManager& tm = Load();
    ClearConsole();

    struct Case {
        uint32_t group, content;
        std::optional<uint32_t> type;  // of the row found
        std::string miss;              // the one plain line, empty for none
    };
    // {4, 2} has a known group and an unknown content, so the miss names the content id 2. {5, 1}
    // already fails at the group and stops before the content step. Group 0 is an ordinary key, as
    // {0, 6} shows.
    const Case cases[] = {
        {3, 1, 2, ""},
        {4, 1, 3, ""},
        {3, 2, 4, ""},
        {0, 6, 5, ""},
        {4, 2, std::nullopt, Miss(2, "BONUS_CONTENT")},
        {5, 1, std::nullopt, "MISS ID: [5], TYPE: [map of tvrtemplate.BONUS_CONTENT]"},  // the group's miss only
    };
    for (const Case& c : cases) {
        // Cleared for every case, so the lines compared below come from one lookup.
        ClearConsole();
        const BONUS_CONTENT* row = tm.GetBonusContentByGroupAndContentID(c.group, c.content);
        EXPECT_EQ(row ? std::optional<uint32_t>(row->type) : std::nullopt, c.type) << c.group << ", " << c.content;
        EXPECT_EQ(Plain(), c.miss.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.miss});
    }

    const TM::BonusContentsById* three = tm.GetBonusContentsByGroupID(3);
    ASSERT_NE(three, nullptr);
    // Group 3 received three rows but holds two contents, because the replaced pair counts once.
    EXPECT_EQ(Keys(*three), (UInt32s{1, 2}));
    EXPECT_EQ(tm.GetBonusContentsByGroupID(3), three);  // the index's own map, every time
    ClearConsole();
    // An unknown group gives null, not an empty map, so callers must check the pointer before
    // reading through it.
    EXPECT_EQ(tm.GetBonusContentsByGroupID(7), nullptr);
    EXPECT_EQ(Plain(), (std::vector<std::string>{"MISS ID: [7], TYPE: [map of tvrtemplate.BONUS_CONTENT]"}));
}

TEST_F(GiftTables, PromotionsAndTriggerGiftsKeepFileOrderWithoutRepeats) {
    // The second row for id 2 (type 4) and, in the next table, the second for id 8 (type 3) are
    // dropped, leaving 5, 2, 9 and 8, 1, 4. Neither sequence is sorted by id, which is what
    // separates file order from key order.
    Rows("promotion.bytes", {{1, 5}, {2, 2}, {3, 9}, {4, 2}});
    Rows("tgift.bytes", {{1, 8}, {2, 1}, {3, 8}, {4, 4}});
    TemplateManager& tm = Load();
    EXPECT_EQ(Ids(tm.GetPromotions()), (UInt32s{5, 2, 9}));
    EXPECT_EQ(tm.GetPromotion(2)->type, 2u);
    // The list and the index hand out the same object, so both views of a promotion stay in step.
    EXPECT_EQ(tm.GetPromotions()[1].get(), tm.GetPromotion(2));
    EXPECT_EQ(Ids(tm.GetTriggerGifts()), (UInt32s{8, 1, 4}));
    EXPECT_EQ(tm.GetTriggerGift(8)->type, 1u);
    EXPECT_EQ(RepeatsLogged("OnLoadPromotion", 2, "promotion.bytes"), 1);
    EXPECT_EQ(RepeatsLogged("OnLoadTriggerGifts", 8, "tgift.bytes"), 1);
    // Equal addresses show that the getter returns a standing list, not one built for each call.
    EXPECT_EQ(&tm.GetPromotions(), &tm.GetPromotions());
}

TEST_F(GiftTables, RepeatedIdsByTable) {
    struct Case {
        const char* file;
        const char* handler;  // null: the later row replaces the earlier
        TypeById get;
    };
    const Case cases[] = {
        {"rgift.bytes", nullptr, TypeOf(&TM::GetRGift)},
        {"channel_gift.bytes", nullptr, TypeOf(&TM::GetChannelGiftByID)},
        {"gift.bytes", nullptr, TypeOf(&TM::GetGiftByID)},
        {"giftgroup.bytes", nullptr, TypeOf(&TM::GetGiftGroupByID)},
        {"bonus_group.bytes", nullptr, TypeOf(&TM::GetBonusGroupByID)},
        {"ticket.bytes", nullptr, TypeOf(&TM::GetTicket)},
        {"tgift.bytes", "OnLoadTriggerGifts", TypeOf(&TM::GetTriggerGift)},
        {"mcard.bytes", "OnLoadMonthCards", TypeOf(&TM::GetMonthCard)},
        {"funds.bytes", "OnLoadFunds", TypeOf(&TM::GetFund)},
        {"promotion.bytes", "OnLoadPromotion", TypeOf(&TM::GetPromotion)},
    };
    // The ids are 2, 1, 2, 3 with types 1 to 4. Id 2 answers with type 1 where a handler rejects
    // the repeat and with type 3 where the later row replaces it. Putting 2 before 1 also lets the
    // list checks below tell file order from sorted order.
    for (const Case& c : cases) Rows(c.file, {{1, 2}, {2, 1}, {3, 2}, {4, 3}});
    TemplateManager& tm = Load();
    // Only the four tables with a handler name log an error, one each.
    EXPECT_EQ(Errors().size(), 4u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(c.get(tm, 2), c.handler ? 1u : 3u);
        EXPECT_EQ(c.get(tm, 1), 2u);
        EXPECT_EQ(c.get(tm, 3), 4u);
        if (c.handler) {
            EXPECT_EQ(RepeatsLogged(c.handler, 2, c.file), 1);
        }
    }
    // The new lists follow the index order: a replacing row in the place of the first.
    std::vector<uint32_t> types;
    // Type 3 stands at the head because the replacing row takes over the slot of id 2. Removing
    // the old row and appending the new one would give 2, 3, 4 instead.
    for (const auto& row : tm.GetChannelGiftList()) types.push_back(row->type);
    EXPECT_EQ(types, (UInt32s{3, 2, 4}));
    EXPECT_EQ(Ids(tm.GetFunds()), (UInt32s{2, 1, 3}));
    // Four rows went in, but the count goes by distinct id.
    EXPECT_EQ(tm.GetGiftsCount(), 3);
}

TEST_F(GiftTables, FourHandlersReportAMissingOrBrokenFile) {
    struct Case {
        const char* file;
        const char* line;  // null: the handler says nothing
    };
    // The three files with a null line go through the same failure to show that their handlers
    // stay silent.
    const Case cases[] = {
        {"gift.bytes", "$$$ TemplateManager:OnLoadGift Data error, obj is null!"},
        {"giftgroup.bytes", "$$$ TemplateManager:OnLoadGiftGroup Data error, obj is null!"},
        {"bonus_group.bytes", "$$$ TemplateManager:OnLoadBonusGroupList Data error, obj is null!"},
        {"bonus_content.bytes", "$$$ TemplateManager:OnLoadBonusContentList Data error, obj is null!"},
        {"rgift.bytes", nullptr},
        {"tgift.bytes", nullptr},
        {"promotion.bytes", nullptr},
    };
    for (bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "broken" : "missing");
        // Both passes use the same file names, so the second must begin from fresh tables and not
        // from files already marked as omitted.
        StartOver();
        for (const Case& c : cases) {
            if (broken)
                Table(c.file).Raw(testsupport::FromHex("0A 05 10"));  // a row cut short
            else
                mTables->Omit(c.file);
        }
        ClearConsole();
        TemplateManager& tm = Load();
        // Each named line must appear exactly once. The count of their shared prefix after the
        // loop then catches a report from another handler that uses the same prefix.
        for (const Case& c : cases) {
            if (c.line) {
                EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.line), 1) << c.file;
            }
        }
        // Only those four handlers add a line of their own to the loader's.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "$$$ TemplateManager:"), 4);
        // A failed load must leave these getters usable: they answer with zero or an empty list
        // whether the file was absent or cut short.
        EXPECT_EQ(tm.GetGiftsCount(), 0);
        EXPECT_TRUE(tm.GetPromotions().empty());
        EXPECT_TRUE(tm.GetTriggerGifts().empty());
    }
}

TEST_F(GiftTables, MissesAreLogged) {
    TemplateManager& tm = Load();
    struct Case {
        TypeById get;
        const char* row;
    };
    const Case cases[] = {
        {TypeOf(&TM::GetRGift), "RGIFT"},           {TypeOf(&TM::GetChannelGiftByID), "CHANNEL_GIFT"},
        {TypeOf(&TM::GetGiftByID), "GIFT"},         {TypeOf(&TM::GetGiftGroupByID), "GIFTGROUP"},
        {TypeOf(&TM::GetBonusGroupByID), "BONUS_GROUP"}, {TypeOf(&TM::GetTriggerGift), "TGIFT"},
        {TypeOf(&TM::GetMonthCard), "MCARD"},       {TypeOf(&TM::GetFund), "FUNDS"},
        {TypeOf(&TM::GetPromotion), "PROMOTION"},   {TypeOf(&TM::GetTicket), "TICKET"},
    };
    // No rows were written, so id 1 is missing from all ten tables. The exact comparison allows
    // one plain line per lookup, naming the row type that was searched.
    for (const Case& c : cases) {
        ClearConsole();
        EXPECT_EQ(c.get(tm, 1), std::nullopt) << c.row;
        EXPECT_EQ(Plain(), (std::vector<std::string>{Miss(1, c.row)}));
    }
    EXPECT_TRUE(tm.GetChannelGiftList().empty());
    EXPECT_TRUE(tm.GetFunds().empty());
}

TEST_F(GiftTables, ATicketPathMissingFromTheFileHasNoValue) {
    // Ticket 4 leaves the path column out and ticket 5 writes it, and the two stay distinct after
    // loading. The field is an optional, so code that reads it must allow for no value.
    Table("ticket.bytes").AddRow().UInt32(2, 4);
    Table("ticket.bytes").AddRow().UInt32(2, 5).String(Col<tvrtemplate::TICKET>("path"), "");
    TemplateManager& tm = Load();
    ASSERT_NE(tm.GetTicket(4), nullptr);
    ASSERT_NE(tm.GetTicket(5), nullptr);
    EXPECT_FALSE(tm.GetTicket(4)->path.has_value());
    EXPECT_EQ(tm.GetTicket(5)->path, std::optional<std::string>(""));
}

}  // namespace
