#pragma once
// "These assets, in bundles": the bundle files of a package (under <packaged>/AssetBundles/),
// the bundle manifest "AssetBundles" with their dependencies, and the two files the asset
// manager reads, "Configs/BundleDef.bytes" (one definition per asset) and
// "Configs/BundleStrategy.txt". Assets are taken from the package's asset manifest
// (<packaged>/Assets/manifest.json), which must be written first.
//
//     testsupport::BundlePackage(mPackaged).FromManifest().Write();     // one bundle per asset
//     testsupport::BundlePackage(mPackaged)
//         .Bundle({"ui/a.ab", {100, 101}, {"common/b.ab"}}).Bundle({"common/b.ab", {200}})
//         .Def(7, "assets/shared.prefab", "ui/a.ab").Strategy("common/b.ab;true;false").Write();
//
// The definitions file is encoded here, apart from the client's codec.
#include <string>
#include <vector>

#include "engine/base/AssetManifest.h"

namespace testsupport {

struct BundleSpec {
    std::string name;                       // the bundle's file, relative to AssetBundles/
    std::vector<int> ids;                   // assets of the manifest it holds, scenes included
    std::vector<std::string> dependencies{};  // direct ones
};

// The bundle an asset goes to in the sample layout: its path in lower case without a leading
// "assets/" and without its extension, followed by ".ab" ("allresources/ui/ui_login.ab").
std::string BundleNameOf(const std::string& assetPath);

class BundlePackage {
public:
    explicit BundlePackage(std::string packagedFolder);

    // One bundle per asset of the manifest, named by BundleNameOf, without dependencies.
    BundlePackage& FromManifest();
    BundlePackage& Bundle(BundleSpec spec);
    // A further definition, after those of the bundles' assets.
    BundlePackage& Def(int id, const std::string& asset, const std::string& bundle);
    // A strategy line, after the header.
    BundlePackage& Strategy(const std::string& line);
    // The files; what was there is replaced (the bundle folder is emptied first).
    void Write();

private:
    struct Definition {
        int id;
        std::string asset;
        std::string bundle;
    };
    std::string mFolder;
    engine::AssetManifest mManifest;
    std::vector<BundleSpec> mBundles;
    std::vector<Definition> mExtraDefs;
    std::vector<std::string> mStrategies;
};

// The sample package's bundle files, from its asset manifest (tools/make_sample_bundles).
void WriteSampleBundles(const std::string& packagedFolder);

}  // namespace testsupport
