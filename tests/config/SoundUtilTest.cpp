#include <gtest/gtest.h>

#include "config/TemplateManager.h"
#include "config/standin/TableRowsStandIn.h"
#include "core/SoundUtil.h"

namespace {

TEST(SoundUtil, AssetIdOfASoundRow) {
    TableRowsStandIn::Clear();
    TableRowsStandIn::PutSound({0, 99});  // never consulted for id 0
    TableRowsStandIn::PutSound({12, 3456});
    EXPECT_EQ(client::SoundUtil::GetSoundAssetID(0), 0);
    EXPECT_EQ(client::SoundUtil::GetSoundAssetID(12), 3456);
    EXPECT_EQ(client::SoundUtil::GetSoundAssetID(13), 0);
    TableRowsStandIn::Clear();
    TemplateManager::DeleteSelf();
}

}  // namespace
