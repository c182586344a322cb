// The make-up model: default and owned nodes from their rows, a saved record into ten categories,
// the storage's intake and new marks, the label sums and their event, the ten-entry save record,
// and what a make-up puts onto the heroine's dress-up and talking models.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/MakeupTables.h"
#include "core/MakeupUtil.h"
#include "core/ModelManager.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "features/charactermodel/CharacterModelFixture.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/makeup/MakeUpModel.h"
#include "features/makeup/MakeUpMsgProxy.h"
#include "platform/model2d/Model2D.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TableFixture.h"

namespace {

using client::MakeUpDescType;
using client::MakeUpModel;
using client::MakeUpValueType;
using engine::Color32;
using testsupport::UInt32s;
using Node = MakeUpModel::MakeUpDataNode;

// A heroine model file with the make-up parts the rows below show.
const char* kMakeUpModelFile = R"(model2d
{
  "canvas": {"width": 200, "height": 300},
  "parameters": [{"id": "PARAM_A", "min": -10, "max": 10}],
  "parts": [
    {"id": "PARTS_01_EYE_L_001"}, {"id": "PARTS_01_EYE_L_003"}, {"id": "PARTS_01_EYE_R_001"}, {"id": "PARTS_01_EYE_R_003"},
    {"id": "PARTS_01_BROW_L_001"}, {"id": "PARTS_01_BROW_L_002"}, {"id": "PARTS_01_BROW_R_001"}, {"id": "PARTS_01_BROW_R_002"},
    {"id": "PARTS_01_EYE_BALL_L_001"}, {"id": "PARTS_01_EYE_BALL_R_001"},
    {"id": "PARTS_01_MOUTH_001"}, {"id": "PARTS_01_MOUTH_003"},
    {"id": "PARTS_01_NECKLACE_001"}, {"id": "PARTS_01_NECKLACE_002"},
    {"id": "PARTS_01_EARING_L_002"}, {"id": "PARTS_01_EARING_R_002"},
    {"id": "PARTS_01_TIAORAN_001"}, {"id": "PARTS_01_TIAORAN_000"}
  ],
  "drawables": []
})";

// Ids of the MAKEUP rows added in SetUp. None is 0, because 0 in a record stands for the
// category's default. The tests also use 4242 and 9999 as ids without a row, so no row may be
// given those.
constexpr uint32_t kLip = 5001, kNecklace = 5002, kLiner = 5003, kEarring = 5004, kBlusher = 5005, kHair = 5006,
                   kBrow = 5007, kLens = 5008, kPlainLip = 5009;

std::vector<int32_t> MakeUpRecord(std::vector<int32_t> ids) { return ids; }

// Gives each test a model built on small tables whose numbers can be added up by hand. Receive
// plays a saved record into the model, Items builds a storage intake, and Heroine makes a figure
// whose part opacities and texture pixels show what a make-up did. The events the model raises are
// collected in mEvents from the end of SetUp on. The tables have to be loaded before the model is
// first asked for, and TearDown drops both so that no state reaches the next test.
class MakeUpModelTest : public testsupport::CharacterModelTest {
protected:
    void SetUp() override {
        CharacterModelTest::SetUp();
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
        testsupport::TableFixture tables(mPackaged);
        // MAKEUPDEFAULT: 2 id, 3 txt_name, 4 icon, 5 desc_type, 6 quality, 9 param, 10 label, 11 label_value.
        for (uint32_t c = 0; c < 10; ++c) {
            // Row id and desc_type are both the category plus one, so category 5 (lips) is row 6.
            // Only categories 0 and 5 carry labels, 2:3 and 1:10; the label tests count on the
            // other eight adding nothing.
            auto& row = tables.Table("makeupdefault.bytes");
            if (c == 0) row.AddRow({{2, 1u}, {3, 700u}, {4, 800u}, {5, 1u}, {6, 1u}, {9, "001"}, {10, UInt32s{2}}, {11, UInt32s{3}}});
            else if (c == 5) row.AddRow({{2, 6u}, {3, 705u}, {4, 805u}, {5, 6u}, {6, 1u}, {9, "001"}, {10, UInt32s{1}}, {11, UInt32s{10}}});
            else row.AddRow({{2, c + 1}, {3, 700u + c}, {4, 800u + c}, {5, c + 1}, {6, 1u}, {9, "001"}});
        }
        // MAKEUP: 2 id, 3 txt_name, 4 icon, 5 desc_type, 6 quality, 7 change, 8 originid, 9 param,
        // 10 label, 11 label_value, 17 txt_spe_desc, 18 style_id.
        auto& makeup = tables.Table("makeup.bytes");
        // Change 1 means that the param is a part number, here 003; change 2 in the rows below
        // means that it is a colour shift. The style id 1 leads to the makeupstyle row, whose 901
        // becomes the node's style icon.
        makeup.AddRow({{2, kLip}, {3, 720u}, {4, 820u}, {5, 6u}, {6, 3u}, {7, 1u}, {9, "003"}, {10, UInt32s{1, 4}},
                       {11, UInt32s{5, 7}}, {17, 730u}, {18, 1u}});
        // Its label 4 is also on the lip, while no default row has it, so owning either one brings
        // a label the storage did not list before.
        makeup.AddRow({{2, kNecklace}, {5, 9u}, {6, 2u}, {7, 1u}, {9, "002"}, {10, UInt32s{4}}, {11, UInt32s{2}}});
        makeup.AddRow({{2, kLiner}, {5, 1u}, {6, 2u}, {7, 1u}, {9, "003"}, {10, UInt32s{1}}, {11, UInt32s{1}}});
        makeup.AddRow({{2, kEarring}, {5, 10u}, {6, 2u}, {7, 1u}, {9, "002"}});
        // A colour over an origin rectangle; its label has no value (it counts 0).
        makeup.AddRow({{2, kBlusher}, {5, 5u}, {6, 2u}, {7, 2u}, {8, 31u}, {9, "120;0;0"}, {10, UInt32s{1}}});
        // Two triples of numbers and no origin row: on the dress-up model the first triple colours
        // texture 0 and the second texture 1. Turning pure red by 120 gives green, by -120 blue.
        makeup.AddRow({{2, kHair}, {5, 7u}, {6, 2u}, {7, 2u}, {9, "120;0;0;-120;0;0"}});
        makeup.AddRow({{2, kBrow}, {5, 4u}, {6, 2u}, {7, 1u}, {9, "002"}});
        makeup.AddRow({{2, kLens}, {5, 2u}, {6, 2u}, {7, 1u}, {9, "001"}});
        // Shows the same part 001 as the default lip but is a chosen value with its own id. It
        // lacks the label 4 of kLip, which lets a test make one label vanish while the others keep
        // their sums.
        makeup.AddRow({{2, kPlainLip}, {5, 6u}, {6, 2u}, {7, 1u}, {9, "001"}, {10, UInt32s{1}}, {11, UInt32s{5}}});
        // MAKEUPORIGIN: 2 id, 3 desc_type, 4 param, 5 left_texure, 6/7 left corners, 8 right_texure,
        // 9/10 right corners. 31 has no right-hand area; 32 has both.
        tables.Table("makeuporigin.bytes")
            .AddRow({{2, 31u}, {3, 5u}, {4, "001"}, {5, 3u}, {6, "0;0"}, {7, "1;1"}, {8, 4u}, {9, "0"}, {10, "0"}});
        // The left area is the single pixel (0, 0) of texture 3, the right one runs from (2, 2) to
        // (3, 3) on texture 4.
        tables.Table("makeuporigin.bytes")
            .AddRow({{2, 32u}, {3, 5u}, {4, "001"}, {5, 3u}, {6, "0;0"}, {7, "0;0"}, {8, 4u}, {9, "2;2"}, {10, "3;3"}});
        tables.Table("makeupstyle.bytes").AddRow({{2, 1u}, {3, 901u}});
        // MAKEUPTALK: 2 id (category + 1), 3 textureid.
        tables.Table("makeuptalk.bytes").AddRow({{2, 7u}, {3, UInt32s{0, 1, 2}}});
        tables.Table("global.bytes").AddRow({{2, 172u}, {5, UInt32s{0, 1, 2, 3, 4, 5}}});
        for (uint32_t c = 0; c < 10; ++c) tables.Text(700 + c, "Default " + std::to_string(c));
        // 700 and 705 were already given in the loop above and the later text wins, so these calls
        // must stay after it: the default lip is expected to read "Natural lip", not "Default 5".
        tables.Text(700, "Natural liner").Text(705, "Natural lip").Text(720, "Cherry").Text(730, "Glossy");
        ASSERT_TRUE(tables.Load());
        // The model is first fetched here, after the load, because it starts out with ten default
        // nodes and their labels, which come from these rows. The event number arrives as an
        // int32_t inside the any; another type is passed over.
        Model()->AddDelegate("test", [this](const std::any& ty, const std::any&) {
            if (const auto* v = std::any_cast<int32_t>(&ty)) mEvents.push_back(*v);
        });
        // Drops whatever loading and building logged, so that Errors() holds just what the test
        // itself causes.
        ClearConsole();
    }
    void TearDown() override {
        // The models go before the tables their nodes were filled from. Deleting the two
        // singletons makes the next test read the rows it wrote itself.
        client::ModelManager::ClearAll();
        TemplateManager::DeleteSelf();
        TextManager::DeleteSelf();
        CharacterModelTest::TearDown();
    }
    static std::shared_ptr<MakeUpModel> Model() { return client::ModelManager::GetRequired<MakeUpModel>(); }
    // Plays a saved record into the model: position in the list is the category, 0 means its
    // default, and a list shorter than ten leaves the remaining categories at their defaults. The
    // record lives only for this call, so the model has to take what it needs from it before
    // returning.
    static void Receive(const std::vector<int32_t>& ids) {
        tvrprotocol::PBMakeUpData data;
        data.userData = ids;
        Model()->SetMakeUpCurrentData(&data);
    }
    // Builds an intake from (item type, id) pairs. Type 311 is what the storage accepts as
    // make-up; 74 serves as some other kind of item. A pair given twice becomes two separate
    // items, which is how the tests offer duplicates.
    static MakeUpModel::PBItemList_t Items(std::vector<std::pair<uint32_t, uint32_t>> typeAndId) {
        MakeUpModel::PBItemList_t items;
        for (auto [type, id] : typeAndId) {
            auto item = std::make_shared<tvrprotocol::PBItem>();
            item->itemType = type;
            item->id = id;
            items.push_back(item);
        }
        return items;
    }
    int Count(int32_t event) const { return static_cast<int>(std::count(mEvents.begin(), mEvents.end(), event)); }
    // A heroine model (NvZhu.moc: the dress-up model, NvZhuTalk.moc: the talking one) with six red
    // 128 x 128 textures and every part hidden.
    client::Live2DComponent* Heroine(const std::string& moc = "NvZhu.moc") {
        engine::GameObject* go = engine::GameObject::Create("Heroine");
        // Kept inactive until the model file and textures are assigned, so that the component
        // finds them when it wakes.
        go->SetActive(false);
        auto* c = go->AddComponent<client::Live2DComponent>();
        c->m_ModelMoc = Bytes(moc, kMakeUpModelFile);
        for (int i = 0; i < 6; ++i) {
            auto t = engine::Texture2D::Create(128, 128);
            // Pure red makes the expected colours exact: a hue shift of 120 turns (255, 0, 0) into
            // (0, 255, 0), one of -120 into (0, 0, 255).
            t->SetPixels32(std::vector<Color32>(128 * 128, Color32{255, 0, 0, 255}));
            c->m_Textures.push_back(t);
        }
        go->SetActive(true);
        // 18 is the number of parts in kMakeUpModelFile and has to grow with it. With each part at
        // 0, an opacity of 1 later on can only come from the call under test.
        for (int i = 0; i < 18; ++i) c->GetLive2DModel()->setPartsOpacity(i, 0);
        ClearConsole();
        return c;
    }
    static float Opacity(client::Live2DComponent* c, const std::string& part) {
        return c->GetLive2DModel()->getPartsOpacity(part);
    }
    // Event numbers in the order they were raised: 2 when the label sums change, 3 when a new
    // make-up is gained.
    std::vector<int32_t> mEvents;
};

TEST_F(MakeUpModelTest, ARecordSetsItsCategoriesInOrderAndTheRestToDefault) {
    // Fetched once and read again after each record, so the test also requires the model to update
    // this object in place rather than replace it.
    auto saved = Model()->GetMakeUpCurrentData();
    ASSERT_EQ(saved->GetMakeUpData().size(), 10u) << "built with ten defaults";
    struct Case {
        std::vector<int32_t> record;
        std::vector<uint32_t> ids;
    } cases[] = {
        {{}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{static_cast<int32_t>(kLiner), static_cast<int32_t>(kLens), 0, static_cast<int32_t>(kBrow)},
         {kLiner, kLens, 0, kBrow, 0, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 0, static_cast<int32_t>(kLip), static_cast<int32_t>(kHair), 0, static_cast<int32_t>(kNecklace),
          static_cast<int32_t>(kEarring)},
         {0, 0, 0, 0, 0, kLip, kHair, 0, kNecklace, kEarring}},
    };
    // The cases run on one model, so each record must also clear the one before: the third has 0
    // for liner, lens and brow, which the second had set.
    for (const Case& k : cases) {
        Receive(MakeUpRecord(k.record));
        for (int32_t c = 0; c < 10; ++c) {
            auto node = saved->GetMakeUpCurrentDataByDescType(static_cast<MakeUpDescType>(c));
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->ID, k.ids[c]) << "category " << c;
            EXPECT_EQ(node->ValueType, k.ids[c] ? MakeUpValueType::Addon : MakeUpValueType::Default) << c;
            EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpOperationData().get(), static_cast<MakeUpDescType>(c)),
                      k.ids[c])
                << "the working copy follows";
        }
        // Compares the saved make-up with the working copy as a whole, where the loop above
        // compared ids one by one.
        EXPECT_TRUE(MakeUpModel::EqualMakeUpData(saved.get(), Model()->GetMakeUpOperationData().get()));
    }
    // The copy shares no node with the saved make-up.
    EXPECT_NE(saved->GetMakeUpCurrentDataByDescType(MakeUpDescType::ChunSe),
              Model()->GetMakeUpOperationData()->GetMakeUpCurrentDataByDescType(MakeUpDescType::ChunSe));
    // Null data reads as id 0, the same answer as a category left at its default.
    EXPECT_EQ(MakeUpModel::GetMakeUpID(nullptr, MakeUpDescType::ChunSe), 0u);
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors()[0]);
}

TEST_F(MakeUpModelTest, NodesTakeTheirRowsFieldsAndAMissingRowLeavesTheRestAsItWas) {
    Node lip;
    ASSERT_TRUE(lip.SetAddonMakeUpNodeByID(kLip));
    EXPECT_EQ(lip.DescType, MakeUpDescType::ChunSe);
    EXPECT_EQ(lip.ValueType, MakeUpValueType::Addon);
    EXPECT_EQ(lip.name_localization, "Cherry");
    EXPECT_EQ(lip.desc_special, "Glossy");
    EXPECT_EQ(lip.quality, 3u);
    EXPECT_EQ(lip.value, "003");
    EXPECT_EQ(lip.labelList, (std::vector<uint32_t>{1, 4}));
    EXPECT_EQ(lip.labelValueList, (std::vector<uint32_t>{5, 7}));
    EXPECT_EQ(lip.labelLocalizationList, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(lip.style_id, 1u);
    EXPECT_EQ(lip.style_icon, 901u);
    // A label asked twice counts twice; one the value lacks adds nothing.
    const std::vector<uint32_t> wanted{1, 1, 9, 4};
    // Label 1 is worth 5 and label 4 is worth 7, so {1, 1, 9, 4} gives 5 + 5 + 0 + 7 = 17.
    EXPECT_FLOAT_EQ(lip.CalculateNodeTagValue(&wanted), 17.0f);
    const std::vector<uint32_t> none;
    EXPECT_FLOAT_EQ(lip.CalculateNodeTagValue(&none), 0.0f);
    // A null list counts like an empty one.
    EXPECT_FLOAT_EQ(lip.CalculateNodeTagValue(nullptr), 0.0f);

    Node blusher;
    ASSERT_TRUE(blusher.SetAddonMakeUpNodeByID(kBlusher));
    EXPECT_EQ(blusher.labelValueList, std::vector<uint32_t>{0}) << "a label without a value counts 0";
    ASSERT_NE(blusher.origin, nullptr);
    EXPECT_EQ(blusher.origin->left_coord_2, "1;1");

    // Id 0 changes nothing; an id without a row sets only the id.
    EXPECT_FALSE(lip.SetAddonMakeUpNodeByID(0));
    EXPECT_EQ(lip.ID, kLip);
    // The id is written even though the lookup fails, so the node now pairs 4242 with the lip's
    // name; the false result is what tells a caller that the fields do not belong to the id.
    EXPECT_FALSE(lip.SetAddonMakeUpNodeByID(4242));
    EXPECT_EQ(lip.ID, 4242u);
    EXPECT_EQ(lip.name_localization, "Cherry");

    // Starts from the lip's leftovers, 4242, "Cherry" and style icon 901, so the checks below show
    // which fields a default overwrites. isNew is raised beforehand to show that it is not among
    // them.
    Node def = lip;
    def.isNew = true;
    def.SetDefaultMakeUpNodeByDesc(MakeUpDescType::ChunSe);
    EXPECT_EQ(def.ID, 0u);
    EXPECT_EQ(def.ValueType, MakeUpValueType::Default);
    EXPECT_EQ(def.name_localization, "Natural lip");
    EXPECT_EQ(def.labelList, std::vector<uint32_t>{1});
    EXPECT_EQ(def.style_icon, 0u);
    EXPECT_TRUE(def.isNew) << "left as it was";
    Node hair;
    // The default hair row has the param 001, so an empty result shows that neither this earlier
    // value nor the row's param is kept.
    hair.value = "1;2;3";
    hair.SetDefaultMakeUpNodeByDesc(MakeUpDescType::FaSe);
    EXPECT_EQ(hair.value, "") << "hair defaults carry no value";

    // An unknown id in a working copy stays Default and goes out as 0.
    auto data = std::make_shared<MakeUpModel::MakeUpUserData>();
    // With no row to fill it, the node keeps ValueType Default, and saving writes 0 for it. The
    // lip below is found and goes out at index 5, its category.
    data->ChangeMakeUpDataByID(MakeUpDescType::YanXian, 4242);
    data->ChangeMakeUpDataByID(MakeUpDescType::ChunSe, kLip);
    tvrprotocol::PBMakeUpSaveREQ req;
    client::MakeUpMsgProxy::SaveMakeUp(data.get(), &req);
    ASSERT_NE(req.data, nullptr);
    EXPECT_EQ(req.data->userData, (std::vector<int32_t>{0, 0, 0, 0, 0, static_cast<int32_t>(kLip), 0, 0, 0, 0}));
    tvrprotocol::PBMakeUpSaveREQ plain;
    // The temporary user data lives until the end of this full statement, long enough for
    // SaveMakeUp to read it through the raw pointer.
    client::MakeUpMsgProxy::SaveMakeUp(std::make_shared<MakeUpModel::MakeUpUserData>().get(), &plain);
    EXPECT_EQ(plain.data->userData, std::vector<int32_t>(10, 0)) << "ten zeros, never an empty list";
}

TEST_F(MakeUpModelTest, TheStorageKeepsEachIdOnceAndOnlyValuesGainedAfterLoginAreNew) {
    // A reference to the model's own storage, so the reads further down see what each intake has
    // added.
    const auto& storage = Model()->UserStorage();
    EXPECT_EQ(storage.ListStorageLabel(), (std::vector<uint32_t>{2, 1})) << "the default rows' labels, by category";
    // The intake at login, with four items for four outcomes: the first lip is kept, its duplicate
    // dropped, type 74 ignored although its id has a row, and 9999 logged as unknown. Nothing
    // gained this way is marked new or raises an event.
    Model()->OnPBItemAllAdd(Items({{311, kLip}, {311, kLip}, {74, kNecklace}, {311, 9999}}));
    // Held by reference across the next intake to see whether the list grows. at() would throw on
    // a missing key, so a category that owns nothing must still have its empty list, as the
    // necklace does below.
    const auto& lips = storage.DicMakeUpStorage().at(MakeUpDescType::ChunSe);
    ASSERT_EQ(lips.size(), 1u);
    EXPECT_FALSE(lips[0]->isNew);
    EXPECT_TRUE(storage.DicMakeUpStorage().at(MakeUpDescType::XiangLian).empty()) << "not a make-up item";
    EXPECT_EQ(Errors(), std::vector<std::string>{"$$$ Incorrect MakeUp ID:9999"});
    EXPECT_FALSE(Model()->HasNewItemLobby());
    EXPECT_EQ(Count(3), 0);
    // The lip has labels 1 and 4; 1 is already listed, so just 4 is appended, and the order of
    // first appearance is kept.
    EXPECT_EQ(storage.ListStorageLabel(), (std::vector<uint32_t>{2, 1, 4}));

    // An intake during play: the lip is already owned and the necklace comes twice, so a single
    // node is added, marked new, and announced by one event.
    Model()->OnPBItemAdd(Items({{311, kLip}, {311, kNecklace}, {311, kNecklace}}));
    EXPECT_EQ(lips.size(), 1u) << "already owned";
    const auto& necklaces = storage.DicMakeUpStorage().at(MakeUpDescType::XiangLian);
    ASSERT_EQ(necklaces.size(), 1u);
    EXPECT_TRUE(necklaces[0]->isNew);
    EXPECT_FALSE(lips[0]->isNew);
    EXPECT_TRUE(Model()->HasNewItemLobby());
    EXPECT_EQ(Count(3), 1) << "NewMakeUp once, for the one node added";
    EXPECT_EQ(storage.GetAddonNodeInStorageByID(kNecklace), necklaces[0]);
    EXPECT_EQ(storage.GetAddonNodeInStorageByID(kLiner), nullptr);

    ClearConsole();
    // A null list is answered with a logged error and leaves the storage alone.
    Model()->UserStorage().AddMakeUpStorage(nullptr, false);
    EXPECT_EQ(Errors(), std::vector<std::string>{"$$$ MakeUp Storage IDList is null"});
    // An intake that adds no node raises no event, so the count stays at 1.
    Model()->OnPBItemAdd(Items({{74, 1}}));
    EXPECT_EQ(Count(3), 1);
}

TEST_F(MakeUpModelTest, LabelsOfTheSavedMakeUpAddUpAndAChangedSumRaisesOneEvent) {
    const int32_t liner = static_cast<int32_t>(kLiner), lip = static_cast<int32_t>(kLip);
    // A listener of LabelChanged reads the new sums, not the old ones.
    std::vector<std::map<uint32_t, uint32_t>> seen;
    // Reads the sums from inside the event, which fails if the model raises it before storing
    // them. 2 is the LabelChanged number.
    Model()->AddDelegate("sums", [&seen](const std::any& ty, const std::any&) {
        if (const auto* v = std::any_cast<int32_t>(&ty); v && *v == 2) seen.push_back(Model()->DictMakeUpCurrentLabel());
    });
    Receive({liner, 0, 0, 0, 0, lip});  // liner 1:1, lip 1:5 and 4:7
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (std::map<uint32_t, uint32_t>{{1, 6}, {4, 7}}));
    // 1:5 from the lip and 1:1 from the liner make 1:6, and the lip's 4:7 stands alone. The eight
    // default categories add nothing, as their rows carry no labels.
    EXPECT_EQ(Model()->DictMakeUpCurrentLabel(), (std::map<uint32_t, uint32_t>{{1, 6}, {4, 7}}));
    EXPECT_EQ(Count(2), 1);
    Receive({liner, 0, 0, 0, 0, lip});
    EXPECT_EQ(Count(2), 1) << "the same sums";
    Receive({0, 0, 0, 0, 0, lip});  // the default liner brings 2:3, label 1 falls to 5
    // The same sums as a list of pairs, in ascending order of label: 1:5 from the lip, 2:3 from
    // the default liner, 4:7 from the lip.
    EXPECT_EQ(Model()->GetMakeUpLabel(), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 5}, {2, 3}, {4, 7}}));
    EXPECT_EQ(Count(2), 2);
    Receive({0, 0, 0, 0, 0, static_cast<int32_t>(kPlainLip)});  // label 4 goes, the others stay
    EXPECT_EQ(Model()->DictMakeUpCurrentLabel(), (std::map<uint32_t, uint32_t>{{1, 5}, {2, 3}}));
    EXPECT_EQ(Count(2), 2) << "a label that only went raises nothing";
    // The comparison runs one way: each entry of the first map must be in the second with the same
    // value, while extras in the second are allowed. {1:5} therefore matches {1:5, 2:3} but not
    // the reverse, so the order of the arguments matters to a caller.
    EXPECT_TRUE(MakeUpModel::DictEquals({{1, 5}}, {{1, 5}, {2, 3}}));
    EXPECT_FALSE(MakeUpModel::DictEquals({{1, 5}, {2, 3}}, {{1, 5}}));
    // The listener writes to the local vector seen, so it has to be removed before the test
    // returns.
    Model()->RemoveDelegate("sums");
}

TEST_F(MakeUpModelTest, ALipOrNecklaceShowsOneSidelessPartAndOthersALeftAndRightOfOneNumber) {
    client::Live2DComponent* c = Heroine();
    struct Case {
        uint32_t id;
        std::vector<std::string> shown, hidden;
    } cases[] = {
        {kLip, {"PARTS_01_MOUTH_003"}, {"PARTS_01_MOUTH_001"}},
        {kNecklace, {"PARTS_01_NECKLACE_002"}, {"PARTS_01_NECKLACE_001"}},
        {kLiner, {"PARTS_01_EYE_L_003", "PARTS_01_EYE_R_003"}, {"PARTS_01_EYE_L_001", "PARTS_01_EYE_R_001"}},
        {kEarring, {"PARTS_01_EARING_L_002", "PARTS_01_EARING_R_002"}, {}},
    };
    // The row's param becomes the end of the part name: 003 gives PARTS_01_MOUTH_003 for the lip,
    // but PARTS_01_EYE_L_003 and PARTS_01_EYE_R_003 for the liner. The cases share one model,
    // which works because each belongs to a different category. The earring has no hidden list
    // since the model file holds no 001 for it.
    for (const Case& k : cases) {
        Model()->SetLive2DPart(c, k.id, false);
        for (const auto& part : k.shown) EXPECT_FLOAT_EQ(Opacity(c, part), 1) << k.id << " " << part;
        for (const auto& part : k.hidden) EXPECT_FLOAT_EQ(Opacity(c, part), 0) << k.id << " " << part;
    }
    // Back to the default look: part 001 on both sides.
    Model()->SetLive2DPartDefault(c, MakeUpDescType::YanXian, false);
    // Part 003 was put at 1 by the liner case above, so its 0 below shows that the default really
    // hides the old part and does not merely show its own.
    EXPECT_FLOAT_EQ(Opacity(c, "PARTS_01_EYE_L_001"), 1);
    EXPECT_FLOAT_EQ(Opacity(c, "PARTS_01_EYE_R_001"), 1);
    EXPECT_FLOAT_EQ(Opacity(c, "PARTS_01_EYE_L_003"), 0);
    Model()->SetLive2DPart(c, 0, false);  // id 0: nothing
    EXPECT_FLOAT_EQ(Opacity(c, "PARTS_01_EYE_L_001"), 1);
}

TEST_F(MakeUpModelTest, ColoursGoToTheOriginRectanglesAndTheHairTextures) {
    client::Live2DComponent* c = Heroine();
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    auto px = [c](int texture, int x, int y) {
        // NEW_mDictTexture holds the recoloured textures by their index. at() throws for a texture
        // that was never recoloured, so those are checked with count() instead. Pixels run row by
        // row, 128 to a row.
        return c->NEW_mDictTexture.at(texture)->GetPixels32()[static_cast<size_t>(y * 128 + x)];
    };
    // Origin 31 has no right-hand area: type 0 recolours the left rectangle only, type 2 nothing.
    const tvrtemplate::MAKEUPORIGIN* noRight = TemplateManager::GetInstance()->GetMakeOriginUpByID(31);
    ASSERT_NE(noRight, nullptr);
    // Type 2 has to be tried first: the dictionary can be seen to be empty only as long as no
    // other call has recoloured a texture.
    Model()->ChangeOriginPartTexColor(c, noRight, "120;0;0", false, 2);
    EXPECT_TRUE(c->NEW_mDictTexture.empty());
    Model()->ChangeOriginPartTexColor(c, noRight, "120;0;0", false, 0);
    // The corners "0;0" and "1;1" are both part of the rectangle, so (1, 1) turns green and (2,
    // 2), just outside it, stays red.
    EXPECT_EQ(px(3, 1, 1), green);
    EXPECT_EQ(px(3, 2, 2), red);
    EXPECT_EQ(c->NEW_mDictTexture.count(4), 0u);
    const tvrtemplate::MAKEUPORIGIN* both = TemplateManager::GetInstance()->GetMakeOriginUpByID(32);
    Model()->ChangeOriginPartTexColor(c, both, "-120;0;0", false, 0);
    // Origin 32 does have a right-hand area, so type 0 now reaches texture 4 too: (3, 3) is its
    // far corner and turns blue, while (1, 1) lies before its start.
    EXPECT_EQ(px(4, 3, 3), blue);
    EXPECT_EQ(px(4, 1, 1), red);
    // (1, 1) on texture 3 was still green from the first recolouring, so red here means that the
    // original pixels came back.
    Model()->ChangeOriginPartTexColor(c, noRight, "", true, 1);
    EXPECT_EQ(px(3, 1, 1), red) << "the default restores the rectangle";

    // A blusher value recolours its origin rectangle; the hair its hair and highlight textures.
    Model()->SetLive2DPart(c, kBlusher, false);
    // The same shift as above, now reached from the id alone: kBlusher has change 2 and origin 31,
    // which leads to texture 3 and the corner (0, 0).
    EXPECT_EQ(px(3, 0, 0), green);
    Model()->SetLive2DPart(c, kHair, false);
    EXPECT_EQ(px(0, 5, 5), green);
    EXPECT_EQ(px(1, 5, 5), blue);
    Model()->SetLive2DPartDefault(c, MakeUpDescType::FaSe, false);
    // Compares pointers, not pixels: the model must be drawing with the loaded texture itself
    // again, not with a recoloured copy turned back to red.
    EXPECT_EQ(c->GetLive2DModel()->getTexture(0), c->m_Textures[0].get()) << "the hair as loaded";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MakeUpModelTest, TheTalkingHeroineNeverShowsEyelinerOrEyebrowValues) {
    const int32_t liner = static_cast<int32_t>(kLiner), brow = static_cast<int32_t>(kBrow);
    Receive({liner, 0, 0, brow, 0, static_cast<int32_t>(kLip), static_cast<int32_t>(kHair)});
    // The moc's name is what sets this model apart from the dress-up one; the parts and textures
    // are the same.
    client::Live2DComponent* talk = Heroine("NvZhuTalk.moc");
    // Default takes the saved make-up received above. Its liner and brow are set on purpose, since
    // both would show if the talking model did not skip them.
    Model()->LoadHeroineLive2DMakeUpTalk(talk, client::LoadMakeUpType::Default);
    // Both the chosen and the default parts are listed: skipping a category must leave it as
    // Heroine made it, at 0, and not fall back to its part 001.
    for (const char* part : {"PARTS_01_EYE_L_003", "PARTS_01_EYE_R_003", "PARTS_01_EYE_L_001", "PARTS_01_BROW_L_002",
                             "PARTS_01_BROW_R_002", "PARTS_01_BROW_L_001"})
        EXPECT_FLOAT_EQ(Opacity(talk, part), 0) << part;
    EXPECT_FLOAT_EQ(Opacity(talk, "PARTS_01_MOUTH_003"), 1);
    EXPECT_FLOAT_EQ(Opacity(talk, "PARTS_01_EYE_BALL_L_001"), 1) << "eye colour is shown";
    // The hair on the talking model: the first two MAKEUPTALK 7 textures, the first three numbers.
    const Color32 green{0, 255, 0, 255};
    // Both textures take the first triple, 120;0;0, so texture 1 is green here where the dress-up
    // model has it blue. The third texture of the row, 2, is not recoloured at all.
    EXPECT_EQ(talk->NEW_mDictTexture.at(0)->GetPixels32()[0], green);
    EXPECT_EQ(talk->NEW_mDictTexture.at(1)->GetPixels32()[0], green);
    EXPECT_EQ(talk->NEW_mDictTexture.count(2), 0u);

    // The outing's make-up is taken for Accompany; the dress-up model shows all ten.
    tvrprotocol::PBMakeUpData outing;
    outing.userData = {0, 0, 0, 0, 0, static_cast<int32_t>(kPlainLip)};
    Model()->SetMakeUpAccompanyData(&outing);
    // Runs on the same talking model, where part 003 was at 1 from the saved lip, so the change to
    // 001 shows that the outing's record replaced it.
    Model()->LoadHeroineLive2DMakeUpTalk(talk, client::LoadMakeUpType::Accompany);
    EXPECT_FLOAT_EQ(Opacity(talk, "PARTS_01_MOUTH_001"), 1);
    EXPECT_FLOAT_EQ(Opacity(talk, "PARTS_01_MOUTH_003"), 0);
    // The dress-up model still gets the saved record: lip part 003 shows that taking the outing's
    // make-up did not overwrite it, and the liner and brow skipped on the talking model appear
    // here.
    client::Live2DComponent* full = Heroine();
    Model()->LoadHeroineLive2DMakeUp(full);
    EXPECT_FLOAT_EQ(Opacity(full, "PARTS_01_EYE_L_003"), 1);
    EXPECT_FLOAT_EQ(Opacity(full, "PARTS_01_BROW_R_002"), 1);
    EXPECT_FLOAT_EQ(Opacity(full, "PARTS_01_MOUTH_003"), 1);
}

}  // namespace
