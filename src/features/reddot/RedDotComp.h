#pragma once
// The red-dot badge of a button: the template lists the client kinds and the server ids it sums;
// it listens to the models that change them and shows its dot, and a number when asked. What it
// needs of the models above this floor comes through the hooks below (installed with the features).
#include <any>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/reddot/ERedDotType.h"

namespace client {

// One client kind of a badge; `param` is set at run time by SetRedDot.
struct RedDotSetting {
    ERedDotType type = ERedDotType::TASK_DAILY;
    std::any param;
    bool showCount = false;
};

// One server red dot of a badge; id 0 is an empty entry.
struct ServerRedDot {
    uint32_t id = 0;
    bool showCount = false;
};

class RedDotComp : public engine::Behaviour {
public:
    // RedDotModel::GetRedDot and GetServerRedDot.
    using GetRedDotHook = Hook<int32_t(ERedDotType type, const std::any& param)>;
    static inline GetRedDotHook sGetRedDotHook{"RedDotComp:GetRedDot"};
    using GetServerRedDotHook = Hook<int32_t(uint32_t id)>;
    static inline GetServerRedDotHook sGetServerRedDotHook{"RedDotComp:GetServerRedDot"};
    // Whether the module gating a client kind, or a server id, is open (true when ungated).
    using KindOpenHook = Hook<bool(ERedDotType type)>;
    static inline KindOpenHook sKindOpenHook{"RedDotComp:KindOpen"};
    using ServerIdOpenHook = Hook<bool(uint32_t id)>;
    static inline ServerIdOpenHook sServerIdOpenHook{"RedDotComp:ServerIdOpen"};
    // While a tutorial runs, is started or pending, no dot shows.
    using IsNewPlayerHook = Hook<bool()>;
    static inline IsNewPlayerHook sIsNewPlayerHook{"RedDotComp:IsNewPlayer"};
    // Adds the badge's listeners, under its GUID, with the models of its settings and, when it has
    // server entries, with the red-dot model; each calls RefreshContent. Gives the models it used.
    using ListenHook = Hook<std::vector<std::weak_ptr<IModel>>(RedDotComp& comp)>;
    static inline ListenHook sListenHook{"RedDotComp:Listen"};

    RedDotComp();
    // "RedDotComp": settings ([{"type", "showCount"}]), serverRedDot ([{"id", "showCount"}]),
    // m_RedDotGobj, m_Text.
    static void RegisterComponent();

    // The badge on the object, when it has one, takes the parameter; nothing otherwise.
    static void SetRedDot(engine::GameObject* obj, ERedDotType eRedDotType, std::any param);
    // The first setting of the kind keeps the parameter; the badge refreshes whether one matched
    // or not. A badge without settings does nothing.
    void SetRedDot(ERedDotType eRedDotType, std::any param);
    void RefreshContent();
    const std::string& GetGUID();

    std::vector<RedDotSetting> settings;
    std::vector<ServerRedDot> serverRedDot;
    engine::Ref<engine::GameObject> m_RedDotGobj;
    engine::Ref<engine::Text> m_Text;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::string mGUID;
    bool mListening = false;
    // Left under mGUID when the badge goes; a model dropped meanwhile (at login) is skipped.
    std::vector<std::weak_ptr<IModel>> mListenedModels;
};

}  // namespace client
