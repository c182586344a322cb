#pragma once
// The client's single bridge to the publisher's platform SDK (KestrelSDK): login, payment, role
// reports, analytics events, sharing, file copies, clipboard, vibration, channel values and the
// SDK's pages. Every call is a named platform method with positional arguments; every answer
// comes back later, on the main thread, as a call of one of the Did... callbacks by name with one
// text (which may be absent). The callbacks call the slots below (filled by KestrelSDKCallback)
// or hand the answer to the feature models through the hooks below (installed by the features,
// docs/layers.md).
//
// A component on a scene object of the start scene; GetInstance creates nothing.
// Not hot-patchable: its methods carry no slot check.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/global/Delegate.h"
#include "engine/scene/GameObject.h"
#include "platform/sdk/KestrelSDK.h"
#include "platform/sdk/KestrelSDKReceiver.h"

namespace tvrprotocol {
struct PBRoleInfoNOTIFY;
}
namespace tvrtemplate {
struct CHANNEL_DATA;
}

namespace client {

class ShareInfo;

class KestrelSDKAgent : public engine::Behaviour, public platform::KestrelSDKReceiver {
public:
    using LoginDelegate = Delegate<void(bool, std::string)>;
    using PayDelegate = Delegate<void(std::string, std::string)>;  // order id, message
    using MessageDelegate = Delegate<void(std::string)>;
    using RefreshDelegate = Delegate<void()>;

    static constexpr const char* AGENT_OBJECT_NAME = "s_kestrelsdk_agent";
    static constexpr const char* ROLE_NAME_PLACEHOLDER = "user_pelmar";
    static constexpr const char* NONE_TEXT = "none";

    // ---- callback slots, empty until KestrelSDKCallback fills them
    static inline LoginDelegate OnLoginCallback;
    static inline LoginDelegate OnLogoutCallback;
    static inline PayDelegate OnPaySuccessCallback;
    static inline PayDelegate OnPayOrderedCallback;
    static inline PayDelegate OnPayFailedCallback;
    static inline PayDelegate OnPayCancelledCallback;
    static inline MessageDelegate OnPayOrderParamsFailedCallback;
    static inline MessageDelegate OnCopyExceptionCallback;  // set and cleared by the packaged-file copier
    static inline MessageDelegate OnCapPictureCallback;     // cleared by the share manager
    static inline RefreshDelegate OnRefreshStatus;

    // ---- hooks: what the agent reads of the player's data, and where the answers for feature
    // models go
    using RoleInfoHook = Hook<std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY>()>;
    static inline RoleInfoHook sRoleInfoHook{"KestrelSDKAgent:GetRoleInfo"};
    using VibrateOnHook = Hook<bool()>;
    static inline VibrateOnHook sVibrateOnHook{"KestrelSDKAgent:IsVibrateOn"};
    using AnswerHook = Hook<void()>;
    using TextAnswerHook = Hook<void(const std::string& text)>;
    // The link of the SDK's web page, and its closing.
    static inline TextAnswerHook sWebviewLinkHook{"KestrelSDKAgent:DidWebviewLink"};
    static inline AnswerHook sWebviewCloseHook{"KestrelSDKAgent:DidWebviewClose"};
    // The channel session, a secret of the channel: handed on, never logged.
    static inline TextAnswerHook sChannelSessionHook{"KestrelSDKAgent:DidGetChannelSession"};
    static inline AnswerHook sMuteAudioHook{"KestrelSDKAgent:DidMuteAudio"};
    static inline AnswerHook sResumeAudioHook{"KestrelSDKAgent:DidResumeAudio"};
    static inline AnswerHook sEnterFromGameCenterHook{"KestrelSDKAgent:DidEnterFromGameCenter"};
    using VipLevelHook = Hook<void(uint32_t level)>;
    static inline VipLevelHook sVipLevelHook{"KestrelSDKAgent:DidGetVipLevel"};
    using ChannelDepositHook = Hook<void(float deposit)>;
    static inline ChannelDepositHook sChannelDepositHook{"KestrelSDKAgent:DidGetChannelDeposit"};

    static KestrelSDKAgent* GetInstance();

    // ---- operations
    // Called when the launch state is entered: reads the notch height.
    void Init();
    // Called when the launch state is left: empties the seven login, logout and pay slots.
    void Final();
    void IsNotch();
    void Login();
    void Logout();
    // Role reports: the role-data text to "GameEnterServer", "GameCreateRole", "GameChangeRoleLevel".
    void EnterServer();
    void CreateRole();
    void ChangeRoleLevel();
    // Copies a packaged file (path relative to the packaged assets) under the destination root
    // before it returns; failures come back by DidCopyException.
    void CopyFile(const std::string& source, const std::string& destRoot);
    void CopyToClipboard(const std::string& text);
    // Hands the pay text of a cash item (65) or subscription (93) to the SDK. True when it was
    // handed over; false when a check failed (an OK box tells the player) or the bridge failed.
    bool DirectBuy(uint32_t buyCategory, uint32_t templateId);
    bool SendAnalysisPoint(const std::string& ty);
    // A click record's JSON, sent as the event "64_click_event".
    void SendAnalysisPointClient(const std::string& json);
    void SendShare(const std::string& msg);
    void SendShare(const ShareInfo& info);
    void SetFloatIconVisiable(bool visible);
    // Vibration happens only while the player's vibration preference is on.
    void HandheldVibrate();
    void Vibrate(const std::vector<int64_t>& pattern, int32_t type);
    void StopVibrate();
    // Answered by DidGetChannelSession.
    void GetChannelSession();
    bool IsUserBindCellPhonoe();
    void ShowUserBindCellPhone();
    bool IsUserRealInfoCert();
    void ShowUserRealInfoCertification();
    bool IsCurrentAccountTemporary();
    bool IsHasIdentification();
    void Identification();
    bool IsHasBindCellphone();
    bool IsHasBindEmail();
    void StartBindOrChangeBindPhone();
    void VerifyPhoneState();
    void ShowWebPage(const std::string& url);
    void SendOpenGameCenter();
    // Answered by DidGetVipLevel and DidGetChannelDeposit.
    void GetVipLevel();
    void GetChannelDeposit();
    // iOS only; nothing on the other platforms.
    void GSSetRoleInfoIOS();
    void StartRecord();
    void StopRecord();
    bool IsReplayKitAvailable();
    // 1 asks the callers to skip the update check.
    int32_t GetCheckSwitchRet();

    // The product id and name of a channel-data row for the running platform; "" without a row.
    std::string GetProductID(const tvrtemplate::CHANNEL_DATA* channelDataItem);
    std::string GetProductName(const tvrtemplate::CHANNEL_DATA* channelDataItem);

    // ---- accessors
    std::string GetChannelName();
    int32_t GetChannelID();
    int32_t GetVelmoSubChannelID();
    std::string GetDeviceID();
    std::string GetPushDeviveID();
    // The developer console overwrites the channel name.
    void SetChannelName(const std::string& name);
    // The SDK status values received by DidRefreshSDKStatus.
    std::map<std::string, std::string> GetStatusValues();

    // ---- callbacks of the SDK, by name
    bool OnSDKMessage(const std::string& callback, const std::optional<std::string>& text) override;

    void DidPlatformLog(const std::optional<std::string>& msg);
    void DidCopyException(const std::optional<std::string>& msg);
    void DidInitSucceed(const std::optional<std::string>& msg);
    void DidInitFailed(const std::optional<std::string>& msg);
    void DidLoginSucceed(const std::optional<std::string>& msg);
    void DidLoginFailed(const std::optional<std::string>& msg);
    void DidLoginCancelled(const std::optional<std::string>& msg);
    void DidLogoutSucceed(const std::optional<std::string>& msg);
    void DidLogoutFailed(const std::optional<std::string>& msg);
    // "order id:message".
    void DidPaySucceed(const std::optional<std::string>& msg);
    void DidPayOrdered(const std::optional<std::string>& msg);
    void DidPayFailed(const std::optional<std::string>& msg);
    void DidPayCancelled(const std::optional<std::string>& msg);
    void DidOrderParamsFailed(const std::optional<std::string>& msg);
    void DidCapPicture(const std::optional<std::string>& msg);
    void DidSaveRecord(const std::optional<std::string>& msg);
    void DidGetVeloSubChannelID(const std::optional<std::string>& msg);
    void DidShareSuccess(const std::optional<std::string>& msg);
    void DidShareOtherFailed(const std::optional<std::string>& msg);
    void DidShareFailedNoApplication(const std::optional<std::string>& msg);
    void DidWebviewLink(const std::optional<std::string>& msg);
    void DidWebviewClose(const std::optional<std::string>& msg);
    void DidGetChannelSession(const std::optional<std::string>& msg);
    void DidMuteAudio(const std::optional<std::string>& msg);
    void DidResumeAudio(const std::optional<std::string>& msg);
    // "key=value" entries separated by ",".
    void DidRefreshSDKStatus(const std::optional<std::string>& msg);
    void DindPhoneSuccessCallback(const std::optional<std::string>& msg);
    void PhoneValidateResultCallback(const std::optional<std::string>& msg);
    void IdentificationFinished(const std::optional<std::string>& msg);
    void DidEnterFromGameCenter(const std::optional<std::string>& msg);
    void DidGetVipLevel(const std::optional<std::string>& msg);
    void DidGetChannelDeposit(const std::optional<std::string>& msg);

protected:
    void Awake() override;
    void Start() override;

private:
    enum class SDKPlatform { Android, IOS, Other };
    static SDKPlatform GetPlatform();

    // The bridge. A failure (no such method, an exception on the platform side) is logged as an
    // error and gives the result type's default; AndroidCall and AndroidCallStatic tell whether
    // the call went through.
    bool AndroidCall(const std::string& method, const std::vector<platform::SDKArg>& args = {});
    bool AndroidCallBool(const std::string& method, const std::vector<platform::SDKArg>& args = {});
    int32_t AndroidCallInt(const std::string& method, const std::vector<platform::SDKArg>& args = {});
    std::string AndroidCallString(const std::string& method, const std::vector<platform::SDKArg>& args = {});
    bool AndroidCallStatic(const std::string& method, const std::vector<platform::SDKArg>& args = {});
    std::optional<platform::SDKResult> Bridge(bool isStatic, const std::string& method,
                                              const std::vector<platform::SDKArg>& args);

    void InitChannelName();
    void InitChannleID();
    void InitVelmoSubChannelID();
    void SubmitUserInfo(const std::string& method);
    bool DirectBuyFailed(uint32_t textKey);
    void PayResult(const char* callback, const PayDelegate& slot, const char* slotName, const char* warning,
                   const std::optional<std::string>& msg);

    // The player's role record and vibration preference (sRoleInfoHook, sVibrateOnHook).
    static std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> GetRoleInfo();
    static bool IsVibrateOn();

    // Player-chosen text (the role name) goes into comma-separated fields that the SDK splits:
    // its commas are dropped.
    static std::string StripFieldSeparators(const std::string& text);
    static std::optional<int32_t> ParseInt(const std::string& text);
    static std::optional<uint32_t> ParseUInt(const std::string& text);
    static std::optional<float> ParseFloat(const std::string& text);

    static inline engine::Ref<KestrelSDKAgent> mInstance;

    std::string mChannelName;
    int32_t mChannelID = 0;  // 40 and 44 select special product ids
    int32_t mVelmoSubChannelID = 0;
    std::string mDeviceID;
    std::string mPushDeviveID;
    std::map<std::string, std::string> mDictKV;
};

}  // namespace client
