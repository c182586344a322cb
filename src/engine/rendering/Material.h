#pragma once
// A shader with values for its properties. Values are kept by property id; a property the
// shader declares and the material never set reads as the shader's default, any other unset
// property as zero (identity for matrices, none for textures). HasProperty answers for the
// shader's declared properties only. Colours and vectors share one store, as do floats and ints
// (an int is kept as a float).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/base/Math.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Vector4.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture.h"

namespace engine {

class Material : public Asset {
public:
    // A material of the shader; without a shader, of an empty one that declares nothing.
    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader);
    // A copy: shader, values, keywords, render queue and name.
    static std::shared_ptr<Material> Create(const Material& source);

    const std::shared_ptr<Shader>& shader() const { return mShader; }
    void SetShader(std::shared_ptr<Shader> shader);

    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const;

    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value) { mFloats[id] = value; }
    int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
    int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
    void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
    void SetInt(int id, int value) { mFloats[id] = static_cast<float>(value); }

    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const;
    void SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
    void SetVector(int id, Vector4 value) { mVectors[id] = value; }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;
    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    void SetColor(int id, const Color& value) { mVectors[id] = {value.r, value.g, value.b, value.a}; }

    Matrix4x4 GetMatrix(std::string_view name) const { return GetMatrix(Shader::PropertyToID(name)); }
    Matrix4x4 GetMatrix(int id) const;
    void SetMatrix(std::string_view name, const Matrix4x4& value) { SetMatrix(Shader::PropertyToID(name), value); }
    void SetMatrix(int id, const Matrix4x4& value) { mMatrices[id] = value; }

    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    std::shared_ptr<Texture> GetTexture(int id) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        SetTexture(Shader::PropertyToID(name), std::move(value));
    }
    void SetTexture(int id, std::shared_ptr<Texture> value) { mTextures[id].texture = std::move(value); }
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);

    // "_MainTex" and "_Color".
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale("_MainTex", scale); }
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }

    void EnableKeyword(std::string_view keyword) { mKeywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return mKeywords.find(keyword) != mKeywords.end(); }
    // In alphabetical order.
    std::vector<std::string> shaderKeywords() const { return {mKeywords.begin(), mKeywords.end()}; }

    // The shader's queue unless set (-1 sets it back).
    int renderQueue() const;
    void SetRenderQueue(int queue) { mRenderQueue = queue; }

    // Takes every value and keyword of `source`; the shader stays.
    void CopyPropertiesFromMaterial(const Material& source);

private:
    explicit Material(std::shared_ptr<Shader> shader);
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    const ShaderProperty* Declared(int id) const { return mShader ? mShader->FindProperty(id) : nullptr; }

    std::shared_ptr<Shader> mShader;
    std::map<int, float> mFloats;
    std::map<int, Vector4> mVectors;
    std::map<int, Matrix4x4> mMatrices;
    std::map<int, TextureSlot> mTextures;
    std::set<std::string, std::less<>> mKeywords;
    int mRenderQueue = -1;
};

}  // namespace engine
