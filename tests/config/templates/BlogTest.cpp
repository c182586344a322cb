// Blog posts, comments and their option sets, mail templates.
#include "config/tables/ColumnLookup.h"
#include "config/tables/rows/BlogTables.h"
#include "config/tables/rows/CoreTables.h"
#include "config/templates/TemplatesTest.h"

namespace templatestest {
namespace {

using testsupport::TableFixture;

// Writes small blog and mail tables, loads them, and checks what the getters return and what
// reaches the log. Both tests depend on when the console is looked at: counts are taken between
// groups of calls, or after a clear, so that a line can be tied to the call that wrote it.
class BlogTablesTest : public TemplatesTest {};

TEST_F(BlogTablesTest, TheLaterRowOfAnIdWinsBlogMissesAreLoggedMailMissesAreSilent) {
    TableFixture tables(mPackaged);
    // Column 2 holds the id in these four tables. Each gets the same id twice with a different
    // value, so the value read back tells which row was kept.
    tables.Table("weibo.bytes").AddRow({{2, 1u}, {9, 10u}});
    tables.Table("weibo.bytes").AddRow({{2, 1u}, {9, 11u}, {15, testsupport::UInt32s{0, 15, 0}}, {16, 0.5f}});
    tables.Table("comment.bytes").AddRow({{2, 15u}, {3, 150u}});
    tables.Table("comment.bytes").AddRow({{2, 15u}, {3, 151u}});
    tables.Table("choose.bytes").AddRow({{2, 3u}, {3, 30u}});
    tables.Table("choose.bytes").AddRow({{2, 3u}, {3, 31u}, {13, 5u}});
    tables.Table("mail.bytes").AddRow({{2, 8u}, {3, 80u}});
    tables.Table("mail.bytes").AddRow({{2, 8u}, {3, 81u}});
    Load(tables);
    TemplateManager* m = Tables();
    EXPECT_EQ(m->GetBlogByID(1)->people, 11u);
    EXPECT_EQ(m->GetBlogByID(1)->comment_id, (testsupport::UInt32s{0, 15, 0}));
    EXPECT_FLOAT_EQ(m->GetBlogByID(1)->fans, 0.5f);
    EXPECT_EQ(m->GetBlogCommentByID(15)->txt_contents, 151u);
    tvrtemplate::CHOOSE* options = m->GetBlogOptionByID(3);
    EXPECT_EQ(options->txt_option_1, 31u);
    // The blog reads an option's columns by kind and number.
    const uint32_t* event = tvrtemplate::FindColumnAs<uint32_t>(*options, "option_event_" + std::to_string(3));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(*event, 5u);
    EXPECT_EQ(m->GetMailById(8)->txt_title, 81u);
    // Nothing may have been written by the load or by the hits above. The silent mail miss is
    // checked next, before the blog misses add lines of their own and the count stops being 0.
    EXPECT_EQ(LogLines(), 0);
    EXPECT_EQ(m->GetMailById(9), nullptr);
    EXPECT_EQ(LogLines(), 0);
    EXPECT_EQ(m->GetBlogByID(2), nullptr);
    EXPECT_EQ(m->GetBlogCommentByID(2), nullptr);
    EXPECT_EQ(m->GetBlogOptionByID(2), nullptr);
    EXPECT_EQ(Misses("2", "tvrtemplate.WEIBO"), 1);
    EXPECT_EQ(Misses("2", "tvrtemplate.COMMENT"), 1);
    EXPECT_EQ(Misses("2", "tvrtemplate.CHOOSE"), 1);
}

TEST_F(BlogTablesTest, AMissingMailTableIsLoggedTheBlogTablesAreNot) {
    TableFixture tables(mPackaged);
    tables.Omit("mail.bytes").Omit("weibo.bytes").Omit("comment.bytes").Omit("choose.bytes");
    // The load still succeeds with four files left out; their absence shows in the log lines
    // alone.
    ASSERT_TRUE(tables.Load());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "$$$ TemplateManager:OnLoadMail Data error, obj is null!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "TemplateManager:OnLoadBlog"), 0);
    // A wrong object leaves the stored templates as they were.
    testsupport::TableEncoder mail;
    mail.AddRow({{2, 8u}, {3, 80u}});
    Complete("mail.bytes", Decoded<tvrtemplate::MAIL_ARRAY>(mail));
    // Without the clear, the line from the load above would make the count below 2.
    ClearConsole();
    // A table of another row type is treated like a null object and gives the same message; row 8
    // from the previous call must survive it.
    Complete("mail.bytes", std::make_shared<tvrtemplate::SOUND_ARRAY>());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "$$$ TemplateManager:OnLoadMail Data error, obj is null!"), 1);
    EXPECT_EQ(Tables()->GetMailById(8)->txt_title, 80u);
}

}  // namespace
}  // namespace templatestest
