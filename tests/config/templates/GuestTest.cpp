// Guest and order tables: what each table does with a repeated id, which getters log a miss.
#include "config/tables/rows/GuestTables.h"
#include "config/templates/CafeAndShopTables.h"

namespace {

using namespace cafeshop;
using TM = TemplateManager;

// Writes small tables, loads them into a TemplateManager and checks which row a repeated id ends
// up with and what a miss prints. The tests fill their files through Rows() before Load(), then
// query the manager that Load() returns and read the console the handlers and getters wrote to.
class GuestTables : public TablesTest {
protected:
    // Rows of (type, id): `type` tells apart the rows of one id.
    void Rows(const std::string& file, const std::vector<std::pair<uint32_t, uint32_t>>& rows) {
        // Column 1 holds the type and column 2 the id in each file used here, so one helper serves
        // them all. The tests number the rows by type, so the type a getter returns names the row
        // that survived.
        for (const auto& [type, id] : rows) Table(file).AddRow().UInt32(1, type).UInt32(2, id);
    }
};

TEST_F(GuestTables, RepeatedIdsByTable) {
    // KeepFirst drops the repeat silently, KeepFirstLogged drops it with a fixed line of its own,
    // Replace lets the later row win without an error, and Unique drops it with an error naming
    // handler, id and file.
    enum Rule { KeepFirst, KeepFirstLogged, Replace, Unique };
    struct Case {
        const char* file;
        const char* handler;
        Rule rule;
        TypeById get;
    };
    const Case cases[] = {
        {"guest.bytes", "OnLoadGuestArray", KeepFirst, TypeOf(&TM::GetGuestById)},
        {"cgroup.bytes", "OnLoadGuestGroupArray", Unique, TypeOf(&TM::GetCGROUPById)},
        {"cafeorder.bytes", "OnLoadCafeOrder", KeepFirstLogged, TypeOf(&TM::GetCafeOrderById)},
        {"cafeguest.bytes", "OnLoadCafeGuest", Replace, TypeOf(&TM::GetCafeGuest)},
        {"gguest.bytes", "OnLoadGGuest", Replace, TypeOf(&TM::GetGuestGroupItemById)},
        {"npcaction.bytes", "OnLoadNPCAction", Unique, TypeOf(&TM::GetNPCActionItemById)},
        {"pathaction.bytes", "OnLoadNPCPathAction", Unique, TypeOf(&TM::GetNPCPathActionItemById)},
        {"action.bytes", "OnLoadAction", Replace, TypeOf(&TM::GetActionByID)},
        {"customer.bytes", "OnLoadCustomer", Replace, TypeOf(&TM::GetCustomerByID)},
        {"fvisitor.bytes", "OnLoadFVisitor", Unique, TypeOf(&TM::GetFVisitor)},
        {"vorder.bytes", "OnLoadVorder", Unique, TypeOf(&TM::GetVorder)},
        {"social_upperband.bytes", "OnLoadSocialUpperband", Unique, TypeOf(&TM::GetSocialUpperband)},
        {"social_prize.bytes", "OnLoadSocialPrize", Unique, TypeOf(&TM::GetSocialPrizeById)},
        {"social_limitcard.bytes", "OnLoadSocialLimitCard", Unique, TypeOf(&TM::GetSocialLimitCardById)},
    };
    // Every file: ids 5, 7 and again 5, then 9.
    for (const Case& c : cases) Rows(c.file, {{1, 5}, {2, 7}, {3, 5}, {4, 9}});
    // One load covers all the files, so the error total at the end spans the whole case table.
    TemplateManager& tm = Load();

    int errors = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Id 5 stands in rows 1 and 3, so a replacing table answers type 3 and the other rules
        // answer type 1.
        EXPECT_EQ(c.get(tm, 5), c.rule == Replace ? 3u : 1u);
        EXPECT_EQ(c.get(tm, 7), 2u);
        EXPECT_EQ(c.get(tm, 9), 4u);  // the rows after a repeat are kept
        // KeepFirstLogged expects 0 here as well, because its message has another wording and is
        // counted after the loop.
        EXPECT_EQ(RepeatsLogged(c.handler, 5, c.file), c.rule == Unique ? 1 : 0);
        errors += c.rule == Unique ? 1 : 0;
    }
    // The cafe order line carries neither id nor file name, so it is matched as a whole, once for
    // the single repeat of id 5.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "-----test-----mCafeOrderDic.ContainsKey(item.id)------------------"), 1);
    // Eight Unique tables and the cafe order line make 9 errors. The exact total also proves that
    // the KeepFirst and Replace tables logged none.
    EXPECT_EQ(Errors().size(), static_cast<size_t>(errors + 1));

    // A replacing row keeps the place of the row it replaces.
    EXPECT_EQ(Keys(tm.GetSocialPrizeDic()), (UInt32s{5, 7, 9}));
    EXPECT_EQ(Keys(tm.GetSocialUpperbandDic()), (UInt32s{5, 7, 9}));
    EXPECT_EQ(Keys(tm.GetSocialLimitCardDic()), (UInt32s{5, 7, 9}));
}

TEST_F(GuestTables, TheGuestGroupIndexKeepsFirstPlacesAndLastRows) {
    // Id 2 comes with types 1 and 3, and id 1 with type 2 between them, so type 3 for id 2 shows
    // that the last row won.
    Rows("gguest.bytes", {{1, 2}, {2, 1}, {3, 2}});
    TemplateManager& tm = Load();
    // ASSERT ends the test on a null row, before the next line reads through the pointer.
    ASSERT_NE(tm.GetGuestGroupItemById(2), nullptr);
    EXPECT_EQ(tm.GetGuestGroupItemById(2)->type, 3u);
    ASSERT_NE(tm.GetGuestGroupItemById(1), nullptr);
    EXPECT_EQ(tm.GetGuestGroupItemById(1)->type, 2u);
}

TEST_F(GuestTables, MissesLogOnlyWhereTheGetterSaysSo) {
    // No rows are written, so id 3 misses in every table asked below.
    TemplateManager& tm = Load();
    struct Case {
        const char* name;
        // True when the getter returned null, which lets getters of different row types share one
        // table of cases.
        std::function<bool(TemplateManager&)> missed;
        std::string line;  // empty: silent
    };
    const Case cases[] = {
        {"GetGuestById", [](TemplateManager& m) { return !m.GetGuestById(3); }, ""},
        {"GetCGROUPById", [](TemplateManager& m) { return !m.GetCGROUPById(3); }, ""},
        {"GetCafeOrderById", [](TemplateManager& m) { return !m.GetCafeOrderById(3); }, ""},
        {"GetCafeGuest", [](TemplateManager& m) { return !m.GetCafeGuest(3); }, ""},
        {"GetGuestGroupItemById", [](TemplateManager& m) { return !m.GetGuestGroupItemById(3); }, ""},
        {"GetNPCActionItemById", [](TemplateManager& m) { return !m.GetNPCActionItemById(3); }, ""},
        {"GetNPCPathActionItemById", [](TemplateManager& m) { return !m.GetNPCPathActionItemById(3); }, ""},
        {"GetSocialPrizeById", [](TemplateManager& m) { return !m.GetSocialPrizeById(3); }, ""},
        {"GetSocialLimitCardById", [](TemplateManager& m) { return !m.GetSocialLimitCardById(3); }, ""},
        {"GetActionByID", [](TemplateManager& m) { return !m.GetActionByID(3); }, Miss(3, "ACTION")},
        {"GetCustomerByID", [](TemplateManager& m) { return !m.GetCustomerByID(3); }, Miss(3, "CUSTOMER")},
        {"GetFVisitor", [](TemplateManager& m) { return !m.GetFVisitor(3); }, Miss(3, "FVISITOR")},
        {"GetVorder", [](TemplateManager& m) { return !m.GetVorder(3); }, Miss(3, "VORDER")},
        {"GetSocialUpperband", [](TemplateManager& m) { return !m.GetSocialUpperband(3); }, Miss(3, "SOCIAL_UPPERBAND")},
    };
    for (const Case& c : cases) {
        // Drops what loading or the previous getter printed, so the lines compared below belong to
        // this one call.
        ClearConsole();
        EXPECT_TRUE(c.missed(tm)) << c.name;
        // The whole list is compared, so a getter that logs must print its miss line exactly once
        // and a silent one nothing.
        EXPECT_EQ(Plain(), c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line}) << c.name;
        // A miss is reported as a plain line and must not count as an error.
        EXPECT_TRUE(Errors().empty()) << c.name;
    }
    // Tables without rows still hand out a dictionary that can be read, just an empty one.
    EXPECT_TRUE(tm.GetSocialPrizeDic().empty());
    EXPECT_TRUE(tm.GetSocialUpperbandDic().empty());
    EXPECT_TRUE(tm.GetSocialLimitCardDic().empty());
}

}  // namespace
