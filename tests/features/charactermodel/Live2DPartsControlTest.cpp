// Mutually exclusive parts: the heroine's groups from the make-up part counts, a man's group from
// his LIVE2D row, and showing one member of a group.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "features/charactermodel/CharacterModelFixture.h"
#include "features/charactermodel/Live2DPartsControl.h"
#include "platform/model2d/Model2D.h"
#include "support/TableFixture.h"

namespace {

using client::Live2DCharacterType;
using client::Live2DPartsControl;
using V = std::vector<std::string>;

// Checks which parts exclude one another and what showing one of them does to the opacities of a
// small model built in memory. LoadTables has to run before Init, because the groups are worked
// out from the table rows at that point. MakeModel then supplies a model with all its parts
// visible, a control is asked to show one, and Opacities reads the result back in the order of the
// given names. The fixture owns the model and the controls get a bare pointer, so a new MakeModel
// call ends the use of any control set up on the old one.
class PartsControl : public testsupport::CharacterModelTest {
protected:
    void SetUp() override {
        CharacterModelTest::SetUp();
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
    }
    void TearDown() override {
        // Both managers go before the base fixture is taken down, so that rows loaded here do not
        // carry over into the next test.
        TemplateManager::DeleteSelf();
        TextManager::DeleteSelf();
        CharacterModelTest::TearDown();
    }
    // Lip colour (kind 5, table category 6) with its highest part number, and one man's row.
    void LoadTables(const std::string& lipPart, const std::vector<std::string>& manParts) {
        // Can run several times in one test; the latest rows are the ones the next Init sees.
        testsupport::TableFixture tables(mPackaged);
        tables.Table("makeup.bytes").AddRow({{2, 1u}, {5, 6u}, {7, 1u}, {9, lipPart}});
        tables.Table("live2d.bytes").AddRow({{2, 1u}, {3, 500u}, {17, testsupport::Strings(manParts)}});
        // A failed ASSERT leaves only this helper, not the calling test, so the later expectations
        // would still run. The console is cleared after loading so that the tests count only
        // messages of the control.
        ASSERT_TRUE(tables.Load());
        ClearConsole();
    }
    // A model with every given part, all shown.
    void MakeModel(const V& parts) {
        std::string list;
        // The ids are pasted into the JSON without escaping, so they must not hold quotes or
        // backslashes. The comma goes in front of every entry but the first.
        for (const std::string& p : parts) list += (list.empty() ? "" : ", ") + ("{\"id\": \"" + p + "\"}");
        mModel = platform::Model2D::loadModel("model2d\n{\"canvas\": {\"width\": 10, \"height\": 10}, \"parameters\": [], "
                                              "\"parts\": [" + list + "], \"drawables\": []}");
        ASSERT_NE(mModel, nullptr);
        // Everything starts at 1, so a 0 found later can only come from the control hiding that
        // part.
        for (const std::string& p : parts) mModel->setPartsOpacity(p, 1);
    }
    std::vector<float> Opacities(const V& parts) const {
        std::vector<float> out;
        for (const std::string& p : parts) out.push_back(mModel->getPartsOpacity(p));
        return out;
    }
    std::unique_ptr<platform::Model2D> mModel;
};

// The part number is text and is read as a number: "003" gives 3 + 1 = 4 names and "9" gives 9 + 1
// = 10. The names are padded to three digits, hence 010 after 009.
TEST_F(PartsControl, TheHeroinesMakeUpGroupsHoldOneMorePartThanTheTablesCount) {
    struct Case {
        std::string lipPart;
        V mouths;
    } cases[] = {
        {"003", {"PARTS_01_MOUTH_001", "PARTS_01_MOUTH_002", "PARTS_01_MOUTH_003", "PARTS_01_MOUTH_004"}},
        {"9", {"PARTS_01_MOUTH_001", "PARTS_01_MOUTH_002", "PARTS_01_MOUTH_003", "PARTS_01_MOUTH_004",
               "PARTS_01_MOUTH_005", "PARTS_01_MOUTH_006", "PARTS_01_MOUTH_007", "PARTS_01_MOUTH_008",
               "PARTS_01_MOUTH_009", "PARTS_01_MOUTH_010"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lipPart);
        LoadTables(k.lipPart, {"0"});
        for (Live2DCharacterType type : {Live2DCharacterType::Woman, Live2DCharacterType::WomanTalk}) {
            Live2DPartsControl c;
            c.Init(nullptr, type, 0);
            // Stops here if the group is missing, since at() below would throw.
            ASSERT_EQ(c.mConfig->m_dict.count("PARTS_01_MOUTH_001"), 1u);
            EXPECT_EQ(*c.mConfig->m_dict.at("PARTS_01_MOUTH_001"), k.mouths);
            // Compares the stored pointers, not the lists they lead to: the first and the last
            // name must share one list.
            EXPECT_EQ(c.mConfig->m_dict.at("PARTS_01_MOUTH_001"), c.mConfig->m_dict.at(k.mouths.back()))
                << "one list for the whole group";
        }
    }

    // Showing the third of four hides the rest.
    LoadTables("003", {"0"});
    const V mouths = cases[0].mouths;
    MakeModel(mouths);
    Live2DPartsControl c;
    c.Init(mModel.get(), Live2DCharacterType::Woman, 0);
    c.SetMutexPartsVisiable("PARTS_01_MOUTH_003");
    EXPECT_EQ(Opacities(mouths), (std::vector<float>{0, 0, 1, 0}));

    // A count of 0 gives a group of one, shown without hiding anything.
    client::MutexTemplate single;
    // 0 + 1 = 1 name, so the group's only member has no neighbour to hide.
    single.AddMakeUpGroup("PARTS_01_MOUTH_", 0);
    EXPECT_EQ(*single.m_dict.at("PARTS_01_MOUTH_001"), V{"PARTS_01_MOUTH_001"});
    // Raised again so that hiding it by mistake would be seen: the opacities go from 0, 1, 1, 0 to
    // 1, 1, 1, 0.
    mModel->setPartsOpacity("PARTS_01_MOUTH_002", 1);
    // Replaces the groups made by Init, so the mouth is now looked up in the group of one.
    c.mConfig = std::make_unique<client::MutexTemplate>(std::move(single));
    c.SetMutexPartsVisiable("PARTS_01_MOUTH_001");
    EXPECT_EQ(Opacities(mouths), (std::vector<float>{1, 1, 1, 0}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PartsControl, BangsAreAGroupOfTheFullModelOnlyAndAPartInNoGroupIsStillShown) {
    LoadTables("1", {"0"});
    const V bangs = {"PARTS_01_BANGS_001", "PARTS_01_BANGS_002", "PARTS_01_ARM_001", "PARTS_01_ARM_002"};
    MakeModel(bangs);

    Live2DPartsControl full;
    full.Init(mModel.get(), Live2DCharacterType::Woman, 0);
    full.SetMutexPartsVisiable("PARTS_01_BANGS_001");
    // The second fringe is hidden; the arms keep their 1 because the full model has no arm group.
    EXPECT_EQ(Opacities(bangs), (std::vector<float>{1, 0, 1, 1}));
    EXPECT_EQ(full.mConfig->m_dict.count("PARTS_01_ARM_001"), 0u);
    EXPECT_EQ(full.mConfig->m_dict.count("PARTS_01_BROW_L_001"), 1u);

    Live2DPartsControl talk;
    talk.Init(mModel.get(), Live2DCharacterType::WomanTalk, 0);
    // Set to 0 first, so that the 1 expected below proves the part is shown although the lookup
    // failed and was logged.
    mModel->setPartsOpacity("PARTS_01_BANGS_001", 0);
    talk.SetMutexPartsVisiable("PARTS_01_BANGS_001");
    EXPECT_EQ(Errors(), V{"can not find mutex parts: PARTS_01_BANGS_001"});
    EXPECT_EQ(Opacities(bangs), (std::vector<float>{1, 0, 1, 1})) << "shown, nothing hidden";
    EXPECT_EQ(talk.mConfig->m_dict.count("PARTS_01_BROW_L_001"), 0u) << "no brows, eyeliner or fringe";
    // Arms do form a group in the talk model, so showing the second hides the first.
    talk.SetMutexPartsVisiable("PARTS_01_ARM_002");
    EXPECT_EQ(Opacities(bangs), (std::vector<float>{1, 0, 0, 1}));

    Live2DPartsControl other;
    other.Init(mModel.get(), Live2DCharacterType::Other, 0);
    // The config exists even for this type; it just holds no groups.
    EXPECT_TRUE(other.mConfig->m_dict.empty());

    Live2DPartsControl none;
    none.Init(nullptr, Live2DCharacterType::Woman, 0);
    // Drops whatever Init logged about the missing model, so only the two calls below are counted.
    ClearConsole();
    none.SetMutexPartsVisiable("PARTS_01_BANGS_001");
    EXPECT_TRUE(Errors().empty()) << "no model: nothing";
    none.SetMutexPartsVisiableIndex(bangs, 0);
    EXPECT_EQ(Errors().size(), 1u) << "no model: reported";
}

// A group needs a row found by asset id and a usable list: a list that is empty or starts with "0"
// gives none without an error, while id 0 finds no row and is logged.
TEST_F(PartsControl, AMansGroupComesFromHisRowReadWithTheIdHeldOnCreation) {
    const V outfits = {"PARTS_COAT_A", "PARTS_COAT_B", "PARTS_COAT_C"};
    struct Case {
        V row;
        uint32_t assetId;
        bool group;
        V errors;
    } cases[] = {
        {outfits, 500, true, {}},
        {{"0", "PARTS_COAT_A"}, 500, false, {}},
        {{}, 500, false, {}},
        {outfits, 0, false, {"Cant find Live2d config by assetID:0"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.row.size() << " parts, asset " << k.assetId);
        LoadTables("1", k.row);
        MakeModel(outfits);
        Live2DPartsControl c;
        c.Init(mModel.get(), Live2DCharacterType::Man, k.assetId);
        EXPECT_EQ(Errors(), k.errors);
        EXPECT_EQ(c.mListManMutexParts.has_value(), k.group);
        ClearConsole();
        // The index counts from 0, so 1 shows the second coat.
        c.ShowManMutexPartVisiable(1);
        if (k.group) {
            EXPECT_TRUE(Errors().empty());
            EXPECT_EQ(Opacities(outfits), (std::vector<float>{0, 1, 0}));
        } else {
            EXPECT_EQ(Errors(), V{"Cant find Live2d mutex List"});
            EXPECT_EQ(Opacities(outfits), (std::vector<float>{1, 1, 1}));
        }
    }

    LoadTables("1", outfits);
    MakeModel(outfits);
    Live2DPartsControl man;
    man.Init(mModel.get(), Live2DCharacterType::Man, 500);
    man.ShowManMutexPartVisiable(2);
    // The valid indexes are 0 to 2. With 3 the message is the same as for a missing group, and the
    // coat shown before stays.
    man.ShowManMutexPartVisiable(3);
    EXPECT_EQ(Errors(), V{"Cant find Live2d mutex List"});
    EXPECT_EQ(Opacities(outfits), (std::vector<float>{0, 0, 1})) << "a too large index changes nothing";

    Live2DPartsControl heroine;
    // Row 500 exists, yet the type decides: a heroine gets no man's group from it.
    heroine.Init(mModel.get(), Live2DCharacterType::Woman, 500);
    ClearConsole();
    heroine.ShowManMutexPartVisiable(0);
    // Looks at the whole console, not just the errors, so a warning would fail this too.
    EXPECT_TRUE(Console().empty()) << "not a man: nothing, silently";
}

}  // namespace
