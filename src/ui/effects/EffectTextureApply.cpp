/*
 * Reads lists of material, slot name and sprite from template data and applies them to the
 * materials for the component's lifetime. The two codecs turn the JSON into KeySprite and
 * MatSprites values, the outer one reading its sprite list through the inner. RegisterComponent
 * ties them to cachedValues, which Start walks to fill the slots and OnDestroy walks again to
 * empty them.
 */
#include "ui/effects/EffectTextureApply.h"

#include "engine/assets/AssetFieldCodec.h"
#include "engine/scene/ComponentFactory.h"

namespace engine {

// {"shaderKey": "_MaskTex", "sprite": 2967}
template <>
struct FieldCodec<client::EffectTextureApply::KeySprite> {
    using T = client::EffectTextureApply::KeySprite;
    static bool Read(const JsonView& v, T& out, FieldReadContext& ctx) {
        if (!v.isObject()) return ctx.Fail("expects {\"shaderKey\", \"sprite\"}");
        // A misspelt key fails the read instead of being ignored. A key that is absent is accepted
        // and leaves its member at its former value.
        for (const std::string& key : v.keys())
            if (key != "shaderKey" && key != "sprite") return ctx.Fail("unknown key \"" + key + "\"");
        if (auto key = v.find("shaderKey"); key && !FieldCodec<std::string>::Read(*key, out.shaderKey, ctx)) return false;
        if (auto sprite = v.find("sprite"); sprite && !FieldCodec<std::shared_ptr<Sprite>>::Read(*sprite, out.sprite, ctx))
            return false;
        return true;
    }
    // Copies the shared pointer, so both values refer to the same sprite; the object remap is not
    // needed.
    static void Copy(const T& src, T& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const T& v) {
        // Prints the slot name itself as the key, not "shaderKey", so the result is not in the
        // form Read accepts.
        return "{" + FieldCodec<std::string>::Dump(v.shaderKey) + ": " + FieldCodec<std::shared_ptr<Sprite>>::Dump(v.sprite) +
               "}";
    }
};

// {"mat": 3001, "sprites": [...]}
template <>
struct FieldCodec<client::EffectTextureApply::MatSprites> {
    using T = client::EffectTextureApply::MatSprites;
    static bool Read(const JsonView& v, T& out, FieldReadContext& ctx) {
        if (!v.isObject()) return ctx.Fail("expects {\"mat\", \"sprites\"}");
        for (const std::string& key : v.keys())
            if (key != "mat" && key != "sprites") return ctx.Fail("unknown key \"" + key + "\"");
        if (auto mat = v.find("mat"); mat && !FieldCodec<std::shared_ptr<Material>>::Read(*mat, out.mat, ctx)) return false;
        if (auto sprites = v.find("sprites");
            sprites && !FieldCodec<std::vector<client::EffectTextureApply::KeySprite>>::Read(*sprites, out.sprites, ctx))
            return false;
        return true;
    }
    // The copy shares the material, so a texture set through one value shows through the other.
    static void Copy(const T& src, T& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const T& v) {
        return "{" + FieldCodec<std::shared_ptr<Material>>::Dump(v.mat) + ": " +
               FieldCodec<std::vector<client::EffectTextureApply::KeySprite>>::Dump(v.sprites) + "}";
    }
};

}  // namespace engine

namespace client {

EffectTextureApply::EffectTextureApply() { HOTFIX_CTOR(EffectTextureApply, 0); }

void EffectTextureApply::KeySpriteSpecify(const MatSprites* ms) {
    HOTFIX_VOID(EffectTextureApply, KeySpriteSpecify, 0, ms);
    if (!ms || !ms->mat || ms->sprites.empty()) return;
    // Entries without a sprite leave their slot untouched. If a slot name occurs twice, the later
    // sprite wins.
    for (const KeySprite& ks : ms->sprites)
        if (ks.sprite) ms->mat->SetTexture(ks.shaderKey, ks.sprite->texture());
}

void EffectTextureApply::KeySpriteRemoce(const MatSprites* ms) {
    HOTFIX_VOID(EffectTextureApply, KeySpriteRemoce, 0, ms);
    if (!ms || !ms->mat || ms->sprites.empty()) return;
    // Skips the same entries as KeySpriteSpecify, so only slots with a listed sprite are emptied.
    // They are set to null; a texture held before Start is not restored.
    for (const KeySprite& ks : ms->sprites)
        if (ks.sprite) ms->mat->SetTexture(ks.shaderKey, nullptr);
}

void EffectTextureApply::Start() {
    HOTFIX_VOID(EffectTextureApply, Start, 0);
    for (const MatSprites& ms : cachedValues) KeySpriteSpecify(&ms);
}

void EffectTextureApply::OnDestroy() {
    HOTFIX_VOID(EffectTextureApply, OnDestroy, 0);
    // Goes by the list as it is now: an entry taken out of cachedValues since Start would keep its
    // texture in the material.
    for (const MatSprites& ms : cachedValues) KeySpriteRemoce(&ms);
}

void EffectTextureApply::RegisterComponent() {
    HOTFIX_STATIC_VOID(EffectTextureApply, RegisterComponent, 0);
    // The field's type is a vector of MatSprites, so both codec specialisations must be declared
    // above this point.
    engine::ComponentFactory::Register<EffectTextureApply>("EffectTextureApply")
        .Field("cachedValues", &EffectTextureApply::cachedValues);
}

}  // namespace client
