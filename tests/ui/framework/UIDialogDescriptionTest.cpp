/*
 * Checks how dialog descriptions are read from JSON, indexed by name and looked up, and what a
 * caller gets when the data is incomplete or absent. Most tests pass inline JSON through Indexed,
 * which parses and then builds the dictionary. The others go through Load, once without the asset
 * and once against the sample package, whose folder comes from an environment variable. Lookups
 * can add entries, so the dictionary sizes expected here depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Application.h"
#include "engine/rendering/Shader.h"
#include "support/EngineFixture.h"
#include "ui/framework/UIDialogDescription.h"
#include "ui/framework/WindowsLayout.h"

namespace {

namespace fs = std::filesystem;
using namespace client;
using Desc = UIDialogDescription::Desc;

using UIDialogDescriptionTest = testsupport::EngineTest;

// Parsing and indexing are two steps: FromJson gives null for input it rejects, and Init fills
// m_Dict from m_List. Null is passed on for the caller to assert.
std::shared_ptr<UIDialogDescription> Indexed(const std::string& json) {
    auto set = UIDialogDescription::FromJson(json, "test");
    if (set) set->Init();
    return set;
}

TEST_F(UIDialogDescriptionTest, NamesAreIndexedTrimmedAndLowerCasedAndLookupsTakeTheNameAsGiven) {
    auto set = Indexed(R"({"m_List": [
        {"dlgName": " UI_Lobby ", "isFullScreen": false, "isAutoRemove": false, "isForceToTop": true},
        {"dlgName": "   "},
        {"dlgName": "ui_shop"}
    ]})");
    ASSERT_TRUE(set);
    EXPECT_EQ(Console().size(), 0u) << "a blank name is skipped without a message";
    EXPECT_EQ(set->m_Dict.size(), 2u);

    std::shared_ptr<Desc> lobby = set->GetUIDialogDesc("ui_lobby");
    EXPECT_EQ(lobby->dlgName, "ui_lobby");
    EXPECT_FALSE(lobby->isFullScreen);
    EXPECT_FALSE(lobby->isAutoRemove);
    EXPECT_TRUE(lobby->isForceToTop);
    EXPECT_EQ((*set->m_List)[0], lobby) << "the authored element itself, its name rewritten";

    // A name exactly as handed to the lookup, and the flags its description must carry.
    struct Case {
        std::string name;
        bool fullScreen, autoRemove, forceToTop;
    };
    // Not lower-cased or trimmed by the lookup: new default descriptions, kept.
    for (const Case& c : {Case{"UI_Lobby", true, true, false}, Case{" ui_lobby", true, true, false},
                          Case{"ui_shop", true, true, false}}) {
        SCOPED_TRACE(c.name);
        // "ui_shop" is an authored entry that gives just its name, so its flags show that omitted
        // fields take the same defaults as a description made by a lookup.
        std::shared_ptr<Desc> d = set->GetUIDialogDesc(c.name);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->dlgName, c.name);
        EXPECT_EQ(d->isFullScreen, c.fullScreen);
        EXPECT_EQ(d->isAutoRemove, c.autoRemove);
        EXPECT_EQ(d->isForceToTop, c.forceToTop);
        EXPECT_EQ(set->GetUIDialogDesc(c.name), d) << "the same object again";
    }
    EXPECT_NE(set->GetUIDialogDesc("UI_Lobby"), lobby);
    // Two authored entries plus the two made by looking up "UI_Lobby" and " ui_lobby"; "ui_shop"
    // was there already.
    EXPECT_EQ(set->m_Dict.size(), 4u);
}

TEST_F(UIDialogDescriptionTest, EmptySlotsDuplicatesAndAMissingListAreLogged) {
    auto set = Indexed(R"({"m_List": [{"dlgName": "ui_bag", "isFullScreen": false}, null, {"dlgName": "UI_BAG "}]})");
    ASSERT_TRUE(set);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "UIDialogDescription has null data in the 'm_List'"), 1);
    // "UI_BAG " becomes "ui_bag" once trimmed and lower-cased, which is why it collides with the
    // first element.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "UIDialogDescription has the same key : ui_bag"), 1);
    // The rejected duplicate omits isFullScreen and would give the default true, so false
    // identifies the first element.
    EXPECT_FALSE(set->GetUIDialogDesc("ui_bag")->isFullScreen) << "the first one stays";

    ClearConsole();
    // An unknown top-level key does not stop the parse; the missing list is reported, and lookups
    // still answer with defaults.
    auto empty = Indexed(R"({"other": 1})");
    ASSERT_TRUE(empty);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "UIDialogDescription.m_List is null."), 1);
    EXPECT_TRUE(empty->GetUIDialogDesc("ui_bag")->isFullScreen);

    for (const char* broken : {"not json", R"({"m_List": 3})", R"({"m_List": [{"dlgName": 5}]})",
                               R"({"m_List": [{"isFullScreen": "yes"}]})", R"({"m_List": [{"dlgname": "x"}]})"}) {
        SCOPED_TRACE(broken);
        ClearConsole();
        // FromJson is called directly, as a rejected text leaves no object to index. The error
        // carries the source name passed as second argument.
        EXPECT_FALSE(UIDialogDescription::FromJson(broken, "broken.json"));
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "UIDialogDescription broken.json: "), 1);
    }
}

TEST_F(UIDialogDescriptionTest, WithoutTheAssetLoadGivesDefaultsForEveryName) {
    std::shared_ptr<UIDialogDescription> set = UIDialogDescription::Load();
    // A failed load still gives a usable object, so callers can look up names without a null
    // check.
    ASSERT_TRUE(set);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "UIDialogDescription: cannot load UI/UIDialogDescription"), 1);
    std::shared_ptr<Desc> d = set->GetUIDialogDesc("ui_lobby");
    EXPECT_TRUE(d->isFullScreen);
    EXPECT_TRUE(d->isAutoRemove);
    EXPECT_FALSE(d->isForceToTop);
}

TEST_F(UIDialogDescriptionTest, TheDebugWindowDefaultsTo530By300) {
    EXPECT_FLOAT_EQ(WindowsLayout::width, 530);
    EXPECT_FLOAT_EQ(WindowsLayout::height, 300);
}

// The built-in assets of the sample package in data/.
TEST_F(UIDialogDescriptionTest, TheSamplePackageBuildsInTheDescriptionsAndTheRadialBlurShader) {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    // Must stop the test here, as building a path from a null pointer is undefined.
    ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
    // The paths are set before the reset, so that the manifest read afterwards comes from the
    // sample data folder.
    engine::Application::SetPaths(mPersistent, (fs::path(source) / "data").string(), mTemp);
    engine::Engine::Reset(engine::ClockMode::Manual);  // the manifest is read afresh

    std::shared_ptr<UIDialogDescription> set = UIDialogDescription::Load();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    EXPECT_TRUE(set->m_Dict.count("uiqueue_popup"));
    // The default for isAutoRemove is true, so false can come only from an authored entry.
    EXPECT_FALSE(set->GetUIDialogDesc("ui_lobby")->isAutoRemove);

    std::shared_ptr<engine::Shader> radial = engine::Shader::Find("QVN/UI/UIBlurRadial");
    ASSERT_TRUE(radial);
    for (const char* property : {"Intensity", "MovX", "MovY", "Radius", "BlurWidth"})
        EXPECT_TRUE(radial->FindProperty(engine::Shader::PropertyToID(property))) << property;
    EXPECT_EQ(engine::Shader::Find("QVN/UI/UIBlurRadial"), radial) << "registered once";
}

}  // namespace
