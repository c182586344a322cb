/*
 * Works out whether a button's badge shows its dot and which number stands beside it. The
 * component factory fills the entries from a template through the two field codecs at the top. The
 * first activation registers listeners under the badge's GUID and does a first refresh; later
 * model events lead back into RefreshContent, which asks the hooks afresh and keeps no running
 * total. SetRedDot stores a parameter for one client kind and refreshes too. OnDestroy removes the
 * listeners by the same GUID, so that GUID must not change during the badge's life.
 */
#include "features/reddot/RedDotComp.h"

#include <string>

#include "core/Hotfix.h"
#include "engine/base/Guid.h"
#include "engine/scene/ComponentFactory.h"

namespace engine {

// {"type": 100, "showCount": true}
template <>
struct FieldCodec<client::RedDotSetting> {
    using T = client::RedDotSetting;
    // An absent key leaves the default already in out. The key check comes before any write, so a
    // misspelt key fails the read with out untouched. The type is read as a plain integer and then
    // cast, without a comparison against the enum's values.
    static bool Read(const JsonView& v, T& out, FieldReadContext& ctx) {
        if (!v.isObject()) return ctx.Fail("expects {\"type\", \"showCount\"}");
        for (const std::string& key : v.keys())
            if (key != "type" && key != "showCount") return ctx.Fail("unknown key \"" + key + "\"");
        int32_t type = static_cast<int32_t>(out.type);
        if (auto t = v.find("type"); t && !FieldCodec<int32_t>::Read(*t, type, ctx)) return false;
        out.type = static_cast<client::ERedDotType>(type);
        if (auto c = v.find("showCount"); c && !FieldCodec<bool>::Read(*c, out.showCount, ctx)) return false;
        return true;
    }
    static void Copy(const T& src, T& dst, const ObjectRemap&) { dst = src; }
    // Type 100 with showCount set gives "{100, count}", without it "{100}"; the run-time param is
    // left out.
    static std::string Dump(const T& v) {
        return "{" + std::to_string(static_cast<int32_t>(v.type)) + (v.showCount ? ", count}" : "}");
    }
};

// {"id": 101, "showCount": true}
template <>
struct FieldCodec<client::ServerRedDot> {
    using T = client::ServerRedDot;
    static bool Read(const JsonView& v, T& out, FieldReadContext& ctx) {
        if (!v.isObject()) return ctx.Fail("expects {\"id\", \"showCount\"}");
        for (const std::string& key : v.keys())
            if (key != "id" && key != "showCount") return ctx.Fail("unknown key \"" + key + "\"");
        if (auto id = v.find("id"); id && !FieldCodec<uint32_t>::Read(*id, out.id, ctx)) return false;
        if (auto c = v.find("showCount"); c && !FieldCodec<bool>::Read(*c, out.showCount, ctx)) return false;
        return true;
    }
    static void Copy(const T& src, T& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const T& v) { return "{" + std::to_string(v.id) + (v.showCount ? ", count}" : "}"); }
};

}  // namespace engine

namespace client {

RedDotComp::RedDotComp() {
    // Made in the constructor because OnEnable hands the badge to the listen hook, which registers
    // under this GUID.
    mGUID = engine::Guid::NewGuid();
    HOTFIX_CTOR(RedDotComp, 0);
}

void RedDotComp::RegisterComponent() {
    HOTFIX_STATIC_VOID(RedDotComp, RegisterComponent, 0);
    engine::ComponentFactory::Register<RedDotComp>("RedDotComp")
        .Field("settings", &RedDotComp::settings)
        .Field("serverRedDot", &RedDotComp::serverRedDot)
        .Field("m_RedDotGobj", &RedDotComp::m_RedDotGobj)
        .Field("m_Text", &RedDotComp::m_Text);
}

void RedDotComp::SetRedDot(engine::GameObject* obj, ERedDotType eRedDotType, std::any param) {
    HOTFIX_STATIC_VOID(RedDotComp, SetRedDot, 0, obj, eRedDotType, param);
    if (!engine::IsAlive(obj)) return;
    if (RedDotComp* comp = obj->GetComponent<RedDotComp>()) comp->SetRedDot(eRedDotType, std::move(param));
}

void RedDotComp::SetRedDot(ERedDotType eRedDotType, std::any param) {
    HOTFIX_VOID(RedDotComp, SetRedDot, 1, eRedDotType, param);
    if (settings.empty()) return;
    for (RedDotSetting& setting : settings) {
        if (setting.type != eRedDotType) continue;
        setting.param = std::move(param);
        break;
    }
    RefreshContent();
}

// Example: two counting client kinds answer 3 and then 2, and a counting server id answers 4. The
// sum is 9, so the dot may show, while the number is 2 + 4 = 6, because a client kind replaces the
// number and a server id adds to it. An entry that doesn't count can light the dot without giving
// a number.
void RedDotComp::RefreshContent() {
    HOTFIX_VOID(RedDotComp, RefreshContent, 0);
    int32_t sum = 0;
    int32_t number = 0;
    for (const RedDotSetting& setting : settings) {
        if (!sKindOpenHook(setting.type)) continue;
        const int32_t a = sGetRedDotHook(setting.type, setting.param);
        if (a <= 0) continue;
        sum += a;
        if (setting.showCount) number = a;  // the last counting kind names the number
    }
    for (const ServerRedDot& entry : serverRedDot) {
        if (entry.id == 0 || !sServerIdOpenHook(entry.id)) continue;
        const int32_t a = sGetServerRedDotHook(entry.id);
        if (a <= 0) continue;
        sum += a;
        if (entry.showCount) number += a;
    }
    if (m_RedDotGobj) m_RedDotGobj->SetActive(sum >= 1 && !sIsNewPlayerHook());
    if (m_Text) {
        m_Text->gameObject()->SetActive(number > 0);
        m_Text->SetText(std::to_string(number));
    }
}

const std::string& RedDotComp::GetGUID() {
    HOTFIX_FN(RedDotComp, GetGUID, 0);
    return mGUID;
}

void RedDotComp::OnEnable() {
    HOTFIX_VOID(RedDotComp, OnEnable, 0);
    // The listeners outlive a hidden spell, so only the first activation needs to catch up.
    if (mListening) return;
    mListening = true;
    mListenedModels = sListenHook(*this);
    RefreshContent();
}

void RedDotComp::OnDestroy() {
    HOTFIX_VOID(RedDotComp, OnDestroy, 0);
    // The badge holds its models weakly, so lock gives null for one that is already gone.
    for (const std::weak_ptr<IModel>& listened : mListenedModels)
        if (std::shared_ptr<IModel> model = listened.lock()) model->RemoveDelegate(mGUID);
    mListenedModels.clear();
}

}  // namespace client
