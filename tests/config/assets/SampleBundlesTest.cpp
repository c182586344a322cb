// The sample package's bundle files (data/AssetBundles/, data/Configs/BundleDef.bytes and
// BundleStrategy.txt): what tools/make_sample_bundles writes from the asset manifest, and a
// definition and a bundle holding it for every asset and scene of the manifest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "config/assets/AssetFixture.h"
#include "config/launch/FileUtility.h"
#include "core/global/Strings.h"
#include "engine/assets/AssetBundle.h"
#include "engine/base/AssetManifest.h"
#include "engine/scene/GameObject.h"
#include "support/BundlePackage.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string SampleBundlesRead(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every file under the folder, by its path relative to it; the folder's index file is written by
// make_sample_index.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && e.path().filename() != "bundle_index.txt")
            out[fs::relative(e.path(), folder).generic_string()] = SampleBundlesRead(e.path());
    return out;
}

fs::path SampleData() {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    return source ? fs::path(source) / "data" : fs::path();
}

TEST(SampleBundles, ThePackagesFilesAreWhatTheWriterMakes) {
    const fs::path data = SampleData();
    ASSERT_FALSE(data.empty()) << "QVN_SOURCE_DIR is not set";
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.path() / "Assets" / "manifest.json", SampleBundlesRead(data / "Assets" / "manifest.json"));
    testsupport::WriteSampleBundles(dir.path().string());

    const auto made = Files(dir.path() / "AssetBundles");
    const auto inPackage = Files(data / "AssetBundles");
    std::vector<std::string> madeNames, packageNames;
    for (const auto& [name, bytes] : made) madeNames.push_back(name);
    for (const auto& [name, bytes] : inPackage) packageNames.push_back(name);
    ASSERT_EQ(packageNames, madeNames) << "the build writes them (tools/make_sample_bundles)";
    for (const auto& [name, bytes] : made) EXPECT_EQ(inPackage.at(name), bytes) << name << ": the build writes them (tools/make_sample_bundles)";
    for (const char* file : {"BundleDef.bytes", "BundleStrategy.txt"})
        EXPECT_EQ(SampleBundlesRead(data / "Configs" / file), SampleBundlesRead(dir.path() / "Configs" / file))
            << file << ": the build writes them (tools/make_sample_bundles)";
    // One bundle per asset of the manifest, and the bundle manifest.
    engine::AssetManifest manifest;
    manifest.Load((data / "Assets" / "manifest.json").string());
    EXPECT_EQ(made.size(), manifest.assets().size() + 1);
    for (const engine::AssetEntry& e : manifest.assets()) EXPECT_TRUE(made.count(testsupport::BundleNameOf(e.path))) << e.path;
}

class SamplePackageBundles : public testsupport::AssetTest {};

TEST_F(SamplePackageBundles, EveryAssetAndSceneOfTheManifestIsDefinedInABundleThatHoldsIt) {
    const fs::path data = SampleData();
    ASSERT_FALSE(data.empty()) << "QVN_SOURCE_DIR is not set";
    // The sample package's assets, bundles and definitions in place of the fixture's.
    for (const char* folder : {"Assets", "AssetBundles"}) {
        fs::remove_all(fs::path(mPackaged) / folder);
        fs::copy(data / folder, fs::path(mPackaged) / folder, fs::copy_options::recursive);
    }
    for (const char* file : {"BundleDef.bytes", "BundleStrategy.txt"})
        fs::copy_file(data / "Configs" / file, fs::path(mPackaged) / "Configs" / file, fs::copy_options::overwrite_existing);
    StartManager();

    engine::AssetManifest manifest;
    manifest.Load((data / "Assets" / "manifest.json").string());
    ASSERT_FALSE(manifest.assets().empty());
    for (const engine::AssetEntry& e : manifest.assets()) {
        SCOPED_TRACE(e.path);
        std::shared_ptr<bundle_def::BundleDef> def = mRes->GetBundleInfoByID(e.id);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->AssetPath(), client::strings::Lower(e.path));
        EXPECT_EQ(mRes->GetIDByAssetName(e.path), e.id);
        engine::AssetBundle* bundle =
            engine::AssetBundle::LoadFromFile(client::FileUtility::GetAssetBundlePath(def->BundleName()));
        ASSERT_NE(bundle, nullptr);
        std::vector<std::string> held = e.kind == engine::AssetKind::Scene ? bundle->GetAllScenePaths() : bundle->GetAllAssetNames();
        EXPECT_EQ(held, std::vector<std::string>{def->AssetPath()});
        bundle->Unload(true);
    }
    // A view template of the login road, through the manager and its loader: the waiting overlay,
    // whose components are all the engine's (this layer knows no other).
    std::vector<engine::Object*> got;
    mRes->LoadAssetAsync(mRes->GetIDByAssetName("assets/allresources/ui/ui_waiting.prefab"),
                         client::LoadAssetByIDCallBack([&got](int32_t, std::shared_ptr<client::AssetBundleLoadAssetOperation> op,
                                                              std::any) { got.push_back(op ? op->GetAsset() : nullptr); }),
                         {}, std::nullopt);
    for (int i = 0; i < 10 && got.empty(); ++i) Frames(1);
    ASSERT_EQ(got.size(), 1u);
    auto* view = dynamic_cast<engine::GameObject*>(got[0]);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name(), "ui_waiting");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

}  // namespace
