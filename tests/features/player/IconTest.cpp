// Item and card icons on the sample package's four icon templates: template choice, counts,
// stars, the lock, the display settings, the quality tables, a missing or repeated template, and
// the large card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/assets/AssetBundleLoadAssetOperation.h"
#include "config/assets/ResourceManager.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/ItemDataManager.h"
#include "engine/scene/RectTransform.h"
#include "features/player/CardVO.h"
#include "features/player/HugeCard.h"
#include "features/player/IconFactory.h"
#include "features/player/IconUtil.h"
#include "features/player/IconWidgets.h"
#include "protocol/messages/RoleMessages.h"
#include "support/RowFields.h"
#include "support/TempDir.h"
#include "ui/dialogs/DialogFixture.h"

namespace {

using namespace client;
using engine::GameObject;
using Icon::EIconSize;

using testsupport::SourceFile;

// True only for an object that exists and is itself switched on. A hidden parent makes no
// difference, since activeSelf looks at the object alone. An empty reference also gives false, so
// a test that expects false should first make sure the object is there.
bool IconActive(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
// The same question for a component, answered by the object it sits on. A reference to a
// GameObject takes the plain overload above.
template <class T>
bool IconActive(const engine::Ref<T>& c) {
    return c && c->gameObject()->activeSelf();
}

// Supplies the four icon templates, one item row and a set of display settings, and runs the
// factory's Init and Release around each test.
class IconTest : public uitest::DialogTest {
protected:
    // The hooks and templates have to be in place before Start, and Init runs after it because it
    // requests the templates. An icon created before those loads have answered would find no
    // template.
    void SetUp() override {
        DialogTest::SetUp();
        Icon::IconFactory::InstallHooks();
        for (auto [id, name] : {std::pair<int, const char*>{4500, "IconCard300"}, {4501, "IconCard"}, {4547, "IconItem300"},
                                {4499, "IconItem"}})
            mViews->Template(id, name, SourceFile(std::string("data/Assets/ui/icons/") + name + ".json"));
        using tvrtemplate::ITEM;
        // The one item described here has type 74 and id 7; the tests that need a description ask
        // for exactly this pair.
        mTables->Table("item.bytes").AddRow({{testsupport::FieldNumber<ITEM>("type"), 74u},
                                             {testsupport::FieldNumber<ITEM>("id"), 7u},
                                             {testsupport::FieldNumber<ITEM>("txt_name"), 301u}});
        Start();
        Icon::IconFactory::Init();
        // The condition is never true, so the stepping runs to its limit of 4 and the loads get
        // time to answer.
        StepUntil([] { return false; }, 4);
    }
    void TearDown() override {
        // The factory gives back its templates while the resource manager and the engine are still
        // up, before the base class ends them.
        Icon::IconFactory::Release();
        DialogTest::TearDown();
    }
    // Creates an icon, narrows it to the wanted class and attaches the fixture's settings. A type
    // that gives another class results in null, which the callers check with ASSERT_TRUE.
    template <class T>
    std::shared_ptr<T> Make(uint32_t type, EIconSize size = EIconSize::ICON_200) {
        auto icon = std::dynamic_pointer_cast<T>(Icon::IconFactory::CreateIconBase(type, 0, size));
        if (icon) icon->SetExternIconParam(&param);
        return icon;
    }
    // Returns the description of an item, not an owned one, which is why filling an icon from it
    // shows no count.
    static std::shared_ptr<DBItemDataBase> Item(uint32_t type, uint32_t id) {
        return ItemDataManager::GetInstance()->GetItem(type, id, 0);
    }

    // Icons get a pointer to this, not a copy. A field changed in the middle of a test is
    // therefore seen at the icon's next update or refresh, by every icon that Make returned in
    // that test.
    Icon::ExternIconParam param;
};

TEST_F(IconTest, TheTemplateFollowsTheKindAndOnlyTheLargeSize) {
    struct Case {
        uint32_t type;
        EIconSize size;
        int32_t asset;
    };
    // Types 1 and 71 are cards: 4500 at ICON_300 and 4501 at the other sizes listed. The remaining
    // types are items, with 4547 and 4499 in the same roles. ICON_HUG does not take the ICON_300
    // template.
    const Case cases[] = {
        {1, EIconSize::ICON_300, 4500},  {71, EIconSize::ICON_300, 4500}, {1, EIconSize::ICON_200, 4501},
        {71, EIconSize::ICON_160, 4501}, {71, EIconSize::ICON_HUG, 4501}, {9, EIconSize::ICON_300, 4547},
        {2, EIconSize::ICON_300, 4547},  {9, EIconSize::ICON_HUG, 4499},  {74, EIconSize::ICON_160, 4499},
        {6, EIconSize::ICON_200, 4499},
    };
    for (const Case& c : cases) {
        // The id 12345 stands in no table here; the template follows from type and size alone.
        EXPECT_EQ(Icon::IconFactory::ProtoAssetID(c.type, 12345, c.size), c.asset) << c.type << "/" << static_cast<int>(c.size);
        auto icon = Icon::IconFactory::CreateIconBase(c.type, 0, c.size);
        EXPECT_EQ(icon->AssetId, c.asset) << "bound to its template";
        // Besides the template, the class must fit as well: only types 1 and 71 give an IconCard.
        EXPECT_EQ(dynamic_cast<Icon::IconCard*>(icon.get()) != nullptr, c.type == 1 || c.type == 71);
        // Each pass removes the objects of its icon, so they do not pile up over the ten cases.
        icon->DestroyGobj();
    }
}

TEST_F(IconTest, ItemCountsShowFromOneAndCardCountsFromTwo) {
    auto item = Make<Icon::IconItem>(74);
    ASSERT_TRUE(item && item->m_Gobj && item->m_Gobj->TextCount);
    auto card = Make<Icon::IconCard>(1);
    ASSERT_TRUE(card && card->m_Gobj && card->m_Gobj->m_TextCount);
    struct Case {
        uint32_t count;
        bool itemShown;
        bool cardShown;
    };
    // A count of 1 separates the two kinds: the item shows x1 while the card stays without a
    // number. Starting at 0 and rising also shows that a hidden count comes back.
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}, Case{3, true, true}}) {
        item->SetItemCount(static_cast<int32_t>(c.count));
        card->SetItemCount(c.count);
        EXPECT_EQ(IconActive(item->m_Gobj->TextCount), c.itemShown) << c.count;
        EXPECT_EQ(IconActive(card->m_Gobj->m_TextCount), c.cardShown) << c.count;
        if (c.itemShown) {
            EXPECT_EQ(item->m_Gobj->TextCount->text(), "x" + std::to_string(c.count));
        }
        if (c.cardShown) {
            EXPECT_EQ(card->m_Gobj->m_TextCount->text(), "x" + std::to_string(c.count));
        }
    }

    // A bag item shows the record's count, not the description's.
    auto bag = std::make_shared<tvrprotocol::PBItem>();
    bag->itemType = 74;
    bag->id = 7;
    bag->num = 5;
    item->SetPBItem(bag);
    EXPECT_TRUE(IconActive(item->m_Gobj->TextCount));
    EXPECT_EQ(item->m_Gobj->TextCount->text(), "x5");
    EXPECT_EQ(item->mItem->ID, 7u);
    // The x5 of the bag item is still on the icon at this point, so the new fill has to hide it
    // actively.
    item->SetItemData(Item(74, 7));
    EXPECT_FALSE(IconActive(item->m_Gobj->TextCount)) << "a description counts 0";
}

TEST_F(IconTest, StarsShowUpToTheCountAndTheLockFollowsTheSetting) {
    auto card = Make<Icon::IconCard>(1);
    ASSERT_TRUE(card && card->m_Gobj && card->m_Gobj->m_TransStar);
    engine::Transform* stars = card->m_Gobj->m_TransStar.get();
    ASSERT_EQ(stars->childCount(), 5);
    // Reads the stars anew on each call, in child order, which is the order in which they light
    // up.
    auto shown = [&] {
        std::vector<bool> out;
        for (int i = 0; i < stars->childCount(); ++i) out.push_back(stars->GetChild(i)->gameObject()->activeSelf());
        return out;
    };
    // Three stars light the children 0 to 2 and switch off 3 and 4.
    card->SetRankStar(3);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false}));
    // Zero must also switch off the three stars lit just before, not merely light none.
    card->SetRankStar(0);
    EXPECT_EQ(shown(), (std::vector<bool>(5, false)));

    card->SetLocked(true);
    EXPECT_TRUE(IconActive(card->m_Gobj->m_GobjLock));
    // The setting alone changes nothing on the icon. SetLocked is called again below because that
    // is where the lock's state and ShowLock are combined.
    param.ShowLock = false;
    card->SetLocked(true);
    EXPECT_FALSE(IconActive(card->m_Gobj->m_GobjLock)) << "locked, but the holder hides locks";

    card->SetTextRank(4);
    EXPECT_EQ(card->m_Gobj->m_TextRank->text(), "+4");
    card->SetPiece(true);
    EXPECT_TRUE(IconActive(card->m_Gobj->m_GobjPiece));
    card->SetPiece(false);
    EXPECT_FALSE(IconActive(card->m_Gobj->m_GobjPiece));

    // Without settings a card icon shows its lock, name and background.
    auto bare = std::dynamic_pointer_cast<Icon::IconCard>(Icon::IconFactory::CreateIconBase(1, 0, EIconSize::ICON_200));
    ASSERT_TRUE(bare && bare->m_Gobj);
    // Background and name are switched off by hand first. Otherwise the checks below could pass
    // merely because the template has them on.
    bare->m_Gobj->m_GobjBkg->SetActive(false);
    bare->m_Gobj->GobjNameRoot->SetActive(false);
    bare->SetLocked(true);
    bare->RefreshIconParam();
    EXPECT_TRUE(IconActive(bare->m_Gobj->m_GobjLock));
    EXPECT_TRUE(IconActive(bare->m_Gobj->m_GobjBkg));
    EXPECT_TRUE(IconActive(bare->m_Gobj->GobjNameRoot));
}

TEST_F(IconTest, TheSettingsHideTheCountNameAndFrameOrBackground) {
    auto item = Make<Icon::IconItem>(74);
    auto card = Make<Icon::IconCard>(71);
    ASSERT_TRUE(item && item->m_Gobj && card && card->m_Gobj);
    auto dis = std::make_shared<tvrprotocol::PBItemDis>();
    dis->category = 74;
    dis->id = 7;
    dis->num = 3;

    // Set before the fill: the count of 3 would show on an item, and the fill has to end with it
    // hidden.
    param.ShowCount = false;
    item->SetPBItemDis(dis);
    EXPECT_FALSE(IconActive(item->m_Gobj->TextCount)) << "hidden after the fill";
    // Four is enough for a card to show its count, so it is the refresh on the next line that
    // hides it.
    card->SetItemCount(4);
    card->RefreshIconCountParam();
    EXPECT_FALSE(IconActive(card->m_Gobj->m_TextCount));
    param.ShowCount = true;
    // This refresh can hide a count but does not bring one back. Whoever switches ShowCount on
    // again has to set the count again too.
    item->RefreshIconCountParam();
    EXPECT_FALSE(IconActive(item->m_Gobj->TextCount)) << "switching back shows nothing by itself";
    item->SetPBItemDis(dis);
    EXPECT_TRUE(IconActive(item->m_Gobj->TextCount)) << "the next count update shows it";

    // The background setting takes the item's frame but the card's background.
    param.ShowIconBkg = false;
    param.ShowName = false;
    // One setting, two targets: ShowIconBkg reaches GobjFrame on an item but m_GobjBkg on a card,
    // whose own frame must stay visible.
    item->RefreshIconParam();
    card->RefreshIconParam();
    EXPECT_FALSE(IconActive(item->m_Gobj->GobjFrame));
    EXPECT_FALSE(IconActive(card->m_Gobj->m_GobjBkg));
    EXPECT_TRUE(IconActive(card->m_Gobj->m_GobjFrame)) << "the card's frame stays";
    EXPECT_FALSE(IconActive(item->m_Gobj->GobjNameRoot));
    EXPECT_FALSE(IconActive(card->m_Gobj->GobjNameRoot));
    // Unlike the count, the frame and the name do come back with a plain refresh.
    param.ShowIconBkg = true;
    param.ShowName = true;
    item->RefreshIconParam();
    EXPECT_TRUE(IconActive(item->m_Gobj->GobjFrame));
    EXPECT_TRUE(IconActive(item->m_Gobj->GobjNameRoot));
    // The name's colour is given as 15, 75 and 140 out of 255, scaled to the range 0 to 1, and
    // fully opaque.
    EXPECT_EQ(item->m_Gobj->TextName->color(), (engine::Color{15.0f / 255, 75.0f / 255, 140.0f / 255, 1}));

    // An item that is neither an ornament nor make-up has no badge.
    item->m_Gobj->Ornament->SetActive(true);
    item->SetItemData(Item(74, 7));
    EXPECT_FALSE(IconActive(item->m_Gobj->Ornament));
}

TEST_F(IconTest, QualitiesOutsideATableTakeItsNearestEnd) {
    // All four lookups take a quality and return an asset id, so one table of function pointers
    // covers them.
    struct Case {
        int32_t (*lookup)(int32_t);
        const char* name;
        int32_t low, first, high;
    };
    const Case cases[] = {
        {&IconUtil::GetIconFrame, "icon frame", 3681, 3681, 2134},
        {&IconUtil::GetCardIconFrame, "card frame", 187, 187, 201},
        {&IconUtil::GetHugeCardFrame, "large card frame", 193, 193, 178},
        {&IconUtil::GetHugeCardAttr, "large card badge", 3559, 3559, 3561},
    };
    // -1 lies below every table and 9 above, so they take the first and the last entry. Quality 0
    // is the first entry itself and therefore agrees with -1.
    for (const Case& c : cases) {
        EXPECT_EQ(c.lookup(-1), c.low) << c.name;
        EXPECT_EQ(c.lookup(0), c.first) << c.name;
        EXPECT_EQ(c.lookup(9), c.high) << c.name;
    }
    // The ids do not rise with the quality: card frame 4 is 202, yet the last entry is 201. They
    // have to be looked up and cannot be computed from the first id.
    EXPECT_EQ(IconUtil::GetIconFrame(3), 2131);
    EXPECT_EQ(IconUtil::GetCardIconFrame(4), 202);
    EXPECT_EQ(IconUtil::GetHugeCardFrame(3), 191);
    EXPECT_EQ(IconUtil::GetHugeCardAttr(2), 3560);
}

TEST_F(IconTest, AMissingTemplateIsLoggedAndTheFirstLoadAnswerWins) {
    // Kept to compare identity later: the stored template must be the same object, not just an
    // equal one.
    engine::Ref<Icon::IconGobj> first = Icon::IconFactory::s_Dict()[4499];
    ASSERT_TRUE(first);

    // A later answer for a stored id changes nothing.
    GameObject* other = GameObject::Create("Other");
    // This object has a proper root record, so nothing but the id being taken already can keep it
    // out.
    other->AddComponent<Icon::IconItemGobj>();
    Icon::IconFactory::OnLoadAssetForImage(4499, std::make_shared<AssetBundleLoadAssetOperation>(other), {});
    EXPECT_EQ(Icon::IconFactory::s_Dict()[4499].get(), first.get());
    // Answers without a request, an asset or a root record add nothing.
    GameObject* bare = GameObject::Create("Bare");
    ClearConsole();
    // Three different gaps: no operation at all, an operation without an asset, and an asset whose
    // object has no icon record.
    Icon::IconFactory::OnLoadAssetForImage(9001, nullptr, {});
    Icon::IconFactory::OnLoadAssetForImage(9002, std::make_shared<AssetBundleLoadAssetOperation>(nullptr), {});
    Icon::IconFactory::OnLoadAssetForImage(9003, std::make_shared<AssetBundleLoadAssetOperation>(bare), {});
    EXPECT_EQ(Icon::IconFactory::s_Dict().count(9001) + Icon::IconFactory::s_Dict().count(9002) +
                  Icon::IconFactory::s_Dict().count(9003),
              0u);
    // Only the third case is an error worth logging here, because an object did arrive but cannot
    // serve as a template.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "9003"), 1) << "a template without its record is logged";

    // Empties the factory, so the next icon finds no template. Type 74 at ICON_200 needs 4499, the
    // id named in the expected message.
    Icon::IconFactory::Release();
    ClearConsole();
    auto icon = Icon::IconFactory::CreateIconBase(74, 7, EIconSize::ICON_200);
    // Even without a template the caller gets an icon, with AssetId 0 and no transform, so its
    // later calls need no null check on the icon itself.
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "can not find the component by type: 4499"), 1);
    EXPECT_EQ(icon->AssetId, 0);
    EXPECT_EQ(icon->GetGobjTransform(), nullptr);
    icon->SetItemData(Item(74, 7));  // an unbound icon fills nothing and does not fail
    icon->DestroyGobj();
    // Both objects were created by the test and never taken over by the factory, so the test
    // removes them.
    engine::Destroy(other);
    engine::Destroy(bare);
}

TEST_F(IconTest, AReleaseGivesBackTheLoadsStillInFlight) {
    ResourceManager* res = ResourceManager::GetInstance();
    const int32_t ids[] = {4500, 4501, 4547, 4499};
    // Nothing cached, so that the loads answer later.
    Icon::IconFactory::Release();
    // Release returns the factory's own references. The loop then returns whatever is left until
    // each count is 0, so that the next Init cannot be answered from the cache.
    for (int32_t id : ids)
        while (res->GetAssetRefCount(id) > 0) res->UnloadAssetByID(id);
    Icon::IconFactory::Init();
    // Read before Release, which empties the dictionary itself. Empty straight after Init means
    // that the loads have not answered yet.
    const bool inFlight = Icon::IconFactory::s_Dict().empty();
    Icon::IconFactory::Release();
    // Gives the late answers time to arrive; checking at once would miss a template stored after
    // the release.
    StepUntil([] { return false; }, 4);
    // If the loads had answered at once, the checks below would not test the case at all, so the
    // test stops here instead of passing.
    ASSERT_TRUE(inFlight);
    EXPECT_TRUE(Icon::IconFactory::s_Dict().empty()) << "an answer after the release keeps nothing";
    // Each load takes a reference. A count above 0 would mean that an answer arriving after the
    // release had kept its asset.
    for (int32_t id : ids) EXPECT_EQ(res->GetAssetRefCount(id), 0) << id;
    // The next start loads them again.
    Icon::IconFactory::Init();
    StepUntil([] { return false; }, 4);
    EXPECT_EQ(Icon::IconFactory::s_Dict().size(), 4u);
}

TEST_F(IconTest, TheLargeCardClonesOnceAndKeepsTheLockForOtherStates) {
    // Comes before the first HugeCardGobj is added to an object.
    HugeCardGobj::RegisterComponent();
    // The template is built by hand: a root with the record, and children for lock, stars, name
    // and level that the record's fields refer to.
    GameObject* proto = GameObject::Create("Proto");
    proto->AddComponent<engine::RectTransform>();
    auto* protoGobj = proto->AddComponent<HugeCardGobj>();
    GameObject* lock = GameObject::Create("Lock");
    lock->transform()->SetParent(proto->transform(), false);
    GameObject* starRoot = GameObject::Create("Stars");
    starRoot->transform()->SetParent(proto->transform(), false);
    // Five stars, so that a rating of 2 leaves some to be switched off.
    for (int i = 0; i < 5; ++i) GameObject::Create("Star")->transform()->SetParent(starRoot->transform(), false);
    GameObject* name = GameObject::Create("Name");
    name->transform()->SetParent(proto->transform(), false);
    GameObject* level = GameObject::Create("Level");
    level->transform()->SetParent(proto->transform(), false);
    protoGobj->m_Lock = engine::Ref<GameObject>(lock);
    protoGobj->m_TransStar = engine::Ref<engine::Transform>(starRoot->transform());
    protoGobj->m_TextName = engine::Ref<engine::Text>(name->AddComponent<engine::Text>());
    protoGobj->m_Level = engine::Ref<engine::Text>(level->AddComponent<engine::Text>());

    GameObject* holder = GameObject::Create("Holder");
    holder->AddComponent<engine::RectTransform>();
    auto* card = holder->AddComponent<HugeCard>();
    // The card data is reused and changed step by step, so each later fill differs from the one
    // before only in the fields set in between.
    CardVO vo;
    vo.lockState = 1;
    vo.level = 12;
    vo.star = 2;
    vo.name = "Mia";
    // m_Proto is still empty, so this fill has nothing to clone and must pass without an error.
    card->SetCardVo(vo);
    EXPECT_FALSE(card->m_Gobj) << "no template, no clone";

    card->m_Proto = engine::Ref<HugeCardGobj>(protoGobj);
    card->SetCardVo(vo);
    ASSERT_TRUE(card->m_Gobj);
    // Kept to check that later fills reuse the same clone instead of making another.
    HugeCardGobj* clone = card->m_Gobj.get();
    EXPECT_EQ(clone->transform()->parent(), holder->transform());
    EXPECT_TRUE(IconActive(clone->m_Lock));
    EXPECT_EQ(clone->m_Level->text(), "12");
    EXPECT_EQ(clone->m_TextName->text(), "Mia");
    // With 2 stars, child 1 is the last one lit and child 2 the first one dark.
    EXPECT_TRUE(clone->m_TransStar->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(clone->m_TransStar->GetChild(2)->gameObject()->activeSelf());

    // State 1 showed the lock and 0 will hide it, but 2 touches nothing. The lock is visible here
    // only because the previous fill left it so; on a card filled with 0 before, it would stay
    // hidden.
    vo.lockState = 2;
    // The card data still holds the name Mia; the display switch alone hides the text.
    card->m_ShowName = false;
    card->SetCardVo(vo);
    EXPECT_EQ(card->m_Gobj.get(), clone) << "the clone is kept";
    EXPECT_TRUE(IconActive(clone->m_Lock)) << "state 2 leaves the lock as it was";
    EXPECT_FALSE(IconActive(clone->m_TextName));
    vo.lockState = 0;
    card->SetCardVo(vo);
    EXPECT_FALSE(IconActive(clone->m_Lock));

    // A reference of its own to the clone's object is needed, since ClearCard empties m_Gobj at
    // once. After the steps it reads as false, which shows that the object itself is gone too.
    engine::Ref<GameObject> cloneObject(clone->gameObject());
    card->ClearCard();
    EXPECT_FALSE(card->m_Gobj);
    StepUntil([] { return false; }, 2);
    EXPECT_FALSE(cloneObject) << "the clone went";
    // Clearing leaves m_Proto in place, so the card can be filled again without setting the
    // template anew.
    card->SetCardVo(vo);
    EXPECT_TRUE(card->m_Gobj) << "the next fill clones again";
    // The new clone is a child of the holder and goes with it; the template is separate and has to
    // be destroyed on its own.
    engine::Destroy(holder);
    engine::Destroy(proto);
}

}  // namespace
