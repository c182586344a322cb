#include "support/EngineFixture.h"

#include <filesystem>

#include "engine/rendering/FontMeasure.h"

namespace testsupport {

void EngineTest::SetUp() {
    mPersistent = (mDir / "persistent").string();
    mPackaged = (mDir / "packaged").string();
    mTemp = (mDir / "temp").string();
    for (const auto& d : {mPersistent, mPackaged, mTemp}) std::filesystem::create_directories(d);
    engine::Application::SetPaths(mPersistent, mPackaged, mTemp);
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The tests were written for a 1280 x 720 screen and texts that advance by character class,
    // whose layouts can be worked by hand; a test that needs another screen or the font's own
    // measure sets it.
    engine::Screen::SetDefaultResolution(1280, 720);
    engine::FontMeasure::SetKind(engine::FontMeasure::Kind::Fixed);
    engine::Debug::SetSink([this](engine::LogType type, const std::string& text, const engine::Object*) {
        std::lock_guard<std::mutex> guard(mConsoleLock);
        mConsole.push_back({type, text});
    });
    engine::Engine::Reset(engine::ClockMode::Manual);
    engine::PlayerPrefs::Reload();
}

void EngineTest::TearDown() {
    engine::Engine::Reset(engine::ClockMode::Manual);
    engine::PlayerPrefs::SetBeforeReplaceHook({});
    engine::Debug::SetStackTraceProvider({});
    engine::Debug::SetSink({});
    engine::Application::SetPaths("", "", "");
    engine::PlayerPrefs::Reload();
    // The engine's own, for whatever runs next.
    engine::Screen::SetDefaultResolution(720, 1280);
    engine::Screen::Reset();
    engine::FontMeasure::SetKind(engine::FontMeasure::Kind::Font);
}

void EngineTest::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(dt);
}

std::vector<ConsoleLine> EngineTest::Console() {
    std::lock_guard<std::mutex> guard(mConsoleLock);
    return mConsole;
}

int EngineTest::ConsoleCount(engine::LogType type, const std::string& substring) {
    std::lock_guard<std::mutex> guard(mConsoleLock);
    int n = 0;
    for (const auto& l : mConsole)
        if (l.type == type && l.text.find(substring) != std::string::npos) ++n;
    return n;
}

void EngineTest::ClearConsole() {
    std::lock_guard<std::mutex> guard(mConsoleLock);
    mConsole.clear();
}

}  // namespace testsupport
