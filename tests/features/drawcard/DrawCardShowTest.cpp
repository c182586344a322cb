// The new-card show on its committed template and animator states: the reveals of a draw reply
// one after another and where they lead, the skip, the quality effects, the single-show mode of a
// reward, the obtained-card show, the drawn card's face and the single result above it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ItemDataManager.h"
#include "engine/PointerDriver.h"
#include "engine/base/Application.h"
#include "features/DrawnOver.h"
#include "features/card/CardInfoShow.h"
#include "features/drawcard/DrawCardFixture.h"
#include "features/drawcard/DrawCardSingleCardView.h"
#include "features/drawcard/ObtainCardShowView.h"
#include "features/drawcard/UILuckydraw_ShowView.h"
#include "features/drawcard/UILuckydraw_Show_UIRoot.h"
#include "features/player/CardUtility.h"
#include "features/player/IconFactory.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/effects/GetFxGameObject.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"

namespace drawcardtest {
namespace {

using client::UILuckydraw_ShowView;
using pb::PBE_DrawType;

// Opens the show views through the UI manager with a draw reply or a Bundle as parameter, then
// steps frames and reads the watched animator states, the item index and which effect objects are
// active. Most views the show leads to are probes, so a test sees that they opened and which
// parameter they got. The random source for the fly numbers is set on a class, not on an instance,
// so SetUp fixes it before the base fixture starts and TearDown empties it again. Derived fixtures
// choose another set of views or add sprites by overriding AddViews.
class DrawCardShowTest : public DrawCardTest {
protected:
    void AddViews() override {
        AddView<UILuckydraw_ShowView>(9603, UILuckydraw_ShowView::VIEW_NAME);
        AddView<client::ObtainCardShowView>(9604, client::ObtainCardShowView::VIEW_NAME);
        // The results the show leads to, as probes: only their opening matters here.
        AddProbe(9605, "uicommon_bigcard");
        AddProbe(9606, "uiluckydraw_multicollection");
        AddProbe(9608, "uiluckydraw");
        // The reward dialog is registered with its own class instead of a probe, because one test
        // starts from its static Show and waits for the dialog to open once the show is done.
        AddDialog(9607, client::UICommonCollectionConfirm::VIEW_NAME);
        Factory<client::UICommonCollectionConfirm>(client::UICommonCollectionConfirm::VIEW_NAME);
    }
    void SetUp() override {
        // Fly numbers in a known order: every draw takes the first entry left.
        client::UILuckydraw_Show_UIRoot::SetRandomSource([](uint32_t) { return 0u; });
        DrawCardTest::SetUp();
    }
    void TearDown() override {
        // An empty function takes the fixed source out again; left in place it would go on
        // deciding the fly numbers of tests that run later in the same process.
        client::UILuckydraw_Show_UIRoot::SetRandomSource({});
        DrawCardTest::TearDown();
    }
    // The parameter's type picks the mode: a shared PBShopDrawACK plays a draw, a shared Bundle
    // carries a reward list or, for the obtained-card show, a card id. That second view is also
    // handled through the UILuckydraw_ShowView pointer, so one set of helpers serves both.
    UILuckydraw_ShowView* OpenShow(std::any param, const char* name = UILuckydraw_ShowView::VIEW_NAME) {
        ui()->Show(name, std::move(param));
        return Open<UILuckydraw_ShowView>(name);
    }
    static client::GetFxGameObject* Fx(UILuckydraw_ShowView* show) {
        engine::GameObject* root = show->GetItem("root_01");
        return root ? root->GetComponent<client::GetFxGameObject>() : nullptr;
    }
    // An empty string means AnimatorManager holds no cell for this animator. Tests compare with it
    // to prove that an animation was not started, so it is a result and not an error.
    static std::string WatchedState(engine::Animator* animator) {
        const auto* cell = client::AnimatorManager::GetInstance()->GetExistAnimatorCell(animator);
        return cell ? cell->stateName : "";
    }
    // Frames until the show is gone or the limit: each played item as "index:reveal" ("_01" or
    // "_02", the end of the reveal's name), in the order they began.
    std::vector<std::string> Played(UILuckydraw_ShowView* show, float seconds, const std::function<void(int)>& onItem = {}) {
        std::vector<std::string> out;
        // The show can close itself during the wait. The Ref then tests false, which ends the wait
        // and keeps note from calling into a view that is gone.
        engine::Ref<UILuckydraw_ShowView> alive(show);
        engine::Animator* card = Fx(show)->CardAnimator.get();
        // Used only to compare addresses, never dereferenced, so it may outlive the cell it points
        // to.
        const client::AnimatorManager::AnimatorCell* seen = nullptr;
        int32_t lastIndex = -1;
        // A new watched reveal, or the index moving on under the same one (the end of the list
        // sets it back to 0 and is no item).
        auto note = [&] {
            if (!alive) return;
            // The cell is looked up afresh each time, since the manager may have dropped or
            // replaced it between two frames.
            const auto* cell = client::AnimatorManager::GetInstance()->GetExistAnimatorCell(card);
            const int32_t index = alive->GetNextIndex();
            // Either sign is enough. After a skip the index may go from 1 to 3 under an unchanged
            // cell, and 3 > 1 records it; at the end of ten items it goes from 9 to 0, and with
            // the cell unchanged nothing is recorded.
            if (cell && (cell != seen || index > lastIndex)) {
                // Index 0 with a state name ending in "_02" gives "0:_02". The name must have at
                // least three characters, or the subtraction wraps round and substr throws.
                out.push_back(std::to_string(index) + ":" + cell->stateName.substr(cell->stateName.size() - 3));
                lastIndex = index;
                // Runs in the middle of the wait, right after the item is recorded, so a test can
                // act while that very item is being revealed.
                if (onItem) onItem(index);
            }
            // Also stored when there is no cell, so that a reveal starting after a pause counts as
            // new.
            seen = cell;
        };
        // The first reveal is already being watched when OpenShow returns, so it is noted before a
        // frame passes.
        note();
        // A timeout is not reported from here. Callers notice it by a list that is too short or by
        // the show still being open.
        Wait([&] {
            note();
            return !alive;
        }, seconds);
        return out;
    }
    void Tap(UILuckydraw_ShowView* show) { Click(show, show->GetWindowName()); }
};

TEST_F(DrawCardShowTest, OneItemPlaysTheLastRevealThenOpensTheSingleResultAboveTheShow) {
    auto ack = Ack(1, PBE_DrawType::FREE, 0, 1);
    auto* show = OpenShow(ack);
    ASSERT_NE(show, nullptr);
    // The only item is also the last one, so it gets the reveal that ends a list.
    EXPECT_EQ(WatchedState(Fx(show)->CardAnimator.get()), UILuckydraw_ShowView::REVEAL_STATE);
    ASSERT_TRUE(Wait([&] { return IsOpen("uicommon_bigcard"); }, 3));
    EXPECT_TRUE(IsOpen(UILuckydraw_ShowView::VIEW_NAME)) << "the show stays beneath";
    // Compares the shared pointers, so the result view must be handed the very reply the show was
    // opened with and not an equal copy.
    EXPECT_EQ(std::any_cast<std::shared_ptr<pb::PBShopDrawACK>>(View("uicommon_bigcard")->externParam), ack);
    // A tap now goes back to the draw view on the pool and closes both.
    Tap(show);
    Steps(0.2f);
    EXPECT_FALSE(IsOpen("uicommon_bigcard"));
    EXPECT_FALSE(IsOpen(UILuckydraw_ShowView::VIEW_NAME));
    ASSERT_TRUE(ui()->IsInQueue("uiluckydraw"));
    // The parameter is the pool id taken from the reply, here 1. The any_cast needs exactly
    // uint32_t and throws on any other integer type.
    EXPECT_EQ(std::any_cast<uint32_t>(View("uiluckydraw")->externParam), 1u);
}

TEST_F(DrawCardShowTest, TenItemsRevealOneAfterAnotherThenTheMultipleResultReplacesTheShow) {
    auto ack = Ack(1, PBE_DrawType::MULTIPLE, 0, 10);
    auto* show = OpenShow(ack);
    ASSERT_NE(show, nullptr);
    std::vector<std::string> expected;
    // Of ten items, 0 to 8 play the reveal ending in "_02"; only item 9, the last, plays the one
    // ending in "_01".
    for (int i = 0; i < 9; ++i) expected.push_back(std::to_string(i) + ":_02");
    expected.push_back("9:_01");
    EXPECT_EQ(Played(show, 20), expected);
    EXPECT_FALSE(IsOpen(UILuckydraw_ShowView::VIEW_NAME));
    ASSERT_TRUE(IsOpen("uiluckydraw_multicollection"));
    EXPECT_EQ(std::any_cast<std::shared_ptr<pb::PBShopDrawACK>>(View("uiluckydraw_multicollection")->externParam), ack);
    EXPECT_FALSE(IsOpen("uicommon_bigcard"));
}

TEST_F(DrawCardShowTest, ASkipPassesOverTheItemsThatAreNotNewAndPlaysTheNewOnesInFull) {
    struct Case {
        const char* name;
        std::vector<uint32_t> fresh;  // the new items
        std::vector<std::string> played;
    };
    // Items 0 and 1 have begun before the tap and so are in both lists. With 3 and 7 new, the skip
    // passes over 2, 4 to 6, 8 and 9. Item 7 still ends in "_02", because the choice of reveal
    // goes by the place in the whole list, not by what is left to play.
    const std::vector<Case> cases{
        {"new 3 and 7", {3, 7}, {"0:_02", "1:_02", "3:_02", "7:_02"}},
        {"none new", {}, {"0:_02", "1:_02"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ack = Ack(1, PBE_DrawType::MULTIPLE, 0, 10);
        // Sets the flag on every card, so the outcome does not depend on what Ack puts there.
        for (size_t i = 0; i < ack->cards.size(); ++i)
            ack->cards[i]->new_item = std::find(c.fresh.begin(), c.fresh.end(), i) != c.fresh.end();
        auto* show = OpenShow(ack);
        ASSERT_NE(show, nullptr);
        // The tap comes while item 1 reveals.
        bool tapped = false;
        auto played = Played(show, 20, [&](int index) {
            // The flag keeps it to one tap even if item 1 is reported more than once.
            if (index == 1 && !tapped) {
                tapped = true;
                client::Global::SafelyInvoke(client::DelegateUtils::GameObjectDelegate::Method(show, &UILuckydraw_ShowView::OnClickShow),
                                             show->gameObject());
            }
        });
        EXPECT_EQ(played, c.played);
        EXPECT_TRUE(IsOpen("uiluckydraw_multicollection"));
        // The result must be gone before the next case, or its IsOpen check would pass on the view
        // left from this one.
        ui()->Close("uiluckydraw_multicollection");
        Steps(0.1f);
    }
}

TEST_F(DrawCardShowTest, TheTopQualityShowsTheLevelFourEffectAndEveryOtherItemTheLevelOneEffect) {
    struct Case {
        const char* name;
        uint32_t category, id;
        bool top;
    };
    // Besides the two card qualities, this covers a card id with no table row and an item that is
    // no card; both fall back to level one.
    for (const Case c : {Case{"SSR", 1, 1002, true}, Case{"R", 1, 1001, false}, Case{"card without row", 1, 4040, false},
                         Case{"coins", 6, 4, false}}) {
        SCOPED_TRACE(c.name);
        // A count of 0 gives a reply without items, so the pushed one is the only one and its
        // quality alone decides the effect.
        auto ack = Ack(1, PBE_DrawType::SINGLE, 0, 0);
        ack->cards.push_back(Dis(c.category, c.id, 5, true));
        auto* show = OpenShow(ack);
        ASSERT_NE(show, nullptr);
        client::GetFxGameObject* fx = Fx(show);
        EXPECT_EQ(fx->FX_level_04->activeSelf(), c.top);
        EXPECT_EQ(fx->FX_level_01->activeSelf(), !c.top);
        // The first fly number of the known order is 1.
        EXPECT_EQ(WatchedState(c.top ? fx->SkyAnimatorLevel4.get() : fx->SkyAnimatorLevel1.get()), "FX_UI_level_01_fly_01");
        // The other level's sky animator must stay idle, not merely be hidden with its effect.
        EXPECT_EQ(WatchedState(c.top ? fx->SkyAnimatorLevel1.get() : fx->SkyAnimatorLevel4.get()), "");
        // Category 1 is a card and uses the large face; anything else, such as the coins of
        // category 6, uses the item icon.
        EXPECT_EQ(show->GetItem("HugeCard")->activeSelf(), c.category == 1);
        EXPECT_EQ(show->GetItem("ItemIcon")->activeSelf(), c.category != 1);
        ui()->Close(UILuckydraw_ShowView::VIEW_NAME);
        Steps(0.1f);
    }
}

TEST_F(DrawCardShowTest, ARewardsNewCardsAreShownOnePerTapThenTheCallbackGetsTheRewardsBag) {
    auto reward = std::make_shared<client::Bundle>();
    std::vector<std::shared_ptr<client::Bundle>> called;
    auto bag = std::make_shared<client::Bundle>();
    bag->SetValue<client::UICommonCollectionConfirm::PBItemDisList>(client::UICommonCollectionConfirm::list_pbitemdis,
                                                                   {Dis(1, 1001, 1, true), Dis(1, 1002, 1, true)});
    bag->SetValue(client::UICommonCollectionConfirm::bundle, reward);
    bag->SetValue(client::UICommonCollectionConfirm::UICommonCollectionConfirmCallbackStr,
                  client::UICommonCollectionConfirm::FinishCallback([&](std::shared_ptr<client::Bundle> b) { called.push_back(b); }));
    // Sets the status that holds back further draw requests, so that the last check can tell
    // whether the show cleared it.
    Model()->SetDrawCardStatus(true);
    auto* show = OpenShow(bag);
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->GetNextIndex(), 0);
    EXPECT_EQ(WatchedState(Fx(show)->CardAnimator.get()), UILuckydraw_ShowView::REVEAL_STATE);
    Steps(2);
    EXPECT_EQ(show->GetNextIndex(), 0) << "no tap, no next item";
    Tap(show);
    // The index has moved as soon as the tap returns; no frame is needed in between.
    EXPECT_EQ(show->GetNextIndex(), 1);
    EXPECT_TRUE(called.empty());
    // The second of two cards is on show, so this tap finds no next item and ends the show.
    Tap(show);
    Steps(0.1f);
    EXPECT_FALSE(IsOpen(UILuckydraw_ShowView::VIEW_NAME));
    ASSERT_EQ(called.size(), 1u);
    // The callback gets the inner bundle stored under the bundle key, the same object, and not the
    // outer bag that opened the show.
    EXPECT_EQ(called[0], reward);
    // The show let a draw request go out again.
    Model()->SendPBShopDrawREQ(5, PBE_DrawType::SINGLE);
    // The shortage box proves that the request got past the status check and as far as the price.
    // Were the status still set, no box would appear.
    EXPECT_EQ(BoxText<client::MsgBoxView>(), "Short of " + client::ItemDataManager::GetInstance()->GetItemName(6, 3) + ", shop?");
}

TEST_F(DrawCardShowTest, AnEmptyRewardListPlaysNothingAndATapClosesWithoutTheCallback) {
    int called = 0;
    auto bag = std::make_shared<client::Bundle>();
    bag->SetValue<client::UICommonCollectionConfirm::PBItemDisList>(client::UICommonCollectionConfirm::list_pbitemdis, {});
    bag->SetValue(client::UICommonCollectionConfirm::bundle, std::make_shared<client::Bundle>());
    // A callback is supplied on purpose, so that a count of 0 means it was not called and not that
    // there was none.
    bag->SetValue(client::UICommonCollectionConfirm::UICommonCollectionConfirmCallbackStr,
                  client::UICommonCollectionConfirm::FinishCallback([&](std::shared_ptr<client::Bundle>) { ++called; }));
    auto* show = OpenShow(bag);
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(WatchedState(Fx(show)->CardAnimator.get()), "");
    Tap(show);
    Steps(0.1f);
    EXPECT_FALSE(IsOpen(UILuckydraw_ShowView::VIEW_NAME));
    EXPECT_EQ(called, 0);
}

TEST_F(DrawCardShowTest, TheCommonRewardDialogRunsTheShowOverItsNewCardsFirst) {
    auto grant = std::make_shared<client::Bundle>();
    // Only the second entry is new. One tap ends the show, which proves that the coins were left
    // out of its list.
    grant->SetValue<client::UICommonCollectionConfirm::PBItemDisList>(client::UICommonCollectionConfirm::list_pbitemdis,
                                                                     {Dis(6, 4, 100, false), Dis(1, 1001, 1, true)});
    client::UICommonCollectionConfirm::Show(grant, true);
    auto* show = Open<UILuckydraw_ShowView>(UILuckydraw_ShowView::VIEW_NAME);
    ASSERT_NE(show, nullptr);
    Tap(show);
    ASSERT_TRUE(Wait([&] { return IsOpen(client::UICommonCollectionConfirm::VIEW_NAME); }, 1));
    EXPECT_FALSE(IsOpen(UILuckydraw_ShowView::VIEW_NAME));
}

TEST_F(DrawCardShowTest, TheObtainedCardShowPlaysOnlyTheBackgroundOfItsCardsQuality) {
    for (auto [id, top] : std::vector<std::pair<uint32_t, bool>>{{1002, true}, {1001, false}}) {
        SCOPED_TRACE(id);
        auto bag = std::make_shared<client::Bundle>();
        bag->SetValue("cardId", id);
        auto* show = OpenShow(bag, client::ObtainCardShowView::VIEW_NAME);
        ASSERT_NE(show, nullptr);
        client::GetFxGameObject* fx = Fx(show);
        EXPECT_EQ(fx->FX_level_04->activeSelf(), top);
        // The lower quality therefore shows neither effect object; only its sky animator runs.
        EXPECT_FALSE(fx->FX_level_01->activeSelf()) << "level one's effect stays hidden";
        EXPECT_EQ(WatchedState(top ? fx->SkyAnimatorLevel4.get() : fx->SkyAnimatorLevel1.get()), "FX_UI_level_01_fly_01");
        EXPECT_EQ(WatchedState(fx->CardAnimator.get()), "") << "no reveal";
        EXPECT_TRUE(show->GetItem("HugeCard")->activeSelf());
        Click(show, "Bg");
        Steps(0.1f);
        EXPECT_FALSE(IsOpen(client::ObtainCardShowView::VIEW_NAME));
    }
}

TEST_F(DrawCardShowTest, TheBigFaceOfTheDrawnCardShowsItsNameLevelAndStars) {
    // Card 1001, one star, drawn alone; then its face as the obtained-card show draws it.
    auto ack = std::make_shared<pb::PBShopDrawACK>();
    ack->cards.push_back(Dis(1, 1001, 1, true));
    for (const char* name : {UILuckydraw_ShowView::VIEW_NAME, client::ObtainCardShowView::VIEW_NAME}) {
        SCOPED_TRACE(name);
        std::any param = ack;
        // Both sides are const char*, so without the std::string the comparison would be of
        // addresses, not of text.
        if (name == std::string(client::ObtainCardShowView::VIEW_NAME)) {
            auto bag = std::make_shared<client::Bundle>();
            // The suffix makes the deduced value type unsigned, the same as the uint32_t id the
            // obtained-card test stores.
            bag->SetValue("cardId", 1001u);
            param = bag;
        }
        auto* show = OpenShow(param, name);
        ASSERT_NE(show, nullptr);
        engine::GameObject* face = show->GetItem("HugeCard");
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(TextOf(show, "Name"), "Aki");
        EXPECT_EQ(TextOf(show, "Level"), "1");
        std::vector<bool> stars;
        // All five star nodes are read, so the test also sees that the four beyond the card's
        // single star are hidden.
        for (int n = 1; n <= 5; ++n) stars.push_back(show->GetItem("Star_" + std::to_string(n))->activeSelf());
        EXPECT_EQ(stars, (std::vector<bool>{true, false, false, false, false}));
        ui()->Close(name);
        Steps(0.1f);
    }
}

// The drawn card's face: its large picture with its quality's back and frame, and over them its
// name, level, stars and "new" badge, none of which anything is drawn over.
class DrawCardFaceTest : public DrawCardShowTest {
protected:
    void AddViews() override {
        DrawCardShowTest::AddViews();
        // Card 1001's large picture and the large back, mark and frame of its quality, 3.
        for (int id : {15003, 190, 199, 191}) mViews->Asset(id, "sprite", "ui/face" + std::to_string(id) + ".json", R"({"width": 8, "height": 8})");
    }
};

TEST_F(DrawCardFaceTest, TheDrawnCardsFaceIsItsPictureAndFrameWithItsTextsOnTop) {
    engine::Screen::SetResolution(720, 1280);  // the phone's, as the client shows it
    auto ack = std::make_shared<pb::PBShopDrawACK>();
    ack->cards.push_back(Dis(1, 1001, 1, true));  // quality 3, picture 5001 (sprite 15003)
    auto* show = OpenShow(ack);
    ASSERT_NE(show, nullptr);
    Steps(0.1f);
    engine::GameObject* face = show->GetItem("HugeCard");
    ASSERT_NE(face, nullptr);
    auto part = [&](const char* path) {
        engine::Transform* t = face->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    // Gives -1 both for a missing node and for one without the component, so a broken template
    // shows up as a failed comparison instead of a crash.
    auto asset = [&](const char* path) {
        auto* spec = part(path) ? part(path)->GetComponent<client::UIAssetSpecify>() : nullptr;
        return spec ? spec->AssetID() : -1;
    };
    EXPECT_EQ(asset("Icon"), 15003) << "the card's large picture";
    // The expected ids come from CardUtility, so these three lines check that the face asks for
    // quality 3, not which numbers the tables assign to it.
    EXPECT_EQ(asset("Frame"), static_cast<int32_t>(client::CardUtility::GetCardFrame(3, true)));
    EXPECT_EQ(asset("QualityBg"), static_cast<int32_t>(client::CardUtility::GetCardQualityBg(3)));
    EXPECT_EQ(asset("QualityIcon"), static_cast<int32_t>(client::CardUtility::GetCardQualityIcon(3)));
    // "NewCard/Text" can be expected in view only because the item was made with its new flag set.
    for (const char* p : {"Name", "Level", "Star/Star_1", "NewCard/Text"}) {
        ASSERT_NE(part(p), nullptr) << p;
        // The helper returns the reason as text, and an empty string means the node is seen; a
        // failure thus prints why.
        EXPECT_EQ(featuretest::WhyNotSeen(part(p)), "") << p;
        EXPECT_EQ(featuretest::DrawnOver(part(p)), std::vector<std::string>{}) << p << " is drawn over";
    }
}

// The single result over the show leaves the drawn card in view, and a tap on the card, beside the
// result's buttons, reaches the show, which leads back to the pool.
class DrawCardShowUnderResultTest : public DrawCardShowTest {
protected:
    // Does not build on the base set, which registers 9605 as a probe. Here the real result view
    // takes that id, since its layout decides what is covered and where a tap lands.
    void AddViews() override {
        client::Icon::IconFactory::InstallHooks();
        AddView<UILuckydraw_ShowView>(9603, UILuckydraw_ShowView::VIEW_NAME);
        AddView<client::DrawCardSingleCardView>(9605, client::DrawCardSingleCardView::VIEW_NAME);
        AddProbe(9608, "uiluckydraw");
        mTables->Text(155, "${0}").Text(371, "{0} draws");
    }
};

TEST_F(DrawCardShowUnderResultTest, TheCardStaysInViewAndATapOnItLeadsBackToThePool) {
    engine::Screen::SetResolution(720, 1280);  // the phone's, as the client shows it
    auto* show = OpenShow(Ack(1, PBE_DrawType::SINGLE, 0, 1));
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(Wait([&] { return IsOpen(client::DrawCardSingleCardView::VIEW_NAME); }, 3));
    auto* result = Open<client::DrawCardSingleCardView>(client::DrawCardSingleCardView::VIEW_NAME);
    ASSERT_NE(result, nullptr);
    Steps(0.1f);
    engine::GameObject* face = show->GetItem("HugeCard");
    ASSERT_NE(face, nullptr);
    for (const char* p : {"Icon", "Name", "Level", "Star/Star_1"}) {
        engine::Transform* t = face->transform()->Find(p);
        ASSERT_NE(t, nullptr) << p;
        EXPECT_EQ(featuretest::WhyNotSeen(t->gameObject()), "") << p;
        EXPECT_EQ(featuretest::DrawnOver(t->gameObject(), result->gameObject()), std::vector<std::string>{})
            << p << " is covered by the result";
    }
    engine::PointerDriver finger;
    // A pointer tap at the picture's place on the screen, not a click sent to a named node, so
    // whatever the result view has lying there would receive it first.
    finger.Tap(face->transform()->Find("Icon")->gameObject());
    Steps(0.1f);
    EXPECT_TRUE(IsOpen("uiluckydraw")) << "back to the pool";
    EXPECT_FALSE(IsOpen(UILuckydraw_ShowView::VIEW_NAME));
    EXPECT_FALSE(IsOpen(client::DrawCardSingleCardView::VIEW_NAME));
}

// A plain TEST without the fixture, so it has to set and clear the random source itself.
TEST(DrawCardFlyNumbers, ElevenNumbersOfOneToTenWithOneOfThemTwice) {
    uint32_t next = 7;
    // The counter runs on through all five rounds, so the rounds do not start from the same value;
    // the remainder keeps each number below the bound asked for.
    client::UILuckydraw_Show_UIRoot::SetRandomSource([&](uint32_t bound) { return next++ % bound; });
    client::UILuckydraw_Show_UIRoot root(nullptr);
    for (int round = 0; round < 5; ++round) {
        auto list = root.GetRandomList();
        ASSERT_EQ(list.size(), 11u);
        // Eleven slots so that the numbers 1 to 10 index directly; slot 0 stays unused.
        std::vector<int> counts(11, 0);
        for (int32_t n : list) {
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 10);
            // The two ASSERTs above stop the test before a number out of range could index past
            // the vector.
            ++counts[static_cast<size_t>(n)];
        }
        int twice = 0;
        for (int n = 1; n <= 10; ++n) {
            EXPECT_GE(counts[static_cast<size_t>(n)], 1);
            // Adds 1 only for a count of exactly two. Eleven entries with each of the ten numbers
            // at least once leave just one over, so the sum must be 1.
            twice += counts[static_cast<size_t>(n)] == 2;
        }
        EXPECT_EQ(twice, 1);
    }
    // Always the first entry left: 1 to 10, then the extra one (the first draw, 0, gives 1).
    client::UILuckydraw_Show_UIRoot::SetRandomSource([](uint32_t) { return 0u; });
    EXPECT_EQ(root.GetRandomList(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}));
    client::UILuckydraw_Show_UIRoot::SetRandomSource({});
}

}  // namespace
}  // namespace drawcardtest
