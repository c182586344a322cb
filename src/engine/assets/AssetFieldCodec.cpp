/*
 * Turns template values into shared asset and shader pointers and prints them for dumps. ReadAsset
 * finds the manifest entry, loads it through AssetStore and passes the hold to the reading
 * context; the header's codec then casts the result to the field's type.
 */
#include "engine/assets/AssetFieldCodec.h"

#include "engine/assets/AssetStore.h"
#include "engine/rendering/Shader.h"

namespace engine {

namespace field_detail {

// True does not mean there is an asset: null and a refused load both succeed with "out" empty, so
// the caller has to test both.
bool ReadAsset(const JsonView& v, AssetKind kind, std::shared_ptr<Object>& out, FieldReadContext& ctx) {
    out = nullptr;
    if (v.isNull()) return true;
    AssetId id;
    if (!FieldCodec<AssetId>::Read(v, id, ctx)) return false;
    const AssetManifest& manifest = AssetStore::Manifest();
    // A resource name takes precedence; the number is looked up only when there is none.
    const AssetEntry* entry = id.resource.empty() ? manifest.FindById(id.id) : manifest.FindResource(id.resource);
    std::string what = id.resource.empty() ? "asset " + std::to_string(id.id) : "resource \"" + id.resource + "\"";
    if (!entry) return ctx.Fail("the asset manifest has no " + what);
    bool refused = false;
    Object* asset = id.resource.empty() ? AssetStore::Load(*entry, kind, &refused)
                                        : AssetStore::LoadPinned(*entry, kind, &refused);
    // A sound asset refused for now (a picture over the textures' budget, said already): the
    // template goes without it.
    if (!asset && refused) return true;
    if (!asset) return ctx.Fail(what + " (" + entry->file + ") could not be loaded as " + AssetKindName(kind));
    // Only assets loaded by id are handed to the context; pinned resources are not the template's
    // to give back.
    if (id.resource.empty()) ctx.HoldAsset(asset);
    out = AssetStore::Share(asset);
    return true;
}

std::string DumpAsset(const Object* asset) {
    if (!asset) return "none";
    // Tested before the name is read, so a destroyed asset still referenced by a field prints as
    // "missing".
    if (!asset->IsAlive()) return "missing";
    if (auto* a = dynamic_cast<const Asset*>(asset)) return FieldCodec<std::string>::Dump(a->name());
    return "asset";
}

}  // namespace field_detail

bool FieldCodec<std::shared_ptr<Shader>>::Read(const JsonView& v, std::shared_ptr<Shader>& out, FieldReadContext& ctx) {
    if (v.isNull()) {
        out = nullptr;
        return true;
    }
    if (!v.isString()) return ctx.Fail("expects a shader name or null");
    std::shared_ptr<Shader> shader = Shader::Find(v.asString());
    if (!shader) return ctx.Fail("names no known shader (\"" + v.asString() + "\")");
    out = std::move(shader);
    return true;
}

std::string FieldCodec<std::shared_ptr<Shader>>::Dump(const std::shared_ptr<Shader>& v) {
    return v ? FieldCodec<std::string>::Dump(v->name()) : "none";
}

}  // namespace engine
