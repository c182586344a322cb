// The owners of asset references: a view's loader giving back a preload that arrives after its
// release, the scene object's loader releasing what it loaded when the object goes, and the
// well-known ids.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <type_traits>

#include "config/assets/AssetAutoLoader.h"
#include "config/assets/AssetConst.h"
#include "config/assets/AssetFixture.h"
#include "config/assets/AssetLoader.h"
#include "config/assets/LoadAssetDesc.h"
#include "config/assets/ResourceManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/GameObject.h"

namespace {

using namespace client;
using engine::AssetKind;

// Every test here begins with a started manager, so reference counts begin from a completed
// initialisation and frames go to the test's own loads.
class AssetOwnersTest : public testsupport::AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        StartManager();
    }
    // The returned callback keeps a reference to the counter, so the counter must outlive each
    // load it is given to. It ignores the operation it receives and counts calls, not successes.
    static LoadAssetByIDCallBack Count(int& arrived) {
        return LoadAssetByIDCallBack(
            [&arrived](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) { ++arrived; });
    }
};

// Two required assets are split by timing: 100 arrives while 201 is held back. The release then
// meets one finished and one pending load, and each has to give its reference back at a different
// moment.
TEST_F(AssetOwnersTest, APreloadArrivingAfterTheReleaseGivesItsReferenceBackThen) {
    AssetLoader loader("ui_demo");
    loader.AddRequireLoadAsset(100, AssetKind::Any);
    loader.AddRequireLoadAsset(201, AssetKind::Sprite);
    // Asset 201 is the manifest entry for this file, so holding the file keeps that one load
    // pending while 100 goes through.
    engine::AssetStore::Hold("ui/frame.png", true);
    int finished = 0;
    loader.StartLoadAssets(AssetLoader::FinishedCallback([&](AssetLoader*) { ++finished; }));
    Frames(2);
    // One of the two required assets has arrived: 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(loader.PreloadingProgress(), 0.5f);
    loader.ReleaseLoadedAsset();
    EXPECT_EQ(mRes->GetAssetRefCount(100), 0) << "arrived: given back at once";
    EXPECT_EQ(mRes->GetAssetRefCount(201), 1) << "in flight: still the manager's";
    engine::AssetStore::Hold("ui/frame.png", false);
    // The held load can now finish. Its reference drops only when the arrival is processed, which
    // takes frames.
    Frames(2);
    EXPECT_EQ(mRes->GetAssetRefCount(201), 0) << "given back on arrival";
    EXPECT_EQ(finished, 0) << "the released request does not count";
    // Both assets did arrive at some point, but arrivals from before the release do not make the
    // loader ready.
    EXPECT_FALSE(loader.Ready());
    // The required set stays: a new start loads it again.
    loader.StartLoadAssets(AssetLoader::FinishedCallback([&](AssetLoader*) { ++finished; }));
    Frames(2);
    EXPECT_TRUE(loader.Ready());
    // The count goes from 0 to 1, so only the second start has reported. A late report from the
    // first would make it 2.
    EXPECT_EQ(finished, 1);
    // The reload holds one reference, with nothing left over from the released round.
    EXPECT_EQ(mRes->GetAssetRefCount(201), 1);
}

// Covers both ways an object can get this loader: through GetComponentRequired, which registers
// it, and through plain AddComponent, which does not. Both release their loads on destruction;
// only the second logs an error.
TEST_F(AssetOwnersTest, TheObjectsLoaderReleasesEveryLoadWhenTheObjectIsDestroyed) {
    EXPECT_EQ(AssetAutoLoader::GetComponentRequired(nullptr), nullptr);
    // This error stays in the console, and the total checked further down includes it.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "current param : gameobject is null."), 1);

    engine::GameObject* go = engine::GameObject::Create("Card");
    AssetAutoLoader* loader = AssetAutoLoader::GetComponentRequired(go);
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(AssetAutoLoader::GetComponentRequired(go), loader) << "one per object";
    int arrived = 0;
    // The same id is loaded three times on purpose: each load takes its own reference, so the
    // count reaches 3 and not 1. No asset kind is given here.
    for (int i = 0; i < 3; ++i) loader->LoadAsset(100, Count(arrived), std::any(), std::nullopt);
    Frames(2);
    EXPECT_EQ(arrived, 3);
    EXPECT_EQ(mRes->GetAssetRefCount(100), 3);
    engine::Destroy(go);
    // The count is read after a frame has run, which gives the destruction time to take effect.
    Frames(1);
    EXPECT_EQ(mRes->GetAssetRefCount(100), 0) << "three loads, three releases";
    // The one error is the null object message from the start of the test, so destroying the
    // registered loader added none.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1) << "left the registry without complaint";

    // A loader put on by hand is not registered: its destruction says so, with the object's path.
    engine::GameObject* parent = engine::GameObject::Create("Panel");
    engine::GameObject* child = engine::GameObject::Create("Icon");
    // The parent link is what makes destroying "Panel" take "Icon" and its loader along.
    child->transform()->SetParent(parent->transform(), false);
    // The counter is shared with the loads above, but from here only the reference count and the
    // log are checked.
    child->AddComponent<AssetAutoLoader>()->LoadAsset(100, Count(arrived), std::any(), AssetKind::Any);
    Frames(2);
    engine::Destroy(parent);
    Frames(1);
    EXPECT_EQ(mRes->GetAssetRefCount(100), 0);
    // The path in the message runs from the object up to its parent, hence Icon/Panel and not
    // Panel/Icon.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "can not find the gameobject in the dict : Icon/Panel"), 1);
}

// The scene mode is compared between the two constructors, not with a fixed value, so a new
// default passes as long as both share it.
TEST(LoadAssetDescTest, BothConstructorsLeaveTheSceneModeAlone) {
    LoadAssetDesc empty;
    LoadAssetDesc sprite(200, AssetKind::Sprite);
    EXPECT_EQ(empty.assetId, 0);
    EXPECT_EQ(sprite.assetId, 200);
    EXPECT_EQ(sprite.assetType, AssetKind::Sprite);
    EXPECT_EQ(empty.sceneMode, sprite.sceneMode);
}

// The well-known ids, as the features share them.
TEST(AssetConstTest, TheWellKnownIds) {
    // Both numbers are 64 bits wide because the constants mix int32_t and uint32_t. Either type
    // fits without changing value, and the comparison never mixes signs.
    struct Row {
        const char* name;
        int64_t value;
        int64_t id;
    };
    // Ids are not unique across names: CARD_FRAME_ICON_1 and _2 are both 187, and _5 and _6 are
    // both 201. A lookup from id back to name would be ambiguous.
    const Row rows[] = {
        {"SOUND_BUTTON", AssetConst::SOUND_BUTTON, 1},
        {"SOUND_TOGGLE", AssetConst::SOUND_TOGGLE, 2},
        {"SOUND_OK", AssetConst::SOUND_OK, 50},
        {"SOUND_CANCEL", AssetConst::SOUND_CANCEL, 51},
        {"SOUND_RETURN", AssetConst::SOUND_RETURN, 48},
        {"SOUND_CLOSE", AssetConst::SOUND_CLOSE, 49},
        {"SOUND_SELECT", AssetConst::SOUND_SELECT, 55},
        {"SOUND_SWITCH", AssetConst::SOUND_SWITCH, 58},
        {"SOUND_ENTRY", AssetConst::SOUND_ENTRY, 59},
        {"GRAYSHADERASSETID", AssetConst::GRAYSHADERASSETID, 147},
        {"GRAYTEXTSHADERASSETID", AssetConst::GRAYTEXTSHADERASSETID, 134},
        {"Normal_Stage_IconId", AssetConst::Normal_Stage_IconId, 967},
        {"Story_Stage_IconId", AssetConst::Story_Stage_IconId, 968},
        {"ICON_ITEM_GOBJ_200", AssetConst::ICON_ITEM_GOBJ_200, 4499},
        {"ICON_ITEM_GOBJ_300", AssetConst::ICON_ITEM_GOBJ_300, 4547},
        {"ICON_CARD_GOBJ_300", AssetConst::ICON_CARD_GOBJ_300, 4500},
        {"ICON_CARD_GOBJ_200", AssetConst::ICON_CARD_GOBJ_200, 4501},
        {"ICON_FRAME_1", AssetConst::ICON_FRAME_1, 3681},
        {"ICON_FRAME_2", AssetConst::ICON_FRAME_2, 2133},
        {"ICON_FRAME_3", AssetConst::ICON_FRAME_3, 2131},
        {"ICON_FRAME_4", AssetConst::ICON_FRAME_4, 2132},
        {"ICON_FRAME_5", AssetConst::ICON_FRAME_5, 2134},
        {"CARD_FRAME_ICON_1", AssetConst::CARD_FRAME_ICON_1, 187},
        {"CARD_FRAME_ICON_2", AssetConst::CARD_FRAME_ICON_2, 187},
        {"CARD_FRAME_ICON_3", AssetConst::CARD_FRAME_ICON_3, 197},
        {"CARD_FRAME_ICON_4", AssetConst::CARD_FRAME_ICON_4, 202},
        {"CARD_FRAME_ICON_5", AssetConst::CARD_FRAME_ICON_5, 201},
        {"CARD_FRAME_ICON_6", AssetConst::CARD_FRAME_ICON_6, 201},
        {"Card_Image_Frame_Big_N", AssetConst::Card_Image_Frame_Big_N, 193},
        {"Card_Image_Frame_Big_R", AssetConst::Card_Image_Frame_Big_R, 191},
        {"Card_Image_Frame_Big_SR", AssetConst::Card_Image_Frame_Big_SR, 194},
        {"Card_Image_Frame_Big_SSR", AssetConst::Card_Image_Frame_Big_SSR, 178},
        {"Card_Image_Attribute_Color_Big", AssetConst::Card_Image_Attribute_Color_Big, 3559},
        {"Card_Image_Attribute_Smell_Big", AssetConst::Card_Image_Attribute_Smell_Big, 3560},
        {"Card_Image_Attribute_Taste_Big", AssetConst::Card_Image_Attribute_Taste_Big, 3558},
        {"Card_Image_Attribute_Sense_Big", AssetConst::Card_Image_Attribute_Sense_Big, 3562},
        {"Card_Image_Attribute_Shape_Big", AssetConst::Card_Image_Attribute_Shape_Big, 3561},
        {"PLAYER_HEAD_NODE", AssetConst::PLAYER_HEAD_NODE, 2182},
        {"UILevel_NodeModel", AssetConst::UILevel_NodeModel, 11191},
        {"UILevel_Entry", AssetConst::UILevel_Entry, 82},
        {"UILevel_StoryName", AssetConst::UILevel_StoryName, 10805},
        {"CAFE_SCENE", AssetConst::CAFE_SCENE, 283},
        {"CAFE_SCENE_TV", AssetConst::CAFE_SCENE_TV, 11397},
    };
    // The name is printed on a mismatch, since the two numbers alone would not tell which constant
    // moved.
    for (const Row& row : rows) EXPECT_EQ(row.value, row.id) << row.name;
    // Widening in the table hides the declared types, so one unsigned and one signed constant are
    // pinned at compile time.
    static_assert(std::is_same_v<decltype(AssetConst::Normal_Stage_IconId), const uint32_t>);
    static_assert(std::is_same_v<decltype(AssetConst::CAFE_SCENE), const int32_t>);
}

}  // namespace
