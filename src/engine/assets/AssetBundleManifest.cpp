/*
 * Answers dependency queries by searching the entry list in order, so of two entries with the same
 * name the first counts.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <algorithm>
#include <deque>
#include <set>

namespace engine {

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> out;
    out.reserve(mBundles.size());
    for (const Entry& e : mBundles) out.push_back(e.first);
    return out;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
    for (const Entry& e : mBundles)
        if (e.first == bundle) return e.second;
    return {};
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
    std::vector<std::string> out;
    // Starting with the bundle itself as seen keeps it out of the result. With a -> b, c and b ->
    // a, d, asking for a gives b, c, d.
    std::set<std::string> seen{bundle};
    std::deque<std::string> next{bundle};
    while (!next.empty()) {
        std::string current = std::move(next.front());
        next.pop_front();
        for (const std::string& dep : GetDirectDependencies(current))
            if (seen.insert(dep).second) {
                out.push_back(dep);
                next.push_back(dep);
            }
    }
    return out;
}

}  // namespace engine
