#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/Debug.h"

namespace client {
class HotfixProbe {
public:
    HotfixProbe() { HOTFIX_CTOR(HotfixProbe, 0); }
    int Twice(int v) const {
        HOTFIX_FN(HotfixProbe, Twice, 0, v);
        return v * 2;
    }
    void Bump(int& counter, int by) {
        HOTFIX_VOID(HotfixProbe, Bump, 0, counter, by);
        counter += by;
    }
    static std::string Name() {
        HOTFIX_STATIC_FN(HotfixProbe, Name, 0);
        return "probe";
    }
};
}  // namespace client

namespace {

// A polymorphic base whose objects scripts see by their own type; the base sits at an offset in
// the derived object, so that every conversion has an address to adjust.
struct Shape {
    virtual ~Shape() = default;
    int id = 1;
};
struct Tag {
    virtual ~Tag() = default;
    int tag = 7;
};
struct Circle : Tag, Shape {
    double radius = 2;
};
struct Square : Shape {};  // derived but without a type record of its own

void DescribeShapes() {
    hotfix::TypeInfo& circle = hotfix::TypeOf<Circle>();
    circle.base = &hotfix::TypeOf<Shape>();
    circle.toBase = [](void* p) -> void* { return static_cast<Shape*>(static_cast<Circle*>(p)); };
    hotfix::TypeOf<Shape>().dynamicType = [](void*& p) -> const hotfix::TypeInfo* {
        auto* c = dynamic_cast<Circle*>(static_cast<Shape*>(p));
        if (!c) return nullptr;
        p = c;
        return &hotfix::TypeOf<Circle>();
    };
}

struct LambdaBridge : hotfix::Bridge {
    std::function<std::vector<hotfix::Value>(const std::vector<hotfix::Value>&)> fn;
    std::vector<hotfix::Value> Call(const std::vector<hotfix::Value>& args) override { return fn(args); }
};

TEST(HotfixSlot, SlotsAreRegisteredBeforeFirstCall) {
    EXPECT_NE(hotfix::Registry::Find("client.HotfixProbe", "__Hotfix0_Twice"), nullptr);
    EXPECT_NE(hotfix::Registry::Find("client.HotfixProbe", "__Hotfix0_Bump"), nullptr);
    EXPECT_NE(hotfix::Registry::Find("client.HotfixProbe", "__Hotfix0_Name"), nullptr);
    EXPECT_NE(hotfix::Registry::Find("client.HotfixProbe", "_c__Hotfix0_ctor"), nullptr);
    EXPECT_EQ(hotfix::Registry::Find("client.HotfixProbe", "__Hotfix1_Twice"), nullptr);
}

TEST(HotfixSlot, FilledSlotReplacesBodyAndWritesRefsBack) {
    client::HotfixProbe probe;
    LambdaBridge twice, bump, name;
    twice.fn = [](const std::vector<hotfix::Value>& a) {
        EXPECT_EQ(a.size(), 2u);
        EXPECT_NE(a[0].AsObject(), nullptr);
        return std::vector<hotfix::Value>{hotfix::Value(a[1].AsInt() * 10)};
    };
    bump.fn = [](const std::vector<hotfix::Value>& a) {
        return std::vector<hotfix::Value>{hotfix::Value(a[1].AsInt() - a[2].AsInt())};
    };
    name.fn = [](const std::vector<hotfix::Value>& a) {
        EXPECT_TRUE(a.empty());
        return std::vector<hotfix::Value>{hotfix::Value(std::string("patched"))};
    };
    auto* s1 = hotfix::Registry::Find("client.HotfixProbe", "__Hotfix0_Twice");
    auto* s2 = hotfix::Registry::Find("client.HotfixProbe", "__Hotfix0_Bump");
    auto* s3 = hotfix::Registry::Find("client.HotfixProbe", "__Hotfix0_Name");
    s1->Set(&twice);
    s2->Set(&bump);
    s3->Set(&name);
    int counter = 5;
    probe.Bump(counter, 2);
    EXPECT_EQ(probe.Twice(3), 30);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(client::HotfixProbe::Name(), "patched");
    hotfix::Registry::ClearAll();
    EXPECT_EQ(probe.Twice(3), 6);
    probe.Bump(counter, 2);
    EXPECT_EQ(counter, 5);
}

TEST(HotfixSlot, ObjectsCrossAsTheirOwnTypeAndComeBackAsTheirBases) {
    DescribeShapes();
    const hotfix::TypeInfo* circleType = &hotfix::TypeOf<Circle>();
    const hotfix::TypeInfo* shapeType = &hotfix::TypeOf<Shape>();
    auto circle = std::make_shared<Circle>();
    std::shared_ptr<Shape> asShape = circle;
    ASSERT_NE(static_cast<void*>(asShape.get()), static_cast<void*>(circle.get()));

    hotfix::Value shared = hotfix::ToValue(asShape);
    ASSERT_NE(shared.AsObject(), nullptr);
    EXPECT_EQ(shared.AsObject()->type, circleType);
    EXPECT_EQ(shared.AsObject()->ptr, circle.get());
    EXPECT_EQ(hotfix::FromValue<std::shared_ptr<Shape>>(shared), asShape);
    EXPECT_EQ(hotfix::FromValue<std::shared_ptr<Circle>>(shared), circle);
    EXPECT_EQ(hotfix::FromValue<std::shared_ptr<Square>>(shared), nullptr);
    EXPECT_EQ(hotfix::FromValue<std::shared_ptr<Tag>>(shared), nullptr);  // a base without a record link
    EXPECT_EQ(hotfix::FromValue<Shape*>(shared), asShape.get());
    EXPECT_EQ(hotfix::FromValue<Shape>(shared).id, 1);

    // Raw pointers and references resolve the same way; a type without a record of its own
    // stays its base.
    Circle onStack;
    Shape& shapeRef = onStack;
    hotfix::Value raw = hotfix::ToValue(&shapeRef);
    EXPECT_EQ(raw.AsObject()->type, circleType);
    EXPECT_EQ(raw.AsObject()->ptr, &onStack);
    EXPECT_EQ(hotfix::FromValue<Shape*>(raw), &shapeRef);
    EXPECT_EQ(hotfix::FromValue<std::shared_ptr<Shape>>(raw), nullptr);  // no owner to share
    EXPECT_EQ(hotfix::ToValue(shapeRef).AsObject()->type, circleType);
    Square square;
    hotfix::Value plain = hotfix::ToValue(static_cast<Shape*>(&square));
    EXPECT_EQ(plain.AsObject()->type, shapeType);
    EXPECT_EQ(hotfix::FromValue<Circle*>(plain), nullptr);
    EXPECT_EQ(hotfix::FromValue<Shape*>(plain), &square);
}

TEST(HotfixSlot, AFailingPatchLeavesNothingButALogLineAndTheBodyRuns) {
    client::HotfixProbe probe;
    LambdaBridge twice, name;
    twice.fn = [](const std::vector<hotfix::Value>&) -> std::vector<hotfix::Value> { throw std::runtime_error("boom"); };
    name.fn = [](const std::vector<hotfix::Value>&) -> std::vector<hotfix::Value> { throw 42; };
    std::vector<std::string> errors;
    engine::Debug::SetSink([&](engine::LogType type, const std::string& text, const engine::Object*) {
        if (type == engine::LogType::Error) errors.push_back(text.substr(0, text.find("\r\n")));  // no stack trace
    });
    hotfix::Registry::Find("client.HotfixProbe", "__Hotfix0_Twice")->Set(&twice);
    hotfix::Registry::Find("client.HotfixProbe", "__Hotfix0_Name")->Set(&name);
    EXPECT_EQ(probe.Twice(4), 8);
    EXPECT_EQ(probe.Twice(5), 10);
    EXPECT_EQ(client::HotfixProbe::Name(), "probe");
    engine::Debug::SetSink({});
    hotfix::Registry::ClearAll();
    ASSERT_EQ(errors.size(), 2u);  // the same failure again is not logged again
    EXPECT_EQ(errors[0], "hotfix: the patch of client.HotfixProbe.Twice failed, so its own body runs: boom");
    EXPECT_EQ(errors[1],
              "hotfix: the patch of client.HotfixProbe.Name failed, so its own body runs: an exception that is not a "
              "std::exception");
}

TEST(HotfixSlot, OffTheScriptThreadTheBodyRunsAndThePatchIsNeverTouched) {
    client::HotfixProbe probe;
    std::atomic<int> calls{0};
    LambdaBridge twice;
    twice.fn = [&](const std::vector<hotfix::Value>& a) {
        ++calls;
        return std::vector<hotfix::Value>{hotfix::Value(a[1].AsInt() * 10)};
    };
    hotfix::Registry::Find("client.HotfixProbe", "__Hotfix0_Twice")->Set(&twice);
    hotfix::SetScriptThread(std::this_thread::get_id());
    int other = 0;
    std::thread([&] { other = probe.Twice(3); }).join();
    EXPECT_EQ(other, 6);
    EXPECT_EQ(probe.Twice(3), 30);
    EXPECT_EQ(calls.load(), 1);
    hotfix::SetScriptThread(std::thread::id());
    hotfix::Registry::ClearAll();
}

}  // namespace
