/*
 * Loads a 2D model from a text file, bends its meshes by parameter values and lists what is to be
 * drawn. The loader checks the JSON section by section and resolves names to indices, so the code
 * that runs later can index without checking again. Callers change parameters, then call update()
 * to recompute the vertices, then draw() to transform them into the draw list; draw() uses the
 * vertices as the last update() left them. Access by name looks up an index and goes through the
 * index version, where an unknown name is -1 and counts as out of range.
 */
#include "platform/model2d/Model2D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/base/Debug.h"
#include "platform/model2d/JsonReader.h"

namespace platform {

namespace {

// Returned by reference for an index out of range, so it has to outlive the call.
const std::string kEmpty;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Position of `v` among strictly increasing key values: the lower key's index and the fraction
// towards the next one. Values outside the keys are held at the first or last key.
void Locate(const std::vector<float>& keys, float v, size_t& index, float& t) {
    // The test for a single key must come first: a value above it would otherwise reach the next
    // branch, where size() - 2 wraps around.
    if (keys.size() == 1 || v <= keys.front()) {
        index = 0;
        t = 0;
        return;
    }
    if (v >= keys.back()) {
        // The last key is given as the end of the last interval, not as its own index, so index +
        // 1 stays valid. Keys -10, 0, 10 with value 10 give index 1 and fraction 1.
        index = keys.size() - 2;
        t = 1;
        return;
    }
    // upper_bound finds the first key above v, so the key before it is at or below v. Keys -10, 0,
    // 10 with value 5 give index 1 and fraction 0.5.
    auto it = std::upper_bound(keys.begin(), keys.end(), v);
    index = static_cast<size_t>(it - keys.begin()) - 1;
    t = (v - keys[index]) / (keys[index + 1] - keys[index]);
}

}  // namespace

// Reads the model file; every fault leaves a reason and no model.
class Model2DLoader {
public:
    // Works in stages: header line, JSON body, then the sections into mModel. A success moves the
    // model out; after a failure the partly filled one goes away with the loader.
    std::unique_ptr<Model2D> Load(std::string_view bytes) {
        std::string_view header = Model2D::kHeader;
        if (bytes.substr(0, header.size()) != header) return Fail("the file does not begin with \"model2d\"");
        bytes.remove_prefix(header.size());
        // Exactly one line end is removed, and it must follow the header at once, so "model2d2" or
        // a trailing space is refused.
        if (bytes.substr(0, 2) == "\r\n") bytes.remove_prefix(2);
        else if (bytes.substr(0, 1) == "\n") bytes.remove_prefix(1);
        else return Fail("the header line \"model2d\" is not followed by a line end");

        JsonParseResult parsed = JsonReader::Parse(bytes);
        if (!parsed.ok()) return Fail("the body is not JSON (" + parsed.error.Text() + ")");
        const JsonValue& root = parsed.value;
        if (!root.isMap()) return Fail("the body is not a JSON object");

        // The Read methods write straight into this object and look names up in it, so it must
        // exist before the first of them runs.
        mModel.reset(new Model2D());
        // A missing version is accepted; one that is present must be the number 1.
        if (const JsonValue* version = root.find("version")) {
            if (!version->isNumber() || version->toDouble(0) != 1)
                return Fail("unsupported version " + version->toText());
        }
        // The order matters: drawables name parameters and parts, and hit areas name drawables, so
        // each must already be indexed. The chain stops at the first fault, which leaves that
        // fault's text in mReason.
        if (!ReadCanvas(root["canvas"]) || !ReadParameters(root["parameters"]) || !ReadParts(root["parts"]) ||
            !ReadDrawables(root["drawables"]) || !ReadHitAreas(root["hit_areas"]))
            return Fail(mReason);
        // Shapes the meshes for the default parameter values, so the points are right before the
        // first update().
        for (Model2D::Drawable& d : mModel->mDrawables) mModel->Deform(d);
        return std::move(mModel);
    }

private:
    std::unique_ptr<Model2D> Fail(const std::string& reason) {
        engine::Debug::LogError("Model2D.loadModel: not a model, " + reason);
        return nullptr;
    }

    // Keeps the text for Load to log and returns false, so that a check can record its fault and
    // leave in one statement.
    bool Reason(const std::string& text) {
        mReason = text;
        return false;
    }

    // A number that fits a float.
    bool Number(const JsonValue& v, const std::string& what, float& out) {
        if (!v.isNumber()) return Reason(what + " is not a number");
        double d = v.toDouble(0);
        // Tested before the cast, which is undefined for a double outside the float range; 1e39 is
        // refused.
        if (std::fabs(d) > FLT_MAX) return Reason(what + " is out of range");
        out = static_cast<float>(d);
        return true;
    }

    bool OptionalNumber(const JsonValue& obj, const char* key, const std::string& what, float def, float& out) {
        // The default stands in for an absent key alone. A key that is present with null goes to
        // Number and is refused.
        const JsonValue* v = obj.find(key);
        if (v == nullptr) {
            out = def;
            return true;
        }
        return Number(*v, what, out);
    }

    bool Id(const JsonValue& obj, const std::string& what, std::string& out) {
        const JsonValue& v = obj["id"];
        if (!v.isString() || v.toText().empty()) return Reason(what + " has no \"id\" text");
        out = v.toText();
        return true;
    }

    // Null passes because a missing key reads as null; the caller's loop over elements() then runs
    // zero times. This makes the list sections optional.
    bool Array(const JsonValue& v, const std::string& what) {
        if (!v.isNull() && !v.isArray()) return Reason("\"" + what + "\" is not an array");
        return true;
    }

    bool ReadCanvas(const JsonValue& canvas) {
        if (!canvas.isMap()) return Reason("\"canvas\" is missing or not an object");
        float w = 0, h = 0;
        if (!Number(canvas["width"], "the canvas width", w) || !Number(canvas["height"], "the canvas height", h))
            return false;
        // ReadUvs divides by both sizes, so zero must not get through. Written as a negated
        // comparison, the test would refuse NaN as well.
        if (!(w > 0) || !(h > 0)) return Reason("the canvas size is not positive");
        mModel->mCanvasWidth = w;
        mModel->mCanvasHeight = h;
        return true;
    }

    bool ReadParameters(const JsonValue& list) {
        if (!Array(list, "parameters")) return false;
        for (const JsonValue& p : list.elements()) {
            std::string where = "parameter " + std::to_string(mModel->mParamDefs.size());
            if (!p.isMap()) return Reason(where + " is not an object");
            ModelParameterDef def;
            if (!Id(p, where, def.id)) return false;
            where = "parameter \"" + def.id + "\"";
            if (!Number(p["min"], where + ": \"min\"", def.minValue) ||
                !Number(p["max"], where + ": \"max\"", def.maxValue) ||
                !OptionalNumber(p, "default", where + ": \"default\"", 0, def.defaultValue))
                return false;
            if (def.minValue > def.maxValue) return Reason(where + " has \"min\" above \"max\"");
            // The default is 0 when the file gives none, so a parameter from 1 to 10 has to state
            // its own or the model is refused.
            if (def.defaultValue < def.minValue || def.defaultValue > def.maxValue)
                return Reason(where + " has its default outside its range");
            // The index is the list's size before the new entry is added. mParamValues and
            // mParamDefs grow together below, so one index fits both, and def is moved last
            // because its id and default are still needed.
            if (!mModel->mParamIndex.emplace(def.id, static_cast<int>(mModel->mParamDefs.size())).second)
                return Reason("duplicate parameter id \"" + def.id + "\"");
            mModel->mParamValues.push_back(def.defaultValue);
            mModel->mParamDefs.push_back(std::move(def));
        }
        return true;
    }

    bool ReadParts(const JsonValue& list) {
        if (!Array(list, "parts")) return false;
        for (const JsonValue& p : list.elements()) {
            std::string where = "part " + std::to_string(mModel->mPartIds.size());
            if (!p.isMap()) return Reason(where + " is not an object");
            std::string id;
            float opacity = 1;
            // The id is filled by the first call before the second builds its message from it,
            // which the left-to-right order of || guarantees.
            if (!Id(p, where, id) || !OptionalNumber(p, "opacity", "part \"" + id + "\": \"opacity\"", 1, opacity))
                return false;
            if (opacity < 0 || opacity > 1) return Reason("part \"" + id + "\" has an opacity outside [0, 1]");
            // The id is copied into the index here and moved into the list afterwards; the other
            // way round would index an empty or unspecified name.
            if (!mModel->mPartIndex.emplace(id, static_cast<int>(mModel->mPartIds.size())).second)
                return Reason("duplicate part id \"" + id + "\"");
            mModel->mPartIds.push_back(std::move(id));
            mModel->mPartOpacities.push_back(opacity);
        }
        return true;
    }

    bool ReadAxes(const JsonValue& keys, Model2D::Drawable& d, const std::string& where) {
        if (!Array(keys, "keys")) return Reason(where + ": \"keys\" is not an array");
        // Deform blends along one or two axes and has no case for a third.
        if (keys.size() > 2) return Reason(where + " blends over more than two parameters");
        for (const JsonValue& k : keys.elements()) {
            if (!k.isMap()) return Reason(where + ": a key is not an object");
            const JsonValue& param = k["param"];
            // A "param" that is not text gets -1 and fails like an unknown name.
            int index = param.isString() ? mModel->getParamIndex(param.toText()) : -1;
            if (index < 0) return Reason(where + ": key parameter " + param.toText() + " is not a parameter");
            for (const Model2D::KeyAxis& a : d.axes)
                if (a.paramIndex == index) return Reason(where + ": key parameter " + param.toText() + " repeats");
            Model2D::KeyAxis axis;
            axis.paramIndex = index;
            const JsonValue& values = k["values"];
            // At least one value per axis is a rule that Locate relies on when it reads the first
            // and last key, and it keeps the frame count in ReadFrames above zero.
            if (!values.isArray() || values.size() == 0) return Reason(where + ": a key has no \"values\"");
            for (const JsonValue& v : values.elements()) {
                float f = 0;
                if (!Number(v, where + ": a key value", f)) return false;
                // Locate divides by the distance between neighbouring keys, so equal values would
                // give a division by zero.
                if (!axis.values.empty() && !(f > axis.values.back()))
                    return Reason(where + ": key values are not strictly increasing");
                axis.values.push_back(f);
            }
            d.axes.push_back(std::move(axis));
        }
        return true;
    }

    bool ReadFrames(const JsonValue& frames, Model2D::Drawable& d, const std::string& where) {
        // One frame is needed per combination of key values: axes with 3 and 2 values need 6
        // frames, and a drawable without axes needs 1. The frames stand with the first axis
        // running fastest, as Deform indexes them.
        size_t expected = 1;
        for (const Model2D::KeyAxis& a : d.axes) expected *= a.values.size();
        if (!frames.isArray() || frames.size() != expected)
            return Reason(where + " needs " + std::to_string(expected) + " vertex frames");
        for (const JsonValue& f : frames.elements()) {
            if (!f.isArray()) return Reason(where + ": a vertex frame is not an array");
            if (f.size() % 2 != 0) return Reason(where + ": a vertex frame has an odd count of numbers");
            // Deform walks up to four frames with one counter, so a shorter frame would be read
            // past its end.
            if (!d.frames.empty() && f.size() != d.frames.front().size())
                return Reason(where + ": vertex frames differ in length");
            std::vector<float> points;
            points.reserve(f.size());
            for (const JsonValue& v : f.elements()) {
                float x = 0;
                if (!Number(v, where + ": a vertex coordinate", x)) return false;
                points.push_back(x);
            }
            d.frames.push_back(std::move(points));
        }
        return true;
    }

    // Without "uvs" the texture lies across the canvas: a vertex of the first frame at (x, y)
    // takes (x / width, 1 - y / height), the canvas's top at the texture's top.
    bool ReadUvs(const JsonValue& j, Model2D::Drawable& d, const std::string& where) {
        // ReadFrames has already made sure that a first frame exists. Its length sets how many
        // texture coordinates are needed.
        const std::vector<float>& rest = d.frames.front();
        const JsonValue* uvs = j.find("uvs");
        if (uvs == nullptr || uvs->isNull()) {
            d.uvs.resize(rest.size());
            // On a canvas of 200 by 100, the vertex (50, 25) takes the texture coordinate (0.25,
            // 0.75).
            for (size_t k = 0; k + 1 < rest.size(); k += 2) {
                d.uvs[k] = rest[k] / mModel->mCanvasWidth;
                d.uvs[k + 1] = 1 - rest[k + 1] / mModel->mCanvasHeight;
            }
            return true;
        }
        if (!uvs->isArray() || uvs->size() != rest.size())
            return Reason(where + ": \"uvs\" needs one pair per vertex (" + std::to_string(rest.size()) + " numbers)");
        for (const JsonValue& v : uvs->elements()) {
            float f = 0;
            if (!Number(v, where + ": a texture coordinate", f)) return false;
            d.uvs.push_back(f);
        }
        return true;
    }

    bool ReadTriangles(const JsonValue& j, Model2D::Drawable& d, const std::string& where) {
        const JsonValue* triangles = j.find("triangles");
        // A drawable without triangles is valid: it can still be found and deformed, but draw()
        // leaves it out.
        if (triangles == nullptr || triangles->isNull()) return true;
        if (!triangles->isArray() || triangles->size() % 3 != 0)
            return Reason(where + ": \"triangles\" is not a list of index triples");
        const size_t vertices = d.frames.front().size() / 2;
        for (const JsonValue& v : triangles->elements()) {
            float f = 0;
            if (!Number(v, where + ": a triangle index", f)) return false;
            // The sign and the 65535 limit are tested before the casts, so the index fits
            // uint16_t. With 4 vertices, 0 to 3 are accepted.
            if (f < 0 || f != std::floor(f) || f > 65535 || static_cast<size_t>(f) >= vertices)
                return Reason(where + ": triangle index " + v.toText() + " is not a vertex");
            d.triangles.push_back(static_cast<uint16_t>(f));
        }
        return true;
    }

    bool ReadDrawables(const JsonValue& list) {
        if (!Array(list, "drawables")) return false;
        for (const JsonValue& j : list.elements()) {
            std::string where = "drawable " + std::to_string(mModel->mDrawables.size());
            if (!j.isMap()) return Reason(where + " is not an object");
            Model2D::Drawable d;
            if (!Id(j, where, d.id)) return false;
            where = "drawable \"" + d.id + "\"";
            // An absent or null part means the drawable belongs to none, and getDrawableOpacity
            // then gives 1. Anything else must name a part that was read earlier.
            if (const JsonValue* part = j.find("part"); part != nullptr && !part->isNull()) {
                d.partIndex = part->isString() ? mModel->getPartsIndex(part->toText()) : -1;
                if (d.partIndex < 0) return Reason(where + ": part " + part->toText() + " is not a part");
            }
            if (const JsonValue* tex = j.find("texture")) {
                float slot = 0;
                if (!Number(*tex, where + ": \"texture\"", slot)) return false;
                // The slot must be a whole number below kMaxTextureSlots, the same limit
                // setTexture applies. Whether a texture is set there is not asked until draw().
                if (slot < 0 || slot >= Model2D::kMaxTextureSlots || slot != std::floor(slot))
                    return Reason(where + ": \"texture\" is not a texture slot");
                d.textureSlot = static_cast<int>(slot);
            }
            // Each step needs the one before: the axes give the number of frames, and the first
            // frame gives the number of vertices for the texture coordinates and triangles.
            if (!ReadAxes(j["keys"], d, where) || !ReadFrames(j["frames"], d, where) || !ReadUvs(j, d, where) ||
                !ReadTriangles(j, d, where))
                return false;
            if (!mModel->mDrawableIndex.emplace(d.id, static_cast<int>(mModel->mDrawables.size())).second)
                return Reason("duplicate drawable id \"" + d.id + "\"");
            // Deform takes its vertex count from d.points and writes into it in place, so it must
            // have the full length before the first call.
            d.points = d.frames.front();
            mModel->mDrawables.push_back(std::move(d));
        }
        return true;
    }

    bool ReadHitAreas(const JsonValue& list) {
        if (!Array(list, "hit_areas")) return false;
        for (const JsonValue& h : list.elements()) {
            std::string where = "hit area " + std::to_string(mModel->mHitAreas.size());
            if (!h.isMap()) return Reason(where + " is not an object");
            ModelHitArea area;
            if (!Id(h, where, area.id)) return false;
            for (const ModelHitArea& a : mModel->mHitAreas)
                if (a.id == area.id) return Reason("duplicate hit area id \"" + area.id + "\"");
            const JsonValue& drawable = h["drawable"];
            // The test for text comes first, so a value of another kind is not looked up by its
            // written form. The area keeps the drawable's id, not its index.
            if (!drawable.isString() || mModel->getDrawableIndex(drawable.toText()) < 0)
                return Reason("hit area \"" + area.id + "\": " + drawable.toText() + " is not a drawable");
            area.drawableId = drawable.toText();
            mModel->mHitAreas.push_back(std::move(area));
        }
        return true;
    }

    std::unique_ptr<Model2D> mModel;
    std::string mReason;
};

std::unique_ptr<Model2D> Model2D::loadModel(std::span<const uint8_t> bytes) {
    return loadModel(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::unique_ptr<Model2D> Model2D::loadModel(std::string_view bytes) { return Model2DLoader().Load(bytes); }

// ---- parameters

int Model2D::getParamIndex(std::string_view id) const {
    auto it = mParamIndex.find(id);
    return it == mParamIndex.end() ? -1 : it->second;
}

// An unknown name becomes -1, which the index version answers with 0. A result of 0 therefore does
// not show that the parameter exists.
float Model2D::getParamFloat(std::string_view id) const { return getParamFloat(getParamIndex(id)); }

float Model2D::getParamFloat(int index) const {
    if (index < 0 || index >= getParamCount()) return 0;
    return mParamValues[static_cast<size_t>(index)];
}

void Model2D::setParamFloat(std::string_view id, float value, float weight) {
    setParamFloat(getParamIndex(id), value, weight);
}

void Model2D::setParamFloat(int index, float value, float weight) {
    if (index < 0 || index >= getParamCount()) return;
    auto i = static_cast<size_t>(index);
    // At weight 1 the value is taken as it is; otherwise it is mixed with the current one. From 2
    // towards 10 at weight 0.25 gives 2 * 0.75 + 10 * 0.25 = 4. The weight itself is not limited,
    // but the result is held in the parameter's range below.
    float v = weight == 1.0f ? value : mParamValues[i] * (1 - weight) + value * weight;
    if (std::isnan(v)) return;  // a NaN would stick to the parameter for good
    mParamValues[i] = std::clamp(v, mParamDefs[i].minValue, mParamDefs[i].maxValue);
}

void Model2D::addToParamFloat(std::string_view id, float value, float weight) {
    addToParamFloat(getParamIndex(id), value, weight);
}

void Model2D::addToParamFloat(int index, float value, float weight) {
    if (index < 0 || index >= getParamCount()) return;
    // Goes through setParamFloat so that the sum gets the same NaN test and range limit. Adding 4
    // at weight 0.5 raises the parameter by 2.
    setParamFloat(index, mParamValues[static_cast<size_t>(index)] + value * weight);
}

void Model2D::multParamFloat(std::string_view id, float value, float weight) {
    multParamFloat(getParamIndex(id), value, weight);
}

void Model2D::multParamFloat(int index, float value, float weight) {
    if (index < 0 || index >= getParamCount()) return;
    // The weight scales the factor's distance from 1, so weight 0 changes nothing, and a factor of
    // 0.5 at weight 0.5 multiplies by 0.75.
    setParamFloat(index, mParamValues[static_cast<size_t>(index)] * (1 + (value - 1) * weight));
}

// Saves the parameter values alone; part opacities and textures are not included. A second call
// replaces the first snapshot.
void Model2D::saveParam() {
    mSavedValues = mParamValues;
    mHasSaved = true;
}

void Model2D::loadParam() {
    // Without an earlier saveParam() the values stay as they are. The snapshot is kept, so it can
    // be restored repeatedly, and the meshes follow at the next update().
    if (mHasSaved) mParamValues = mSavedValues;
}

// ---- parts

int Model2D::getPartsIndex(std::string_view id) const {
    auto it = mPartIndex.find(id);
    return it == mPartIndex.end() ? -1 : it->second;
}

const std::string& Model2D::getPartsId(int index) const {
    if (index < 0 || index >= getPartsCount()) return kEmpty;
    return mPartIds[static_cast<size_t>(index)];
}

float Model2D::getPartsOpacity(std::string_view id) const { return getPartsOpacity(getPartsIndex(id)); }

float Model2D::getPartsOpacity(int index) const {
    if (index < 0 || index >= getPartsCount()) return 0;
    return mPartOpacities[static_cast<size_t>(index)];
}

void Model2D::setPartsOpacity(std::string_view id, float opacity) { setPartsOpacity(getPartsIndex(id), opacity); }

void Model2D::setPartsOpacity(int index, float opacity) {
    // NaN is turned away here because clamp would let it through to the stored opacity.
    if (index < 0 || index >= getPartsCount() || std::isnan(opacity)) return;
    mPartOpacities[static_cast<size_t>(index)] = Clamp01(opacity);
}

// ---- textures

void Model2D::setTexture(int slot, TextureHandle texture) {
    if (slot < 0 || slot >= kMaxTextureSlots) {
        engine::Debug::LogError("Model2D.setTexture: no texture slot " + std::to_string(slot));
        return;
    }
    // The list grows just as far as the slot needs, with null in the gaps: setting slot 3 on an
    // empty list makes four slots, of which 0 to 2 are null. draw() skips drawables whose slot is
    // null.
    if (static_cast<size_t>(slot) >= mTextures.size()) mTextures.resize(static_cast<size_t>(slot) + 1, nullptr);
    mTextures[static_cast<size_t>(slot)] = texture;
}

TextureHandle Model2D::getTexture(int slot) const {
    if (slot < 0 || slot >= getTextureSlotCount()) return nullptr;
    return mTextures[static_cast<size_t>(slot)];
}

// ---- drawables

int Model2D::getDrawableIndex(std::string_view id) const {
    auto it = mDrawableIndex.find(id);
    return it == mDrawableIndex.end() ? -1 : it->second;
}

const std::string& Model2D::getDrawableId(int index) const {
    if (index < 0 || index >= getDrawableCount()) return kEmpty;
    return mDrawables[static_cast<size_t>(index)].id;
}

int Model2D::getDrawablePartIndex(int index) const {
    if (index < 0 || index >= getDrawableCount()) return -1;
    return mDrawables[static_cast<size_t>(index)].partIndex;
}

int Model2D::getDrawableTextureSlot(int index) const {
    if (index < 0 || index >= getDrawableCount()) return -1;
    return mDrawables[static_cast<size_t>(index)].textureSlot;
}

int Model2D::getDrawableVertexCount(int index) const {
    if (index < 0 || index >= getDrawableCount()) return 0;
    // The points are stored as x, y pairs, so 8 numbers are 4 vertices.
    return static_cast<int>(mDrawables[static_cast<size_t>(index)].points.size() / 2);
}

std::span<const float> Model2D::getDrawableUvs(int index) const {
    if (index < 0 || index >= getDrawableCount()) return {};
    return mDrawables[static_cast<size_t>(index)].uvs;
}

std::span<const uint16_t> Model2D::getDrawableTriangles(int index) const {
    if (index < 0 || index >= getDrawableCount()) return {};
    return mDrawables[static_cast<size_t>(index)].triangles;
}

float Model2D::getDrawableOpacity(int index) const {
    if (index < 0 || index >= getDrawableCount()) return 0;
    const int part = mDrawables[static_cast<size_t>(index)].partIndex;
    // The part index was checked at loading, so it needs no range test here.
    return part < 0 ? 1.0f : mPartOpacities[static_cast<size_t>(part)];
}

// The span views the model's own points, two numbers per vertex and before the matrix is applied.
// A later update() changes the numbers under it, and it must not be used after the model is gone.
std::span<const float> Model2D::getTransformedPoints(int index) const {
    if (index < 0 || index >= getDrawableCount()) return {};
    return mDrawables[static_cast<size_t>(index)].points;
}

// Setting a parameter does not move a vertex; the changes since the last call take effect together
// here.
void Model2D::update() {
    for (Drawable& d : mDrawables) Deform(d);
}

// Linear blend between the two key frames around the parameter's value, or bilinear between the
// four around two parameters' values.
void Model2D::Deform(Drawable& d) const {
    // No axes means a fixed shape, and its one frame is the result.
    if (d.axes.empty()) {
        d.points = d.frames.front();
        return;
    }
    size_t i0 = 0, i1 = 0;
    float t0 = 0, t1 = 0;
    const KeyAxis& a0 = d.axes[0];
    Locate(a0.values, getParamFloat(a0.paramIndex), i0, t0);
    size_t n0 = a0.values.size();
    size_t count = d.points.size();
    // Maps a pair of key indices to the flat frame list, the first axis running fastest: with 3
    // keys on the first axis, keys (2, 1) are frame 2 + 3 * 1 = 5.
    auto frame = [&](size_t k0, size_t k1) -> const std::vector<float>& { return d.frames[k0 + n0 * k1]; };
    if (d.axes.size() == 1) {
        const std::vector<float>& lo = frame(i0, 0);
        // An axis with one key has no upper neighbour, so the same frame serves as both ends and
        // the blend returns it unchanged.
        const std::vector<float>& hi = frame(n0 == 1 ? i0 : i0 + 1, 0);
        for (size_t k = 0; k < count; ++k) d.points[k] = lo[k] + (hi[k] - lo[k]) * t0;
        return;
    }
    const KeyAxis& a1 = d.axes[1];
    Locate(a1.values, getParamFloat(a1.paramIndex), i1, t1);
    // The upper neighbour on each axis, or the same key again when the axis has just one.
    // Otherwise Locate keeps the index at most two below the key count, so adding 1 stays within
    // the list.
    size_t j0 = n0 == 1 ? i0 : i0 + 1;
    size_t j1 = a1.values.size() == 1 ? i1 : i1 + 1;
    const std::vector<float>& f00 = frame(i0, i1);
    const std::vector<float>& f10 = frame(j0, i1);
    const std::vector<float>& f01 = frame(i0, j1);
    const std::vector<float>& f11 = frame(j0, j1);
    // Blends along the first axis at both keys of the second, then between the two results. Corner
    // values f00 = 0, f10 = 10, f01 = 20 and f11 = 30 with t0 = 0.5 and t1 = 0.25 give low 5, high
    // 25 and the point 10.
    for (size_t k = 0; k < count; ++k) {
        float low = f00[k] + (f10[k] - f00[k]) * t0;
        float high = f01[k] + (f11[k] - f01[k]) * t0;
        d.points[k] = low + (high - low) * t1;
    }
}

// ---- drawing

void Model2D::draw() {
    // Counts calls, including those that leave the draw list empty.
    ++mDrawCount;
    // Records the matrix this draw list was made with, which stays readable after mMatrix is
    // changed for a later draw.
    mLastDrawMatrix = mMatrix;
    mDrawList.clear();
    const engine::Matrix4x4& m = mMatrix;
    // Meshes enter the list in the order of the file, and the list is rebuilt from empty on each
    // call.
    for (size_t i = 0; i < mDrawables.size(); ++i) {
        const Drawable& d = mDrawables[i];
        const int index = static_cast<int>(i);
        const float opacity = getDrawableOpacity(index);
        const TextureHandle texture = getTexture(d.textureSlot);
        // Skips a drawable that would show nothing: no triangles, zero opacity, or a slot without
        // a texture. The list can thus be shorter than the drawables, which is why each mesh
        // carries its drawable's index.
        if (d.triangles.empty() || !(opacity > 0) || texture == nullptr) continue;
        DrawnMesh mesh;
        mesh.drawable = index;
        mesh.texture = texture;
        mesh.opacity = opacity;
        mesh.uvs = d.uvs;
        mesh.triangles = d.triangles;
        // Two numbers per vertex go in and three come out, so 8 coordinates need room for 12.
        mesh.points.reserve(d.points.size() / 2 * 3);
        for (size_t k = 0; k + 1 < d.points.size(); k += 2) {
            const float x = d.points[k], y = d.points[k + 1];
            // The points lie in the plane z = 0, so the matrix's third column drops out of every
            // sum. Dividing by w applies a perspective matrix: a transformed x of 4 with w = 2
            // ends at 2.
            float w = m(3, 0) * x + m(3, 1) * y + m(3, 3);
            // Avoids dividing by zero; such a vertex keeps its undivided coordinates.
            if (w == 0) w = 1;
            mesh.points.push_back((m(0, 0) * x + m(0, 1) * y + m(0, 3)) / w);
            mesh.points.push_back((m(1, 0) * x + m(1, 1) * y + m(1, 3)) / w);
            mesh.points.push_back((m(2, 0) * x + m(2, 1) * y + m(2, 3)) / w);
        }
        mDrawList.push_back(std::move(mesh));
    }
}

}  // namespace platform
