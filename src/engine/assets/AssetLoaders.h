#pragma once
// The engine's loaders of asset files (AssetStore::SetLoader), for the kinds that are not
// templates or scenes. A file that begins with '{' is a JSON description; a PNG file gives a
// texture (or a sprite over all of it) of its pixels, decoded by libpng (one that libpng cannot
// read is logged and gives an opaque white texture of its header's size, 1 x 1 without one, so
// that what shows it draws in its own colour); a RIFF WAVE file gives
// an audio clip with its samples (AudioClip::FromWave); any other file stands as an AssetFile.
// A malformed description or sound file is a logged error naming the file, and no asset.
// docs/engine.md gives the formats:
//   texture   {"name", "width", "height", "format", "mipChain", "filterMode", "wrapMode", "color"}, or
//             {"name", "image": "ui/frame.png" (a PNG file of the assets folder: size and pixels), "filterMode", "wrapMode"}
//   sprite    a texture's keys, and {"rect": [x, y, w, h], "pivot": [x, y], "pixelsPerUnit", "border": [l, b, r, t]}
//   material  {"name", "shader", "renderQueue", "keywords": [...], "properties": {"_Color": "#RRGGBBAA" or [r, g, b, a], "_Size": 1}}
//   animatorController  the controller description of AnimatorController::FromJson
//   audioClip {"name", "length" (seconds) or "samples", "frequency", "channels"}
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Object;
struct AssetEntry;

class AssetLoaders {
public:
    // Registers the loaders with the asset store.
    static void Install();

    // The loaders themselves, from a file's text; `label` names it in messages, `name` is the
    // name an asset takes when its description gives none.
    static std::shared_ptr<Object> Texture(std::string_view text, const std::string& label, const std::string& name);
    static std::shared_ptr<Object> Sprite(std::string_view text, const std::string& label, const std::string& name);
    static std::shared_ptr<Object> Material(std::string_view text, const std::string& label, const std::string& name);
    static std::shared_ptr<Object> AnimatorController(std::string_view text, const std::string& label, const std::string& name);
    static std::shared_ptr<Object> AudioClip(std::string_view text, const std::string& label, const std::string& name);
};

}  // namespace engine
