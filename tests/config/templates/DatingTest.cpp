// Dating and companion tables: the date list, companions by people id, event sites, repeated
// ids and miss lines.
#include "config/tables/rows/DatingTables.h"
#include "config/templates/CafeAndShopTables.h"

namespace {

using namespace cafeshop;
using tvrtemplate::CCPEOPLE;
using tvrtemplate::GEVENT;
using TM = TemplateManager;

// The tests write small dating and companion tables, load them and check which row each getter
// hands back. Where rows share an id, their type usually numbers them in file order, so the type
// of the returned row tells whether the first or the last one won. The tables differ: some let a
// later row replace the earlier, others keep the first and log the repeat. That split is pinned
// table by table, together with which getters log a miss. Rows are written before Load(), which
// returns the manager to query.
class DatingTables : public TablesTest {
protected:
    // Writes the type to column 1 and the id to column 2, so a pair reads as row number, then id.
    // It suits only tables that keep these two fields in those columns.
    void Rows(const std::string& file, const std::vector<std::pair<uint32_t, uint32_t>>& rows) {
        for (const auto& [type, id] : rows) Table(file).AddRow().UInt32(1, type).UInt32(2, id);
    }
};

TEST_F(DatingTables, EventSiteOfTheFirstGroupThatListsTheEvent) {
    auto group = [&](uint32_t id, uint32_t site, const UInt32s& events) {
        Table("gevent.bytes")
            .AddRow()
            .UInt32(Col<GEVENT>("id"), id)
            .UInt32(Col<GEVENT>("site"), site)
            .UInt32List(Col<GEVENT>("event_id"), events);
    };
    // The group ids do not rise in file order, so event 101 tells the two orders apart: site 4
    // comes from group 9, first in the file, where a search by ascending id would give 6 from
    // group 2.
    group(9, 4, {100, 101});
    group(2, 6, {101, 102});
    group(5, 0, {103});
    TemplateManager& tm = Load();
    ClearConsole();
    struct Case {
        uint32_t event;
        uint32_t site;
    };
    // The default for an event in no group is 1, not 0, so a result of 1 alone does not show that
    // a group listed the event.
    const Case cases[] = {
        {100, 4}, {101, 4},  // listed twice: the group that comes first in the file
        {102, 6}, {103, 0},  // a site of 0 comes from the row itself
        {104, 1}, {0, 1},    // listed by none
    };
    for (const Case& c : cases) EXPECT_EQ(tm.GetCompanyEventSiteById(c.event), c.site) << "event " << c.event;
    EXPECT_TRUE(Console().empty());
}

TEST_F(DatingTables, TheDateListHoldsEveryRowOfTheFile) {
    // Id 3 is written twice. The index answers with the later row, type 3, while the list keeps
    // both, so it has three entries for two distinct ids and list[0] can no longer be reached by
    // id.
    Rows("date.bytes", {{1, 3}, {2, 4}, {3, 3}});
    TemplateManager& tm = Load();
    EXPECT_EQ(tm.GetDateByID(3)->type, 3u);
    const auto& list = tm.GetDateList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->type, 1u);
    EXPECT_EQ(list[1]->type, 2u);
    EXPECT_EQ(list[2]->type, 3u);
    EXPECT_EQ(list[2].get(), tm.GetDateByID(3));  // the index and the list share the rows
}

TEST_F(DatingTables, CompanionsByIdAndByPeopleId) {
    auto companion = [&](uint32_t id, uint32_t people) {
        Table("ccpeople.bytes").AddRow().UInt32(Col<CCPEOPLE>("id"), id).UInt32(Col<CCPEOPLE>("people_id"), people);
    };
    companion(1, 50);
    companion(2, 50);
    companion(3, 60);
    companion(3, 70);  // replaces row 3 by id; both people ids stay
    TemplateManager& tm = Load();
    ClearConsole();
    struct Case {
        uint32_t people;
        uint32_t id;  // 0: none
    };
    // People id 50 belongs to companions 1 and 2 and answers with 2, the later row. 60 still leads
    // to companion 3 although the row that named it was replaced. Only the id is compared, so the
    // test leaves open which of the two rows comes back.
    const Case cases[] = {{50, 2}, {60, 3}, {70, 3}, {80, 0}};
    for (const Case& c : cases) {
        const CCPEOPLE* row = tm.GetCCPEOPLEByPeopleId(c.people);
        EXPECT_EQ(row ? row->id : 0u, c.id) << "people " << c.people;
    }
    // The console was cleared once before the loop, so this exact list shows that 80 alone was
    // logged and the three hits were silent.
    EXPECT_EQ(Plain(), (std::vector<std::string>{Miss(80, "CCPEOPLE")}));
    EXPECT_EQ(Keys(tm.GetAllCCPEOPLE()), (UInt32s{1, 2, 3}));
    EXPECT_EQ(tm.GetCCPEOPLE(1)->people_id, 50u);
    EXPECT_EQ(tm.GetCCPEOPLE(3)->people_id, 70u);
}

TEST_F(DatingTables, RepeatedIdsByTable) {
    struct Case {
        const char* file;
        const char* handler;  // null: the later row replaces the earlier
        TypeById get;
    };
    const Case cases[] = {
        {"date.bytes", nullptr, TypeOf(&TM::GetDateByID)},
        {"instance.bytes", nullptr, TypeOf(&TM::GetDateInstanceByID)},
        {"section.bytes", nullptr, TypeOf(&TM::GetDateSectionByID)},
        {"ccpeople.bytes", nullptr, TypeOf(&TM::GetCCPEOPLE)},
        {"ccplace.bytes", nullptr, TypeOf(&TM::GetCCPLACE)},
        {"ccgift.bytes", nullptr, TypeOf(&TM::GetCCGIFT)},
        {"companyevent.bytes", "OnCompanyEventArray", TypeOf(&TM::GetCompanyEventById)},
        {"gevent.bytes", "OnGEventArray", TypeOf(&TM::GetGEventById)},
        {"companyitem.bytes", "OnLoadCompanyItem", TypeOf(&TM::GetCompanyItemById)},
    };
    // Each file gets the ids 5, 7, 5, 9 with types 1 to 4. For the doubled id 5, type 1 means the
    // first row stayed and type 3 that the later one took its place.
    for (const Case& c : cases) Rows(c.file, {{1, 5}, {2, 7}, {3, 5}, {4, 9}});
    TemplateManager& tm = Load();
    // Three of the nine tables name a handler, and each of those logs its repeat once. Replacing a
    // row logs no error.
    EXPECT_EQ(Errors().size(), 3u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(c.get(tm, 5), c.handler ? 1u : 3u);
        EXPECT_EQ(c.get(tm, 7), 2u);
        EXPECT_EQ(c.get(tm, 9), 4u);
        if (c.handler) {
            EXPECT_EQ(RepeatsLogged(c.handler, 5, c.file), 1);
        }
    }
}

TEST_F(DatingTables, MissesLogOnlyWhereTheGetterSaysSo) {
    TemplateManager& tm = Load();
    struct Case {
        TypeById get;
        std::string line;  // empty: silent
    };
    // No rows were written, so each lookup of 3 misses. The lookup by people id logs the same row
    // name as the one by id, so the line does not tell which of the two was called.
    const Case cases[] = {
        {TypeOf(&TM::GetDateByID), Miss(3, "DATE")},
        {TypeOf(&TM::GetDateInstanceByID), Miss(3, "INSTANCE")},
        {TypeOf(&TM::GetDateSectionByID), Miss(3, "SECTION")},
        {TypeOf(&TM::GetCCPEOPLE), Miss(3, "CCPEOPLE")},
        {TypeOf(&TM::GetCCPEOPLEByPeopleId), Miss(3, "CCPEOPLE")},
        {TypeOf(&TM::GetCCPLACE), Miss(3, "CCPLACE")},
        {TypeOf(&TM::GetCCGIFT), Miss(3, "CCGIFT")},
        {TypeOf(&TM::GetCompanyEventById), ""},
        {TypeOf(&TM::GetGEventById), ""},
        {TypeOf(&TM::GetCompanyItemById), ""},
    };
    for (const Case& c : cases) {
        ClearConsole();
        EXPECT_EQ(c.get(tm, 3), std::nullopt) << c.line;
        // Comparing the whole list also fails on an extra line, which a count of the expected one
        // would let through.
        EXPECT_EQ(Plain(), c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    }
    EXPECT_TRUE(tm.GetDateList().empty());
    EXPECT_TRUE(tm.GetAllCCPEOPLE().empty());
    EXPECT_EQ(tm.GetCompanyEventSiteById(1), 1u);
}

TEST_F(DatingTables, SectionStoryIdsDefaultToEmpty) {
    // Only the id column is written, so both story ids are absent from the row and read as their
    // defaults.
    Table("section.bytes").AddRow().UInt32(2, 1);
    TemplateManager& tm = Load();
    ASSERT_NE(tm.GetDateSectionByID(1), nullptr);
    EXPECT_EQ(tm.GetDateSectionByID(1)->event_id, "");
    EXPECT_EQ(tm.GetDateSectionByID(1)->event2_id, "");
}

}  // namespace
