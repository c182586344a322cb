// Phone content: calls and threads, their lines found by event by scanning in file order,
// choices and wallpapers.
#include "config/tables/rows/PhoneTables.h"
#include "config/templates/TemplatesTest.h"

namespace templatestest {
namespace {

using testsupport::TableEncoder;
using testsupport::TableFixture;

// Checks phone conversations and their lines, running the same rows through the call tables and
// the thread tables where both offer the same lookup. Lines are indexed by id but searched by
// event, so the order of rows in the file decides which one is found. The tests fill a
// TableFixture, load it once and query the shared manager.
class PhoneTablesTest : public TemplatesTest {
protected:
    // CONTENT and TEXT lines: id 2, event_id 3, dialog_id 4, txt_contents 7.
    static void Line(TableEncoder& file, uint32_t id, uint32_t event, uint32_t dialog, uint32_t text = 0) {
        // Content and text lines use the same column numbers, so one helper fills both. The text
        // defaults to 0, which a test must avoid where 0 stands for no line.
        file.AddRow({{2, id}, {3, event}, {4, dialog}, {7, text}});
    }
};

TEST_F(PhoneTablesTest, ByEventTheFirstLineInFileOrderWinsAndAReplacedIdKeepsItsPlace) {
    TableFixture tables(mPackaged);
    for (const char* file : {"content.bytes", "text.bytes"}) {
        auto& lines = tables.Table(file);
        Line(lines, 4, 9, 2, 400);
        Line(lines, 3, 9, 1, 300);
        Line(lines, 2, 9, 1, 200);  // same event and dialog: found after 3
        Line(lines, 3, 9, 1, 301);  // id 3 again: the later row, in the first one's place
        Line(lines, 5, 8, 1, 500);
    }
    Load(tables);
    TemplateManager* m = Tables();
    struct Case {
        uint32_t event, dialog, text;  // text 0: none
    };
    // Event 9, dialog 1 matches ids 3 and 2. Id 3 comes first and carries its later text, hence
    // 301. The last two cases miss by dialog and by event.
    const Case cases[] = {{9, 1, 301}, {9, 2, 400}, {8, 1, 500}, {8, 2, 0}, {7, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.event) + "/" + std::to_string(c.dialog));
        // Each table has two getters for this search, and both must give the same line.
        const tvrtemplate::CONTENT* const contents[] = {m->GetContentByEventId(c.event, c.dialog),
                                                        m->GetDictCONTENTByEventId(c.event, c.dialog)};
        const tvrtemplate::TEXT* const texts[] = {m->GetTEXTByEventId(c.event, c.dialog),
                                                  m->GetDictTEXTByEventId(c.event, c.dialog)};
        // A null line is read as 0; none of the loaded lines has that text.
        for (const auto* line : contents) EXPECT_EQ(line ? line->txt_contents : 0u, c.text);
        for (const auto* line : texts) EXPECT_EQ(line ? line->txt_contents : 0u, c.text);
    }
    std::vector<uint32_t> ids;
    for (const auto* line : m->GetDictCONTENTListByEventId(9)) ids.push_back(line->id);
    // The replaced id 3 appears once and between 4 and 2, where its first row stood.
    EXPECT_EQ(ids, (std::vector<uint32_t>{4, 3, 2})) << "file order, unsorted";
    ids.clear();
    for (const auto* line : m->GetDictTEXTListByEventId(9)) ids.push_back(line->id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{4, 3, 2}));
    auto none = m->GetDictTEXTListByEventId(7);
    EXPECT_TRUE(none.empty());
    // Changes the caller's own list, so that the next call would show whether that list was
    // shared.
    none.push_back(m->GetTEXTById(5));
    EXPECT_TRUE(m->GetDictTEXTListByEventId(7).empty()) << "a new list at every call";
    // Five rows with id 3 given twice leave four entries.
    EXPECT_EQ(m->GetCONTENT().size(), 4u);
    EXPECT_EQ(&m->GetTEXT(), &m->GetTEXT()) << "the index itself";
    EXPECT_EQ(LogLines(), 0);
}

TEST_F(PhoneTablesTest, SmallestAndLargestLineIdsOfACallsOrThreadsEvent) {
    TableFixture tables(mPackaged);
    // The event of a call is in column 10, that of a thread in column 9.
    tables.Table("telephone.bytes").AddRow({{2, 1u}, {10, 9u}});    // call 1: event 9
    tables.Table("message.bytes").AddRow({{2, 1u}, {9, 9u}});       // thread 1: event 9
    tables.Table("message.bytes").AddRow({{2, 2u}, {9, 6u}});       // thread 2: an event without lines
    for (const char* file : {"content.bytes", "text.bytes"}) {
        auto& lines = tables.Table(file);
        Line(lines, 30, 9, 1);
        // As a signed number this id would be negative and so the smallest. Unsigned it is the
        // largest, which the checks for minimum and maximum both depend on.
        Line(lines, 0x80000001u, 9, 2);  // compared unsigned
        Line(lines, 20, 9, 3);
        // The smaller id 5 follows 7, so the minimum cannot be had by taking the first line of the
        // event.
        Line(lines, 7, 8, 1);
        Line(lines, 5, 8, 2);
    }
    Load(tables);
    TemplateManager* m = Tables();
    struct Case {
        uint32_t storyId, eventId, min;
    };
    // Event 0 asks for the conversation's own event, here 9, whose ids 30, 0x80000001 and 20 give
    // 20. The conversation must exist even when another event is named.
    const Case cases[] = {
        {1, 0, 20},  // the conversation's own event
        {1, 8, 5},   // another event: the conversation's own is ignored
        {1, 6, 0},   // an event without lines
        {3, 8, 0},   // no such conversation, even for an event with lines
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.storyId) + "/" + std::to_string(c.eventId));
        // The first argument is a call id here and a thread id in the next line. Both tables have
        // a conversation 1 with event 9, so the results agree.
        EXPECT_EQ(m->GetMinContentIdByCONTENTEventId(c.storyId, c.eventId), c.min);
        EXPECT_EQ(m->GetMinContentIdByTEXTEventId(c.storyId, c.eventId), c.min);
    }
    // The maximum takes no event argument and uses the one of the thread.
    EXPECT_EQ(m->GetMaxContentIdByTEXTEventId(1), 0x80000001u);
    EXPECT_EQ(m->GetMaxContentIdByTEXTEventId(2), 0u) << "an event without lines";
    EXPECT_EQ(m->GetMaxContentIdByTEXTEventId(3), 0u) << "no such thread";
    EXPECT_EQ(LogLines(), 0);
}

TEST_F(PhoneTablesTest, ConversationsChoicesAndWallpapers) {
    TableFixture tables(mPackaged);
    // Call 1 is written twice, first with 0 and later with 1 in column 9, so the value read back
    // shows which row won.
    tables.Table("telephone.bytes").AddRow({{2, 1u}, {9, 0u}});
    tables.Table("telephone.bytes").AddRow({{2, 2u}, {9, 0u}});
    tables.Table("telephone.bytes").AddRow({{2, 1u}, {9, 1u}});  // counted once
    tables.Table("message.bytes").AddRow({{2, 4u}, {11, 10u}});
    tables.Table("choice.bytes").AddRow({{2, 6u}, {4, 60u}});
    // The later choice row replaces the first, so 61 is expected below.
    tables.Table("choice.bytes").AddRow({{2, 6u}, {4, 61u}});
    tables.Table("select.bytes").AddRow({{2, 7u}, {13, 70u}});
    Line(tables.Table("content.bytes"), 3, 9, 1);
    // Starts with option_id 5, so that the reset to 0 further down can be seen.
    tables.Table("content.bytes").AddRow({{2, 8u}, {6, 5u}});
    tables.Table("phone_background.bytes").AddRow({{2, 1u}, {3, 100u}});
    tables.Table("phone_background.bytes").AddRow({{2, 2u}, {3, 200u}});
    tables.Table("phone_background.bytes").AddRow({{2, 1u}, {3, 101u}});  // ignored
    Load(tables);
    TemplateManager* m = Tables();
    // Counts distinct ids: three rows, two calls.
    EXPECT_EQ(m->GetTELEPHONECount(), 2);
    EXPECT_EQ(m->GetMESSAGECount(), 1);
    EXPECT_EQ(m->GetTELEPHONEById(1)->facetime, 1u);
    EXPECT_EQ(m->GetMESSAGEById(4)->add_love, 10u);
    EXPECT_EQ(m->GetCHOICEById(6)->option_event_1, 61u);
    EXPECT_EQ(m->GetSELECTById(7)->option_event_4, 70u);
    // Wallpapers keep the first row of a repeated id, unlike the calls and choices above.
    EXPECT_EQ(m->GetPhoneBackground(1)->Res_id, 100u);
    std::vector<uint32_t> wallpapers;
    for (const auto* row : m->GetPhoneBackgroundList()) wallpapers.push_back(row->Res_id);
    EXPECT_EQ(wallpapers, (std::vector<uint32_t>{100, 200}));
    // The phone's reset writes option_id of the shared rows in place.
    for (const auto& [id, row] : m->GetCONTENT()) row->option_id = 0;
    // The 0 was written through the index and is read back by id, so both reach the same row
    // object. Whoever writes to a row changes it for all readers.
    EXPECT_EQ(m->GetCONTENTById(8)->option_id, 0u);
    // The ids asked for are missing in their own table, though some exist in another: 7 is a
    // select and 6 a choice, so swapped tables would show.
    EXPECT_EQ(m->GetTELEPHONEById(3), nullptr);
    EXPECT_EQ(m->GetMESSAGEById(3), nullptr);
    EXPECT_EQ(m->GetCONTENTById(4), nullptr);
    EXPECT_EQ(m->GetTEXTById(4), nullptr);
    EXPECT_EQ(m->GetCHOICEById(7), nullptr);
    EXPECT_EQ(m->GetSELECTById(6), nullptr);
    EXPECT_EQ(m->GetPhoneBackground(3), nullptr);
    EXPECT_EQ(LogLines(), 0);
}

}  // namespace
}  // namespace templatestest
