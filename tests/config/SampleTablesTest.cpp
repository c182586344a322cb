#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/CoreTables.h"
#include "config/tables/rows/PlayerTables.h"
#include "config/templates/FamilyTablesTest.h"
#include "support/SampleTables.h"
#include "support/TableFixture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SampleTables, ThePackagesFilesAreWhatTheWriterMakes) {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
    testsupport::TempDir dir;
    testsupport::WriteSampleTables(dir.path().string());
    const fs::path made = dir.path() / "templates";
    const fs::path inPackage = fs::path(source) / "data" / "templates";  // as the build wrote them
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(made)) {
        ++files;
        const fs::path name = entry.path().filename();
        SCOPED_TRACE(name.string());
        ASSERT_TRUE(fs::exists(inPackage / name)) << "the build writes them (tools/make_sample_tables)";
        EXPECT_EQ(Read(inPackage / name), Read(entry.path())) << "the build writes them (tools/make_sample_tables)";
    }
    size_t packageFiles = 0;
    // The folder's index file is written by make_sample_index.
    for (const auto& entry : fs::directory_iterator(inPackage))
        if (entry.path().filename() != "templates_index.txt") ++packageFiles;
    EXPECT_EQ(packageFiles, files);
    EXPECT_EQ(files, 150u);  // every loaded table, language.bytes and one localize file
}

// The sample package's rows as the client loads them.
class SampleRows : public templatestest::FamilyTablesTest {
protected:
    void SetUp() override {
        FamilyTablesTest::SetUp();
        testsupport::WriteSampleTablesInto(mPackaged);
        ASSERT_TRUE(testsupport::TableFixture::LoadTemplates());
    }
};

// A VIP level's row is looked up by the level: its id is the VIP level, the rows carry the ids 1
// to their number, and level 0, which has no row, needs nothing.
TEST_F(SampleRows, AVipRowsIdIsItsLevel) {
    const int32_t top = Tables().GetMAXVIPLevel();
    ASSERT_GE(top, 2);
    uint32_t money = 0;
    for (uint32_t level = 1; level <= static_cast<uint32_t>(top); ++level) {
        SCOPED_TRACE(level);
        const tvrtemplate::VIP* row = Tables().GetVIPByID(level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->level, level);
        EXPECT_GT(row->money, money) << "each level needs more than the one below";
        money = row->money;
    }
}

// A link's jump leaves the view that called it open, and the view manager draws views by their
// sort base, the later of two equal ones on top: the shop, where pop-ups that stay open send the
// player (a ranking's reward tiers through an item's link, the VIP levels' top-up, the dress-up's
// store, a month card's and a gift's offer), sorts no lower than they do, so that it comes over
// them.
TEST_F(SampleRows, TheShopSortsNoLowerThanTheViewsThatSendThePlayerToIt) {
    const tvrtemplate::UICONFIG* shop = Tables().GetUIConfig("uimall_main");
    ASSERT_NE(shop, nullptr);
    for (const char* caller : {"UIRank_Reward", "uiVIP", "ui_exskin", "UICharge_Monthly", "UICharge_PromptGiftBag"}) {
        SCOPED_TRACE(caller);
        const tvrtemplate::UICONFIG* row = Tables().GetUIConfig(caller);
        ASSERT_NE(row, nullptr);
        EXPECT_GE(shop->sort_base, row->sort_base);
    }
}

// A card is its character's: the album counts an entry's cards by the card's person, and the card
// bag's filter by character keeps a card by it too, so a card that bears the name of a character
// with an album entry of its own belongs to that character, and the album counts it there.
TEST_F(SampleRows, ACardNamedAfterACharacterWithAnAlbumEntryIsThatCharacters) {
    testsupport::TableFixture::SetLanguage(mPackaged, "English");
    ASSERT_TRUE(testsupport::TableFixture::LoadTexts());
    TextManager* texts = TextManager::GetInstance();
    ASSERT_NE(texts, nullptr);
    std::map<std::string, uint32_t> entries;  // name -> PEOPLE id, for the characters with an entry
    for (const auto& [id, people] : Tables().GetAllPeople())
        if (people && people->is_lovelevel == 1 && people->txt_name != 0)
            entries[texts->GetLocalizationString(people->txt_name, true)] = people->id;
    ASSERT_TRUE(entries.count("Bea")) << "Bea has an album entry of her own";
    size_t named = 0;
    for (const auto& [id, card] : Tables().GetAllCharacters()) {
        if (!card || card->quality < 2) continue;
        auto entry = entries.find(texts->GetLocalizationString(card->txt_name, true));
        if (entry == entries.end()) continue;
        SCOPED_TRACE(entry->first);
        ++named;
        EXPECT_EQ(card->people, entry->second) << "card " << id;
    }
    EXPECT_GE(named, 2u) << "Nora's card and Bea's";
}

// A privilege that adds a percentage counts its parameter in ten-thousandths of the whole, so the
// share its description names is its parameter over 100 ("10% more coins" is 1000).
TEST_F(SampleRows, APercentagePrivilegesParameterIsTheShareItsDescriptionNames) {
    testsupport::TableFixture::SetLanguage(mPackaged, "English");
    ASSERT_TRUE(testsupport::TableFixture::LoadTexts());
    const std::regex share(R"((\d+)%)");
    size_t checked = 0;
    for (const auto& [id, row] : Tables().GetPrivileges()) {
        if (!row || row->param_type != 3) continue;
        SCOPED_TRACE(id);
        const std::string desc = TextManager::GetInstance()->GetLocalizationString(row->txt_desc, true);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(desc, m, share)) << desc;
        EXPECT_EQ(row->privilege_param, 100u * static_cast<uint32_t>(std::stoul(m[1].str()))) << desc;
        ++checked;
    }
    EXPECT_GE(checked, 1u) << "the battle coin bonus";
}

}  // namespace
