/*
 * Watches over a running session and restores it when the connection is lost. UpdateHeartBeat
 * sends a heartbeat after a quiet interval and starts a relogin when the answer stays out too
 * long. The relogin has a time budget counted from beginOfflineReloginTime: failed connects are
 * retried after a pause until it is used up, and then a note lets the player try again or leave.
 * The steps call each other through the manager instead of directly, and all times come from
 * NetManager::Now().
 */
#include "net/NetManagerKeepAlive.h"

#include "core/GameStateManager.h"
#include "core/TimerManager.h"
#include "engine/base/Object.h"
#include "net/NetManagerSession.h"
#include "protocol/messages/SessionMessages.h"
#include "ui/layers/WaitingView.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

NetManager::KeepAlive::KeepAlive(NetManager& net) : mNet(net) {}

void NetManager::KeepAlive::ClearHeartBeat() {
    mIsSendingHeartBeat = false;
    lastHeartBeatTime = 0;
}

// Acts only on resume in the Run state; a relogin or login already under way is left alone.
void NetManager::KeepAlive::OnApplicationPause(bool paused) {
    if (paused || mNet.mCurrentState != ENetState::Run) return;
    if (NetManager::Now() - lastHeartBeatTime >= HEART_BEAT_CHECK_RECONNECT_INTERVAL) mNet.HeartBeatCheckRelogin();
}

// Averages all slots, including ones not yet written, which count as 0. With the single slot
// declared, this is simply the latest lag.
uint32_t NetManager::KeepAlive::GetNowLag() {
    uint64_t sum = 0;
    for (uint32_t lag : recentLags) sum += lag;
    return static_cast<uint32_t>(sum / (sizeof recentLags / sizeof recentLags[0]));
}

void NetManager::KeepAlive::UpdateRelogin() {
    if (isOfflineRelogin && mNet.IsOfflineReloginTimeout()) mNet.OnReloginTimeout();
}

void NetManager::KeepAlive::UpdateReloginRetry() {
    if (mReloginRetryAt < 0 || NetManager::Now() < mReloginRetryAt) return;
    // Cleared before connecting, so one deadline starts one connect and a new failure can set the
    // next deadline. The value -1 means that no retry is planned.
    mReloginRetryAt = -1;
    mNet._ResetServerInfo();
    mNet.ConnectGameServer();
}

void NetManager::KeepAlive::_Relogin() {
    mNet.mSession->SetLoginMark(ELoginMark::Again);
    mReloginRetryAt = -1;
    mNet._ResetServerInfo();
    mNet.ConnectGameServer();
}

// lastHeartBeatTime has two meanings: while a heartbeat is outstanding it is the time of sending,
// otherwise the time of the last reset. The flag decides which interval applies.
void NetManager::KeepAlive::UpdateHeartBeat() {
    float now = NetManager::Now();
    if (!mIsSendingHeartBeat && now - lastHeartBeatTime >= SEND_HEART_BEAT_INTERVAL)
        mNet.DoHeartBeat();
    else if (mIsSendingHeartBeat && now - lastHeartBeatTime >= HEART_BEAT_CHECK_RECONNECT_INTERVAL)
        mNet.HeartBeatCheckRelogin();
}

void NetManager::KeepAlive::DoHeartBeat() {
    mIsSendingHeartBeat = true;
    lastHeartBeatTime = NetManager::Now();
    mNet._SendMsg(std::make_shared<tvrprotocol::PBHeartBeatREQ>(), false);
}

void NetManager::KeepAlive::OnHeartBeatACK() { mNet._ResetHeartBeat(); }

// Ends the wait for an answer and records the time since the last stamp in milliseconds: sent at
// 12.0 and answered at 12.5 gives 500. A negative difference is recorded as 0, because converting
// a negative float to an unsigned type is undefined.
void NetManager::KeepAlive::_ResetHeartBeat() {
    mIsSendingHeartBeat = false;
    float old = lastHeartBeatTime;
    lastHeartBeatTime = NetManager::Now();
    float lag = (lastHeartBeatTime - old) * 1000.0f;
    mNet.RecordLag(lag > 0 ? static_cast<uint32_t>(lag) : 0u);
}

void NetManager::KeepAlive::RecordLag(uint32_t lag) {
    const int32_t slots = static_cast<int32_t>(sizeof recentLags / sizeof recentLags[0]);
    recentLags[lagIndex] = lag;
    lagIndex = (lagIndex + 1) % slots;
}

void NetManager::KeepAlive::HeartBeatCheckRelogin() {
    // Resetting first clears the outstanding flag and renews the stamp, so the same silence does
    // not set off a second relogin on the next check.
    mNet._ResetHeartBeat();
    // The timer calls the manager's step, so that it is known by that identity and patchable.
    TimerManager::GetInstance()->AddTimer(RELOGIN_WAIT_VIEW_DELAY,
                                          DelegateUtils::VoidDelegate::Method(&mNet, &NetManager::ReloginDelayShowWaitView),
                                          nullptr);
    mNet.DoOfflineRelogin();
}

void NetManager::KeepAlive::DoOfflineRelogin() {
    mNet.ChangeNetState(ENetState::Relogin);
    isOfflineRelogin = true;
    beginOfflineReloginTime = NetManager::Now();
}

void NetManager::KeepAlive::ReloginDelayShowWaitView() {
    mNet.CancelReloginDelayShowWaitView();
    WaitingView::Show(false);
}

// The timer is found by its delegate, so object and method here must stay the same as in
// HeartBeatCheckRelogin's AddTimer call.
void NetManager::KeepAlive::CancelReloginDelayShowWaitView() {
    TimerManager::GetInstance()->RemoveTimer(
        DelegateUtils::VoidDelegate::Method(&mNet, &NetManager::ReloginDelayShowWaitView));
}

// Decides what follows a failed connect. A spent budget ends in the timeout note; otherwise
// another attempt is made.
void NetManager::KeepAlive::OnReloginFailed() {
    if (mNet.IsOfflineReloginTimeout()) {
        mNet.OnReloginTimeout();
        return;
    }
    if (mNet.mCurrentState == ENetState::Relogin) {
        // Already relogging in: a request for the same state would do nothing, so the next
        // attempt is timed here, a little later, until the budget ends.
        mReloginRetryAt = NetManager::Now() + RELOGIN_RETRY_INTERVAL;
        return;
    }
    mNet.ChangeNetState(ENetState::Relogin);
}

// Can only be true during an offline relogin; without that flag an old start time counts for
// nothing.
bool NetManager::KeepAlive::IsOfflineReloginTimeout() {
    return isOfflineRelogin && NetManager::Now() - beginOfflineReloginTime > MaxTryReloginTime;
}

void NetManager::KeepAlive::OnReloginSuccess() {
    mNet.ClearOfflineReloginStatus();
    // A quick relogin removes the timer before it fires, so the waiting view neither appears nor
    // comes up after the Hide below.
    mNet.CancelReloginDelayShowWaitView();
    WaitingView::Hide();
}

void NetManager::KeepAlive::OnReloginTimeout() {
    // Clearing the flag keeps UpdateRelogin from reporting the same timeout again while the note
    // is open.
    mNet.ClearOfflineReloginStatus();
    mReloginRetryAt = -1;
    mNet.ShowTwoBtnFailedNote(mNet.Text(88));
}

void NetManager::KeepAlive::ClearOfflineReloginStatus() {
    isOfflineRelogin = false;
    beginOfflineReloginTime = 0;
}

void NetManager::KeepAlive::ShowTwoBtnFailedNote(const std::string& text) {
    mNet.ChangeNetState(ENetState::Fail);
    // The note can outlive the manager, so the callback holds a reference it can test before use.
    engine::Ref<NetManager> self(&mNet);
    MsgBoxView::Show(
        text,
        [self](bool confirmed) {
            if (!confirmed) {
                GameStateManager::GetInstance()->ChangeState(EGAMESTATE::EMPTY);
                return;
            }
            if (!self) return;
            WaitingView::Show(false);
            self->DoOfflineRelogin();
            // Must follow DoOfflineRelogin, which sets the start to now. Moving it back shortens
            // the budget by the delay: with a budget of 60 seconds and a delay of 5, for example,
            // 55 would remain.
            self->mKeepAlive->beginOfflineReloginTime = NetManager::Now() - DelayTimeToShowReloginWaitView;
        },
        true, mNet.Text(90), mNet.Text(91));
}

}  // namespace client
