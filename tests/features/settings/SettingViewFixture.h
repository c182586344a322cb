/*
 * Opens the real settings screen for tests and supplies what its pages act on: texts, a role and a
 * working audio manager. SetUp registers the view's factory and a test's own rows before Start,
 * then puts the committed template in place and builds the audio objects. A test normally logs in,
 * opens the view through the view manager and reaches its controls with the static finders. The
 * global configuration, the models, the journal and the dialog factory are shared by the whole
 * process, so TearDown resets them before the base fixture goes down.
 */
#pragma once
// The settings screen on its committed template, opened by name through the view manager, with
// an audio manager whose groups the general page drives.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/launch/ConfigManager.h"
#include "core/ModelManager.h"
#include "support/Journal.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "features/audio/AudioManager.h"
#include "features/player/UserDataModel.h"
#include "features/settings/GameSettingView.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TempDir.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/NormalCircleList.h"

namespace uitest {

inline std::string CommittedTemplate() { return testsupport::SourceFile("data/Assets/ui/uisetting.json"); }

// Wraps elements in the root that InitGlobalConfig is given, so a test states only the values it
// changes.
inline std::string GlobalValues(const std::string& elements) {
    return "<?xml version=\"1.0\"?>\n<INITIAL>" + elements + "</INITIAL>";
}

// Base for the settings tests. A derived fixture overrides AddTables for extra rows instead of
// SetUp, which keeps the order around Start intact.
class SettingViewTest : public DialogTest {
protected:
    using GameSettingView = client::GameSettingView;

    // Rows and texts a test adds go in before Start (AddTables).
    virtual void AddTables() {}
    void SetUp() override {
        DialogTest::SetUp();
        client::NormalCircleList::RegisterComponent();
        // Ties the view name to the component added to the opened object. The registration is
        // global and TearDown removes it with a null factory.
        client::UIPaths::SetDialogFactory(GameSettingView::VIEW_NAME,
                                  [](engine::GameObject* go) -> client::UIDialog* { return go->AddComponent<GameSettingView>(); });
        mTables->Text(185, "Enter a code").Text(341, "Saved").Text(375, "Sample line");
        AddTables();
        Start();
        const std::string json = CommittedTemplate();
        // An unreadable template stops the setup here with a clear failure instead of later, in
        // every lookup of a control.
        ASSERT_FALSE(json.empty());
        // The view framework's fixture rows "uisetting" as a bare panel (asset 502).
        mViews->Template(502, GameSettingView::VIEW_NAME, json);
        MakeAudio();
        // Cleared last, so the entries written during setup do not count as effects of the test.
        testsupport::Journal::Clear();
    }
    void TearDown() override {
        // Puts full volumes and enabled gift codes back, because a test may have loaded other
        // values into the shared configuration.
        client::ConfigManager::GetInstance()->InitGlobalConfig(GlobalValues(
            R"(<VOLUME_MAX_BGM val="1"/><VOLUME_MAX_EFFECT val="1"/><VOLUME_MAX_DIALOG val="1"/><GIFT_CODE_ENABLE val="true"/>)"));
        client::UIPaths::SetDialogFactory(GameSettingView::VIEW_NAME, nullptr);
        client::ModelManager::ClearAll();
        testsupport::Journal::Clear();
        DialogTest::TearDown();
    }

    // Builds one child source per template, all under the manager's object. The templates are
    // assigned before Init, which runs last.
    void MakeAudio() {
        engine::GameObject* root = engine::GameObject::Create("client::AudioManager");
        auto source = [&](const char* name, bool loop) {
            engine::GameObject* go = engine::GameObject::Create(name);
            go->transform()->SetParent(root->transform());
            auto* s = go->AddComponent<engine::AudioSource>();
            // Keeps the templates themselves silent. Music templates loop, while dialog, effect
            // and click sounds play once.
            s->SetPlayOnAwake(false);
            s->SetLoop(loop);
            return s;
        };
        mAudio = root->AddComponent<client::AudioManager>();
        mAudio->BgmTemplate = source("BgmTemplate", true);
        mAudio->StoryBgmTemplate = source("StoryBgmTemplate", true);
        mAudio->StoryBgm2Template = source("StoryBgm2Template", true);
        mAudio->DialogTemplate = source("DialogTemplate", false);
        mAudio->EffectTemplate = source("EffectTemplate", false);
        mAudio->ClickTemplate = source("ClickTemplate", false);
        mAudio->Init();
    }

    // Fills the user model through the same notification handler that a server message would
    // reach, without a connection.
    void LogIn(const std::string& name, const std::string& signature) {
        auto role = std::make_shared<tvrprotocol::PBRoleInfoNOTIFY>();
        role->uid = "4711";
        role->name = name;
        role->signature = signature;
        client::ModelManager::GetRequired<client::UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    }
    GameSettingView* OpenView() {
        ui()->Show(GameSettingView::VIEW_NAME, std::any());
        GameSettingView* view = Open<GameSettingView>(GameSettingView::VIEW_NAME);
        // Two more steps after opening let work that the view spreads over later frames finish
        // before the controls are used.
        StepUntil([] { return false; }, 2);
        return view;
    }
    // The switch of a row ("Mute", " Gyroscope", "System", ...).
    static engine::Toggle* Switch(GameSettingView* view, const std::string& row) {
        // Finds the row first and then the Toggle inside it, since each row has a child of that
        // name. Row names must match exactly, including the leading space of " Gyroscope".
        engine::GameObject* go = view->GetItem(view->GetItem(row), "Toggle");
        return go ? go->GetComponent<engine::Toggle>() : nullptr;
    }
    static engine::Slider* SliderOf(GameSettingView* view, const std::string& name) {
        engine::GameObject* go = view->GetItem(name);
        return go ? go->GetComponent<engine::Slider>() : nullptr;
    }
    static engine::InputField* GiftInput(GameSettingView* view) {
        engine::GameObject* go = view->GetItem("InputField");
        return go ? go->GetComponent<engine::InputField>() : nullptr;
    }
    static std::vector<std::string> Tips() { return client::ModelManager::GetRequired<client::BubbleTipsModel>()->GetPendingContents(); }

    // Null until MakeAudio has run. The scene object holds the component, so the fixture does not
    // delete it.
    client::AudioManager* mAudio = nullptr;
};

}  // namespace uitest
