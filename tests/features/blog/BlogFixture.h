#pragma once
// The blog tests' fixture: the blog rows below loaded, the proxies registered and a game server on
// 127.0.0.1 that the client has logged into. BlogModel's codes are kept in order with their
// parameters; pushes and replies go through the real codec, dispatch and BlogMsgProxy.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/GameCore.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Constant.h"
#include "support/Journal.h"
#include "engine/Engine.h"
#include "engine/base/Thread.h"
#include "features/FeatureHooks.h"
#include "features/blog/BlogModel.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/NetManager.h"
#include "net/login/LoopbackLogin.h"
#include "protocol/Codec.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/TableFixture.h"
#include "ui/framework/UIManager.h"
#include "support/ModuleLocks.h"

namespace blogtest {

using namespace client;
using namespace std::chrono_literals;
namespace pb = tvrprotocol;
using testsupport::Floats;
using testsupport::UInt32s;

// The rows the blog tests share. The player is "Mia" (text 386, no role record).
//   PEOPLE 1 (the player, icon 701); 2 "Ren" and 3 "Kai" followed (icons 702, 703); 4 "Zoe" not.
//   WEIBO 10: Ren's post "Hi {BlogPlayerName}!" mentioning the player, options CHOOSE 1, comments
//     20, 0, 21, 10 likes + 0.5 per fan, like reply "Thanks!". WEIBO 11: Zoe's hot post, like reply
//     "0", comment 20. WEIBO 12: the player's post, comments 20 and 21, liked by 2, (0), 3, pictures
//     0 and 55, 10 fans once sent. WEIBO 13: Kai's post, 3 likes, no reply text. WEIBO 14: Ren's
//     post whose CHOOSE row 2 is missing.
//   COMMENT 20 (Ren), 21 (Kai); the answers 30, 32 and 34 (Ren).
//   CHOOSE 1: options 1, 2 and 4 complete, option 3 without a reply id.
//   Globals: 74 = 1.0 per quality-2 card, 78 = 1.5 per sent post of the player; 80 = 60 s of growth
//   in 81 = 3 steps, 82 = fractions 0.1, 0.5, 1.0. CHARACTER 501 to 507 of quality 2.
inline void AddBlogTables(testsupport::TableFixture& t) {
    // The blog's module, locked until a test opens it.
    testsupport::AddModuleRow(t, 2, testsupport::kLockedModuleLevel);
    t.Table("people.bytes").AddRow({{2, 1u}, {3, 8001u}, {7, 701u}});
    t.Table("people.bytes").AddRow({{2, 2u}, {3, 8002u}, {4, 1u}, {7, 702u}});
    t.Table("people.bytes").AddRow({{2, 3u}, {3, 8003u}, {4, 1u}, {7, 703u}});
    t.Table("people.bytes").AddRow({{2, 4u}, {3, 8004u}, {7, 704u}});
    t.Table("weibo.bytes").AddRow({{2, 10u}, {3, 9000u}, {9, 2u}, {11, 9011u}, {12, 1u}, {14, 1u}, {15, UInt32s{20, 0, 21}},
                                   {16, 0.5f}, {17, 10u}, {19, 9010u}});
    t.Table("weibo.bytes").AddRow({{2, 11u}, {9, 4u}, {10, 2u}, {11, 9013u}, {15, UInt32s{20}}, {19, 9012u}});
    t.Table("weibo.bytes").AddRow({{2, 12u}, {9, 1u}, {11, 9014u}, {13, UInt32s{0, 55}}, {15, UInt32s{20, 21}},
                                   {20, UInt32s{2, 0, 3}}, {21, 10u}});
    t.Table("weibo.bytes").AddRow({{2, 13u}, {9, 3u}, {11, 9015u}, {17, 3u}});
    t.Table("weibo.bytes").AddRow({{2, 14u}, {9, 2u}, {11, 9015u}, {14, 2u}});
    t.Table("comment.bytes").AddRow({{2, 20u}, {3, 9020u}, {4, 2u}});
    t.Table("comment.bytes").AddRow({{2, 21u}, {3, 9021u}, {4, 3u}});
    t.Table("comment.bytes").AddRow({{2, 30u}, {3, 9030u}, {4, 2u}});
    t.Table("comment.bytes").AddRow({{2, 32u}, {3, 9032u}, {4, 2u}});
    t.Table("comment.bytes").AddRow({{2, 34u}, {3, 9034u}, {4, 2u}});
    t.Table("choose.bytes").AddRow({{2, 1u}, {3, 9101u}, {4, 9111u}, {5, 30u}, {6, 5u}, {7, 9102u}, {8, 9112u}, {9, 32u}, {10, 5u},
                                    {11, 9103u}, {12, 9113u}, {14, 5u}, {15, 9104u}, {16, 9114u}, {17, 34u}, {18, 5u}});
    for (uint32_t id = 501; id <= 507; ++id) t.Table("character.bytes").AddRow({{2, id}, {7, 2u}});
    t.Table("global.bytes").AddRow({{2, 74u}, {4, 1.0f}});
    t.Table("global.bytes").AddRow({{2, 78u}, {4, 1.5f}});
    t.Table("global.bytes").AddRow({{2, 80u}, {3, 60u}});
    t.Table("global.bytes").AddRow({{2, 81u}, {3, 3u}});
    t.Table("global.bytes").AddRow({{2, 82u}, {6, Floats{0.1f, 0.5f, 1.0f}}});
    t.Text(386, "Mia").Text(8001, "Me").Text(8002, "Ren").Text(8003, "Kai").Text(8004, "Zoe");
    t.Text(9000, "Sunny day").Text(9010, "Thanks!").Text(9011, "Hi {BlogPlayerName}!").Text(9012, "0").Text(9013, "Hot news");
    t.Text(9014, "My first post").Text(9015, "Quiet");
    t.Text(9020, "Nice").Text(9021, "Cool").Text(9030, "Glad you agree").Text(9032, "Really?").Text(9034, "Ha");
    t.Text(9101, "I agree").Text(9102, "Not sure").Text(9103, "Maybe").Text(9104, "Lol");
    t.Text(9111, "Agree").Text(9112, "Doubt").Text(9113, "Perhaps").Text(9114, "Laugh");
    t.Text(437, "Choose this again?").Text(507, "Others").Text(508, "Everyone").Text(294, "All").Text(556, "Replied ");
}

// A post record.
inline std::shared_ptr<pb::PBWeiBo> Post(int32_t id, pb::PBWeiBoType type, uint32_t sent = 0, bool refreshed = false,
                                         int32_t option = 0) {
    auto r = std::make_shared<pb::PBWeiBo>();
    r->weiboId = id;
    r->type = type;
    r->timestamp = sent;
    r->isRefreshed = refreshed;
    r->option = option;
    return r;
}
inline std::shared_ptr<pb::PBWeiBo> Npc(int32_t id, uint32_t sent = 0, bool refreshed = false, int32_t option = 0) {
    return Post(id, pb::PBWeiBoType::NPC, sent, refreshed, option);
}
inline std::shared_ptr<pb::PBWeiBo> Mine(int32_t id, uint32_t sent = 0, bool refreshed = false) {
    return Post(id, pb::PBWeiBoType::PLAYER, sent, refreshed);
}

class BlogTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FeatureHooks::Install();
        testsupport::StartClientOnThisThread();
        testsupport::TableFixture tables(mPackaged);
        AddBlogTables(tables);
        AddTables(tables);
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
        ASSERT_TRUE(tables.Load());
        UIManager::GetInstance()->Init();
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer,
            testsupport::HandshakeOnly(mServer),
            [this](const std::function<bool()>& pred, float seconds) { return Step(pred, seconds); }));
        mModel = ModelManager::GetRequired<BlogModel>();
        mModel->AddDelegate("test", [this](const std::any& ty, const std::any& param) {
            if (const auto* v = std::any_cast<int32_t>(&ty)) mEvents.emplace_back(*v, param);
        });
        testsupport::Journal::Clear();
        ClearConsole();
    }

    void TearDown() override {
        mModel.reset();
        testsupport::LeaveLoopback(mServer, true);
        EngineTest::TearDown();
        Log::Final();
        testsupport::Journal::Clear();
    }

    // More rows of a derived test.
    virtual void AddTables(testsupport::TableFixture&) {}

    bool Step(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithTimers(pred, simSeconds);
    }
    // Sends the record from the server, then steps until `done` holds (bounded) or, without one,
    // for a short settle.
    void Deliver(const pb::Message& record, const std::function<bool()>& done = nullptr) {
        ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(record)));
        if (done) {
            ASSERT_TRUE(Step(done, 5)) << record.WireName();
        } else {
            Step([] { return false; }, 0.3f);
        }
    }
    // Sends a record that raises one more code and waits for it.
    void DeliverRaising(const pb::Message& record) {
        const size_t before = mEvents.size();
        Deliver(record, [&] { return mEvents.size() > before; });
    }
    void List(std::vector<std::shared_ptr<pb::PBWeiBo>> posts) {
        pb::PBWeiBoNOTIFY notify;
        notify.weibo = std::move(posts);
        Deliver(notify);
    }
    template <class T>
    std::vector<std::shared_ptr<T>> Sent() {
        return testsupport::SentOf<T>(mServer);
    }
    // The raw payload bytes of the server's received frames of one type.
    std::vector<std::vector<uint8_t>> SentPayloads(const std::string& type) {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (env.Ok() && env.value->proto.value_or("") == type && env.value->payload) out.push_back(*env.value->payload);
        }
        return out;
    }
    // Whether the server has count of them or more, all it will have of the requests queued so
    // far: the frames first, then, with the clock held, real time (a busy machine may hold a
    // written request back long), then a fence.
    template <class T>
    bool WaitSent(size_t count) {
        const auto there = [&] { return Sent<T>().size() >= count; };
        Step(there, 5);
        return testsupport::FenceRequests(mServer) && there();
    }
    std::vector<std::string> Calls(const std::string& prefix) { return testsupport::Journal::CallsFrom(prefix); }
    std::vector<int32_t> Codes() const {
        std::vector<int32_t> out;
        for (const auto& [ty, param] : mEvents) out.push_back(ty);
        return out;
    }
    int Lines(const std::string& part) {
        int n = 0;
        for (const auto& line : Console())
            if (line.text.find(part) != std::string::npos) ++n;
        return n;
    }

    testsupport::LoopbackServer mServer;
    std::shared_ptr<BlogModel> mModel;
    std::vector<std::pair<int32_t, std::any>> mEvents;
};

}  // namespace blogtest
