/*
 * Builds the assets folder of a test package. Builder calls write the files they are given at once
 * and collect manifest entries as JSON text, along with the texts that may name further assets.
 * Write scans those texts, copies what they name and the test did not supply from the sample
 * package in the source tree, then writes the manifest and finally the bundles made from it. The
 * static helpers do the same copying for a folder on disk, merging into its manifest. The row
 * functions fill the table rows that refer to the packaged ids.
 */
#include "support/ViewPackage.h"

#include <filesystem>
#include <regex>
#include <set>

#include "engine/base/AssetManifest.h"
#include "support/BundlePackage.h"
#include "support/TempDir.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// Anchors on the parent's corners with a zero sizeDelta give the rectangle its parent's size. The
// name goes in unescaped, so it must hold no quote or backslash.
std::string DefaultTemplate(const std::string& name) {
    return R"({"name": ")" + name +
           R"(", "layer": "UI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}})";
}

// The separator goes before an item, so no comma trails: "a" and "b" give "\n    a,\n    b", and
// no items give an empty string, which leaves a valid "[]" in the manifest.
std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "\n    " : ",\n    ") + item;
    return out;
}

// An entry of the manifest, as written here.
std::string EntryText(const engine::AssetEntry& e) {
    // An entry with id 0 is known by its path alone, so the id is left out. The spelling "id": 12
    // with one space matters, because AddSampleAssets finds the taken ids by that pattern.
    std::string out = e.id ? R"({"id": )" + std::to_string(e.id) + ", " : std::string("{");
    out += R"("type": ")" + std::string(engine::AssetKindName(e.kind)) + R"(", "file": ")" + e.file + R"(", "path": ")" + e.path + R"("})";
    return out;
}

}  // namespace

void AddViewRow(TableEncoder& table, const ViewRow& row) {
    TableRowBytes& bytes = table.AddRow();
    bytes.UInt32(2, row.id).String(3, row.name);
    // Zero counts as absent, so a test cannot write an explicit 0 through a ViewRow.
    auto put = [&](uint32_t field, uint32_t value) {
        if (value) bytes.UInt32(field, value);
    };
    put(4, row.property);
    put(5, row.sortBase);
    put(6, row.type);
    put(7, row.orientation);
    put(8, row.asset);
    put(9, row.landscapeAsset);
    put(10, row.blur);
    if (!row.loadingType.empty()) bytes.String(11, row.loadingType);
    put(13, row.bgsound);
    put(14, row.openSound);
}

// The three ids must be the ones given to MainUILayers, or the rows point at assets the package
// does not have.
void AddMainUILayerRows(TableEncoder& table, int loadingId, int dockId, int tipsId) {
    AddViewRow(table, {.id = 30, .name = "ui_loading", .type = 3, .asset = static_cast<uint32_t>(loadingId)});
    AddViewRow(table, {.id = 31, .name = "uidock", .type = 3, .asset = static_cast<uint32_t>(dockId)});
    AddViewRow(table, {.id = 32, .name = "uibubbletips", .type = 3, .asset = static_cast<uint32_t>(tipsId)});
}

ViewPackage& ViewPackage::MainUILayers(int loadingId, int dockId, int tipsId) {
    const char* loading = R"({"name": "ui_loading", "layer": "UI", "children": [
  {"name": "UILoading_Connect", "rect": {}},
  {"name": "UILoading_Bar_Level", "rect": {}, "children": [
    {"name": "Slider_Loading", "rect": {}, "components": [{"type": "Slider"}]},
    {"name": "text_experience_number_loading", "rect": {}, "components": [{"type": "Text"}]}]},
  {"name": "UILoading_Circle", "rect": {}, "children": [
    {"name": "Scrollbar_Loading", "rect": {}, "components": [{"type": "Image", "fields": {"fillAmount": 0}}]}]},
  {"name": "UILoading_None", "rect": {}}]})";
    const char* tips = R"({"name": "uibubbletips", "layer": "UI", "rect": {}, "children": [
  {"name": "Animator", "rect": {}, "children": [
    {"name": "ItemProto", "active": false, "rect": {"sizeDelta": [400, 80]}, "components": [{"type": "CanvasGroup"}],
     "children": [{"name": "tip_content", "rect": {}, "components": [{"type": "Text"}]}]}]}]})";
    const char* dock = R"({"name": "uidock", "layer": "UI", "rect": {}, "children": [
  {"name": "Top", "rect": {}, "children": [
    {"name": "TipsTask", "rect": {}}, {"name": "TipsAchievement", "rect": {}}, {"name": "IMessage", "rect": {}}]}]})";
    // Going through Template gives each layer its file, its manifest entry with a prefab path, and
    // a scan for sample assets.
    return Template(loadingId, "ui_loading", loading).Template(dockId, "uidock", dock).Template(tipsId, "uibubbletips", tips);
}

// Only the folder name is worked out here; nothing is written until a builder call or Write.
ViewPackage::ViewPackage(std::string packagedFolder) : mFolder((fs::path(packagedFolder) / "Assets").string()) {}

// Template(500, "uimall_main") writes ui/uimall_main.json and lists it as id 500 under the path
// assets/allresources/ui/uimall_main.prefab.
ViewPackage& ViewPackage::Template(int id, const std::string& name, const std::string& json) {
    WriteFile(fs::path(mFolder) / TemplateFile(name), json.empty() ? DefaultTemplate(name) : json);
    // An empty json may be kept as it is: the default body written in its place names no assets.
    mTemplateTexts.push_back(json);
    // After Write the scan has already run, so the assets this template names are merged into the
    // manifest on disk right away.
    if (mWritten) AddSampleAssetsTo(fs::path(mFolder).parent_path().string(), json);
    mAssets.push_back(R"({"id": )" + std::to_string(id) + R"(, "type": "template", "file": ")" + TemplateFile(name) +
                      R"(", "path": "assets/allresources/ui/)" + name + R"(.prefab"})");
    return *this;
}

ViewPackage& ViewPackage::Asset(int id, const std::string& type, const std::string& file, const std::string& content) {
    WriteFile(fs::path(mFolder) / file, content);
    // Only template content is scanned. The content of other types is written as given, so what it
    // names must be supplied by the test.
    if (type == "template") mTemplateTexts.push_back(content);
    if (type == "template" && mWritten) AddSampleAssetsTo(fs::path(mFolder).parent_path().string(), content);
    mAssets.push_back(R"({"id": )" + std::to_string(id) + R"(, "type": ")" + type + R"(", "file": ")" + file + R"("})");
    return *this;
}

ViewPackage& ViewPackage::Asset(int id, const std::string& type, const std::string& file, const std::string& content,
                                const std::string& path) {
    WriteFile(fs::path(mFolder) / file, content);
    if (type == "template") mTemplateTexts.push_back(content);
    mAssets.push_back(R"({"id": )" + std::to_string(id) + R"(, "type": ")" + type + R"(", "file": ")" + file +
                      R"(", "path": ")" + path + R"("})");
    return *this;
}

// The fixed body names no assets, so it is not kept for scanning; a scene with references of its
// own goes through AssetsNamedBy.
ViewPackage& ViewPackage::Scene(int id, const std::string& name) {
    std::string file = "scenes/" + name + ".json";
    WriteFile(fs::path(mFolder) / file, R"({"roots": [{"name": ")" + name + R"("}]})");
    mAssets.push_back(R"({"id": )" + std::to_string(id) + R"(, "type": "scene", "file": ")" + file +
                      R"(", "path": "assets/allresources/scenes/)" + name + R"(.unity"})");
    return *this;
}

ViewPackage& ViewPackage::Resource(const std::string& path, const std::string& name, const std::string& json) {
    WriteFile(fs::path(mFolder) / TemplateFile(name), json.empty() ? DefaultTemplate(name) : json);
    mTemplateTexts.push_back(json);
    mResources.push_back(R"({"path": ")" + path + R"(", "type": "template", "file": ")" + TemplateFile(name) + R"("})");
    // A recorded path counts as supplied by the test, which stops AddSampleAssets from adding the
    // sample package's entry for the same path.
    mResourcePaths.insert(path);
    return *this;
}

// Writes no file; the text only joins those scanned, so call it before Write.
ViewPackage& ViewPackage::AssetsNamedBy(const std::string& json) {
    mTemplateTexts.push_back(json);
    return *this;
}

// Works through a temporary ViewPackage filled from the manifest on disk, so entries already there
// count as supplied. With id 12 listed and a json naming 12 and 13, only 13 is looked up in the
// sample package. A manifest that is missing or fails to load is treated as empty. No bundles are
// made here.
void ViewPackage::AddSampleAssetsTo(const std::string& packagedFolder, const std::string& json) {
    ViewPackage views(packagedFolder);
    const fs::path file = fs::path(views.mFolder) / "manifest.json";
    engine::AssetManifest existing;
    if (fs::exists(file) && existing.Load(file.string())) {
        for (const engine::AssetEntry& e : existing.assets()) views.mAssets.push_back(EntryText(e));
        for (const engine::AssetEntry& e : existing.resources()) {
            views.mResources.push_back(EntryText(e));
            views.mResourcePaths.insert(e.path);
        }
    }
    views.AssetsNamedBy(json);
    views.AddSampleAssets();
    WriteFile(file, "{\n  \"assets\": [" + Join(views.mAssets) + "],\n  \"resources\": [" + Join(views.mResources) + "]\n}\n");
    // Must follow the write, so that the engine's next use reads the merged manifest instead of
    // the one it holds.
    engine::AssetManifest::ForgetPackage();
}

// Returns the json unchanged, so the call can stand as an argument: the assets are in the manifest
// before the outer call loads the template.
std::string ViewPackage::WithSampleAssets(const std::string& packagedFolder, std::string json) {
    AddSampleAssetsTo(packagedFolder, json);
    return json;
}

ViewPackage& ViewPackage::PathAsset(const std::string& path, const std::string& type, const std::string& file,
                                    const std::string& content) {
    WriteFile(fs::path(mFolder) / file, content);
    mResources.push_back(R"({"path": ")" + path + R"(", "type": ")" + type + R"(", "file": ")" + file + R"("})");
    mResourcePaths.insert(path);
    return *this;
}

// A shader given here takes the place of the sample package's shader of the same path, also when a
// copied sample material names it.
ViewPackage& ViewPackage::Shader(const std::string& path, const std::string& file, const std::string& content) {
    WriteFile(fs::path(mFolder) / file, content);
    mResources.push_back(R"({"path": ")" + path + R"(", "type": "shader", "file": ")" + file + R"("})");
    mResourcePaths.insert(path);
    return *this;
}

// Follows names one level down: from the texts to the sample assets, then from those to the
// pictures and shaders they need. The entries are added to the lists in memory, so the manifest
// has to be written afterwards.
void ViewPackage::AddSampleAssets() {
    // Ids the test gave itself win over the sample package's.
    std::set<int> own;
    static const std::regex idPattern(R"re("id": (\d+))re");
    for (const std::string& entry : mAssets)
        for (std::sregex_iterator it(entry.begin(), entry.end(), idPattern), end; it != end; ++it) own.insert(std::stoi((*it)[1]));
    std::set<int> wanted;
    // An id, or the first of a list ("materials": [12]).
    static const std::regex namedPattern(R"re("(\w*(?:sprite|Sprite|material|Material|texture|Texture)\w*|asset)"\s*:\s*\[?\s*(\d+))re");
    // The second group is the number: "materials": [12, 13] gives 12 only, and "asset": 7 gives 7.
    // The set keeps an id named by several templates from being copied twice.
    for (const std::string& text : mTemplateTexts)
        for (std::sregex_iterator it(text.begin(), text.end(), namedPattern), end; it != end; ++it) {
            const int id = std::stoi((*it)[2]);
            if (!own.count(id)) wanted.insert(id);
        }
    // Built-in resources named by path, and shaders named by their name.
    std::set<std::string> wantedResources;
    static const std::regex resourcePattern(R"re("(?:resource|\w*[Ss]hader\w*)"\s*:\s*"([^"]+)")re");
    for (const std::string& text : mTemplateTexts)
        for (std::sregex_iterator it(text.begin(), text.end(), resourcePattern), end; it != end; ++it)
            if (!mResourcePaths.count((*it)[1])) wantedResources.insert((*it)[1]);
    // Texts that name nothing to copy need no sample package, so its manifest is not even read.
    if (wanted.empty() && wantedResources.empty()) return;
    engine::AssetManifest sample;
    const std::string manifest = SourceFile("data/Assets/manifest.json");
    if (manifest.empty() || !sample.LoadText(manifest, "data/Assets/manifest.json")) return;
    std::set<std::string> shaders;
    for (int id : wanted) {
        const engine::AssetEntry* e = sample.FindById(id);
        // An id the sample package does not know is passed over silently. Templates and scenes are
        // not copied either, since they would bring references of their own.
        if (!e || e->kind == engine::AssetKind::Template || e->kind == engine::AssetKind::Scene) continue;
        const std::string bytes = SourceFile("data/Assets/" + e->file);
        WriteFile(fs::path(mFolder) / e->file, bytes);
        mAssets.push_back(EntryText(*e));
        // A sprite or texture description draws the pixels of a picture it names.
        static const std::regex imagePattern(R"re("image"\s*:\s*"([^"]+)")re");
        // The description is what the manifest lists; the picture is copied beside it under the
        // same relative name and gets no entry of its own.
        if (e->kind == engine::AssetKind::Sprite || e->kind == engine::AssetKind::Texture)
            for (std::sregex_iterator it(bytes.begin(), bytes.end(), imagePattern), end; it != end; ++it)
                WriteFile(fs::path(mFolder) / (*it)[1].str(), SourceFile("data/Assets/" + (*it)[1].str()));
        static const std::regex shaderPattern(R"re("shader"\s*:\s*"([^"]+)")re");
        if (e->kind == engine::AssetKind::Material)
            for (std::sregex_iterator it(bytes.begin(), bytes.end(), shaderPattern), end; it != end; ++it) shaders.insert((*it)[1]);
    }
    // Shaders of copied materials and resources named directly share one set, so a path named by
    // both is written once.
    for (const std::string& path : wantedResources) shaders.insert(path);
    for (const std::string& path : shaders) {
        const engine::AssetEntry* e = sample.FindResource(path);
        // The paths taken from materials have not yet been checked against the test's own
        // resources, so the check is made here for the whole set.
        if (!e || mResourcePaths.count(path)) continue;
        WriteFile(fs::path(mFolder) / e->file, SourceFile("data/Assets/" + e->file));
        mResources.push_back(EntryText(*e));
    }
}

// The order matters: the sample assets must be in the lists before the manifest is written, and
// the manifest must be on disk before the bundles are made from it.
void ViewPackage::Write() {
    mWritten = true;
    AddSampleAssets();
    WriteFile(fs::path(mFolder) / "manifest.json",
              "{\n  \"assets\": [" + Join(mAssets) + "],\n  \"resources\": [" + Join(mResources) + "]\n}\n");
    BundlePackage(fs::path(mFolder).parent_path().string()).FromManifest().Write();
}

// Template and Resource both use this name, so giving the same name to both overwrites one file.
std::string ViewPackage::TemplateFile(const std::string& name) { return "ui/" + name + ".json"; }

}  // namespace testsupport
