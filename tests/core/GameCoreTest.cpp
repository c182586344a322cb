/*
 * Exercises how GameCore turns the packaged texts core_version.txt and pack_cfg.txt into version,
 * language and flag values, and what it logs for bad input. The table tests feed one text per row
 * and compare both the result and the number of matching console errors, clearing the console
 * between rows so that counts do not add up. The load tests first write files below the packaged
 * Resources directory and then call LoadConfigs or InitPackCfg, since the files must exist before
 * they are read. Results come back through static getters of GameCore, so the state belongs to the
 * class and not to an object made by the test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameCore.h"
#include "core/Log.h"
#include "engine/base/Thread.h"
#include "support/EngineFixture.h"

namespace {

using client::GameCore;
using client::LANGUAGE_TYPE;

class GameCoreTest : public testsupport::EngineTest {
protected:
    // PackageSettingsErrors calls this repeatedly with the same rel and relies on the new content
    // replacing the old.
    void Packaged(const std::string& rel, const std::string& content) {
        testsupport::WriteFile(std::filesystem::path(mPackaged) / "Resources" / rel, content);
    }
};

// Rows with valid set to false leave core null, because it is compared only when the parser
// returns an info.
struct CoreVersionCase {
    const char* name;
    const char* text;
    bool valid;
    const char* core;
    // This is the expected version_code, not build_code: the row with build_code=45 and
    // version_code = 7 expects "7".
    const char* build;  // nullptr: none
    const char* error;  // expected console error, nullptr: none
};

TEST_F(GameCoreTest, CoreVersionFileCases) {
    // The second row mixes \r\n with a lone \r, so both have to end a line. In the last row the
    // literal is split after \xBF because a hex escape takes in as many hex digits as follow, and
    // the "c" of core_version is one.
    const CoreVersionCase cases[] = {
        {"comment and keys", "// packaged\ncore_version = 1.2.3\nbuild_code = 45\n", true, "1.2.3", nullptr, nullptr},
        {"with version code", "core_version=1.2.3\r\nbuild_code=45\rversion_code = 7", true, "1.2.3", "7", nullptr},
        {"two numbers", "core_version = 1.2\nbuild_code = 45", false, nullptr, nullptr, "core_version format wrong!"},
        {"no build code", "core_version = 1.2.3\nversion_code = 7", false, nullptr, nullptr,
         "core_version not contain build_code!"},
        {"bad build code", "core_version = 1.2.3\nbuild_code = 4a", false, nullptr, nullptr, "build_code format wrong!"},
        {"no core version", "build_code = 1", false, nullptr, nullptr, "core_version.txt not contain core_version!"},
        {"empty", "", false, nullptr, nullptr, "split empty!"},
        {"only comments", "// a\n   // b\n", false, nullptr, nullptr, "split empty!"},
        {"byte order mark", "\xEF\xBB\xBF" "core_version=3.0.10\nbuild_code=9", true, "3.0.10", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        ClearConsole();
        auto info = GameCore::GetCoreVersionInfoByBytes(c.text);
        EXPECT_EQ(info != nullptr, c.valid) << c.name;
        if (info) {
            EXPECT_EQ(info->mCoreVersion, c.core) << c.name;
            EXPECT_EQ(info->mBuildCore.has_value(), c.build != nullptr) << c.name;
            // EXPECT_EQ does not stop the test, so the optional is checked again before it is
            // dereferenced.
            if (c.build && info->mBuildCore) {
                EXPECT_EQ(*info->mBuildCore, c.build) << c.name;
            }
        }
        if (c.error) {
            EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.error), 1) << c.name;
        }
    }
}

// A repeated key does not make the text invalid: parsing goes on with 1.0.0 and the duplicate is
// reported once, as an Error entry although its text says warning.
TEST_F(GameCoreTest, RepeatedKeyKeepsTheFirstValue) {
    auto info = GameCore::GetCoreVersionInfoByBytes("core_version=1.0.0\ncore_version=2.0.0\nbuild_code=1");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->mCoreVersion, "1.0.0");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                           "=== GameCore:GetCoreVersionInfoByBytes warning, Duplicate key:core_version in Configs/core_version"),
              1);
}

// Parts compare as numbers: 10 > 9 makes 1.10.0 the newer one, where a text comparison would say
// the opposite. The result 0 means either equal or not comparable, and only the logged error tells
// the two apart. Empty parts are dropped, so "1..2" is 1.2 and compares with 1.3 to -1 instead of
// failing on the length, while "..." has no parts left.
TEST_F(GameCoreTest, CompareCoreVersionCases) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
        const char* error;
    } cases[] = {
        {"1.10.0", "1.9.9", 1, nullptr},         {"2.0.0", "2.0.0", 0, nullptr},
        {"1.9.9", "1.10.0", -1, nullptr},        {"", "1.0.0", 0, "param is null!"},
        {"1.2", "1.2.0", 0, "length ver1 != ver2!"}, {"...", "1.0", 0, "ver1 split empty!"},
        {"1.0", "..", 0, "ver2 split empty!"},   {"1..2", "1.3", -1, nullptr},
    };
    for (const auto& c : cases) {
        ClearConsole();
        EXPECT_EQ(GameCore::CompareCoreVersion(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        if (c.error) {
            EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.error), 1) << c.a << " vs " << c.b;
        }
    }
}

TEST_F(GameCoreTest, LoadConfigsReadsThePackage) {
    Packaged("Configs/core_version.txt", "core_version=1.4.2\nbuild_code=12\n");
    // The blank line between the entries has to be skipped silently, since the console must be
    // empty at the end.
    Packaged("Configs/pack_cfg.txt", "language_type=Japanese\r\nis_enable_gm=true\r\n\r\nis_skip_download=false\r\n");
    engine::SystemInfo::Set("device-1", "Phone X", 3072);
    // A value set beforehand proves that LoadConfigs clears the UID; without it the empty result
    // could just be the initial one.
    GameCore::SetUID("stale");
    GameCore::LoadConfigs();
    ASSERT_TRUE(GameCore::GetLocalCoreVersionInfo());
    EXPECT_EQ(GameCore::GetLocalCoreVersionInfo()->mCoreVersion, "1.4.2");
    EXPECT_EQ(GameCore::GetLanguageType(), LANGUAGE_TYPE::JAPANESE);
    EXPECT_TRUE(GameCore::IsEnableGM());
    EXPECT_FALSE(GameCore::IsSkipDownload());
    EXPECT_EQ(GameCore::GetDeviceGUID(), "device-1");
    EXPECT_EQ(GameCore::GetDeviceModel(), "Phone X");
    EXPECT_EQ(GameCore::GetDeviceRAM(), 3072);
    EXPECT_EQ(GameCore::GetUID(), "");
    EXPECT_TRUE(Console().empty());
}

// The missing flag is logged and stays false, but it does not end the reading: is_skip_download
// still takes effect.
TEST_F(GameCoreTest, PackageSettingsWithoutGmFlagStillSetTheOthers) {
    Packaged("Configs/core_version.txt", "core_version=1.0.0\nbuild_code=1\n");
    Packaged("Configs/pack_cfg.txt", "language_type=English\r\nis_skip_download=true");
    GameCore::LoadConfigs();
    EXPECT_EQ(GameCore::GetLanguageType(), LANGUAGE_TYPE::ENGLISH);
    EXPECT_TRUE(GameCore::IsSkipDownload());
    EXPECT_FALSE(GameCore::IsEnableGM());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "constant config not contain [is_enable_gm]!"), 1);
}

// Both errors are expected from one call, so a missing version file does not keep LoadConfigs from
// trying the package settings.
TEST_F(GameCoreTest, MissingPackagedFilesAreLoggedAndLeaveDefaults) {
    GameCore::LoadConfigs();
    EXPECT_FALSE(GameCore::GetLocalCoreVersionInfo());
    EXPECT_EQ(GameCore::GetLanguageType(), LANGUAGE_TYPE::NONE);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== GameCore:InitCoreVersion error, core_version.txt is not exist!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== GameCore:InitPackCfg error, file not found!"), 1);
}

TEST_F(GameCoreTest, PackageSettingsErrors) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "content is null!"},
        {"\r\n\r\n", "split empty!"},
        {"language_type=Klingon\r\nis_enable_gm=yes\r\nis_skip_download=false", "format of str is wrong!"},
        {"language_type=English\r\nlanguage_type=Japanese\r\nis_enable_gm=false\r\nis_skip_download=false",
         "=== GameCore:InitPackCfg warning, Duplicate key:language_type in Configs/pack_cfg"},
    };
    // InitPackCfg runs alone here, without the version file. The third row has both an unknown
    // language and a "yes" for a flag, yet exactly one format error may match.
    for (const auto& c : cases) {
        Packaged("Configs/pack_cfg.txt", c.text);
        ClearConsole();
        GameCore::InitPackCfg();
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.error), 1) << c.text;
    }
    // The last row names English and then Japanese, so this shows that the first value of a
    // repeated key wins here too.
    EXPECT_EQ(GameCore::GetLanguageType(), LANGUAGE_TYPE::ENGLISH);
}

// A null version is answered with one logged error instead of a crash.
TEST_F(GameCoreTest, ClientVersionIsKeptWhenNullIsSet) {
    GameCore::SetClientVersion(nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== GameCore:SetClientVersion error, vers is null!"), 1);
}

// Joining the four values needs one comparison, and the distinct letters show which value
// survived: a leftover "t" is the token.
TEST_F(GameCoreTest, ClearUserEmptiesTheLoginValues) {
    GameCore::SetPassword("p");
    GameCore::SetKestrelSDKToken("t");
    GameCore::SetUID("u");
    GameCore::SetSID("s");
    GameCore::ClearUser();
    EXPECT_EQ(GameCore::GetPassword() + GameCore::GetKestrelSDKToken() + GameCore::GetUID() + GameCore::GetSID(), "");
}

}  // namespace
