// The card album's screens on their committed templates: the character slots, the photo sets
// by quality and evolution, the big photo and the choice of lobby pictures.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "config/tables/rows/CharacterTables.h"
#include "core/ModelManager.h"
#include "engine/base/Application.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "features/DrawnOver.h"
#include "engine/ui/Toggle.h"
#include "features/card/CardCG.h"
#include "features/drawcard/AlbumBigPhotoOpenParam.h"
#include "features/drawcard/AlbumBigPhotoView.h"
#include "ui/widgets/ScrollPage.h"
#include "features/drawcard/AlbumCharacterView.h"
#include "features/drawcard/AlbumPhotoSetView.h"
#include "features/drawcard/AlbumModel.h"
#include "features/player/UserDataModel.h"
#include "features/settings/AlbumSettingView.h"
#include "protocol/messages/RoleMessages.h"
#include "support/ViewPackage.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"

namespace drawcardtest {
namespace {

using client::AlbumCharacterView;

// Drives the album dialogs as a player would: table rows and a card history go in, a view is shown
// through the UI manager, and the checks read its nodes or click them. AlbumViewTest holds the
// shared helpers; AlbumPhotoSetTest and AlbumBigPhotoTest add their own data and dialog. Where a
// click should open another screen, a probe dialog stands in and the test reads the opening
// parameter kept in the queue. The tests keep one order: factories, dialog rows and table rows,
// then Start(), then the history where one is needed, then Show() and Open(). Dialog factories and
// models outlive a fixture, so TearDown resets both.
class AlbumViewTest : public uitest::DialogTest {
protected:
    // Leaves Start() to the derived fixture or the test, which still has rows to add. Clearing the
    // models first keeps a card history from an earlier test out of the counts.
    void SetUp() override {
        DialogTest::SetUp();
        client::ModelManager::ClearAll();
        AlbumFactory<AlbumCharacterView>(AlbumCharacterView::VIEW_NAME);
        AddDialog(9701, AlbumCharacterView::VIEW_NAME);
        // Only the factory is set here; the photo set's dialog row comes from AlbumPhotoSetTest,
        // while the character tests use a probe row for the screen they open.
        AlbumFactory<client::AlbumPhotoSetView>(client::AlbumPhotoSetView::VIEW_NAME);
        // The photo set's template gives each photo the card picture component with its background.
        client::CardCG::RegisterComponent();
    }
    // Takes back each factory registered through the helpers by setting it to null. Without this a
    // later test in the same process could get this fixture's dialog class or probe for the same
    // view name.
    void TearDown() override {
        for (const std::string& name : mAlbumProbes) client::UIPaths::SetDialogFactory(name, nullptr);
        client::ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    template <class T>
    void AlbumFactory(const std::string& name) {
        // The lambda captures nothing: the dialog class is fixed by T, so the factory stays valid
        // after this call returns.
        client::UIPaths::SetDialogFactory(name, [](engine::GameObject* go) -> client::UIDialog* { return go->AddComponent<T>(); });
        mAlbumProbes.push_back(name);
    }
    // A view that records its opening parameter in place of the real one.
    void AddAlbumProbe(uint32_t rowId, const std::string& name) {
        // The real screen never runs under this name, so a test checks which parameter was passed
        // without needing that screen's data or template.
        client::UIPaths::SetDialogFactory(name, [](engine::GameObject* go) -> client::UIDialog* {
            return go->AddComponent<uitest::ProbeDialog>();
        });
        mAlbumProbes.push_back(name);
        // The config row and the template below must carry the same asset number, or the view
        // would have no template to load. Row 9702 gives 10302 and row 9704 gives 10304.
        const uint32_t asset = 600 + rowId;
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                {.id = rowId, .name = name, .sortBase = 400, .type = 4, .orientation = 1, .asset = asset});
        mViews->Template(static_cast<int>(asset), name, "{\"name\": \"" + name + "\"}");
        mOwnViews.insert(name);
    }
    // PEOPLE: id 2, name 3, is_lovelevel 4; CHARACTER: id 2, people 3, cg1 5, cg2 6, quality 7.
    void AddPeople(uint32_t id, uint32_t love, const std::string& name) {
        // The name column holds a text id, not the name: people 10 points at text 7010, which the
        // next line fills. Both lines must use the same offset.
        mTables->Table("people.bytes").AddRow({{2, id}, {3, 7000u + id}, {4, love}});
        mTables->Text(7000 + id, name);
    }
    void AddCard(uint32_t id, uint32_t people, uint32_t quality) {
        // The two pictures get separate ids derived from the card: card 101 has 50101 before
        // evolution and 60101 after it.
        mTables->Table("character.bytes").AddRow({{1, 1u}, {2, id}, {3, people}, {5, 50000u + id}, {6, 60000u + id}, {7, quality}});
    }
    // Feeds the model through its notification handler instead of setting its state. Ids are the
    // owned cards, starIds those that reached full star; a second call replaces the first history.
    static void AlbumHistory(std::vector<uint32_t> ids, std::vector<uint32_t> starIds) {
        auto notify = std::make_shared<tvrprotocol::PBHistoryCardsNOTIFY>();
        notify->ids = std::move(ids);
        notify->starIds = std::move(starIds);
        client::ModelManager::GetRequired<client::UserDataModel>()->OnHistoryCardsNotify(notify);
    }
    // The opening parameter of a queued view as a number; -1 when not queued or not a number.
    int64_t OpenedWith(const std::string& name) {
        if (!ui()->IsInQueue(name)) return -1;
        // The pointer form of any_cast gives null on another type instead of throwing, so a
        // parameter stored as a plain int reads as -1. The int64_t result keeps -1 apart from any
        // uint32_t value, including the 0 of the combined entry.
        const auto* id = std::any_cast<uint32_t>(&ui()->FindView(name)->externParam);
        return id ? static_cast<int64_t>(*id) : -1;
    }
    static std::string AlbumTextUnder(client::UIDialog* dialog, engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = dialog->GetItem(parent, name);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Null means either no frame or a frame without a click component; a slot without an entry is
    // recognised by it.
    static client::EventTriggerClick* AlbumFrameClick(client::UIDialog* dialog, engine::GameObject* slot) {
        engine::GameObject* frame = dialog->GetItem(slot, "Frame");
        return frame ? frame->GetComponent<client::EventTriggerClick>() : nullptr;
    }
    // A click on the named node under `parent` (the parent itself without a name), after frames
    // enough for the repeat interval.
    void AlbumClickUnder(client::UIDialog* dialog, engine::GameObject* parent, const char* name) {
        // The condition is never true, so all 12 frames run. Clicks made one after another through
        // this helper therefore do not fall within the repeat interval.
        StepUntil([] { return false; }, 12);
        engine::GameObject* go = name ? dialog->GetItem(parent, name) : parent;
        ASSERT_NE(go, nullptr) << (name ? name : "node");
        // The component is called directly, with no hit test, so this does not show that the node
        // can be reached on the screen. The ASSERT macros require this helper to return void.
        auto* click = go->GetComponent<client::EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    // Names registered by AlbumFactory as well as by AddAlbumProbe; TearDown walks this list, so a
    // factory set without adding its name here would stay behind.
    std::vector<std::string> mAlbumProbes;
};

TEST_F(AlbumViewTest, CharacterSlotsShowTheFirstEntriesAndOpenTheirPhotoSets) {
    AddAlbumProbe(9702, AlbumCharacterView::AlbumPhotoSet);
    // Five own entries and the combined one for the template's four slots.
    for (uint32_t id = 10; id <= 50; id += 10) AddPeople(id, 1, "P" + std::to_string(id));
    // With is_lovelevel 0 this character has no entry of its own; card 601 goes to the combined
    // entry, sixth in the list and so beyond the four slots.
    AddPeople(60, 0, "Other");
    for (auto [id, people, quality] : std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{
             {101, 10, 5}, {102, 10, 3}, {103, 10, 1}, {201, 20, 4}, {601, 60, 5}})
        AddCard(id, people, quality);
    Start();
    AlbumHistory({101, 601}, {});
    ui()->Show(AlbumCharacterView::VIEW_NAME, std::any());
    auto* view = Open<AlbumCharacterView>(AlbumCharacterView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    engine::Transform* content = view->GetItem("Content")->transform();
    ASSERT_EQ(content->childCount(), 4);
    // Name, owned, total. P10 has three cards, but 103 is of quality 1 and not counted, which
    // leaves 101 and 102, with only 101 owned: 1 of 2. P20 has 201, not owned: 0 of 1. P30 and P40
    // have no cards.
    const std::vector<std::tuple<std::string, std::string, std::string>> slots{
        {"P10", "1", "2"}, {"P20", "0", "1"}, {"P30", "0", "0"}, {"P40", "0", "0"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* slot = content->GetChild(i)->gameObject();
        EXPECT_EQ(AlbumTextUnder(view, slot, "NameText"), std::get<0>(slots[static_cast<size_t>(i)]));
        EXPECT_EQ(AlbumTextUnder(view, slot, "CountValueText"), std::get<1>(slots[static_cast<size_t>(i)]));
        EXPECT_EQ(AlbumTextUnder(view, slot, "CountTotalText"), std::get<2>(slots[static_cast<size_t>(i)]));
    }
    AlbumClickUnder(view, content->GetChild(1)->gameObject(), "Frame");
    EXPECT_EQ(OpenedWith(AlbumCharacterView::AlbumPhotoSet), 20);
    // Without a child name the click goes to the button node itself.
    AlbumClickUnder(view, view->GetItem("ButtonBack"), nullptr);
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(AlbumCharacterView::VIEW_NAME); }));
}

TEST_F(AlbumViewTest, SpareSlotsKeepTheirSceneAndTheCombinedSlotOpensWithZero) {
    AddAlbumProbe(9702, AlbumCharacterView::AlbumPhotoSet);
    AddPeople(10, 1, "Nora");
    // Both is_lovelevel 2 and 0 lead to the combined entry, so the list has two entries: Nora,
    // then the combined one in the second slot.
    AddPeople(60, 2, "Bea");
    AddPeople(70, 0, "Guest");
    for (auto [id, people, quality] : std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{
             {101, 10, 5}, {601, 60, 5}, {602, 60, 2}, {701, 70, 3}})
        AddCard(id, people, quality);
    Start();
    AlbumHistory({602, 701}, {});
    ui()->Show(AlbumCharacterView::VIEW_NAME, std::any());
    auto* view = Open<AlbumCharacterView>(AlbumCharacterView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    engine::Transform* content = view->GetItem("Content")->transform();
    engine::GameObject* combined = content->GetChild(1)->gameObject();
    // The combined entry gathers 601, 602 and 701 from two characters; the history holds 602 and
    // 701, hence 2 of 3.
    EXPECT_EQ(AlbumTextUnder(view, combined, "CountValueText"), "2");
    EXPECT_EQ(AlbumTextUnder(view, combined, "CountTotalText"), "3");
    EXPECT_EQ(AlbumTextUnder(view, combined, "NameText"), "") << "the scene's label stays";
    EXPECT_EQ(AlbumTextUnder(view, content->GetChild(0)->gameObject(), "NameText"), "Nora");
    // The third slot has no entry: its scene content stays and its frame takes no click.
    engine::GameObject* spare = content->GetChild(2)->gameObject();
    EXPECT_EQ(AlbumTextUnder(view, spare, "CountTotalText"), "0");
    EXPECT_EQ(AlbumFrameClick(view, spare), nullptr);
    AlbumClickUnder(view, combined, "Frame");
    // A real zero was passed: a view that had not opened would give -1 here.
    EXPECT_EQ(OpenedWith(AlbumCharacterView::AlbumPhotoSet), 0);
}

// The slots show the entries' names and counts; their covers are the scene's, one picture a slot
// (the sample package's four), each seen inside its slot's frame, which is drawn over it.
TEST_F(AlbumViewTest, EachSlotShowsACoverOfItsOwnInsideItsFrame) {
    // Four separate sprites, one for each id, registered before Start(). If slots shared a
    // picture, the set of sprites below would be smaller than the number of slots.
    for (int id = 19995; id <= 19998; ++id)
        mViews->Asset(id, "sprite", "ui/album/cover" + std::to_string(id) + ".json", R"({"width": 8, "height": 8, "color": "#8FB8E0FF"})");
    engine::Screen::SetResolution(1080, 1920);  // the design's size: the slots on the screen
    AddPeople(10, 1, "Nora");
    AddCard(101, 10, 4);
    Start();
    ui()->Show(AlbumCharacterView::VIEW_NAME, std::any());
    auto* view = Open<AlbumCharacterView>(AlbumCharacterView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    StepUntil([] { return false; }, 5);
    engine::Transform* content = view->GetItem("Content")->transform();
    // Compares sprites by address, so two slots count as different only when they hold different
    // sprite objects.
    std::set<const engine::Sprite*> covers;
    for (int i = 0; i < content->childCount(); ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* slot = content->GetChild(i)->gameObject();
        engine::GameObject* cover = view->GetItem(slot, "Cover");
        ASSERT_NE(cover, nullptr);
        auto* image = cover->GetComponent<engine::Image>();
        ASSERT_TRUE(image && image->sprite());
        covers.insert(image->sprite().get());
        EXPECT_EQ(featuretest::WhyNotSeen(cover), "");
        // Siblings are drawn in index order, so the lower index puts the cover beneath the frame.
        EXPECT_LT(cover->transform()->GetSiblingIndex(), view->GetItem(slot, "Frame")->transform()->GetSiblingIndex());
    }
    EXPECT_EQ(covers.size(), static_cast<size_t>(content->childCount())) << "a cover a slot";
}

// Character 10: four SR cards (101 to 104) and seven R cards (111 to 117), no SSR; owned all but
// 102, only 101 at full star.
class AlbumPhotoSetTest : public AlbumViewTest {
protected:
    using PhotoSet = client::AlbumPhotoSetView;
    // The rows must be in place before Start() and the history before Show(), since the tests read
    // the counts straight from the opened view. If the view does not open, the fatal assertion
    // here keeps the test body from running with a null mSet.
    void SetUp() override {
        AlbumViewTest::SetUp();
        AddDialog(9703, PhotoSet::VIEW_NAME);
        AddAlbumProbe(9704, PhotoSet::AlbumPhoto);
        AddPeople(10, 1, "Nora");
        for (uint32_t id = 101; id <= 104; ++id) AddCard(id, 10, 4);
        for (uint32_t id = 111; id <= 117; ++id) AddCard(id, 10, 3);
        Start();
        AlbumHistory({101, 103, 104, 111, 112, 113, 114, 115, 116, 117}, {101});
        // The type is spelled out because std::any keeps the exact type: a bare 10 would be stored
        // as an int, and a cast to uint32_t would not find it.
        ui()->Show(PhotoSet::VIEW_NAME, std::any(uint32_t{10}));
        mSet = Open<PhotoSet>(PhotoSet::VIEW_NAME);
        ASSERT_NE(mSet, nullptr);
    }
    // Switches a section or an evolution state through the toggle itself, so the view reacts
    // through its own listener.
    void Turn(const std::string& toggle) {
        auto* t = mSet->GetItem(toggle)->GetComponent<engine::Toggle>();
        ASSERT_NE(t, nullptr) << toggle;
        t->SetIsOn(true);
        StepUntil([] { return false; }, 3);  // the list lays its rows out at the end of a frame
    }
    // The photo slot of a live row ("0", "1", ...) on the page of that section.
    engine::GameObject* Photo(const std::string& page, const std::string& row, int slot) {
        // Content is looked up below the section's own page, so a node of the same name on another
        // page is not taken. A row that does not exist gives null, which the tests use to find the
        // end of the list.
        engine::GameObject* content = mSet->GetItem(mSet->GetItem(page), "Content");
        engine::GameObject* line = content ? mSet->GetItem(content, row) : nullptr;
        return line ? line->transform()->GetChild(slot)->gameObject() : nullptr;
    }
    // Null stands for "no big photo was opened", and also for a parameter of another type. The
    // returned pointer shares ownership, so it stays usable after the view closes.
    std::shared_ptr<client::AlbumBigPhotoOpenParam> BigPhotoParam() {
        if (!ui()->IsInQueue(PhotoSet::AlbumPhoto)) return nullptr;
        const auto* open = std::any_cast<std::shared_ptr<client::AlbumBigPhotoOpenParam>>(&ui()->FindView(PhotoSet::AlbumPhoto)->externParam);
        return open ? *open : nullptr;
    }
    // A missing node counts as not shown. Only the node's own flag is read, not whether its
    // parents are active.
    static bool Shown(engine::GameObject* go) { return go && go->activeSelf(); }
    PhotoSet* mSet = nullptr;
};

// The view starts on SSR, and this character has no card of quality 5, so the counts are 0 of 0.
// Switching to SR gives 3 of 4, as 102 is not owned.
TEST_F(AlbumPhotoSetTest, OpensOnAnEmptySsrSectionWithTheOwnSectionsAndTheEvolutionToggles) {
    EXPECT_TRUE(Shown(mSet->GetItem("NoneText")));
    EXPECT_EQ(TextOf(mSet, "CountValueText"), "0");
    EXPECT_EQ(TextOf(mSet, "CountTotalText"), "0");
    EXPECT_TRUE(Shown(mSet->GetItem("EvolutionToggle")));
    EXPECT_TRUE(Shown(mSet->GetItem("Toggle_SSR")));
    EXPECT_FALSE(Shown(mSet->GetItem("Toggle_N"))) << "the N section belongs to the combined entry";
    Turn("Toggle_SR");
    EXPECT_FALSE(Shown(mSet->GetItem("NoneText")));
    EXPECT_EQ(TextOf(mSet, "CountValueText"), "3");
    EXPECT_EQ(TextOf(mSet, "CountTotalText"), "4");
    EXPECT_TRUE(Shown(mSet->GetItem("Page_SR")));
    EXPECT_FALSE(Shown(mSet->GetItem("Page_SSR")));
}

// Rows and slots count from 0: 111 to 113 fill row "0", 114 to 116 row "1", and 117 stands alone
// in row "2". The two unused slots of that row exist but are switched off.
TEST_F(AlbumPhotoSetTest, SevenCardsAtThreeARowFillThreeRowsTheLastWithOnePhoto) {
    Turn("Toggle_R");
    EXPECT_NE(Photo("Page_R", "2", 0), nullptr);
    EXPECT_EQ(Photo("Page_R", "3", 0), nullptr);
    EXPECT_TRUE(Shown(Photo("Page_R", "2", 0)));
    EXPECT_FALSE(Shown(Photo("Page_R", "2", 1)));
    EXPECT_FALSE(Shown(Photo("Page_R", "2", 2)));
    EXPECT_TRUE(Shown(Photo("Page_R", "1", 2)));
}

TEST_F(AlbumPhotoSetTest, ALockedPictureIsMarkedAndOpensNothingAndTheBigPhotoListsOnlyUnlockedOnes) {
    Turn("Toggle_SR");
    // Before evolution card 102 is locked; a click on the fourth card opens the third picture.
    EXPECT_TRUE(Shown(mSet->GetItem(Photo("Page_SR", "0", 1), "NotHave_Before")));
    EXPECT_FALSE(Shown(mSet->GetItem(Photo("Page_SR", "0", 2), "NotHave_Before")));
    AlbumClickUnder(mSet, Photo("Page_SR", "0", 1), nullptr);
    EXPECT_EQ(BigPhotoParam(), nullptr) << "a locked picture does not open";
    AlbumClickUnder(mSet, Photo("Page_SR", "1", 0), nullptr);
    auto open = BigPhotoParam();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->pictures.size(), 3u);
    // The index counts within the unlocked list 101, 103, 104, not within the cards on the page:
    // 104 is the fourth card but has index 2.
    EXPECT_EQ(open->currentIndex, 2);
    // The first big photo has to leave the queue, or BigPhotoParam() would still find its
    // parameter and the later check that nothing opened would fail.
    ui()->Close(PhotoSet::AlbumPhoto);
    StepUntil([&] { return !IsOpen(PhotoSet::AlbumPhoto); });
    // After evolution only 101 reached full star: 103 is owned but marked and does not open.
    Turn("Toggle_1");
    EXPECT_EQ(TextOf(mSet, "CountValueText"), "1");
    engine::GameObject* owned = Photo("Page_SR", "0", 2);
    // The two states have separate markers: NotHave for a card without full star after evolution,
    // NotHave_Before for a card not owned before it. Only the one for the current state may show.
    EXPECT_TRUE(Shown(mSet->GetItem(owned, "NotHave")));
    EXPECT_FALSE(Shown(mSet->GetItem(owned, "NotHave_Before")));
    EXPECT_FALSE(Shown(mSet->GetItem(Photo("Page_SR", "0", 0), "NotHave")));
    AlbumClickUnder(mSet, owned, nullptr);
    EXPECT_EQ(BigPhotoParam(), nullptr);
    // Pressing the state already shown changes nothing.
    Turn("Toggle_1");
    EXPECT_EQ(TextOf(mSet, "CountValueText"), "1");
}

class AlbumBigPhotoTest : public AlbumViewTest {
protected:
    using BigPhoto = client::AlbumBigPhotoView;
    // Calls Start() itself because these tests need no people, cards or history: the pages come
    // from the opening parameter alone.
    void SetUp() override {
        AlbumViewTest::SetUp();
        AlbumFactory<BigPhoto>(BigPhoto::VIEW_NAME);
        AddDialog(9705, BigPhoto::VIEW_NAME);
        Start();
    }
    // Opens on `index` of `count` pages without pictures (nothing to preload).
    BigPhoto* OpenBigPhoto(size_t count, int32_t index) {
        auto open = std::make_shared<BigPhoto::OpenParam>();
        // Null entries keep the page count while leaving out the images, so the view can open
        // without picture assets.
        open->pictures.assign(count, nullptr);
        open->currentIndex = index;
        open->fromPosition = {100, 50, 0};
        ui()->Show(BigPhoto::VIEW_NAME, std::any(open));
        return Open<BigPhoto>(BigPhoto::VIEW_NAME);
    }
    // Counts only direct children that are switched on, so an inactive child of Content is not
    // taken for a page.
    static int ActivePages(BigPhoto* view) {
        engine::Transform* content = view->GetItem("Content")->transform();
        int shown = 0;
        for (int i = 0; i < content->childCount(); ++i) shown += content->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(AlbumBigPhotoTest, OpensOnTheAskedPageOfOnePagePerPictureWithTheTemplateSetAside) {
    BigPhoto* view = OpenBigPhoto(3, 2);
    ASSERT_NE(view, nullptr);
    Frames(2);
    EXPECT_EQ(ActivePages(view), 3) << "an absent picture still gets a page";
    engine::Transform* prefabAt = view->gameObject()->transform()->Find("_PhotoPrefab");
    ASSERT_NE(prefabAt, nullptr) << "a direct child of the root";
    engine::GameObject* prefab = prefabAt->gameObject();
    EXPECT_FALSE(prefab->activeSelf());
    auto* pager = view->GetItem("ScrollView")->GetComponent<client::ScrollPage>();
    ASSERT_NE(pager, nullptr);
    // Page indexes start at 0, so index 2 of three pages is the last one.
    EXPECT_EQ(pager->currentPageIndex(), 2);
    // The preload list names only the present pictures' images.
    auto open = std::make_shared<BigPhoto::OpenParam>();
    tvrtemplate::PICTURE picture;
    picture.cg = 15001;
    // The list holds plain pointers and owns nothing, so the local picture must outlive the
    // parameter's use. Of the two entries the null one is skipped, which leaves one preload item
    // with asset 15001.
    open->pictures = {nullptr, &picture};
    const auto preload = view->GetPreloadList(std::any(open));
    ASSERT_EQ(preload.size(), 1u);
    EXPECT_EQ(preload[0].assetId, 15001);
    EXPECT_EQ(preload[0].assetType, engine::AssetKind::Sprite);
    EXPECT_TRUE(view->GetPreloadList(std::any(std::make_shared<BigPhoto::OpenParam>())).empty());
}

TEST_F(AlbumBigPhotoTest, AClickWhileGrowingDoesNothingAndAClickAfterShrinksAndCloses) {
    BigPhoto* view = OpenBigPhoto(1, 0);
    ASSERT_NE(view, nullptr);
    // The early click proves something only while the photo is still growing, so the test stops
    // here if it is not.
    ASSERT_TRUE(view->IsScaling());
    // Calls the handler directly, since AlbumClickUnder first runs 12 frames and the growth could
    // be over by then.
    view->OnPhotoClick(nullptr);
    Frames(6);  // 0.2 s: still growing
    EXPECT_TRUE(view->IsScaling());
    // At the same pace as the 6 frames above these add 0.4 s, 0.6 s in all, by which time the
    // growth has ended.
    Frames(12);
    EXPECT_FALSE(view->IsScaling());
    EXPECT_TRUE(IsOpen(BigPhoto::VIEW_NAME)) << "the early click was ignored";
    engine::GameObject* page = view->GetItem("Content")->transform()->GetChild(0)->gameObject();
    AlbumClickUnder(view, page, "Image");
    // Closing waits for the photo to shrink, so the view is given up to 30 frames to go.
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(BigPhoto::VIEW_NAME); }, 30));
}

TEST_F(AlbumViewTest, TheAlbumSettingViewClosesOnItsMask) {
    // Registered in the test, as no other test opens this view; the helper records the name, so
    // TearDown still removes the factory.
    AlbumFactory<client::AlbumSettingView>(client::AlbumSettingView::VIEW_NAME);
    AddDialog(9706, client::AlbumSettingView::VIEW_NAME);
    AddCard(9, 0, 2);
    Start();
    ui()->Show(client::AlbumSettingView::VIEW_NAME, std::any());
    auto* view = Open<client::AlbumSettingView>(client::AlbumSettingView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    Click(view, "Image_Mask");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(client::AlbumSettingView::VIEW_NAME); }));
}

}  // namespace
}  // namespace drawcardtest
