// The ringing screens and the voice and video calls, on their committed templates, on a client
// logged in to a game server on 127.0.0.1, with the sound manager's six groups and the sample
// character model for both parties of a video call.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/DontDestroyComponent.h"
#include "engine/device/PlayerPrefs.h"
#include "features/charactermodel/Live2DAnimationControl.h"
#include "features/charactermodel/Live2DAudioControl.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/charactermodel/SampleModelPackage.h"
#include "features/phone/FaceTime_CommonCallRecordView.h"
#include "features/phone/FaceTime_CommonCallView.h"
#include "features/LaidOut.h"
#include "features/phone/FaceTime_OptionsView.h"
#include "features/phone/FaceTime_VideoCallRecordView.h"
#include "features/phone/FaceTime_VideoCallView.h"
#include "features/phone/PhoneViewFixture.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "platform/sdk/KestrelSDK.h"
#include "platform/model2d/Model2D.h"
#include "platform/model2d/ModelClock.h"
#include "ui/framework/UIAssetSpecify.h"

namespace phonetest {
namespace {

using engine::GameObject;

// Drives the ringing screens and the voice and video calls from table rows to what the player
// sees, hears and sends. AddViews lays down the rows, Ring or a derived fixture's Call shows a
// view with a call id, and clicks move it on while requests are read back from the server. A
// record for the call is put in place before its playing view opens. Renderer pools, preferences,
// recorded platform calls and the model clock live outside the engine, so the fixtures reset them
// around each test.
class PhoneCallViewsTest : public PhoneViewTest {
protected:
    // The rows form chains that the views follow. For the ring tone, TELEPHONE 7 names person 15,
    // whose row names SOUND 50, which names clip 51; call 8 leads to person 19, whose SOUND 99
    // does not exist. For the lines, column 10 of a call holds the event that column 3 of its
    // lines repeats.
    void AddViews() override {
        AddView<FaceTime_CommonCallView>(2810);
        AddView<FaceTime_CommonCallRecordView>(2811);
        AddView<FaceTime_VideoCallView>(2812);
        AddView<FaceTime_VideoCallRecordView>(2813);
        AddView<FaceTime_OptionsView>(2807);
        // Person 5 rings with SOUND 50 (the clip 51); person 9 names a SOUND row that is missing.
        mTables->Table("people.bytes").AddRow({{2, 15u}, {3, 8005u}, {6, 50u}});
        mTables->Table("people.bytes").AddRow({{2, 19u}, {3, 8009u}, {6, 99u}});
        mTables->Table("sound.bytes").AddRow({{2, 50u}, {3, 51u}});
        // TELEPHONE 7: a forced voice call of person 15; 8: person 19's; 9: a video call of person
        // 15 (event 90).
        mTables->Table("telephone.bytes").AddRow({{2, 7u}, {10, 50u}, {11, 15u}, {13, 1u}});
        mTables->Table("telephone.bytes").AddRow({{2, 8u}, {10, 50u}, {11, 19u}});
        mTables->Table("telephone.bytes").AddRow({{2, 9u}, {9, 1u}, {10, 90u}, {11, 15u}});
        // The video call's lines: 901 his (model 4 at framing 2.7, background 41, motions Wave_01
        // then Bow_01, expression F01), 902 hers with a voice, 903 his (no model, framing 0), 904
        // his (model 4 at framing 1, background 0, motion "0" then Bow_01, expression "0"), 905 his
        // with a loud voice (Wave_01, and Bow_01 not asked for), 906 his (no first motion).
        auto& lines = mTables->Table("content.bytes");
        // Column 4 is the place in the call, 5 marks his lines, 7 is the text, 8 the voice clip, 9
        // the framing, 10 the model, 11 and 13 the two motions, 12 the number that decides whether
        // the second is asked for, 14 the expression and 15 the background. A column left out of a
        // later row is part of that row's case.
        lines.AddRow({{2, 901u}, {3, 90u}, {4, 1u}, {5, 1u}, {7, 9901u}, {8, 33u}, {9, 2.7f}, {10, 4u}, {11, "Wave_01"}, {12, 2u},
                      {13, "Bow_01"}, {14, "F01"}, {15, 41u}});
        lines.AddRow({{2, 902u}, {3, 90u}, {4, 2u}, {7, 9902u}, {8, 33u}});
        lines.AddRow({{2, 903u}, {3, 90u}, {4, 3u}, {5, 1u}, {7, 9903u}});
        lines.AddRow({{2, 904u}, {3, 90u}, {4, 4u}, {5, 1u}, {7, 9904u}, {9, 1.0f}, {10, 4u}, {11, "0"}, {12, 2u}, {13, "Bow_01"}, {14, "0"}});
        lines.AddRow({{2, 905u}, {3, 90u}, {4, 5u}, {5, 1u}, {7, 9905u}, {8, 34u}, {9, 1.0f}, {10, 4u}, {11, "Wave_01"}, {12, 1u}, {13, "Bow_01"}});
        lines.AddRow({{2, 906u}, {3, 90u}, {4, 6u}, {5, 1u}, {7, 9906u}, {9, 1.0f}, {10, 4u}, {12, 2u}, {13, "Bow_01"}});
        // Model 4 and the heroine are the sample model; his plays two motions of its own.
        mTables->Table("live2d.bytes").AddRow({{2, 4u}, {3, 44u}, {4, 3.0f}});
        // The component type is registered before the sample model's assets are added and before a
        // view asks for it.
        Live2DComponent::RegisterComponentType();
        // Asset 44 is what row 4 of the table leads to, so his renderer ends up with 44 and not
        // with the model number 4. The heroine's asset is fixed by the view.
        testsupport::AddSampleModel(*mViews, {44, static_cast<int>(FaceTime_VideoCallRecordView::kHeroineAsset)}, {"Wave_01", "Bow_01"});
        for (uint32_t id : {501u, 502u, 601u, 901u, 902u, 903u, 904u, 905u, 906u}) mTables->Text(9000 + id, "the words of line " + std::to_string(id));
        mTables->Text(8005, "person 15").Text(8009, "person 19");
        // TELEPHONE 10: person 2's call whose first line (1001) asks CHOICE 12 of two answers.
        mTables->Table("telephone.bytes").AddRow({{2, 10u}, {10, 100u}, {11, 2u}});
        lines.AddRow({{2, 1001u}, {3, 100u}, {4, 1u}, {5, 1u}, {6, 12u}, {7, 10001u}});
        // Each answer is a pair of a text and a number, 10002 with 101 and 10003 with 102. Only
        // two pairs are filled, so two buttons show.
        mTables->Table("choice.bytes").AddRow({{2, 12u}, {3, 10002u}, {4, 101u}, {6, 10003u}, {7, 102u}});
        mTables->Text(10001, "Tea or coffee?").Text(10002, "Tea").Text(10003, "Coffee");
        mViews->Asset(51, "audioClip", "sound/ring.wav", testsupport::SilentWave(5));
        mViews->Asset(33, "audioClip", "sound/line.wav", testsupport::SilentWave(5));
        std::vector<float> loud(5000);
        // Samples that jump between 0.5 and -0.5 keep the same loudness throughout, so whichever
        // stretch is measured is loud enough to open the mouth. At 1000 samples a second the 5000
        // last five seconds.
        for (size_t i = 0; i < loud.size(); ++i) loud[i] = i % 2 ? 0.5f : -0.5f;
        mViews->Asset(34, "audioClip", "sound/loud.wav", testsupport::WaveBytes(1000, 1, 16, loud));
        mViews->Asset(41, "sprite", "ui/callbg.json", R"({"width": 8, "height": 8})");
    }
    void SetUp() override {
        PhoneViewTest::SetUp();
        ForgetRenders();
        MakeAudio();
        // The agent is a single shared instance, so it is created only when none is there yet.
        if (!KestrelSDKAgent::GetInstance()) GameObject::Create(KestrelSDKAgent::AGENT_OBJECT_NAME)->AddComponent<KestrelSDKAgent>();
        // One test switches vibration off, and this puts it back on for every other. Clearing the
        // recorded calls afterwards makes the pulse count start from zero.
        engine::PlayerPrefs::SetInt("VibrateSwitch", 1);
        platform::KestrelSDK::ClearCalls();
    }
    void TearDown() override {
        for (const char* name : {FaceTime_CommonCallView::VIEW_NAME, FaceTime_CommonCallRecordView::VIEW_NAME, FaceTime_VideoCallView::VIEW_NAME,
                                 FaceTime_VideoCallRecordView::VIEW_NAME, FaceTime_OptionsView::VIEW_NAME})
            UIPaths::SetDialogFactory(name, nullptr);
        PhoneViewTest::TearDown();
        // Forgotten again after the base class has torn down, so that neither the pool nor the
        // kept names carry this test's renderers into the next.
        ForgetRenders();
    }
    // The renderers go with each test's engine, their pool and their kept names do not: a new
    // renderer of a name still kept would be destroyed at once.
    static void ForgetRenders() {
        Live2DRender::ResetPool();
        DontDestroyComponent::ForgetAll();
    }
    // A running total since the last ClearCalls(), so a test looks for growth between two readings
    // and not at a single one.
    static size_t Pulses() {
        size_t n = 0;
        for (const std::string& m : platform::KestrelSDK::Methods()) n += m == "Handheld.Vibrate" ? 1 : 0;
        return n;
    }
    // Works for any view class with a VIEW_NAME. The id is passed on as uint32_t inside the
    // std::any.
    template <class V>
    V* Ring(uint32_t call) {
        UIManager::GetInstance()->Show(V::VIEW_NAME, std::any(call));
        return Open<V>(V::VIEW_NAME);
    }
    // A missing object or holder gives 0, the same as a holder without an asset, so only a nonzero
    // result tells which picture is shown.
    static int32_t Picture(GameObject* go) {
        auto* holder = go ? go->GetComponent<UIAssetSpecify>() : nullptr;
        return holder ? holder->AssetID() : 0;
    }
};

TEST_F(PhoneCallViewsTest, ARingingCallPlaysItsCallersToneAndDeclineSendsOneHangUpForThatPerson) {
    auto* view = Ring<FaceTime_CommonCallView>(5);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Active(view->GetItem("ButtonCancel")));
    EXPECT_EQ(TextIn(view->GetItem("NameText")), "person 2");
    Click(view, "ButtonCancel");
    ASSERT_TRUE(WaitSent<pb::PBFMHungupREQ>(1));
    Pass(0.3f);
    // One request has arrived already. The extra time and this fence come before the exact count
    // so that a second one, sent late, would be seen as well.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(Sent<pb::PBFMHungupREQ>().size(), 1u);
    // The request names the person and not the call: call 5 is person 2's.
    EXPECT_EQ(Sent<pb::PBFMHungupREQ>()[0]->peopleId, 2u);
    EXPECT_TRUE(Wait([&] { return !IsOpen(FaceTime_CommonCallView::VIEW_NAME); }, 1));
    EXPECT_FALSE(IsOpen(FaceTime_CommonCallRecordView::VIEW_NAME));

    view = Ring<FaceTime_CommonCallView>(7);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Active(view->GetItem("ButtonCancel"))) << "a forced call can only be accepted";
    EXPECT_TRUE(Wait([&] { return Playing(SoundGroupType::BGM, 51); }, 1)) << "the ring tone of person 15";
    // The call's record is in place before the accept, since accepting opens the view that plays
    // it.
    Records({Record(52, 7, 15, 1)});
    Click(view, "ButtonAccept");
    EXPECT_TRUE(Wait([&] { return IsOpen(FaceTime_CommonCallRecordView::VIEW_NAME); }, 1));
    EXPECT_TRUE(Wait([&] { return !IsOpen(FaceTime_CommonCallView::VIEW_NAME); }, 1));
}

// Person 19's tone leads to a SOUND row that does not exist. The screen must still open and show
// the name, only without a sound.
TEST_F(PhoneCallViewsTest, APersonWhoseToneHasNoRowRingsSilently) {
    auto* view = Ring<FaceTime_CommonCallView>(8);
    ASSERT_NE(view, nullptr);
    Pass(0.3f);
    EXPECT_FALSE(Playing(SoundGroupType::BGM, 51));
    EXPECT_EQ(TextIn(view->GetItem("NameText")), "person 19");
}

TEST_F(PhoneCallViewsTest, TheHandsetPulsesOnTheFirstFrameThenEveryHalfSecondAndNotWithVibrationOff) {
    auto* view = Ring<FaceTime_CommonCallView>(5);
    ASSERT_NE(view, nullptr);
    Pass(0.05f);
    EXPECT_EQ(Pulses(), 1u) << "the first frame pulses";
    std::vector<float> at;
    size_t seen = Pulses();
    // Looks after each single frame, so a pulse is placed to within 0.05 s. Half a second then
    // measures as 0.5 or 0.55, and the limits 0.49 and 0.56 leave room for rounding in the sums.
    for (float t = 0; t < 2.0f; t += 0.05f) {
        Pass(0.05f);
        if (Pulses() > seen) at.push_back(t);
        seen = Pulses();
    }
    ASSERT_GE(at.size(), 3u);
    for (size_t i = 1; i < at.size(); ++i) {
        EXPECT_GE(at[i] - at[i - 1], 0.49f);
        EXPECT_LE(at[i] - at[i - 1], 0.56f) << "half a second and part of a frame";
    }

    UIManager::GetInstance()->Close(FaceTime_CommonCallView::VIEW_NAME);
    Pass(0.2f);
    // Set before the next ring, whose first frame would otherwise pulse at once. The calls are
    // cleared after the old view is gone, so its pulses are not counted.
    engine::PlayerPrefs::SetInt("VibrateSwitch", 0);
    platform::KestrelSDK::ClearCalls();
    view = Ring<FaceTime_CommonCallView>(5);
    ASSERT_NE(view, nullptr);
    Pass(0.3f);
    const float before = view->timer;
    Pass(0.2f);
    EXPECT_EQ(Pulses(), 0u);
    // Over 0.2 s, less than one half-second beat, a running timer cannot come round to the same
    // value, so any difference shows it is still moving.
    EXPECT_NE(view->timer, before) << "the rhythm keeps running";
}

TEST_F(PhoneCallViewsTest, TheVideoRingShowsTheHeroineOnceAndDeclinesLikeTheVoiceRing) {
    // Taken as a baseline, because the checks are about the one texture this view adds and not
    // about the total.
    const int before = Live2DRender::RenderTextureCount();
    auto* view = Ring<FaceTime_VideoCallView>(9);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->m_RenderWomen);
    EXPECT_EQ(Live2DRender::RenderTextureCount(), before + 1);
    Live2DRender* heroine = view->m_RenderWomen.get();
    // Runs the view's setup a second time on the same object. Neither the renderer nor the number
    // of textures may change, or each showing would leave another one behind.
    view->Init(std::any(9u));
    EXPECT_EQ(view->m_RenderWomen.get(), heroine) << "a second showing reuses the renderer";
    EXPECT_EQ(Live2DRender::RenderTextureCount(), before + 1);
    EXPECT_TRUE(Active(view->GetItem("ButtonCancel")));
    EXPECT_TRUE(Wait([&] { return Playing(SoundGroupType::BGM, 51); }, 1));
    Click(view, "ButtonCancel");
    ASSERT_TRUE(WaitSent<pb::PBFMHungupREQ>(1));
    EXPECT_EQ(Sent<pb::PBFMHungupREQ>()[0]->peopleId, 15u);
}

class VoiceCallTest : public PhoneCallViewsTest {
protected:
    // Opens the playing view directly, without ringing first. The call's record has to be there
    // already.
    FaceTime_CommonCallRecordView* Call(uint32_t id) {
        UIManager::GetInstance()->Show(FaceTime_CommonCallRecordView::VIEW_NAME, std::any(id));
        return Open<FaceTime_CommonCallRecordView>(FaceTime_CommonCallRecordView::VIEW_NAME);
    }
    // The view holds a typing effect only while a line is being written out, so the pointer itself
    // serves as the sign.
    static bool Typing(FaceTime_CommonCallRecordView* view) { return static_cast<bool>(view->currentTextTyperEffect); }
};

TEST_F(VoiceCallTest, ATapWhileTypingCompletesTheLineAndOnlyTheNextTapAdvances) {
    Records({Record(52, 5, 2, 1)});
    auto* view = Call(5);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Typing(view));
    EXPECT_FALSE(Active(view->GetItem("TalkBoxClickArrow")));
    EXPECT_TRUE(Active(view->GetItem("bkg_name")));
    EXPECT_FALSE(Active(view->GetItem("bkg_name_me")));
    EXPECT_EQ(TextIn(view->GetItem("m_text_name")), "person 2");
    EXPECT_TRUE(Wait([&] { return Playing(SoundGroupType::Dialog, 33); }, 1)) << "line 501's voice";
    EXPECT_FALSE(Active(view->GetItem("ResetButton"))) << "never completed";

    Click(view, "Bg");
    EXPECT_FALSE(Typing(view));
    EXPECT_TRUE(Active(view->GetItem("TalkBoxClickArrow")));
    EXPECT_EQ(TextIn(view->GetItem("m_text_words")), "the words of line 501");
    // Checked right after the first tap, when the finished line already has a question waiting.
    // Opening it here would mean that one tap had done both jobs.
    EXPECT_FALSE(IsOpen(FaceTime_OptionsView::VIEW_NAME)) << "the completing tap does nothing else";

    Click(view, "Bg");
    ASSERT_TRUE(Wait([&] { return IsOpen(FaceTime_OptionsView::VIEW_NAME); }, 1)) << "line 501 asks CHOICE 1";
    auto* options = Open<FaceTime_OptionsView>(FaceTime_OptionsView::VIEW_NAME);
    ASSERT_NE(options, nullptr);
    Click(options, "ButtonOption1");
    // Either sign will do, since the next line may be caught while typing or with part of its text
    // already in place.
    ASSERT_TRUE(Wait([&] { return Typing(view) || TextIn(view->GetItem("m_text_words")) != "the words of line 501"; }, 2));
    // Finishes the typing, so that the whole text of the line can be compared.
    Click(view, "Bg");
    EXPECT_EQ(TextIn(view->GetItem("m_text_words")), "the words of line 601");
    EXPECT_FALSE(Playing(SoundGroupType::Dialog, 33)) << "a voiceless line stops the last voice";
}

// The call being played is answered: through its lines, the status under the caller's name says
// so, and nothing on it reads that it is still calling (the other party's line has its own box).
TEST_F(VoiceCallTest, AnAnsweredCallSaysItIsInCallThroughItsLines) {
    Records({Record(52, 5, 2, 1)});
    auto* view = Call(5);
    ASSERT_NE(view, nullptr);
    // Goes through every Text under the view and not just the status node, so a leftover "Calling"
    // anywhere on the screen is found.
    auto noneCalling = [&] {
        for (auto* text : view->gameObject()->GetComponentsInChildren<engine::Text>(true))
            if (text->text().find("Calling") != std::string::npos) return false;
        return true;
    };
    // The first pass looks while the line is being typed, the second once the tap has completed
    // it; the status must read the same in both.
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        EXPECT_EQ(TextIn(view->GetItem("CallingText")), "In call");
        EXPECT_TRUE(noneCalling());
        Click(view, "Bg");
    }
}

// The answers stand over the call between its status line and the speakers' name tags above its
// text box: none covers what the call shows of the line being answered.
TEST_F(VoiceCallTest, TheAnswersStandBetweenTheCallingLineAndTheNameTagsAboveTheTextBox) {
    // Call 10 is used because its first line asks a question with two answers, which gives a pair
    // to compare with each other.
    Records({Record(52, 10, 2, 1)});
    auto* view = Call(10);
    ASSERT_NE(view, nullptr);
    Click(view, "Bg");
    Click(view, "Bg");
    ASSERT_TRUE(Wait([&] { return IsOpen(FaceTime_OptionsView::VIEW_NAME); }, 1));
    auto* options = Open<FaceTime_OptionsView>(FaceTime_OptionsView::VIEW_NAME);
    ASSERT_NE(options, nullptr);
    Pass(0.2f);
    // The highest top edge among the text box and both name tags, which the answers must clear. In
    // these boxes y grows upward: y0 is the lower edge and y1 the upper.
    float floor = featuretest::BoxOf(view->GetItem("bkg_words")).y1;
    for (const char* tag : {"bkg_name", "bkg_name_me"}) floor = std::max(floor, featuretest::BoxOf(view->GetItem(tag)).y1);
    const float ceiling = featuretest::BoxOf(view->GetItem("CallingText")).y0;
    std::vector<featuretest::ScreenBox> shown;
    for (const char* answer : {"ButtonOption1", "ButtonOption2", "ButtonOption3", "ButtonOption4"})
        if (Active(options->GetItem(answer))) shown.push_back(featuretest::BoxOf(options->GetItem(answer)));
    // Must be exactly two: with none shown the loop below would pass without checking anything.
    ASSERT_EQ(shown.size(), 2u);
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_GT(shown[i].y0, floor) << "answer " << i << " reaches the name tags or the text box";
        EXPECT_LT(shown[i].y1, ceiling) << "answer " << i << " reaches the status line";
        if (i > 0) {
            // Each answer lies wholly below the one before it, so this catches a wrong order as
            // well as an overlap.
            EXPECT_GT(shown[i - 1].y0, shown[i].y1) << "answers " << i - 1 << " and " << i << " overlap or swap";
        }
    }
}

// The hang-up button belongs to the call underneath, yet it has to close the answers too. A dialog
// left open there would offer choices for a call that has ended.
TEST_F(VoiceCallTest, HangingUpWithTheOptionsOpenSendsOneRequestAndClosesBoth) {
    Records({Record(52, 5, 2, 1)});
    auto* view = Call(5);
    ASSERT_NE(view, nullptr);
    Click(view, "Bg");
    Click(view, "Bg");
    ASSERT_TRUE(Wait([&] { return IsOpen(FaceTime_OptionsView::VIEW_NAME); }, 1));
    Click(view, "ButtonCancel");
    ASSERT_TRUE(WaitSent<pb::PBFMHungupREQ>(1));
    // Both have to be closed at the same moment; one closing while the other stays does not
    // satisfy the wait.
    EXPECT_TRUE(Wait([&] { return !IsOpen(FaceTime_OptionsView::VIEW_NAME) && !IsOpen(FaceTime_CommonCallRecordView::VIEW_NAME); }, 1));
    Pass(0.3f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Sent<pb::PBFMHungupREQ>().size(), 1u);
    EXPECT_EQ(Sent<pb::PBFMHungupREQ>()[0]->peopleId, 2u);
}

TEST_F(VoiceCallTest, ACompletedCallOffersTheReplayAndAResetReplyRestartsItInPlace) {
    auto done = Record(52, 5, 2, 1, 502, true);
    done->times = 1;
    Records({done});
    auto* view = Call(5);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Active(view->GetItem("ResetButton")));
    // The text box's original height as first measured. A replay sets the same view up again, and
    // if it measured a box already resized for a line, the size would drift with each replay.
    const float laidOut = view->originalRectVoiceover.height;
    // Completes the line first, so that the typing seen after the reset can only come from the
    // restart.
    Click(view, "Bg");
    pb::PBFMResetACK reset;
    reset.category = 52;
    reset.id = 5;
    Deliver(reset);
    Pass(0.1f);
    // The same pointer means the reset was handled inside the open view and not by closing it and
    // showing a new one.
    EXPECT_EQ(Open<FaceTime_CommonCallRecordView>(FaceTime_CommonCallRecordView::VIEW_NAME), view) << "the same view object";
    EXPECT_TRUE(Typing(view)) << "the first line types again";
    EXPECT_EQ(view->originalRectVoiceover.height, laidOut);
}

// Adds helpers for the video call and puts the model clock back to system time after each test.
// The clock is shared by the whole process, so a test that sets it by hand would otherwise leave
// later models standing still.
class VideoCallTest : public PhoneCallViewsTest {
protected:
    void TearDown() override {
        PhoneCallViewsTest::TearDown();
        platform::ModelClock::useSystem();
    }
    // The renderer, its component and the model come into being one after another, so each is
    // tested before the next is reached through it.
    static bool Loaded(Live2DRender* render) { return render && render->Live2DComp() && render->Live2DComp()->GetLive2DModel(); }
    FaceTime_VideoCallRecordView* Call(uint32_t id) {
        UIManager::GetInstance()->Show(FaceTime_VideoCallRecordView::VIEW_NAME, std::any(id));
        return Open<FaceTime_VideoCallRecordView>(FaceTime_VideoCallRecordView::VIEW_NAME);
    }
    // Completes the line being typed, then steps to the next.
    void Next(FaceTime_VideoCallRecordView* view) {
        // The extra click is made only while a line is being typed. On a finished line two clicks
        // would pass over a whole line.
        if (view->currentTextTyperEffect) Click(view, "Bg");
        Click(view, "Bg");
    }
};

TEST_F(VideoCallTest, EachContentFramesHisModelShowsHisSlotAndKeepsOrChangesTheBackground) {
    Records({Record(52, 9, 15, 1)});
    auto* view = Call(9);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->m_RenderMan);
    ASSERT_TRUE(view->m_RenderWomen);
    EXPECT_EQ(view->m_RenderWomen->AssetID(), FaceTime_VideoCallRecordView::kHeroineAsset);
    struct Step {
        const char* line;
        bool slot;
        E_LIVE2D framing;
        int32_t background;
        bool self;
    };
    // Line 902 names no model: the slot hides and the framing stays as it was.
    const Step steps[] = {{"901", true, E_LIVE2D::HEAD, 41, false},
                          {"902", false, E_LIVE2D::HEAD, 41, true},
                          {"903", false, E_LIVE2D::HEAD, 41, false},
                          {"904", true, E_LIVE2D::HALF, 41, false}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        // The first line is already showing when the call opens, so only the later ones need a
        // step.
        if (i > 0) Next(view);
        Pass(0.1f);
        SCOPED_TRACE(s.line);
        EXPECT_EQ(Active(view->GetItem("live2DHead_Male")), s.slot);
        EXPECT_EQ(view->m_RenderMan->ParamType(), s.framing);
        EXPECT_EQ(Picture(view->GetItem("Bg")), s.background);
        EXPECT_EQ(Active(view->GetItem("SelfChatNode")), s.self);
        EXPECT_EQ(Active(view->GetItem("ChatNode")), !s.self);
    }
    // The renderer carries the asset that the table gives for model 4.
    EXPECT_EQ(view->m_RenderMan->AssetID(), 44u);
}

TEST_F(VideoCallTest, TheHeroinesVoicedLineIsSilentWhileHisVoicePlays) {
    Records({Record(52, 9, 15, 1)});
    auto* view = Call(9);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Wait([&] { return Playing(SoundGroupType::Dialog, 33); }, 1)) << "his line 901 is voiced";
    Next(view);
    Pass(0.3f);
    ASSERT_TRUE(view->currentTextTyperEffect);
    Click(view, "Bg");
    EXPECT_EQ(TextIn(view->GetItem("ReplyText")), "the words of line 902");
    EXPECT_FALSE(Playing(SoundGroupType::Dialog, 33)) << "her line never is";
    EXPECT_TRUE(Active(view->GetItem("bkg_name_me")));
    EXPECT_FALSE(Active(view->GetItem("bkg_name")));
}

TEST_F(VideoCallTest, HisModelPlaysEachLinesMotionsAndExpressionAndHisVoiceMovesHisMouth) {
    // From here the models move only when the clock is advanced by hand, so a motion cannot run
    // out between two checks.
    platform::ModelClock::setManual(1000);
    std::vector<Live2DComponent*> dressed;
    // Installed before the call opens, so that no model finishes loading unseen.
    Live2DComponent::sMakeUpHook.Install([&dressed](Live2DComponent* model) { dressed.push_back(model); });
    Records({Record(52, 9, 15, 1)});
    auto* view = Call(9);
    ASSERT_NE(view, nullptr);
    Live2DRender* his = view->m_RenderMan.get();
    Live2DRender* hers = view->m_RenderWomen.get();
    ASSERT_TRUE(Wait([&] { return Loaded(his) && Loaded(hers); }, 5)) << "both models load";
    // Compared with a list of exactly one entry: his model must not be dressed, and hers must not
    // be dressed twice.
    EXPECT_EQ(dressed, std::vector<Live2DComponent*>{hers->Live2DComp()}) << "she is dressed in her make-up once ready";
    Live2DAnimationControl* moves = his->Live2DComp()->aniCtrl();
    ASSERT_NE(moves, nullptr);
    // 901: the first motion plays at once, the second waits for it; its expression plays.
    ASSERT_TRUE(Wait([&] { return moves->mMotionSequenceCurrentIndex == 1; }, 1));
    EXPECT_EQ(moves->mListMotionSequence, (std::vector<std::string>{"Wave_01", "Bow_01"}));
    EXPECT_FALSE(moves->mMotionSequenceLastLoop);
    EXPECT_FALSE(moves->mExpressionManager->isFinished()) << "F01";
    // The models' own clock, a frame's worth on with each frame.
    EXPECT_TRUE(Wait(
        [&] {
            // The clock moves 50 each time the condition is tried, so the motions progress only
            // while this wait is running. The list empties once the second motion has had its
            // turn.
            platform::ModelClock::advance(50);
            return moves->mListMotionSequence.empty();
        },
        5))
        << "the second motion follows the first";

    // Each later line of his model asks for its motions when it shows.
    struct Step {
        const char* line;
        std::vector<std::string> motions;
    };
    // A first motion of "0" is skipped and the second still plays (904), but with no first motion
    // at all nothing is asked for, although Bow_01 is named (906). With 1 in column 12 the second
    // motion is dropped (905). Lines without a model ask for nothing.
    const Step steps[] = {{"902 (hers)", {}},
                          {"903 (no model)", {}},
                          {"904 (\"0\" first, idle 2)", {"Bow_01"}},
                          {"905 (idle 1)", {"Wave_01"}},
                          {"906 (no first motion)", {}}};
    Live2DAudioControl* mouth = his->Live2DComp()->audioCtrl();
    ASSERT_NE(mouth, nullptr);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.line);
        Next(view);
        // Read straight after the step, with the clock standing still, so the list still holds
        // what the line asked for.
        EXPECT_EQ(moves->mListMotionSequence, step.motions);
        // True for each label that does not begin with 905; only that line goes on to the mouth
        // checks.
        if (std::string(step.line).rfind("905", 0) != 0) continue;
        // His loud line, his model loaded: its source drives his mouth, not hers.
        ASSERT_TRUE(Wait([&] { return mouth->audioSource() != nullptr; }, 1));
        EXPECT_TRUE(Playing(SoundGroupType::Dialog, 34));
        // The samples of his clip alternate at half volume, so the mouth must open clearly beyond
        // 0.1 while the voice plays.
        EXPECT_TRUE(Wait([&] { return his->Live2DComp()->GetLive2DModel()->getParamFloat("PARAM_MOUTH_OPEN_Y") > 0.1f; }, 1));
        // Her model is loaded too, and must be left without a source, or she would mouth his
        // words.
        EXPECT_EQ(hers->Live2DComp()->audioCtrl()->audioSource(), nullptr);
    }
}

}  // namespace
}  // namespace phonetest
