#pragma once
// A file taken as it is: its bytes and its name. The name is the last part of the asset's path
// without a final ".bytes" ending, as the game knows its byte files: an asset whose path is
// "live2d/nvzhu/NvZhu.moc.bytes" is named "NvZhu.moc". Loaded through the asset store (manifest
// type "bytes"), or named by a template field of type std::shared_ptr<TextAsset>:
// {"asset": id}, {"resource": path} or null. A template's field reads the file when the template
// loads; its copies share the one asset.
#include <memory>
#include <string>

#include "engine/base/Asset.h"
#include "engine/base/AssetManifest.h"
#include "engine/scene/ComponentFactory.h"

namespace engine {

class TextAsset : public Asset {
public:
    static std::shared_ptr<TextAsset> Create(std::string name, std::string bytes);
    // The entry's file read whole; nullptr (after an error naming the file) when it cannot be read.
    static std::unique_ptr<TextAsset> LoadFile(const AssetEntry& entry, const std::string& fullPath);
    // The name an entry's asset gets.
    static std::string NameOf(const AssetEntry& entry);

    const std::string& bytes() const { return mBytes; }
    // The bytes as text (UTF-8), unchanged.
    const std::string& text() const { return mBytes; }

private:
    TextAsset(std::string name, std::string bytes) : Asset(std::move(name)), mBytes(std::move(bytes)) {}
    std::string mBytes;
};

template <>
struct FieldCodec<std::shared_ptr<TextAsset>> {
    static bool Read(const JsonView& v, std::shared_ptr<TextAsset>& out, FieldReadContext& ctx);
    static void Copy(const std::shared_ptr<TextAsset>& src, std::shared_ptr<TextAsset>& dst, const ObjectRemap&) {
        dst = src;
    }
    static std::string Dump(const std::shared_ptr<TextAsset>& v);
};

}  // namespace engine
