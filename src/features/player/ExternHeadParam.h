#pragma once
// How a head node shows its head: the scale of the head, and whether the frame and the chat red
// dot show. Set on the object template ("m_Param": {"IconScale": 0.8, "ShowFrame": false}).
#include <string>

#include "engine/scene/ComponentFactory.h"

namespace client {

struct ExternHeadParam {
    float IconScale = 1.0f;
    bool ShowFrame = true;
    bool ShowRedDot = true;
};

}  // namespace client

namespace engine {

// An object of the three optional members; a member of the wrong kind refuses the whole value.
template <>
struct FieldCodec<client::ExternHeadParam> {
    static bool Read(const JsonView& v, client::ExternHeadParam& out, FieldReadContext& ctx) {
        if (!v.isObject()) return ctx.Fail("expects an object of IconScale, ShowFrame and ShowRedDot");
        client::ExternHeadParam read;
        if (auto s = v.find("IconScale")) {
            if (!FieldCodec<float>::Read(*s, read.IconScale, ctx)) return false;
        }
        if (auto f = v.find("ShowFrame")) {
            if (!FieldCodec<bool>::Read(*f, read.ShowFrame, ctx)) return false;
        }
        if (auto d = v.find("ShowRedDot")) {
            if (!FieldCodec<bool>::Read(*d, read.ShowRedDot, ctx)) return false;
        }
        out = read;
        return true;
    }
    static void Copy(const client::ExternHeadParam& src, client::ExternHeadParam& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const client::ExternHeadParam& v) {
        return "{\"IconScale\": " + FieldCodec<float>::Dump(v.IconScale) + ", \"ShowFrame\": " +
               FieldCodec<bool>::Dump(v.ShowFrame) + ", \"ShowRedDot\": " + FieldCodec<bool>::Dump(v.ShowRedDot) + "}";
    }
};

}  // namespace engine
