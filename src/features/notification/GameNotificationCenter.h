#pragma once
// Decides which local notifications (reminders the phone shows while the game is in the
// background) go to the platform, and when. One prepared list of records per reminder kind is
// kept in stored preferences ("PrefsKey_Notification_" and the kind's name); the refresh
// operations rebuild a kind's list when the game data behind it changes, a pause hands the due
// lists to the platform, and a resume (or the start) withdraws everything again.
//
// The lists belong to the account that last used them: when another account has logged in, the
// first operation on the lists forgets the old account's (a player never inherits another's
// reminders). Before any login the lists of the last account stay in use.
//
// One component, on the Game's object from start-up; a second one logs an error and stays
// inert. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/TimeUtil.h"
#include "engine/scene/GameObject.h"
#include "net/sdk/NotificationManager.h"

namespace tvrtemplate {
struct PUSHMESSAGE;
}

namespace client {

class GameNotificationCenter : public engine::Behaviour {
public:
    enum class NotificationType : int32_t { Template = 1, StaminaFull = 2, CafeMoneyFull = 3, HangUpCapboard = 4 };
    // The numbers of a PUSHMESSAGE row's `limit_type`.
    enum class LimitType : int32_t { Default = 0, PlayerLevel = 1, CafeLevel = 2, MoudleOpen = 3 };
    static constexpr std::string_view Notification_Prefs_Key = "PrefsKey_Notification_";
    // The account whose lists are stored.
    static constexpr std::string_view Notification_Account_Prefs_Key = "PrefsKey_NotificationAccount";

    GameNotificationCenter();

    // The live component, null before the first one woke and after it was destroyed.
    static GameNotificationCenter* Instance();

    // Registration and withdrawal through `ntf`; failures are logged, never passed on.
    void RegisterNotification(const LocalNotification::NotificationData& data);
    void ClearAllNotifications();
    // The three kinds in turn, as one guarded block: a failure is logged and skips the rest.
    void ActivateNotifications();
    // Template reminders (system switch on), rebuilt first from the login state on.
    void ActivateSchedule();
    // The stamina reminder (stamina switch on, stamina not full).
    void ActivateStamina();
    // The cafe-money reminder (system switch on, the gold store not full).
    void ActiveCafeMoney();
    // Rebuilds the Template list from the PUSHMESSAGE rows.
    void SetTemplateNotificationData();
    // Rebuild one kind's record; a failure is logged and keeps the stored entry.
    void RefreshStaminaFullNotificationData();
    void RefreshCafeMoneyFullNotificationData();
    // Stored but never registered.
    void RefreshHangUpCapboardNotificationData();

    // The stored records of Template, StaminaFull or CafeMoneyFull; nothing for other kinds.
    static std::vector<LocalNotification::NotificationData> GetNotificationListFromPrefsByType(NotificationType type);
    static std::string GetNotificationPrefs(NotificationType type);
    static void SetNotificationPrefs(NotificationType type, const std::string& text);
    // Six numbers (year, month, day, hour, minute, second) to a calendar time of kind
    // Unspecified; false, with the zero time, for another count or numbers that form no
    // calendar time (logged).
    static bool ToDateTime(const std::vector<uint32_t>* list, DateTime& time);
    // Whether the row must not produce a reminder now; a missing row is limited.
    static bool IsLimited(const tvrtemplate::PUSHMESSAGE* row);

    LocalNotification::NotificationManager ntf;

protected:
    void Awake() override;
    void OnDestroy() override;
    // Only the live component acts: background registers, foreground withdraws.
    void OnApplicationPause(bool paused) override;

private:
    static std::string PrefsKey(NotificationType type);
    // Forgets the stored lists when they belong to another account than the one logged in.
    static void ForgetListsOfAnotherAccount();
    void RegisterList(NotificationType type);
    // The text form of one Template row's record; empty when the row yields none.
    static std::string TemplateRecordText(const tvrtemplate::PUSHMESSAGE& row);
    // A one-shot record firing `seconds` from now, with the texts of two text ids.
    static std::string OneShotText(uint32_t titleId, uint32_t bodyId, uint32_t seconds);

    static inline engine::Ref<GameNotificationCenter> sInstance;
};

}  // namespace client
