#include "app/Startup.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <typeinfo>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/launch/FileUtility.h"
#include "core/GameStateManager.h"
#include "core/ModelManager.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/rendering/TextureMemory.h"
#include "engine/scene/GameObject.h"
#include "features/audio/AudioManager.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/lobby/LobbyEntries.h"
#include "features/player/InnerLinkJumpTo.h"
#include "features/player/PrivilegeLabel.h"
#include "features/player/ResourceItem.h"
#include "features/shop/TriggerGiftsEntry.h"
#include "features/shop/TriggerGiftsModel.h"
#include "features/shop/TriggerGiftsView.h"
#include "features/story/StoryView.h"
#include "game/Game.h"
#include "net/login/LoginServerListView.h"
#include "net/login/LoginView.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "platform/sdk/KestrelSDK.h"
#include "platform/share/SocialShareSDK.h"
#include "script/LuaManager.h"
#include "ui/UIEffectComponents.h"
#include "ui/effects/UICameraBlur.h"
#include "ui/effects/UICameraEffect.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/MainUI.h"
#include "ui/tween/AutoSetCanvasScaler.h"
#include "ui/widgets/UICameraEvent.h"

namespace app {

namespace {

client::EGAMESTATE gReported = client::EGAMESTATE::NONE;
std::string gStory;  // --story, until it is opened
std::vector<std::string> gOpen;  // --open, until they are opened
int gOpenWaited = 0;             // frames the player has been in with the login's pop-ups still queued
std::vector<std::string> gOpened;  // the views of --open while any of them is still up
constexpr int kOpenWaitFrames = 150;
// A view of --open taken through its lobby entry, until the answer brings it up: the entry as
// given, the view that comes, the pop-ups that were up over the lobby, and the frames waited.
struct PendingEntry {
    std::string entry;
    std::string view;
    std::vector<std::string> popUps;
    int waited = 0;
};
std::vector<PendingEntry> gPending;
constexpr int kEntryWaitFrames = 600;

const char* StateName(client::EGAMESTATE s) {
    switch (s) {
        case client::EGAMESTATE::NONE: return "NONE";
        case client::EGAMESTATE::EMPTY: return "EMPTY";
        case client::EGAMESTATE::LAUNCH: return "LAUNCH";
        case client::EGAMESTATE::LOGIN: return "LOGIN";
        case client::EGAMESTATE::LOBBY: return "LOBBY";
        case client::EGAMESTATE::BATTLE: return "BATTLE";
        case client::EGAMESTATE::TUTORIAL: return "TUTORIAL";
    }
    return "?";
}

// The objects of the start scene that the package describes ("Scenes/Startup": the UI roots with
// the UI camera; "Audio/AudioManager": the audio manager with its audio-source templates), made
// before the first frame so that the launch finds them.
void LoadStartupObjects() {
    client::UICameraBlur::RegisterComponent();
    client::UICameraEvent::RegisterComponent();  // the UI camera's touches and click effects
    client::UICameraEffect::RegisterComponent();
    client::AutoSetCanvasScaler::RegisterComponent();  // the UI roots' scalers follow the orientation
    client::UIEffectComponents::RegisterAll();  // the effect components view templates carry
    client::PrivilegeLabel::RegisterComponentType();  // before the icon templates load
    client::InnerLinkJumpTo::RegisterComponentType();  // link buttons of object templates
    client::ResourceItem::RegisterComponentType();  // the top bars' resource bars
    client::TriggerGiftsEntry::RegisterComponentType();  // the lobby's trigger-gift button
    client::AudioManager::RegisterComponent();
    client::Live2DComponent::RegisterComponentType();  // before the character templates load
    client::LoginServerListView::RegisterComponentTypes();  // the server rows of the server list
    const engine::AssetEntry* entry = engine::AssetStore::Manifest().FindResource("Scenes/Startup");
    if (!entry) {
        std::fprintf(stderr, "client: the package has no start-up scene \"Scenes/Startup\"\n");
        return;
    }
    // One copy of all the roots, so that the tutorial root's canvas finds the UI camera.
    const std::vector<engine::GameObject*> roots =
        engine::Template::LoadSceneFile(engine::AssetStore::Folder() + "/" + entry->file);
    engine::InstantiateRoots(roots);
    for (engine::GameObject* root : roots) engine::Template::Unload(root);
    const engine::AssetEntry* audio = engine::AssetStore::Manifest().FindResource("Audio/AudioManager");
    if (!audio) {
        std::fprintf(stderr, "client: the package has no audio manager \"Audio/AudioManager\": no sound plays\n");
        return;
    }
    if (engine::GameObject* root = engine::Template::LoadFile(engine::AssetStore::Folder() + "/" + audio->file)) {
        if (engine::GameObject* live = engine::Instantiate(root)) live->SetName(root->name());
        engine::Template::Unload(root);
    }
}

// The trigger-gift prompt shows an offer, not a number: "UICharge_PromptGiftBag:N" makes an offer
// of TGIFT row N starting now, as the console's "addtg N" does, and the bare name queues the prompt
// of the offer with the most time left. False for every other view.
bool OpenTriggerGiftPrompt(const std::string& name, const std::any& param) {
    if (name != client::TriggerGiftsView::VIEW_NAME) return false;
    if (const auto* id = std::any_cast<uint32_t>(&param))
        client::ModelManager::GetRequired<client::TriggerGiftsModel>()->AddGiftData_Debug(*id);
    else
        client::TriggerGiftsView::TryShow();
    return true;
}

}  // namespace

void ApplySettings(const Options& options) {
    engine::TextureMemory::SetBudget(int64_t{options.textureBudgetMB} << 20);
    client::LuaManager::SetBudgets(options.scriptBudgetMs, options.patchBudgetMs, options.scriptTotalMs,
                                   options.patchTotalMs);
    client::Log::SetLimits(static_cast<size_t>(options.logLineBytes), static_cast<uint64_t>(options.logFileBytes));
    client::LoginView::SetNameOnlyPassword(options.password);
    client::LoginView::SetAutoLoginName(options.user);
    platform::KestrelSDK::SetChannel(options.channel, 0, 0);
    gStory = options.story;
    gOpen = options.open;
}

void StartGame() {
    LoadStartupObjects();
    // The start scene: the entry component, the platform SDK agent, the file loader and the
    // social-share SDK, each on its own object.
    engine::GameObject::Create("Game")->AddComponent<client::Game>();
    engine::GameObject::Create("FileUtility")->AddComponent<client::FileUtility>();
    engine::GameObject::Create(client::KestrelSDKAgent::AGENT_OBJECT_NAME)->AddComponent<client::KestrelSDKAgent>();
    // The social-share SDK, which the configuration gives the channel's share settings.
    engine::GameObject::Create(platform::SocialShareSDK::OBJECT_NAME)->AddComponent<platform::SocialShareSDK>();
}

namespace {

// The pop-ups up now (the daily sign-in over the lobby, the waiting mask), other than views of --open.
std::vector<std::string> PopUpsUp(client::UIManager* ui) {
    std::vector<std::string> names;
    for (client::UILogicView* view : ui->GetViewList())
        if (view->viewType() == client::EViewType::POPUP && view->CheckStatus(client::EViewStatus::REQUIRE_SHOW) &&
            std::find(gOpened.begin(), gOpened.end(), view->dlgName()) == gOpened.end())
            names.push_back(view->dlgName());
    return names;
}

// A view brought up by its entry's answer comes on top as one opened by name does: the pop-ups that
// were over the lobby when the entry was taken, and would sort above it, close.
void ArriveOnTop(client::UIManager* ui, const PendingEntry& pending) {
    client::UILogicView* view = ui->FindView(pending.view);
    if (!view) return;
    for (const std::string& name : pending.popUps)
        if (client::UILogicView* popUp = ui->FindView(name); popUp && popUp->sortBase() > view->sortBase()) ui->Close(popUp);
}

// A login pop-up whose server message comes after the views of --open opened (the daily sign-in,
// a level-up, a call) waits in the main UI's queue until the last of them has closed, and while a
// view taken through its entry waits for its answer.
void KeepOpenedViewsOnTop() {
    if ((gOpened.empty() && gPending.empty()) || !client::UIManager::HasInstance()) return;
    client::UIManager* ui = client::UIManager::GetInstance();
    client::MainUI* main = ui->GetMainUI();
    std::erase_if(gOpened, [ui](const std::string& name) { return !ui->IsInQueue(name); });
    std::erase_if(gPending, [ui](PendingEntry& pending) {
        if (ui->IsInQueue(pending.view)) {
            ArriveOnTop(ui, pending);
            gOpened.push_back(pending.view);
            std::printf("client: view %s opened with the answer to the entry of %s\n", pending.view.c_str(),
                        pending.entry.c_str());
        } else if (++pending.waited >= kEntryWaitFrames) {
            std::printf("client: view %s did not come: the entry of %s had no answer in %d frames\n",
                        pending.view.c_str(), pending.entry.c_str(), kEntryWaitFrames);
        } else {
            return false;
        }
        std::fflush(stdout);
        return true;
    });
    if (main) main->HoldWaitShows(!gOpened.empty() || !gPending.empty());
}

}  // namespace

// The views of --open, once the player is in and the lobby's pop-ups queued at login (the daily
// sign-in) are up, or a few seconds on: each comes on top of them.
void OpenRequestedViews() {
    KeepOpenedViewsOnTop();
    if (gOpen.empty() || !client::GameStateManager::HasInstance()) return;
    const client::EGAMESTATE now = client::GameStateManager::GetInstance()->GetCurrentStateType();
    if (now != client::EGAMESTATE::LOBBY && now != client::EGAMESTATE::TUTORIAL) {
        gOpenWaited = 0;
        return;
    }
    client::MainUI* main = client::UIManager::HasInstance() ? client::UIManager::GetInstance()->GetMainUI() : nullptr;
    if (main && !main->GetWaits().empty() && ++gOpenWaited < kOpenWaitFrames) return;
    for (const std::string& entry : gOpen) {
        // "VIEW:N" opens the view with the unsigned number N (a battle id for "ui_battle").
        std::string name = entry;
        std::any param;
        if (const size_t colon = entry.rfind(':'); colon != std::string::npos && colon + 1 < entry.size()) {
            uint32_t number = 0;
            const char* first = entry.data() + colon + 1;
            const char* last = entry.data() + entry.size();
            if (auto [end, ec] = std::from_chars(first, last, number); ec == std::errc() && end == last) {
                name = entry.substr(0, colon);
                param = number;
            }
        }
        if (OpenTriggerGiftPrompt(name, param)) {
            std::printf("client: view %s opened\n", entry.c_str());
            continue;
        }
        // A view that its lobby button opens with the answer to a request is asked for the same way.
        client::UIManager* ui = client::UIManager::GetInstance();
        std::vector<std::string> popUps = PopUpsUp(ui);
        if (std::string view = client::LobbyEntries::Open(name, param); !view.empty()) {
            gPending.push_back({entry, view, std::move(popUps)});
            std::printf("client: view %s asked for through its entry; it opens with the answer\n", entry.c_str());
            continue;
        }
        ui->ShowOnTop(name, param);
        gOpened.push_back(name);
        std::printf("client: view %s opened\n", entry.c_str());
    }
    gOpen.clear();
    KeepOpenedViewsOnTop();
}

void ReportState() {
    OpenRequestedViews();
    client::GameStateManager* states = client::GameStateManager::GetInstance();
    client::EGAMESTATE now = states->GetCurrentStateType();
    if (now == gReported) return;
    gReported = now;
    // What the console would open waits until the player is in: the lobby or the tutorial.
    const bool playerIn = now == client::EGAMESTATE::LOBBY || now == client::EGAMESTATE::TUTORIAL;
    if (!gStory.empty() && playerIn) {
        // The bag of the console's "story" command.
        auto bag = std::make_shared<client::Bundle>();
        bag->SetValue("storyId", gStory).SetValue("debug_mode", true);
        client::Story::StoryView::Show(bag);
        std::printf("client: story %s opened\n", gStory.c_str());
        gStory.clear();
    }
    // The stack shows the states passed on the way (the empty state stays at the bottom).
    std::string stack;
    for (const auto& state : states->GetStateStack()) {
        if (!stack.empty()) stack += " > ";
        const client::IGameState& s = *state;
        stack += client::Global::GetClassNameOfType(typeid(s));
    }
    std::printf("client: game state %s (stack: %s)\n", StateName(now), stack.c_str());
    if (now == client::EGAMESTATE::LOGIN && TemplateManager::HasInstance() && TextManager::HasInstance()) {
        TemplateManager* tables = TemplateManager::GetInstance();
        TextManager* texts = TextManager::GetInstance();
        // Only the files that loaded count; each one that did not is named.
        std::printf("client: %s, %s; text 1000: \"%s\"\n", tables->GetLoadSummary().c_str(),
                    texts->GetLoadSummary().c_str(), texts->GetLocalizationString(1000, true).c_str());
    }
    std::fflush(stdout);
}

void StopGame() {
    client::Log::Update();
    client::Log::Final();
}

}  // namespace app
