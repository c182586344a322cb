#pragma once
// The asset manifest: which file holds each asset id and each built-in resource path. It is
// "manifest.json" in the assets folder (<packaged>/Assets); files are named relative to that
// folder:
//
//     {"assets":    [{"id": 2967, "type": "template", "file": "effects/click.json",
//                     "path": "assets/allresources/effect/click.prefab"}],
//      "resources": [{"path": "UI/UIDebugCmd", "type": "template", "file": "ui/UIDebugCmd.json"}]}
//
// Types: "template", "sprite", "texture", "material", "animatorController", "audioClip",
// "scene", "bytes" (a file taken as it is, TextAsset.h), "shader" (a built-in resource whose path is
// the shader's name and whose file is its description, found by Shader::Find). An asset's "path" is its name as the
// game knows it (the file when left out). A bad entry (unknown key or type, an id below 1 or used
// twice, a file outside the folder) is logged and left out; the rest of the manifest stands.
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

enum class AssetKind : int { Any, Template, Sprite, Texture, Material, AnimatorController, AudioClip, Scene, Bytes, Shader };
const char* AssetKindName(AssetKind kind);
// The kind of a manifest type name ("template", ...); false for any other text.
bool AssetKindFromName(std::string_view name, AssetKind& kind);
// A file name that stays inside the assets folder: relative, no "." or ".." part, no empty part,
// no backslash or drive letter.
bool IsSafeAssetFile(const std::string& file);

struct AssetEntry {
    int id = 0;              // asset entries; 0 for a built-in resource
    std::string path;        // the asset path, or the resource path
    AssetKind kind = AssetKind::Any;
    std::string file;        // relative to the assets folder
};

class AssetManifest {
public:
    // Replaces the entries by the file's; false (after an error) when it cannot be read at all.
    bool Load(const std::string& file);
    bool LoadText(std::string_view json, const std::string& label);
    void Clear();

    const AssetEntry* FindById(int id) const;
    const AssetEntry* FindResource(std::string_view path) const;
    const std::vector<AssetEntry>& assets() const { return mAssets; }
    const std::vector<AssetEntry>& resources() const { return mResources; }

    // The manifest of the package's assets folder, read on first use and again when the folder
    // changes; empty when the folder has none (AssetStore::Manifest).
    static const AssetManifest& Package();
    // <packaged>/Assets; "Assets" while no packaged folder is set (AssetStore::Folder).
    static std::string PackageFolder();
    // The package's manifest is read again at its next use (AssetStore::Reset).
    static void ForgetPackage();

private:
    std::vector<AssetEntry> mAssets;
    std::vector<AssetEntry> mResources;
    std::unordered_map<int, size_t> mById;
    std::map<std::string, size_t, std::less<>> mByResource;
};

}  // namespace engine
