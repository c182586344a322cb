#include "app/Startup.h"

#include <filesystem>

#include "core/GameCore.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/Application.h"
#include "engine/Thread.h"

namespace app {

void StartGame() {
    // Until the entry component exists: open the log as the game does on creation, read the
    // package settings.
    client::GameCore::SetMainThreadID(engine::CurrentThreadId());
    std::filesystem::path dir(engine::Application::persistentDataPath());
    client::Log::Init(client::GameCore::MainThreadID(), (dir / "zt_log.txt").string(), dir.string() + "/",
                      std::string(client::Constant::TrimChars), client::Log::EClientLogType::Warning,
                      client::Log::EClientLogType::Warning);
    client::GameCore::LoadConfigs();
    client::Log::LogWarning("client started");
}

void StopGame() {
    client::Log::Update();
    client::Log::Final();
}

}  // namespace app
