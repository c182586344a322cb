/*
 * Runs a blog view in a logged-in client against a local server. A test names its views in
 * AddViews; SetUp then writes the tables, starts the package, logs in and only afterwards fetches
 * the model. Deliver and List push server records and step frames through Wait until the client
 * shows the effect, while Sent reads back what the client sent.
 */
#pragma once
// The blog views' tests: views on their committed templates, the blog rows of BlogFixture.h, and
// the client logged in to a game server on 127.0.0.1 that keeps every frame it receives.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "engine/Engine.h"
#include "features/FeatureHooks.h"
#include "features/blog/BlogFixture.h"
#include "features/blog/BlogModel.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/login/LoopbackLogin.h"
#include "support/LoopbackServer.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"

namespace blogtest {

class BlogViewTest : public uitest::DialogTest {
protected:
    template <class V>
    void AddView(uint32_t row) {
        // Registers how to build the view, adds its dialog row and keeps its name so that TearDown
        // can remove the factory.
        UIPaths::SetDialogFactory(V::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<V>(); });
        AddDialog(row, V::VIEW_NAME);
        mViewNames.emplace_back(V::VIEW_NAME);
    }
    // Adds the views and rows of a test, before the package is written.
    virtual void AddViews() = 0;
    // Whether the blog rows of BlogFixture.h are written.
    virtual bool WithBlogTables() { return true; }

    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        GameCore::ClearUser();
        if (WithBlogTables()) AddBlogTables(*mTables);
        AddViews();
        Start();
        // A failed login ends SetUp here, which leaves mModel null.
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer,
            testsupport::HandshakeOnly(mServer),
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
        mModel = ModelManager::GetRequired<BlogModel>();
    }
    void TearDown() override {
        // Lets go of the model before ClearAll, so that the fixture does not keep it alive beyond
        // the manager.
        mModel.reset();
        for (const std::string& name : mViewNames) UIPaths::SetDialogFactory(name, nullptr);
        mServer.OnGameFrame({});
        mServer.OnAuthRequest({});
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        GameCore::ClearUser();
        DialogTest::TearDown();
    }
    // Steps the client by hand, so a 5 s wait is about 100 steps of 0.05 s. The 20 s of real time
    // is a cap for slow frames, and the short sleep gives the server time to work. The last call
    // to pred covers the final step.
    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (float t = 0; t < simSeconds && std::chrono::steady_clock::now() < deadline; t += 0.05f) {
            if (pred()) return true;
            engine::Engine::Step(0.05f);
            TimerManager::GetInstance()->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }
    void Deliver(const pb::Message& record, const std::function<bool()>& done) {
        ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(record)));
        ASSERT_TRUE(Wait(done, 5)) << record.WireName();
    }
    void List(std::vector<std::shared_ptr<pb::PBWeiBo>> posts) {
        // Read before the posts are moved away. With an empty list the id is 0 and the wait ends
        // at once, as it does for an id the model already has.
        const int32_t last = posts.empty() ? 0 : posts.back()->weiboId;
        pb::PBWeiBoNOTIFY notify;
        notify.weibo = std::move(posts);
        Deliver(notify, [this, last] { return last == 0 || mModel->GetBlogByID(last) != nullptr; });
    }
    template <class T>
    std::vector<std::shared_ptr<T>> Sent() {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            // Passes over frames that do not decode, carry another message or have no payload.
            if (!env.Ok() || env.value->proto.value_or("") != T::kWireName || !env.value->payload) continue;
            if (auto body = pb::Decode<T>(*env.value->payload); body.Ok()) out.push_back(body.value);
        }
        return out;
    }
    // A press of the object's click component, after frames enough for its repeat interval.
    void Tap(engine::GameObject* go) {
        Wait([] { return false; }, 0.5f);
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    int Lines(const std::string& part) {
        int n = 0;
        // Counts matching lines, so a line holding the text twice counts once.
        for (const auto& line : Console())
            if (line.text.find(part) != std::string::npos) ++n;
        return n;
    }

    testsupport::LoopbackServer mServer;
    std::shared_ptr<BlogModel> mModel;
    std::vector<std::string> mViewNames;
};

}  // namespace blogtest
