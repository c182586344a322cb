/*
 * Puts a chosen set of tables and texts on disk and has fresh managers read them back, stepping
 * the engine until their finish callbacks fire. Rows and texts gather in the fixture's encoders
 * and reach the disk through Write(), which Load() calls first. The static loaders use no fixture
 * state, so a test can change the files itself and call them again.
 */
#include "support/TableFixture.h"

#include <filesystem>
#include <fstream>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/launch/FileUtility.h"
#include "core/GameCore.h"
#include "engine/Engine.h"
#include "engine/base/Application.h"
#include "engine/base/Thread.h"
#include "support/SampleLabels.h"
#include "engine/scene/GameObject.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// done is a reference that the finish callback changes during a step, so the loop sees it at its
// next check.
bool StepUntil(const bool& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done; ++i) engine::Engine::Step(1.0f / 30.0f);
    return done;
}

}  // namespace

TableFixture::TableFixture(std::string packagedFolder) : mFolder((fs::path(packagedFolder) / "templates").string()) {}

// Asking for a name creates its table, even if no row follows. The reference stays good while
// other tables are added, since std::map does not move its elements.
TableEncoder& TableFixture::Table(const std::string& fileName) { return mTables[fileName]; }

TableFixture& TableFixture::Text(uint32_t id, const std::string& text) {
    mLanguage.AddRow({{2, id}, {3, text}, {4, text}, {5, text}, {6, text}});
    mTextIds.insert(id);
    return *this;
}

TableFixture& TableFixture::Omit(const std::string& fileName) {
    mOmitted[fileName] = true;
    return *this;
}

void TableFixture::Write() {
    fs::create_directories(mFolder);
    TemplateManager registry;
    std::map<std::string, bool> registered;
    for (const auto& [name, type] : registry.GetAllConfigsData()) {
        registered[name] = true;
        // Leaving a table out only skips the writing: a file already in the folder stays there.
        if (mOmitted.count(name)) continue;
        auto it = mTables.find(name);
        if (it != mTables.end())
            it->second.Save(fs::path(mFolder) / name);
        else
            std::ofstream(fs::path(mFolder) / name, std::ios::binary | std::ios::trunc);
    }
    // Files that are not registered tables (text files, broken names) are written as given.
    for (const auto& [name, file] : mTables)
        if (!registered.count(name)) file.Save(fs::path(mFolder) / name);
    // Comes after both loops, so this file replaces a language.bytes written by them. The labels
    // go into a copy of mLanguage, so that a second Write() does not add them twice.
    if (!mOmitted.count("language.bytes")) {
        // The words of the package templates' fixed labels, whose ids the test leaves free.
        TableEncoder language = mLanguage;
        for (const auto& [id, text] : SampleLabels())
            if (!mTextIds.count(id)) language.AddRow({{2, id}, {3, text}, {4, text}, {5, text}, {6, text}});
        language.Save(fs::path(mFolder) / "language.bytes");
    }
}

bool TableFixture::Load(int maxFrames) {
    Write();
    return LoadTemplates(maxFrames) && LoadTexts(maxFrames);
}

bool TableFixture::LoadTemplates(int maxFrames) {
    EnsureFileLoader();
    TemplateManager::DeleteSelf();
    bool done = false;
    // Set before Init(), so that a finish reported during it is not missed. The flag says only
    // that the manager reported; the result it passes is ignored.
    TemplateManager::GetInstance()->SetLoadFinishedCallback(client::ResultDelegate([&done](bool) { done = true; }));
    TemplateManager::GetInstance()->Init();
    bool ok = StepUntil(done, maxFrames);
    // The callback refers to the local done, so it has to come off before this returns, above all
    // when the frames ran out first.
    if (TemplateManager::HasInstance()) TemplateManager::GetInstance()->SetLoadFinishedCallback({});
    return ok;
}

bool TableFixture::LoadTexts(int maxFrames) {
    EnsureFileLoader();
    TextManager::DeleteSelf();
    bool done = false;
    TextManager::GetInstance()->SetTextFinishCallback(client::ResultDelegate([&done](bool) { done = true; }));
    TextManager::GetInstance()->Init();
    bool ok = StepUntil(done, maxFrames);
    if (TextManager::HasInstance()) TextManager::GetInstance()->SetTextFinishCallback({});
    return ok;
}

void TableFixture::SetLanguage(const std::string& packagedFolder, const std::string& language) {
    fs::path configs = fs::path(packagedFolder) / "Resources" / "Configs";
    fs::create_directories(configs);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before InitPackCfg runs.
    std::ofstream(configs / "pack_cfg.txt", std::ios::binary | std::ios::trunc)
        << "language_type=" << language << "\nis_enable_gm=false\nis_skip_download=true\n";
    client::GameCore::InitPackCfg();
}

void TableFixture::EnsureFileLoader() {
    // Completions are handed over on the main thread, as the entry component names it.
    client::GameCore::SetMainThreadID(engine::CurrentThreadId());
    if (engine::Application::isEditor() || client::FileUtility::HasRegisteredInstance()) return;
    engine::GameObject::Create("FileUtility")->AddComponent<client::FileUtility>();
    engine::Engine::Step(1.0f / 30.0f);  // its Start registers it
}

}  // namespace testsupport
