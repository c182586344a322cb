// The card display widgets on small layouts built here: the picture's two forms, the info
// panel's parts, and the bag's large cell, read through the scene dump.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ModelManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/SceneDump.h"
#include "engine/ui/Text.h"
#include "features/player/CCardData.h"
#include "features/card/CardBagBigItemGO.h"
#include "features/card/CardBagModel.h"
#include "features/card/CardCG.h"
#include "features/card/CardInfoShow.h"
#include "features/card/CardNetFixture.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/input/EventTriggerClick.h"

namespace {

using namespace client;
using cardtest::Card;

class CardWidgetsTest : public cardtest::CardNetTest {
protected:
    void TearDown() override {
        if (mRoot) engine::DestroyImmediate(mRoot);
        CardNetTest::TearDown();
    }
    engine::GameObject* Node(const std::string& name, engine::GameObject* parent, bool text = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform());
        if (text)
            go->AddComponent<engine::Text>();
        else
            go->AddComponent<engine::Image>();
        return go;
    }
    // A panel with a picture, name, level, six star places, rank, lock and quality marks.
    CardInfoShow* Panel(engine::GameObject* parent) {
        engine::GameObject* panel = Node("Panel", parent);
        Node("Icon", panel)->AddComponent<CardCG>();
        for (const char* name : {"Name", "Level", "RankText", "TypeName"}) Node(name, panel, true);
        for (const char* name : {"Frame", "TypeBg", "QualityBg", "QualityIcon", "Lock", "Extent"}) Node(name, panel);
        engine::GameObject* stars = Node("Star", panel);
        for (int i = 1; i <= 6; ++i) Node("Star_" + std::to_string(i), stars);
        return panel->AddComponent<CardInfoShow>();
    }
    // The test package records no asset: every load asked for is logged by its id and fails.
    int Asked(int32_t asset) {
        return ConsoleCount(engine::LogType::Error, "assetID: [" + std::to_string(asset) + "] is not record!");
    }
    static engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    static bool Has(const std::string& dump, const std::string& part) { return dump.find(part) != std::string::npos; }

    engine::GameObject* mRoot = nullptr;
};

TEST_F(CardWidgetsTest, ThePanelShowsTheStarsTheRankAndTheSecondPictureFromStarSix) {
    mRoot = engine::GameObject::Create("Root");
    CardInfoShow* panel = Panel(mRoot);
    ASSERT_EQ(panel->StarArray.size(), 6u);
    ClearConsole();
    panel->Set(std::make_shared<CCardData>(Card(1, 100, 3, 12, 2)), true, false);
    std::string dump = engine::SceneDump::Text(mRoot);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Has(dump, "+ Star_" + std::to_string(i) + " [on]")) << dump;
    for (int i = 4; i <= 6; ++i) EXPECT_TRUE(Has(dump, "+ Star_" + std::to_string(i) + " [off]")) << dump;
    EXPECT_TRUE(Has(dump, "text=\"+2\"")) << dump;
    EXPECT_TRUE(Has(dump, "+ RankText [on]")) << dump;
    EXPECT_TRUE(Has(dump, "text=\"Aki\"")) << dump;
    EXPECT_TRUE(Has(dump, "text=\"12\"")) << "the level without prefix\n" << dump;
    EXPECT_TRUE(Has(dump, "+ Lock [off]")) << dump;
    EXPECT_EQ(Asked(13), 1) << "the large picture of cg1 below star 6";
    EXPECT_EQ(Asked(180), 1) << "the large quality background of quality 4";
    EXPECT_EQ(Asked(196), 1) << "the large quality icon";
    EXPECT_EQ(Asked(194), 1) << "the large frame";
    EXPECT_EQ(Asked(181), 1) << "the small colour image whatever the size";
    EXPECT_EQ(Asked(3559), 1) << "the large attribute image";

    ClearConsole();
    panel->Set(std::make_shared<CCardData>(Card(1, 100, 6, 12, 0, true)), true, false);
    dump = engine::SceneDump::Text(mRoot);
    EXPECT_EQ(Asked(23), 1) << "cg2 from star 6";
    EXPECT_EQ(Asked(13), 0);
    EXPECT_TRUE(Has(dump, "+ RankText [off]")) << dump;
    EXPECT_TRUE(Has(dump, "+ Lock [on]")) << dump;
    EXPECT_TRUE(Has(dump, "+ Star_6 [on]")) << dump;

    // Small: the icon of cg1 at every star; the small quality icon; the quality background untouched.
    ClearConsole();
    panel->Set(std::make_shared<CCardData>(Card(1, 100, 6, 12)), false, true);
    EXPECT_EQ(Asked(11), 1);
    EXPECT_EQ(Asked(21), 0);
    EXPECT_EQ(Asked(3171), 1);
    EXPECT_EQ(Asked(180), 0);
    EXPECT_EQ(Asked(196), 0);
    EXPECT_EQ(Asked(187) + Asked(202), 1) << "the small frame";
}

TEST_F(CardWidgetsTest, ThePictureClearsWithoutARowAndCallsBackOncePerPicture) {
    mRoot = engine::GameObject::Create("Root");
    engine::GameObject* front = Node("Front", mRoot);
    engine::GameObject* back = Node("Back", mRoot);
    auto* cg = mRoot->AddComponent<CardCG>();
    cg->SpecifyGobjs(back, front);
    int calls = 0;
    ClearConsole();
    cg->SetAssetID(1001, LoadAssetByIDCallBack::Bind(mRoot, [&](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) { ++calls; }),
                   false);
    Wait([&] { return calls >= 2; }, 1);
    EXPECT_EQ(calls, 2) << "once per picture";
    EXPECT_EQ(Asked(13), 1);
    EXPECT_EQ(Asked(14), 1);
    calls = 0;
    cg->SetAssetID(77, LoadAssetByIDCallBack::Bind(mRoot, [&](int32_t id, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) {
                       EXPECT_EQ(id, 0);
                       ++calls;
                   }),
                   false);
    EXPECT_EQ(calls, 1) << "a picture without a row reports one failed load";
    EXPECT_EQ(front->GetComponent<UIAssetSpecify>()->AssetID(), -1);
    // Fading: both start transparent and are asked for.
    ClearConsole();
    cg->SetAssetID(1002, LoadAssetByIDCallBack(), true);
    EXPECT_FLOAT_EQ(front->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(back->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_EQ(Asked(23), 1);
    EXPECT_EQ(Asked(24), 1);
    // Once loaded (here: failed at once), each fades to opaque over half a second.
    Wait(0.25f);
    const float half = front->GetComponent<engine::CanvasGroup>()->alpha();
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(front->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(back->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    ClearConsole();
    cg->SetAssetIcon(1001, false);
    EXPECT_EQ(Asked(11), 1);
    EXPECT_EQ(Asked(12), 1);
}

TEST_F(CardWidgetsTest, TheLargeCellShowsItsNameOnlyInFrontAndDropsWhatIsNotACard) {
    GiveBag({Card(1, 100, 1, 10), Card(2, 200, 1, 1, 0, true)});
    SetCoin(100);
    mRoot = engine::GameObject::Create("Cell");
    Panel(Node("BigCardNode", mRoot));
    for (const char* name : {"RedDot", "Frame", "NameFrame"}) Node(name, mRoot);
    Node("Name", mRoot, true);
    engine::GameObject* lock = Node("LockNode", mRoot);
    Node("Lock", lock);
    Node("Unlock", lock);
    auto* cell = mRoot->AddComponent<CardBagBigItemGO>();
    ModelManager::GetRequired<CardBagModel>()->SetCurrentCard(2);
    cell->SetItemData(User()->GetPBItemBySID(1));
    std::string dump = engine::SceneDump::Text(mRoot);
    EXPECT_TRUE(Has(dump, "+ RedDot [on]")) << "at its top with a material and the coin\n" << dump;
    EXPECT_TRUE(Has(dump, "+ LockNode [off]")) << dump;
    EXPECT_TRUE(Has(dump, "+ NameFrame [off]")) << "not the current card\n" << dump;
    cell->SetItemData(User()->GetPBItemBySID(2));
    dump = engine::SceneDump::Text(mRoot);
    EXPECT_TRUE(Has(dump, "+ RedDot [off]")) << dump;
    EXPECT_TRUE(Has(dump, "+ LockNode [on]")) << dump;
    EXPECT_TRUE(Has(dump, "+ Lock [on]")) << dump;
    EXPECT_TRUE(Has(dump, "+ Unlock [off]")) << dump;
    EXPECT_TRUE(Has(dump, "+ NameFrame [on]")) << dump;
    cell->SetItemData(cardtest::Item(9, 2, 1, 1));
    EXPECT_EQ(cell->GetCardItem(), nullptr) << "not a card";
    EXPECT_TRUE(Has(engine::SceneDump::Text(mRoot), "+ LockNode [on]")) << "the cell stays as it was";

    cell->SetItemData(User()->GetPBItemBySID(1));
    Wait(0.6f);
    engine::PointerEventData data;
    Child(mRoot, "Frame")->GetComponent<EventTriggerClick>()->OnPointerClick(data);
    ASSERT_TRUE(Wait([] { return UIManager::GetInstance()->IsInQueue("uicard_info"); }, 1));
    std::any param = UIManager::GetInstance()->FindView("uicard_info")->externParam;
    auto* card = std::any_cast<std::shared_ptr<CCardData>>(&param);
    ASSERT_TRUE(card && *card);
    EXPECT_EQ((*card)->GetSID(), 1u);
}

}  // namespace
