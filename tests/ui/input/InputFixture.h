#pragma once
// The engine's UI scene of tests/engine/UIFixture.h with the client's log on the main thread and
// this layer's hooks installed, for the input components of the views.
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/Log.h"
#include "engine/UIFixture.h"
#include "engine/base/Application.h"
#include "engine/base/Thread.h"
#include "ui/UIHooks.h"

namespace uitest {

class InputTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        client::UIHooks::Install();
        client::GameCore::SetMainThreadID(engine::CurrentThreadId());
        client::Log::Init(engine::CurrentThreadId(), "", "", " \t\r\n", client::Log::EClientLogType::Log,
                          client::Log::EClientLogType::Log);
    }

    // A callback that writes "<what> <object>" into the journal.
    template <class D>
    D Note(const std::string& what) {
        return D([this, what](engine::GameObject* go, auto&&...) { journal.push_back(what + " " + go->name()); });
    }

    std::vector<std::string> journal;
};

}  // namespace uitest
