/*
 * Builds textures, sprites, materials, animator controllers and audio clips from asset files.
 * Install registers one loader per kind with AssetStore; each reads the file, judges it by its
 * content, and either decodes a PNG or WAVE file directly or passes a JSON description to the
 * maker for its kind. The makers for textures, sprites, materials and clips read their keys
 * through a Reader, which logs the first fault, and they return nullptr if there was one. A
 * texture over the memory budget leaves as an AssetRefused exception instead.
 */
#include "engine/assets/AssetLoaders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/ColorUtility.h"
#include "engine/base/Debug.h"
#include "engine/rendering/ImageConversion.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/rendering/TextureMemory.h"

namespace engine {

namespace {

using nlohmann::json;

// Reports the first fault of one description.
class Reader {
public:
    // Keeps a reference to the document, not a copy, so the document has to outlive the reader.
    Reader(const json& doc, std::string label) : mDoc(doc), mLabel(std::move(label)) {}

    // Returns false so that a caller can fail and return in one statement. Once set, the fault
    // stays: the getters go on returning fallbacks, and a maker can read several keys and test
    // ok() once before it uses them.
    bool Fail(const std::string& key, const std::string& why) {
        if (mOk) Debug::LogError("Asset " + mLabel + ": \"" + key + "\" " + why);
        mOk = false;
        return false;
    }
    bool ok() const { return mOk; }

    // Turns a misspelled key into an error; otherwise its fallback would be used unnoticed.
    bool Keys(std::initializer_list<const char*> allowed) {
        for (auto it = mDoc.begin(); it != mDoc.end(); ++it) {
            bool known = false;
            for (const char* k : allowed) known = known || it.key() == k;
            if (!known) return Fail(it.key(), "is not a key of this kind of asset");
        }
        return true;
    }
    std::string Text(const char* key, const std::string& fallback) {
        if (!mDoc.contains(key)) return fallback;
        if (!mDoc[key].is_string()) {
            Fail(key, "expects a text");
            return fallback;
        }
        return mDoc[key].get<std::string>();
    }
    // The range applies to a given value, not to the fallback. A caller can therefore pass a
    // fallback outside the range, such as -1 for a range from 0, to recognise a key that was left
    // out.
    double Number(const char* key, double fallback, double lo, double hi) {
        if (!mDoc.contains(key)) return fallback;
        const json& v = mDoc[key];
        if (!v.is_number() || v.get<double>() < lo || v.get<double>() > hi) {
            Fail(key, "expects a number from " + Format(lo) + " to " + Format(hi));
            return fallback;
        }
        return v.get<double>();
    }
    // The value has to be written as an integer: 2.0 is refused although it is whole. The range is
    // tested on the wider type before narrowing to int.
    int Int(const char* key, int fallback, int lo, int hi) {
        if (!mDoc.contains(key)) return fallback;
        const json& v = mDoc[key];
        if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi) {
            Fail(key, "expects a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
            return fallback;
        }
        return v.get<int>();
    }
    bool Bool(const char* key, bool fallback) {
        if (!mDoc.contains(key)) return fallback;
        if (!mDoc[key].is_boolean()) {
            Fail(key, "expects true or false");
            return fallback;
        }
        return mDoc[key].get<bool>();
    }
    // n numbers.
    bool Floats(const char* key, float* out, size_t n) {
        // A missing key gives false without a fault, a bad list gives false with one, so true
        // means that "out" was filled. After a fault some numbers may already have been
        // overwritten; ok() has to be checked before they are used.
        if (!mDoc.contains(key)) return false;
        const json& v = mDoc[key];
        if (!v.is_array() || v.size() != n) return Fail(key, "expects a list of " + std::to_string(n) + " numbers");
        for (size_t i = 0; i < n; ++i) {
            if (!v[i].is_number()) return Fail(key, "expects a list of " + std::to_string(n) + " numbers");
            out[i] = v[i].get<float>();
        }
        return true;
    }
    template <class E>
    E Enum(const char* key, E fallback, std::initializer_list<std::pair<const char*, E>> names) {
        if (!mDoc.contains(key)) return fallback;
        // Filled only after no name matched, to list the choices in the message. Names are
        // compared in exact case, so "point" is not "Point".
        std::string all;
        if (mDoc[key].is_string())
            for (const auto& [n, v] : names)
                if (mDoc[key].get<std::string>() == n) return v;
        for (const auto& [n, v] : names) all += (all.empty() ? "" : ", ") + std::string(n);
        Fail(key, "expects one of " + all);
        return fallback;
    }
    // Reports nothing itself, so the caller words the error. Three numbers get alpha 1: [0.5, 0,
    // 0] becomes (0.5, 0, 0, 1). Numbers are not limited to 0..1, which lets material properties
    // use the same form for vectors.
    bool ColorOf(const json& v, Color& out) {
        if (v.is_string()) return ColorUtility::TryParseHtmlString(v.get<std::string>(), out);
        if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
        float c[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return false;
            c[i] = v[i].get<float>();
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    const json& doc() const { return mDoc; }
    const std::string& label() const { return mLabel; }

private:
    // A stream prints the limits briefly, 0.0001 as "0.0001", where std::to_string would give
    // "0.000100".
    static std::string Format(double v) {
        std::ostringstream o;
        o << v;
        return o.str();
    }
    const json& mDoc;
    std::string mLabel;
    bool mOk = true;
};

// The root has to be an object because the Reader looks values up by key; a valid JSON list or
// number is refused here.
bool Parse(std::string_view text, const std::string& label, json& out) {
    try {
        out = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        Debug::LogError("Asset " + label + ": not valid JSON: " + e.what());
        return false;
    }
    if (!out.is_object()) {
        Debug::LogError("Asset " + label + ": a description is a JSON object");
        return false;
    }
    return true;
}

// Fails only when the file cannot be opened; an empty file succeeds with empty text.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return true;
}

// The size from a PNG file's header, when the file could hold a picture of that size: a size a
// texture can take, and image data enough for it (deflate packs at most 1032 bytes into one, so
// fewer than a 1032nd of the picture's rows in data cannot be that picture; a small picture, which
// costs nothing, is taken at its word). False otherwise.
bool PngSize(const std::string& bytes, int& width, int& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each for width and height.
    if (bytes.size() < 24 || bytes.compare(0, 8, reinterpret_cast<const char*>(kSignature), 8) != 0) return false;
    if (bytes.compare(12, 4, "IHDR") != 0) return false;
    // PNG numbers are big-endian: the bytes 0, 0, 1, 0 give 256. The cast to unsigned char keeps
    // bytes from 0x80 up from being sign-extended into the result. The caller makes sure that four
    // bytes are there.
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    const uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 16384 || h > 16384 || !Texture2D::Fits(w, h)) return false;
    // The fewest bits a pixel of the header's kind takes: the data can be no smaller than that.
    const unsigned depth = bytes.size() > 24 ? std::max(1u, static_cast<unsigned>(static_cast<unsigned char>(bytes[24]))) : 1;
    const unsigned colour = bytes.size() > 25 ? static_cast<unsigned char>(bytes[25]) : 0;
    // Colour type 2 is RGB, 4 is grey with alpha and 6 is RGBA; grey and palette pictures have one
    // channel.
    const unsigned channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
    // Adding 7 rounds the bits up to whole bytes: 10 pixels of 1 bit take 1 + 17 / 8 = 3 bytes,
    // 100 pixels of 8-bit RGBA take 1 + 400 = 401. The arithmetic is in 64 bits, as a damaged
    // header can name large values.
    const uint64_t rowBytes = 1 + (uint64_t{w} * depth * channels + 7) / 8;  // a filter byte and the pixels
    constexpr uint64_t kSmallPicture = 64 * 1024;                               // bytes of rows
    // 100 x 100 pixels of 8-bit RGBA make 40100 bytes, under the limit of 65536, and are accepted
    // without looking at the data.
    if (rowBytes * h <= kSmallPicture) {
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    }
    uint64_t data = 0;
    // Walks the chunks after the signature, adding up the image data. A chunk is a length, a type,
    // its data and a checksum, so the next starts 12 bytes plus the length further on. The loop
    // condition also keeps the subtraction below from going under zero.
    for (size_t at = 8; at + 8 <= bytes.size();) {
        const uint64_t length = be32(at);
        // A length is only what the file claims; counting the bytes really there keeps a cut-off
        // or false chunk from passing as data. Such a chunk is the last one looked at.
        const uint64_t there = std::min<uint64_t>(length, bytes.size() - at - 8);
        if (bytes.compare(at + 4, 4, "IDAT") == 0) data += there;
        if (there < length) break;
        at += 12 + static_cast<size_t>(length);
    }
    // 1000 x 1000 pixels of 8-bit RGBA make 4001000 bytes of rows, so at least 3877 bytes of image
    // data are needed: 3877 * 1032 = 4001064.
    if (data * 1032 < rowBytes * h) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

FilterMode AssetFilterOf(Reader& r) {
    return r.Enum<FilterMode>(
        "filterMode", FilterMode::Bilinear,
        {{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}, {"Trilinear", FilterMode::Trilinear}});
}

TextureWrapMode AssetWrapOf(Reader& r) {
    return r.Enum<TextureWrapMode>("wrapMode", TextureWrapMode::Repeat,
                                   {{"Repeat", TextureWrapMode::Repeat},
                                    {"Clamp", TextureWrapMode::Clamp},
                                    {"Mirror", TextureWrapMode::Mirror},
                                    {"MirrorOnce", TextureWrapMode::MirrorOnce}});
}

// A PNG file's texture; one libpng cannot read is logged and stands as an opaque white texture of
// its header's size, so that what shows it draws its own colour: 1 x 1 without a header, or when it
// names a size over a texture's ceiling or more pixels than the file's data can hold, or more than
// the textures' budget leaves. A sound picture over that budget is refused (AssetRefused): it
// stands as nothing.
std::shared_ptr<Texture2D> AssetPngTexture(const std::string& bytes, const std::string& name, const std::string& label) {
    std::string refusal;
    if (auto tex = ImageConversion::DecodePNG(bytes, name, label, &refusal)) return tex;
    // An exception keeps a refusal apart from a fault, for which the loaders return nullptr.
    if (!refusal.empty()) throw AssetRefused(refusal);
    int w = 1, h = 1;
    // PngSize sets the size only when it succeeds, so a false leaves 1 x 1; a size that passes but
    // exceeds the budget has to be put back to 1 x 1 here.
    if (!PngSize(bytes, w, h) || !TextureMemory::Fits(Texture2D::BytesFor(w, h, TextureFormat::RGBA32))) w = h = 1;
    auto tex = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
    tex->SetName(name);
    tex->SetPixels32(std::vector<Color32>(static_cast<size_t>(w) * static_cast<size_t>(h), Color32{255, 255, 255, 255}));
    return tex;
}

// Serves textures and sprites alike, in two forms: with "image" the pixels come from a PNG file,
// without it a texture of the given size is made. A fault gives nullptr, a texture over the budget
// throws.
std::shared_ptr<Texture2D> TextureFrom(Reader& r, const std::string& name) {
    if (r.doc().contains("image")) {
        // The pixels of a PNG file of the assets folder; its size is the file's.
        for (const char* key : {"width", "height", "format", "color"})
            if (r.doc().contains(key)) {
                r.Fail(key, "is not given with \"image\" (the file gives it)");
                return nullptr;
            }
        const std::string file = r.Text("image", "");
        std::string bytes;
        // The name is checked before the file is opened. If "image" was not a text, ok() is
        // already false and neither test runs.
        if (r.ok() && !IsSafeAssetFile(file)) r.Fail("image", "expects a file inside the assets folder");
        else if (r.ok() && !ReadFile(AssetStore::Folder() + "/" + file, bytes)) r.Fail("image", "names a file that cannot be read");
        // Read only so that a value other than true or false still counts as a fault; the result
        // is not used.
        r.Bool("mipChain", false);  // a file's texture has no mip levels
        const FilterMode filter = AssetFilterOf(r);
        const TextureWrapMode wrap = AssetWrapOf(r);
        const std::string own = r.Text("name", name);
        if (!r.ok()) return nullptr;
        auto tex = AssetPngTexture(bytes, own, r.label() + " (image " + file + ")");
        tex->SetFilterMode(filter);
        tex->SetWrapMode(wrap);
        return tex;
    }
    int w = r.Int("width", 0, 1, 16384);
    int h = r.Int("height", 0, 1, 16384);
    // Needed because a missing key is no fault to Int, which would just return 0. When both are
    // missing, "width" is the one named.
    if (r.ok() && (!r.doc().contains("width") || !r.doc().contains("height")))
        r.Fail(r.doc().contains("width") ? "height" : "width", "is missing");
    // Each side can be within its own range while the two together make too many pixels.
    if (r.ok() && !Texture2D::Fits(w, h))
        r.Fail("height", "gives " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than a texture holds (" +
                             std::to_string(Texture2D::kMaxPixels) + ")");
    TextureFormat format = r.Enum<TextureFormat>("format", TextureFormat::RGBA32,
                                                 {{"Alpha8", TextureFormat::Alpha8},
                                                  {"RGB24", TextureFormat::RGB24},
                                                  {"RGBA32", TextureFormat::RGBA32},
                                                  {"ARGB32", TextureFormat::ARGB32},
                                                  {"RGBAHalf", TextureFormat::RGBAHalf},
                                                  {"RGBAFloat", TextureFormat::RGBAFloat}});
    bool mip = r.Bool("mipChain", false);
    FilterMode filter = AssetFilterOf(r);
    TextureWrapMode wrap = AssetWrapOf(r);
    Color fill = Color::clear();
    bool hasFill = r.doc().contains("color");
    // ColorOf logs nothing, so the fault is raised here; without a "color" the pixels stay as
    // Create leaves them.
    if (hasFill && !r.ColorOf(r.doc()["color"], fill)) r.Fail("color", "expects \"#RRGGBB(AA)\" or [r, g, b(, a)]");
    std::string own = r.Text("name", name);
    if (!r.ok()) return nullptr;
    // Comes before Create, so a refused texture does not take the memory first.
    if (const int64_t bytes = Texture2D::BytesFor(w, h, format); !TextureMemory::Fits(bytes))
        throw AssetRefused(TextureMemory::Refusal("a texture", w, h, bytes));
    auto tex = Texture2D::Create(w, h, format, mip);
    tex->SetName(own);
    tex->SetFilterMode(filter);
    tex->SetWrapMode(wrap);
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    // The half and float formats are filled from Color, so the fill is not reduced to the 8 bits
    // per channel of a Color32 first.
    if (hasFill && (format == TextureFormat::RGBAHalf || format == TextureFormat::RGBAFloat))
        tex->SetPixels(std::vector<Color>(n, fill));
    else if (hasFill)
        tex->SetPixels32(std::vector<Color32>(n, Color32::FromColor(fill)));
    return tex;
}

// "ui/gray.json" gives "gray", the name of an asset whose description has none.
std::string AssetLoadersStemOf(const std::string& file) { return std::filesystem::path(file).stem().string(); }

// What a file of an entry is: a description, a PNG, a RIFF file (a WAVE sound), or none of them.
enum class Format { Description, Png, Riff, Other, Missing };

// Goes by content, not by extension. White space may come before the brace of a description, while
// the signatures have to start at the first byte. The bytes read are left for the caller, so the
// file is read once; an empty or blank file is Other.
Format Sniff(const std::string& path, std::string& bytes) {
    if (!ReadFile(path, bytes)) return Format::Missing;
    size_t i = bytes.find_first_not_of(" \t\r\n");
    if (i != std::string::npos && bytes[i] == '{') return Format::Description;
    static const char kPngSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
    if (bytes.size() >= 8 && bytes.compare(0, 8, kPngSignature, 8) == 0) return Format::Png;
    if (bytes.compare(0, 4, "RIFF") == 0) return Format::Riff;
    return Format::Other;
}

using Make = std::shared_ptr<Object> (*)(std::string_view, const std::string&, const std::string&);

// The returned loader keeps its kind and maker by value. Only a description reaches the maker; a
// PNG or WAVE file is handled here with default settings.
AssetStore::Loader FileLoader(AssetKind kind, Make make) {
    return [kind, make](const AssetEntry& entry, const std::string& full) -> std::shared_ptr<Object> {
        std::string bytes;
        std::string label = entry.file;
        switch (Sniff(full, bytes)) {
            case Format::Missing: Debug::LogError("Asset " + label + ": cannot be read"); return nullptr;
            // Content that is not recognised is no error: the entry stands as an AssetFile of its
            // kind. The same goes below for a sound or picture listed as a kind that cannot use
            // it.
            case Format::Other: return std::make_shared<AssetFile>(kind, entry.file);
            case Format::Riff:
                if (kind != AssetKind::AudioClip) return std::make_shared<AssetFile>(kind, entry.file);
                return AudioClip::FromWave(AssetLoadersStemOf(entry.file), bytes, label);
            case Format::Png: {
                if (kind != AssetKind::Texture && kind != AssetKind::Sprite) return std::make_shared<AssetFile>(kind, entry.file);
                auto tex = AssetPngTexture(bytes, AssetLoadersStemOf(entry.file), label);
                if (kind == AssetKind::Texture) return tex;
                const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
                // A bare PNG has no place for sprite settings, so the sprite covers the whole
                // picture with its pivot in the middle: 64 x 32 pixels give the rectangle 0, 0,
                // 64, 32.
                auto sprite = Sprite::Create(tex, {0, 0, w, h}, {0.5f, 0.5f});
                sprite->SetName(AssetLoadersStemOf(entry.file));
                return sprite;
            }
            case Format::Description: return make(bytes, label, AssetLoadersStemOf(entry.file));
        }
        // Each of the five formats returns within the switch; this line gives the lambda an end
        // for any other value.
        return nullptr;
    };
}

}  // namespace

// The kind goes in twice and has to agree: SetLoader files the loader under it, and FileLoader
// uses it to decide what a PNG or WAVE file becomes. The maker must build that same kind.
void AssetLoaders::Install() {
    AssetStore::SetLoader(AssetKind::Texture, FileLoader(AssetKind::Texture, &AssetLoaders::Texture));
    AssetStore::SetLoader(AssetKind::Sprite, FileLoader(AssetKind::Sprite, &AssetLoaders::Sprite));
    AssetStore::SetLoader(AssetKind::Material, FileLoader(AssetKind::Material, &AssetLoaders::Material));
    AssetStore::SetLoader(AssetKind::AnimatorController,
                          FileLoader(AssetKind::AnimatorController, &AssetLoaders::AnimatorController));
    AssetStore::SetLoader(AssetKind::AudioClip, FileLoader(AssetKind::AudioClip, &AssetLoaders::AudioClip));
}

// The keys are checked before anything is built, so an unknown one stops the load without reading
// an image file.
std::shared_ptr<Object> AssetLoaders::Texture(std::string_view text, const std::string& label, const std::string& name) {
    json doc;
    if (!Parse(text, label, doc)) return nullptr;
    Reader r(doc, label);
    if (!r.Keys({"name", "width", "height", "format", "mipChain", "filterMode", "wrapMode", "color", "image"})) return nullptr;
    return TextureFrom(r, name);
}

// One description holds the texture's keys and the sprite's. The texture is made first because the
// default rectangle and the limits for "rect" come from its real size, which for an image is known
// only after decoding.
std::shared_ptr<Object> AssetLoaders::Sprite(std::string_view text, const std::string& label, const std::string& name) {
    json doc;
    if (!Parse(text, label, doc)) return nullptr;
    Reader r(doc, label);
    if (!r.Keys({"name", "width", "height", "format", "mipChain", "filterMode", "wrapMode", "color", "image", "rect",
                 "pivot", "pixelsPerUnit", "border"}))
        return nullptr;
    auto tex = TextureFrom(r, name);
    if (!tex) return nullptr;
    float rect[4] = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    // The order is x, y, width, height. In a texture 64 wide, [32, 0, 40, 16] fails, since 32 + 40
    // = 72 goes past the edge. Without the key the whole texture is used and nothing needs
    // testing.
    if (r.Floats("rect", rect, 4) &&
        (rect[0] < 0 || rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0 || rect[0] + rect[2] > tex->width() ||
         rect[1] + rect[3] > tex->height()))
        r.Fail("rect", "expects a rectangle of positive size inside the texture");
    float pivot[2] = {0.5f, 0.5f};
    r.Floats("pivot", pivot, 2);
    float border[4] = {0, 0, 0, 0};
    // Left and right (0 and 2) share the rectangle's width, bottom and top (1 and 3) its height.
    // In a rectangle 16 wide, left 10 and right 10 fail, as they would overlap. This has to follow
    // "rect", whose size it uses.
    if (r.Floats("border", border, 4) &&
        (border[0] < 0 || border[1] < 0 || border[2] < 0 || border[3] < 0 || border[0] + border[2] > rect[2] ||
         border[1] + border[3] > rect[3]))
        r.Fail("border", "expects left, bottom, right and top widths that fit the rectangle");
    float ppu = static_cast<float>(r.Number("pixelsPerUnit", 100, 0.0001, 1e6));
    if (!r.ok()) return nullptr;
    auto sprite = Sprite::Create(tex, {rect[0], rect[1], rect[2], rect[3]}, {pivot[0], pivot[1]}, ppu,
                                 {border[0], border[1], border[2], border[3]});
    // The texture already carries the description's name or the file's, so both objects end up
    // with the same one.
    sprite->SetName(tex->name());
    return sprite;
}

// The single values are checked before the material exists; keywords and properties are applied
// one by one as they are read. A fault among those returns nullptr, which drops the partly filled
// material.
std::shared_ptr<Object> AssetLoaders::Material(std::string_view text, const std::string& label, const std::string& name) {
    json doc;
    if (!Parse(text, label, doc)) return nullptr;
    Reader r(doc, label);
    if (!r.Keys({"name", "shader", "renderQueue", "keywords", "properties"})) return nullptr;
    std::string shaderName = r.Text("shader", "UI/Default");
    auto shader = Shader::Find(shaderName);
    if (r.ok() && !shader) r.Fail("shader", "names no known shader (\"" + shaderName + "\")");
    // -1 is both the fallback and an allowed value, and means that the material's queue is not
    // set.
    int queue = r.Int("renderQueue", -1, -1, 5000);
    std::string own = r.Text("name", name);
    if (!r.ok()) return nullptr;
    auto m = Material::Create(shader);
    m->SetName(own);
    if (queue >= 0) m->SetRenderQueue(queue);
    if (doc.contains("keywords")) {
        const json& k = doc["keywords"];
        if (!k.is_array()) {
            r.Fail("keywords", "expects a list of texts");
            return nullptr;
        }
        for (const json& w : k) {
            if (!w.is_string()) {
                r.Fail("keywords", "expects a list of texts");
                return nullptr;
            }
            m->EnableKeyword(w.get<std::string>());
        }
    }
    if (doc.contains("properties")) {
        const json& props = doc["properties"];
        if (!props.is_object()) {
            r.Fail("properties", "expects an object of property values");
            return nullptr;
        }
        for (auto it = props.begin(); it != props.end(); ++it) {
            const json& v = it.value();
            std::string key = "properties." + it.key();
            // The form of the value picks the setter, not the property's name: 2 becomes a float,
            // [1, 2, 3] a colour or vector (1, 2, 3, 1). A list of any other length is a fault.
            if (v.is_number()) {
                m->SetFloat(it.key(), v.get<float>());
                continue;
            }
            Color c;
            if (r.ColorOf(v, c)) {
                m->SetColor(it.key(), c);
                continue;
            }
            r.Fail(key, "expects a number, a colour \"#RRGGBB(AA)\" or a vector [x, y, z(, w)]");
            return nullptr;
        }
    }
    return m;
}

std::shared_ptr<Object> AssetLoaders::AnimatorController(std::string_view text, const std::string& label,
                                                         const std::string& name) {
    // FromJson does the reading and checks the keys its own way, so no Reader is used here.
    auto controller = AnimatorController::FromJson(text, label);
    if (!controller) return nullptr;
    json doc;
    // Parsed a second time only to see whether the description names itself; the file's name is
    // set when it does not.
    if (Parse(text, label, doc) && !doc.contains("name")) controller->SetName(name);
    return controller;
}

std::shared_ptr<Object> AssetLoaders::AudioClip(std::string_view text, const std::string& label, const std::string& name) {
    json doc;
    if (!Parse(text, label, doc)) return nullptr;
    Reader r(doc, label);
    if (!r.Keys({"name", "length", "samples", "frequency", "channels"})) return nullptr;
    int frequency = r.Int("frequency", 44100, 1, 1000000);
    int channels = r.Int("channels", 1, 1, 16);
    // The fallbacks of -1 for "length" and "samples" lie outside their ranges, so a negative value
    // can only mean that the key was left out.
    double length = r.Number("length", -1, 0, 86400);
    int samples = r.Int("samples", -1, 1, 2147483647);
    // Equal answers mean that both keys are given or neither is. Either is a fault, as two lengths
    // could disagree and none leaves the clip without one.
    if (r.ok() && doc.contains("length") == doc.contains("samples"))
        r.Fail("length", "or \"samples\" gives the clip's length (one of them)");
    std::string own = r.Text("name", name);
    if (!r.ok()) return nullptr;
    // 0.5 seconds at 44100 samples a second give 22050. A length of 0 would round to no samples,
    // so at least one is kept.
    if (samples < 0) samples = std::max(1, static_cast<int>(std::lround(length * frequency)));
    return AudioClip::Create(own, samples, channels, frequency);
}

}  // namespace engine
