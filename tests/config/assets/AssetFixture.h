#pragma once
// A package with an asset manifest and a few asset files, and a ready asset manager driven once
// per frame as the game drives it.
#include <string>

#include "config/assets/ResourceManager.h"
#include "support/EngineFixture.h"

namespace testsupport {

class AssetTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void Write(const std::string& name, const std::string& text);
    // Init, and the frames until it completes.
    void StartManager();

    client::ResourceManager* mRes = nullptr;
};

}  // namespace testsupport
