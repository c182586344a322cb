#pragma once
// The phone tests' fixture: the conversation tables below loaded, the proxies registered, and
// optionally a game server on 127.0.0.1 that the client has logged into. The model events of
// FaceTimeModel and Contacts_IndividualInfoModel are kept in order with their parameters.
#include <gtest/gtest.h>

#include <any>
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
#include "features/phone/Contacts_IndividualInfoModel.h"
#include "features/phone/FaceTimeModel.h"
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

namespace phonetest {

using namespace client;
using namespace std::chrono_literals;
namespace pb = tvrprotocol;
using testsupport::Floats;
using testsupport::UInt32s;

// The conversation rows the tests share.
//   MESSAGE 1 (person 2, love 5): event 1 of TEXT 101 (place 3), 102 (place 1), 103 (place 2, the
//   player's line, answers SELECT 1). SELECT 1 offers answers 1 (event 10: TEXT 110, 111) and 3
//   (event 30: TEXT 130), and 2 and 4 not. MESSAGE 2 (person 3): event 2 of the step lines
//   201 to 204. TELEPHONE 5 (person 2, love 7): event 50 of CONTENT 501 (answers CHOICE 1: event
//   60, CONTENT 601) and 502. Global 119: the reset cost (item type, id, count) given.
inline void AddPhoneTables(testsupport::TableFixture& tables, const UInt32s& resetCost) {
    tables.Table("message.bytes").AddRow({{2, 1u}, {9, 1u}, {10, 2u}, {11, 5u}});
    tables.Table("message.bytes").AddRow({{2, 2u}, {9, 2u}, {10, 3u}});
    auto text = [&](uint32_t id, uint32_t event, uint32_t place, uint32_t speaker) {
        tables.Table("text.bytes").AddRow({{2, id}, {3, event}, {4, place}, {5, speaker}, {7, 9000u + id}, {15, 1.5f}});
    };
    text(101, 1, 3, 1);
    text(102, 1, 1, 1);
    tables.Table("text.bytes").AddRow({{2, 103u}, {3, 1u}, {4, 2u}, {6, 1u}, {7, 9103u}});
    text(110, 10, 1, 1);
    text(111, 10, 2, 0);
    text(130, 30, 1, 1);
    tables.Table("select.bytes").AddRow({{2, 1u}, {4, 10u}, {10, 30u}});
    // Step lines: two false starts with one delete_time_1 entry; two with both lists and a
    // withdrawal; the player's line; a voice message.
    tables.Table("text.bytes").AddRow({{2, 201u}, {3, 2u}, {4, 1u}, {5, 1u}, {10, 2u}, {11, Floats{0.5f}},
                                       {12, Floats{0.1f, 0.2f}}, {15, 1.5f}});
    tables.Table("text.bytes").AddRow({{2, 202u}, {3, 2u}, {4, 2u}, {5, 1u}, {10, 2u}, {11, Floats{0.5f, 0.6f}},
                                       {12, Floats{0.1f, 0.2f}}, {13, 1u}, {14, 2.0f}, {15, 1.5f}});
    tables.Table("text.bytes").AddRow({{2, 203u}, {3, 2u}, {4, 3u}});
    tables.Table("text.bytes").AddRow({{2, 204u}, {3, 2u}, {4, 4u}, {5, 1u}, {8, 7u}, {15, 0.5f}});
    tables.Table("telephone.bytes").AddRow({{2, 5u}, {10, 50u}, {11, 2u}, {12, 7u}});
    tables.Table("content.bytes").AddRow({{2, 501u}, {3, 50u}, {4, 1u}, {5, 1u}, {6, 1u}, {7, 9501u}, {8, 33u}});
    tables.Table("content.bytes").AddRow({{2, 502u}, {3, 50u}, {4, 2u}, {7, 9502u}});
    tables.Table("content.bytes").AddRow({{2, 601u}, {3, 60u}, {4, 1u}, {5, 1u}, {7, 9601u}});
    tables.Table("choice.bytes").AddRow({{2, 1u}, {4, 60u}});
    tables.Table("people.bytes").AddRow({{2, 2u}, {3, 8002u}, {7, 702u}});
    tables.Table("people.bytes").AddRow({{2, 3u}, {3, 8003u}, {7, 703u}});
    tables.Table("global.bytes").AddRow({{2, 119u}, {5, resetCost}});
    for (uint32_t id : {101u, 102u, 103u, 110u, 111u, 130u, 201u, 202u, 203u, 204u}) tables.Text(9000 + id, "line " + std::to_string(id));
    tables.Text(8002, "person 2").Text(8003, "person 3").Text(401, "withdrawn").Text(297, "full").Text(437, "chosen before");
    tables.Text(436, "Reset it? You hold {0}.").Text(438, "This conversation is not finished.").Text(439, "Not enough reset items");
}

// A record of a conversation.
inline std::shared_ptr<pb::PBFMRecordData> Record(uint32_t category, uint32_t id, uint32_t pid, uint32_t time = 0,
                                                  uint32_t current = 0, bool completed = false) {
    auto r = std::make_shared<pb::PBFMRecordData>();
    r->category = category;
    r->id = id;
    r->pid = pid;
    r->time = time;
    r->current = current;
    r->completed = completed;
    return r;
}

inline std::shared_ptr<pb::PBFMChoiceData> Answer(uint32_t qid, uint32_t aid, uint32_t val, uint32_t current, uint32_t accept = 0) {
    auto a = std::make_shared<pb::PBFMChoiceData>();
    a->qid = qid;
    a->aid = aid;
    a->val = val;
    a->current = current;
    a->accept = accept;
    return a;
}

class PhoneTest : public testsupport::EngineTest {
protected:
    // Whether the client logs in to a loopback server.
    virtual bool WithServer() const { return true; }
    // Global 119: one item 6/40 per reset.
    virtual UInt32s ResetCost() const { return {6, 40, 1}; }
    // A test's own rows, besides the phone's.
    virtual void AddRows(testsupport::TableFixture&) {}

    void SetUp() override {
        EngineTest::SetUp();
        FeatureHooks::Install();
        testsupport::StartClientOnThisThread();
        testsupport::TableFixture tables(mPackaged);
        AddPhoneTables(tables, ResetCost());
        AddRows(tables);
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
        ASSERT_TRUE(tables.Load());
        UIManager::GetInstance()->Init();
        if (WithServer()) {
            ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
                mPackaged, mServer,
                testsupport::HandshakeOnly(mServer),
                [this](const std::function<bool()>& pred, float seconds) { return Step(pred, seconds); }));
        }
        mModel = ModelManager::GetRequired<FaceTimeModel>();
        mModel->AddDelegate("test", [this](const std::any& ty, const std::any& param) {
            if (const auto* v = std::any_cast<int32_t>(&ty)) mEvents.emplace_back(*v, param);
        });
        mFavor = ModelManager::GetRequired<Contacts_IndividualInfoModel>();
        mFavor->AddDelegate("test", [this](const std::any& ty, const std::any& param) {
            if (const auto* v = std::any_cast<int32_t>(&ty)) mFavorEvents.emplace_back(*v, param);
        });
        testsupport::Journal::Clear();
        ClearConsole();
    }

    void TearDown() override {
        mModel.reset();
        mFavor.reset();
        testsupport::LeaveLoopback(mServer, true);
        EngineTest::TearDown();
        Log::Final();
        testsupport::Journal::Clear();
    }

    bool Step(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithTimers(pred, simSeconds);
    }
    // Sends the record from the server and steps until the client has raised one more event of
    // either model (or a bounded while for a record that raises none).
    void Deliver(const pb::Message& record, bool raisesEvent = true) {
        const size_t before = mEvents.size() + mFavorEvents.size();
        ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(record)));
        if (raisesEvent) {
            ASSERT_TRUE(Step([&] { return mEvents.size() + mFavorEvents.size() > before; }, 5)) << record.WireName();
        } else {
            Step([] { return false; }, 0.5f);
        }
    }
    // The payloads of the server's received frames of one request type, in order.
    template <class T>
    std::vector<std::shared_ptr<T>> Sent() {
        return testsupport::SentOf<T>(mServer);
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
    std::vector<int32_t> EventTypes() const {
        std::vector<int32_t> out;
        for (const auto& [ty, param] : mEvents) out.push_back(ty);
        return out;
    }

    testsupport::LoopbackServer mServer;
    std::shared_ptr<FaceTimeModel> mModel;
    std::shared_ptr<Contacts_IndividualInfoModel> mFavor;
    std::vector<std::pair<int32_t, std::any>> mEvents;
    std::vector<std::pair<int32_t, std::any>> mFavorEvents;
};

// The graph and step tests need the tables and the model only.
class PhoneTablesTest : public PhoneTest {
protected:
    bool WithServer() const override { return false; }
};

}  // namespace phonetest
