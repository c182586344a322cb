/*
 * Draws a few lines of network state over the screen and keeps the lag figure they show up to
 * date. Start launches a coroutine that copies the manager's lag into a field at the end of
 * frames, and OnGUI formats that field together with values read from the manager as it draws.
 * Both ask whether a manager exists before fetching it, so the overlay does not bring one into
 * being.
 */
#include "net/NetStatus.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/Hotfix.h"
#include "core/TypeName.h"
#include "engine/base/Time.h"
#include "engine/scene/Routine.h"
#include "net/NetManager.h"

namespace client {

namespace {

const char* StateName(ENetState state) {
    switch (state) {
        case ENetState::None: return "None";
        case ENetState::Start: return "Start";
        case ENetState::CheckVers: return "CheckVers";
        case ENetState::Login: return "Login";
        case ENetState::AuthRet: return "AuthRet";
        case ENetState::Queue: return "Queue";
        case ENetState::Relogin: return "Relogin";
        case ENetState::Connecting: return "Connecting";
        case ENetState::Run: return "Run";
        case ENetState::Fail: return "Fail";
    }
    // Reached only by a value that matches no case above.
    return "None";
}

// From the end of the first frame on, the lag of every frame, read at its end.
engine::Routine RefreshLag(NetStatus* status) {
    co_await engine::WaitForEndOfFrame();
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        // Without a manager the last figure stays, 0 at the start.
        if (NetManager::HasInstance()) status->lag = NetManager::GetInstance()->GetNowLag();
    }
}

}  // namespace

NetStatus::NetStatus() { HOTFIX_CTOR(NetStatus, 0); }

NetStatus* NetStatus::GetInstance() {
    HOTFIX_STATIC_FN(NetStatus, GetInstance, 0);
    if (NetStatus* live = _instance.get()) return live;
    engine::GameObject* go = engine::GameObject::Create(FullTypeName<NetStatus>());
    engine::DontDestroyOnLoad(go);
    NetStatus* created = go->AddComponent<NetStatus>();
    _instance = engine::Ref<NetStatus>(created);
    return created;
}

std::string NetStatus::FormatN1(double value) {
    HOTFIX_STATIC_FN(NetStatus, FormatN1, 0, value);
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    char buffer[64];
    // Formats the absolute value, so the grouping below counts digits only and the sign is added
    // at the end.
    std::snprintf(buffer, sizeof buffer, "%.1f", std::fabs(value));
    std::string digits(buffer);
    const size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains. For 1234.56 the text is
        // 1234.6 and whole has four digits; at i = 1 three remain, which gives 1,234.6.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    // A value that rounds to zero shows without a sign.
    const bool negative = value < 0 && digits != "0.0";
    return (negative ? "-" : "") + grouped + digits.substr(point);
}

void NetStatus::Start() {
    HOTFIX_VOID(NetStatus, Start, 0);
    StartCoroutine(RefreshLag(this));
}

void NetStatus::OnGUI() {
    HOTFIX_VOID(NetStatus, OnGUI, 0);
    if (!net) {
        if (!NetManager::HasInstance()) return;
        net = engine::Ref<NetManager>(NetManager::GetInstance());
    }
    if (!fontStyle) {
        fontStyle = std::make_unique<engine::GUIStyle>();
        fontStyle->fontSize = 22;
        fontStyle->richText = true;
    }
    const float now = engine::Time::realtimeSinceStartup();
    std::vector<std::string> lines;
    lines.push_back(std::string("Now ") + StateName(net->GetNetState()) + "   Before " + StateName(net->GetLastState()));
    lines.push_back("Lag " + std::to_string(lag));
    lines.push_back("Heart " + FormatN1(now - net->GetlastHeartBeatTime()));
    // Running shows a duration kept by the manager, whereas Handshake shows the moment it began,
    // not the time since.
    if (net->GetNetState() == ENetState::Run)
        lines.push_back("Running " + FormatN1(net->GetSocketPassTime()));
    else if (net->GetNetState() == ENetState::Connecting)
        lines.push_back("Handshake " + FormatN1(net->GetbeginHandShakeTime()));
    if (net->GetisOfflineRelogin()) lines.push_back("Offline " + FormatN1(now - net->GetbeginOfflineReloginTime()));
    // Rows are 24 apart, at 10, 34, 58 and so on, so an optional line leaves no gap when it is
    // absent.
    float y = 10;
    for (const std::string& line : lines) {
        engine::GUI::Label(engine::Rect{10, y, 500, 24}, line, fontStyle.get());
        y += 24;
    }
}

}  // namespace client
