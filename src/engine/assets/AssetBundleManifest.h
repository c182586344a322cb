#pragma once
// The dependencies of every bundle of a build: the one object, named "AssetBundleManifest", of
// the manifest bundle (AssetBundle.h gives the file). Loaded from that bundle; it stays valid
// after the bundle is unloaded without its objects.
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class AssetBundleManifest final : public Object {
public:
    using Entry = std::pair<std::string, std::vector<std::string>>;  // bundle, direct dependencies
    explicit AssetBundleManifest(std::vector<Entry> bundles) : mBundles(std::move(bundles)) {}

    // Every bundle named, in file order.
    std::vector<std::string> GetAllAssetBundles() const;
    // The dependencies listed for the bundle, in file order; none for an unknown bundle.
    std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
    // Direct and indirect dependencies, breadth first: the direct ones in file order, then
    // theirs, and so on; each once, never the bundle itself (a cycle ends there).
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

private:
    std::vector<Entry> mBundles;
};

}  // namespace engine
