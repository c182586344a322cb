// The client on the whole sample package (data/), logged in by name to the sample game server on
// 127.0.0.1: it reaches the lobby, and then every view of the registry's table opens (with the
// parameter its opener passes, where it takes one) over the lobby and closes again. No error or
// warning line of the run may come from missing sample data: the few lines the client's own
// design logs on this data are listed with their reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content_game.h"
#include "core/GameCore.h"
#include "core/GameStateManager.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/base/AssetManifest.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "features/audio/AudioManager.h"
#include "game/ClientFixture.h"
#include "net/NetManager.h"
#include "net/login/LoginServerListView.h"
#include "net/login/ServerChoice.h"
#include "support/LoopbackServer.h"
#include "support/SampleIndex.h"
#include "support/Stepping.h"
#include "support/TempDir.h"
#include "ui/UIEffectComponents.h"
#include "ui/effects/UICameraBlur.h"
#include "ui/effects/UICameraEffect.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/tween/AutoSetCanvasScaler.h"
#include "ui/widgets/UICameraEvent.h"

namespace {

namespace fs = std::filesystem;
using client::EGAMESTATE;

// Lines the client logs by design on the sample data, whatever the package holds.
struct Allowed {
    const char* text;
    const char* why;
};
const Allowed kAllowed[] = {
    {"Android Analysis Point: [", "every analytics point is logged as a warning"},
    {"KestrelSDK analysis event: [", "the SDK stand-in echoes each analytics event"},
    {"KestrelSDKAgent:Start, SetAgentObjectName", "the SDK agent announces its object"},
    {"Remote ServerList: '", "the launch logs the server list it asks for"},
    {"Download serverlist error", "the remote server list is asked for on a closed port here"},
    {"ClientVersion, local: [", "the launch compares the package's and the update's versions"},
    {"Delete BEGIN", "the first launch clears the writable folder"},
    {"Delete END", "the first launch clears the writable folder"},
    {"\xe7\x99\xbb\xe9\x99\x86\xe5\xae\x8c\xe6\x88\x90", "the login's end is logged as a warning"},
};

bool AllowedLine(const std::string& line) {
    return std::any_of(std::begin(kAllowed), std::end(kAllowed), [&](const Allowed& a) { return line.find(a.text) != std::string::npos; });
}

// Views whose layout the design gives names shared within it: the view looks the first up by name
// and its namesakes by a path under it, and the name index warns of the namesakes.
const char* const kNamesakes[] = {"name: Content in uimall_", "name: Item in uimall_", "name: Content in UICharge_Monthly_Purchase",
                                  "name: Item in UICharge_Monthly_Purchase", "name: ClassText in UICharge_Monthly_Purchase",
                                  "name: Bg in uistage_serving"};

// Views that take a record their opener builds from what the player did (a card, a section, a
// story's option, a level-up, an outing under way...). Opened by name alone they say so, and
// that line is what the test expects of them.
const std::map<std::string, std::vector<std::string>> kOpenerRecord = {
    {"UICommon_IndividualInfo", {"the parameter is not a player record"}},
    {"ui_story_option", {"no option row"}},
    {"uiuserlevelup", {"without the level notice's levels"}},
    {"UIShare", {"param is not Texture2D"}},
    {"uicontacts_individualinfo", {"param peopleId is null"}},
    {"UICafe_OrderReward", {"without the order's reward data"}},
    {"UIFilter_Cafe", {"without a CoffeeFilterViewInitParam"}},
    {"uiweibo_commentnode", {"(bundle == null)"}},
    {"uidate_unlocksectionpopup", {"the parameter is not a section"}},
    {"uidate_selectchapter", {"DateSelectChapterView.Init: no parameter"}},
    {"uicard_info", {"CardFosterUpLevelView err"}},
    {"uicard_upgradesuccess", {"CardFosterUpLevelSuccessView err", "CardFosterUpLevelView err GetPreloadList"}},
    {"uicard_promotion", {"CardFosterUpStarView err"}},
    {"uicard_promotionsuccess", {"CardFosterUpStarSuccessView err"}},
    {"uicard_rankup", {"CardFosterUpgradeView err"}},
    {"uicard_rankupsuccess", {"CardFosterUpgradeSuccessView err"}},
    {"uifilter_card", {"mCardFilter == null"}},
    {"ui_exskin_filter", {"FilterView:null init param"}},
    {"uiluckydraw_show2", {"the parameter is no Bundle"}},
    {"uimailbox_content", {"MailContentView:null init param"}},
    {"uicafe_status", {"uICoffeeBuildStatusParamData == null"}},
    {"UICafe_Status_New", {"uICoffeeBuildStatusParamData == null"}},
    {"UIMsgBoxBuy", {"ParamData is null."}},
    {"UIMsgBoxCost", {"ParamData is null."}},
    {"uiaccompany_inprogress", {"MISS ID: [0],COMPANYEVENT"}},
    {"uistage_serving", {"battleUnit == null"}},
};

// Parameters of the views that take a plain one.
const std::map<std::string, std::any> kParameters = {
    {"ui_battle", std::any(uint32_t{1})},  // the sample's serving battle
};

bool Namesake(const std::string& line) {
    return std::any_of(std::begin(kNamesakes), std::end(kNamesakes), [&](const char* t) { return line.find(t) != std::string::npos; });
}

bool Expected(const std::map<std::string, std::vector<std::string>>& table, const std::string& view, const std::string& line) {
    auto it = table.find(view);
    return it != table.end() &&
           std::any_of(it->second.begin(), it->second.end(), [&](const std::string& t) { return line.find(t) != std::string::npos; });
}

// Views that are not opened over the lobby: the login road's (passed on the way in), the main
// UI's layers (built by the launch), which are not views one opens, and a name of the table that no
// dialog class fills (refused like an unknown one).
const std::set<std::string> kNotOpened = {"ui_login", "uilogin_serverlist", "uilogin_board", "UIQueue_popup", "ui_loading",
                                          "uidock", "uibubbletips", "ui_lobby", "uimsgbox_share"};

class SampleWorldTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetClient();
        ASSERT_FALSE(CopySamplePackage().empty());
        // No update download, and the remote server list on a port where nothing listens.
        const fs::path pack = fs::path(mPackaged) / "Resources/Configs/pack_cfg.txt";
        std::string cfg = testsupport::ReadFile(pack);
        const size_t at = cfg.find("is_skip_download=");
        ASSERT_NE(at, std::string::npos);
        cfg.replace(at, cfg.find_first_of("\r\n", at) - at, "is_skip_download=true");
        fs::remove(pack);
        testsupport::WriteFile(pack, cfg);
        const fs::path launch = fs::path(mPackaged) / "Configs/launch_cfg.xml";
        std::string xml = testsupport::ReadFile(launch);
        const std::string from = "127.0.0.1:8000/";
        for (size_t p = xml.find(from); p != std::string::npos; p = xml.find(from, p + 1))
            xml.replace(p, from.size(), "127.0.0.1:" + std::to_string(testsupport::ClosedPort()) + "/");
        fs::remove(launch);
        testsupport::WriteFile(launch, xml);
        testsupport::WriteSampleIndexFiles(mPackaged);  // the changed file's sums
        mServer = std::make_unique<contentserver::GameServer>();
        ASSERT_TRUE(mServer->listening());
    }
    void TearDown() override {
        ClientTest::TearDown();
        mServer.reset();
    }
    static void Frame(float dt) { engine::Engine::Step(dt); }
    // Every template of the package's manifest, loaded at the login (the release is the caller's),
    // by its root's name.
    void LoadEveryTemplate(std::map<std::string, engine::GameObject*>& loaded) {
        StartGame(false);
        ASSERT_TRUE(RunUntil(EGAMESTATE::LOGIN)) << Tail();
        // What the client registers before its first frame: the server list's rows, the start objects.
        client::LoginServerListView::RegisterComponentTypes();
        client::AudioManager::RegisterComponent();
        ClearConsole();
        const engine::AssetManifest& manifest = engine::AssetStore::Manifest();
        std::vector<engine::AssetEntry> entries;
        for (const engine::AssetEntry& e : manifest.assets())
            if (e.kind == engine::AssetKind::Template) entries.push_back(e);
        for (const engine::AssetEntry& e : manifest.resources())
            if (e.kind == engine::AssetKind::Template) entries.push_back(e);
        ASSERT_GT(entries.size(), 150u);
        for (const engine::AssetEntry& e : entries) {
            auto* root = dynamic_cast<engine::GameObject*>(engine::AssetStore::Load(e));
            EXPECT_NE(root, nullptr) << e.file << Tail(3);
            if (root) loaded[root->name()] = root;
        }
    }
    // The error and warning lines so far, without those of kAllowed and those expected of the view.
    std::vector<std::string> Complaints(const std::string& view = "") {
        std::vector<std::string> out;
        for (const auto& l : Console())
            if ((l.type == engine::LogType::Error || l.type == engine::LogType::Warning || l.type == engine::LogType::Assert ||
                 l.type == engine::LogType::Exception) &&
                !AllowedLine(l.text) && !Namesake(l.text) && !Expected(kOpenerRecord, view, l.text))
                out.push_back(l.text);
        return out;
    }

    static std::string Lines(const std::vector<std::string>& lines) {
        std::string out;
        for (const std::string& l : lines) out += "\n  " + l;
        return out;
    }
    // The last lines of the console, for a failure's message.
    std::string Tail(size_t count = 30) {
        const auto lines = Console();
        std::string out;
        for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) out += "\n  " + lines[i].text;
        return out;
    }

    std::unique_ptr<contentserver::GameServer> mServer;
};

TEST_F(SampleWorldTest, EveryTemplateLoadsAndCarriesTheComponentsItsViewTakesFromIt) {
    std::map<std::string, engine::GameObject*> loaded;
    ASSERT_NO_FATAL_FAILURE(LoadEveryTemplate(loaded));
    EXPECT_TRUE(Complaints().empty()) << Lines(Complaints());
    // The components the views' designs place on their objects, by template and path.
    struct Placed {
        const char* view;
        const char* path;
        const char* component;
    };
    const Placed placed[] = {
        {"ui_lobby", "Buttons/button_DrawCard", "ModuleOpenDisplay"},
        {"ui_lobby", "Buttons/button_DrawCard", "UISoundClick"},
        {"ui_lobby", "Buttons/button_DrawCard/Label", "TextLocalize"},
        {"ui_lobby", "Corner/TriggerGiftEntry", "TriggerGiftsEntry"},
        {"ui_lobby", "button_activity/TV", "UIImageScrollSwitch"},
        {"uidate_selectchapter", "Scroll View/Viewport/Page0/Bg", "UIBlurImage"},
        {"ui_story", "DialogBox/InputBlink", "StoryInputBlink"},
        {"uisetting", "GeneralPage/Slider_Music", "UISliderSound"},
        {"uimusic", "", "LuaBehaviour"},
        {"UICafe_Management", "ButtonHelp", "HelpComponent"},
        {"uicard_inventory", "TopPart/ButtonHelp", "HelpComponent"},
        {"uiluckydraw", "ButtonHelp", "HelpComponent"},
        {"uiaccompany", "ButtonHelp", "HelpComponent"},
    };
    for (const Placed& p : placed) {
        SCOPED_TRACE(std::string(p.view) + "/" + p.path);
        auto it = loaded.find(p.view);
        ASSERT_NE(it, loaded.end());
        engine::Transform* node = *p.path ? it->second->transform()->Find(p.path) : it->second->transform();
        ASSERT_NE(node, nullptr);
        const auto& components = node->gameObject()->components();
        EXPECT_TRUE(std::any_of(components.begin(), components.end(),
                                [&](const auto& c) { return c && engine::ComponentFactory::TypeName(*c) == p.component; }));
    }
    for (const auto& [name, root] : loaded) engine::AssetStore::Release(root);
}

// The card views take a tap on a button's child "Image": whatever is drawn over the middle of that
// image and catches taps (a label, a badge) takes the tap instead, and the button does nothing.
TEST_F(SampleWorldTest, NothingOverTheImageThatTakesAButtonsTapCatchesTheTapInstead) {
    std::map<std::string, engine::GameObject*> loaded;
    ASSERT_NO_FATAL_FAILURE(LoadEveryTemplate(loaded));
    auto corners = [](engine::GameObject* go, engine::Vector3 c[4]) {
        auto* rect = go->GetComponent<engine::RectTransform>();
        if (rect) rect->GetWorldCorners(c);
        return rect != nullptr;
    };
    size_t images = 0;
    for (const auto& entry : loaded) {
        const std::string& name = entry.first;
        entry.second->Visit(engine::SearchOrder::PreOrder, [&](engine::GameObject* button) {
            engine::Transform* image = button->GetComponent<engine::Button>() ? button->transform()->Find("Image") : nullptr;
            engine::Vector3 c[4];
            if (!image || image->parent() != button->transform() || !corners(image->gameObject(), c)) return false;
            ++images;
            const float x = (c[0].x + c[2].x) / 2, y = (c[0].y + c[2].y) / 2;
            // Drawn after the image: its later siblings and what lies under them.
            for (int i = image->GetSiblingIndex() + 1; i < button->transform()->childCount(); ++i) {
                engine::GameObject* over = button->transform()->GetChild(i)->gameObject();
                over->Visit(engine::SearchOrder::PreOrder, [&](engine::GameObject* go) {
                    auto* graphic = go->GetComponent<engine::Graphic>();
                    engine::Vector3 o[4];
                    const bool covers = corners(go, o) && x > o[0].x && x < o[2].x && y > o[0].y && y < o[2].y;
                    if (graphic && graphic->raycastTarget() && covers)
                        ADD_FAILURE() << name << ": " << go->name() << " catches the tap meant for " << button->name()
                                      << "/Image";
                    return false;
                });
            }
            return false;
        });
    }
    EXPECT_GE(images, 5u) << "the card views' buttons";
    for (const auto& [name, root] : loaded) engine::AssetStore::Release(root);
}

TEST_F(SampleWorldTest, TheSamplePlayerLogsInAndEveryViewOpensWithoutALineOfMissingData) {
    // The package's start scene (the UI roots with the UI camera, the main camera) and its audio
    // manager, as the client makes them before its first frame.
    client::UICameraBlur::RegisterComponent();
    client::UICameraEvent::RegisterComponent();
    client::UICameraEffect::RegisterComponent();
    client::AutoSetCanvasScaler::RegisterComponent();
    client::UIEffectComponents::RegisterAll();
    client::AudioManager::RegisterComponent();
    {
        const engine::AssetEntry* entry = engine::AssetStore::Manifest().FindResource("Scenes/Startup");
        ASSERT_NE(entry, nullptr);
        // One copy of all the roots, so that the tutorial root's canvas finds the UI camera.
        const std::vector<engine::GameObject*> roots = engine::Template::LoadSceneFile(engine::AssetStore::Folder() + "/" + entry->file);
        ASSERT_FALSE(roots.empty());
        engine::InstantiateRoots(roots);
        for (engine::GameObject* root : roots) engine::Template::Unload(root);
        const engine::AssetEntry* audio = engine::AssetStore::Manifest().FindResource("Audio/AudioManager");
        ASSERT_NE(audio, nullptr);
        engine::GameObject* manager = engine::Template::LoadFile(engine::AssetStore::Folder() + "/" + audio->file);
        ASSERT_NE(manager, nullptr);
        if (engine::GameObject* live = engine::Instantiate(manager)) live->SetName(manager->name());
        engine::Template::Unload(manager);
    }
    StartGame(false);
    LogEverything();
    ASSERT_TRUE(RunUntil(EGAMESTATE::LOGIN)) << Tail();
    testsupport::ChooseLocalServer(mServer->authPort(), mServer->gamePort());
    client::GameCore::SetUserName("world");
    client::NetManager::GetInstance()->Login();
    ASSERT_TRUE(testsupport::StepUntilEvent(Frame, [] { return Current() == EGAMESTATE::LOBBY; })) << Tail();
    client::UIManager* ui = client::UIManager::GetInstance();
    ASSERT_TRUE(testsupport::StepUntilEvent(Frame, [&] { return ui->FindView("ui_lobby") != nullptr; }));
    testsupport::StepFor(Frame, 2.0f);
    EXPECT_TRUE(Complaints().empty()) << "on the way into the lobby:" << Lines(Complaints());

    for (const std::string& name : client::UIPaths::GetViewNames()) {
        if (kNotOpened.count(name)) continue;
        ClearConsole();
        auto param = kParameters.find(name);
        ui->Show(name, param == kParameters.end() ? std::any() : param->second);
        // Long enough for the views' own tweens (the attribute chart grows for a second).
        testsupport::StepFor(Frame, 2.0f);
        // The lobby shown again closes every view over it.
        ui->Show("ui_lobby", std::any());
        testsupport::StepFor(Frame, 1.0f);
        EXPECT_TRUE(Complaints(name).empty()) << name << ":" << Lines(Complaints(name));
    }
}

}  // namespace
