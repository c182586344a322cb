#include <gtest/gtest.h>

#include <thread>

#include "core/GameCore.h"
#include "core/global/DelegateUtils.h"
#include "core/global/Global.h"
#include "engine/base/Thread.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using client::ClientExtensions;
using client::Delegate;
using client::Global;

class GlobalTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        client::GameCore::SetMainThreadID(engine::CurrentThreadId());
    }
};

class TargetBehaviour : public engine::Behaviour {};

// ---------------------------------------------------------------- safe invocation

TEST_F(GlobalTest, DestroyedTargetsAreSkippedAndTheLastResultReturned) {
    auto* go = engine::GameObject::Create("t");
    auto* middle = go->AddComponent<TargetBehaviour>();
    Delegate<int()> d;
    d.Add([] { return 1; });
    d.Add(middle, [] { return 2; });
    d.Add([] { return 3; });
    EXPECT_EQ(Global::SafelyInvoke(d), 3);
    int calls = 0;
    Delegate<int()> counted;
    counted.Add([&] { return ++calls; });
    counted.Add(middle, [&] { return ++calls * 100; });
    engine::DestroyImmediate(middle);
    EXPECT_EQ(Global::SafelyInvoke(counted), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(GlobalTest, OnlyDestroyedCallableGivesNothing) {
    auto* t = engine::GameObject::Create("t")->AddComponent<TargetBehaviour>();
    bool called = false;
    auto d = Delegate<int()>::Bind(t, [&] {
        called = true;
        return 5;
    });
    engine::DestroyImmediate(t);
    EXPECT_FALSE(Global::SafelyInvoke(d).has_value());
    EXPECT_FALSE(called);
}

TEST_F(GlobalTest, SelectionHappensBeforeTheFirstCall) {
    auto* a = engine::GameObject::Create("a")->AddComponent<TargetBehaviour>();
    auto* b = engine::GameObject::Create("b")->AddComponent<TargetBehaviour>();
    std::vector<std::string> calls;
    client::DelegateUtils::VoidDelegate d;
    d.Add(a, [&] {
        calls.push_back("a");
        engine::DestroyImmediate(b);
    });
    d.Add(b, [&] { calls.push_back("b"); });
    Global::SafelyInvoke(d);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(GlobalTest, ACallableThatReplacesItsOwnDelegateRunsToItsEnd) {
    // A click handler that registers a new handler on its own button: the delegate it runs from
    // is emptied and refilled mid-call, and what the handler captured must still be there.
    client::DelegateUtils::VoidDelegate d;
    std::vector<std::string> calls;
    auto tag = std::make_shared<std::string>("first");
    d.Add([&d, &calls, tag] {
        d = client::DelegateUtils::VoidDelegate();
        d.Add([&calls] { calls.push_back("second"); });
        calls.push_back(*tag);
    });
    d.Add([&calls] { calls.push_back("beside"); });
    tag.reset();
    Global::SafelyInvoke(d);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "beside"})) << "both selected before the first call ran";
    Global::SafelyInvoke(d);
    EXPECT_EQ(calls.back(), "second");
}

TEST_F(GlobalTest, ArgumentsArePassedInOrder) {
    client::DelegateUtils::IntObjDelegate d;
    int seen = 0;
    std::string text;
    d.Add([&](int i, std::any o) {
        seen = i;
        text = std::any_cast<std::string>(o);
    });
    Global::SafelyInvoke(d, 7, std::any(std::string("x")));
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(text, "x");
}

TEST_F(GlobalTest, MainThreadCheckLogsButStillCalls) {
    int calls = 0;
    client::DelegateUtils::VoidDelegate d([&] { ++calls; });
    std::thread([&] {
        Global::SafelyInvoke(d);
        Global::SafelyInvokeDoNotCheckMainThread(d);
        Global::SafelyInvokeDoNotCheckMainThread(client::DelegateUtils::VoidDelegate());
    }).join();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Please Invoke delegate in main thread"), 1);
    EXPECT_EQ(Console().size(), 1u);
}

TEST_F(GlobalTest, ExceptionStopsTheRemainingCallables) {
    int after = 0;
    client::DelegateUtils::VoidDelegate d;
    d.Add([] { throw std::runtime_error("x"); });
    d.Add([&] { ++after; });
    EXPECT_THROW(Global::SafelyInvoke(d), std::runtime_error);
    EXPECT_EQ(after, 0);
}

// ---------------------------------------------------------------- conversions

TEST_F(GlobalTest, WholeNumberConversions) {
    struct Case {
        const char* text;
        int32_t i;
        int64_t l;
        uint32_t u;
        bool intFails, longFails, uintFails;
    } cases[] = {
        {" 42 ", 42, 42, 42, false, false, false},
        {"-1", -1, -1, 0, false, false, true},
        {"+7", 7, 7, 7, false, false, false},
        {"4.5", 0, 0, 0, true, true, true},
        {"2147483648", 0, 2147483648LL, 2147483648U, true, false, false},
        {"-2147483648", INT32_MIN, -2147483648LL, 0, false, false, true},
        {"4294967296", 0, 4294967296LL, 0, true, false, true},
        {"9223372036854775808", 0, 0, 0, true, true, true},
        {"-9223372036854775808", 0, INT64_MIN, 0, true, false, true},
        {"1,000", 0, 0, 0, true, true, true},
        {"12abc", 0, 0, 0, true, true, true},
        {"-", 0, 0, 0, true, true, true},
        {"   ", 0, 0, 0, true, true, true},
    };
    for (const auto& c : cases) {
        ClearConsole();
        EXPECT_EQ(Global::ToInt(std::string(c.text)), c.i) << c.text;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, std::string("Failed to convert to int: ") + c.text),
                  c.intFails ? 1 : 0)
            << c.text;
        ClearConsole();
        EXPECT_EQ(Global::ToLong(c.text), c.l) << c.text;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, std::string("Failed to convert to long: ") + c.text),
                  c.longFails ? 1 : 0)
            << c.text;
        ClearConsole();
        EXPECT_EQ(Global::ToUInt(std::string(c.text)), c.u) << c.text;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, std::string("Failed to convert to int: ") + c.text),
                  c.uintFails ? 1 : 0)
            << c.text;
    }
}

TEST_F(GlobalTest, EmptyTextGivesZeroWithoutLog) {
    EXPECT_EQ(Global::ToInt(std::string()), 0);
    EXPECT_EQ(Global::ToUInt(std::string()), 0u);
    EXPECT_EQ(Global::ToLong(""), 0);
    EXPECT_EQ(Global::ToFloat(""), 0.0f);
    EXPECT_EQ(Global::ToInt(std::any()), 0);
    EXPECT_TRUE(Console().empty());
}

TEST_F(GlobalTest, FloatConversions) {
    struct Case {
        const char* text;
        float value;
        bool fails;
    } cases[] = {{"1.5", 1.5f, false},     {" -2.25 ", -2.25f, false}, {"1e3", 1000.0f, false},
                 {"1,234.5", 1234.5f, false}, {".5", 0.5f, false},     {"abc", 0, true},
                 {"1e", 0, true},          {"1e40", 0, true},         {"1.2.3", 0, true}};
    for (const auto& c : cases) {
        ClearConsole();
        EXPECT_FLOAT_EQ(Global::ToFloat(c.text), c.value) << c.text;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Failed to convert to float: "), c.fails ? 1 : 0) << c.text;
    }
}

TEST_F(GlobalTest, ObjectConversionsUseTheTextForm) {
    EXPECT_EQ(Global::ToInt(std::any(std::string("12"))), 12);
    EXPECT_EQ(Global::ToInt(std::any(34)), 34);
    EXPECT_EQ(Global::ToUInt(std::any(56u)), 56u);
    EXPECT_EQ(Global::ToString(std::any()), "");
    EXPECT_EQ(Global::ToString(std::any(7)), "7");
}

TEST_F(GlobalTest, ComparisonCases) {
    EXPECT_EQ(Global::UintSafelySubtract(3, 5), 0u);
    EXPECT_EQ(Global::UintSafelySubtract(5, 5), 0u);
    EXPECT_EQ(Global::UintSafelySubtract(5, 3), 2u);
    EXPECT_FALSE(Global::IsEqual(0.5f, 0.75f, 0.25f));
    EXPECT_TRUE(Global::IsEqual(0.5f, 0.75f, -0.5f));
    EXPECT_TRUE(Global::IsEqual(1.0f, 1.000001f));
    EXPECT_TRUE(Global::IsZero(0.0f));
    EXPECT_FALSE(Global::IsZero(1e-30f));
    EXPECT_TRUE(Global::IsEqual(engine::Vector3{1, 2, 3}, engine::Vector3{1, 2, 3.000001f}));
    EXPECT_FALSE(Global::IsEqual(engine::Vector3{1, 2, 3}, engine::Vector3{1, 2.1f, 3}));
    std::vector<std::string> empty, ab{"a", "b"}, ab2{"a", "b"}, ac{"a", "c"};
    EXPECT_TRUE(Global::IsEqual(static_cast<const std::vector<std::string>*>(nullptr), nullptr));
    EXPECT_TRUE(Global::IsEqual(nullptr, &empty));
    EXPECT_FALSE(Global::IsEqual(nullptr, &ab));
    EXPECT_TRUE(Global::IsEqual(&ab, &ab2));
    EXPECT_FALSE(Global::IsEqual(&ab, &ac));
    engine::Color c{0, 0, 0, 1};
    EXPECT_FALSE(Global::SetColor(c, engine::Color{0, 0, 0, 1}));
    EXPECT_TRUE(Global::SetColor(c, engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(c.r, 1.0f);
    std::shared_ptr<int> cur, a = std::make_shared<int>(1);
    EXPECT_FALSE(Global::SetClass(cur, std::shared_ptr<int>()));
    EXPECT_TRUE(Global::SetClass(cur, a));
    EXPECT_FALSE(Global::SetClass(cur, a));
    EXPECT_EQ(Global::GetTimeSpanbySecond(3725).count(), 3725);
}

TEST_F(GlobalTest, TextHelpers) {
    EXPECT_FALSE(Global::IsUpper(""));
    EXPECT_TRUE(Global::IsUpper("ABC"));
    EXPECT_FALSE(Global::IsUpper("AbC"));
    EXPECT_TRUE(Global::IsFileNameValid(""));
    EXPECT_TRUE(Global::IsFileNameValid("ui/Login_view-2.prefab\\x"));
    EXPECT_FALSE(Global::IsFileNameValid("has blank"));
    EXPECT_TRUE(Global::CompareStringIgnoreCaseSensitive("", ""));
    EXPECT_TRUE(Global::CompareStringIgnoreCaseSensitive("HeLLo", "hello"));
    EXPECT_FALSE(Global::CompareStringIgnoreCaseSensitive("hello", "help"));
    EXPECT_FALSE(Global::CompareStringIgnoreCaseSensitive("", "x"));
    EXPECT_TRUE(ClientExtensions::CustomEndsWith("lo", "hello"));
    EXPECT_TRUE(ClientExtensions::CustomEndsWith("hello", "lo"));
    EXPECT_FALSE(ClientExtensions::CustomEndsWith("hello", "help"));
    EXPECT_TRUE(ClientExtensions::CustomStartsWith("he", "hello"));
    EXPECT_FALSE(ClientExtensions::CustomStartsWith("hello", "hex"));
    EXPECT_TRUE(Global::GetBooleanByStr("true"));
    EXPECT_FALSE(Global::GetBooleanByStr("True"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== Global:GetBooleanByStr error, format of str is wrong!"), 1);
    engine::Vector3 v = ClientExtensions::ExToVector3("1;2", ';');
    EXPECT_EQ(v, (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(ClientExtensions::ExToVec3("5,,7", {9, 9, 9}), (engine::Vector3{5, 0, 7}));
    EXPECT_EQ(ClientExtensions::ExToVec3("5", {9, 9, 9}), (engine::Vector3{5, 9, 9}));
    std::string stamp = Global::GetNowTimeStampSuffix();
    EXPECT_EQ(stamp.size(), std::string("?timestamp=").size() + 11);
    EXPECT_EQ(stamp.rfind("?timestamp=", 0), 0u);
}

TEST_F(GlobalTest, PackAndUnpack) {
    for (const std::string& s : {std::string("plain"), std::string("tab\there\nline\rcr\\slash"), std::string("\\n"),
                                std::string("end\\"), std::string("")}) {
        EXPECT_EQ(Global::Unpack(Global::Pack(s)), s);
    }
    EXPECT_EQ(Global::Pack("a\tb\\"), "a\\tb\\\\");
    EXPECT_EQ(Global::Unpack("\\q"), "q");
    EXPECT_EQ(Global::Unpack("x\\"), "x");
    EXPECT_EQ(Global::Unpack("\\\\n"), "\\n");
}

namespace names {
struct Plain {};
struct Wire {
    static constexpr const char* kWireName = "PBCafeData+Area";
};
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};
}  // namespace names

TEST_F(GlobalTest, ClassNames) {
    EXPECT_EQ(Global::GetClassName<names::Plain>(), "Plain");
    EXPECT_EQ(Global::GetClassName<names::Wire>(), "PBCafeData+Area");
    EXPECT_EQ(Global::GetClassName<std::vector<std::shared_ptr<names::Wire>>>(), "PBCafeData+Area");
    names::Derived d;
    const names::Base* b = &d;
    EXPECT_EQ(Global::GetClassName(b), "Derived");
    EXPECT_EQ(Global::GetClassName(static_cast<const names::Plain*>(nullptr)), "");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "GetClassName parameter is null"), 1);
}

TEST_F(GlobalTest, BytesHelpers) {
    EXPECT_EQ(Global::ToBytes(0x1234, 2), (std::vector<uint8_t>{0x12, 0x34}));
    EXPECT_EQ(Global::ToBytes(0x01020304, 2), (std::vector<uint8_t>{0x03, 0x04}));
    EXPECT_EQ(Global::ToBytes(0x01020304, 4), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_TRUE(Global::ToBytes(0x1234, 0).empty());
    EXPECT_TRUE(Console().empty());
    EXPECT_EQ(Global::ToBytes(0x01020304, 6), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Assert"), 1);

    struct Case {
        std::string in, out;
    } texts[] = {
        {"", ""},
        {"\xEF\xBB\xBF" "A", "A"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
        {"\xE2\x82", "\xEF\xBF\xBD"},
        {std::string("\xFF\xFE" "A\0", 4), "A"},
        {std::string("\xFE\xFF\0A", 4), "A"},
        {std::string("\xFF\xFE" "\x3D\xD8\x00\xDE" "B\0", 8), "\xF0\x9F\x98\x80" "B"},  // a surrogate pair
        {std::string("\xFF\xFE" "\x3D\xD8" "A\0", 6), "\xEF\xBF\xBD" "A"},            // a lead without its trail
        {std::string("\xFE\xFF" "\xDC\x00" "\xD8\x3D" "\x00", 7), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {std::string("\xFF\xFE\0\0" "A\0\0\0", 8), "A"},
    };
    for (const auto& t : texts) EXPECT_EQ(Global::Bytes2String(t.in), t.out);

    client::BinaryWriter w;
    Global::Write(&w, engine::Color{1.2f, 0.5f, -1.0f, 1.0f});
    EXPECT_EQ(w.bytes(), std::string("\xFF\x7F\x00\xFF", 4));
    Global::Write(&w, engine::Vector3{1, -2, 0.5f});
    EXPECT_EQ(w.bytes().size(), 16u);
    client::BinaryReader r(w.bytes());
    engine::Color c;
    engine::Vector3 v;
    Global::Read(&r, c);
    Global::Read(&r, v);
    EXPECT_FLOAT_EQ(c.g, 127.0f / 255.0f);
    EXPECT_EQ(v, (engine::Vector3{1, -2, 0.5f}));
    Global::Read(static_cast<client::BinaryReader*>(nullptr), c);
    EXPECT_EQ(c, engine::Color::black());
    Global::Write(static_cast<client::BinaryWriter*>(nullptr), v);  // no effect, no crash
}

TEST_F(GlobalTest, LanguageNames) {
    EXPECT_EQ(Global::GetLanguageTypeByStr("Simplified_Chinese"), client::LANGUAGE_TYPE::CHINESE);
    EXPECT_EQ(Global::GetLanguageTypeByStr("Traditional_Chinese"), client::LANGUAGE_TYPE::TRADITIONAL);
    EXPECT_EQ(Global::GetLanguageTypeByStr("Korean"), client::LANGUAGE_TYPE::NONE);
}

}  // namespace
