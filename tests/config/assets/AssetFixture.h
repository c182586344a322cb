#pragma once
// A package with an asset manifest, a few asset files, one bundle per asset (bundle names as
// BundlePackage.h makes them: "allresources/ui/demo.ab" for asset 100) with the asset manager's
// definition files, and an asset manager driven once per frame as the game drives it. A test may
// write another bundle layout before it starts the manager.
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
