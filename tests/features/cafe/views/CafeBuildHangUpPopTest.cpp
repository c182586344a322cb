// The customer payment pop-ups: the queue plays one card at a time at the template's place, in
// arrival order, each for its tween; and what a card shows for a liked, disliked or failed visit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/views/CafeBuild_HangUpPop.h"
#include "ui/tween/DoTweenClass.h"
#include "ui/widgets/GameActor.h"

namespace {

using namespace cafetest;
using engine::GameObject;
using testsupport::UInt32s;

// Passing false to SetParent keeps the child's local position instead of its world position, so
// where the parent stands does not distort it.
GameObject* PopChild(GameObject* parent, const std::string& name, bool text = false) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    if (text) go->AddComponent<engine::Text>();
    else go->AddComponent<engine::Image>();
    return go;
}
// Walks the path one name at a time: "PopArea/HangupNode" looks up "PopArea" and then "HangupNode"
// below it. For the last part slash is npos, and substr cuts the oversized length at the end of
// the string. A missing step, or a null start, gives null.
GameObject* PopFind(GameObject* under, const std::string& path) {
    GameObject* at = under;
    for (size_t start = 0; at;) {
        const size_t slash = path.find('/', start);
        engine::Transform* t = GameActor::FindChildTransform(at->transform(), path.substr(start, slash - start));
        at = t ? t->gameObject() : nullptr;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}
std::string PopText(GameObject* under, const std::string& path) {
    GameObject* go = PopFind(under, path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}
// Reads the object's own switch and not its parents', so a child can count as shown while the face
// above it is hidden.
bool PopShown(GameObject* under, const std::string& path) {
    GameObject* go = PopFind(under, path);
    return go && go->activeSelf();
}

// A card as the hall's asset carries it.
GameObject* BuildCard(GameObject* parent) {
    // The names are what the card's code searches for, so they must stay as they are. The Fail
    // face gets no reward slots, and "Reward" directly under the card is a separate object from
    // the numbered slots inside a face.
    GameObject* card = PopChild(parent, "HangupNode");
    for (const char* face : {"Like", "DisLike", "Fail"}) {
        GameObject* f = PopChild(card, face);
        PopChild(f, "CardFrame");
        PopChild(f, "Card");
        PopChild(f, "TextComment", true);
        if (std::string(face) == "Fail") continue;
        for (int i = 1; i <= 3; ++i) {
            GameObject* reward = PopChild(f, "Reward_" + std::to_string(i));
            PopChild(reward, "Icon");
            PopChild(reward, "Text", true);
        }
    }
    PopChild(card, "Reward");
    return card;
}

// Builds halls and cards by hand instead of loading them. Some tests feed reports through the
// hall's queue and step frames, others call a card node directly to check what it shows.
class CafeBuildHangUpPopTest : public CafeTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        tables.Table("food.bytes").AddRow({{2, 101u}, {3, 9101u}, {5, 1u}});
        // Group 10 offers food 101, whose name is text 9101, "Cake". The reports name just the
        // group, so the dish in the expected comments comes out of this chain.
        tables.Table("fgroup.bytes").AddRow({{2, 10u}, {3, UInt32s{101}}, {4, 2u}});
        // GUEST: 10 txt_comment_0, 11 txt_comment_1, 15 txt_comment_2, 18 prefer, 21 txt_failed.
        for (uint32_t g = 1; g <= 3; ++g)
            tables.Table("guest.bytes").AddRow({{2, 7000u + g}, {10, 9300u + g}, {11, 9310u + g}, {15, 9300u + g}, {18, g == 1 ? 5u : 0u},
                                                {21, 9320u + g}});
        // Guest 1 alone prefers tag 5, so "sweet" fills {1} in its comment. For guests 2 and 3 the
        // slot becomes empty and the comment ends with a comma and a space.
        tables.Table("foodtag.bytes").AddRow({{2, 5u}, {3, 9401u}});
        tables.Table("resourceitem.bytes").AddRow({{1, 6u}, {2, 4u}, {3, 9501u}});
        tables.Table("resourceitem.bytes").AddRow({{1, 6u}, {2, 3u}, {3, 9502u}});
        tables.Text(9101, "Cake").Text(9401, "sweet").Text(9501, "Coins").Text(9502, "Cash");
        for (uint32_t g = 1; g <= 3; ++g) {
            tables.Text(9300 + g, "Guest " + std::to_string(g) + " loved the {0}, {1}");
            tables.Text(9310 + g, "Guest " + std::to_string(g) + " disliked the {0}");
            tables.Text(9320 + g, "Guest " + std::to_string(g) + " left");
        }
    }
    void SetUp() override {
        CafeTest::SetUp();
        // Gives the player a dish for group 10, so that an order naming this group can be matched
        // with food 101.
        auto init = std::make_shared<pb::PBFoodInitNOTIFY>();
        auto dish = std::make_shared<pb::PBCafeFood>();
        dish->fGroupId = 10;
        dish->foodId = 101;
        init->foods.push_back(dish);
        ModelManager::GetRequired<UserDataModel>()->OnPBFoodInitNOTIFY(init);
    }
    void TearDown() override {
        // Destroying the hall also takes the cards below it. This runs before the base teardown,
        // and is skipped when a test built no hall.
        if (mHall) engine::DestroyImmediate(mHall);
        CafeTest::TearDown();
    }
    // Without an order the list stays empty, and the card treats that as a failed visit even when
    // liked is true. The first item has id 4 and amount 5, later ones id 3 and amounts from 6, so
    // the two reward slots show different texts.
    static std::shared_ptr<pb::PBCafeCustomerPayNotify> Pay(int32_t guest, bool liked, bool ordered, int32_t gold, size_t items) {
        auto p = std::make_shared<pb::PBCafeCustomerPayNotify>();
        p->customerId = guest;
        p->customer_evaluate = liked;
        p->customer_gold = gold;
        if (ordered) {
            auto o = std::make_shared<pb::PBCafeOrder>();
            o->group = 10;
            p->order.push_back(o);
        }
        for (size_t i = 0; i < items; ++i) {
            auto item = std::make_shared<pb::PBItemDis>();
            item->category = 6;
            item->id = i == 0 ? 4 : 3;
            item->num = 5 + static_cast<uint32_t>(i);
            p->items.push_back(item);
        }
        return p;
    }
    // The hall with its pop-up player; the card template at (40, 60) with a tween of 0.5 s.
    CafeBuild_HangUpPop* MakeHall(bool withTween = true) {
        mHall = GameObject::Create("uicafe_mainbar");
        GameObject* area = PopChild(mHall, "PopArea");
        GameObject* card = BuildCard(area);
        // An unusual position, so that a clone left at the origin is noticed when the first test
        // compares places.
        card->transform()->SetLocalPosition({40, 60, 0});
        if (withTween) {
            auto* tween = card->AddComponent<DoTweenClass>();
            auto cell = std::make_shared<DoTweenClass::DoTweenCell>();
            cell->time = 0.5f;
            cell->scale = DoTweenClass::TweenType::To;
            tween->Add(cell);
        }
        auto* pop = area->AddComponent<CafeBuild_HangUpPop>();
        pop->HangupNode = engine::Ref<GameObject>(card);
        return pop;
    }
    // The cards cloned so far under the template's parent (the template itself left out).
    std::vector<GameObject*> Cards() {
        // Filters by name: a clone must be called something other than "HangupNode" to be counted.
        // Finished cards that wait for reuse under the same parent count too, so a size of 1 after
        // several reports shows reuse.
        std::vector<GameObject*> out;
        GameObject* area = PopFind(mHall, "PopArea");
        for (int i = 0; i < area->transform()->childCount(); ++i) {
            GameObject* go = area->transform()->GetChild(i)->gameObject();
            if (go != mTemplate && go->name() != "HangupNode") out.push_back(go);
        }
        return out;
    }

    GameObject* mHall = nullptr;
    GameObject* mTemplate = nullptr;
};

TEST_F(CafeBuildHangUpPopTest, ThreeReportsOfOneFramePlayInTurnAtOnePlace) {
    // The card's tween ends as it plays (a clone carries no steps), so each frame starts the next.
    CafeBuild_HangUpPop* pop = MakeHall(false);
    PopFind(mHall, "PopArea/HangupNode")->AddComponent<DoTweenClass>();
    // The reports are queued before a frame has run, so none has been taken and the count is 3.
    for (int32_t guest : {7001, 7002, 7003}) CafeBuild_HangUpPop::SetHangUpPop(mHall, Pay(guest, false, true, 10, 0));
    EXPECT_EQ(pop->GetQueueCount(), 3u);
    std::vector<std::string> shown;
    for (int turn = 0; turn < 3; ++turn) {
        // One frame takes one report: the queue falls to 2, 1 and 0. The finished card is used
        // again each time, so its text has to be replaced for the next guest.
        OneFrame(0.02f);
        auto cards = Cards();
        ASSERT_EQ(cards.size(), 1u) << "a finished card is reused";
        shown.push_back(PopText(cards[0], "DisLike/TextComment"));
        const auto at = cards[0]->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.x, 40);
        EXPECT_FLOAT_EQ(at.y, 60);
        EXPECT_EQ(pop->GetQueueCount(), static_cast<size_t>(2 - turn)) << "one report a frame";
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Guest 1 disliked the Cake", "Guest 2 disliked the Cake", "Guest 3 disliked the Cake"}));
    EXPECT_FALSE(PopShown(mHall, "PopArea/HangupNode")) << "the template stays hidden";
}

TEST_F(CafeBuildHangUpPopTest, ARunningTweenHoldsTheNextReport) {
    CafeBuild_HangUpPop* pop = MakeHall(false);
    CafeBuild_HangUpPop::SetHangUpPop(mHall, Pay(7001, false, true, 10, 0));
    // Queued together with the first, so the second report is what has to wait below.
    CafeBuild_HangUpPop::SetHangUpPop(mHall, Pay(7002, false, true, 10, 0));
    OneFrame(0.02f);  // no tween on the card: the first report is shown and the next waits a frame
    // Set by hand because this card has no tween that could keep it busy. While it is true the
    // player must leave the queue alone, even over the many frames of the next step.
    pop->isDoing = true;  // as while a card's tween runs
    Step([] { return false; }, 0.3f);
    EXPECT_EQ(pop->GetQueueCount(), 1u);
    // Ends the wait as a tween's end would: the card goes back to the pool and the next frame may
    // take the waiting report.
    pop->OnTweenFinish(Cards().front());
    OneFrame(0.02f);
    EXPECT_EQ(pop->GetQueueCount(), 0u);
    EXPECT_EQ(Cards().size(), 1u) << "the finished card came back from the pool";
}

TEST_F(CafeBuildHangUpPopTest, ATweenWithoutStepsStillHandsOnToTheNextReport) {
    CafeBuild_HangUpPop* pop = MakeHall(false);
    GameObject* card = PopFind(mHall, "PopArea/HangupNode");
    // A tween that completes at once calls back while the card is still being started. The busy
    // mark must not be left set after that, or the second report would never play.
    card->AddComponent<DoTweenClass>();  // completes as soon as it plays
    for (int32_t guest : {7001, 7002}) CafeBuild_HangUpPop::SetHangUpPop(mHall, Pay(guest, false, true, 10, 0));
    EXPECT_TRUE(Step([&] { return pop->GetQueueCount() == 0; }, 1.0f));
    EXPECT_FALSE(pop->isDoing);
    EXPECT_EQ(Cards().size(), 1u) << "the card went back to the pool and was reused";
}

// With no tween component nothing reports a card as finished, so no card returns to the pool and
// two reports leave two cards. The player must not stay marked as busy either.
TEST_F(CafeBuildHangUpPopTest, WithoutATweenEveryReportGetsANewCard) {
    CafeBuild_HangUpPop* pop = MakeHall(false);
    CafeBuild_HangUpPop::SetHangUpPop(mHall, Pay(7001, true, false, 0, 0));
    CafeBuild_HangUpPop::SetHangUpPop(mHall, Pay(7002, true, false, 0, 0));
    Step([&] { return pop->GetQueueCount() == 0; }, 1.0f);
    EXPECT_EQ(Cards().size(), 2u);
    EXPECT_FALSE(pop->isDoing);
    CafeBuild_HangUpPop::SetHangUpPop(nullptr, Pay(7001, true, false, 0, 0));  // no root: dropped
}

TEST_F(CafeBuildHangUpPopTest, ACardShowsTheVisitAsItWent) {
    struct Case {
        const char* what;
        int32_t guest;
        bool liked, ordered;
        size_t items;
        const char* face;
        std::string comment;
        bool reward, reward2, reward3;
        std::string reward2Text;
    };
    // The order decides first: without one the Fail face shows, though this guest liked the visit.
    // With one, liked picks Like or DisLike. The first slot holds the gold, and the second and
    // third appear for one and two items, so one item fills slot 2 and leaves slot 3 hidden.
    const Case cases[] = {
        {"no order", 7002, true, false, 0, "Fail", "Guest 2 left", false, false, false, ""},
        {"liked, one item", 7001, true, true, 1, "Like", "Guest 1 loved the Cake, sweet", true, true, false, "+5"},
        {"liked, no items", 7002, true, true, 0, "Like", "Guest 2 loved the Cake, ", true, false, false, ""},
        {"liked, two items", 7003, true, true, 2, "Like", "Guest 3 loved the Cake, ", true, true, true, "+5"},
        {"disliked", 7001, false, true, 0, "DisLike", "Guest 1 disliked the Cake", true, false, false, ""},
    };
    mHall = GameObject::Create("hall");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new card for each case, so no face or slot left switched on by an earlier case can
        // affect the result.
        GameObject* card = BuildCard(mHall);
        // Fills the card directly, without queue or frames, as just the content is tested here.
        CafeBuild_HangUpPopNode(card).Set(Pay(c.guest, c.liked, c.ordered, 35, c.items));
        for (const char* face : {"Like", "DisLike", "Fail"}) EXPECT_EQ(PopShown(card, face), std::string(face) == c.face) << face;
        EXPECT_EQ(PopText(card, std::string(c.face) + "/TextComment"), c.comment);
        EXPECT_EQ(PopShown(card, "Reward"), c.reward);
        // A failed visit has no reward slots to look into, so the remaining checks would find
        // nothing.
        if (!c.ordered) continue;
        const std::string face = c.face;
        EXPECT_EQ(PopText(card, face + "/Reward_1/Text"), "+35");
        EXPECT_EQ(PopShown(card, face + "/Reward_2"), c.reward2);
        EXPECT_EQ(PopShown(card, face + "/Reward_3"), c.reward3);
        if (c.reward2) {
            EXPECT_EQ(PopText(card, face + "/Reward_2/Text"), c.reward2Text);
        }
        // The second item's amount is 5 + 1 = 6.
        if (c.reward3) {
            EXPECT_EQ(PopText(card, face + "/Reward_3/Text"), "+6");
        }
    }
}

TEST_F(CafeBuildHangUpPopTest, AnUnknownGuestLeavesTheCardAsItWas) {
    mHall = GameObject::Create("hall");
    GameObject* card = BuildCard(mHall);
    CafeBuild_HangUpPopNode node(card);
    // Gives the card a known state first, so that the next call has something it could wrongly
    // overwrite.
    node.Set(Pay(7002, false, true, 3, 0));
    // Guest 9999 has no table row. The report also has no order, so a card that went on regardless
    // would switch to the Fail face, which the checks below would catch.
    node.Set(Pay(9999, true, false, 0, 0));
    EXPECT_TRUE(PopShown(card, "DisLike"));
    EXPECT_EQ(PopText(card, "DisLike/TextComment"), "Guest 2 disliked the Cake");
    // A node made without an object must report this and not crash. The message is expected once.
    CafeBuild_HangUpPopNode none(nullptr);
    EXPECT_EQ(Errors("Create_Script_Name gameObject is null"), 1);
}

}  // namespace
