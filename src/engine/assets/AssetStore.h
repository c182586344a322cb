#pragma once
// The engine's loaded assets. An asset is loaded from the file that the manifest (AssetManifest.h)
// gives for it: a template becomes an inert tree (Template.h); another kind is made by the loader
// registered for it (the engine's own read small JSON descriptions and PNG sizes, AssetLoaders.h),
// a bytes file without one becomes a TextAsset (TextAsset.h), and anything
// else stands as an AssetFile that only names its file. Each load holds the asset once and
// Release gives the hold back; an asset without holds is freed at once (its handles read empty).
// Loading by id or built-in resource path goes through the manifest of the assets folder,
// <packaged>/Assets, read on first use after Engine::Reset.
//
// Asynchronous loads end at the start of a later frame: the frame after the request by default
// (SetLoadFrames), and never while their file is held (Hold), so tests can make an asset arrive
// late or not at all.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/AssetManifest.h"
#include "engine/base/AsyncOperation.h"
#include "engine/base/Object.h"

namespace engine {

// An asset of a kind that has no loader yet: only its kind and file are known.
class AssetFile final : public Object {
public:
    AssetFile(AssetKind kind, std::string file) : mKind(kind), mFile(std::move(file)) {}
    AssetKind kind() const { return mKind; }
    const std::string& file() const { return mFile; }

private:
    AssetKind mKind;
    std::string mFile;
};

// Thrown by a loader for an asset that is sound but is not made now (a picture over the textures'
// budget): the store logs its message, after the asset's id and file, as the load's one error, and
// the load fails as it does for a bad file.
class AssetRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AssetStore {
public:
    static std::string Folder();
    static const AssetManifest& Manifest();

    // The asset of an entry, loaded as `as` (Any: as the entry's own kind), held once; nullptr
    // (after an error) when its file is missing or bad, or its loader refused it (then `refused`,
    // when given, is set: a sound asset, which whatever shows it goes without).
    static Object* Load(const AssetEntry& entry, AssetKind as = AssetKind::Any, bool* refused = nullptr);
    static std::shared_ptr<AssetRequest> LoadAsync(const AssetEntry& entry, AssetKind as = AssetKind::Any);
    static void Release(Object* asset);
    // Holds on an asset (0 for one this store did not load).
    static int HoldCount(const Object* asset);

    // Runs `job` at the start of a later frame, as a load of `file` would end.
    static void Defer(const std::string& file, std::function<void()> job);

    // The shared handle of a loaded asset (assets are held by std::shared_ptr); none for an object
    // this store did not load, or for a template.
    static std::shared_ptr<Object> Share(const Object* asset);

    // Makes the asset of an entry; nullptr (after an error naming the file) for a bad file, or
    // throws AssetRefused.
    using Loader = std::function<std::shared_ptr<Object>(const AssetEntry& entry, const std::string& fullPath)>;
    // The loader of one kind (not templates or scenes); none: the kind's files stand as AssetFile.
    // Engine::Reset puts the engine's own loaders back.
    static void SetLoader(AssetKind kind, Loader loader);

    // Test controls.
    static void SetLoadFrames(int frames);
    static void Hold(const std::string& file, bool hold);

    // Engine: starts frames' due loads; forgets everything.
    static void FramePass();
    static void Reset();
    // Built-in resources (Resources::Load) stay for the whole run.
    static Object* LoadPinned(const AssetEntry& entry, AssetKind as, bool* refused = nullptr);
};

}  // namespace engine
