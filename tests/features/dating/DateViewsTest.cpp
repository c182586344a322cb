// The dating views on their committed templates, on a client logged in to a game server on
// 127.0.0.1, frames on the stepped clock: the character selection, the section unlock pop-up
// and the chapter view, with the section openings crossing the socket.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/PointerDriver.h"
#include "engine/base/Application.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/ControlsShown.h"
#include "features/dating/AccompanyFixture.h"
#include "features/dating/DateModel.h"
#include "features/dating/DateSelectChapterView.h"
#include "features/dating/DateSelectCharacterView.h"
#include "features/dating/DateUnlockSectionView.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/player/IconFactory.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/player/InnerLinkModel.h"
#include "support/ModuleLocks.h"
#include "support/TempDir.h"
#include "ui/effects/UIBlurImage.h"
#include "ui/framework/UILogicView.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"

namespace accompanytest {
namespace {

using client::DateModel;
using client::DateSelectChapterView;
using client::DateSelectCharacterView;
using client::DateUnlockSectionView;
using testsupport::UInt32s;

// Characters, in list order (DATE: 2 id, 5 person, 6 order, 7 level, 8 stage, 9 favour level,
// 10 instances), all person 7:
//   slot 0, 1: instances 11, 12 and 13;  slot 1, 2: from level 5, stage 777 (no row), level 3;
//   slot 2, 3: stage 777, favour level 3; slot 3, 5: instance 14 alone; slot 4, 4: favour level 3.
// Sections (SECTION: 2 id, 5 cards, 6 awakened, 7 favour level, 8 stage, 9 to 11 price, 12 and
// 13 stories): 11 {101 free, 102 five of nothing}, 12 {121 three of item 2/4001}, 13 {131
// stage 777}, 14 {141 cards 1701 and 1702, awakened entries 2 and 1}.
constexpr uint32_t kDateRedBackground = 8790;

class DateViewsTest : public AccompanyTest {
protected:
    void AddRows() override {
        Factory<DateSelectCharacterView>(DateSelectCharacterView::VIEW_NAME);
        Factory<DateUnlockSectionView>(DateUnlockSectionView::VIEW_NAME);
        Factory<DateSelectChapterView>(DateSelectChapterView::VIEW_NAME);
        AddPanel(9830, DateSelectCharacterView::VIEW_NAME);
        AddDialog(9831, DateUnlockSectionView::VIEW_NAME);
        AddDialog(9832, DateSelectChapterView::VIEW_NAME);
        mViews->Asset(static_cast<int>(kDateRedBackground), "sprite", "ui/date_red.json",
                      R"({"width": 16, "height": 9, "color": "#D02020FF"})");
        // Dating's unlock (module 6), open unless a test locks it.
        testsupport::AddModuleRow(*mTables, DateModel::MODULE_DATE);
        AddFavourLevels();
        // The card icon the unlock pop-up's slots show.
        mViews->Template(4501, "IconCard", testsupport::SourceFile("data/Assets/ui/icons/IconCard.json"));
        mTables->Table("people.bytes").AddRow({{2, 7u}, {3, 8701u}});
        auto& dates = mTables->Table("date.bytes");
        dates.AddRow({{2, 1u}, {4, 1u}, {5, 7u}, {6, 1u}, {10, UInt32s{11, 12, 13}}});
        dates.AddRow({{2, 2u}, {5, 7u}, {6, 2u}, {7, 5u}, {8, 777u}, {9, 3u}, {10, UInt32s{11}}});
        dates.AddRow({{2, 3u}, {5, 7u}, {6, 3u}, {8, 777u}, {9, 3u}, {10, UInt32s{11}}});
        dates.AddRow({{2, 5u}, {4, 2u}, {5, 7u}, {6, 4u}, {10, UInt32s{14}}});
        // Characters 1 and 5 show one 2D model (LIVE2D: 2 id, 3 asset), which the package lacks.
        mTables->Table("live2d.bytes").AddRow({{2, 1u}, {3, 77001u}});
        mTables->Table("live2d.bytes").AddRow({{2, 2u}, {3, 77001u}});
        dates.AddRow({{2, 4u}, {5, 7u}, {6, 5u}, {9, 3u}, {10, UInt32s{11}}});
        auto& instances = mTables->Table("instance.bytes");
        // Instances 11 and 13 have a red background picture (INSTANCE: 4 instance_bg).
        instances.AddRow({{2, 11u}, {3, 8711u}, {4, kDateRedBackground}, {5, 8721u}, {7, UInt32s{101, 102}}});
        instances.AddRow({{2, 12u}, {3, 8712u}, {7, UInt32s{121}}});
        instances.AddRow({{2, 13u}, {3, 8713u}, {4, kDateRedBackground}, {7, UInt32s{131}}});
        instances.AddRow({{2, 14u}, {3, 8714u}, {7, UInt32s{141}}});
        auto& sections = mTables->Table("section.bytes");
        sections.AddRow({{2, 101u}, {3, 8731u}, {5, UInt32s{0}}, {6, UInt32s{0}}, {12, "e101"}, {13, "f101"}});
        sections.AddRow({{2, 102u}, {3, 8732u}, {5, UInt32s{0}}, {6, UInt32s{0}}, {9, 6u}, {11, 5u}});
        sections.AddRow({{2, 121u}, {3, 8733u}, {5, UInt32s{0}}, {6, UInt32s{0}}, {9, 2u}, {10, 4001u}, {11, 3u}});
        sections.AddRow({{2, 131u}, {3, 8734u}, {5, UInt32s{0}}, {6, UInt32s{0}}, {8, 777u}});
        sections.AddRow({{2, 141u}, {3, 8735u}, {5, UInt32s{1701, 1702}}, {6, UInt32s{2, 1}}});
        mTables->Table("character.bytes").AddRow().UInt32(1, 1).UInt32(2, 1701).UInt32(3, 7).UInt32(4, 8741).UInt32(7, 4);
        mTables->Table("character.bytes").AddRow().UInt32(1, 1).UInt32(2, 1702).UInt32(3, 7).UInt32(4, 8742).UInt32(7, 4);
        mTables->Text(8701, "Ann").Text(8711, "The park").Text(8721, "An early walk").Text(8731, "The gate").Text(8732, "The pond");
        mTables->Text(8733, "The kiosk").Text(8734, "The bridge").Text(8735, "The shelter").Text(8741, "Ann in red").Text(8742, "Ann in blue");
        mTables->Text(41, "Dating").Text(43, "Favour with {0}").Text(46, "Own one of these").Text(51, "Spend {0}?");
        mTables->Text(52, "Reach level {0}").Text(53, "Clear {0}").Text(63, "More favour").Text(231, "Earlier sections first");
        mTables->Text(15, "Colour").Text(297, "Highest level").Text(413, "Full").Text(590, "Clear {0} first").Text(591, "No stage needed");
    }
    // Favour levels start at 10, 30 and 60.
    virtual void AddFavourLevels() { mTables->Table("global.bytes").AddRow({{2, 14u}, {5, UInt32s{10, 30, 60}}}); }
    void SetUp() override {
        AccompanyTest::SetUp();
        DateSelectChapterView::sShowStoryHook.Install([this](std::shared_ptr<client::Bundle> bundle) { mDateStories.push_back(bundle); });
        client::Icon::IconFactory::Init();
        ASSERT_TRUE(Wait([] { return client::Icon::IconFactory::s_Dict().count(client::Icon::IconFactory::CARD_ICON) > 0; }, 2))
            << "the card icon's template loads";
    }
    void TearDown() override {
        client::Icon::IconFactory::Release();
        AccompanyTest::TearDown();
    }
    // A full-screen view: the views under it are released while it shows.
    void AddPanel(uint32_t rowId, const std::string& name) {
        const char* source = std::getenv("QVN_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
        std::ifstream in(std::filesystem::path(source) / "data" / "Assets" / "ui" / (name + ".json"));
        ASSERT_TRUE(in) << name;
        std::stringstream read;
        read << in.rdbuf();
        // The package's grey material (asset 147) is not in the test package: the slots grey with none.
        const std::string json = std::regex_replace(read.str(), std::regex("\"grayMaterial\":\\s*147"), "\"grayOnAwake\": false");
        const uint32_t asset = 600 + rowId;
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                {.id = rowId, .name = name, .sortBase = 300, .type = 2, .orientation = 1, .asset = asset});
        mViews->Template(static_cast<int>(asset), name, json);
        mOwnViews.insert(name);
    }
    static std::shared_ptr<DateModel> Model() { return client::ModelManager::GetRequired<DateModel>(); }
    static std::shared_ptr<DateModel::CharacterData> Character(size_t at) { return Model()->CharacterList().at(at); }
    DateSelectCharacterView* OpenSelection(std::any param = {}) {
        client::UIManager::GetInstance()->Show(DateSelectCharacterView::VIEW_NAME, param);
        return Open<DateSelectCharacterView>(DateSelectCharacterView::VIEW_NAME);
    }
    DateSelectChapterView* OpenChapters(size_t character, int32_t page) {
        auto bundle = std::make_shared<client::Bundle>();
        bundle->SetValue("page", page);
        bundle->SetValue("characterData", Character(character));
        client::UIManager::GetInstance()->Show(DateSelectChapterView::VIEW_NAME, std::any(bundle));
        return Open<DateSelectChapterView>(DateSelectChapterView::VIEW_NAME);
    }
    static bool Shown(client::UIDialog* view, const std::string& name) {
        engine::GameObject* go = view->GetItem(name);
        return go && go->activeSelf();
    }
    static bool ShownUnder(engine::GameObject* root, const std::string& name) {
        engine::Transform* t = root ? root->transform()->Find(name) : nullptr;
        return t && t->gameObject()->activeSelf();
    }
    static std::string TextUnder(engine::GameObject* root, const std::string& name) {
        engine::Transform* t = root ? root->transform()->Find(name) : nullptr;
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    void ClickSlot(DateSelectCharacterView* view, size_t slot) { ClickNode(view, view->CharacterNodes().at(slot)->BG.get()); }
    void ClickNode(client::UIDialog* view, engine::GameObject* go) {
        Wait(0.6f);
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<client::EventTriggerClick>();
        ASSERT_NE(click, nullptr);
        engine::PointerEventData data;
        click->OnPointerClick(data);
        (void)view;
    }
    void Favor(int32_t value) {
        pb::PBFavorNOTIFY notify;
        notify.favor.push_back(std::make_shared<pb::PBFavor>());
        notify.favor.back()->id = 7;
        notify.favor.back()->val = value;
        Push(notify);
    }
    template <class Box>
    std::string BoxText() {
        auto* view = client::UIManager::GetInstance()->FindView(Box::VIEW_NAME);
        if (!view) return "<none>";
        auto* p = std::any_cast<typename Box::ParamData>(&view->externParam);
        return p ? p->mMsg : "<no param>";
    }
    std::vector<std::shared_ptr<client::Bundle>> mDateStories;
};

TEST_F(DateViewsTest, WithoutAParameterTheBlockerLiftsAt1point5sWithNothingSelected) {
    auto* view = OpenSelection();
    ASSERT_TRUE(view);
    EXPECT_EQ(TextOf(view, "Title"), "Dating");
    EXPECT_TRUE(Shown(view, "ClickMask"));
    EXPECT_TRUE(Shown(view, "DefaultRoleImage"));
    EXPECT_FALSE(Shown(view, "Live2dRoleImage"));
    Wait(1.3f);
    EXPECT_TRUE(Shown(view, "ClickMask"));
    Wait(0.4f);
    EXPECT_FALSE(Shown(view, "ClickMask"));
    EXPECT_EQ(view->SelectedIndex(), -1);
    // Slots: the name, the lock of a locked character, its favour level hidden.
    const auto& nodes = view->CharacterNodes();
    ASSERT_EQ(nodes.size(), 5u);
    EXPECT_EQ(TextUnder(nodes[0]->root.get(), "Inner/NameText"), "Ann");
    EXPECT_FALSE(nodes[0]->lockIcon->activeSelf());
    EXPECT_TRUE(nodes[0]->favorRoot->activeSelf());
    EXPECT_TRUE(nodes[1]->lockIcon->activeSelf());
    EXPECT_FALSE(nodes[1]->favorRoot->activeSelf());
    // Sections 101 and 121 open now (a price does not count); 131 waits for its stage.
    EXPECT_TRUE(nodes[0]->newUnlockRoot->activeSelf());
    EXPECT_EQ(TextUnder(nodes[0]->root.get(), "Inner/NewUnlockRoot/NewUnlockText"), "2");
}

TEST_F(DateViewsTest, ARememberedSlotIsSelectedAfterItsDelayAndTheRebuildKeepsIt) {
    auto bundle = std::make_shared<client::Bundle>();
    bundle->SetValue("SelectedIndex", 3);
    auto* view = OpenSelection(std::any(bundle));
    ASSERT_TRUE(view);
    Wait(1.55f);
    EXPECT_EQ(view->SelectedIndex(), -1);
    EXPECT_TRUE(Shown(view, "ClickMask"));
    Wait(0.2f);
    EXPECT_FALSE(Shown(view, "ClickMask"));
    EXPECT_EQ(view->SelectedIndex(), 3);
    const auto& nodes = view->CharacterNodes();
    EXPECT_TRUE(nodes[3]->IsNowSelected);
    EXPECT_TRUE(nodes[3]->entryBtn->activeSelf());
    // The others move away from it by a tenth of the step between slots (210).
    EXPECT_TRUE(nodes[0]->isUpdatingPosition);
    EXPECT_FLOAT_EQ(nodes[0]->targetPosition.x, nodes[0]->OriginalAnchoredPosition.x - 21);
    EXPECT_FLOAT_EQ(nodes[4]->targetPosition.x, nodes[4]->OriginalAnchoredPosition.x + 21);
    Wait(1.0f);
    EXPECT_FALSE(nodes[0]->IsAnimating());
    // The second touch on the selected slot opens its chapters on the first openable page.
    ClickSlot(view, 3);
    auto* chapters = Open<DateSelectChapterView>(DateSelectChapterView::VIEW_NAME);
    ASSERT_TRUE(chapters);
    EXPECT_EQ(chapters->CurrentCharacterData()->id, 5u);
}

TEST_F(DateViewsTest, EnterOpensTheSelectionOnlyOnceDatingIsUnlocked) {
    auto modules = client::ModelManager::GetRequired<client::ModuleOpenModel>();
    testsupport::LockModule(DateModel::MODULE_DATE, true);
    Model()->Enter(true);
    Wait(0.2f);
    EXPECT_FALSE(IsOpen(DateSelectCharacterView::VIEW_NAME));
    testsupport::LockModule(DateModel::MODULE_DATE, false);
    Model()->Enter(true);
    EXPECT_TRUE(Open<DateSelectCharacterView>(DateSelectCharacterView::VIEW_NAME));
    EXPECT_TRUE(modules->GetClickEffectBool(DateModel::MODULE_DATE)) << "the entry acknowledged the unlock's highlight";
}

TEST_F(DateViewsTest, ATouchElsewhereWhileSlotsMoveReselectsButTheMovingSlotIgnoresIt) {
    auto* view = OpenSelection();
    ASSERT_TRUE(view);
    Wait(1.6f);
    ClickSlot(view, 0);
    EXPECT_EQ(view->SelectedIndex(), 0);
    ASSERT_TRUE(view->CharacterNodes()[0]->IsAnimating());
    // At once, while it still moves (the click interval is 0.5 s, the slot settles later).
    view->OnClickBtnCharacter(3);
    EXPECT_EQ(view->SelectedIndex(), 3);
    EXPECT_FALSE(view->CharacterNodes()[0]->IsNowSelected);
    view->OnClickBtnCharacter(3);
    Wait(0.1f);
    EXPECT_FALSE(IsOpen(DateSelectChapterView::VIEW_NAME)) << "the selected slot still moves";
}

TEST_F(DateViewsTest, TwoCharactersOfOneModelSwitchWithoutLoadingItAgain) {
    auto* view = OpenSelection();
    ASSERT_TRUE(view);
    Wait(1.6f);
    const int before = Logged("77001");
    ClickSlot(view, 0);
    Wait(0.2f);
    EXPECT_TRUE(Shown(view, "Live2dRoleImage"));
    EXPECT_FALSE(Shown(view, "DefaultRoleImage"));
    const int loaded = Logged("77001");
    EXPECT_GT(loaded, before) << "the model is asked for";
    ClickSlot(view, 3);
    Wait(0.2f);
    EXPECT_EQ(view->SelectedIndex(), 3);
    EXPECT_EQ(Logged("77001"), loaded) << "the same model is not asked for again";
}

TEST_F(DateViewsTest, ALockedCharacterExplainsItsFirstUnmetCondition) {
    auto* view = OpenSelection();
    ASSERT_TRUE(view);
    Wait(1.6f);
    // Each tip names the first unmet condition, in the order level, stage, favour.
    const std::vector<std::pair<size_t, std::string>> cases = {{1, "Reach level 5"}, {2, "Clear ?"}, {4, "More favour"}};
    for (const auto& [slot, tip] : cases) {
        SCOPED_TRACE(slot);
        ClickSlot(view, slot);
        ASSERT_FALSE(Tips().empty());
        EXPECT_EQ(Tips().back(), tip);
    }
    EXPECT_EQ(view->SelectedIndex(), -1);
    // Favour level 3 now, while slot 4's state still reads locked: the touch recomputes and opens.
    Favor(30);
    Character(4)->state = DateModel::CharacterState::LOCKED;
    ClickSlot(view, 4);
    EXPECT_TRUE(Open<DateSelectChapterView>(DateSelectChapterView::VIEW_NAME));
}

TEST_F(DateViewsTest, TheUnlockPopupListsTheConditionsAndTheCards) {
    auto* chapters = OpenChapters(3, 0);
    ASSERT_TRUE(chapters);
    EXPECT_FALSE(Shown(chapters, "BtnLeft"));
    EXPECT_FALSE(Shown(chapters, "BtnRight")) << "one instance";
    // Section 141 is next in line but no card was ever owned: the pop-up.
    ClickNode(chapters, chapters->SectionNodes()[0]->root.get());
    auto* popup = Open<DateUnlockSectionView>(DateUnlockSectionView::VIEW_NAME);
    ASSERT_TRUE(popup);
    EXPECT_EQ(TextOf(popup, "BattleText"), "No stage needed");
    EXPECT_TRUE(Shown(popup, "BattleCheck"));
    EXPECT_FALSE(Shown(popup, "BattleCheck_NO"));
    EXPECT_EQ(TextOf(popup, "FavorabilityLabel"), "Favour with Ann");
    EXPECT_EQ(TextOf(popup, "FavorabilityText"), "0");
    EXPECT_TRUE(Shown(popup, "FavorabilityCheck"));
    EXPECT_FALSE(Shown(popup, "ConditionCheck"));
    EXPECT_TRUE(Shown(popup, "ConditionCheck_NO"));
    const auto& cards = popup->CardList();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(cards[0]->root->activeSelf());
    EXPECT_TRUE(cards[1]->root->activeSelf());
    EXPECT_FALSE(cards[2]->root->activeSelf());
    EXPECT_EQ(TextUnder(cards[0]->root.get(), "CardName"), "Ann in red");
    // Entry 2 asks for the card at four stars, entry 1 for the awakened card, at six: the icon's
    // row of five all lit.
    auto stars = [](DateUnlockSectionView::CardItem* slot) {
        engine::Transform* row = slot->root->transform()->Find("ItemNode/IconCard(Clone)/Bkg/Stars");
        if (!row) return -1;
        int lit = 0;
        for (int i = 0; i < row->childCount(); ++i) lit += row->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return lit;
    };
    EXPECT_EQ(stars(cards[0]), 4);
    EXPECT_EQ(stars(cards[1]), 5);
    EXPECT_FALSE(cards[0]->isAwake);
    EXPECT_TRUE(cards[1]->isAwake);
    EXPECT_TRUE(cards[0]->gotoBtn->activeSelf()) << "never owned";
    EXPECT_FALSE(cards[0]->ownedTag->activeSelf());
    // The awakened card's go-to closes the pop-up and jumps to the card bag (link 9, 0).
    std::vector<std::string> jumps;
    client::InnerLinkModel::sCheckParamHook.Install([](std::shared_ptr<client::InnerLinkAtomItem>) { return true; });
    client::InnerLinkModel::sJumpToHook.Install([&jumps](std::shared_ptr<client::InnerLinkAtomItem> item) {
        jumps.push_back(std::to_string(item->LinkType) + "," + std::to_string(item->Param));
    });
    ClickNode(popup, cards[1]->gotoBtn.get());
    Wait(0.2f);
    EXPECT_FALSE(IsOpen(DateUnlockSectionView::VIEW_NAME));
    EXPECT_EQ(jumps, (std::vector<std::string>{"9,0"}));
    client::InnerLinkModel::sCheckParamHook.Install({});
    client::InnerLinkModel::sJumpToHook.Install({});
}

TEST_F(DateViewsTest, SectionButtonsShowTheirStateAndPriceAndAnswerATouch) {
    auto* chapters = OpenChapters(0, 0);
    ASSERT_TRUE(chapters);
    EXPECT_FALSE(Shown(chapters, "BtnLeft"));
    EXPECT_TRUE(Shown(chapters, "BtnRight"));
    EXPECT_EQ(TextOf(chapters, "InstanceTitle"), "The park");
    const auto& buttons = chapters->SectionNodes();
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_TRUE(buttons[0]->name->activeSelf()) << "no price: the label";
    EXPECT_TRUE(buttons[0]->redDot->activeSelf());
    EXPECT_TRUE(buttons[1]->lockIcon->activeSelf());
    EXPECT_FALSE(buttons[2]->root->activeSelf()) << "two sections";
    // A locked later section.
    ClickNode(chapters, buttons[1]->root.get());
    EXPECT_EQ(Tips().back(), "Earlier sections first");

    // The free section opens through the server, then its story plays.
    pb::PBDateOpenChapterACK opened;
    opened.heroId = 1;
    opened.copyIndex = 0;
    opened.chapterIndex = 0;
    ReplyTo("PBDateOpenChapterREQ", opened);
    ClickNode(chapters, buttons[0]->root.get());
    ASSERT_TRUE(Wait([&] { return !mDateStories.empty(); }, 5));
    ASSERT_NO_FATAL_FAILURE(Fence());
    auto sent = Sent<pb::PBDateOpenChapterREQ>("PBDateOpenChapterREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->heroId, 1);
    EXPECT_EQ(sent[0]->copyIndex, 0);
    EXPECT_EQ(sent[0]->chapterIndex, 0);
    EXPECT_EQ(mDateStories[0]->GetValue<int32_t>("storySource"), 2);
    EXPECT_EQ(mDateStories[0]->GetValue<uint32_t>("storySourceId"), 101u);
    EXPECT_EQ(mDateStories[0]->GetValue<std::vector<std::string>>("storyId"), (std::vector<std::string>{"e101", "f101"}));
    // Refreshed: the price of the next section shows.
    EXPECT_FALSE(buttons[1]->name->activeSelf());
    EXPECT_TRUE(buttons[1]->unlockText->activeSelf());
    EXPECT_EQ(buttons[1]->unlockText->GetComponent<engine::Text>()->text(), "x5");
    // A replay of the open section asks the server again, without checks.
    ClickNode(chapters, buttons[0]->root.get());
    EXPECT_EQ(WaitSent<pb::PBDateOpenChapterREQ>("PBDateOpenChapterREQ", 2).size(), 2u);
    // A price whose item id is 0: no stock check, the confirmation.
    ClickNode(chapters, buttons[1]->root.get());
    EXPECT_EQ(BoxText<client::MsgBoxView>(), "Spend 5?");
}

TEST_F(DateViewsTest, ShortStockAndUnclearedStagesStopTheOpening) {
    auto* chapters = OpenChapters(0, 1);
    ASSERT_TRUE(chapters);
    EXPECT_TRUE(Shown(chapters, "BtnLeft"));
    EXPECT_TRUE(Shown(chapters, "BtnRight"));
    ClickNode(chapters, chapters->SectionNodes()[0]->root.get());
    EXPECT_NE(BoxText<client::MsgBoxOkView>().find("Not enough"), std::string::npos);
    chapters->SetCurrentCopy(2);
    EXPECT_FALSE(Shown(chapters, "BtnRight")) << "the last page";
    ClickNode(chapters, chapters->SectionNodes()[0]->root.get());
    EXPECT_EQ(Tips().back(), "Clear ?");
    Wait(0.2f);
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_EQ(Sent<pb::PBDateOpenChapterREQ>("PBDateOpenChapterREQ").size(), 0u);
    chapters->SetCurrentCopy(9);
    EXPECT_EQ(Logged("DateSelectChapterView.SetCurrentCopy: index out of range. 9"), 1);
    EXPECT_EQ(chapters->CurrentPageIndex(), 2);
}

TEST_F(DateViewsTest, AClosedChapterIsDrawnGreyAndAnOpenOneInItsOwnColours) {
    // Instance 13 (page 2) waits for stage 777: closed.
    DateSelectChapterView* view = OpenChapters(0, 2);
    ASSERT_NE(view, nullptr);
    Wait(1.0f);  // the background loads, then fades in
    engine::Transform* bgNode = view->gameObject()->transform()->Find("Scroll View/Viewport/Page0/Bg");
    ASSERT_NE(bgNode, nullptr);
    auto* image = bgNode->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(bgNode->gameObject()->GetComponent<client::UIBlurImage>(), nullptr) << "the template's blur on the page";
    // Every pixel of the closed chapter's picture in grey levels, none of them empty.
    auto greyPixels = [&]() -> std::string {
        const std::shared_ptr<engine::Sprite>& sprite = image->sprite();
        if (!sprite || !sprite->texture()) return "no picture";
        const std::vector<engine::Color> pixels = sprite->texture()->GetPixels();
        if (pixels.empty()) return "no pixels";
        for (const engine::Color& c : pixels)
            if (std::abs(c.r - c.g) > 0.02f || std::abs(c.g - c.b) > 0.02f || c.a <= 0) return "a coloured or empty pixel";
        return "grey";
    };
    ASSERT_EQ(Character(0)->instanceList.at(2)->state, DateModel::InstanceState::CLOSED);
    EXPECT_EQ(image->sprite() ? image->sprite()->name() : "", client::UIBlurImage::GENERATED_SPRITE_NAME);
    EXPECT_EQ(greyPixels(), "grey");
    // An open chapter (as the model marks one whose first section can be opened) keeps its red.
    Character(0)->instanceList.at(0)->state = DateModel::InstanceState::OPEN;
    view->SetCurrentCopy(0);
    Wait(1.0f);
    ASSERT_TRUE(image->sprite());
    EXPECT_NE(image->sprite()->name(), client::UIBlurImage::GENERATED_SPRITE_NAME);
    EXPECT_EQ(greyPixels(), "a coloured or empty pixel");
}

TEST_F(DateViewsTest, TheFavourHeaderShowsTheProgressTowardTheNextLevel) {
    struct Case {
        int32_t favor;
        std::string level, progress;
        float slider;
    };
    // Levels start at 10, 30 and 60: 10 is the start of level 2 (a span of 20); 60 is the top.
    for (const Case& c : std::vector<Case>{{10, "2", "0/20", 0.0f}, {60, "4", "Highest level", 1.0f}}) {
        SCOPED_TRACE(c.favor);
        Favor(c.favor);
        auto* chapters = OpenChapters(0, 0);
        ASSERT_TRUE(chapters);
        EXPECT_EQ(TextOf(chapters, "FavorText"), c.level);
        EXPECT_EQ(TextOf(chapters, "CurrentFavorToNextLevel"), c.progress);
        EXPECT_FLOAT_EQ(chapters->GetItem("ToNextFavorLevelSlider")->GetComponent<engine::Slider>()->value(), c.slider);
        client::UIManager::GetInstance()->Close(DateSelectChapterView::VIEW_NAME);
        Wait(0.2f);
    }
}

// The favour header and the synopsis button as the player sees them: the bar drawn filled as far as
// the favour has gone through its level's band; the button lit while the synopsis shows.
TEST_F(DateViewsTest, TheFavourBarIsDrawnToItsProgressAndTheSynopsisButtonLitWhileItShows) {
    engine::Screen::SetResolution(1080, 1920);
    Favor(20);  // halfway through the band of level 2, 10 to 30
    auto* chapters = OpenChapters(0, 0);
    ASSERT_TRUE(chapters);
    Wait(0.6f);  // the page's background fades in
    EXPECT_EQ(featuretest::ControlsWithoutState(chapters->gameObject()), std::vector<std::string>{});
    auto* bar = chapters->GetItem("ToNextFavorLevelSlider")->GetComponent<engine::Slider>();
    EXPECT_NEAR(featuretest::FillReach(bar), 0.5f, featuretest::RoundEnd(bar));
    auto* story = chapters->GetItem("StoryToggle")->GetComponent<engine::Toggle>();
    ASSERT_NE(story->graphic(), nullptr) << "a lit face";
    engine::PointerDriver finger;
    finger.Tap(story->gameObject());
    Wait(0.2f);
    ASSERT_TRUE(Shown(chapters, "StoryPanel"));
    EXPECT_TRUE(story->isOn());
    EXPECT_EQ(featuretest::ControlsWithoutState(chapters->gameObject()), std::vector<std::string>{}) << "the synopsis shown";
    ClickNode(chapters, chapters->GetItem("StoryBg"));
    Wait(0.2f);
    EXPECT_FALSE(Shown(chapters, "StoryPanel"));
    EXPECT_FALSE(story->isOn());
    EXPECT_EQ(featuretest::ControlsWithoutState(chapters->gameObject()), std::vector<std::string>{}) << "the synopsis closed";
}

// Without the favour levels' row every favour is level 0 and its band spans nothing.
class DateViewsWithoutFavourLevelsTest : public DateViewsTest {
protected:
    void AddFavourLevels() override {}
};

TEST_F(DateViewsWithoutFavourLevelsTest, ABandOfNoSpanShowsAnEmptyBar) {
    Favor(20);
    auto* chapters = OpenChapters(0, 0);
    ASSERT_TRUE(chapters);
    EXPECT_EQ(TextOf(chapters, "FavorText"), "0");
    EXPECT_EQ(TextOf(chapters, "CurrentFavorToNextLevel"), "Full") << "no progress: the value is the span";
    EXPECT_FLOAT_EQ(chapters->GetItem("ToNextFavorLevelSlider")->GetComponent<engine::Slider>()->value(), 0.0f);
}

TEST_F(DateViewsTest, TheChapterCardShowsTheCardsAttributeAndRefusesAnUnknownCard) {
    engine::GameObject* element = engine::GameObject::Create("DateCard");
    element->AddComponent<engine::RectTransform>();
    engine::GameObject* attribute = engine::GameObject::Create("TextAttribute");
    attribute->AddComponent<engine::RectTransform>();
    attribute->AddComponent<engine::Text>();
    attribute->transform()->SetParent(element->transform(), false);
    client::DateChapterCard card(element);
    card.SetData(42, false);
    EXPECT_EQ(Logged("DateChapterCard.SetData:invalid card id 42"), 1);
    EXPECT_EQ(card.template_, nullptr);
    // Card 1701 has no attribute values: its attribute is the first, colour.
    card.SetData(1701, true);
    ASSERT_TRUE(card.template_);
    // The attribute's name in the attribute's colour.
    const std::string shown = attribute->GetComponent<engine::Text>()->text();
    EXPECT_EQ(shown.rfind("<color=#", 0), 0u) << shown;
    EXPECT_NE(shown.find(">Colour</color>"), std::string::npos) << shown;
    engine::DestroyImmediate(element);
}

TEST_F(DateViewsTest, PageMarksJumpToPagesThatOpenNowAndARebuildKeepsThePage) {
    auto* chapters = OpenChapters(0, 2);
    ASSERT_TRUE(chapters);
    Wait(0.2f);
    engine::GameObject* strip = chapters->GetItem("PageMark");
    ASSERT_TRUE(strip);
    ASSERT_EQ(strip->transform()->childCount(), 4) << "the template and a mark per instance";
    auto mark = [&](int page) { return strip->transform()->GetChild(page + 1)->gameObject()->GetComponent<client::DateInstancePageMark>(); };
    for (int page = 0; page < 3; ++page) ASSERT_TRUE(mark(page)) << page;
    EXPECT_TRUE(mark(0)->button->activeSelf()) << "section 101 opens now";
    EXPECT_TRUE(mark(1)->button->activeSelf()) << "section 121 opens now";
    EXPECT_FALSE(mark(2)->button->activeSelf()) << "the page shown; section 131 waits for its stage";
    EXPECT_TRUE(mark(2)->arrowPrev->activeSelf());
    EXPECT_FALSE(mark(2)->arrowNext->activeSelf());
    EXPECT_FALSE(mark(0)->arrowPrev->activeSelf());

    // A full-screen view over it releases it; closing that one builds it again on page 2.
    client::UIManager::GetInstance()->Show(DateSelectCharacterView::VIEW_NAME, std::any());
    ASSERT_TRUE(Open<DateSelectCharacterView>(DateSelectCharacterView::VIEW_NAME));
    ASSERT_TRUE(StepUntil([&] { return View(DateSelectChapterView::VIEW_NAME) && !View(DateSelectChapterView::VIEW_NAME)->uiDialog(); }));
    client::UIManager::GetInstance()->Close(DateSelectCharacterView::VIEW_NAME);
    auto* rebuilt = Open<DateSelectChapterView>(DateSelectChapterView::VIEW_NAME);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->CurrentPageIndex(), 2);
    EXPECT_EQ(rebuilt->CurrentCharacterData()->id, 1u);
}

}  // namespace
}  // namespace accompanytest
