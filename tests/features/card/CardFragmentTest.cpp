// Card fragments: the fragment record, the model's list and red dot, the cell on a small layout
// and the combine request and reply over a real game connection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/SceneDump.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/card/CardCG.h"
#include "features/card/CardFilter.h"
#include "features/card/CardFragmentCell.h"
#include "features/card/CardFragmentData.h"
#include "features/card/CardFragmentModel.h"
#include "features/card/CardNetFixture.h"
#include "protocol/messages/CardMessages.h"
#include "ui/MsgBoxAnswer.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/input/EventTriggerClick.h"

namespace {

using namespace client;
using cardtest::Item;
namespace pb = tvrprotocol;

// Follows card fragments from the bag the server pushes to the combine request and its result. A
// test fills the bag with GiveBag(), then reads the records from the fragment model or gives one
// bag item to a cell made by Cell(), taps it, answers the queued message box and looks at what the
// server received. mCell ties the steps together: Cell() sets it, Tap() and the scene dumps read
// it, TearDown() destroys it, so Cell() comes before Tap(). The last test starts from the server's
// reply instead.
class CardFragmentTest : public cardtest::CardNetTest {
protected:
    void TearDown() override {
        // The cell goes first, while the connection and the base fixture are still up; mCell stays
        // null in tests that never call Cell().
        if (mCell) engine::DestroyImmediate(mCell);
        CardNetTest::TearDown();
    }
    static std::shared_ptr<CardFragmentModel> Fragments() { return ModelManager::GetRequired<CardFragmentModel>(); }
    // A cell laid out with every part the cell reads.
    CardFragmentCell* Cell() {
        // Call this once per test: a second call would overwrite mCell, and TearDown() would
        // destroy just the newer cell.
        mCell = engine::GameObject::Create("FragmentCell");
        mCell->AddComponent<engine::Image>();
        // Returns the new child so that calls can nest: AttributeText goes under Attribute, the
        // six stars under Stars. The dump checks below search for some of these names.
        auto add = [](const std::string& name, engine::GameObject* parent, bool text) {
            engine::GameObject* go = engine::GameObject::Create(name);
            go->transform()->SetParent(parent->transform());
            if (text)
                go->AddComponent<engine::Text>();
            else
                go->AddComponent<engine::Image>();
            return go;
        };
        for (const char* name : {"Frame", "BG", "QualityIcon", "RedDot", "Slider"}) add(name, mCell, false);
        add("CardIcon", mCell, false)->AddComponent<CardCG>();
        add("AttributeText", add("Attribute", mCell, false), true);
        add("Name", mCell, true);
        add("Count", mCell, true);
        engine::GameObject* stars = add("Stars", mCell, false);
        for (int i = 1; i <= 6; ++i) add("Star_" + std::to_string(i), stars, false);
        return mCell->AddComponent<CardFragmentCell>();
    }
    // Cell() adds no EventTriggerClick itself, so the component has to come with CardFragmentCell.
    // The pauses let time pass before the click and again before the caller looks for the box.
    void Tap() {
        Wait(0.6f);
        engine::PointerEventData data;
        mCell->GetComponent<EventTriggerClick>()->OnPointerClick(data);
        Wait(0.1f);
    }
    // A plain substring search, so callers include the quotes round a text: without them 50/50
    // would also be found in 150/50.
    static bool Has(const std::string& dump, const std::string& part) { return dump.find(part) != std::string::npos; }

    engine::GameObject* mCell = nullptr;
};

TEST_F(CardFragmentTest, TheRecordReadsItsPieceRowAndTheTemplateCard) {
    // Sid, type, row id and count: 50 pieces of Aki, 3 of another card, and 99 of id 7777, which
    // has no piece row.
    GiveBag({Item(20, 71, 1001, 50), Item(21, 71, 1002, 3), Item(22, 71, 7777, 99)});
    auto list = Fragments()->GetCardFragmentDataList();
    ASSERT_EQ(list.size(), 3u);
    CardFragmentData& aki = *list[0];
    EXPECT_EQ(aki.GetSID(), 20u);
    EXPECT_EQ(aki.GetID(), 1001u) << "the fragment's own id";
    EXPECT_EQ(aki.GetName(), "Aki piece");
    EXPECT_EQ(aki.GetCardName(), "Aki");
    EXPECT_EQ(aki.GetMinCompoundCount(), 50u);
    EXPECT_TRUE(aki.CanCompound());
    EXPECT_EQ(aki.GetInnerLinkPath(), "piece_path");
    EXPECT_EQ(aki.GetCardPictureID(), 1001u);
    EXPECT_EQ(aki.GetCardQuality(), 4u);
    EXPECT_EQ(aki.GetColor(), 10u) << "the template card: level 1, initial star";
    // Colour 10 plus smell 4 of the template card; the sort at the end of this test ranks the
    // fragment by the same 14.
    EXPECT_EQ(aki.GetPropertyValueByPropertyList({1, 2}), 14u);
    EXPECT_EQ(aki.GetCardUpgradeLevelString(), "+0");
    EXPECT_FALSE(aki.IsLocked());
    CardFragmentData& unknown = *list[2];
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@CardFragmentData.Constructor: pieceTemplate is null!!!"), 1);
    // Without a piece row the needed count is the largest 32-bit value, 2^32 - 1, so the 99 pieces
    // held cannot reach it.
    EXPECT_EQ(unknown.GetMinCompoundCount(), 4294967295u);
    EXPECT_FALSE(unknown.CanCompound());
    EXPECT_EQ(unknown.GetName(), "");
    EXPECT_EQ(unknown.GetCardProperty(), CardProperty::Color);
    EXPECT_TRUE(Fragments()->CanCoumpond());

    // The card filter sorts fragments by their template card: two fragments of one card tie.
    CardFilter filter(nullptr, CardBagPageType::Fragment);
    filter.SetFilterAndSortAllParam(nullptr, nullptr, nullptr, nullptr, CardBagSortType::Sort_Attribute_Down);
    CardFilter::CardList cards(list.begin(), list.end());
    auto sorted = filter.GetFilterAndSortCardDataList(cards);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]->GetSID(), 20u) << "14 before Bea's 10";
}

TEST_F(CardFragmentTest, NoFragmentMeansNoRedDot) {
    EXPECT_TRUE(Fragments()->GetCardFragmentDataList().empty());
    EXPECT_FALSE(Fragments()->CanCoumpond());
    GiveBag({Item(20, 71, 1001, 49)});
    EXPECT_FALSE(Fragments()->CanCoumpond());
}

TEST_F(CardFragmentTest, EnoughFragmentsAskForConfirmationAndSendTheCombine) {
    GiveBag({Item(20, 71, 1001, 50)});
    CardFragmentCell* cell = Cell();
    cell->SetItemData(User()->GetPBItemBySID(20));
    std::string dump = engine::SceneDump::Text(mCell);
    EXPECT_TRUE(Has(dump, "text=\"50/50\"")) << dump;
    EXPECT_TRUE(Has(dump, "text=\"Aki piece\"")) << dump;
    EXPECT_TRUE(Has(dump, "text=\"<color=#840044FF>Colour</color>\"")) << "in the colour of colour\n" << dump;
    EXPECT_TRUE(Has(dump, "+ RedDot [on]")) << dump;
    EXPECT_FLOAT_EQ(cell->GetSliderValue(), 1.0f);
    EXPECT_TRUE(Has(dump, "+ Star_1 [on]")) << dump;
    EXPECT_TRUE(Has(dump, "+ Star_2 [off]")) << dump;
    // The cell may take some frames to appear, so its alpha is polled for up to 2 seconds; the
    // expectation after it reports a timeout.
    Wait([&] { return mCell->GetComponent<engine::CanvasGroup>()->alpha() == 1.0f; }, 2);
    EXPECT_FLOAT_EQ(mCell->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f) << "shown once its four pictures are in";

    Tap();
    ASSERT_TRUE(UIManager::GetInstance()->IsInQueue(MsgBoxView::VIEW_NAME));
    std::any param = UIManager::GetInstance()->FindView(MsgBoxView::VIEW_NAME)->externParam;
    // The pointer form of any_cast answers null for another type instead of throwing, and param is
    // a local copy that keeps box valid.
    auto* box = std::any_cast<MsgBoxView::ParamData>(&param);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mMsg, "Combine into Aki?");
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(true));
    auto sent = WaitSent<pb::PBCardChipCompoundREQ>("PBCardChipCompoundREQ");
    ASSERT_EQ(sent.size(), 1u);
    // The request names the bag entry by its sid, not by the piece id 1001.
    EXPECT_EQ(sent[0]->sid, 20u);
    // Declining sends nothing.
    Tap();
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(false));
    Wait(0.3f);
    ASSERT_NO_FATAL_FAILURE(Fence());
    // Sent() still counts the request of the first tap, so a second one would make this two.
    EXPECT_EQ(Sent<pb::PBCardChipCompoundREQ>("PBCardChipCompoundREQ").size(), 1u);
}

TEST_F(CardFragmentTest, TooFewFragmentsSendNothingAndMoreThanEnoughOverfillTheSlider) {
    GiveBag({Item(20, 71, 1001, 49), Item(21, 71, 1001, 120), Item(22, 71, 1002, 3)});
    CardFragmentCell* cell = Cell();
    cell->SetItemData(User()->GetPBItemBySID(20));
    EXPECT_TRUE(Has(engine::SceneDump::Text(mCell), "+ RedDot [off]"));
    Tap();
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue(MsgBoxView::VIEW_NAME));
    Wait(0.3f);
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_TRUE(Sent<pb::PBCardChipCompoundREQ>("PBCardChipCompoundREQ").empty());

    cell->SetItemData(User()->GetPBItemBySID(21));
    std::string dump = engine::SceneDump::Text(mCell);
    EXPECT_TRUE(Has(dump, "text=\"120/50\"")) << dump;
    // 120 / 50 = 2.4: the ratio is not cut off at 1.
    EXPECT_FLOAT_EQ(cell->GetSliderValue(), 2.4f);
    EXPECT_TRUE(Has(dump, "+ RedDot [on]")) << dump;

    // The same cell now shows a card whose template starts at three stars, so stars 2 and 3 have
    // to switch on.
    cell->SetItemData(User()->GetPBItemBySID(22));
    dump = engine::SceneDump::Text(mCell);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Has(dump, "+ Star_" + std::to_string(i) + " [on]")) << dump;
    for (int i = 4; i <= 6; ++i) EXPECT_TRUE(Has(dump, "+ Star_" + std::to_string(i) + " [off]")) << dump;
    cell->SetItemData(nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "CardFragmentCell.SetItemData: item is null."), 1);
    EXPECT_EQ(cell->GetFragmentData()->GetSID(), 22u) << "the cell keeps what it had";
}

TEST_F(CardFragmentTest, ANewCardIsRevealedBeforeTheResultAndAnOwnedOneIsNot) {
    std::vector<int32_t> events;
    Fragments()->AddDelegate("test", [&](int32_t type, std::any) { events.push_back(type); });
    pb::PBCardChipCompoundACK ack;
    ack.item = Dis(1, 100, 1, true);
    Push(ack);
    // Read straight after Push(), so the model has to raise its event before Push() returns; one
    // reply raises event 3 once.
    EXPECT_EQ(events, (std::vector<int32_t>{3}));
    UIManager* manager = UIManager::GetInstance();
    ASSERT_TRUE(manager->IsInQueue("uiluckydraw_show"));
    EXPECT_FALSE(manager->IsInQueue("uicommon_collectionconfirm")) << "the result waits for the reveal";
    std::any param = manager->FindView("uiluckydraw_show")->externParam;
    auto* reveal = std::any_cast<std::shared_ptr<Bundle>>(&param);
    ASSERT_TRUE(reveal && *reveal);
    // Called by hand in place of the reveal's end: the inner bundle carries the result, and the
    // callback opens the result dialog with it.
    UICommonCollectionConfirm::ShowNewCardFinishCallback((*reveal)->GetValue<std::shared_ptr<Bundle>>("bundle"));
    ASSERT_TRUE(Wait([&] { return !Collected().empty(); }, 1));
    EXPECT_EQ(Collected()[0]->id, 100u);

    // Both dialogs must be gone, or the checks on the second reply would find the ones left from
    // the first.
    manager->Close("uicommon_collectionconfirm");
    manager->Close("uiluckydraw_show");
    Wait(0.2f);
    pb::PBCardChipCompoundACK owned;
    owned.item = Dis(1, 100, 1, false);
    Push(owned);
    EXPECT_FALSE(manager->IsInQueue("uiluckydraw_show"));
    EXPECT_EQ(Collected().size(), 1u);
}

}  // namespace
