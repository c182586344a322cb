#pragma once
// NetManager's watch over a running session: heartbeats and their lag, the lost connection
// (an unanswered heartbeat, or a resume long after the last one), and the relogin with its time
// budget, its retries and its notes.
#include <cstdint>
#include <string>

#include "net/NetManager.h"

namespace client {

class NetManager::KeepAlive {
public:
    explicit KeepAlive(NetManager& net);
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

    // No heartbeat outstanding, the stamp at 0.
    void ClearHeartBeat();
    void OnApplicationPause(bool paused);
    void OnLeaveRelogin() { mReloginRetryAt = -1; }

    float GetLastHeartBeatTime() const { return lastHeartBeatTime; }
    void SetLastHeartBeatTime(float value) { lastHeartBeatTime = value; }
    bool GetIsOfflineRelogin() const { return isOfflineRelogin; }
    void SetIsOfflineRelogin(bool value) { isOfflineRelogin = value; }
    float GetBeginOfflineReloginTime() const { return beginOfflineReloginTime; }
    void SetBeginOfflineReloginTime(float value) { beginOfflineReloginTime = value; }

    // The bodies of NetManager's steps of the same names.
    uint32_t GetNowLag();
    void UpdateRelogin();
    void UpdateReloginRetry();
    void _Relogin();
    void UpdateHeartBeat();
    void DoHeartBeat();
    void OnHeartBeatACK();
    void _ResetHeartBeat();
    void RecordLag(uint32_t lag);
    void HeartBeatCheckRelogin();
    void DoOfflineRelogin();
    void ReloginDelayShowWaitView();
    void CancelReloginDelayShowWaitView();
    void OnReloginFailed();
    bool IsOfflineReloginTimeout();
    void OnReloginSuccess();
    void OnReloginTimeout();
    void ClearOfflineReloginStatus();
    void ShowTwoBtnFailedNote(const std::string& text);

private:
    NetManager& mNet;
    bool mIsSendingHeartBeat = false;
    float lastHeartBeatTime = 0;
    uint32_t recentLags[1] = {0};
    int32_t lagIndex = 0;
    bool isOfflineRelogin = false;
    float beginOfflineReloginTime = 0;
    float mReloginRetryAt = -1;  // real time of the next relogin connect after a failed one
};

}  // namespace client
