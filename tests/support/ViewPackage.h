#pragma once
// "These views, packaged": view templates and scenes written into a package's assets folder with
// their manifest, and the UICONFIG rows that point at them.
//
//     testsupport::ViewPackage views(mPackaged);
//     views.Template(500, "uimall_main").Scene(10651, "lobby_scene").Write();
//     testsupport::AddViewRow(tables.Table("uiconfig.bytes"),
//                             {.id = 1, .name = "uimall_main", .type = 2, .asset = 500});
//
// Write the package before the engine first reads the manifest (at the first asset load).
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "support/TableEncoder.h"

namespace testsupport {

// One UICONFIG row; what is 0 or empty is left out of the row.
struct ViewRow {
    uint32_t id = 0;
    std::string name{};
    uint32_t property = 0;     // 0 single, 1 several holders
    uint32_t sortBase = 0;
    uint32_t type = 0;         // 1 root, 2 panel, 3 independent, 4 popup
    uint32_t orientation = 0;  // 1 portrait, 2 portrait or landscape, 3 the dialog's choice
    uint32_t asset = 0;
    uint32_t landscapeAsset = 0;
    uint32_t blur = 0;
    std::string loadingType{};
    uint32_t bgsound = 0;
    uint32_t openSound = 0;
};
void AddViewRow(TableEncoder& table, const ViewRow& row);
// The rows of the main UI's layers, as MainUILayers packages them (ids 30 to 32).
void AddMainUILayerRows(TableEncoder& table, int loadingId, int dockId, int tipsId);

class ViewPackage {
public:
    explicit ViewPackage(std::string packagedFolder);

    // A template file "ui/<name>.json" whose root is named `name`; `json` replaces the default
    // body (a full-screen UI rectangle without children).
    ViewPackage& Template(int id, const std::string& name, const std::string& json = "");
    // Another asset ("animatorController", "sprite", ...): `content` written to `file`.
    ViewPackage& Asset(int id, const std::string& type, const std::string& file, const std::string& content);
    // The same, under an asset path of its own ("assets/allresources/ui/textures/card/x.png").
    ViewPackage& Asset(int id, const std::string& type, const std::string& file, const std::string& content,
                       const std::string& path);
    // A scene "scenes/<name>.json" with one root of that name.
    ViewPackage& Scene(int id, const std::string& name);
    // The main UI's three layers with the elements their dialogs look up: "ui_loading" (its four
    // elements, the bar's slider and text, the circle's filled image), "uidock" (its banner parent
    // "Top" with the three banner templates) and
    // "uibubbletips" (the tips area "Animator" and its inactive "ItemProto" with "tip_content").
    ViewPackage& MainUILayers(int loadingId, int dockId, int tipsId);
    // A shader by resource path ("QVN/UI/Gray"): `content` written to `file`.
    ViewPackage& Shader(const std::string& path, const std::string& file, const std::string& content);
    // A built-in template by resource path ("UI/UIDebugCmd").
    ViewPackage& Resource(const std::string& path, const std::string& name, const std::string& json = "");
    // The sample package's assets that a file the test writes by itself (a scene) names, as a
    // template's are taken.
    ViewPackage& AssetsNamedBy(const std::string& json);
    // For a test that loads a committed template by itself: the sample package's assets the
    // template names (its pictures, materials) join the package's manifest, which the engine reads
    // anew at its next use.
    static void AddSampleAssetsTo(const std::string& packagedFolder, const std::string& json);
    // The same, handing the template back: Template::LoadText(WithSampleAssets(mPackaged, json), ...).
    static std::string WithSampleAssets(const std::string& packagedFolder, std::string json);
    // Any asset known only by its resource path ("Live2D/NvZhu/NvZhu.moc", "bytes"): `content`
    // written to `file`.
    ViewPackage& PathAsset(const std::string& path, const std::string& type, const std::string& file, const std::string& content);
    // The manifest (and the files written so far), and one bundle per asset with the asset
    // manager's definitions (BundlePackage.h). The sample package's pictures and materials (with
    // their shaders) that the templates name by id and the test does not give are copied in, so
    // that a package template loads as it is.
    void Write();

    // The file of an asset, relative to the assets folder (for AssetStore::Hold).
    static std::string TemplateFile(const std::string& name);

private:
    void AddSampleAssets();

    std::string mFolder;
    std::vector<std::string> mAssets;
    std::vector<std::string> mResources;
    std::vector<std::string> mTemplateTexts;
    bool mWritten = false;  // a template added later brings its sample assets into the written manifest
    std::set<std::string> mResourcePaths;
};

}  // namespace testsupport
