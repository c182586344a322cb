/*
 * Checks when a dialog's countdown timers fall due and which callbacks they reach, with the device
 * clock and the time zone under the test's control. SetE8Clock pins the clock to a UTC+8 wall time
 * that then advances with engine time. Some tests read the pending keys straight from the manager
 * through Delays, others run time forward with Second and read the journal the callbacks write to.
 * The manager, the timer singleton, the clock hook and TZ are process-wide, so the fixture resets
 * them around each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "core/DialogCountDownManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/ViewFixture.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;

constexpr int64_t kTicks = DateTime::TICKS_PER_SECOND;
// The UTC+8 offset in seconds, 28800.
constexpr int64_t kE8 = 8 * 3600;

// Calls back into a journal under its name; one listener's method is one callback.
struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    // The parameter must hold a std::string, because any_cast throws std::bad_any_cast for another
    // type; the same goes for Note.
    void Fired(std::any param) { journal->push_back(name + ":" + std::any_cast<std::string>(param)); }
};

class UIDialogCountDownTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        TimerManager::DeleteSelf();
        DialogCountDownManager::GetInstance()->Final();
        mSavedTz = std::getenv("TZ") ? std::getenv("TZ") : "";
        // Kept apart from the saved text, which is empty both for an unset TZ and for one set to
        // an empty string; TearDown must unset the first and restore the second.
        mHadTz = std::getenv("TZ") != nullptr;
    }
    void TearDown() override {
        // Pending timers go first, while the journal that their callbacks write to still exists.
        DialogCountDownManager::GetInstance()->Final();
        TimerManager::DeleteSelf();
        TimeUtil::SetDeviceClockSeconds(nullptr);
        if (mHadTz)
            setenv("TZ", mSavedTz.c_str(), 1);
        else
            unsetenv("TZ");
        // The C library takes up the changed TZ here, so the next test does not run in this one's
        // zone.
        tzset();
        ViewTest::TearDown();
    }
    // The device clock reads the UTC+8 wall-clock time given, plus the real time since.
    void SetE8Clock(int y, int mo, int d, int h, int mi, int s, double fraction = 0) {
        // The Utc kind serves only to keep the parts as given, with no zone conversion; the ticks
        // stand for UTC+8 wall time.
        int64_t e8 = DateTime::FromParts(y, mo, d, h, mi, s, DateTime::Kind::Utc).ticks;
        mNowE8Ticks = e8;  // keys count from now in whole seconds
        // Taking off 8 hours turns the wall time into real UTC: 05:00 on 31 December becomes 21:00
        // on the 30th. The fraction is added here but not to mNowE8Ticks.
        double unix = static_cast<double>((e8 - DateTime::UNIX_EPOCH_TICKS) / kTicks - kE8) + fraction;
        double start = engine::Time::realtimeSinceStartup();
        // The start time is captured by value, so the clock reads exactly the given moment now and
        // moves on as frames advance engine time.
        TimeUtil::SetDeviceClockSeconds([unix, start] { return unix + engine::Time::realtimeSinceStartup() - start; });
    }
    static void SetTz(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    // Seconds from the clock's whole second to each key.
    std::vector<double> Delays() {
        std::vector<double> delays;
        for (int64_t moment : DialogCountDownManager::GetInstance()->mKeyList)
            delays.push_back(static_cast<double>(moment - mNowE8Ticks) / kTicks);
        return delays;
    }
    ProbeDialog* MakeView(const std::string& name) {
        return GameObject::Create(name)->AddComponent<ProbeDialog>();
    }
    // Four frames (frame times are capped at a third of a second).
    void Second() {
        // Four frames of 0.25 s make one second, each below the cap. The timer manager is updated
        // by hand after each frame, so due timers are noticed within a quarter of a second.
        for (int i = 0; i < 4; ++i) {
            Frames(1, 0.25f);
            TimerManager::GetInstance()->Update();
        }
    }
    DelegateUtils::ObjectDelegate Note(const std::string& name) {
        // Captures the fixture, so the delegate must not be called once the fixture is gone.
        return DelegateUtils::ObjectDelegate([this, name](std::any p) { journal.push_back(name + ":" + std::any_cast<std::string>(p)); });
    }

    int64_t mNowE8Ticks = 0;
    std::string mSavedTz;
    bool mHadTz = false;
    std::vector<std::string> journal;
};

// The daily resets, on the UTC+8 calendar whatever the device's zone.
struct DailyRow {
    const char* what;
    int h, mi, s;
    double fraction;
    bool five;
    double due;
};

TEST_F(UIDialogCountDownTest, TheDailyResetsAreDueAtTheNextFiveAndMidnightOfTheUtcPlus8Calendar) {
    const DailyRow rows[] = {
        {"30 s before five", 4, 59, 30, 0, true, 30},
        {"at five itself", 5, 0, 0, 0, true, 24 * 3600},
        {"in the afternoon", 13, 0, 0, 0, true, 16 * 3600},
        {"half a second before midnight", 23, 59, 59, 0.5, false, 0.5},
        {"at midnight itself", 0, 0, 0, 0, false, 24 * 3600},
    };
    // POSIX zone strings count westwards: XYZ+5 is five hours behind UTC and ABC-9 nine hours
    // ahead. The expected delays are the same in all three.
    for (const char* tz : {"UTC0", "XYZ+5", "ABC-9"}) {
        SetTz(tz);
        for (const DailyRow& row : rows) {
            ProbeDialog* dialog = MakeView("uihelp");
            // On 31 December the next reset can fall in the new year: from 13:00 the next five
            // o'clock is 16 h away, on 1 January 2027.
            SetE8Clock(2026, 12, 31, row.h, row.mi, row.s, row.fraction);
            if (row.five)
                dialog->AddCountDownTimerByMornimgFiveHour(Note("daily"), std::string("x"));
            else
                dialog->AddCountDownTimerByMornimgZeroHour(Note("daily"), std::string("x"));
            std::vector<double> delays = Delays();
            ASSERT_EQ(delays.size(), 1u) << tz << ", " << row.what;
            // For the half-second row this is 0.5 + 10 = 10.5 s counted from 23:59:59, since
            // mNowE8Ticks leaves out the fraction.
            EXPECT_NEAR(delays[0], row.due + 10, 1e-4) << tz << ", " << row.what << ": 10 s after the moment";
            // Without this the keys of earlier rows would stay in the list and break the size
            // check of the next row.
            DialogCountDownManager::GetInstance()->Final();
            engine::DestroyImmediate(dialog->gameObject());
        }
    }
}

TEST_F(UIDialogCountDownTest, ATimerFiresTenSecondsAfterItsMomentWithItsParameter) {
    ProbeDialog* dialog = MakeView("uihelp");
    SetE8Clock(2026, 12, 31, 4, 59, 30);
    dialog->AddCountDownTimerByMornimgFiveHour(Note("five"), std::string("reset"));
    dialog->AddCountDownTimer(5.0f, Note("soon"), std::string("a"));
    dialog->AddCountDownTimer(5.0f, Note("soon too"), std::string("b"));
    // The two 5 s timers are due at 5 + 10 = 15 s, so 16 seconds are enough, while the five
    // o'clock one waits until 30 + 10 = 40 s.
    for (int i = 0; i < 16; ++i) Second();
    EXPECT_EQ(journal, (std::vector<std::string>{"soon:a", "soon too:b"})) << "one moment: together, in filing order";
    ClearConsole();
    // At 39 s the reset is still one second away; the three further seconds below carry the clock
    // past 40 s.
    for (int i = 16; i < 39; ++i) Second();
    EXPECT_EQ(journal.size(), 2u);
    for (int i = 39; i < 42; ++i) Second();
    EXPECT_EQ(journal.back(), "five:reset");
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "CountDown    Time   "), 1);
    EXPECT_TRUE(DialogCountDownManager::GetInstance()->mKeyList.empty()) << "one-shot";
}

// Moments given as dates: each form against its own clock; all of them 30 s from 04:59:30 E8.
TEST_F(UIDialogCountDownTest, DatesAreTakenOnTheirOwnClocksAndAListOfAnotherLengthIsIgnored) {
    SetTz("XYZ+5");
    ProbeDialog* dialog = MakeView("uihelp");
    SetE8Clock(2026, 12, 31, 4, 59, 30);
    using K = DateTime::Kind;
    // 05:00 in UTC+8 is 21:00 UTC and 16:00 in XYZ+5, both on 30 December, so the four valid calls
    // share one key at 30 + 10 = 40 s.
    dialog->AddCountDownTimer(std::vector<uint32_t>{2026, 12, 31, 5, 0, 0}, Note("config"), std::string());
    dialog->AddCountDownTimerE8DateTime(DateTime::FromParts(2026, 12, 31, 5, 0, 0, K::Utc), Note("e8"), std::string());
    dialog->AddCountDownTimerbyUtcDateTime(DateTime::FromParts(2026, 12, 30, 21, 0, 0, K::Utc), Note("utc"), std::string());
    dialog->AddCountDownTimerbyLocalDateTime(DateTime::FromParts(2026, 12, 30, 16, 0, 0, K::Local), Note("local"),
                                             std::string());
    dialog->AddCountDownTimer(std::vector<uint32_t>{2026, 12, 31, 5, 0}, Note("short"), std::string());
    std::vector<double> delays = Delays();
    ASSERT_EQ(delays.size(), 1u) << "all four on one moment, the short list nowhere";
    EXPECT_NEAR(delays[0], 40, 1e-4);
    // 04:00:00 lies 3570 s before 04:59:30, and with the usual 10 s the key stands at -3560 s,
    // ahead of the one at 40 s.
    dialog->AddCountDownTimerE8DateTime(DateTime::FromParts(2026, 12, 31, 4, 0, 0, K::Utc), Note("past"), std::string());
    EXPECT_NEAR(Delays().front(), -3570 + 10, 1e-4) << "a past date keeps its negative delay";
}

TEST_F(UIDialogCountDownTest, HidingAViewDropsAllItsTimersAndRemovingACallbackSparesOtherViews) {
    SetE8Clock(2026, 12, 31, 12, 0, 0);
    ProbeDialog* first = MakeView("uihelp");
    ProbeDialog* second = MakeView("uisetting");
    Listener shared{&journal, "shared"};
    auto callback = DelegateUtils::ObjectDelegate::Method(&shared, &Listener::Fired);
    first->AddCountDownTimer(60.0f, callback, std::string("first"));
    first->AddCountDownTimer(120.0f, Note("own"), std::string("first"));
    second->AddCountDownTimer(60.0f, DelegateUtils::ObjectDelegate::Method(&shared, &Listener::Fired), std::string("second"));
    // A newly built delegate removes the timer filed with another, so a match rests on the object
    // and method and not on the delegate instance.
    first->RemoveCountDownTimer(DelegateUtils::ObjectDelegate::Method(&shared, &Listener::Fired));
    std::vector<double> delays = Delays();
    ASSERT_EQ(delays.size(), 2u) << "the other view's stays, and this view's other callback";
    // 75 s passes the other view's timer at 60 + 10 = 70 s but not this view's own one at 120 + 10
    // = 130 s.
    for (int i = 0; i < 75; ++i) Second();
    EXPECT_EQ(journal, std::vector<std::string>{"shared:second"});

    first->AddCountDownTimerByMornimgFiveHour(Note("five"), std::string("first"));
    first->AddCountDownTimerByMornimgZeroHour(Note("zero"), std::string("first"));
    // Three timers of this view are pending here: the one due at 130 s and the two daily ones. The
    // other view's has already fired, so the key list must end up empty.
    first->Close();
    EXPECT_TRUE(DialogCountDownManager::GetInstance()->mKeyList.empty()) << "hidden: every timer of the view went";
    EXPECT_FALSE(first->visible());
}

}  // namespace
}  // namespace uitest
