/*
 * Reads a file whole into a named byte asset, and lets a template field name such an asset. The
 * field codec looks up an id or resource path in the store's manifest, checks the entry's kind,
 * then calls LoadFile, which names the result through NameOf. Failures travel back as null or
 * through the read context.
 */
#include "engine/assets/TextAsset.h"

#include <fstream>
#include <sstream>

#include "engine/assets/AssetStore.h"
#include "engine/base/Debug.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::Create(std::string name, std::string bytes) {
    return std::shared_ptr<TextAsset>(new TextAsset(std::move(name), std::move(bytes)));
}

std::unique_ptr<TextAsset> TextAsset::LoadFile(const AssetEntry& entry, const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    std::ostringstream bytes;
    // An empty file makes this insertion fail on the output stream only, so the check on the input
    // below passes and the asset holds zero bytes.
    if (in) bytes << in.rdbuf();
    if (!in || in.bad()) {
        Debug::LogError("TextAsset: the file " + fullPath + " cannot be read");
        return nullptr;
    }
    return std::unique_ptr<TextAsset>(new TextAsset(NameOf(entry), bytes.str()));
}

std::string TextAsset::NameOf(const AssetEntry& entry) {
    const std::string& path = entry.path.empty() ? entry.file : entry.path;
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    constexpr std::string_view kEnding = ".bytes";
    // The strict size comparison keeps a file called just ".bytes" from ending up with an empty
    // name.
    if (name.size() > kEnding.size() && name.compare(name.size() - kEnding.size(), kEnding.size(), kEnding) == 0)
        name.resize(name.size() - kEnding.size());
    return name;
}

// A non-empty resource path takes precedence over the id. On failure the field keeps its former
// value, because it is assigned only for null or after a complete load.
bool FieldCodec<std::shared_ptr<TextAsset>>::Read(const JsonView& v, std::shared_ptr<TextAsset>& out,
                                                  FieldReadContext& ctx) {
    if (v.isNull()) {
        out = nullptr;
        return true;
    }
    AssetId id;
    if (!FieldCodec<AssetId>::Read(v, id, ctx)) return false;
    const AssetManifest& manifest = AssetStore::Manifest();
    const AssetEntry* entry = id.resource.empty() ? manifest.FindById(id.id) : manifest.FindResource(id.resource);
    std::string label = id.resource.empty() ? "asset " + std::to_string(id.id) : "resource \"" + id.resource + "\"";
    if (!entry) return ctx.Fail(label + " is not in the asset manifest");
    if (entry->kind != AssetKind::Bytes)
        return ctx.Fail(label + " is a " + AssetKindName(entry->kind) + " asset, not bytes");
    std::unique_ptr<TextAsset> loaded = TextAsset::LoadFile(*entry, AssetStore::Folder() + "/" + entry->file);
    if (!loaded) return ctx.Fail(label + ": its file " + entry->file + " cannot be read");
    out = std::shared_ptr<TextAsset>(std::move(loaded));
    return true;
}

std::string FieldCodec<std::shared_ptr<TextAsset>>::Dump(const std::shared_ptr<TextAsset>& v) {
    return v ? "bytes " + FieldCodec<std::string>::Dump(v->name()) : "null";
}

}  // namespace engine
