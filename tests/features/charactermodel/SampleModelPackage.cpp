/*
 * Takes the generated sample files, keys them by path below the model's folder, and registers them
 * in the package under the resource paths the object template refers to. The template is parsed,
 * extended with the requested motions, and only then stored under each asset id.
 */
#include "features/charactermodel/SampleModelPackage.h"

#include <map>

#include <nlohmann/json.hpp>

#include "features/charactermodel/SampleModels.h"

namespace testsupport {

void AddSampleModel(ViewPackage& views, const std::vector<int>& templateAssets, const std::vector<std::string>& motions) {
    std::map<std::string, std::string> files;
    // The 13 is the length of "live2d/nvzhu/", so "Assets/live2d/nvzhu/motions/Idle_01.mtn"
    // becomes the key "motions/Idle_01.mtn".
    for (auto& [name, bytes] : SampleModelFiles()) files[name.substr(name.rfind("live2d/nvzhu/") + 13)] = bytes;
    struct Resource {
        const char* path;
        const char* type;
        const char* file;
    };
    const Resource resources[] = {
        {"NvZhu.moc", "bytes", "NvZhu.moc.bytes"},
        {"NvZhu.model.json", "bytes", "NvZhu.model.json"},
        {"F01.exp.json", "bytes", "F01.exp.json"},
        {"Idle_01.mtn", "bytes", "motions/Idle_01.mtn"},
    };
    // Each file must match a key exactly: operator[] would yield empty bytes for a missing one.
    for (const Resource& r : resources)
        views.PathAsset(std::string("Live2D/NvZhu/") + r.path, r.type, std::string("live2d/nvzhu/") + r.file, files[r.file]);
    for (const std::string& texture : SampleModelTextures())
        views.PathAsset("Live2D/NvZhu/" + texture, "texture", "live2d/nvzhu/NvZhu.1024/" + texture + ".json",
                        files["NvZhu.1024/" + texture + ".json"]);
    nlohmann::json model = nlohmann::json::parse(files["NvZhu.json"]);
    // A reference into model, so motions appended through it appear in the dumps below.
    nlohmann::json& fields = model["components"][0]["fields"];
    // The further motions play once, for half a second, so that a sequence of them moves on.
    nlohmann::json once = nlohmann::json::parse(files["motions/Idle_01.mtn"]);
    once["loop"] = false;
    once["duration"] = 500;
    for (const std::string& name : motions) {
        views.PathAsset("Live2D/NvZhu/" + name + ".mtn", "bytes", "live2d/nvzhu/motions/" + name + ".mtn", once.dump(2));
        fields["m_Motions"].push_back({{"resource", "Live2D/NvZhu/" + name + ".mtn"}});
    }
    // Must follow the motion loop, so that every id gets the full motion list.
    for (int id : templateAssets) views.Asset(id, "template", "live2d/nvzhu/model_" + std::to_string(id) + ".json", model.dump(2));
}

}  // namespace testsupport
