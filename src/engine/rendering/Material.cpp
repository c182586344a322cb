/*
 * Makes materials and resolves their values. Both Create overloads go through TrackedMaterial, so
 * a material enters the LoadedObjects count as it is made. Float and vector reads try the
 * material's own map first, then the shader's declared default, then zero; matrices and textures
 * have no shader step. A stored value wins even when the current shader does not declare its id.
 */
#include "engine/rendering/Material.h"

#include "engine/rendering/LoadedObjects.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader) : mShader(std::move(shader)) {
    if (mShader) SetName(mShader->name());
}

namespace {

// The callback holds the raw pointer on purpose: a shared_ptr held by the tracker would keep the
// material alive and counted.
std::shared_ptr<Material> TrackedMaterial(Material* made) {
    std::shared_ptr<Material> material(made);
    LoadedObjects::Track(LoadedKind::Material, *material, [m = made](LoadedObjectInfo& out) {
        out.name = m->name();
        out.size = LoadedObjects::SizeOf(*m);
        return true;
    });
    return material;
}

}  // namespace

std::shared_ptr<Material> Material::Create(std::shared_ptr<Shader> shader) {
    return TrackedMaterial(new Material(std::move(shader)));
}

std::shared_ptr<Material> Material::Create(const Material& source) {
    std::shared_ptr<Material> m = TrackedMaterial(new Material(source.mShader));
    // The constructor has named the copy after its shader, so the source's own name must be set
    // afterwards.
    m->SetName(source.name());
    m->CopyPropertiesFromMaterial(source);
    // Copied separately, since CopyPropertiesFromMaterial leaves the queue alone.
    m->mRenderQueue = source.mRenderQueue;
    return m;
}

// Stored values, keywords and the name stay as they were.
void Material::SetShader(std::shared_ptr<Shader> shader) { mShader = std::move(shader); }

bool Material::HasProperty(int id) const { return Declared(id) != nullptr; }

float Material::GetFloat(int id) const {
    auto it = mFloats.find(id);
    if (it != mFloats.end()) return it->second;
    const ShaderProperty* p = Declared(id);
    return p ? p->defaultValue.x : 0.0f;
}

Vector4 Material::GetVector(int id) const {
    auto it = mVectors.find(id);
    if (it != mVectors.end()) return it->second;
    const ShaderProperty* p = Declared(id);
    return p ? p->defaultValue : Vector4{};
}

Color Material::GetColor(int id) const {
    Vector4 v = GetVector(id);
    return {v.x, v.y, v.z, v.w};
}

Matrix4x4 Material::GetMatrix(int id) const {
    auto it = mMatrices.find(id);
    return it != mMatrices.end() ? it->second : Matrix4x4::identity();
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    auto it = mTextures.find(id);
    // The texture can be null even when the slot exists, since setting an offset or scale alone
    // makes one.
    return it != mTextures.end() ? it->second.texture : nullptr;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    auto it = mTextures.find(Shader::PropertyToID(name));
    return it != mTextures.end() ? it->second.offset : Vector2{0, 0};
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    mTextures[Shader::PropertyToID(name)].offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    auto it = mTextures.find(Shader::PropertyToID(name));
    return it != mTextures.end() ? it->second.scale : Vector2{1, 1};
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    mTextures[Shader::PropertyToID(name)].scale = scale;
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = mKeywords.find(keyword);
    if (it != mKeywords.end()) mKeywords.erase(it);
}

int Material::renderQueue() const {
    if (mRenderQueue >= 0) return mRenderQueue;
    return mShader ? mShader->renderQueue() : 2000;
}

// Each map is replaced, not merged: a value set here but absent from the source is lost. Textures
// are shared, not duplicated.
void Material::CopyPropertiesFromMaterial(const Material& source) {
    mFloats = source.mFloats;
    mVectors = source.mVectors;
    mMatrices = source.mMatrices;
    mTextures = source.mTextures;
    mKeywords = source.mKeywords;
}

}  // namespace engine
