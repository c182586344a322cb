/*
 * Looks up the asset id for a sound id in the loaded sound table; id 0 and ids without a row give
 * 0. The fixture installs the config hooks before loading and discards the table manager after
 * each test, so no rows carry over.
 */
#include <gtest/gtest.h>

#include "config/ConfigHooks.h"
#include "config/TemplateManager.h"
#include "core/SoundUtil.h"
#include "support/EngineFixture.h"
#include "support/TableFixture.h"

namespace {

class SoundUtil : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        client::ConfigHooks::Install();
    }
    void TearDown() override {
        TemplateManager::DeleteSelf();
        EngineTest::TearDown();
    }
};

TEST_F(SoundUtil, AssetIdOfASoundRow) {
    testsupport::TableFixture tables(mPackaged);
    tables.Table("sound.bytes").AddRow({{2, 0u}, {3, 99u}});  // never consulted for id 0
    tables.Table("sound.bytes").AddRow({{2, 12u}, {3, 3456u}});
    ASSERT_TRUE(tables.Load());
    EXPECT_EQ(client::SoundUtil::GetSoundAssetID(0), 0);
    EXPECT_EQ(client::SoundUtil::GetSoundAssetID(12), 3456);
    EXPECT_EQ(client::SoundUtil::GetSoundAssetID(13), 0);
}

}  // namespace
