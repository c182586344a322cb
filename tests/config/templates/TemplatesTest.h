#pragma once
// Table-family tests: fixture tables written with the test encoder and loaded through the real
// path, every log level captured (the miss lines are plain-level).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/TableRecord.h"
#include "config/tables/TovarinTemplSerializer.h"
#include "core/Log.h"
#include "engine/base/Thread.h"
#include "support/EngineFixture.h"
#include "support/TableEncoder.h"
#include "support/TableFixture.h"

namespace templatestest {

class TemplatesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        client::Log::Init(engine::CurrentThreadId(), "", "", " \t\r\n", client::Log::EClientLogType::Log,
                          client::Log::EClientLogType::Log);
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
    }
    void TearDown() override {
        TemplateManager::DeleteSelf();
        TextManager::DeleteSelf();
        client::Log::Final();
        EngineTest::TearDown();
    }
    TemplateManager* Tables() { return TemplateManager::GetInstance(); }
    // Loads the fixture's tables (and texts), then forgets what the load logged.
    void Load(testsupport::TableFixture& tables) {
        ASSERT_TRUE(tables.Load());
        ClearConsole();
    }
    int Misses(const std::string& key, const std::string& type) {
        return ConsoleCount(engine::LogType::Log, "MISS ID: [" + key + "], TYPE: [" + type + "]");
    }
    int LogLines() { return static_cast<int>(Console().size()); }
    // Hands a handler an object as if its file had completed with it.
    void Complete(const std::string& file, std::shared_ptr<tvrtemplate::TableRecord> obj) {
        Tables()->OnLoadDataFinish(mPackaged + "/templates/" + file, std::move(obj));
    }
    template <class Array>
    static std::shared_ptr<tvrtemplate::TableRecord> Decoded(const testsupport::TableEncoder& file) {
        auto decoded = tvrtemplate::DecodeTable<Array>(file.Bytes());
        EXPECT_TRUE(decoded.Ok());
        return std::shared_ptr<tvrtemplate::TableRecord>(std::move(decoded.value));
    }
};

}  // namespace templatestest
