#pragma once
// What the tests of the cafe, guest, dating, shop, gift and activity tables share: column
// numbers by name, fixture tables loaded through the real loading path, and the log lines
// that the load and the getters write.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/FieldList.h"
#include "core/GameCore.h"
#include "core/Log.h"
#include "engine/base/Thread.h"
#include "support/EngineFixture.h"
#include "support/TableEncoder.h"
#include "support/TableFixture.h"

namespace cafeshop {

using testsupport::Floats;
using testsupport::Strings;
using testsupport::UInt32s;

// The field number of a row type's column; a name that is no column does not compile.
template <class Row>
consteval uint32_t Col(std::string_view name) {
    uint32_t number = 0;
    [&]<class... F>(tvrtemplate::FieldList<F...>) {
        (void)((name == F::kName ? (number = F::kNumber, true) : false) || ...);
    }(typename Row::Fields{});
    if (number == 0) throw "no such column";
    return number;
}

class TablesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Every level reaches the console, the miss lines included; the test runs the main thread.
        client::Log::Init(engine::CurrentThreadId(), "", "", " \t\r\n", client::Log::EClientLogType::Log,
                          client::Log::EClientLogType::Log);
        mMainThread = client::GameCore::MainThreadID();
        client::GameCore::SetMainThreadID(engine::CurrentThreadId());
        mTables = std::make_unique<testsupport::TableFixture>(mPackaged);
    }
    void TearDown() override {
        TemplateManager::DeleteSelf();
        TemplateManager::SetClientOrientationSource(nullptr);
        mTables.reset();
        client::GameCore::SetMainThreadID(mMainThread);
        client::Log::Final();
        EngineTest::TearDown();
    }

    // The rows of one table file ("cafe.bytes").
    testsupport::TableEncoder& Table(const std::string& file) { return mTables->Table(file); }
    // Forgets the rows given so far: the next load writes every table anew.
    void StartOver() { mTables = std::make_unique<testsupport::TableFixture>(mPackaged); }
    // Loads every table (the given ones, the rest empty); the console then holds the load's lines.
    TemplateManager& Load() {
        EXPECT_TRUE(mTables->Load());
        return *TemplateManager::GetInstance();
    }
    // The messages of the console lines of one level, in order, without the stack traces that
    // follow them.
    std::vector<std::string> Lines(engine::LogType type) {
        std::vector<std::string> out;
        for (const auto& line : Console())
            if (line.type == type) out.push_back(line.text.substr(0, line.text.find("\r\n")));
        return out;
    }
    std::vector<std::string> Errors() { return Lines(engine::LogType::Error); }
    std::vector<std::string> Plain() { return Lines(engine::LogType::Log); }

    // How often the repeat of a key that must be unique was reported for the file.
    int RepeatsLogged(const std::string& handler, uint32_t key, const std::string& file) {
        return ConsoleCount(engine::LogType::Error, "=== TemplateManager:" + handler + " error, key [" +
                                                        std::to_string(key) + "] repeats in " + mTables->Folder() +
                                                        "/" + file);
    }

    // The plain miss line of a by-id getter.
    static std::string Miss(uint32_t id, const std::string& row) {
        return "MISS ID: [" + std::to_string(id) + "], TYPE: [tvrtemplate." + row + "]";
    }

    std::unique_ptr<testsupport::TableFixture> mTables;
    int32_t mMainThread = 0;
};

// A by-id getter as "the `type` of the row found under the id, if any": fixtures tell the rows
// of one id apart by their `type`.
using TypeById = std::function<std::optional<uint32_t>(TemplateManager&, uint32_t)>;
template <class Row>
TypeById TypeOf(Row* (TemplateManager::*getter)(uint32_t) const) {
    return [getter](TemplateManager& tm, uint32_t id) -> std::optional<uint32_t> {
        const Row* row = (tm.*getter)(id);
        return row ? std::optional<uint32_t>(row->type) : std::nullopt;
    };
}

// The row stored under the key of an index, or null.
template <class Index>
auto RowAt(const Index& index, uint32_t key) -> decltype(index.Find(key)->get()) {
    const auto* found = index.Find(key);
    return found ? found->get() : nullptr;
}

// The ids of rows, in the order given.
template <class Rows>
std::vector<uint32_t> Ids(const Rows& rows) {
    std::vector<uint32_t> ids;
    for (const auto& row : rows) ids.push_back(row->id);
    return ids;
}

// The keys of an index, in its order.
template <class Index>
std::vector<uint32_t> Keys(const Index& index) {
    std::vector<uint32_t> keys;
    for (const auto& entry : index) keys.push_back(entry.first);
    return keys;
}

}  // namespace cafeshop
