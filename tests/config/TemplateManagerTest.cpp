// The table manager: registration, loading and completion, and every table's handler on files
// written by the test encoder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <random>

#include "config/TemplateManager.h"
#include "config/tables/TovarinTemplSerializer.h"
#include "config/tables/rows/AllTables.h"
#include "core/Log.h"
#include "engine/base/Thread.h"
#include "support/EngineFixture.h"
#include "support/TableEncoder.h"
#include "support/TableFixture.h"

// Reads the manager's indexes (the handlers' results) by table.
struct TemplateManagerProbe {
    // What an index does when an id repeats. Replace takes the later row, KeepFirst keeps the
    // first silently, and Unique keeps the first and logs an error.
    enum Rule { Replace, KeepFirst, Unique };
    using Rows = std::vector<std::pair<uint32_t, uint32_t>>;  // key and `type`, in index order
    // One table: its file name, how to read its index from a manager, and the rule for repeated
    // ids. The reader takes the manager as an argument, so an entry can be made before the tables
    // are loaded.
    struct Entry {
        const char* file;
        std::function<Rows(TemplateManager&)> rows;
        Rule rule;
    };
    // Turns an index of any row type into plain pairs that can be compared. The tests put a
    // different `type` in each row, so the second number tells which row of the file was kept.
    // Rows must not be null.
    template <class Index>
    static Rows RowsOf(const Index& index) {
        Rows out;
        for (const auto& [key, row] : index) out.emplace_back(key, row->type);
        return out;
    }
    // Every table stored in an index by id.
    static std::vector<Entry> ById() {
        // A table listed here is covered by TablesKeptByIdStoreTheirRowsInFileOrder without more
        // code; its row type needs the id in column 2 and `type` in column 1.
        return {
        {"activityitem.bytes", [](TemplateManager& m) { return RowsOf(m.mDicACTIVITYITEM); }, Replace},
        {"vip.bytes", [](TemplateManager& m) { return RowsOf(m.mDicVIP); }, Replace},
        {"ornamentpath.bytes", [](TemplateManager& m) { return RowsOf(m.mDicORNAMENTPATH); }, Replace},
        {"shop.bytes", [](TemplateManager& m) { return RowsOf(m.mDicSHOP); }, Unique},
        {"gevent.bytes", [](TemplateManager& m) { return RowsOf(m.mDicGEVENT); }, Unique},
        {"companyevent.bytes", [](TemplateManager& m) { return RowsOf(m.mDicCOMPANYEVENT); }, Unique},
        {"activity.bytes", [](TemplateManager& m) { return RowsOf(m.mDicACTIVITY); }, Replace},
        {"foodgenre.bytes", [](TemplateManager& m) { return RowsOf(m.mDicFOODGENRE); }, Unique},
        {"ccpeople.bytes", [](TemplateManager& m) { return RowsOf(m.mDicCCPEOPLE); }, Replace},
        {"ccplace.bytes", [](TemplateManager& m) { return RowsOf(m.mDicCCPLACE); }, Replace},
        {"ccgift.bytes", [](TemplateManager& m) { return RowsOf(m.mDicCCGIFT); }, Replace},
        {"global.bytes", [](TemplateManager& m) { return RowsOf(m.mDicGlobalKeyID); }, Replace},
        {"bar.bytes", [](TemplateManager& m) { return RowsOf(m.mDicBar); }, Replace},
        {"sound.bytes", [](TemplateManager& m) { return RowsOf(m.mSoundDic); }, Replace},
        {"timer.bytes", [](TemplateManager& m) { return RowsOf(m.mDicTimer); }, Replace},
        {"cash.bytes", [](TemplateManager& m) { return RowsOf(m.mDicCash); }, Replace},
        {"shopsubscription.bytes", [](TemplateManager& m) { return RowsOf(m.mDicShopSubscription); }, Replace},
        {"channel_data.bytes", [](TemplateManager& m) { return RowsOf(m.mDicChannelData); }, Replace},
        {"chapter.bytes", [](TemplateManager& m) { return RowsOf(m.mDictCHAPTER); }, Replace},
        };
    }
    // Views are indexed twice, by name and by id. Both are exposed so that a test can check that
    // they hold the same rows.
    static const auto& UIConfigByName(TemplateManager& m) { return m.mDictUIConfig; }
    static const auto& UIConfigById(TemplateManager& m) { return m.mDictUIConfigById; }
};

namespace {

using testsupport::TableFixture;
using Probe = TemplateManagerProbe;

// The registered files in load order and in lower case, compared position by position with the
// manager's list. A new table must be added at the place where it is registered, and the counts of
// 148 in the tests go up with it.
const std::vector<std::string> kFiles = {
    "tales.bytes", "talesbook.bytes", "talesgroup.bytes", "talesstamp.bytes", "talesrewardsrandom.bytes",
    "talesrewards.bytes", "uiconfig.bytes", "global.bytes", "error_code.bytes", "autherrorcode.bytes", "bar.bytes",
    "sound.bytes", "live2d.bytes", "cash.bytes", "rgift.bytes", "market.bytes", "shopsubscription.bytes",
    "channel_data.bytes", "shop_yuanbao.bytes", "shop_token.bytes", "shop_ornament.bytes", "timer.bytes",
    "color.bytes", "story.bytes", "storydate.bytes", "storycompany.bytes", "storynpc.bytes", "option.bytes",
    "interaction.bytes", "people.bytes", "battle.bytes", "chapter.bytes", "drop.bytes", "bonus_main.bytes",
    "bonus.bytes", "ranking_group.bytes", "ranking.bytes", "activityitem.bytes", "tutorial.bytes", "trigger.bytes",
    "conditions.bytes", "character.bytes", "charalvcurve.bytes", "character_piece.bytes", "experienceitem.bytes",
    "resourceitem.bytes", "destroy.bytes", "task.bytes", "achievement.bytes", "dailyrewards.bytes", "weibo.bytes",
    "comment.bytes", "choose.bytes", "channel_gift.bytes", "picture.bytes", "charm.bytes", "operate.bytes",
    "affinity.bytes", "cooking.bytes", "eloquence.bytes", "action.bytes", "customer.bytes", "date.bytes",
    "instance.bytes", "section.bytes", "chest.bytes", "item.bytes", "playerlv.bytes", "telephone.bytes",
    "content.bytes", "choice.bytes", "message.bytes", "text.bytes", "select.bytes", "makeuppart.bytes",
    "makeup.bytes", "makeupstyle.bytes", "makeupdefault.bytes", "makeuporigin.bytes", "makeuptalk.bytes",
    "mail.bytes", "label.bytes", "profile.bytes", "frame.bytes", "bonus_group.bytes", "bonus_content.bytes",
    "gift.bytes", "giftgroup.bytes", "vip.bytes", "privilege.bytes", "generalrank.bytes", "rank_tab.bytes",
    "cafe.bytes", "cameralens.bytes", "place.bytes", "ornament.bytes", "ornamenttype.bytes", "ornamentpath.bytes",
    "equipment.bytes", "egroup.bytes", "cafelv.bytes", "delicious.bytes", "deluxe.bytes", "popularity.bytes",
    "food.bytes", "foodtag.bytes", "fgroup.bytes", "recipe.bytes", "guest.bytes", "cgroup.bytes", "popular.bytes",
    "shop.bytes", "gevent.bytes", "companyevent.bytes", "ticket.bytes", "username.bytes", "activity.bytes",
    "event.bytes", "battleunit.bytes", "battle_story.bytes", "tag.bytes", "cafeorder.bytes", "seat.bytes",
    "gseat.bytes", "gguest.bytes", "npcaction.bytes", "pathaction.bytes", "companyitem.bytes", "functionopen.bytes",
    "foodgenre.bytes", "funds.bytes", "tgift.bytes", "mcard.bytes", "pushmessage.bytes", "cafeguest.bytes",
    "ccpeople.bytes", "ccplace.bytes", "ccgift.bytes", "help.bytes", "promotion.bytes", "fvisitor.bytes",
    "vorder.bytes", "social_upperband.bytes", "social_prize.bytes", "social_limitcard.bytes", "cabinet.bytes",
    "phone_background.bytes", "jukebos.bytes",
};

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Starts each test without a table manager of its own and with the log open. A test either loads
// through TableFixture or calls Init and runs the frames itself when the moment of completion
// matters.
class TemplateManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Every level reaches the console, the miss lines included.
        client::Log::Init(engine::CurrentThreadId(), "", "", " \t\r\n", client::Log::EClientLogType::Log,
                          client::Log::EClientLogType::Log);
    }
    void TearDown() override {
        // The manager is deleted while the log and the engine are still there, and so that the
        // next test starts with no rows or registrations from this one.
        TemplateManager::DeleteSelf();
        client::Log::Final();
        EngineTest::TearDown();
    }
    // Asks for the instance at each use, so a test that deletes the manager or loads again does
    // not keep an old pointer.
    TemplateManager* Tables() { return TemplateManager::GetInstance(); }
};

// The constructor alone registers the tables; nothing is loaded here. Each file must be paired
// with the container type of the same name, or its rows would be read as those of another table.
TEST_F(TemplateManagerTest, RegistersTheTablesInLoadOrderWithTheirContainers) {
    TemplateManager manager;
    auto all = manager.GetAllConfigsData();
    ASSERT_EQ(all.size(), 148u);
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(all[i].first, kFiles[i]);
        // Cuts the six characters of ".bytes" and raises the rest: sound.bytes becomes SOUND and
        // must be registered with SOUND_ARRAY.
        std::string table = Upper(kFiles[i].substr(0, kFiles[i].size() - 6));
        EXPECT_EQ(tvrtemplate::TovarinTemplSerializer::TypeName(all[i].second), table + "_ARRAY");
    }
    // The file count is of completed files, not registered ones, so it is still 0.
    EXPECT_EQ(manager.GetFileCount(), 0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    // Final keeps the registrations.
    manager.Final();
    EXPECT_EQ(manager.GetAllConfigsData().size(), 148u);
}

// Each case must log its own error and nothing else, and leave the 148 registrations alone. The
// third case has two faults and shows that the type is checked before the handler.
TEST_F(TemplateManagerTest, RefusedRegistrations) {
    TemplateManager manager;
    auto handler = client::LoadObjectCallBack([](std::string, std::shared_ptr<tvrtemplate::TableRecord>) {});
    // A valid type, so that a case fails for the fault it is meant to show.
    const int32_t type = tvrtemplate::GetKey<tvrtemplate::SOUND_ARRAY>();
    struct Case {
        std::string name;
        int32_t type;
        bool withHandler;
        std::string error;
    };
    const Case cases[] = {
        {"", type, true, "=== TemplateManager:AddTemplateData error, bytesName is null!"},
        {"x.bytes", -1, true, "=== TemplateManager:AddTemplateData error, type is null!"},
        {"x.bytes", -1, false, "=== TemplateManager:AddTemplateData error, type is null!"},
        {"x.bytes", type, false, "=== TemplateManager:AddTemplateData error, callback is null!"},
        {"Sound.BYTES", type, true, "=== TemplateManager:AddTemplateData error, bytesName already exist!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + std::to_string(c.type));
        ClearConsole();
        manager.AddTemplateData(c.name, c.type, c.withHandler ? handler : client::LoadObjectCallBack());
        // The first count takes in every error and the second the expected one; together they rule
        // out an extra line.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.error), 1);
        EXPECT_EQ(manager.GetAllConfigsData().size(), 148u);
    }
    // The type is already used by sound.bytes and is accepted again: only names have to be unique.
    // The new entry goes to the end, with its name in lower case.
    manager.AddTemplateData("Extra.bytes", type, handler);
    EXPECT_EQ(manager.GetAllConfigsData().back().first, "extra.bytes");
}

// Follows a load step by step with a missing file, a broken one and a repeated key. None of them
// may hold up the finish callback, which comes once, with true, when all 148 files have completed.
TEST_F(TemplateManagerTest, CompletesOnceAfterEveryFileAlsoMissingBrokenAndRepeatedOnes) {
    TableFixture tables(mPackaged);
    tables.Omit("cash.bytes");                                              // missing
    tables.Table("timer.bytes").Raw(testsupport::FromHex("0A 05 10 01"));   // cut short
    tables.Table("seat.bytes").AddRow({{1, 1u}, {2, 5u}});                  // ids must be unique
    tables.Table("seat.bytes").AddRow({{1, 2u}, {2, 5u}});
    tables.Table("seat.bytes").AddRow({{1, 3u}, {2, 6u}});
    tables.Table("sound.bytes").AddRow({{2, 4u}, {3, 44u}});
    tables.Write();
    // Must come before Init: without a loader the files would all fail inside Init, as a later
    // test shows.
    TableFixture::EnsureFileLoader();
    std::vector<bool> finished;
    // Set before Init so that no completion can come before it.
    Tables()->SetLoadFinishedCallback(client::ResultDelegate([&](bool ok) { finished.push_back(ok); }));
    Tables()->Init();
    EXPECT_TRUE(finished.empty()) << "the files complete on later frames";
    // The loader works on frames, so nothing arrives until one is run.
    Frames(1);
    EXPECT_EQ(finished, std::vector<bool>{true}) << "small files are all read on the next frame";
    // Counts the missing and the broken file too, since a failed file is also a completed one.
    EXPECT_EQ(Tables()->GetFileCount(), 148);
    EXPECT_EQ(Tables()->GetSoundById(4)->assetid, 44u);
    // The missing and the broken file left their tables empty.
    const std::string folder = mPackaged + "/templates/";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "failed to load: [" + folder + "cash.bytes]"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "failed to load: [" + folder + "timer.bytes]"), 1);
    EXPECT_EQ(Tables()->GetCash(1), nullptr);
    EXPECT_EQ(Tables()->GetTimer(1), nullptr);
    // The repeat was logged with the whole path the loader was given; the first row stayed and
    // the rest of the file was read.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== TemplateManager:OnLoadSeat error, key [5] repeats in " + folder +
                                                       "seat.bytes"),
              1);
    for (const auto& entry : Probe::ById())
        if (std::string(entry.file) == "seat.bytes") {
            EXPECT_EQ(entry.rows(*Tables()), (Probe::Rows{{5, 1}, {6, 3}}));
        }
    // More frames must not set off the callback a second time.
    Frames(3);
    EXPECT_EQ(finished.size(), 1u) << "once";
}

// Loads a full set first and then one with three failures: a file cut short, one of noise and one
// that is missing. All 148 complete, but 145 count as loaded.
TEST_F(TemplateManagerTest, TheLoadSummaryCountsOnlyTheFilesThatLoadedAndNamesTheOthers) {
    ASSERT_TRUE(TableFixture(mPackaged).Load());
    EXPECT_EQ(Tables()->GetLoadSummary(), "148 of 148 table files loaded");

    TableFixture tables(mPackaged);
    testsupport::TableEncoder sound;
    sound.AddRow({{2, 1u}, {3, 100u}});
    sound.AddRow({{2, 2u}, {3, 200u}});
    testsupport::Bytes truncated = sound.Bytes();
    // The first row is still whole, yet the file as a whole is reported as failed.
    truncated.resize(truncated.size() - 2);  // the second row cut short
    tables.Table("sound.bytes").Raw(truncated);
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    testsupport::Bytes noise;
    for (int i = 0; i < 64; ++i) noise.push_back(static_cast<uint8_t>(random() & 0xFF));
    tables.Table("timer.bytes").Raw(noise);
    tables.Write();
    const std::string folder = mPackaged + "/templates/";
    // Removed after writing, because Write puts the whole set of files in the folder.
    std::filesystem::remove(folder + "cash.bytes");  // missing
    ASSERT_TRUE(TableFixture::LoadTemplates());
    for (const char* file : {"cash.bytes", "sound.bytes", "timer.bytes"})
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "failed to load: [" + folder + file + "]"), 1) << file;
    EXPECT_EQ(Tables()->GetFileCount(), 148) << "every file completed";
    EXPECT_EQ(Tables()->GetLoadedCount(), 145);
    // The failed files are named in load order, in which sound.bytes comes before cash.bytes and
    // timer.bytes, and not by the alphabet.
    EXPECT_EQ(Tables()->GetFailedFiles(), (std::vector<std::string>{"sound.bytes", "cash.bytes", "timer.bytes"}));
    EXPECT_EQ(Tables()->GetLoadSummary(),
              "145 of 148 table files loaded (not loaded: sound.bytes, cash.bytes, timer.bytes)");
}

// A completion for a name that was never registered must not move the count. Otherwise the load
// would appear finished one file early, with a real file still to come.
TEST_F(TemplateManagerTest, AnUnregisteredCompletionIsLoggedAndNotCounted) {
    TableFixture(mPackaged).Write();
    TableFixture::EnsureFileLoader();
    int finished = 0;
    Tables()->SetLoadFinishedCallback(client::ResultDelegate([&](bool) { ++finished; }));
    Tables()->Init();
    // Called while the real files are still waiting for a frame, so the count of 0 below belongs
    // to this call alone.
    Tables()->OnLoadDataFinish(mPackaged + "/templates/nothing.bytes", nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== TemplateManager:OnLoadDataFinish error, pathName not exist!"), 1);
    EXPECT_EQ(Tables()->GetFileCount(), 0);
    Frames(1);
    EXPECT_EQ(Tables()->GetFileCount(), 148);
    EXPECT_EQ(finished, 1);
}

// The same file exists in both folders with a different asset id for sound 1: 100 in the packaged
// one and 200 in the writable one. Getting 200 shows which was read.
TEST_F(TemplateManagerTest, TheWritableCopyWinsOverThePackagedOne) {
    TableFixture packaged(mPackaged);
    packaged.Table("sound.bytes").AddRow({{2, 1u}, {3, 100u}});
    packaged.Write();
    testsupport::TableEncoder updated;
    updated.AddRow({{2, 1u}, {3, 200u}});
    updated.Save(std::filesystem::path(mPersistent) / "templates" / "sound.bytes");
    ASSERT_TRUE(TableFixture::LoadTemplates());
    EXPECT_EQ(Tables()->GetSoundById(1)->assetid, 200u);
}

// No loader is set up and no frame is run, so each file fails at once. The finish callback still
// comes, once, and a caller waiting for it is not left hanging.
TEST_F(TemplateManagerTest, WithoutALoaderEveryFileCompletesInsideInit) {
    int finished = 0;
    Tables()->SetLoadFinishedCallback(client::ResultDelegate([&](bool) { ++finished; }));
    Tables()->Init();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Failed to load "), 148);
}

// Deletes the manager between Init and the first frame, when all its files are still pending. The
// frames then let the loader finish, and the results must neither reach the old callback nor bring
// a new manager into being.
TEST_F(TemplateManagerTest, ADiscardedManagerGetsNoCompletions) {
    TableFixture(mPackaged).Write();
    TableFixture::EnsureFileLoader();
    int finished = 0;
    Tables()->SetLoadFinishedCallback(client::ResultDelegate([&](bool) { ++finished; }));
    Tables()->Init();
    TemplateManager::DeleteSelf();
    Frames(3);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(TemplateManager::HasInstance());
}

// Puts the same three rows in every listed table and loads them together. The kept `type` shows
// whether the first or the last row with id 1 is in the index.
TEST_F(TemplateManagerTest, TablesKeptByIdStoreTheirRowsInFileOrder) {
    // Each file: id 1 (type 10), id 2 (type 20), id 1 again (type 30).
    TableFixture tables(mPackaged);
    auto entries = Probe::ById();
    ASSERT_FALSE(entries.empty());
    for (const auto& entry : entries) {
        auto& file = tables.Table(entry.file);
        file.AddRow({{1, 10u}, {2, 1u}});
        file.AddRow({{1, 20u}, {2, 2u}});
        file.AddRow({{1, 30u}, {2, 1u}});
    }
    ASSERT_TRUE(tables.Load());
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.file);
        // Under Replace id 1 ends with type 30, from the third row; under the other rules it stays
        // at 10. Id 2 appears once and is 20 in both.
        Probe::Rows expected = entry.rule == Probe::Replace ? Probe::Rows{{1, 30}, {2, 20}} : Probe::Rows{{1, 10}, {2, 20}};
        EXPECT_EQ(entry.rows(*Tables()), expected);
        int repeats = ConsoleCount(engine::LogType::Error, std::string("repeats in ") + mPackaged + "/templates/" + entry.file);
        // Only Unique tables log the repeat. The file's path is part of the searched text, so the
        // lines of other tables are not counted.
        EXPECT_EQ(repeats, entry.rule == Probe::Unique ? 1 : 0);
    }
}

// These tables are keyed by something other than the row's id: views by name, result codes by
// their code. The rules for repeats differ too, as the first view stays but the last result code
// wins.
TEST_F(TemplateManagerTest, ViewsByNameAndResultCodesByCode) {
    TableFixture tables(mPackaged);
    // Views (name 3): the first row of a name wins in both indexes.
    tables.Table("uiconfig.bytes").AddRow({{1, 1u}, {2, 10u}, {3, "ui_lobby"}});
    // Its id 11 is new, but the name is taken, so the row is left out of the id index as well;
    // otherwise the two indexes would disagree.
    tables.Table("uiconfig.bytes").AddRow({{1, 2u}, {2, 11u}, {3, "ui_lobby"}});
    tables.Table("uiconfig.bytes").AddRow({{1, 3u}, {2, 12u}, {3, "ui_login"}});
    // Result codes by error_id (3): the later row of a code wins.
    tables.Table("error_code.bytes").AddRow({{2, 1u}, {3, 500u}, {5, 7u}});
    tables.Table("error_code.bytes").AddRow({{2, 2u}, {3, 500u}, {5, 8u}});
    tables.Table("autherrorcode.bytes").AddRow({{2, 1u}, {3, 9u}, {4, 90u}});
    ASSERT_TRUE(tables.Load());
    EXPECT_EQ(Probe::RowsOf(Probe::UIConfigById(*Tables())), (Probe::Rows{{10, 1}, {12, 3}}));
    std::vector<std::string> names;
    for (const auto& [name, row] : Probe::UIConfigByName(*Tables())) names.push_back(name + ":" + std::to_string(row->id));
    EXPECT_EQ(names, (std::vector<std::string>{"ui_lobby:10", "ui_login:12"}));
    // Code 500 is in two rows, with texts 7 and 8; the later one is returned.
    EXPECT_EQ(Tables()->GetErrorCodeData(500)->txt_language_id, 8u);
    EXPECT_EQ(Tables()->GetAuthErrorCodeData(9)->txt_language_id, 90u);
    ClearConsole();
    EXPECT_EQ(Tables()->GetErrorCodeData(1), nullptr) << "keyed by the code, not the id";
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "MISS ID: [1], TYPE: [tvrtemplate.ERROR_CODE]"), 1);
}

// All tables are loaded but empty, so any id misses. Most getters log one line with the id and the
// row type; the chapter getter returns null without a word.
TEST_F(TemplateManagerTest, GettersMissWithALineOrSilently) {
    ASSERT_TRUE(TableFixture(mPackaged).Load());
    struct Case {
        // Wraps getters with different row types in one signature; true means that null came back.
        std::function<bool()> missing;
        std::string line;  // "" for a silent miss
    };
    TemplateManager* m = Tables();
    const Case cases[] = {
        {[m] { return !m->GetSoundById(3); }, "MISS ID: [3], TYPE: [tvrtemplate.SOUND]"},
        {[m] { return !m->GetTimer(3); }, "MISS ID: [3], TYPE: [tvrtemplate.TIMER]"},
        {[m] { return !m->GetAuthErrorCodeData(3); }, "MISS ID: [3], TYPE: [tvrtemplate.AUTHERRORCODE]"},
        {[m] { return !m->GetCash(3); }, "MISS ID: [3], TYPE: [tvrtemplate.CASH]"},
        {[m] { return !m->GetShopSubscription(3); }, "MISS ID: [3], TYPE: [tvrtemplate.SHOPSUBSCRIPTION]"},
        {[m] { return !m->GetChannelData(3); }, "MISS ID: [3], TYPE: [tvrtemplate.CHANNEL_DATA]"},
        {[m] { return !m->GetCHAPTERById(3); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ClearConsole();
        EXPECT_TRUE(c.missing());
        // Counts miss lines of any table, so a silent getter must give 0 and a logging one exactly
        // 1; the next check then looks at the wording.
        EXPECT_EQ(ConsoleCount(engine::LogType::Log, "MISS ID"), c.line.empty() ? 0 : 1);
        if (!c.line.empty()) {
            EXPECT_EQ(ConsoleCount(engine::LogType::Log, c.line), 1);
        }
    }
}

}  // namespace
