// The loader the table and text managers share: what each hands its handlers, the lines that
// name its owner, and the counts of a load.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/TableFileLoader.h"
#include "config/tables/rows/CoreTables.h"
#include "support/EngineFixture.h"

namespace {

using client::TableFileLoader;

// Adds nothing to the engine fixture; the tests need its console to count the error lines.
class TableFileLoaderTest : public testsupport::EngineTest {};

// Runs the same load for both handler path settings: one file arrives, one completion is refused,
// and the last file fails. The finish callback must come after the second accepted completion and
// not before.
TEST_F(TableFileLoaderTest, HandlersGetTheFullPathOrTheBareNameAsTheirOwnerSays) {
    struct Case {
        TableFileLoader::HandlerPath handlerPath;
        std::string given;
    } cases[] = {{TableFileLoader::HandlerPath::FullPath, "/data/templates/Sound.bytes"},
                 {TableFileLoader::HandlerPath::FileName, "Sound.bytes"}};
    for (const Case& c : cases) {
        TableFileLoader loader("Owner", "AddData", c.handlerPath);
        std::vector<std::string> got;
        int finished = 0;
        // A success adds 1 and a failure 100, so a total of 1 means exactly one call, and with
        // true.
        loader.SetFinishCallback(client::ResultDelegate([&](bool ok) { finished += ok ? 1 : 100; }));
        // Names are stored in lower case: SOUND.bytes is listed as sound.bytes, with the type it
        // was registered with.
        ASSERT_TRUE(loader.Add("SOUND.bytes", 3, client::LoadObjectCallBack([&](std::string path, auto) { got.push_back(path); })));
        ASSERT_TRUE(loader.Add("timer.bytes", 4, client::LoadObjectCallBack([&](std::string path, auto) { got.push_back(path); })));
        EXPECT_EQ(loader.GetFiles(), (std::vector<std::pair<std::string, int32_t>>{{"sound.bytes", 3}, {"timer.bytes", 4}}));
        // The registration is found by the lowered name after the last '/'; the handler gets
        // what its owner hands on.
        loader.OnLoaded("/data/templates/sound.bytes", std::make_shared<tvrtemplate::SOUND_ARRAY>());
        // This completion is refused with an error and has no effect: the handler is not called
        // and the file count does not move.
        loader.OnLoaded("/data/templates/Sound.bytes", nullptr);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== Owner:OnLoadDataFinish error, pathName not exist!"), 1);
        EXPECT_EQ(finished, 0);
        // A null record means the file failed, but the handler still runs and the file still
        // counts as completed. That brings the count to 2 of 2 and sets off the finish callback,
        // with 1 file loaded.
        loader.OnLoaded("timer.bytes", nullptr);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(got, (std::vector<std::string>{c.handlerPath == TableFileLoader::HandlerPath::FullPath
                                                     ? "/data/templates/sound.bytes"
                                                     : "sound.bytes",
                                                 "timer.bytes"}));
        EXPECT_EQ(loader.GetFileCount(), 2);
        EXPECT_EQ(loader.GetLoadedCount(), 1);
        EXPECT_EQ(loader.GetFailedFiles(), std::vector<std::string>{"timer.bytes"});
        EXPECT_EQ(loader.Summary("data files"), "1 of 2 data files loaded (not loaded: timer.bytes)");
        // The next case expects the same error line exactly once, so this one's must go.
        ClearConsole();
    }
}

// Each refusal logs one line that begins with the owner and method names given to the constructor,
// and leaves the list of files as it was.
TEST_F(TableFileLoaderTest, RefusedRegistrationsNameTheOwner) {
    TableFileLoader loader("TextManager", "AddLangData", TableFileLoader::HandlerPath::FileName);
    auto handler = client::LoadObjectCallBack([](std::string, std::shared_ptr<tvrtemplate::TableRecord>) {});
    EXPECT_TRUE(loader.Add("a.bytes", 1, handler));
    EXPECT_FALSE(loader.Add("", 1, handler));
    // Both the type and the handler are bad here; the type is checked first, so this logs the type
    // line and the next call the callback line.
    EXPECT_FALSE(loader.Add("b.bytes", -1, {}));
    EXPECT_FALSE(loader.Add("b.bytes", 1, {}));
    // Differs from the first name only in case, and names are compared in lower case. The list
    // below still has type 1, so the first registration is not overwritten.
    EXPECT_FALSE(loader.Add("A.BYTES", 2, handler));
    for (const char* what : {"bytesName is null!", "type is null!", "callback is null!", "bytesName already exist!"})
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, std::string("=== TextManager:AddLangData error, ") + what), 1) << what;
    EXPECT_EQ(loader.GetFiles(), (std::vector<std::pair<std::string, int32_t>>{{"a.bytes", 1}}));
    // A file that has not completed yet is not named as failed; the list of failed files is added
    // once there are some.
    EXPECT_EQ(loader.Summary("text files"), "0 of 1 text files loaded");
}

}  // namespace
