// The album page of the settings screen on its committed template: the entries offered from the
// card history, the ticks loaded from the stored selection, toggles, the filter, revert, and the
// confirmed selection crossing a real socket to a game server on 127.0.0.1 and back.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/input/EventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "features/card/CardBagPageType.h"
#include "features/card/CardCG.h"
#include "features/card/CardFilter.h"
#include "features/player/UserDataModel.h"
#include "features/settings/AlbumSettingView.h"
#include "features/settings/GameSettingModel.h"
#include "features/settings/GameSettingMsgProxy.h"
#include "features/settings/GameSettingView.h"
#include "net/MsgProxyManager.h"
#include "net/NetFixture.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TableFixture.h"
#include "support/TempDir.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "support/ViewPackage.h"

namespace {

using namespace client;
namespace pb = tvrprotocol;

// Puts the album page on screen, in the settings screen or in a view of its own, and checks which
// pictures it offers, ticks and sends. The fixture loads tables and logs in; Open then pushes the
// role and the card history before it creates the view, because the page takes its entries and
// ticks from that data. Tests read cells back as short strings, press them through their click
// components and compare the requests the server received. The stored setting changes only when
// the server's reply arrives, while ticks change at once.
class AlbumPageTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        testsupport::TableFixture tables(mPackaged);
        // id, people, quality: 1100's person has no love levels, 1300's no PEOPLE row, 1400 no person.
        struct Row {
            uint32_t id, people, quality;
        };
        for (const Row& r : {Row{9, 1, 2}, Row{1203, 1, 3}, Row{1500, 1, 5}, Row{1100, 2, 3}, Row{1300, 3, 4}, Row{1400, 0, 5}}) {
            // Columns 5 and 6 hold the card's two pictures, the plain one as id * 10 + 1 and the
            // evolved one as id * 10 + 2: card 1500 has 15001 and 15002. Drawn relies on this
            // numbering to tell them apart.
            tables.Table("character.bytes").AddRow().UInt32(1, 1).UInt32(2, r.id).UInt32(3, r.people)
                .UInt32(5, r.id * 10 + 1).UInt32(6, r.id * 10 + 2).UInt32(7, r.quality).UInt32(8, 3);
            // Columns 7 to 9 place the picture: x 12, y -4 and scale 1.5, which the first test
            // reads back from a cell.
            for (uint32_t pic : {r.id * 10 + 1, r.id * 10 + 2})
                tables.Table("picture.bytes").AddRow().UInt32(2, pic).UInt32(5, pic + 50000).Float(7, 12.0f).Float(8, -4.0f).Float(9, 1.5f);
        }
        // Column 4 decides whether a person has love levels. Person 1 has them, so the cards 9,
        // 1203 and 1500 are offered; person 2 has 0 here, which keeps card 1100 out.
        tables.Table("people.bytes").AddRow().UInt32(2, 1).UInt32(4, 1);
        tables.Table("people.bytes").AddRow().UInt32(2, 2).UInt32(4, 0);
        tables.Text(446, "Album saved").Text(49, "OK");
        ASSERT_TRUE(tables.Load());
        // Registered before the login, so the handler for the album reply is there once the
        // connection is up.
        MsgProxyManager::GetRequired<GameSettingMsgProxy>()->Register();
        ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
        // Has to come before Open builds the template, since List looks for this component on the
        // loaded node.
        NormalCircleList::RegisterComponent();
    }
    void TearDown() override {
        // The screen is destroyed first, while the models it works with still exist. It is null
        // when a test ended before Open created it.
        if (mRoot) engine::DestroyImmediate(mRoot);
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        NetTest::TearDown();
    }

    // The role with its stored selection and card history, then the screen created.
    void Open(std::vector<std::string> stored, std::vector<uint32_t> history = {1203, 1500, 1100, 1300, 1400, 9},
              std::vector<uint32_t> fullStar = {1500}) {
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->uid = "4711";
        // Each stored entry is "id,evolved": "1500,0" is the plain picture of card 1500 and
        // "1500,1" the evolved one.
        role->handbook_setting = std::move(stored);
        auto user = ModelManager::GetRequired<UserDataModel>();
        user->OnPBRoleInfoNOTIFY(role);
        auto cards = std::make_shared<pb::PBHistoryCardsNOTIFY>();
        cards->ids = std::move(history);
        // Only cards in this list also offer their evolved picture. By default that is 1500 alone,
        // which is why it has two entries.
        cards->starIds = std::move(fullStar);
        user->OnHistoryCardsNotify(cards);
        const std::string name = mPhotoSetting ? "uiphotosetting" : "uisetting";
        mRoot = engine::Template::LoadText(testsupport::ViewPackage::WithSampleAssets(mPackaged, testsupport::SourceFile("data/Assets/ui/" + name + ".json")), "ui/" + name + ".json");
        ASSERT_NE(mRoot, nullptr);
        mRoot = engine::Instantiate(mRoot, nullptr, false);
        // Kept inactive until the view component has been added, so that the component starts
        // together with its complete tree.
        mRoot->SetActive(false);
        if (mPhotoSetting) mView = mRoot->AddComponent<AlbumSettingView>();
        else mView = mRoot->AddComponent<GameSettingView>();
        mRoot->SetActive(true);
        // The album page shown, as its tab does.
        if (!mPhotoSetting) mView->GetItem(mView->GetItem("SettingToggle"), "Toggle_4")->GetComponent<engine::Toggle>()->SetIsOn(true);
        mView->Init(std::any());
        // Gives the list time to build its cells and the pictures time to load.
        StepFor(0.2f);
    }
    // The avatar page has a list of that name too.
    NormalCircleList* List() {
        return mView->GetItem(mView->GetItem("AlbumNode"), "HeadSelectNode")->GetComponent<NormalCircleList>();
    }
    engine::GameObject* Cell(int index) { return List()->GetGameObjectByIndex(index); }
    // "id:evolved" of the entry a cell draws, from the picture its card picture was given.
    std::string Drawn(int index) {
        engine::GameObject* cell = Cell(index);
        engine::Transform* pic = cell ? cell->transform()->Find("PhotoNode/Mask/CharacterImage") : nullptr;
        auto* cg = pic ? pic->gameObject()->GetComponent<CardCG>() : nullptr;
        if (!cg) return "<none>";
        // The last digit holds the form and the rest the card: 15002 becomes "1500:1" and 12031
        // becomes "1203:0".
        const uint32_t id = cg->GetPictureID();
        return std::to_string(id / 10) + ":" + (id % 10 == 2 ? "1" : "0");
    }
    std::string Entries(int count) {
        std::string out;
        for (int i = 0; i < count; ++i) out += (i ? " " : "") + Drawn(i);
        return out;
    }
    bool Ticked(int index) {
        engine::Transform* tick = Cell(index) ? Cell(index)->transform()->Find("TickIcon") : nullptr;
        // A missing cell or icon counts as not ticked, so a tick string can be longer than the
        // list of entries.
        return tick && tick->gameObject()->activeSelf();
    }
    std::string Ticks(int count) {
        std::string out;
        for (int i = 0; i < count; ++i) out += Ticked(i) ? "x" : ".";
        return out;
    }
    bool Shown(const std::string& button) { return mView->GetItem(mView->GetItem("AlbumNode"), button)->activeSelf(); }
    void Press(engine::GameObject* go) {
        StepFor(0.4f);  // past the click interval
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        // The click goes straight to the component with an empty pointer event. Neither position
        // nor visibility matters, so a hidden confirm button can be pressed too.
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    // The click component sits on the picture and not on the cell's root.
    void PressCell(int index) { Press(Cell(index)->transform()->Find("PhotoNode/Mask/CharacterImage")->gameObject()); }
    void PressButton(const std::string& name) { Press(mView->GetItem(mView->GetItem("AlbumNode"), name)); }
    // The lists of every album request the server received.
    std::vector<std::vector<std::string>> Sent() {
        std::vector<std::vector<std::string>> out;
        for (const auto& s : SentOf("PBSetHandBookREQ")) {
            // A request without a payload is decoded as an empty message, which gives an empty
            // list. That is how an empty choice appears here.
            auto req = pb::Decode<pb::PBSetHandBookREQ>(s.env->payload.value_or(std::vector<uint8_t>{}));
            // The marker keeps a broken request from looking like an empty choice.
            out.push_back(req.Ok() ? req.value->list : std::vector<std::string>{"<undecodable>"});
        }
        return out;
    }

    engine::GameObject* mRoot = nullptr;
    UIDialog* mView = nullptr;
    // The album setting view "uiphotosetting" on its own template in place of the settings screen.
    bool mPhotoSetting = false;
};

// The same choice on the album setting view of its own.
class AlbumSettingViewTest : public AlbumPageTest {
protected:
    // Set in the constructor, so it is already there when the test body calls Open, which picks
    // the template and the view class by it.
    AlbumSettingViewTest() { mPhotoSetting = true; }
};

TEST_F(AlbumPageTest, EntriesComeFromTheHistoryWithTheDefaultFirstAndTheStoredOnesTicked) {
    Open({"9,0"});
    // The default, then album order: quality 5 evolved and plain, quality 3, quality 2; 1100, 1300
    // and 1400 have no person with love levels.
    EXPECT_EQ(Entries(5), "9:0 1500:1 1500:0 1203:0 9:0");
    EXPECT_EQ(Cell(5), nullptr) << "five entries";
    // The first cell is the fixed default and the last is card 9 from the history. Both draw the
    // same picture, so one stored "9,0" matches both.
    EXPECT_EQ(Ticks(5), "x...x") << "a stored plain 9 ticks both of its entries";
    EXPECT_FALSE(Shown("ButtonCancel"));
    EXPECT_FALSE(Shown("ButtonConfirm"));

    // A cell's picture is placed by its row and shows once its load answered.
    engine::GameObject* pic = Cell(1)->transform()->Find("PhotoNode/Mask/CharacterImage")->gameObject();
    EXPECT_FLOAT_EQ(pic->transform()->localPosition().x, 12.0f);
    EXPECT_FLOAT_EQ(pic->transform()->localPosition().y, -4.0f);
    EXPECT_FLOAT_EQ(pic->transform()->localScale().z, 1.5f);
    auto* group = Cell(1)->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Full opacity is the sign that the picture's load has answered.
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(AlbumPageTest, ACardNeverAtFullStarIsOfferedPlainOnly) {
    Open({}, {1203, 1500}, {});
    // With no card at full star 1500 loses its evolved entry. Card 9 is not in this history, so
    // the single 9:0 is the default.
    EXPECT_EQ(Entries(3), "9:0 1500:0 1203:0");
    EXPECT_EQ(Cell(3), nullptr);
    EXPECT_EQ(Ticks(3), "...");
}

TEST_F(AlbumPageTest, TogglesShowRevertAndConfirmWhenThePictureOrCountDiffers) {
    Open({"1500,0"});
    ASSERT_EQ(Ticks(5), "..x..");
    // The steps build on one another, each pressing one cell and stating the ticks of the whole
    // list afterwards. The last step has one tick, as the stored selection does, so comparing
    // counts alone would miss the change.
    struct Step {
        int cell;
        std::string ticks;
        bool changed;
    } steps[] = {
        {3, "..xx.", true},   // one more
        {3, "..x..", false},  // and off again: the stored selection
        {1, ".xx..", true},   // the evolved picture too
        {2, ".x...", true},   // plain swapped for evolved, same count: still a change
    };
    for (const Step& s : steps) {
        PressCell(s.cell);
        EXPECT_EQ(Ticks(5), s.ticks) << "cell " << s.cell;
        EXPECT_EQ(Shown("ButtonCancel"), s.changed) << s.ticks;
        EXPECT_EQ(Shown("ButtonConfirm"), s.changed) << s.ticks;
    }
    // Goes back to the stored "1500,0", not to the step before.
    PressButton("ButtonCancel");
    EXPECT_EQ(Ticks(5), "..x..") << "revert drops the edits";
    EXPECT_FALSE(Shown("ButtonConfirm"));

    // Swaps the plain picture for the evolved one; the request below then has to carry the evolved
    // form alone.
    PressCell(2);
    PressCell(1);
    PressButton("ButtonConfirm");
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBSetHandBookREQ").empty(); }));
    EXPECT_EQ(Sent(), (std::vector<std::vector<std::string>>{{"1500,1"}}));
}

TEST_F(AlbumPageTest, ConfirmWithNothingTickedSendsTheDefaultAndTheReplyReloadsTheTicks) {
    Open({});
    PressButton("ButtonConfirm");
    // Confirming ticks only the first cell. The last cell draws the same picture but stays clear
    // until the reply reloads the ticks.
    EXPECT_EQ(Ticks(5), "x....") << "the default entry becomes the selection";
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBSetHandBookREQ").empty(); }));
    EXPECT_EQ(Sent(), (std::vector<std::vector<std::string>>{{"9,0"}}));

    pb::PBSetHandBookACK ack;
    // The server adds 1203, which was not sent, so a tick on it can only come from the reply.
    ack.list = {"9,0", "1203,0"};
    ASSERT_TRUE(ServerSend(ack));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(OkNoteText(), "Album saved");
    auto param = UIManager::GetInstance()->FindView(MsgBoxOkView::VIEW_NAME)->externParam;
    ASSERT_NE(std::any_cast<MsgBoxOkView::ParamData>(&param), nullptr);
    EXPECT_EQ(std::any_cast<MsgBoxOkView::ParamData>(&param)->buttonTextId, 49u);
    // The reloaded "9,0" now ticks both cells that draw it, the first and the last, and "1203,0"
    // the fourth.
    EXPECT_EQ(Ticks(5), "x..xx") << "reloaded from the stored setting";
    EXPECT_FALSE(Shown("ButtonConfirm"));
}

TEST_F(AlbumPageTest, AStoredCharacterNotOfferedTicksNothingAndIsDroppedAtTheNextConfirm) {
    Open({"1100,0", "1203,0"});
    // Card 1100 has no cell, as its person has no love levels, so its stored entry finds nothing
    // to tick.
    EXPECT_EQ(Ticks(5), "...x.");
    PressButton("ButtonConfirm");
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBSetHandBookREQ").empty(); }));
    // The request is built from the ticks and not from the stored list, so an entry without a cell
    // cannot be sent again.
    EXPECT_EQ(Sent(), (std::vector<std::vector<std::string>>{{"1203,0"}}));
}

TEST_F(AlbumPageTest, TheAlbumFilterTicksWhatPassesAndAClearedOneTicksAll) {
    Open({"1203,0"});
    auto model = ModelManager::GetRequired<GameSettingModel>();
    auto filter = model->AlbumFilter();
    // The third list has one element, quality 5, which both pictures of 1500 pass.
    filter->SetFilterAndSortAllParam(nullptr, nullptr, std::make_shared<std::vector<uint32_t>>(1, 5u), nullptr,
        CardBagSortType::Sort_Quality_Down);
    // The filter replaces the ticks and does not add to them: the stored 1203 is of quality 3 and
    // loses its tick. All five cells stay in the list, so the filter selects here and hides
    // nothing.
    EXPECT_EQ(Ticks(5), ".xx..");
    EXPECT_TRUE(Shown("ButtonConfirm"));
    // A change of another page's filter is not this page's.
    model->InvokeDelegates(1, CardBagPageType::Card);
    EXPECT_EQ(Ticks(5), ".xx..");
    filter->ClearFilterSortParam(true, true);
    // This counts as a selection of everything, not as a return to the stored one.
    EXPECT_EQ(Ticks(5), "xxxxx") << "no parameters pass every entry";

    // The filter button opens the card filter on the album's filter.
    PressButton("ButtonFilter");
    ASSERT_TRUE(StepUntil([&] { return UIManager::GetInstance()->IsInQueue("uifilter_card"); }, 1));
    std::any param = UIManager::GetInstance()->FindView("uifilter_card")->externParam;
    auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    ASSERT_TRUE(bundle && *bundle);
    // The dialog gets the page's own filter object and not a copy, so what is set there reaches
    // this page.
    EXPECT_EQ((*bundle)->GetValue<std::shared_ptr<CardFilter>>("CardFilter"), filter);
    EXPECT_EQ((*bundle)->GetValue<CardBagFilterOrSortType>("CardBagFilterOrSortType"), CardBagFilterOrSortType::Filter);
    EXPECT_TRUE((*bundle)->GetValue<bool>("FilterQuality"));
    // Sorting is hidden and filtering by quality offered, as the album keeps its own order.
    EXPECT_TRUE((*bundle)->GetValue<bool>("HideSort"));
}

TEST_F(AlbumSettingViewTest, OffersTheHistoryWithTheEvolvedPictureFirstAndShowsTheButtonsOnlyWhenChanged) {
    Open({"1500,0"});
    EXPECT_EQ(Entries(5), "9:0 1500:1 1500:0 1203:0 9:0");
    ASSERT_EQ(Ticks(5), "..x..");
    EXPECT_FALSE(Shown("ButtonConfirm"));
    // The third step takes the only stored tick away: an empty selection also differs from the
    // stored one and shows the buttons.
    struct Step {
        int cell;
        std::string ticks;
        bool changed;
    } steps[] = {
        {3, "..xx.", true},
        {3, "..x..", false},  // ticked and unticked again: unchanged
        {2, ".....", true},
        {1, ".x...", true},   // the evolved picture for the plain one, same count
    };
    for (const Step& s : steps) {
        PressCell(s.cell);
        EXPECT_EQ(Ticks(5), s.ticks) << "cell " << s.cell;
        EXPECT_EQ(Shown("ButtonCancel"), s.changed) << s.ticks;
        EXPECT_EQ(Shown("ButtonConfirm"), s.changed) << s.ticks;
    }
    PressButton("ButtonConfirm");
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBSetHandBookREQ").empty(); }));
    EXPECT_EQ(Sent(), (std::vector<std::vector<std::string>>{{"1500,1"}}));
}

TEST_F(AlbumSettingViewTest, AnEmptyHistoryOffersTheDefaultAloneAndConfirmingNothingSendsIt) {
    Open({}, {}, {});
    // The default entry does not depend on the history, so the list is never empty.
    EXPECT_EQ(Entries(1), "9:0");
    EXPECT_EQ(Cell(1), nullptr);
    PressButton("ButtonConfirm");
    EXPECT_EQ(Ticks(1), "x");
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBSetHandBookREQ").empty(); }));
    EXPECT_EQ(Sent(), (std::vector<std::vector<std::string>>{{"9,0"}}));
}

TEST_F(AlbumSettingViewTest, ConfirmingNothingWithTheDefaultScrolledOutOfTheGridSendsAnEmptyChoice) {
    // Nothing is stored, so without the change to the first cell a confirm would tick the default
    // and send "9,0".
    Open({});
    // The grid hands its first cell another entry, as when it scrolls: no cell shows the default.
    static_cast<AlbumSettingView*>(mView)->AlbumPage()->OnCircleListRefreshCellCallback(Cell(0), 3);
    // Entry 3 is 1203, so it is now drawn twice. The last cell still draws 9:0, but as the card
    // from the history and not as the default entry.
    ASSERT_EQ(Entries(5), "1203:0 1500:1 1500:0 1203:0 9:0");
    PressButton("ButtonConfirm");
    EXPECT_EQ(Ticks(5), ".....") << "nothing was ticked for it";
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBSetHandBookREQ").empty(); }));
    // One request with an empty list is expected, which is different from no request at all.
    EXPECT_EQ(Sent(), (std::vector<std::vector<std::string>>{{}}));
}

TEST_F(AlbumSettingViewTest, AClearedFilterTicksEveryCellAndTheMaskTakesAClick) {
    Open({"1203,0"});
    ModelManager::GetRequired<GameSettingModel>()->AlbumFilter()->ClearFilterSortParam(true, true);
    // Clearing ticks both forms of 1500 and both cells of card 9, although only 1203 was stored.
    EXPECT_EQ(Ticks(5), "xxxxx");
    EXPECT_TRUE(Shown("ButtonConfirm"));
    ASSERT_NE(mView->GetItem("Image_Mask"), nullptr);
    EXPECT_NE(mView->GetItem("Image_Mask")->GetComponent<EventTriggerClick>(), nullptr);
}

}  // namespace
