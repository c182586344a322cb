#pragma once
// The template form of an animation curve: its keys as [[time, value, in, out], ...], the two
// tangents optional (0 when left out). The keys are sorted by time.
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/ComponentFactory.h"

namespace engine {

template <>
struct FieldCodec<AnimationCurve> {
    static bool Read(const JsonView& v, AnimationCurve& out, FieldReadContext& ctx) {
        if (!v.isArray()) return ctx.Fail("expects a curve: [[time, value, in, out], ...]");
        std::vector<Keyframe> keys;
        for (size_t i = 0; i < v.size(); ++i) {
            float k[4] = {0, 0, 0, 0};
            if (!field_detail::ReadFloats(v[i], k, 2, 4, ctx)) return false;
            keys.push_back({k[0], k[1], k[2], k[3]});
        }
        out = AnimationCurve(std::move(keys));
        return true;
    }
    static void Copy(const AnimationCurve& src, AnimationCurve& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const AnimationCurve& v) {
        std::string out = "[";
        for (size_t i = 0; i < v.keys().size(); ++i) {
            const Keyframe& k = v.keys()[i];
            if (i) out += ", ";
            out += "[" + field_detail::FormatNumber(k.time) + ", " + field_detail::FormatNumber(k.value) + ", " +
                   field_detail::FormatNumber(k.inTangent) + ", " + field_detail::FormatNumber(k.outTangent) + "]";
        }
        return out + "]";
    }
};

}  // namespace engine
