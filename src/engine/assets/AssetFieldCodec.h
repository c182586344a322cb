#pragma once
// Fields of components that hold assets (std::shared_ptr<Sprite>, <Texture>, <Material>,
// <AudioClip>, <RuntimeAnimatorController>): in a template, null, an asset id (2967 or
// {"asset": 2967}) or a built-in resource ({"resource": "UI/Gray"}), loaded as the field's kind
// when the template loads. The template holds the asset until it is unloaded (a resource stays for
// the run); its instances share it. An id the manifest does not list, a file that cannot be
// loaded or an asset of another type fails the template's load.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/base/Asset.h"
#include "engine/base/AssetManifest.h"
#include "engine/scene/ComponentFactory.h"

namespace engine {

class Sprite;
class Texture;
class Texture2D;
class Material;
class AudioClip;
class RuntimeAnimatorController;
class AnimatorController;

template <class T>
struct AssetKindOf;
template <>
struct AssetKindOf<Sprite> {
    static constexpr AssetKind value = AssetKind::Sprite;
};
template <>
struct AssetKindOf<Texture> {
    static constexpr AssetKind value = AssetKind::Texture;
};
template <>
struct AssetKindOf<Texture2D> {
    static constexpr AssetKind value = AssetKind::Texture;
};
template <>
struct AssetKindOf<Material> {
    static constexpr AssetKind value = AssetKind::Material;
};
template <>
struct AssetKindOf<AudioClip> {
    static constexpr AssetKind value = AssetKind::AudioClip;
};
template <>
struct AssetKindOf<RuntimeAnimatorController> {
    static constexpr AssetKind value = AssetKind::AnimatorController;
};
template <>
struct AssetKindOf<AnimatorController> {
    static constexpr AssetKind value = AssetKind::AnimatorController;
};

namespace field_detail {
bool ReadAsset(const JsonView& v, AssetKind kind, std::shared_ptr<Object>& out, FieldReadContext& ctx);
std::string DumpAsset(const Object* asset);
}  // namespace field_detail

template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static bool Read(const JsonView& v, std::shared_ptr<T>& out, FieldReadContext& ctx) {
        std::shared_ptr<Object> any;
        if (!field_detail::ReadAsset(v, AssetKindOf<T>::value, any, ctx)) return false;
        if (!any) {
            out = nullptr;
            return true;
        }
        auto typed = std::dynamic_pointer_cast<T>(any);
        if (!typed)
            return ctx.Fail(std::string("the asset is no ") + AssetKindName(AssetKindOf<T>::value) +
                            " (its file is not a description the engine reads)");
        out = std::move(typed);
        return true;
    }
    static void Copy(const std::shared_ptr<T>& src, std::shared_ptr<T>& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const std::shared_ptr<T>& v) { return field_detail::DumpAsset(v.get()); }
};

class Shader;

// A shader field names its shader ("QVN/UI/UIBlurRadial"; null for none), found as Shader::Find
// finds it; a name no shader has fails the template's load.
template <>
struct FieldCodec<std::shared_ptr<Shader>> {
    static bool Read(const JsonView& v, std::shared_ptr<Shader>& out, FieldReadContext& ctx);
    static void Copy(const std::shared_ptr<Shader>& src, std::shared_ptr<Shader>& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const std::shared_ptr<Shader>& v);
};

}  // namespace engine
