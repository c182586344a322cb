#pragma once
// The fixture of the table-family tests that read rows by id: tables loaded through the real
// manager on the main thread, plain log lines captured (the miss lines are plain-level).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "config/TemplateManager.h"
#include "core/GameCore.h"
#include "core/Log.h"
#include "engine/base/Thread.h"
#include "support/EngineFixture.h"

namespace templatestest {

class FamilyTablesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mMainThread = client::GameCore::MainThreadID();
        client::GameCore::SetMainThreadID(engine::CurrentThreadId());
        // Plain lines reach the console too: the miss lines are plain.
        client::Log::Init(engine::CurrentThreadId(), "", "", " \t\r\n", client::Log::EClientLogType::Log,
                          client::Log::EClientLogType::Log);
    }
    void TearDown() override {
        TemplateManager::DeleteSelf();
        client::Log::Final();
        client::GameCore::SetMainThreadID(mMainThread);
        EngineTest::TearDown();
    }
    TemplateManager& Tables() { return *TemplateManager::GetInstance(); }
    int Misses() { return ConsoleCount(engine::LogType::Log, "MISS ID: ["); }
    int32_t mMainThread = 0;
};

// A looked-up row's type, none for no row.
template <class Row>
std::optional<uint32_t> RowType(const Row* row) {
    return row ? std::optional<uint32_t>(row->type) : std::nullopt;
}

// The keys of an index in its order.
template <class Index>
std::vector<uint32_t> Ids(const Index& index) {
    std::vector<uint32_t> out;
    for (const auto& [id, row] : index) out.push_back(id);
    return out;
}

}  // namespace templatestest
