/*
 * Turns game data into reminder records and passes them to the phone through `ntf`. Each refresh
 * works out a fire time, renders the record as text and stores it under the key of its kind; on
 * pause the stored text is parsed back into records and registered. From the login state on,
 * Template reminders are rebuilt just before that from config windows given in UTC+8 wall time,
 * while the stamina and cafe records keep the fire time of their last refresh. The activate and
 * refresh operations call ForgetListsOfAnotherAccount before they touch a list, so one account's
 * texts do not mix with another's.
 */
#include "features/notification/GameNotificationCenter.h"

#include <exception>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CafeLevelTables.h"
#include "config/tables/rows/CoreTables.h"
#include "config/tables/rows/GuestTables.h"
#include "config/tables/rows/PresentationTables.h"
#include "core/GameCore.h"
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/device/PlayerPrefs.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"
#include "features/cafe/model/CafeMoneyPrediction.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/player/GlobalPrefsModel.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

using LocalNotification::NotificationData;

namespace {

constexpr int64_t kDay = 86400;
// Wall-clock seconds in UTC+8 minus this give UTC: 20:00 there is 72000 - 28800 = 43200, or 12:00
// UTC.
constexpr int64_t kE8 = 8 * 3600;
// Text ids handed straight to NotificationText; the stamina and cafe-money reminders take theirs
// from a PUSHMESSAGE row instead.
constexpr uint32_t kTitleHangUpCapboard = 1125;
constexpr uint32_t kBodyHangUpCapboard = 1122;
// Id of the GLOBAL row whose value is the number of seconds one stamina point takes to come back.
constexpr uint32_t kStaminaRegainGlobal = 10;
constexpr uint32_t kStaminaPushMessage = 1;
constexpr uint32_t kCafeMoneyPushMessage = 2;

// Rounds down below zero too, where C++ division cuts toward zero: -1 / 86400 is 0 with remainder
// -1, the signs differ, so the result is -1. Times before 1970 thus still fall in the right day or
// second.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
// Midnight of the day that holds `seconds`, on whichever clock they count: 100000 gives 86400, and
// -1 gives -86400.
int64_t DayStart(int64_t seconds) { return FloorDiv(seconds, kDay) * kDay; }

// Seconds since 1970 of a calendar time's own wall clock, its kind not applied.
int64_t WallSeconds(const DateTime& dt) {
    return FloorDiv(dt.ticks - DateTime::UNIX_EPOCH_TICKS, DateTime::TICKS_PER_SECOND);
}

bool IsLeapYear(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// `m` must be 1 to 12, since it indexes the table unchecked; ToDateTime tests the month first.
int64_t DaysInMonth(int64_t y, int64_t m) {
    static constexpr int64_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Only decimal digits, one or two of them.
bool SmallNumber(const std::string& text, int64_t& value) {
    // The length limit also rules out overflow, as the value cannot pass 99. On a false return
    // `value` may hold a part: "1x" leaves 1.
    if (text.empty() || text.size() > 2) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// The time of day of a PUSHMESSAGE `time`, in seconds: "20:00", "20:00:00" or "8:05:30", or a
// whole date and time in the records' form ("2024-03-05 20:00:00").
bool ParseTimeOfDay(const std::string& text, int64_t& seconds) {
    DateTime full;
    // The whole form has 11 characters before its clock ("2024-03-05 "), so substr(11) leaves
    // "20:00:00". Text that is no full date is taken as a clock itself.
    const std::string clock = NotificationData::TryParseFireDate(text, full) ? text.substr(11) : text;
    const size_t colon = clock.find(':');
    if (colon == std::string::npos) return false;
    const std::string rest = clock.substr(colon + 1);
    int64_t h = 0, m = 0, s = 0;
    if (!SmallNumber(clock.substr(0, colon), h)) return false;
    // The length of what follows the first colon tells the forms apart: "00" is minutes, "05:30"
    // is minutes and seconds. The hour may have one digit but minutes and seconds need two, so
    // "8:5" is refused.
    if (rest.size() == 2) {
        if (!SmallNumber(rest, m)) return false;
    } else if (rest.size() == 5 && rest[2] == ':') {
        if (!SmallNumber(rest.substr(0, 2), m) || !SmallNumber(rest.substr(3), s)) return false;
    } else {
        return false;
    }
    // SmallNumber admits up to 99, so the clock ranges are checked here, and 24:00 is refused.
    // "8:05:30" gives 28800 + 300 + 30 = 29130.
    if (h > 23 || m > 59 || s > 59) return false;
    seconds = h * 3600 + m * 60 + s;
    return true;
}

std::string NotificationText(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, true); }

// These names end the stored preference keys, so changing one loses the list already kept under
// the old name. A value outside the enum gives null, for which PrefsKey uses the number.
const char* NotificationTypeName(GameNotificationCenter::NotificationType type) {
    switch (type) {
        case GameNotificationCenter::NotificationType::Template:
            return "Template";
        case GameNotificationCenter::NotificationType::StaminaFull:
            return "StaminaFull";
        case GameNotificationCenter::NotificationType::CafeMoneyFull:
            return "CafeMoneyFull";
        case GameNotificationCenter::NotificationType::HangUpCapboard:
            return "HangUpCapboard";
    }
    return nullptr;
}

// ForgetListsOfAnotherAccount deletes by this table: a kind left out of it would keep the previous
// account's list.
constexpr GameNotificationCenter::NotificationType kAllTypes[] = {
    GameNotificationCenter::NotificationType::Template, GameNotificationCenter::NotificationType::StaminaFull,
    GameNotificationCenter::NotificationType::CafeMoneyFull, GameNotificationCenter::NotificationType::HangUpCapboard};

}  // namespace

GameNotificationCenter::GameNotificationCenter() { HOTFIX_CTOR(GameNotificationCenter, 0); }

GameNotificationCenter* GameNotificationCenter::Instance() {
    HOTFIX_STATIC_FN(GameNotificationCenter, get_Instance, 0);
    return sInstance.get();
}

// The check for a repeated instance comes first, so a second component does not take over
// sInstance and does not clear what the live one registered.
void GameNotificationCenter::Awake() {
    HOTFIX_VOID(GameNotificationCenter, Awake, 0);
    if (sInstance) {
        Log::LogError("GameNotificationCenter.Awake: Repeated instance!");
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    sInstance = engine::Ref<GameNotificationCenter>(this);
    // Whatever an earlier run left pending or showing.
    ClearAllNotifications();
}

// A repeated instance being destroyed must leave the reference to the live one alone.
void GameNotificationCenter::OnDestroy() {
    HOTFIX_VOID(GameNotificationCenter, OnDestroy, 0);
    if (sInstance.get() == this) sInstance = engine::Ref<GameNotificationCenter>();
}

void GameNotificationCenter::OnApplicationPause(bool paused) {
    HOTFIX_VOID(GameNotificationCenter, OnApplicationPause, 0, paused);
    // A repeated instance would register every reminder twice.
    if (sInstance.get() != this) return;
    if (paused)
        ActivateNotifications();
    else
        ClearAllNotifications();
}

// The catch sits around a single record, so one that fails in RegisterList does not stop the
// records after it.
void GameNotificationCenter::RegisterNotification(const NotificationData& data) {
    HOTFIX_VOID(GameNotificationCenter, RegisterNotification, 0, data);
    try {
        ntf.RegisterNotification(data);
    } catch (const std::exception& e) {
        Log::LogError(std::string("=== GameNotificationCenter:RegisterNotification error, ") + e.what());
    }
}

void GameNotificationCenter::ClearAllNotifications() {
    HOTFIX_VOID(GameNotificationCenter, ClearAllNotifications, 0);
    try {
        ntf.ClearAllNotifications();
    } catch (const std::exception& e) {
        Log::LogError(std::string("=== GameNotificationCenter:ClearAllNotifications error, ") + e.what());
    }
}

// RegisterNotification catches its own failures, so what lands in this catch comes from the steps
// around it, such as table, model or preference access.
void GameNotificationCenter::ActivateNotifications() {
    HOTFIX_VOID(GameNotificationCenter, ActivateNotifications, 0);
    try {
        ActivateSchedule();
        ActivateStamina();
        ActiveCafeMoney();
    } catch (const std::exception& e) {
        Log::LogError(std::string("=== GameNotificationCenter:ActivateNotifications error, ") + e.what());
    }
}

// ForgetListsOfAnotherAccount runs ahead of the switch test, so another account's lists go even
// when reminders are off. SetTemplateNotificationData stores the new list and RegisterList reads
// it back, so that order matters.
void GameNotificationCenter::ActivateSchedule() {
    HOTFIX_VOID(GameNotificationCenter, ActivateSchedule, 0);
    ForgetListsOfAnotherAccount();
    if (!ModelManager::GetRequired<GlobalPrefsModel>()->SystemNotifyEnabled()) return;
    // Before login (start-up, launch) the tables may not be there: the list of an earlier run serves.
    if (GameStateManager::GetInstance()->GetCurrentStateType() >= EGAMESTATE::LOGIN) SetTemplateNotificationData();
    RegisterList(NotificationType::Template);
}

// Registers the record as last stored, without working out the time anew. The IsMaxStamina test
// holds back a stored record that lost its point because stamina was filled since the refresh.
void GameNotificationCenter::ActivateStamina() {
    HOTFIX_VOID(GameNotificationCenter, ActivateStamina, 0);
    ForgetListsOfAnotherAccount();
    if (!ModelManager::GetRequired<GlobalPrefsModel>()->StaminaNotifyEnabled()) return;
    if (ModelManager::GetRequired<UserDataModel>()->IsMaxStamina()) return;
    RegisterList(NotificationType::StaminaFull);
}

// Relies on the stored record as ActivateStamina does, here the one from
// RefreshCafeMoneyFullNotificationData; IsMaxGold holds back a reminder for a store that is
// already full.
void GameNotificationCenter::ActiveCafeMoney() {
    HOTFIX_VOID(GameNotificationCenter, ActiveCafeMoney, 0);
    ForgetListsOfAnotherAccount();
    if (!ModelManager::GetRequired<GlobalPrefsModel>()->SystemNotifyEnabled()) return;
    if (CafeMoneyPrediction::IsMaxGold()) return;
    RegisterList(NotificationType::CafeMoneyFull);
}

// Takes the list as it stands in preferences, so the caller must have run
// ForgetListsOfAnotherAccount first.
void GameNotificationCenter::RegisterList(NotificationType type) {
    HOTFIX_VOID(GameNotificationCenter, RegisterList, 0, type);
    for (const NotificationData& data : GetNotificationListFromPrefsByType(type)) RegisterNotification(data);
}

// Joins the rows' record texts into one string, which ListFromString later takes apart. A row
// without a record adds nothing, and if none has one, the empty result still replaces the old
// list, so outdated reminders go.
void GameNotificationCenter::SetTemplateNotificationData() {
    HOTFIX_VOID(GameNotificationCenter, SetTemplateNotificationData, 0);
    ForgetListsOfAnotherAccount();
    std::string text;
    for (const auto& [id, row] : TemplateManager::GetInstance()->GetPushMessage())
        if (row) text += TemplateRecordText(*row);
    SetNotificationPrefs(NotificationType::Template, text);
}

// A row drops out with an empty text when it is limited, its timer is absent or a time cannot be
// read; the other rows are not affected. Otherwise the fire time is the next daily occurrence of
// the row's time of day within the timer's window.
std::string GameNotificationCenter::TemplateRecordText(const tvrtemplate::PUSHMESSAGE& row) {
    HOTFIX_STATIC_FN(GameNotificationCenter, TemplateRecordText, 0, row);
    if (IsLimited(&row)) return "";
    tvrtemplate::TIMER* timer = TemplateManager::GetInstance()->GetTimer(row.timer_id);
    if (!timer) return "";
    int64_t timeOfDay = 0;
    if (!ParseTimeOfDay(row.time.value_or(""), timeOfDay)) return "";

    // The window's first and last occurrence of the time of day, on the UTC+8 wall clock, then
    // as UTC instants.
    DateTime opening, closing;
    if (!ToDateTime(&timer->start_time, opening)) return "";
    const int64_t open = WallSeconds(opening);
    // An opening at 10:00 with a time of 20:00 gives 20:00 that day. With 08:00 that moment lies
    // before the opening, so the first occurrence is 08:00 the next day.
    int64_t first = DayStart(open) + timeOfDay;
    if (first < open) first += kDay;
    // The shift to UTC comes after the day arithmetic, because the window's days begin at UTC+8
    // midnight.
    const int64_t start = first - kE8;
    if (!ToDateTime(&timer->end_time, closing)) return "";
    const int64_t close = WallSeconds(closing);
    // The mirror of the opening: a close at 12:00 with a time of 20:00 steps back to 20:00 the day
    // before.
    int64_t last = DayStart(close) + timeOfDay;
    if (last > close) last -= kDay;
    const int64_t end = last - kE8;

    const int64_t now = TimeUtil::GetUtcNowTimestamp();
    // No record unless the last occurrence lies after the first and is still ahead.
    if (start >= end || now >= end) return "";
    // Until the first occurrence is reached, the record fires there and repeats.
    int64_t fire = start;
    bool repeat = true;
    if (now >= start) {
        // Puts the start's UTC time of day on today's UTC date. With a start at 12:00 UTC, a
        // present of 09:00 gives 12:00 today, and 15:00 gives 12:00 tomorrow after the step below.
        fire = DayStart(now) + (start - DayStart(start));
        // Today's occurrence has passed: the next one, while the window still holds it (a
        // notification for a moment gone would show at once).
        if (fire < now) fire += kDay;
        if (fire > end) return "";
        // Repeats while the occurrence after this one comes before the last: with the last on the
        // 10th, a fire on the 8th repeats (the 9th is before the 10th), one on the 9th does not.
        repeat = fire + kDay < end;
    }
    // The UTC instant becomes local time here because records hold local fire dates; OneShotText
    // starts from LocalNow to match.
    NotificationData data(NotificationText(row.txt_title), NotificationText(row.txt_contents), TimeUtil::UnixTimestampToDateTimeLocal(fire),
                          repeat);
    return data.ToString();
}

// The stored record holds a fixed fire time, so a change of stamina leaves it outdated until this
// runs again. Full stamina stores an empty list, while a missing table row keeps the old one.
void GameNotificationCenter::RefreshStaminaFullNotificationData() {
    HOTFIX_VOID(GameNotificationCenter, RefreshStaminaFullNotificationData, 0);
    try {
        ForgetListsOfAnotherAccount();
        tvrtemplate::GLOBAL* regain = TemplateManager::GetInstance()->GetGlobal(kStaminaRegainGlobal);
        if (!regain) return;
        std::shared_ptr<UserDataModel> user = ModelManager::GetRequired<UserDataModel>();
        const uint32_t max = user->GetMaxStamina();
        const uint32_t current = user->GetRoleStamina();
        // Also guards the unsigned subtraction below, which would wrap to a huge number if current
        // exceeded max.
        if (current >= max) {
            SetNotificationPrefs(NotificationType::StaminaFull, "");
            return;
        }
        // Missing points times seconds per point: 70 of 100 with a value of 300 gives 30 * 300 =
        // 9000 seconds, two and a half hours.
        const uint32_t seconds = (max - current) * regain->value;
        tvrtemplate::PUSHMESSAGE* push = TemplateManager::GetInstance()->GetPushMessage(kStaminaPushMessage);
        if (!push) {
            Log::LogError("=== GameNotificationCenter:RefreshStaminaFullNotificationData error, PUSHMESSAGE 1 is null!");
            return;
        }
        SetNotificationPrefs(NotificationType::StaminaFull, OneShotText(push->txt_title, push->txt_contents, seconds));
    } catch (const std::exception& e) {
        Log::LogError(std::string("=== GameNotificationCenter:RefreshStaminaFullNotificationData error, ") + e.what());
    }
}

// CafeMoneyPrediction supplies the wait in seconds. When it reports none, the list is emptied; a
// missing PUSHMESSAGE row instead keeps what was stored.
void GameNotificationCenter::RefreshCafeMoneyFullNotificationData() {
    HOTFIX_VOID(GameNotificationCenter, RefreshCafeMoneyFullNotificationData, 0);
    try {
        ForgetListsOfAnotherAccount();
        int32_t seconds = 0;
        if (!CafeMoneyPrediction::predictOfflineFullTime(seconds)) {
            SetNotificationPrefs(NotificationType::CafeMoneyFull, "");
            return;
        }
        tvrtemplate::PUSHMESSAGE* push = TemplateManager::GetInstance()->GetPushMessage(kCafeMoneyPushMessage);
        if (!push) {
            Log::LogError("=== GameNotificationCenter:RefreshCafeMoneyFullNotificationData error, PUSHMESSAGE 2 is null!");
            return;
        }
        SetNotificationPrefs(NotificationType::CafeMoneyFull,
                             OneShotText(push->txt_title, push->txt_contents, static_cast<uint32_t>(seconds)));
    } catch (const std::exception& e) {
        Log::LogError(std::string("=== GameNotificationCenter:RefreshCafeMoneyFullNotificationData error, ") + e.what());
    }
}

// Shares its prediction with the cafe-money reminder but uses fixed text ids. The prediction is
// asked for once the cafe data and the table rows are found; if one of them is absent, the stored
// record stays as it was.
void GameNotificationCenter::RefreshHangUpCapboardNotificationData() {
    HOTFIX_VOID(GameNotificationCenter, RefreshHangUpCapboardNotificationData, 0);
    try {
        ForgetListsOfAnotherAccount();
        std::shared_ptr<CoffeeBuildModule> cafe = ModelManager::GetRequired<CoffeeBuildModule>();
        std::shared_ptr<tvrprotocol::PBCafeData> data = cafe->GetPBCafeData();
        if (!data) {
            Log::LogError("=== GameNotificationCenter:RefreshHangUpCapboardNotificationData error, the cafe data is null!");
            return;
        }
        TemplateManager* tables = TemplateManager::GetInstance();
        if (!tables->GetPopularitByLevel(static_cast<uint32_t>(data->popularityLevel))) return;
        const int32_t cafeLevel = cafe->GetModuleComponent<CoffeeBuildModuleManage>()->GetCafeLevel();
        tvrtemplate::CAFELV* level = tables->GetCafeLvByLevel(static_cast<uint32_t>(cafeLevel));
        if (!level || !tables->GetCGROUPById(level->cgroup_id)) return;
        int32_t seconds = 0;
        if (!CafeMoneyPrediction::predictOfflineFullTime(seconds)) {
            SetNotificationPrefs(NotificationType::HangUpCapboard, "");
            return;
        }
        SetNotificationPrefs(NotificationType::HangUpCapboard,
                             OneShotText(kTitleHangUpCapboard, kBodyHangUpCapboard, static_cast<uint32_t>(seconds)));
    } catch (const std::exception& e) {
        Log::LogError(std::string("=== GameNotificationCenter:RefreshHangUpCapboardNotificationData error, ") + e.what());
    }
}

// Adds the wait to the phone's local clock at the moment of the call. The product is taken in 64
// bits, as a long wait counted in ticks outgrows 32.
std::string GameNotificationCenter::OneShotText(uint32_t titleId, uint32_t bodyId, uint32_t seconds) {
    HOTFIX_STATIC_FN(GameNotificationCenter, OneShotText, 0, titleId, bodyId, seconds);
    DateTime fire = NotificationData::LocalNow();
    fire.ticks += static_cast<int64_t>(seconds) * DateTime::TICKS_PER_SECOND;
    return NotificationData(NotificationText(titleId), NotificationText(bodyId), fire, false).ToString();
}

// Kinds outside the three cases give an empty list without reading preferences, even when a text
// is stored for them.
std::vector<NotificationData> GameNotificationCenter::GetNotificationListFromPrefsByType(NotificationType type) {
    HOTFIX_STATIC_FN(GameNotificationCenter, GetNotificationListFromPrefsByType, 0, type);
    switch (type) {
        case NotificationType::Template:
        case NotificationType::StaminaFull:
        case NotificationType::CafeMoneyFull:
            return NotificationData::ListFromString(GetNotificationPrefs(type));
        default:
            return {};
    }
}

// StaminaFull gives "PrefsKey_Notification_StaminaFull"; a number outside the enum, say 7, gives
// "PrefsKey_Notification_7".
std::string GameNotificationCenter::PrefsKey(NotificationType type) {
    HOTFIX_STATIC_FN(GameNotificationCenter, PrefsKey, 0, type);
    const char* name = NotificationTypeName(type);
    return std::string(Notification_Prefs_Key) + (name ? name : std::to_string(static_cast<int32_t>(type)));
}

std::string GameNotificationCenter::GetNotificationPrefs(NotificationType type) {
    HOTFIX_STATIC_FN(GameNotificationCenter, GetNotificationPrefs, 0, type);
    return engine::PlayerPrefs::GetString(PrefsKey(type), "");
}

// Replaces the kind's whole text; an empty one clears the list but keeps the key.
void GameNotificationCenter::SetNotificationPrefs(NotificationType type, const std::string& text) {
    HOTFIX_STATIC_VOID(GameNotificationCenter, SetNotificationPrefs, 0, type, text);
    engine::PlayerPrefs::SetString(PrefsKey(type), text);
    // The lists serve the next run too, and a phone may end a paused game without quitting it.
    engine::PlayerPrefs::Save();
}

// Must run before a list is used, because GetNotificationPrefs and SetNotificationPrefs do not
// look at the owner. An empty UID or an unchanged owner makes it return without writing.
void GameNotificationCenter::ForgetListsOfAnotherAccount() {
    HOTFIX_STATIC_VOID(GameNotificationCenter, ForgetListsOfAnotherAccount, 0);
    const std::string account = GameCore::GetUID();
    if (account.empty()) return;
    const std::string key(Notification_Account_Prefs_Key);
    const std::string owner = engine::PlayerPrefs::GetString(key, "");
    if (owner == account) return;
    // Lists kept before accounts were noted are taken to be this account's.
    if (!owner.empty())
        for (NotificationType type : kAllTypes) engine::PlayerPrefs::DeleteKey(PrefsKey(type));
    // The owner is noted after the deletions, so a failure among them leaves the old owner in
    // place and the next call tries again. One Save covers both.
    engine::PlayerPrefs::SetString(key, account);
    engine::PlayerPrefs::Save();
}

bool GameNotificationCenter::ToDateTime(const std::vector<uint32_t>* list, DateTime& time) {
    HOTFIX_STATIC_FN(GameNotificationCenter, ToDateTime, 0, list, HOTFIX_OUT(time));
    // Cleared first, so that each false return leaves the zero time.
    time = DateTime{};
    if (!list || list->size() != 6) return false;
    const std::vector<uint32_t>& n = *list;
    // The order of the tests counts: the month must be known to be 1 to 12 before DaysInMonth
    // indexes its table with it. 29 February passes for 2024 and is refused for 2023.
    if (n[0] < 1 || n[0] > 9999 || n[1] < 1 || n[1] > 12 || n[2] < 1 || n[2] > DaysInMonth(n[0], n[1]) || n[3] > 23 ||
        n[4] > 59 || n[5] > 59) {
        Log::LogError("=== GameNotificationCenter:ToDateTime error, no calendar time: " + std::to_string(n[0]) + ";" +
                      std::to_string(n[1]) + ";" + std::to_string(n[2]) + ";" + std::to_string(n[3]) + ";" +
                      std::to_string(n[4]) + ";" + std::to_string(n[5]));
        return false;
    }
    time = DateTime::FromParts(static_cast<int32_t>(n[0]), static_cast<int32_t>(n[1]), static_cast<int32_t>(n[2]),
                               static_cast<int32_t>(n[3]), static_cast<int32_t>(n[4]), static_cast<int32_t>(n[5]),
                               DateTime::Kind::Unspecified);
    return true;
}

// Level limits are inclusive: with a limit_parameter of 10, level 10 gets the reminder and level 9
// does not. A limit_type outside the enum is logged and counts as limited.
bool GameNotificationCenter::IsLimited(const tvrtemplate::PUSHMESSAGE* row) {
    HOTFIX_STATIC_FN(GameNotificationCenter, IsLimited, 0, row);
    if (!row) return true;
    switch (row->limit_type) {
        case static_cast<uint32_t>(LimitType::Default):
            return false;
        case static_cast<uint32_t>(LimitType::PlayerLevel):
            return ModelManager::GetRequired<UserDataModel>()->GetRoleLevel() < row->limit_parameter;
        case static_cast<uint32_t>(LimitType::CafeLevel): {
            std::shared_ptr<tvrprotocol::PBCafeData> data = ModelManager::GetRequired<CoffeeBuildModule>()->GetPBCafeData();
            if (!data) return false;
            // The sign is tested before the cast, since -1 as an unsigned number is 4294967295 and
            // would pass as a very high level.
            return data->level < 0 || static_cast<uint32_t>(data->level) < row->limit_parameter;
        }
        case static_cast<uint32_t>(LimitType::MoudleOpen):
            return !ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpen(row->limit_parameter);
        default:
            Log::LogError("PUSHMESSAGE limit_type == " + std::to_string(row->limit_type) + " ???????");
            return true;
    }
}

}  // namespace client
