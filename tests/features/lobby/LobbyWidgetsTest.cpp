// The home screen's small widgets: the outing button's state and time left, the cafe button's
// popularity markers, and the lobby's album picture cycling through the chosen cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/FeatureHooks.h"
#include "features/card/CardCG.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/dating/AccompanyModule.h"
#include "features/dating/AccompanyTypes.h"
#include "features/lobby/LobbyAccompanyComponent.h"
#include "features/lobby/LobbyAlbumButtonShow.h"
#include "features/lobby/LobbyCoffeeBuildComponent.h"
#include "features/player/UserDataModel.h"
#include "features/settings/GameSettingModel.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/DialogFixture.h"

namespace {

using namespace client;
namespace pb = tvrprotocol;

// The base fixture supplies the text and row tables. This one fills them, starts the client and
// adds helpers that build a widget's object tree by hand and read it back. The tests change a
// model or raise one of its events, then look at the texts and active flags below the root, so no
// real lobby view is needed.
class LobbyWidgetsTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        // These are the words the outing states are compared with. Each text differs from the
        // others, so a state that picks the wrong id fails on the string.
        mTables->Text(189, "Choosing").Text(190, "Out with her").Text(191, "Free").Text(192, "Ready").Text(281, "Dressing");
        // CHARACTER: 2 id, 5 cg1, 6 cg2, 7 quality; the same quality, so by ascending id.
        for (uint32_t id : {1001u, 1002u, 1003u})
            mTables->Table("character.bytes").AddRow({{1, 1u}, {2, id}, {5, id * 10}, {6, id * 10 + 1}, {7, 3u}});
        Start();
    }
    void TearDown() override {
        // A test may have installed a hook whose lambda holds references to its own locals.
        // Installing the standard hooks again replaces it before a later test can call into a dead
        // stack frame.
        FeatureHooks::Install();
        // Outing state, role data and settings live in the models, so they are dropped here to
        // keep one test's values out of the next.
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    // A root with the named children, each with a text.
    static engine::GameObject* Button(const std::string& name, const std::vector<std::string>& children) {
        // Child names must match those the widget looks up. Each child gets a Text because
        // TextUnder reads that component without checking for it.
        engine::GameObject* root = engine::GameObject::Create(name);
        for (const std::string& child : children) {
            engine::GameObject* go = engine::GameObject::Create(child);
            go->AddComponent<engine::Text>();
            go->transform()->SetParent(root->transform());
        }
        return root;
    }
    static std::string TextUnder(engine::GameObject* root, const std::string& name) {
        engine::GameObject* go = FindChildObject(root, name);
        return go ? go->GetComponent<engine::Text>()->text() : "<none>";
    }
    // This reads the object's own flag, not that of its parents. A missing child also counts as
    // not shown, so an EXPECT_FALSE alone does not prove that the child exists.
    static bool ShownUnder(engine::GameObject* root, const std::string& name) {
        engine::GameObject* go = FindChildObject(root, name);
        return go && go->activeSelf();
    }
    // Time moves in small steps, and the timers are updated after each engine step, so frame code
    // and timer code both advance. With the default dt one second is about ten steps. Rounding in
    // the float sum can shift the count by one on long spans, so tests should not depend on an
    // exact step.
    void Seconds(float seconds, float dt = 0.1f) {
        for (float t = 0; t < seconds; t += dt) {
            engine::Engine::Step(dt);
            TimerManager::GetInstance()->Update();
        }
    }
};

TEST_F(LobbyWidgetsTest, TheOutingButtonShowsItsStateAndWhileOutTheTimeLeft) {
    auto outing = ModelManager::GetRequired<AccompanyModule>();
    engine::GameObject* root = Button("button_accompany", {"StateText", "LeftText"});
    LobbyAccompanyComponent button(root);
    // State and time are set before Enter, so the first texts must come from what the model
    // already holds and not from an event.
    outing->SetCurrentState(4);
    outing->OnLeftTimeUpdate(3725);
    button.Enter();
    EXPECT_EQ(TextUnder(root, "StateText"), "Out with her");
    EXPECT_TRUE(ShownUnder(root, "LeftText"));
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(TextUnder(root, "LeftText"), "01:02:05");
    // Nothing is called on the button here; the new text must arrive through its subscription to
    // the model.
    outing->OnLeftTimeUpdate(59);
    EXPECT_EQ(TextUnder(root, "LeftText"), "00:00:59") << "a refresh of kind 8";
    struct StateCase {
        uint32_t state;
        const char* text;
    };
    // States 1 to 3 have their own words. 5 and 6 read as free, and so do 0 and 17, which stand
    // for values outside the named range.
    for (const StateCase& c : {StateCase{1, "Ready"}, StateCase{2, "Dressing"}, StateCase{3, "Choosing"}, StateCase{5, "Free"},
                               StateCase{6, "Free"}, StateCase{0, "Free"}, StateCase{17, "Free"}}) {
        outing->SetCurrentState(c.state);
        EXPECT_EQ(TextUnder(root, "StateText"), c.text) << c.state;
        EXPECT_FALSE(ShownUnder(root, "LeftText")) << c.state;
    }
    button.Exit();
    // The last case left the text at "Free". State 4 would turn it into "Out with her" if the
    // button were still subscribed, so an unchanged text proves that Exit unsubscribed it.
    outing->SetCurrentState(4);
    EXPECT_EQ(TextUnder(root, "StateText"), "Free") << "no refresh after Exit";
}

TEST_F(LobbyWidgetsTest, TheTimeLeftReadsHoursMinutesSecondsWithDaysBeforeThem) {
    EXPECT_EQ(LobbyAccompanyComponent::SpanText(0), "00:00:00");
    EXPECT_EQ(LobbyAccompanyComponent::SpanText(3725), "01:02:05");
    // 90061 seconds are one day, one hour, one minute and one second. The day count stands before
    // a dot without padding, and it is absent when it is zero, as in the two cases above.
    EXPECT_EQ(LobbyAccompanyComponent::SpanText(86400 + 3600 + 60 + 1), "1.01:01:01");
    EXPECT_EQ(LobbyAccompanyComponent::SpanText(12 * 86400), "12.00:00:00");
}

TEST_F(LobbyWidgetsTest, AClickEntersTheOutingsUnlessOneIsUnderWay) {
    std::vector<uint32_t> entries;
    // The hook records each module it is asked about and answers false, so the click is refused
    // and no view has to open. The list tells whether the gate was reached at all.
    AccompanyModule::sIsModuleOpenWithTipsHook.Install([&entries](uint32_t module) {
        entries.push_back(module);
        return false;
    });
    engine::GameObject* root = Button("button_accompany", {"StateText", "LeftText"});
    LobbyAccompanyComponent button(root);
    auto outing = ModelManager::GetRequired<AccompanyModule>();
    outing->SetCurrentState(4);
    // The click handler is called directly, without Enter, because it reads the state from the
    // model at the moment of the click.
    button.OnButtonClick(root);
    EXPECT_TRUE(entries.empty()) << "state 4: nothing";
    outing->SetCurrentState(2);
    button.OnButtonClick(root);
    // Comparing the whole list checks two things: module 5 was asked for, and it was asked for
    // exactly once.
    EXPECT_EQ(entries, std::vector<uint32_t>{5});
}

TEST_F(LobbyWidgetsTest, TheCafeButtonShowsTheMarkerOfThePopularityStatus) {
    engine::GameObject* root = Button("button_coffeebuild", {"PopularStart", "PopularActive"});
    LobbyCoffeeBuildComponent button(root);
    button.Enter();
    EXPECT_FALSE(ShownUnder(root, "PopularStart")) << "no status yet";
    EXPECT_FALSE(ShownUnder(root, "PopularActive"));
    // Builds a notice that carries only the status code, the one field the cases vary.
    auto status = [](uint32_t ret) {
        auto notify = std::make_shared<pb::PBCafeMainStatusNotify>();
        notify->ret = ret;
        return notify;
    };
    auto cafe = ModelManager::GetRequired<CoffeeBuildModule>();
    // The event is raised on the model itself, without a server message. The lambda's parameter
    // type matters: raise(nullptr) still puts a null shared_ptr of the notice type into the any,
    // so the button receives the right type with nothing in it.
    auto raise = [&](std::shared_ptr<pb::PBCafeMainStatusNotify> notify) {
        cafe->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnPBCafeMainStatusUpdate), std::any(notify));
    };
    struct MarkerCase {
        uint32_t ret;
        bool start, active;
    };
    // 7 is no known status: the markers stay as 2 left them.
    for (const MarkerCase& c : {MarkerCase{1, true, false}, MarkerCase{2, false, true}, MarkerCase{7, false, true},
                                MarkerCase{3, false, false}}) {
        // The cases share one button and build on each other, so their order counts: 7 must come
        // directly after 2 to show that the earlier marker survives.
        raise(status(c.ret));
        EXPECT_EQ(ShownUnder(root, "PopularStart"), c.start) << c.ret;
        EXPECT_EQ(ShownUnder(root, "PopularActive"), c.active) << c.ret;
    }
    // Status 3 left both markers hidden. Status 1 brings one back first, so that the null notice
    // has something to hide.
    raise(status(1));
    raise(nullptr);
    EXPECT_FALSE(ShownUnder(root, "PopularStart")) << "none hides both";
    button.Exit();
    raise(status(1));
    EXPECT_FALSE(ShownUnder(root, "PopularStart")) << "no refresh after Exit";
}

TEST_F(LobbyWidgetsTest, TheAlbumPictureCyclesTheChosenCardsEveryFiveSecondsOfSceneTime) {
    auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
    // Each entry is a card id and a flag for the evolved picture. With the rows of SetUp, "1002,1"
    // gives 1002 * 10 + 1 = 10021, while "1003,0" gives 10030.
    role->handbook_setting = {"1001,0", "1002,1", "1003,0"};
    ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    Seconds(6);  // the scene has been loaded a while
    engine::GameObject* go = engine::GameObject::Create("album");
    // The object stays inactive while it is put together, so the album's activation code runs only
    // once CardCG and the default picture are in place.
    go->SetActive(false);
    go->AddComponent<CardCG>();
    auto* album = go->AddComponent<LobbyAlbumButtonShow>();
    album->defaultPictureId = 77;
    go->SetActive(true);
    // The album is told of changed settings by hand, as the settings model would do it, and must
    // pick its picture at once without waiting for the next turn.
    ModelManager::GetRequired<GameSettingModel>()->InvokeDelegates(static_cast<int32_t>(GameSettingRefresh::AlbumSettingsChanged));
    EXPECT_EQ(album->lastPictureId, 10021u) << "index 1 at once: card 1002, evolved";
    std::vector<uint32_t> shown{album->lastPictureId};
    // Looks once a second, which is finer than the five second interval, so no picture is missed.
    // The limit of 30 rounds makes a stuck cycle fail instead of looping forever.
    for (int i = 0; i < 30 && shown.size() < 3; ++i) {
        Seconds(1);
        if (album->lastPictureId != shown.back()) shown.push_back(album->lastPictureId);
    }
    // The order is entry 1, entry 2, then back to entry 0, which also covers the wrap at the end
    // of the list.
    EXPECT_EQ(shown, (std::vector<uint32_t>{10021, 10030, 10010}));
    // The cycle stops with its object.
    go->SetActive(false);
    const uint32_t last = album->lastPictureId;
    // Twelve seconds span more than two intervals, so a cycle that was still running would have
    // changed the picture.
    Seconds(12);
    EXPECT_EQ(album->lastPictureId, last);
}

TEST_F(LobbyWidgetsTest, WithoutChosenCardsTheDefaultPictureShowsAndStays) {
    // A role notice with no handbook entries leaves the list of chosen cards empty.
    ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(std::make_shared<pb::PBRoleInfoNOTIFY>());
    engine::GameObject* go = engine::GameObject::Create("album");
    go->SetActive(false);
    go->AddComponent<CardCG>();
    auto* album = go->AddComponent<LobbyAlbumButtonShow>();
    album->defaultPictureId = 77;
    go->SetActive(true);
    // No settings event is raised here, so activation alone must apply the default. 77 matches no
    // picture in the card rows and can only come from defaultPictureId.
    EXPECT_EQ(album->lastPictureId, 77u);
    Seconds(12);
    EXPECT_EQ(album->lastPictureId, 77u);
}

}  // namespace
