/*
 * Checks a bag of named values that remembers the type each value was stored with. SetValue
 * returns the bag, so calls chain; GetValue yields the value when the requested type fits and a
 * default otherwise. The tests cover the text form, exact matching of plain types, and the looser
 * matching of shared objects, which can also be read as a base.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.h"
#include "ui/framework/Bundle.h"

namespace {

using client::Bundle;

enum class StorySourceType : int32_t { Main = 0, Date = 3 };

// The virtual destructor makes the type polymorphic, which run-time casts between shared pointers
// need. Other has one too, so its failed read comes from being unrelated.
struct Record {
    virtual ~Record() = default;
    int value = 0;
};
struct DerivedRecord : Record {};
struct Other {
    virtual ~Other() = default;
};

// Entries are joined by a bare comma, while list items are joined by a comma and a space. A text
// is split into characters only when it is itself the value; inside a list it stays whole.
TEST(BundleTest, ToStringListsEachKeyAndSplitsListsAndTexts) {
    struct Case {
        std::string what;
        std::function<void(Bundle&)> fill;
        std::string text;
    };
    const Case cases[] = {
        {"empty", [](Bundle&) {}, "[Bundle] : {}"},
        {"a list of ints", [](Bundle& b) { b.SetValue("ids", std::vector<int32_t>{1, 2}); }, "[Bundle] : {ids:[1, 2]}"},
        {"a text is enumerable", [](Bundle& b) { b.SetValue("a", "xy"); }, "[Bundle] : {a:[x, y]}"},
        {"code points, not bytes", [](Bundle& b) { b.SetValue("t", std::string("\xE5\x92\x96\xE5\x95\xA1")); },
         "[Bundle] : {t:[\xE5\x92\x96, \xE5\x95\xA1]}"},
        {"two keys in the order stored",
         [](Bundle& b) { b.SetValue("n", 3u).SetValue("f", 0.5f); }, "[Bundle] : {n:3,f:0.5}"},
        {"a list of texts keeps its items whole",
         [](Bundle& b) { b.SetValue("s", std::vector<std::string>{"ab", "c"}); }, "[Bundle] : {s:[ab, c]}"},
        {"a nested bag", [](Bundle& b) {
             // The inner bag prints with its own prefix, so the prefix appears twice in the
             // expected text.
             auto inner = std::make_shared<Bundle>();
             inner->SetValue("k", 1);
             b.SetValue("bundle", inner);
         }, "[Bundle] : {bundle:[Bundle] : {k:1}}"},
    };
    for (const Case& c : cases) {
        Bundle bundle;
        c.fill(bundle);
        EXPECT_EQ(bundle.ToString(), c.text) << c.what;
    }
}

// A read under another type gives the same default as a missing key, so zero alone does not tell
// the two apart. Even an enumeration with int32_t underneath, stored as 3, reads as 0 through
// int32_t.
TEST(BundleTest, PlainValuesAreReadOnlyAsTheTypeTheyWereStoredAs) {
    Bundle bundle;
    bundle.SetValue<int32_t>("int", 3)
        .SetValue<uint32_t>("uint", 4u)
        .SetValue("float", 1.5f)
        .SetValue("flag", true)
        .SetValue("vector", engine::Vector2{1, 2})
        .SetValue("source", StorySourceType::Date);
    EXPECT_EQ(bundle.GetValue<int32_t>("int"), 3);
    EXPECT_EQ(bundle.GetValue<uint32_t>("int"), 0u) << "an int is not an unsigned int";
    EXPECT_EQ(bundle.GetValue<uint32_t>("uint"), 4u);
    EXPECT_EQ(bundle.GetValue<int32_t>("float"), 0) << "a float is not an int";
    EXPECT_EQ(bundle.GetValue<float>("float"), 1.5f);
    EXPECT_TRUE(bundle.GetValue<bool>("flag"));
    EXPECT_EQ(bundle.GetValue<engine::Vector2>("vector").y, 2.0f);
    EXPECT_EQ(bundle.GetValue<StorySourceType>("source"), StorySourceType::Date);
    EXPECT_EQ(bundle.GetValue<int32_t>("source"), 0) << "an enumeration is not read as an int";
    EXPECT_EQ(bundle.GetValue<int32_t>("missing"), 0);
    EXPECT_EQ(bundle.GetValue<std::string>("missing"), "");
}

TEST(BundleTest, ObjectsAreReadAsTheirTypeOrABaseAndAnAbsentOneRemovesTheKey) {
    Bundle bundle;
    auto derived = std::make_shared<DerivedRecord>();
    derived->value = 7;
    bundle.SetValue("derived", derived);
    // Stored under the base type on purpose: the type reported later is the declared pointer type,
    // not that of the object.
    bundle.SetValue<std::shared_ptr<Record>>("as base", std::make_shared<DerivedRecord>());
    ASSERT_NE(bundle.GetValue<std::shared_ptr<Record>>("derived"), nullptr) << "a derived object reads as its base";
    EXPECT_EQ(bundle.GetValue<std::shared_ptr<Record>>("derived")->value, 7);
    EXPECT_EQ(bundle.GetValue<std::shared_ptr<Other>>("derived"), nullptr);
    EXPECT_EQ(*bundle.GetTypeOf("as base"), typeid(std::shared_ptr<Record>)) << "the declared type is kept";
    EXPECT_EQ(bundle.GetTypeOf("missing"), nullptr);

    // Storing a null pointer acts as a removal, and the key is found by name even though it was
    // stored with the derived type.
    bundle.SetValue<std::shared_ptr<Record>>("derived", nullptr);
    EXPECT_FALSE(bundle.Contains("derived"));
    bundle.SetValue("text", "a").SetValue("text", 5);
    EXPECT_EQ(bundle.GetValue<std::string>("text"), "") << "a key stored twice keeps the second value and type";
    EXPECT_EQ(bundle.GetValue<int32_t>("text"), 5);
    EXPECT_TRUE(bundle.RemoveValue("text").Contains("as base"));
    EXPECT_FALSE(bundle.Contains("text"));
}

}  // namespace
