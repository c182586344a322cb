#pragma once
// A fresh engine with a stepped clock and folders of its own for each test; console messages are
// captured instead of printed.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Application.h"
#include "engine/base/Debug.h"
#include "engine/device/PlayerPrefs.h"
#include "support/TempDir.h"

namespace testsupport {

struct ConsoleLine {
    engine::LogType type;
    std::string text;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps n frames of dt seconds each.
    void Frames(int n, float dt = 1.0f / 30.0f);
    std::vector<ConsoleLine> Console();
    int ConsoleCount(engine::LogType type, const std::string& substring = "");
    void ClearConsole();

    TempDir mDir;
    std::string mPersistent, mPackaged, mTemp;

private:
    std::mutex mConsoleLock;
    std::vector<ConsoleLine> mConsole;
};

}  // namespace testsupport
