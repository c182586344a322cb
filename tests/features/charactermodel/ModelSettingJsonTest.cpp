// The settings file: every section read in file order, bad elements skipped one by one with their
// error, and a text that is not JSON leaving everything empty.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "features/charactermodel/CharacterModelFixture.h"
#include "features/charactermodel/ModelSettingJson.h"
#include "platform/model2d/JsonReader.h"

namespace {

using client::ModelSettingJson;
using V = std::vector<std::string>;

// Parses settings texts and compares the resulting fields and the logged errors with what is
// expected. A text goes in whole through the constructor or Load, or is parsed first and its root
// handed to a single section loader, whose return value is then checked. Errors pile up in the
// console that the fixture reads, so the table test clears it before each case. Problems inside a
// section show only as log lines and skipped entries, while Load itself returns false for text
// that does not parse.
class ModelSettings : public testsupport::CharacterModelTest {};

// The ids and layout names are out of alphabetical order (PART_2 before PART_1, width before
// center_x), so a container that sorted its entries would fail here.
TEST_F(ModelSettings, ReadsEverySectionInFileOrder) {
    ModelSettingJson s(R"({
      "model": "NvZhu.moc", "pose": "pose.json", "physics": "physics.json",
      "textures": ["a.png", "b.png"],
      "motions": {"idle": [{"file": "motions/Idle_01.mtn", "sound": "voice/v1.ogg", "fade_in": 300, "fade_out": 400}],
                  "tap": [{"file": "Tap.mtn"}]},
      "expressions": [{"name": "f01", "file": "F01.exp.json"}, {"name": "f02", "file": "f02.exp.json"}],
      "init_parts_visible": [{"id": "PART_2", "val": 0}, {"id": "PART_1", "val": 1}],
      "hit_areas": [{"id": "D_HEAD", "name": "head"}],
      "init_param": [{"id": "PARAM_B", "val": 0.25}, {"id": "PARAM_A", "val": -3}],
      "layout": {"width": 2, "center_x": "0.5", "y": -1}
    })");
    EXPECT_EQ(s.mModelFile, "NvZhu.moc");
    EXPECT_EQ(s.mPose, "pose.json");
    EXPECT_EQ(s.mPhysics, "physics.json");
    // The text has no key for this flag; true is the value it has without one.
    EXPECT_TRUE(s.loadSharedMotions);
    EXPECT_EQ(s.mListTexture, (V{"a.png", "b.png"}));

    ASSERT_EQ(s.mDicMotion.size(), 2u);
    const client::MotionInfo* idle = s.mDicMotion.Find("idle_01");
    ASSERT_NE(idle, nullptr) << "keyed by the lower-cased bare file name";
    // Only the key is folded: "motions/Idle_01.mtn" is found under "idle_01", while the stored
    // path keeps its folder, case and extension. The group name "idle" is not part of the key.
    EXPECT_EQ(idle->motionPath, "motions/Idle_01.mtn");
    EXPECT_EQ(idle->soundPath, "voice/v1.ogg");
    EXPECT_EQ(idle->fadeIn, 300);
    EXPECT_EQ(idle->fadeOut, 400);
    const client::MotionInfo* tap = s.mDicMotion.Find("tap");
    ASSERT_NE(tap, nullptr);
    // A motion without a sound holds no value at all, which differs from an empty path.
    EXPECT_EQ(tap->soundPath, std::nullopt);
    EXPECT_EQ(s.mDicMotion.begin()->first, "idle_01");

    ASSERT_EQ(s.mListExpression.size(), 2u);
    EXPECT_EQ(s.mListExpression[1].name, "f02");
    EXPECT_EQ(s.mListExpression[1].file, "f02.exp.json");
    ASSERT_EQ(s.mListPartsVisible.size(), 2u);
    EXPECT_EQ(s.mListPartsVisible[0].id, "PART_2");
    EXPECT_FLOAT_EQ(s.mListPartsVisible[0].value, 0);
    ASSERT_EQ(s.mListHitArea.size(), 1u);
    EXPECT_EQ(s.mListHitArea[0].id, "D_HEAD");
    EXPECT_EQ(s.mListHitArea[0].name, "head");
    ASSERT_EQ(s.mListInitParam.size(), 2u);
    EXPECT_EQ(s.mListInitParam[1].id, "PARAM_A");
    EXPECT_FLOAT_EQ(s.mListInitParam[1].value, -3);

    // Copied into a vector of pairs so that one comparison covers names, values and order. The
    // string "0.5" for center_x must arrive as the number 0.5.
    std::vector<std::pair<std::string, float>> layout(s.mDicLayout.begin(), s.mDicLayout.end());
    EXPECT_EQ(layout, (std::vector<std::pair<std::string, float>>{{"width", 2}, {"center_x", 0.5f}, {"y", -1}}));
    // Expression f01 lives in F01.exp.json, so an empty log also shows that the name is matched
    // against the file without regard to case.
    EXPECT_TRUE(Errors().empty());
}

// What one settings text leaves in the object, and the errors it logs.
struct SettingCase {
    const char* what;
    const char* json;
    // Runs after Load on a fresh object. A failed ASSERT inside it leaves only this function, so
    // the error comparison that follows still runs.
    std::function<void(const ModelSettingJson&)> check;
    // Compared as a whole list, so text, count and order must match, and an empty list demands
    // silence. The brackets at the end of a message hold the model file, or nothing when the text
    // names none.
    V errors;
};

TEST_F(ModelSettings, EdgeCases) {
    const SettingCase cases[] = {
        {"a motion under two groups: the first record, one error",
         R"({"model": "M.moc", "motions": {"idle": [{"file": "a/Idle.mtn", "fade_in": 1}], "tap": [{"file": "a/Idle.mtn", "fade_in": 2}]}})",
         [](const ModelSettingJson& s) {
             ASSERT_EQ(s.mDicMotion.size(), 1u);
             const client::MotionInfo* m = s.mDicMotion.Find("idle");
             ASSERT_NE(m, nullptr);
             // The record from "idle" has fade_in 1 and the one from "tap" has 2; a 1 here means
             // the later record did not overwrite the earlier.
             EXPECT_EQ(m->fadeIn, 1);
         },
         {"Live2D has duplicate motions: a/Idle.mtn  [M.moc]"}},
        {"Idle_01.MTN and idle_01.mtn collide",
         R"({"motions": {"a": [{"file": "Idle_01.MTN"}], "b": [{"file": "x\\idle_01.mtn"}]}})",
         [](const ModelSettingJson& s) {
             // The JSON escape makes the second path x\idle_01.mtn, so a backslash must count as a
             // folder separator too. Both paths then reduce to the key "idle_01", and the error
             // quotes the path that was refused.
             ASSERT_EQ(s.mDicMotion.size(), 1u);
             const client::MotionInfo* m = s.mDicMotion.Find("idle_01");
             ASSERT_NE(m, nullptr);
             EXPECT_EQ(m->motionPath, "Idle_01.MTN");
         },
         {"Live2D has duplicate motions: x\\idle_01.mtn  []"}},
        {"a motion without fades gets 0, not -1",
         R"({"motions": {"a": [{"file": "m.mtn"}]}})",
         [](const ModelSettingJson& s) {
             const client::MotionInfo* m = s.mDicMotion.Find("m");
             ASSERT_NE(m, nullptr);
             EXPECT_EQ(m->fadeIn, 0);
             EXPECT_EQ(m->fadeOut, 0);
         },
         {}},
        {"bad motion groups and elements are skipped one by one",
         R"({"motions": {"n": null, "o": {"file": "o.mtn"}, "g": [null, {"sound": "s.ogg"}, {"file": ""}, {"file": "ok.mtn"}]}})",
         [](const ModelSettingJson& s) {
             // The five errors follow the text: "n" is null, "o" is an object instead of a list,
             // and "g" has a null element, one without a file and one with an empty file. Only
             // ok.mtn is left.
             ASSERT_EQ(s.mDicMotion.size(), 1u);
             EXPECT_NE(s.mDicMotion.Find("ok"), nullptr);
         },
         {"Live2D's motion group value is null", "Live2D's motion list is null", "Live2D's motion is null",
          "Live2D's motion file name is null", "Live2D's motion file name is null"}},
        {"an expression whose file holds its name is silent; another name is added with an error",
         R"({"model": "M.moc", "expressions": [{"name": "f01", "file": "F01.exp.json"}, {"name": "smile", "file": "F01.exp.json"}]})",
         [](const ModelSettingJson& s) {
             // "smile" does not occur in F01.exp.json and that file is already taken by f01, so
             // one element logs two errors, the name mismatch first, and is still added.
             ASSERT_EQ(s.mListExpression.size(), 2u);
             EXPECT_EQ(s.mListExpression[1].name, "smile");
         },
         {"Live2D expression name and file are different: smile F01.exp.json  [M.moc]",
          "Duplicate live2D file name: F01.exp.json  [M.moc]"}},
        {"two expressions of one name both stay",
         R"({"expressions": [{"name": "f01", "file": "f01.json"}, {"name": "f01", "file": "f01b.json"}]})",
         [](const ModelSettingJson& s) { EXPECT_EQ(s.mListExpression.size(), 2u); },
         {"Duplicate live2D expression name: f01  []"}},
        {"an expression without name or file, or null, is skipped",
         R"({"expressions": [null, {"name": "f01"}, {"name": "", "file": "f.json"}]})",
         [](const ModelSettingJson& s) { EXPECT_TRUE(s.mListExpression.empty()); },
         {"Live2D expression is null", "Live2D expression name or file is null: index 1  []",
          "Live2D expression name or file is null: index 2  []"}},
        {"no layout: empty, LoadLayout false, Load still true",
         R"({"model": "M.moc"})",
         [](const ModelSettingJson& s) {
             EXPECT_TRUE(s.mDicLayout.empty());
             ModelSettingJson again;
             platform::JsonParseResult root = platform::JsonReader::Parse(R"({"model": "M.moc"})");
             // The missing section is reported only by its own loader; Load on the same text
             // returns true in the next line, so callers cannot learn of it from Load.
             EXPECT_FALSE(again.LoadLayout(&root.value));
             EXPECT_TRUE(again.Load(R"({"model": "M.moc"})"));
         },
         {}},
        {"a layout name twice keeps the first",
         R"({"layout": {"width": 2, "width": 3, "x": 1}})",
         [](const ModelSettingJson& s) {
             // Two entries, not three: width stays 2, the 3 is logged and dropped, and x after it
             // is still read.
             ASSERT_EQ(s.mDicLayout.size(), 2u);
             const float* width = s.mDicLayout.Find("width");
             ASSERT_NE(width, nullptr);
             EXPECT_FLOAT_EQ(*width, 2);
         },
         {"Live2D has duplicate layout"}},
        {"a layout that is not a map is not read",
         R"({"layout": [1, 2]})", [](const ModelSettingJson& s) { EXPECT_TRUE(s.mDicLayout.empty()); }, {}},
        {"an init_param without val is 0; null elements are skipped",
         R"({"init_param": [{"id": "PARAM_A"}, null], "init_parts_visible": [null, {"id": "P"}], "hit_areas": [null]})",
         [](const ModelSettingJson& s) {
             // The text puts init_param first, yet its error comes last: the log follows the order
             // in which Load visits the sections, not their order in the file.
             ASSERT_EQ(s.mListInitParam.size(), 1u);
             EXPECT_EQ(s.mListInitParam[0].id, "PARAM_A");
             EXPECT_FLOAT_EQ(s.mListInitParam[0].value, 0);
             ASSERT_EQ(s.mListPartsVisible.size(), 1u);
             EXPECT_FLOAT_EQ(s.mListPartsVisible[0].value, 0);
             EXPECT_TRUE(s.mListHitArea.empty());
         },
         {"Live2D partsVisible is null", "Live2D HitArea is null", "Live2D initParam is null"}},
        {"a null texture is skipped; null names count as missing",
         R"({"model": null, "textures": ["a.png", null]})",
         [](const ModelSettingJson& s) {
             // A JSON null gives the same result as an absent key and logs nothing, unlike the
             // null texture beside it.
             EXPECT_EQ(s.mModelFile, std::nullopt);
             EXPECT_EQ(s.mListTexture, V{"a.png"});
         },
         {"Live2D model's texture is null"}},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearConsole();
        // A new object for each case, so no entry of an earlier text can satisfy a later check.
        ModelSettingJson s;
        // True even for the cases that log errors; bad elements do not make the load fail.
        EXPECT_TRUE(s.Load(c.json));
        c.check(s);
        EXPECT_EQ(Errors(), c.errors);
    }
}

TEST_F(ModelSettings, SectionsSayWhetherTheyWereThere) {
    // Serves two purposes: its texture list is present but empty, and the other sections are
    // absent.
    platform::JsonParseResult empty = platform::JsonReader::Parse(R"({"textures": []})");
    platform::JsonParseResult full = platform::JsonReader::Parse(
        R"({"textures": ["a"], "motions": {}, "expressions": [], "init_parts_visible": [], "hit_areas": [], "init_param": [], "layout": {}})");
    ModelSettingJson s;
    EXPECT_FALSE(s.LoadTexture(&empty.value)) << "an empty texture list counts as missing";
    EXPECT_FALSE(s.LoadMotions(&empty.value));
    EXPECT_FALSE(s.LoadExpressions(&empty.value));
    EXPECT_FALSE(s.LoadPartsVisible(&empty.value));
    EXPECT_FALSE(s.LoadHitArea(&empty.value));
    EXPECT_FALSE(s.LoadInitParam(&empty.value));
    EXPECT_FALSE(s.LoadLayout(nullptr));
    // Only textures needs an element to count as present. The other sections in this text are
    // empty lists or maps and still return true.
    EXPECT_TRUE(s.LoadTexture(&full.value));
    EXPECT_TRUE(s.LoadMotions(&full.value));
    EXPECT_TRUE(s.LoadExpressions(&full.value));
    EXPECT_TRUE(s.LoadPartsVisible(&full.value));
    EXPECT_TRUE(s.LoadHitArea(&full.value));
    EXPECT_TRUE(s.LoadInitParam(&full.value));
    EXPECT_TRUE(s.LoadLayout(&full.value));
}

TEST_F(ModelSettings, TextThatIsNotJsonGivesFalseAndEmptySettings) {
    // Filled first, so the checks below show that a failed Load clears old values and does not
    // merely leave a new object empty.
    ModelSettingJson s(R"({"model": "M.moc", "textures": ["a.png"], "layout": {"w": 1}})");
    ASSERT_EQ(s.mModelFile, "M.moc");
    // The last text breaks off after a comma, behind a readable model and texture list. Nothing
    // from that readable part may stay in the object.
    for (const char* text : {"", "not json", R"({"model": "M.moc", "textures": ["a.png"],)"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(s.Load(text));
        EXPECT_EQ(s.mModelFile, std::nullopt);
        EXPECT_EQ(s.mPose, std::nullopt);
        EXPECT_EQ(s.mPhysics, std::nullopt);
        EXPECT_TRUE(s.mListTexture.empty());
        EXPECT_TRUE(s.mDicMotion.empty());
        EXPECT_TRUE(s.mDicLayout.empty());
        EXPECT_TRUE(s.mListExpression.empty());
        EXPECT_TRUE(s.mListInitParam.empty());
    }
    EXPECT_TRUE(ModelSettingJson("[1, 2]").mListTexture.empty()) << "JSON that is not an object reads as empty";
}

}  // namespace
