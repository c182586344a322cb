/*
 * Turns a JSON manifest into two entry lists, plus two indexes that lead from an asset id or a
 * resource path to a position in its list. Load reads the file and passes its text to LoadText,
 * which drops the old entries, judges the new ones one by one and builds the indexes last. A
 * single package manifest is kept for the process, and Package reads it again when its folder has
 * changed or ForgetPackage was called.
 */
#include "engine/base/AssetManifest.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/Application.h"
#include "engine/base/Debug.h"

namespace engine {

namespace {

using nlohmann::json;

struct KindName {
    AssetKind kind;
    const char* name;
};
// AssetKind::Any has no row here, so no type text can produce it; LoadText relies on that to
// recognise an unknown type.
constexpr KindName kKinds[] = {{AssetKind::Template, "template"},
                               {AssetKind::Sprite, "sprite"},
                               {AssetKind::Texture, "texture"},
                               {AssetKind::Material, "material"},
                               {AssetKind::AnimatorController, "animatorController"},
                               {AssetKind::AudioClip, "audioClip"},
                               {AssetKind::Scene, "scene"},
                               {AssetKind::Bytes, "bytes"},
                               {AssetKind::Shader, "shader"}};

}  // namespace

bool IsSafeAssetFile(const std::string& file) {
    if (file.empty() || file.front() == '/' || file.find('\\') != std::string::npos || file.find(':') != std::string::npos)
        return false;
    std::stringstream parts(file);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    // getline gives no empty part after a final slash ("ui/" yields just "ui"), so the loop misses
    // that case and the last character is tested here.
    return file.back() != '/';
}

bool AssetKindFromName(std::string_view name, AssetKind& kind) {
    for (const auto& k : kKinds)
        if (name == k.name) {
            kind = k.kind;
            return true;
        }
    return false;
}

const char* AssetKindName(AssetKind kind) {
    for (const auto& k : kKinds)
        if (k.kind == kind) return k.name;
    // Reached for Any, which the table leaves out.
    return "any";
}

// The indexes hold positions in the lists, so all four are emptied together.
void AssetManifest::Clear() {
    mAssets.clear();
    mResources.clear();
    mById.clear();
    mByResource.clear();
}

bool AssetManifest::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("Asset manifest " + file + ": cannot be read");
        // A failed read also drops the entries of an earlier load, as a failed parse does in
        // LoadText.
        Clear();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), file);
}

bool AssetManifest::LoadText(std::string_view text, const std::string& label) {
    // Cleared before parsing, so a failure leaves an empty manifest. Entry pointers handed out
    // earlier by the Find methods end here.
    Clear();
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        Debug::LogError("Asset manifest " + label + ": not valid JSON: " + e.what());
        return false;
    }
    if (!doc.is_object()) {
        Debug::LogError("Asset manifest " + label + ": expects an object with \"assets\" and \"resources\"");
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "assets" && it.key() != "resources")
            Debug::LogError("Asset manifest " + label + ": unknown key \"" + it.key() + "\" left out");
    std::set<int> ids;
    std::set<std::string> paths;
    for (const char* section : {"assets", "resources"}) {
        bool isAsset = std::string_view(section) == "assets";
        if (!doc.contains(section)) continue;
        const json& list = doc[section];
        if (!list.is_array()) {
            Debug::LogError("Asset manifest " + label + ": \"" + section + "\" expects a list");
            // A section of the wrong type is skipped, yet the other one is still read and the
            // result stays true.
            continue;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const json& e = list[i];
            std::string where = "Asset manifest " + label + ": " + section + " entry " + std::to_string(i);
            auto bad = [&](const std::string& why) { Debug::LogError(where + ": " + why + "; left out"); };
            if (!e.is_object()) {
                bad("expects an object");
                continue;
            }
            bool unknown = false;
            for (auto it = e.begin(); it != e.end(); ++it)
                if (it.key() != "type" && it.key() != "file" && it.key() != "path" && !(isAsset && it.key() == "id")) {
                    bad("unknown key \"" + it.key() + "\"");
                    unknown = true;
                    break;
                }
            if (unknown) continue;
            AssetEntry entry;
            if (isAsset) {
                // The type is tested before get, which throws on a mismatch, and only the parse
                // above sits in a try. The range is checked in 64 bits before narrowing to int:
                // 3000000000 is refused here instead of wrapping to a negative id.
                if (!e.contains("id") || !e["id"].is_number_integer() || e["id"].get<int64_t>() < 1 ||
                    e["id"].get<int64_t>() > 2147483647) {
                    bad("\"id\" expects a number from 1 to 2147483647");
                    continue;
                }
                entry.id = e["id"].get<int>();
                // The id is claimed before the type and file are checked, so a later entry with
                // the same id is refused even if this one is left out.
                if (!ids.insert(entry.id).second) {
                    bad("the id " + std::to_string(entry.id) + " is listed twice");
                    continue;
                }
            }
            if (!e.contains("type") || !e["type"].is_string()) {
                bad("needs a \"type\"");
                continue;
            }
            std::string type = e["type"].get<std::string>();
            for (const auto& k : kKinds)
                if (type == k.name) entry.kind = k.kind;
            // The kind starts as Any and still is when no table name matched.
            if (entry.kind == AssetKind::Any) {
                bad("unknown type \"" + type + "\"");
                continue;
            }
            if (!e.contains("file") || !e["file"].is_string() || !IsSafeAssetFile(e["file"].get<std::string>())) {
                bad("\"file\" expects a file name inside the assets folder");
                continue;
            }
            entry.file = e["file"].get<std::string>();
            if (e.contains("path")) {
                if (!e["path"].is_string() || e["path"].get<std::string>().empty()) {
                    bad("\"path\" expects a text");
                    continue;
                }
                entry.path = e["path"].get<std::string>();
            } else if (isAsset) {
                entry.path = entry.file;
            } else {
                bad("a resource needs a \"path\"");
                continue;
            }
            // Resource paths are lookup keys and must be unique; asset paths may repeat, as assets
            // are looked up by id. Being the last check, it lets a rejected entry leave its path
            // free for a later one.
            if (!isAsset && !paths.insert(entry.path).second) {
                bad("the resource path \"" + entry.path + "\" is listed twice");
                continue;
            }
            (isAsset ? mAssets : mResources).push_back(std::move(entry));
        }
    }
    // Positions are stored rather than pointers, since a growing vector moves its elements.
    for (size_t i = 0; i < mAssets.size(); ++i) mById.emplace(mAssets[i].id, i);
    for (size_t i = 0; i < mResources.size(); ++i) mByResource.emplace(mResources[i].path, i);
    return true;
}

// The pointer leads into the manifest's own list: it holds until the next Clear or load, and is
// null for an unknown id.
const AssetEntry* AssetManifest::FindById(int id) const {
    auto it = mById.find(id);
    return it == mById.end() ? nullptr : &mAssets[it->second];
}

const AssetEntry* AssetManifest::FindResource(std::string_view path) const {
    // The map's transparent comparison (std::less<>) lets a string_view be looked up without
    // building a string.
    auto it = mByResource.find(path);
    return it == mByResource.end() ? nullptr : &mResources[it->second];
}

namespace {

struct PackageState {
    AssetManifest manifest;
    std::string folder;
    // Set once the folder has been looked at, even if it had no manifest or a bad one, so a
    // failure is not retried and logged on each use.
    bool read = false;
};

PackageState& P() {
    static PackageState p;
    return p;
}

}  // namespace

std::string AssetManifest::PackageFolder() {
    const std::string& packaged = Application::streamingAssetsPath();
    return packaged.empty() ? std::string("Assets") : packaged + "/Assets";
}

const AssetManifest& AssetManifest::Package() {
    PackageState& p = P();
    std::string folder = PackageFolder();
    // The folder is compared on each call, so a new packaged path takes effect without
    // ForgetPackage.
    if (!p.read || p.folder != folder) {
        p.read = true;
        p.folder = folder;
        p.manifest.Clear();
        std::error_code ec;
        std::string file = folder + "/manifest.json";
        // A folder without a manifest is a normal case and stays silent, whereas Load would log an
        // error. The error code overload keeps exists from throwing.
        if (std::filesystem::exists(file, ec)) p.manifest.Load(file);
    }
    return p.manifest;
}

void AssetManifest::ForgetPackage() {
    // Clearing the flag alone would force a new read; emptying the manifest as well drops the old
    // entries at once.
    P().read = false;
    P().manifest.Clear();
}

}  // namespace engine
