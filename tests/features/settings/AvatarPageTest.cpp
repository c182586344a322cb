// The avatar page of the settings screen: the head and frame cells marked by the preview avatar,
// choosing heads and frames, cancel, and the saved avatar's reply. The saved request crosses a
// real socket in the last test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/PlayerTables.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "features/player/PlayerAvatar.h"
#include "features/settings/SettingViewFixture.h"
#include "net/NetFixture.h"
#include "support/RowFields.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/input/EventTriggerClick.h"
#include "support/ViewPackage.h"

namespace uitest {
namespace {

using namespace client;
namespace pb = tvrprotocol;
using testsupport::FieldNumber;

// The same 233 stands in the type column of the profile rows and in the item type of the two owned
// profile items, so an avatar of this type names a profile by its id.
constexpr int32_t kProfile = 233;

// The arguments follow the order type, id, cgId, frameId. The tests pass -1 as cgId for a profile
// head, which has no card art, and -1 as frameId when no frame is given.
std::shared_ptr<pb::PBAvatar> Avatar(int32_t type, int32_t id, int32_t cgId, int32_t frameId) {
    auto a = std::make_shared<pb::PBAvatar>();
    a->type = type;
    a->id = id;
    a->cgId = cgId;
    a->frameId = frameId;
    return a;
}

// The item type and id together point at a table row: 233 with 501 is a profile, 234 with 601 a
// frame. The sid tells the owned items apart, so callers give different ones.
std::shared_ptr<pb::PBItem> AvatarPageItem(uint32_t sid, uint32_t type, uint32_t id) {
    auto item = std::make_shared<pb::PBItem>();
    item->sid = sid;
    item->itemType = type;
    item->id = id;
    item->num = 1;
    return item;
}

// Profiles 501 (picture 4601) and 502 (4606); card 100 with its plain art 1001 (4602 on 4603)
// and, once at full stars, its evolved art 1002 (4607 on 4608); frames 601 (4604) and 602 (4605).
// The role wears profile 501 in frame 601. The choice list is then 501, 502, 1001, 1002.
class AvatarPageTest : public SettingViewTest {
protected:
    // No icon id is used by two rows, so an asset id expected in a test names one row and one
    // column: 4602 can only be the icon of picture 1001, and 4603 only its background.
    void AddTables() override {
        for (int id : {4601, 4602, 4603, 4604, 4605, 4606, 4607, 4608})
            mViews->Asset(id, "sprite", "ui/head" + std::to_string(id) + ".json", R"({"width": 8, "height": 8})");
        using tvrtemplate::CHARACTER;
        using tvrtemplate::FRAME;
        using tvrtemplate::PEOPLE;
        using tvrtemplate::PICTURE;
        using tvrtemplate::PROFILE;
        for (auto [id, icon] : {std::pair{501u, 4601u}, std::pair{502u, 4606u}})
            mTables->Table("profile.bytes")
                .AddRow({{FieldNumber<PROFILE>("type"), 233u}, {FieldNumber<PROFILE>("id"), id}, {FieldNumber<PROFILE>("icon"), icon}});
        for (auto [id, icon] : {std::pair{601u, 4604u}, std::pair{602u, 4605u}})
            mTables->Table("frame.bytes")
                .AddRow({{FieldNumber<FRAME>("type"), 234u}, {FieldNumber<FRAME>("id"), id}, {FieldNumber<FRAME>("icon"), icon}});
        // Pictures are the rows here that carry a background next to the icon, which is why a card
        // head shows PortraitBg and a profile head does not.
        for (auto [id, icon, bkg] : {std::tuple{1001u, 4602u, 4603u}, std::tuple{1002u, 4607u, 4608u}})
            mTables->Table("picture.bytes")
                .AddRow({{FieldNumber<PICTURE>("id"), id}, {FieldNumber<PICTURE>("icon"), icon}, {FieldNumber<PICTURE>("icon_bkg"), bkg}});
        // The card reaches its two heads through cg1 and cg2, which must match the picture ids
        // above, and its people value 1 must match the people row below.
        mTables->Table("character.bytes")
            .AddRow({{FieldNumber<CHARACTER>("type"), 1u}, {FieldNumber<CHARACTER>("id"), 100u}, {FieldNumber<CHARACTER>("people"), 1u},
                     {FieldNumber<CHARACTER>("cg1"), 1001u}, {FieldNumber<CHARACTER>("cg2"), 1002u},
                     {FieldNumber<CHARACTER>("quality"), 3u}});
        mTables->Table("people.bytes").AddRow({{FieldNumber<PEOPLE>("id"), 1u}, {FieldNumber<PEOPLE>("is_lovelevel"), 1u}});
    }
    // The role, the card history and the items are handed straight to the user model, so all of
    // them are in place before a test opens the page.
    void SetUp() override {
        SettingViewTest::SetUp();
        PlayerAvatar::RegisterComponent();
        mUser = ModelManager::GetRequired<UserDataModel>();
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->uid = "4711";
        role->name = "Anna";
        role->avatar = Avatar(kProfile, 501, -1, RoleFrame());
        mUser->OnPBRoleInfoNOTIFY(role);
        auto history = std::make_shared<pb::PBHistoryCardsNOTIFY>();
        history->ids = {100};
        // Card 100 has to stand in both lists: ids makes the card known, and starIds is what adds
        // its evolved art 1002 as the fourth choice.
        history->starIds = {100};
        mUser->OnHistoryCardsNotify(history);
        mUser->OnPBItemAdd({AvatarPageItem(1, 233, 501), AvatarPageItem(2, 233, 502), AvatarPageItem(3, 234, 601), AvatarPageItem(4, 234, 602)});
    }
    // SetUp asks for this while it builds the role, so a derived fixture changes the worn frame
    // without repeating the setup.
    virtual int32_t RoleFrame() { return 601; }

    // Returns null when the view could not be opened, so callers assert on the result before they
    // use it.
    GameSettingView* OpenPage() {
        GameSettingView* view = OpenView();
        if (!view) return nullptr;
        Click(view, "ButtonResetPortrait");
        // The condition is never true, so this runs to its limit of 3 and gives the lists time to
        // build their cells before a test looks for them.
        StepUntil([] { return false; }, 3);
        return view;
    }
    // The list's live cell of that index, none when it has no such cell.
    static engine::GameObject* Cell(GameSettingView* view, const std::string& list, int index) {
        engine::GameObject* content = view->GetItem(view->GetItem(view->GetItem("HeadPage"), list), "Content");
        if (!content) return nullptr;
        for (int i = 0; i < content->transform()->childCount(); ++i) {
            engine::GameObject* cell = content->transform()->GetChild(i)->gameObject();
            // A cell is known by its name, which holds the list index in decimal, and not by its
            // place among the children. Inactive children are passed over even when the name fits.
            if (cell->name() == std::to_string(index) && cell->activeSelf()) return cell;
        }
        return nullptr;
    }
    // The indexes of the live cells whose mark shows.
    static std::vector<int> Marked(GameSettingView* view, const std::string& list, int count) {
        // The count bounds the indexes that are tried. An index without a live cell is left out
        // just like an unmarked one, so an empty result alone does not prove that the cells exist.
        std::vector<int> out;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* cell = Cell(view, list, i);
            engine::GameObject* mark = cell ? cell->FindInChildren("Selected") : nullptr;
            if (mark && mark->activeSelf()) out.push_back(i);
        }
        return out;
    }
    // The caller looks the object up before these steps run, so it must still exist after them.
    // The assertions leave only this function when they fail, and the calling test goes on.
    void Tap(engine::GameObject* go) {
        StepUntil([] { return false; }, 12);
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    static bool Shows(GameSettingView* view, const std::string& name) {
        engine::GameObject* go = view->GetItem(view->GetItem("HeadPage"), name);
        // Preview is looked up from the view itself and the other names from HeadPage, so for this
        // one name the first lookup is replaced.
        if (name == "Preview") go = view->GetItem("Preview");
        // A node that is not found counts as hidden. The node's own flag is read, so a hidden
        // parent does not change the answer.
        return go && go->activeSelf();
    }
    // Gives -1 when the node or its asset component is missing, which cannot be mistaken for one
    // of the ids from 4601 to 4608.
    static int32_t Shown(GameSettingView* view, const std::string& node) {
        engine::GameObject* go = view->GetItem(view->GetItem(view->GetItem("SelfInfo"), "HeadNode"), node);
        auto* spec = go ? go->GetComponent<UIAssetSpecify>() : nullptr;
        return spec ? spec->AssetID() : -1;
    }
    // Tells only whether the background node is switched on. Which art it holds is a separate
    // question, answered by Shown with PortraitBg.
    static bool HeadBackground(GameSettingView* view) {
        engine::GameObject* go = view->GetItem(view->GetItem(view->GetItem("SelfInfo"), "HeadNode"), "PortraitBg");
        return go && go->activeSelf();
    }

    // Kept so that a test can play the server's reply on the model directly and then read the
    // avatar list back.
    std::shared_ptr<UserDataModel> mUser;
};

TEST_F(AvatarPageTest, TheCellsShowTheRoleAvatarAndAHeadChoiceIsPreviewedWithSaveAndCancel) {
    GameSettingView* view = OpenPage();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetItem("HeadPage")->activeSelf());
    EXPECT_FALSE(view->GetItem("ButtonResetPortrait")->activeSelf());
    EXPECT_TRUE(view->GetItem(view->GetItem("SettingToggle"), "Toggle_1")->GetComponent<engine::Toggle>()->isOn());
    // Index 0 is profile 501, the head the role wears, so its icon 4601 and the icon 4604 of frame
    // 601 are expected below.
    EXPECT_EQ(Marked(view, "HeadSelectNode", 4), std::vector<int>{0});
    EXPECT_EQ(Shown(view, "PortraitImage"), 4601);
    EXPECT_EQ(Shown(view, "Frame"), 4604);
    EXPECT_FALSE(HeadBackground(view)) << "a profile picture has no background";
    EXPECT_FALSE(Shows(view, "Preview"));
    EXPECT_FALSE(Shows(view, "Button"));
    EXPECT_FALSE(Shows(view, "ButtonConfirm"));

    // Index 2 is the plain art 1001 of card 100. It differs from the role's head, so the preview
    // opens together with the save and cancel buttons.
    Tap(Cell(view, "HeadSelectNode", 2));
    EXPECT_EQ(Marked(view, "HeadSelectNode", 4), std::vector<int>{2});
    EXPECT_TRUE(Shows(view, "Preview"));
    EXPECT_TRUE(Shows(view, "Button"));
    EXPECT_TRUE(Shows(view, "ButtonConfirm"));
    EXPECT_EQ(Shown(view, "PortraitImage"), 4602);
    EXPECT_EQ(Shown(view, "PortraitBg"), 4603);
    EXPECT_TRUE(HeadBackground(view));
    // The evolved art of the same card is another head.
    Tap(Cell(view, "HeadSelectNode", 3));
    EXPECT_EQ(Marked(view, "HeadSelectNode", 4), std::vector<int>{3});
    EXPECT_EQ(Shown(view, "PortraitImage"), 4607);
    // The type has become 1, the card's own type, and cgId the evolved art 1002. The frame is
    // still 601, because choosing a head leaves the frame of the preview avatar alone.
    EXPECT_EQ(std::tuple(view->AvatarPage()->GetPreviewAvatar()->type, view->AvatarPage()->GetPreviewAvatar()->cgId, view->AvatarPage()->GetPreviewAvatar()->frameId),
              std::tuple(1, 1002, 601));

    // A marked cell changes nothing.
    view->GetItem("Preview")->SetActive(false);
    // The preview was hidden by hand just before. A tap that counted as a new choice would bring
    // it back, so its staying hidden shows that the tap did nothing.
    Tap(Cell(view, "HeadSelectNode", 3));
    EXPECT_FALSE(Shows(view, "Preview"));

    // The two lists take turns.
    Tap(view->GetItem(view->GetItem("HeadPage"), "Toggle_2"));
    EXPECT_TRUE(Shows(view, "FrameSelectNode"));
    EXPECT_FALSE(Shows(view, "HeadSelectNode"));
    Tap(view->GetItem(view->GetItem("HeadPage"), "Toggle_1"));
    EXPECT_TRUE(Shows(view, "HeadSelectNode"));
    EXPECT_FALSE(Shows(view, "FrameSelectNode"));
}

TEST_F(AvatarPageTest, AFrameOrTheRoleHeadAlonePreviewsWithoutSaveAndCancel) {
    GameSettingView* view = OpenPage();
    ASSERT_NE(view, nullptr);
    // The frame list comes up with this toggle, so its cells get a few steps before they are
    // looked up.
    Tap(view->GetItem(view->GetItem("HeadPage"), "Toggle_2"));
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(Marked(view, "FrameSelectNode", 2), std::vector<int>{0});
    // Index 1 is frame 602 with icon 4605, while the role wears 601 at index 0.
    Tap(Cell(view, "FrameSelectNode", 1));
    EXPECT_EQ(Marked(view, "FrameSelectNode", 2), std::vector<int>{1});
    EXPECT_TRUE(Shows(view, "Preview"));
    EXPECT_EQ(Shown(view, "Frame"), 4605);
    // The head is still the role's own, so the two buttons stay hidden although the preview avatar
    // already holds frame 602.
    EXPECT_FALSE(Shows(view, "Button"));
    EXPECT_FALSE(Shows(view, "ButtonConfirm"));
    EXPECT_EQ(view->AvatarPage()->GetPreviewAvatar()->frameId, 602);

    // A screen shown again in the middle of a head preview: the role's own head is unmarked, and
    // choosing it previews it without offering a save.
    view->AvatarPage()->GetPreviewAvatar()->id = 502;
    // The id 502 was written straight into the preview avatar, past any tap, so the head list has
    // to be refreshed before its mark moves to index 1.
    view->AvatarPage()->RefreshHeadSelect(true);
    Tap(view->GetItem(view->GetItem("HeadPage"), "Toggle_1"));
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(Marked(view, "HeadSelectNode", 4), std::vector<int>{1});
    view->GetItem("Preview")->SetActive(false);
    // Cell 0 is unmarked at this point because the preview holds 502, so the tap counts as a
    // choice. The preview was hidden by hand first, so seeing it again comes from this tap.
    Tap(Cell(view, "HeadSelectNode", 0));
    EXPECT_EQ(Marked(view, "HeadSelectNode", 4), std::vector<int>{0});
    EXPECT_TRUE(Shows(view, "Preview"));
    EXPECT_FALSE(Shows(view, "Button"));
    EXPECT_FALSE(Shows(view, "ButtonConfirm"));
}

TEST_F(AvatarPageTest, CancelGoesBackToTheRoleAvatar) {
    GameSettingView* view = OpenPage();
    ASSERT_NE(view, nullptr);
    // Both the head and the frame are changed before the cancel, so the checks below cover the
    // return of each.
    Tap(Cell(view, "HeadSelectNode", 1));
    Tap(view->GetItem(view->GetItem("HeadPage"), "Toggle_2"));
    StepUntil([] { return false; }, 3);
    Tap(Cell(view, "FrameSelectNode", 1));
    EXPECT_EQ(Shown(view, "Frame"), 4605);

    // The node named Button is the cancel button; ButtonConfirm is the one that saves.
    Tap(view->GetItem(view->GetItem("HeadPage"), "Button"));
    const auto preview = view->AvatarPage()->GetPreviewAvatar();
    EXPECT_EQ(std::tuple(preview->type, preview->id, preview->cgId, preview->frameId), std::tuple(kProfile, 501, -1, 601));
    EXPECT_FALSE(Shows(view, "Preview"));
    EXPECT_FALSE(Shows(view, "Button"));
    EXPECT_FALSE(Shows(view, "ButtonConfirm"));
    EXPECT_EQ(Shown(view, "PortraitImage"), 4601);
    EXPECT_EQ(Shown(view, "Frame"), 4604);
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(Marked(view, "FrameSelectNode", 2), std::vector<int>{0}) << "the frame cells run again";
    // The frame list was in front during the cancel, so the head list is brought back and given
    // its steps before its mark is read.
    Tap(view->GetItem(view->GetItem("HeadPage"), "Toggle_1"));
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(Marked(view, "HeadSelectNode", 4), std::vector<int>{0});
}

TEST_F(AvatarPageTest, TheSavedAvatarLeadsTheListAndTheTipShows) {
    GameSettingView* view = OpenPage();
    ASSERT_NE(view, nullptr);
    Tap(Cell(view, "HeadSelectNode", 2));
    ASSERT_TRUE(Shows(view, "ButtonConfirm"));
    Tap(view->GetItem(view->GetItem("HeadPage"), "ButtonConfirm"));
    EXPECT_TRUE(Shows(view, "ButtonConfirm")) << "nothing changes before the reply";

    auto ack = std::make_shared<pb::PBAvatarSetACK>();
    // The reply repeats what was previewed: card 100 with art 1001 in the unchanged frame 601.
    ack->avatar = Avatar(1, 100, 1001, 601);
    mUser->OnPBAvatarSetACK(ack);
    ASSERT_FALSE(mUser->ListAvatar().empty());
    // Art 1001 was the third choice when the page opened, and the reply moves it to the front of
    // the list.
    EXPECT_EQ(mUser->ListAvatar()[0]->cgId, 1001);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Saved"});
    EXPECT_FALSE(Shows(view, "Preview"));
    EXPECT_FALSE(Shows(view, "Button"));
    EXPECT_FALSE(Shows(view, "ButtonConfirm"));
    EXPECT_EQ(Shown(view, "PortraitImage"), 4602);
    StepUntil([] { return false; }, 3);
    // The head cells are refreshed so that they follow the new order. The marked art 1001 then
    // sits at index 0, where it was at index 2 before the save.
    view->AvatarPage()->RefreshHeadSelect(true);
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(Marked(view, "HeadSelectNode", 4), std::vector<int>{0}) << "the new avatar leads";
}

// A role avatar without a frame marks no frame cell.
class AvatarPageNoFrameTest : public AvatarPageTest {
protected:
    // No frame row or item has the id -1, so no cell can match it.
    int32_t RoleFrame() override { return -1; }
};

TEST_F(AvatarPageNoFrameTest, NoFrameCellIsMarked) {
    GameSettingView* view = OpenPage();
    ASSERT_NE(view, nullptr);
    Tap(view->GetItem(view->GetItem("HeadPage"), "Toggle_2"));
    StepUntil([] { return false; }, 3);
    // Marked also comes back empty when there are no cells, so the second frame cell must be shown
    // to exist before the empty result means anything.
    ASSERT_NE(Cell(view, "FrameSelectNode", 1), nullptr);
    EXPECT_TRUE(Marked(view, "FrameSelectNode", 2).empty());
}

}  // namespace

namespace {

// The saved avatar on the real road: the whole preview avatar reaches a game server on 127.0.0.1.
class AvatarSaveTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        testsupport::TableFixture tables(mPackaged);
        ASSERT_TRUE(tables.Load());
        // A fatal failure inside the login helper would return only from the helper. The wrapper
        // makes SetUp stop as well.
        ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->uid = "4711";
        role->avatar = Avatar(kProfile, 501, -1, 601);
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
        NormalCircleList::RegisterComponent();
        engine::GameObject* tmpl = engine::Template::LoadText(testsupport::ViewPackage::WithSampleAssets(mPackaged, CommittedTemplate()), "ui/uisetting.json");
        ASSERT_NE(tmpl, nullptr);
        mRoot = engine::Instantiate(tmpl, nullptr, false);
        mView = mRoot->AddComponent<GameSettingView>();
        mView->Init(std::any());
    }
    // This runs even when SetUp stopped early, so the root may still be null. The view is
    // destroyed at once, before the models are cleared and the network is taken down.
    void TearDown() override {
        if (mRoot) engine::DestroyImmediate(mRoot);
        ModelManager::ClearAll();
        NetTest::TearDown();
    }
    engine::GameObject* mRoot = nullptr;
    GameSettingView* mView = nullptr;
};

TEST_F(AvatarSaveTest, ASaveSendsTheFrameChosenBeforeTheHead) {
    // A bare object takes the place of a tapped list cell. The test owns it and destroys it at the
    // end.
    engine::GameObject* cell = engine::GameObject::Create("cell");
    auto frame = std::make_shared<tvrtemplate::FRAME>();
    frame->id = 602;
    // The explicit pointer to a const FRAME picks the overload for frames; the next call passes an
    // avatar and reaches the one for heads.
    mView->AvatarPage()->SelectPreviewHead(cell, std::shared_ptr<const tvrtemplate::FRAME>(frame));
    mView->AvatarPage()->SelectPreviewHead(cell, Avatar(1, 100, 1002, -1));
    mView->AvatarPage()->OnClickButtonSaveAvatar(nullptr);
    // The request has to cross the socket, so the test steps until the server has recorded it.
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBAvatarSetREQ").empty(); }));
    auto sent = SentOf("PBAvatarSetREQ");
    ASSERT_EQ(sent.size(), 1u);
    auto req = tvrprotocol::Decode<pb::PBAvatarSetREQ>(*sent[0].env->payload);
    ASSERT_TRUE(req.Ok());
    ASSERT_NE(req.value->avatar, nullptr);
    // The head was given with frame -1, yet 602 arrives: the head choice replaced type, id and
    // cgId and kept the frame chosen before it.
    EXPECT_EQ(std::tuple(req.value->avatar->type, req.value->avatar->id, req.value->avatar->cgId, req.value->avatar->frameId),
              std::tuple(1, 100, 1002, 602));
    engine::DestroyImmediate(cell);
}

}  // namespace
}  // namespace uitest
