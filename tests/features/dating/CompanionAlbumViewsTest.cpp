// The companion album's pages on their committed templates, with the album's progress coming
// from a game server on 127.0.0.1: the character list, the event list with its tabs, replays and
// chests, and the red-dot model's answers for the album's kinds.
#include "features/dating/AccompanyFixture.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/charactermodel/AccompanyEventType.h"
#include "features/dating/AccompanyViewParts.h"
#include "features/dating/Company_Album_CharactorListModel.h"
#include "features/dating/Company_Album_CharactorListView.h"
#include "features/dating/Company_Album_EventListView.h"
#include "features/lobbystate/RedDotModel.h"
#include "features/phone/PhoneSystemView.h"
#include "features/reddot/RedDotComp.h"
#include "features/DrawnOver.h"
#include "features/ShownCells.h"
#include "protocol/messages/ActivityMessages.h"
#include "support/ModuleLocks.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/dialogs/UIItemPreview.h"
#include "ui/input/EventTriggerClick.h"

namespace accompanytest {
namespace {

using client::Company_Album_CharactorListView;
using client::Company_Album_EventListView;
using client::ERedDotType;
using AlbumModel = client::Company_Album_CharactorListModel;
using AlbumCc = pb::PBCcAllDataNOTIFY;
using AlbumReview = std::map<uint32_t, std::vector<uint32_t>>;

// Companion album 11 is character 7 ("Nora"), first in the album, at the market (31: events 301
// to 303, the event reward after 2 of them, the choice reward after 3), the park (32: 304, 305,
// the event reward after 3) and the pier (33: 306); its progress tiers stand at 3 and 8 events.
// The other companions (12 on) follow in sort order; album 13's character has no PEOPLE row.
// Event 301 plays pre-story "P1" (option set 41) then its one ending "E1"; 302 has two endings.
class CompanionAlbumViewsTest : public AccompanyTest {
protected:
    // Counts Nora too, so 7 gives albums 11 to 17 for characters 7 to 13. It is virtual because
    // AddRows reads it while filling the tables, which lets a derived fixture shrink the album
    // without repeating the rows. Nora's own row is added whatever the count is.
    virtual uint32_t CompanionCount() { return 7; }
    // Rows are lists of column number and value, so a wrong number is no compile error: the value
    // simply lands in another column. A fixture that needs more rows overrides this and calls it
    // first, as the long-place fixture does.
    void AddRows() override {
        // The album's unlock, locked until a test opens it.
        testsupport::AddModuleRow(*mTables, client::RedDotModel::kAlbumModule);
        using testsupport::UInt32s;
        // A view takes two entries, a factory under its VIEW_NAME and a dialog row with an id of
        // its own. The dialogs a tap leads to are registered along with the album's pages:
        // claiming a tier opens the collection confirm, a locked chest opens the item preview, and
        // the phone is the start of the entry test.
        Factory<Company_Album_CharactorListView>(Company_Album_CharactorListView::VIEW_NAME);
        AddDialog(9880, Company_Album_CharactorListView::VIEW_NAME);
        Factory<Company_Album_EventListView>(Company_Album_EventListView::VIEW_NAME);
        AddDialog(9881, Company_Album_EventListView::VIEW_NAME);
        Factory<client::UICommonCollectionConfirm>(client::UICommonCollectionConfirm::VIEW_NAME);
        AddDialog(9882, client::UICommonCollectionConfirm::VIEW_NAME);
        Factory<client::UIItemPreview>(client::UIItemPreview::VIEW_NAME);
        AddDialog(9883, client::UIItemPreview::VIEW_NAME);
        Factory<client::PhoneSystemView>(client::PhoneSystemView::VIEW_NAME);
        AddDialog(9884, client::PhoneSystemView::VIEW_NAME);
        auto& people = mTables->Table("ccpeople.bytes");
        // Columns 2 to 5 are the album id, the character id, the sort order and the places.
        // Columns 6 and 7 run in parallel: the tier at 3 events gives gift 51 and the tier at 8
        // gives gift 52, so a tier added to one list needs its gift in the other.
        people.AddRow({{2, 11u}, {3, 7u}, {4, 1u}, {5, UInt32s{31, 32, 33}}, {6, UInt32s{3, 8}}, {7, UInt32s{51, 52}}});
        // Starts at 1 because Nora is number 0. For i = 1 this makes album 12, character 8, order
        // 2. These companions have the pier as their single place, and its single event 306 is why
        // their total reads 1.
        for (uint32_t i = 1; i < CompanionCount(); ++i)
            people.AddRow({{2, 11u + i}, {3, 7u + i}, {4, 1u + i}, {5, UInt32s{33}}, {6, UInt32s{1}}, {7, UInt32s{51}}});
        for (uint32_t i = 0; i < CompanionCount(); ++i) {
            // Leaves character 9 of album 13 without a row and without a name text, for the test
            // of a missing character. With a count of 2 the loop ends before it gets here.
            if (i == 2) continue;
            // Column 3 holds the id of the name's text, not the name: character 8 points at text
            // 8501, which the next line sets to "Friend 1".
            mTables->Table("people.bytes").AddRow({{2, 7u + i}, {3, 8500u + i}, {7, 9500u + i}});
            mTables->Text(8500 + i, i == 0 ? std::string("Nora") : "Friend " + std::to_string(i));
        }
        auto& places = mTables->Table("ccplace.bytes");
        // After the place id, order, name text and events come two pairs of threshold and gift: 2
        // events for gift 53, then 3 for gift 54. Nora's usual progress has two market events
        // done, so the first reward can be claimed and the second cannot.
        places.AddRow({{2, 31u}, {3, 1u}, {4, 8601u}, {5, UInt32s{301, 302, 303}}, {6, 2u}, {7, 53u}, {8, 3u}, {9, 54u}});
        // The threshold of 3 is higher than the two events listed. With both of them done the park
        // is still one short, and the preview and red-dot tests count on that locked chest.
        places.AddRow({{2, 32u}, {3, 2u}, {4, 8602u}, {5, UInt32s{304, 305}}, {6, 3u}, {7, 53u}, {8, 3u}, {9, 54u}});
        places.AddRow({{2, 33u}, {3, 3u}, {4, 8603u}, {5, UInt32s{306}}, {6, 1u}, {7, 53u}, {8, 1u}, {9, 54u}});
        mTables->Text(8601, "Market").Text(8602, "Park").Text(8603, "Pier");
        auto& gifts = mTables->Table("ccgift.bytes");
        gifts.AddRow({{2, 51u}, {3, UInt32s{6}}, {4, UInt32s{4}}, {5, UInt32s{100}}});
        // Columns 3, 4 and 5 are parallel lists with one position for each item, so they must stay
        // equally long. Gift 52 is the one with two positions.
        gifts.AddRow({{2, 52u}, {3, UInt32s{6, 6}}, {4, UInt32s{4, 3}}, {5, UInt32s{200, 5}}});
        gifts.AddRow({{2, 53u}, {3, UInt32s{6}}, {4, UInt32s{3}}, {5, UInt32s{10}}});
        gifts.AddRow({{2, 54u}, {3, UInt32s{6}}, {4, UInt32s{3}}, {5, UInt32s{20}}});
        AddEvent({.id = 301, .people = 7, .preStory = "P1", .endStories = {"E1"}});
        AddEvent({.id = 302, .people = 7, .preStory = "P2", .endStories = {"E2a", "E2b"}});
        // These events get no end stories, so a replay of one holds its pre-story alone, as the
        // replay of 304 shows with {"P304"}.
        for (uint32_t id : {303u, 304u, 305u, 306u}) AddEvent({.id = id, .people = 7, .preStory = "P" + std::to_string(id)});
        // Column 6 is the option set of the story. The replay of 301 finds set 41 through the name
        // "P1"; "P2" has no story row at all, and so 302 replays under set 0.
        mTables->Table("story.bytes").AddRow({{2, 700u}, {3, "P1"}, {4, 1u}, {6, 41u}});
        mTables->Table("story.bytes").AddRow({{2, 701u}, {3, "P304"}, {4, 1u}, {6, 1000u}});
        mTables->Text(577, "Outings with {0}").Text(578, "{0}: outing reward").Text(579, "{0}: choice reward");
        // An event's title is the text at 8000 plus its id, so 8301 belongs to event 301. The
        // long-place fixture builds its titles by the same sum.
        mTables->Text(1084, "Finish this outing first").Text(8301, "Breakfast at the market");
    }
    static std::shared_ptr<AlbumModel> Album() { return client::ModelManager::GetRequired<AlbumModel>(); }
    // Builds one companion's progress as the server sends it, keyed by the character id and not by
    // the album id: Nora is 7 here but 11 when a page is opened. The step is the number of tiers
    // already claimed. Events keep the order they are given in, which the option set test relies
    // on when it takes position 2 for event 304.
    static std::shared_ptr<AlbumCc::PBCcInfo> Cc(uint32_t people, uint32_t step, std::vector<std::pair<uint32_t, std::vector<uint32_t>>> events) {
        auto info = std::make_shared<AlbumCc::PBCcInfo>();
        info->people = people;
        info->award_step = step;
        for (auto& [id, choices] : events) {
            auto e = std::make_shared<AlbumCc::PBCcEventInfo>();
            e->event_id = id;
            e->choice_list = choices;
            info->event_list.push_back(e);
        }
        return info;
    }
    // Nora: 301 with two options chosen, 302 with none, the park's two and the pier's one; five done.
    void PushNora(uint32_t step = 0) {
        AlbumCc all;
        // Event 303 is the one left out, which gives 5 done of 6 in the album and 2 of 3 at the
        // market. Event 302 is listed with no choices, so it counts as done although nothing was
        // chosen in it.
        all.cc_info = {Cc(7, step, {{301, {1, 2}}, {302, {}}, {304, {1}}, {305, {2}}, {306, {3}}})};
        Push(all);
    }
    // The meaning of the last value follows the type: for type 1 it is the tier's number counted
    // from 1, for type 2 the place id. A test must hand this to ReplyTo before it taps the chest,
    // or the request has no prepared answer.
    static pb::PBCcRewardACK RewardAck(uint32_t people, uint32_t type, uint32_t param) {
        pb::PBCcRewardACK ack;
        ack.people = people;
        ack.type = type;
        ack.type_param = param;
        return ack;
    }
    Company_Album_CharactorListView* ShowList() {
        ui()->Show(Company_Album_CharactorListView::VIEW_NAME, std::any());
        return Open<Company_Album_CharactorListView>(Company_Album_CharactorListView::VIEW_NAME);
    }
    Company_Album_EventListView* ShowEvents(uint32_t ccPeopleId) {
        // std::any keeps the exact type it is given. The parameter turns a caller's plain 11 into
        // a uint32_t before it is wrapped; wrapping the literal directly would store an int, which
        // a cast to uint32_t does not accept.
        ui()->Show(Company_Album_EventListView::VIEW_NAME, std::any(ccPeopleId));
        auto* view = Open<Company_Album_EventListView>(Company_Album_EventListView::VIEW_NAME);
        Wait(0.2f);  // the event list fills its cells at the end of a frame
        return view;
    }
    static std::string TextIn(engine::GameObject* root, const std::string& name) {
        engine::GameObject* go = client::accompanyview::Child(root, name);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    static bool Shown(engine::GameObject* root, const std::string& name) {
        engine::GameObject* go = client::accompanyview::Child(root, name);
        // Reads the object's own flag and ignores its parents. A missing object counts as not
        // shown, so an expected false alone does not prove the part exists; the cell checks pair
        // it with the opposite half being shown.
        return go && go->activeSelf();
    }
    // Calls the click handler directly, with no hit test, so a tap also reaches an object that is
    // hidden or covered. The ASSERTs in here end just this function, which is why callers wrap it
    // in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Tap(engine::GameObject* go) {
        Wait(0.7f);  // past the click's repeat interval
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<client::EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
        Wait(0.1f);
    }
    static engine::GameObject* Slot(Company_Album_CharactorListView* view, int i) {
        // The slot is borrowed from the view and must not be kept past it. The index is not
        // checked: it has to lie inside the list, and a negative one would turn into a huge
        // size_t.
        return view->GetUIRoot()->listCharactor[static_cast<size_t>(i)].get();
    }
    static engine::GameObject* Cell(Company_Album_EventListView* view, int i) {
        // Cells are found by name, and the name is the event's position in the selected place. The
        // result is null for a position with no cell in view. Look a cell up again after changing
        // the tab or scrolling, since the same object may then serve another event.
        return client::accompanyview::Child(view->GetUIRoot()->ScrollViewEvent.get(), std::to_string(i));
    }
    static engine::GameObject* Tab(Company_Album_EventListView* view, int i) { return view->GetToggleByIndex(i); }
};

class CompanionAlbumFewTest : public CompanionAlbumViewsTest {
protected:
    // Leaves albums 11 and 12, so slots 2 to 5 of the six have no companion.
    uint32_t CompanionCount() override { return 2; }
};

// ---- the character list

TEST_F(CompanionAlbumFewTest, FewerThanSixCompanionsFillTheFirstSlotsAndAnEmptySlotOpensNothing) {
    PushNora();
    auto* view = ShowList();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextIn(Slot(view, 0), "NameText"), "Nora");
    // Counted over the whole album: two at the market, two in the park and one at the pier. The
    // total below is 3 + 2 + 1 from the tables, with 303 the one still to do.
    EXPECT_EQ(TextIn(Slot(view, 0), "CountValueText"), "5");
    EXPECT_EQ(TextIn(Slot(view, 0), "CountTotalText"), "6");
    EXPECT_EQ(TextIn(Slot(view, 1), "NameText"), "Friend 1");
    EXPECT_EQ(TextIn(Slot(view, 1), "CountValueText"), "0") << "no server data: none completed";
    EXPECT_EQ(TextIn(Slot(view, 1), "CountTotalText"), "1");
    for (int i = 2; i < 6; ++i) {
        EXPECT_EQ(TextIn(Slot(view, i), "NameText"), "") << "slot " << i << " stays as laid out";
        EXPECT_TRUE(Slot(view, i)->activeSelf());
    }
    // A companion's slot shows its count, "Outings 5 / 6"; a slot without one shows no count and
    // no lone separator.
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* count = client::accompanyview::Child(Slot(view, i), "CountTextNode");
        ASSERT_NE(count, nullptr) << "slot " << i;
        // Asks for the state in the hierarchy, so the count also counts as hidden when a parent of
        // it is switched off.
        EXPECT_EQ(count->activeInHierarchy(), i < 2) << "slot " << i;
    }
    EXPECT_EQ(TextIn(Slot(view, 1), "SlashLine"), "/");
    // The slots' badges watch the companion by its album id.
    auto* dot = Slot(view, 0)->GetComponent<client::RedDotComp>();
    ASSERT_NE(dot, nullptr);
    ASSERT_EQ(dot->settings.size(), 1u);
    EXPECT_EQ(dot->settings[0].type, ERedDotType::Company_Album_ShowPointByCCPeopleId);
    const std::any param = dot->settings[0].param;
    // The pointer form of any_cast returns null when the stored type differs, which stops the test
    // with a clear failure. The value form used next would throw instead.
    ASSERT_NE(std::any_cast<uint32_t>(&param), nullptr);
    EXPECT_EQ(std::any_cast<uint32_t>(param), 11u);
    // Tap itself insists on a click component, so this empty slot does receive the click. That no
    // page opens is the handler's answer and not the lack of one.
    ASSERT_NO_FATAL_FAILURE(Tap(Slot(view, 3)));
    EXPECT_FALSE(IsOpen(Company_Album_EventListView::VIEW_NAME));
    ASSERT_NO_FATAL_FAILURE(Tap(Slot(view, 1)));
    auto* events = Open<Company_Album_EventListView>(Company_Album_EventListView::VIEW_NAME);
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->GetCCPeopleId(), 12u);
}

TEST_F(CompanionAlbumViewsTest, MoreThanSixShowTheFirstSixAndAMissingCharacterStillOpensItsPage) {
    auto* view = ShowList();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextIn(Slot(view, 0), "NameText"), "Nora");
    // Nothing was pushed in this test, so the count falls back to 0 while the total of 6 still
    // comes from the tables.
    EXPECT_EQ(TextIn(Slot(view, 0), "CountValueText"), "0");
    EXPECT_EQ(TextIn(Slot(view, 0), "CountTotalText"), "6");
    EXPECT_EQ(TextIn(Slot(view, 1), "NameText"), "Friend 1");
    EXPECT_EQ(TextIn(Slot(view, 2), "NameText"), "") << "album 13 has no PEOPLE row";
    EXPECT_EQ(TextIn(Slot(view, 5), "NameText"), "Friend 5");
    for (int i = 0; i < 6; ++i) EXPECT_NE(TextIn(Slot(view, i), "NameText"), "Friend 6") << "the seventh is not shown";
    // The missing row blanks the name and nothing more: the slot still stands for album 13 and
    // passes that id on.
    ASSERT_NO_FATAL_FAILURE(Tap(Slot(view, 2)));
    auto* events = Open<Company_Album_EventListView>(Company_Album_EventListView::VIEW_NAME);
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->GetCCPeopleId(), 13u);
}

// ---- the event list

TEST_F(CompanionAlbumViewsTest, ThePlacesFillTheFirstTabsAndTheSelectedPlaceStacksItsEvents) {
    PushNora();
    auto* view = ShowEvents(11);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "HeadTitleText"), "Outings with Nora");
    const char* names[] = {"Market", "Park", "Pier"};
    const char* counts[] = {"2/3", "2/2", "1/1"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        for (const char* part : {"Off", "On"}) {
            engine::GameObject* half = client::accompanyview::Child(Tab(view, i), part);
            // Both halves must carry the same texts, whichever of them is on show, because a
            // change of tab merely swaps the halves.
            EXPECT_EQ(TextIn(half, "Label"), names[i]);
            EXPECT_EQ(TextIn(half, "Label (1)"), counts[i]);
        }
        auto* dot = Tab(view, i)->GetComponent<client::RedDotComp>();
        ASSERT_NE(dot, nullptr);
        ASSERT_EQ(dot->settings.size(), 1u);
        EXPECT_EQ(dot->settings[0].type, ERedDotType::Company_Album_ShowPointByCCPeopleIdAndCCPlaceId);
        const std::any param = dot->settings[0].param;
        const auto* bundle = std::any_cast<std::shared_ptr<client::Bundle>>(&param);
        // Tests two things: that the parameter holds a shared Bundle, and that the pointer inside
        // it is not null. Both are needed before the values are read below.
        ASSERT_TRUE(bundle && *bundle);
        EXPECT_EQ((*bundle)->GetValue<uint32_t>("ccPeopleId"), 11u);
        // Works because the three place ids are consecutive and in tab order: tab 2 expects 33. A
        // place with an id out of line would need a list here.
        EXPECT_EQ((*bundle)->GetValue<uint32_t>("ccPlaceId"), 31u + static_cast<uint32_t>(i));
    }
    for (int i = 3; i < 6; ++i) EXPECT_EQ(TextIn(client::accompanyview::Child(Tab(view, i), "Off"), "Label"), "") << "tab " << i;
    // The market: 301 with two options open, 302 completed with none, 303 not done.
    EXPECT_EQ(view->GetNowSelectIndex(), 0);
    engine::GameObject* first = Cell(view, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextIn(first, "TitleText"), "Breakfast at the market");
    EXPECT_TRUE(Shown(first, "EventOpen"));
    EXPECT_FALSE(Shown(first, "EventClosed"));
    // Event 301 was pushed with options 1 and 2. The icons are numbered from 1, so k = 2 is
    // Icon_3, the option not yet chosen.
    const bool open[3] = {true, true, false};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Shown(client::accompanyview::Child(first, "Icon_" + std::to_string(k + 1)), "IconOpen"), open[k]) << k;
    // Completed and open are different things: 302 is done but has no choices, so its cell looks
    // the same as that of 303, which is not done. What tells them apart is a tap.
    for (int i : {1, 2}) {
        ASSERT_NE(Cell(view, i), nullptr);
        EXPECT_FALSE(Shown(Cell(view, i), "EventOpen")) << i;
        EXPECT_TRUE(Shown(Cell(view, i), "EventClosed")) << i;
    }
    // Stacked top-down by their parts' heights (open and closed 200) and the list's spacing 10.
    EXPECT_FLOAT_EQ(first->transform()->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(Cell(view, 1)->transform()->localPosition().y, -210.0f);
    EXPECT_FLOAT_EQ(Cell(view, 2)->transform()->localPosition().y, -420.0f);
    // The park: its two events, the list's third cell gone from view.
    Tab(view, 1)->GetComponent<engine::Toggle>()->SetIsOn(true);
    Wait(0.2f);
    EXPECT_EQ(view->GetNowSelectIndex(), 1);
    ASSERT_NE(Cell(view, 1), nullptr);
    EXPECT_TRUE(Shown(Cell(view, 0), "EventOpen"));
    // The market had three cells. This would still find the old one if the switch to the park's
    // two events left it in place.
    EXPECT_EQ(Cell(view, 2), nullptr);
}

// A place tab shows one of its halves: "On" while it is the selected place, "Off" otherwise; each
// shown label is seen, none printed over the other half's. The progress chest's count, slash and
// total stand apart.
TEST_F(CompanionAlbumViewsTest, EachPlaceTabShowsTheHalfOfItsStateAndTheChestsNumbersStandApart) {
    // Set before the page is shown, because what can be seen, and how many tabs fit, depends on
    // the size of the screen.
    engine::Screen::SetResolution(1080, 1920);
    PushNora();
    auto* view = ShowEvents(11);
    ASSERT_NE(view, nullptr);
    for (int selected : {0, 1}) {
        SCOPED_TRACE(selected);
        // The first round selects the tab the page already opens on, and the second moves on to
        // the next. Together they check both halves of both tabs in either state.
        Tab(view, selected)->GetComponent<engine::Toggle>()->SetIsOn(true);
        Wait(0.2f);
        ASSERT_EQ(view->GetNowSelectIndex(), selected);
        // (The layout shows the first two tabs.)
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            engine::GameObject* on = client::accompanyview::Child(Tab(view, i), "On");
            engine::GameObject* off = client::accompanyview::Child(Tab(view, i), "Off");
            ASSERT_TRUE(on && off);
            EXPECT_EQ(on->activeInHierarchy(), i == selected);
            EXPECT_EQ(off->activeInHierarchy(), i != selected);
            engine::GameObject* shown = i == selected ? on : off;
            for (const char* label : {"Label", "Label (1)"})
                EXPECT_EQ(featuretest::WhyNotSeen(client::accompanyview::Child(shown, label)), "") << label;
        }
    }
    for (const char* part : {"ChestIcon_3_ValueText", "ChestIcon_3_TotalText"}) {
        engine::GameObject* number = view->GetItem(part);
        ASSERT_NE(number, nullptr) << part;
        // WhyNotSeen gives the reason a label cannot be seen, or an empty string when it can, so a
        // failure prints the cause.
        EXPECT_EQ(featuretest::WhyNotSeen(number), "") << part;
    }
}

TEST_F(CompanionAlbumViewsTest, ACompletedEventReplaysWithItsChoicesAndAnUncompletedOneShowsTheTip) {
    PushNora();
    auto* view = ShowEvents(11);
    ASSERT_NE(view, nullptr);
    // Position 2 of the market is event 303, the one missing from the pushed progress.
    ASSERT_NO_FATAL_FAILURE(Tap(Cell(view, 2)));
    EXPECT_TRUE(mStories.empty());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Finish this outing first"}));
    // 301: its pre-story and its one ending, the choices under its option set.
    ASSERT_NO_FATAL_FAILURE(Tap(Cell(view, 0)));
    ASSERT_EQ(mStories.size(), 1u);
    auto story = mStories[0];
    EXPECT_EQ(story->GetValue<int32_t>("storySource"), 4);
    EXPECT_EQ(story->GetValue<uint32_t>("storySourceId"), 0u);
    // The order matters, as the stories play in the order of this list: pre-story first, ending
    // after it.
    EXPECT_EQ(story->GetValue<std::vector<std::string>>("storyId"), (std::vector<std::string>{"P1", "E1"}));
    EXPECT_EQ(story->GetValue<client::AccompanyEventType>("eventType"), client::AccompanyEventType::DataEvent);
    EXPECT_EQ(story->GetValue<AlbumReview>("review_selectList"), (AlbumReview{{41, {1, 2}}}));
    EXPECT_EQ(Album()->m_SelectedOptions2_EventId, 301u);
    // Options are numbered from 1 and looked up in the pushed choices {1, 2}, so 2 is found and 3
    // is not. The answer is about the event's record and not about the story just replayed.
    EXPECT_TRUE(Album()->isAlreadyCompleteOption(301, 2));
    EXPECT_FALSE(Album()->isAlreadyCompleteOption(301, 3));
    // 302: two endings replay only the pre-story; no option set found, so set 0 with no choices.
    ASSERT_NO_FATAL_FAILURE(Tap(Cell(view, 1)));
    ASSERT_EQ(mStories.size(), 2u);
    EXPECT_EQ(mStories[1]->GetValue<std::vector<std::string>>("storyId"), (std::vector<std::string>{"P2"}));
    EXPECT_EQ(mStories[1]->GetValue<AlbumReview>("review_selectList"), (AlbumReview{{0, {}}}));
    EXPECT_EQ(Album()->m_SelectedOptions2_EventId, 302u);
}

TEST_F(CompanionAlbumViewsTest, AnOptionSetOfThousandIsLeftOutOfTheReplaysChoices) {
    // A record that holds set 1000 (the story tables' "no option set") replays with no choices.
    PushNora();
    // This is looked up by album id, although the server's data is keyed by character. The pointer
    // leads to the model's own record, so the write below changes what the page will replay.
    auto info = Album()->GetPBCcInfobByCCPeopleId(11);
    ASSERT_NE(info, nullptr);
    // Guards the fixed position 2: if the pushed order changed, the test would otherwise alter
    // another event and could pass for the wrong reason.
    ASSERT_EQ(info->event_list[2]->event_id, 304u);
    EXPECT_EQ(info->event_list[2]->option_id, 0u) << "the story rows' 1000 is skipped";
    // Set by hand because the model has already skipped the 1000 while taking in the data and left
    // 0. Without this line the replay would not meet a 1000 at all.
    info->event_list[2]->option_id = 1000;
    auto* view = ShowEvents(11);
    ASSERT_NE(view, nullptr);
    Tab(view, 1)->GetComponent<engine::Toggle>()->SetIsOn(true);
    Wait(0.2f);
    ASSERT_NO_FATAL_FAILURE(Tap(Cell(view, 0)));
    ASSERT_EQ(mStories.size(), 1u);
    EXPECT_EQ(mStories[0]->GetValue<std::vector<std::string>>("storyId"), (std::vector<std::string>{"P304"}));
    // Event 304 does have a choice, {1}, so the empty map comes from the option set. It also
    // differs from the replay of 302, where set 0 stays in the map with an empty list.
    EXPECT_TRUE(mStories[0]->GetValue<AlbumReview>("review_selectList").empty());
}

TEST_F(CompanionAlbumViewsTest, ClaimingATierRedrawsTheProgressChestFromTheReply) {
    ReplyTo("PBCcRewardREQ", RewardAck(7, 1, 1));
    PushNora();
    auto* view = ShowEvents(11);
    ASSERT_NE(view, nullptr);
    auto* ui = view->GetUIRoot();
    // Five done, the first tier at 3: claimable.
    EXPECT_TRUE(ui->Progress_CanReceive->activeSelf());
    EXPECT_FALSE(ui->Progress_CanNotReceive->activeSelf());
    EXPECT_FALSE(ui->Progress_AlreadyReceive->activeSelf());
    EXPECT_EQ(TextOf(view, "ChestIcon_3_ValueText"), "5");
    EXPECT_EQ(TextOf(view, "ChestIcon_3_TotalText"), "3");
    EXPECT_FLOAT_EQ(ui->TaskProgress->GetComponent<engine::Slider>()->value(), 1.0f) << "5 of 3, held at the bar's end";
    ASSERT_NO_FATAL_FAILURE(Tap(ui->Progress_CanReceive.get()));
    // The request travels over a socket to the test's server, so it has to be waited for and
    // cannot be read right after the tap.
    auto sent = WaitSent<pb::PBCcRewardREQ>("PBCcRewardREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->people, 7u);
    EXPECT_EQ(sent[0]->type, 1u);
    // The tier asked for is one past the claimed step: step 0 asks for tier 1.
    EXPECT_EQ(sent[0]->type_param, 1u);
    ASSERT_TRUE(Wait([&] { return ui->Progress_CanNotReceive->activeSelf(); }, 2)) << "the reply redraws the page";
    EXPECT_FALSE(ui->Progress_CanReceive->activeSelf());
    EXPECT_EQ(TextOf(view, "ChestIcon_3_ValueText"), "5");
    // The count does not start again for the next tier. The same 5 events are now measured against
    // 8, which puts the bar at 5/8 = 0.625.
    EXPECT_EQ(TextOf(view, "ChestIcon_3_TotalText"), "8");
    EXPECT_NEAR(ui->TaskProgress->GetComponent<engine::Slider>()->value(), 5.0f / 8.0f, 1e-5);
    EXPECT_TRUE(ui->CommonText_Next->activeSelf());
    EXPECT_FALSE(ui->CommonText_AllFinish->activeSelf());
    EXPECT_TRUE(IsOpen(client::UICommonCollectionConfirm::VIEW_NAME)) << "the tier's gift is shown";
    // The locked tier previews its gift (52: two items).
    ASSERT_NO_FATAL_FAILURE(Tap(ui->Progress_CanNotReceive.get()));
    EXPECT_TRUE(Wait([this] { return IsOpen(client::UIItemPreview::VIEW_NAME); }, 1));
}

TEST_F(CompanionAlbumViewsTest, WithEveryTierClaimedTheBarIsFullAndBothNumbersAreTheCount) {
    // Step 2 equals the number of tiers. The step alone decides this state: 5 events are fewer
    // than the 8 of the second tier, yet the page shows that tier as received.
    PushNora(2);
    auto* view = ShowEvents(11);
    ASSERT_NE(view, nullptr);
    auto* ui = view->GetUIRoot();
    EXPECT_TRUE(ui->Progress_AlreadyReceive->activeSelf());
    EXPECT_FALSE(ui->Progress_CanReceive->activeSelf());
    EXPECT_FALSE(ui->Progress_CanNotReceive->activeSelf());
    EXPECT_FLOAT_EQ(ui->TaskProgress->GetComponent<engine::Slider>()->value(), 1.0f);
    EXPECT_FALSE(ui->CommonText_Next->activeSelf());
    EXPECT_TRUE(ui->CommonText_AllFinish->activeSelf());
    EXPECT_EQ(TextOf(view, "ChestIcon_3_ValueText"), "5");
    // With no next tier to name, the total repeats the count: it reads 5 and not the last tier's
    // 8.
    EXPECT_EQ(TextOf(view, "ChestIcon_3_TotalText"), "5");
}

TEST_F(CompanionAlbumViewsTest, ThePlaceChestClaimsItsEventRewardThenStandsForTheChoiceReward) {
    ReplyTo("PBCcRewardREQ", RewardAck(7, 2, 31));
    PushNora();
    auto* view = ShowEvents(11);
    ASSERT_NE(view, nullptr);
    auto* ui = view->GetUIRoot();
    // The market: two done of the two its event reward needs.
    EXPECT_TRUE(ui->Option_CanReceive->activeSelf());
    EXPECT_FALSE(ui->Option_CanNotReceive->activeSelf());
    EXPECT_EQ(TextOf(view, "RewardCommonText"), "Market: outing reward");
    ASSERT_NO_FATAL_FAILURE(Tap(ui->Option_CanReceive.get()));
    auto sent = WaitSent<pb::PBCcRewardREQ>("PBCcRewardREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->type, 2u);
    // A place claim carries the place id, where a tier claim carries the tier's number.
    EXPECT_EQ(sent[0]->type_param, 31u);
    ASSERT_TRUE(Wait([&] { return ui->Option_CanNotReceive->activeSelf(); }, 2));
    EXPECT_FALSE(ui->Option_CanReceive->activeSelf());
    EXPECT_EQ(TextOf(view, "RewardCommonText"), "Market: choice reward");
    // The model moved on to the second reward by itself. Its threshold is 3, and the market has
    // two events done and two options chosen, so it stays locked.
    EXPECT_EQ(Album()->IsCanReceiveOptionReward(11, 31), client::Company_Album_RewardReceiveType::CanNotReceiveChoice);
    // Locked for the choice reward: a tap previews nothing.
    client::UIManager::GetInstance()->Close(client::UICommonCollectionConfirm::VIEW_NAME);
    ASSERT_NO_FATAL_FAILURE(Tap(ui->Option_CanNotReceive.get()));
    // There is no event to wait for when nothing should happen, so this gives a wrongly opened
    // preview a fixed time to appear.
    Wait(0.3f);
    EXPECT_FALSE(IsOpen(client::UIItemPreview::VIEW_NAME));
    // The park still waits for its event reward (3 needed, 2 done): its tap previews gift 53.
    Tab(view, 1)->GetComponent<engine::Toggle>()->SetIsOn(true);
    Wait(0.2f);
    // The same chest objects now stand for the park. The locked part was already active for the
    // market, so it is this text that proves the redraw.
    EXPECT_EQ(TextOf(view, "RewardCommonText"), "Park: outing reward");
    EXPECT_TRUE(ui->Option_CanNotReceive->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(ui->Option_CanNotReceive.get()));
    EXPECT_TRUE(Wait([this] { return IsOpen(client::UIItemPreview::VIEW_NAME); }, 1));
}

// Album 20 is character 30 ("Ivy"), with one place (34) of twelve events, 311 to 322, more than
// the list's window shows at once.
class CompanionAlbumLongPlaceTest : public CompanionAlbumViewsTest {
protected:
    void AddRows() override {
        // Runs first so that the views, gifts and shared texts exist. The new companion refers to
        // gifts 51, 53 and 54 from there, and its order of 20 puts it behind the others.
        CompanionAlbumViewsTest::AddRows();
        using testsupport::UInt32s;
        mTables->Table("ccpeople.bytes").AddRow({{2, 20u}, {3, 30u}, {4, 20u}, {5, UInt32s{34}}, {6, UInt32s{1}}, {7, UInt32s{51}}});
        mTables->Table("people.bytes").AddRow({{2, 30u}, {3, 8530u}});
        mTables->Text(8530, "Ivy").Text(8604, "Garden");
        UInt32s events;
        for (uint32_t id = 311; id <= 322; ++id) {
            events.push_back(id);
            // The story is named after the event, so 314 replays "P314". A cell that kept its
            // former event would give itself away by the story name.
            AddEvent({.id = id, .people = 30, .preStory = "P" + std::to_string(id)});
            mTables->Text(8000 + id, "Outing " + std::to_string(id));
        }
        mTables->Table("ccplace.bytes").AddRow({{2, 34u}, {3, 4u}, {4, 8604u}, {5, events}, {6, 1u}, {7, 53u}, {8, 1u}, {9, 54u}});
    }
};

TEST_F(CompanionAlbumLongPlaceTest, ACellReusedForAnotherEventShowsStacksAndReplaysThatEvent) {
    // Four of the twelve done: 311, 314, 319 and 322, all but 314 with options chosen, which
    // open their cells.
    const bool done[12] = {true, false, false, true, false, false, false, false, true, false, false, true};
    // Positions count from event 311, so index 8 is 319. Index 3 is where this differs from the
    // list above: 314 is done without choices, so its cell stays closed but still replays.
    const bool open[12] = {true, false, false, false, false, false, false, false, true, false, false, true};
    AlbumCc all;
    all.cc_info = {Cc(30, 0, {{311, {1}}, {314, {}}, {319, {2}}, {322, {1, 2}}})};
    Push(all);
    auto* view = ShowEvents(20);
    ASSERT_NE(view, nullptr);
    engine::GameObject* scroll = view->GetUIRoot()->ScrollViewEvent.get();
    // The objects are kept to compare identities after the scroll. Names would not do, as a reused
    // cell takes the name of its new position.
    const std::vector<engine::GameObject*> before = featuretest::ShownCells(scroll);
    ASSERT_FALSE(before.empty());
    // If all twelve fitted, no cell would need to be reused and the rest of the test would prove
    // nothing.
    ASSERT_LT(before.size(), 12u) << "the window holds only some of the events";
    EXPECT_EQ(before.front()->name(), "0");

    // On the vertical axis 0 is the bottom of the content, so this jumps straight to the last
    // events without passing through the ones between.
    scroll->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(0.0f);
    Wait(0.2f);
    const std::vector<engine::GameObject*> after = featuretest::ShownCells(scroll);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back()->name(), "11") << "scrolled to the end";
    int reused = 0;
    size_t replays = 0;
    for (engine::GameObject* cell : after) {
        const int i = std::stoi(cell->name());
        SCOPED_TRACE(i);
        reused += std::find(before.begin(), before.end(), cell) != before.end() ? 1 : 0;
        EXPECT_EQ(TextIn(cell, "TitleText"), "Outing " + std::to_string(311 + i));
        EXPECT_EQ(Shown(cell, "EventOpen"), open[i]);
        // Stacked below the cells above it: open and closed parts 200, the list's spacing 10.
        float above = 0;
        // Each cell above adds 200 for its part and 10 of spacing. Cell 11 therefore stands at
        // -2310, as if the cells scrolled out of view were still there.
        for (int k = 0; k < i; ++k) above += 210.0f;
        EXPECT_FLOAT_EQ(cell->transform()->localPosition().y, -above);
        // A tap replays the event the cell shows now, or says it is not done yet.
        const size_t tips = Tips().size();
        ASSERT_NO_FATAL_FAILURE(Tap(cell));
        if (done[i]) {
            // The expected number goes up inside the comparison, so this tap must add exactly one
            // story. In the other branch the number stays, and a stray replay would be noticed.
            ASSERT_EQ(mStories.size(), ++replays);
            EXPECT_EQ(mStories.back()->GetValue<std::vector<std::string>>("storyId"), (std::vector<std::string>{"P" + std::to_string(311 + i)}));
            EXPECT_EQ(Album()->m_SelectedOptions2_EventId, 311u + static_cast<uint32_t>(i));
        } else {
            EXPECT_EQ(mStories.size(), replays);
            EXPECT_EQ(Tips().size(), tips + 1);
        }
    }
    EXPECT_GT(reused, 0) << "cells of the first window serve other events";
    // Keeps the loop from passing on tips alone. The last cell is 322, which is done, so at least
    // one replay has to happen.
    EXPECT_GT(replays, 0u);
}

TEST_F(CompanionAlbumViewsTest, BackClosesEachPageByItsOwnName) {
    auto* list = ShowList();
    ASSERT_NE(list, nullptr);
    auto* events = ShowEvents(11);
    ASSERT_NE(events, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(events->GetUIRoot()->ButtonBack.get()));
    EXPECT_TRUE(Wait([this] { return !IsOpen(Company_Album_EventListView::VIEW_NAME); }, 1));
    // Checked before the list's back button is used: the pointer taken at the start is good only
    // while that page is still open.
    EXPECT_TRUE(IsOpen(Company_Album_CharactorListView::VIEW_NAME));
    ASSERT_NO_FATAL_FAILURE(Tap(list->GetUIRoot()->ButtonBack.get()));
    EXPECT_TRUE(Wait([this] { return !IsOpen(Company_Album_CharactorListView::VIEW_NAME); }, 1));
}

TEST_F(CompanionAlbumViewsTest, ThePhonesAlbumEntryOpensTheCharacterList) {
    PushNora();
    ui()->Show(client::PhoneSystemView::VIEW_NAME, std::any());
    auto* phone = Open<client::PhoneSystemView>(client::PhoneSystemView::VIEW_NAME);
    ASSERT_NE(phone, nullptr);
    // If the phone's page had no item of this name, Tap would report the null before using it.
    ASSERT_NO_FATAL_FAILURE(Tap(phone->GetItem("Company_Album")));
    auto* list = Open<Company_Album_CharactorListView>(Company_Album_CharactorListView::VIEW_NAME);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(TextIn(Slot(list, 0), "CountValueText"), "5");
}

// ---- the red-dot model

TEST_F(CompanionAlbumViewsTest, TheRedDotModelAnswersTheAlbumsKindsFromTheAlbum) {
    auto dots = client::ModelManager::GetRequired<client::RedDotModel>();
    // Wraps the pair of ids in the form the place kind reads. Both are stored as uint32_t, the
    // type under which the tabs' own bundles are read.
    auto placeOf = [](uint32_t people, uint32_t place) {
        auto bundle = std::make_shared<client::Bundle>();
        bundle->SetValue("ccPeopleId", people);
        bundle->SetValue("ccPlaceId", place);
        return std::any(bundle);
    };
    // No progress yet: no place chest can be claimed.
    EXPECT_FALSE(dots->GetRedDot(ERedDotType::Company_Album_ShowPointByCCPeopleId, std::any(11u)));
    PushNora();
    EXPECT_TRUE(dots->GetRedDot(ERedDotType::Company_Album_ShowPointByCCPeopleIdAndCCPlaceId, placeOf(11, 31)));
    EXPECT_FALSE(dots->GetRedDot(ERedDotType::Company_Album_ShowPointByCCPeopleIdAndCCPlaceId, placeOf(11, 32)));
    // One claimable place is enough for the companion's dot. Here the market has its 2 of 2 and
    // the pier its 1 of 1, while the park is one short.
    EXPECT_TRUE(dots->GetRedDot(ERedDotType::Company_Album_ShowPointByCCPeopleId, std::any(11u)));
    // Album 12 shares the pier with Nora, but her finished event 306 does not count for it:
    // progress belongs to the character.
    EXPECT_FALSE(dots->GetRedDot(ERedDotType::Company_Album_ShowPointByCCPeopleId, std::any(12u)));
    EXPECT_FALSE(dots->GetRedDot(ERedDotType::Company_Album_ShowPointByCCPeopleId, std::any(11))) << "a signed id is the wrong shape";
    // A bare id is not the bundle this kind expects, so the answer is false, even though the same
    // id lights the companion's dot.
    EXPECT_FALSE(dots->GetRedDot(ERedDotType::Company_Album_ShowPointByCCPeopleIdAndCCPlaceId, std::any(11u)));
    // The whole album's dot: the model answers from the album; the badge waits for module 7.
    EXPECT_EQ(dots->GetRedDot(ERedDotType::Company_Album_ShowPointByAllCCPeople, std::any()), 1);
    testsupport::LockModule(client::RedDotModel::kAlbumModule, true);
    // The answer is the same with the module locked, so a caller that wants the dot hidden until
    // the unlock must check the module itself.
    EXPECT_EQ(dots->GetRedDot(ERedDotType::Company_Album_ShowPointByAllCCPeople, std::any()), 1);
}

}  // namespace
}  // namespace accompanytest
