/*
 * Loads small models written as text, a "model2d" line followed by a JSON body, and checks what
 * Model2D makes of them. Parameter values choose and blend vertex frames, but the vertices change
 * only at update(); draw() then turns the current vertices into a list of meshes through the
 * matrix set before it. The tests also cover clamped writes, the parameter snapshot, part
 * opacities and texture slots. Bytes that break a rule of the format must give a null model and
 * one logged error with the reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "platform/model2d/Model2D.h"
#include "support/EngineFixture.h"

namespace {

using platform::Model2D;

// PARAM_A reaches past its keys (-10, 0, 10) so that holding at the outer keys shows.
// D_TWO's frames are, first key varying fastest: (A 0, B 0), (A 10, B 0), (A 0, B 1), (A 10, B 1).
const char* kModel = R"(model2d
{
  "version": 1,
  "canvas": {"width": 100, "height": 80},
  "parameters": [
    {"id": "PARAM_A", "min": -20, "max": 20, "default": 0},
    {"id": "PARAM_B", "min": 0, "max": 1},
    {"id": "PARAM_C", "min": -1, "max": 1, "default": 0.5}
  ],
  "parts": [{"id": "PART_FACE"}, {"id": "PART_HAIR", "opacity": 0.25}],
  "drawables": [
    {"id": "D_FIXED", "part": "PART_FACE", "texture": 2, "frames": [[1, 2, 3, 4]]},
    {"id": "D_ONE", "part": "PART_HAIR", "keys": [{"param": "PARAM_A", "values": [-10, 0, 10]}],
     "frames": [[0, 0, 10, 0], [20, 0, 30, 10], [60, 0, 70, 40]]},
    {"id": "D_TWO", "keys": [{"param": "PARAM_A", "values": [0, 10]}, {"param": "PARAM_B", "values": [0, 1]}],
     "frames": [[0, 0], [10, 0], [0, 20], [10, 30]]},
    {"id": "D_EMPTY", "frames": [[]]}
  ],
  "hit_areas": [{"id": "HitArea_Head", "drawable": "D_ONE"}]
})";

// Copies the span into a vector, so the values can be compared with a list. An unknown name
// becomes index -1, for which the model gives no points.
std::vector<float> Points(const Model2D& m, const char* drawable) {
    auto span = m.getTransformedPoints(m.getDrawableIndex(drawable));
    return {span.begin(), span.end()};
}

class Model2DTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The base fixture is set up before the model loads. If the load fails, the fatal
        // assertion in SetUp keeps the test body from running on a null mModel.
        EngineTest::SetUp();
        mModel = Model2D::loadModel(kModel);
        ASSERT_NE(mModel, nullptr);
        // Clearing after the load makes later console counts cover only what the test itself
        // causes.
        ClearConsole();
    }
    std::unique_ptr<Model2D> mModel;
};

TEST_F(Model2DTest, LoadsItsDefinitions) {
    const Model2D& m = *mModel;
    EXPECT_EQ(static_cast<unsigned char>(kModel[0]), 0x6D);  // a plain model file begins with "m"
    EXPECT_FLOAT_EQ(m.getCanvasWidth(), 100);
    EXPECT_FLOAT_EQ(m.getCanvasHeight(), 80);
    ASSERT_EQ(m.getParamCount(), 3);
    EXPECT_EQ(m.getParameterDefs()[1].id, "PARAM_B");
    EXPECT_FLOAT_EQ(m.getParameterDefs()[1].minValue, 0);
    EXPECT_FLOAT_EQ(m.getParameterDefs()[1].maxValue, 1);
    // PARAM_B gives no default in the text and reads 0.
    EXPECT_FLOAT_EQ(m.getParameterDefs()[1].defaultValue, 0);
    EXPECT_EQ(m.getParamIndex("PARAM_C"), 2);
    EXPECT_EQ(m.getParamIndex("PARAM_NONE"), -1);
    EXPECT_FLOAT_EQ(m.getParamFloat("PARAM_C"), 0.5f);
    EXPECT_EQ(m.getPartsIndex("PART_HAIR"), 1);
    EXPECT_EQ(m.getPartsIndex("PART_NONE"), -1);
    EXPECT_EQ(m.getPartsId(0), "PART_FACE");
    // PART_FACE has no opacity in the text and counts as fully opaque, while PART_HAIR keeps its
    // 0.25.
    EXPECT_FLOAT_EQ(m.getPartsOpacity("PART_FACE"), 1);
    EXPECT_FLOAT_EQ(m.getPartsOpacity(1), 0.25f);
    EXPECT_EQ(m.getDrawableCount(), 4);
    EXPECT_EQ(m.getDrawableId(1), "D_ONE");
    EXPECT_EQ(m.getDrawablePartIndex(0), 0);
    // D_TWO names no part, which reads as -1, the same value as for an unknown id.
    EXPECT_EQ(m.getDrawablePartIndex(2), -1);
    EXPECT_EQ(m.getDrawableTextureSlot(0), 2);
    EXPECT_EQ(m.getDrawableTextureSlot(1), 0);
    // The coordinates are x, y pairs, so a frame of four numbers holds two vertices.
    EXPECT_EQ(m.getDrawableVertexCount(1), 2);
    EXPECT_EQ(m.getDrawableIndex("D_NONE"), -1);
    EXPECT_TRUE(m.getTransformedPoints(-1).empty());
    EXPECT_TRUE(Points(m, "D_EMPTY").empty());
    ASSERT_EQ(m.getHitAreas().size(), 1u);
    EXPECT_EQ(m.getHitAreas()[0].id, "HitArea_Head");
    EXPECT_EQ(m.getHitAreas()[0].drawableId, "D_ONE");
    EXPECT_EQ(m.getRenderMode(), Model2D::RENDER_MODE_IMMEDIATE);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

// The values for PARAM_A and PARAM_B, with the x, y pairs expected afterwards for the two keyed
// drawables.
struct BlendCase {
    float a;
    float b;
    std::vector<float> one;  // D_ONE
    std::vector<float> two;  // D_TWO
};

TEST_F(Model2DTest, VerticesBlendBetweenKeyFrames) {
    // Worked by hand from the frames above.
    const BlendCase cases[] = {
        {0, 0, {20, 0, 30, 10}, {0, 0}},
        {10, 0, {60, 0, 70, 40}, {10, 0}},
        {-10, 1, {0, 0, 10, 0}, {0, 20}},
        {5, 0.5f, {40, 0, 50, 25}, {5, 12.5f}},         // halfway; bilinear (5, (0 + 25) / 2)
        {-2.5f, 0.25f, {15, 0, 25, 7.5f}, {0, 5}},     // 3/4 of the way from -10 to 0; A below 0 holds
        {2.5f, 0.25f, {30, 0, 40, 17.5f}, {2.5f, 5.625f}},  // y: 0.75 * 0 + 0.25 * (20 + 0.25 * 10)
        {15, 1, {60, 0, 70, 40}, {10, 30}},             // past the last key: held there
        {-20, 0, {0, 0, 10, 0}, {0, 0}},
    };
    for (const BlendCase& c : cases) {
        mModel->setParamFloat("PARAM_A", c.a);
        mModel->setParamFloat("PARAM_B", c.b);
        // Both parameters are written before the single update, which deforms the drawables from
        // the values as they stand then.
        mModel->update();
        std::vector<float> one = Points(*mModel, "D_ONE"), two = Points(*mModel, "D_TWO");
        ASSERT_EQ(one.size(), c.one.size());
        ASSERT_EQ(two.size(), c.two.size());
        for (size_t i = 0; i < one.size(); ++i) EXPECT_NEAR(one[i], c.one[i], 1e-4) << "A " << c.a << " vertex " << i;
        for (size_t i = 0; i < two.size(); ++i) EXPECT_NEAR(two[i], c.two[i], 1e-4) << "A " << c.a << " B " << c.b;
        // D_FIXED has no keys, so its one frame must come through unchanged whatever the
        // parameters are.
        EXPECT_EQ(Points(*mModel, "D_FIXED"), (std::vector<float>{1, 2, 3, 4}));
    }
}

TEST_F(Model2DTest, VerticesFollowParametersOnlyAtUpdate) {
    EXPECT_EQ(Points(*mModel, "D_ONE"), (std::vector<float>{20, 0, 30, 10}));  // defaults, at load
    mModel->setParamFloat("PARAM_A", 10);
    // The write has changed the parameter, but the vertices still show A = 0, the middle frame,
    // until the update.
    EXPECT_EQ(Points(*mModel, "D_ONE"), (std::vector<float>{20, 0, 30, 10}));
    mModel->update();
    EXPECT_EQ(Points(*mModel, "D_ONE"), (std::vector<float>{60, 0, 70, 40}));
}

TEST_F(Model2DTest, ParameterWritesBlendAndStayInRange) {
    Model2D& m = *mModel;
    int a = m.getParamIndex("PARAM_A");
    m.setParamFloat(a, 8);
    m.setParamFloat("PARAM_A", 4, 0.25f);  // 8 × 0.75 + 4 × 0.25
    EXPECT_FLOAT_EQ(m.getParamFloat(a), 7);
    // The weight scales the amount added: 7 + 4 * 0.5 = 9.
    m.addToParamFloat("PARAM_A", 4, 0.5f);
    EXPECT_FLOAT_EQ(m.getParamFloat(a), 9);
    m.multParamFloat(a, 2, 0.5f);  // 9 × (1 + (2 − 1) × 0.5)
    EXPECT_FLOAT_EQ(m.getParamFloat(a), 13.5f);
    // Without a weight the full amount counts: 13.5 + 100 would be 113.5, so the value is held at
    // 20. The multiplication by -5 then gives -100, held at -20.
    m.addToParamFloat(a, 100);
    EXPECT_FLOAT_EQ(m.getParamFloat(a), 20);  // held at its maximum
    m.multParamFloat("PARAM_A", -5);
    EXPECT_FLOAT_EQ(m.getParamFloat(a), -20);  // and at its minimum
    // Unknown ids and indices read 0 and write nothing.
    m.setParamFloat("PARAM_NONE", 3);
    m.setParamFloat(-1, 3);
    m.addToParamFloat(99, 3);
    EXPECT_FLOAT_EQ(m.getParamFloat("PARAM_NONE"), 0);
    EXPECT_FLOAT_EQ(m.getParamFloat(99), 0);
    // The rejected writes must not have landed on a real parameter, so PARAM_A still holds its
    // last value.
    EXPECT_FLOAT_EQ(m.getParamFloat(a), -20);
}

TEST_F(Model2DTest, SnapshotRoundTripsEveryParameterButNotOpacities) {
    Model2D& m = *mModel;
    m.loadParam();  // nothing saved yet: no change
    EXPECT_FLOAT_EQ(m.getParamFloat("PARAM_C"), 0.5f);
    EXPECT_FALSE(m.hasSavedParam());
    m.setParamFloat("PARAM_A", -3);
    m.setParamFloat("PARAM_B", 0.75f);
    m.saveParam();
    m.setParamFloat("PARAM_A", 12);
    m.setParamFloat("PARAM_B", 0);
    // PARAM_C was not written before the save. Its return to 0.5 shows that the snapshot takes the
    // whole set of parameters and not just the changed ones.
    m.setParamFloat("PARAM_C", -1);
    m.setPartsOpacity("PART_FACE", 0.5f);
    m.loadParam();
    EXPECT_FLOAT_EQ(m.getParamFloat("PARAM_A"), -3);
    EXPECT_FLOAT_EQ(m.getParamFloat("PARAM_B"), 0.75f);
    EXPECT_FLOAT_EQ(m.getParamFloat("PARAM_C"), 0.5f);
    // The opacity was changed after the save and stays at 0.5, because the snapshot holds
    // parameters only.
    EXPECT_FLOAT_EQ(m.getPartsOpacity("PART_FACE"), 0.5f);
    m.setParamFloat("PARAM_A", 1);
    m.loadParam();  // the snapshot is kept for the next restore
    EXPECT_FLOAT_EQ(m.getParamFloat("PARAM_A"), -3);
}

TEST_F(Model2DTest, PartsTexturesAndCountedDraws) {
    Model2D& m = *mModel;
    // Opacities are held in [0, 1], so 2 becomes 1 and -1 becomes 0. A write to an unknown part is
    // dropped, and reading that part gives 0.
    m.setPartsOpacity("PART_HAIR", 2);
    EXPECT_FLOAT_EQ(m.getPartsOpacity("PART_HAIR"), 1);
    m.setPartsOpacity(0, -1);
    EXPECT_FLOAT_EQ(m.getPartsOpacity(0), 0);
    m.setPartsOpacity("PART_NONE", 1);
    EXPECT_FLOAT_EQ(m.getPartsOpacity("PART_NONE"), 0);

    // The model is only asked to hand these pointers back, so the address of a local int is enough
    // to stand for a texture.
    int t0 = 0, t3 = 0;
    m.setTexture(0, &t0);
    m.setTexture(3, &t3);
    // The slot count is the highest slot set plus one. Slots 1 and 2 exist as empty ones between
    // the two textures, and reading slot 4, past the end, gives null too.
    EXPECT_EQ(m.getTextureSlotCount(), 4);
    EXPECT_EQ(m.getTexture(0), &t0);
    EXPECT_EQ(m.getTexture(1), nullptr);
    EXPECT_EQ(m.getTexture(3), &t3);
    EXPECT_EQ(m.getTexture(4), nullptr);
    m.setTexture(-1, &t0);
    // kMaxTextureSlots is itself the first index out of range. This call and the one with -1 each
    // log an error and leave the count at 4.
    m.setTexture(Model2D::kMaxTextureSlots, &t0);
    EXPECT_EQ(m.getTextureSlotCount(), 4);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Model2D.setTexture: no texture slot"), 2);

    EXPECT_EQ(m.getDrawCount(), 0);
    engine::Matrix4x4 a = engine::Matrix4x4::identity();
    a(0, 3) = 5;
    m.setMatrix(a);
    m.draw();
    engine::Matrix4x4 b = a;
    b(1, 1) = -2;
    m.setMatrix(b);
    // The matrix is recorded when draw() runs, so setting b does not change what the last draw
    // reports until the next draw.
    EXPECT_EQ(m.getLastDrawMatrix(), a);
    m.draw();
    EXPECT_EQ(m.getDrawCount(), 2);
    EXPECT_EQ(m.getLastDrawMatrix(), b);
}

// The draw list: the drawables with triangles, a bound texture and an opacity above 0, in file
// order, their deformed vertices through the drawing matrix; texture coordinates as given, or the
// vertex's place across the canvas (u = x / width, v = 1 - y / height).
TEST_F(Model2DTest, DrawingListsTheDrawnTrianglesThroughTheMatrix) {
    // One drawable for each way in or out of the list. D_UV and D_CANVAS are drawn; D_HIDDEN is
    // left out for its part's opacity 0, D_UNBOUND because slot 7 has no texture, and D_SHAPE
    // because it has no triangles. D_CANVAS and D_HIDDEN name no texture and so use slot 0.
    auto m = Model2D::loadModel(std::string(R"(model2d
{
  "canvas": {"width": 100, "height": 50},
  "parameters": [{"id": "P", "min": 0, "max": 1}],
  "parts": [{"id": "SHOWN", "opacity": 0.5}, {"id": "HIDDEN", "opacity": 0}],
  "drawables": [
    {"id": "D_UV", "part": "SHOWN", "texture": 1, "keys": [{"param": "P", "values": [0, 1]}],
     "frames": [[0, 0, 10, 0, 0, 10], [50, 0, 60, 0, 50, 10]],
     "uvs": [0.25, 0.75, 0.5, 0.75, 0.25, 1], "triangles": [0, 1, 2]},
    {"id": "D_CANVAS", "frames": [[0, 0, 100, 0, 100, 50, 50, 25]], "triangles": [0, 1, 2, 0, 2, 3]},
    {"id": "D_HIDDEN", "part": "HIDDEN", "frames": [[0, 0, 1, 0, 0, 1]], "triangles": [0, 1, 2]},
    {"id": "D_UNBOUND", "texture": 7, "frames": [[0, 0, 1, 0, 0, 1]], "triangles": [0, 1, 2]},
    {"id": "D_SHAPE", "frames": [[0, 0, 1, 0, 0, 1]]}
  ]
})"));
    ASSERT_NE(m, nullptr);
    int t0 = 0, t1 = 0;
    m->setTexture(0, &t0);
    m->setTexture(1, &t1);
    // D_CANVAS gives no uvs, so they come from its vertices on the 100 by 50 canvas: (0, 0)
    // becomes (0, 1), since v runs upwards, (100, 50) becomes (1, 0) and the centre (50, 25)
    // becomes (0.5, 0.5).
    EXPECT_EQ(std::vector<float>(m->getDrawableUvs(1).begin(), m->getDrawableUvs(1).end()),
              (std::vector<float>{0, 1, 1, 1, 1, 0, 0.5f, 0.5f}));
    EXPECT_TRUE(m->getDrawableTriangles(4).empty());
    EXPECT_FLOAT_EQ(m->getDrawableOpacity(0), 0.5f);
    EXPECT_FLOAT_EQ(m->getDrawableOpacity(1), 1) << "in no part";

    // Scale by 2, move x by 5 and z by -1.
    engine::Matrix4x4 mat = engine::Matrix4x4::identity();
    // Indices are row, then column, with the translation in column 3. A vertex (x, y) with z 0
    // therefore ends up at (2x + 5, 2y, -1).
    mat(0, 0) = mat(1, 1) = 2;
    mat(0, 3) = 5;
    mat(2, 3) = -1;
    m->setMatrix(mat);
    m->setParamFloat("P", 1);
    m->draw();
    ASSERT_EQ(m->getDrawList().size(), 2u);
    // P is already 1, but without an update the first frame is drawn: x 10 becomes 2 * 10 + 5 = 25
    // and y 10 becomes 20.
    EXPECT_EQ(m->getDrawList()[0].points, (std::vector<float>{5, 0, -1, 25, 0, -1, 5, 20, -1})) << "moved at the update only";
    m->update();
    m->draw();
    const std::vector<platform::DrawnMesh>& list = m->getDrawList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].drawable, 0);
    EXPECT_EQ(list[0].texture, &t1);
    EXPECT_FLOAT_EQ(list[0].opacity, 0.5f);
    // After the update the second frame is drawn, so x 50 becomes 105 and x 60 becomes 125.
    EXPECT_EQ(list[0].points, (std::vector<float>{105, 0, -1, 125, 0, -1, 105, 20, -1}));
    EXPECT_EQ(std::vector<float>(list[0].uvs.begin(), list[0].uvs.end()), (std::vector<float>{0.25f, 0.75f, 0.5f, 0.75f, 0.25f, 1}));
    EXPECT_EQ(std::vector<uint16_t>(list[0].triangles.begin(), list[0].triangles.end()), (std::vector<uint16_t>{0, 1, 2}));
    EXPECT_EQ(list[1].drawable, 1);
    EXPECT_EQ(list[1].texture, &t0);
    EXPECT_EQ(list[1].triangles.size(), 6u);
    // A part shown again comes back into the list; no texture takes it out.
    m->setPartsOpacity("HIDDEN", 1);
    // Emptying slot 0 takes out D_CANVAS and also D_HIDDEN, although its part now has opacity 1.
    // Only D_UV, which uses slot 1, is left.
    m->setTexture(0, nullptr);
    m->draw();
    ASSERT_EQ(m->getDrawList().size(), 1u);
    EXPECT_EQ(m->getDrawList()[0].drawable, 0);
}

// The bytes to load and a piece of the error text they must cause; the piece is searched for
// within the logged message.
struct NotAModel {
    std::string bytes;
    const char* reason;
};

// Puts the header line in front, so that a case can be about its JSON alone.
std::string Body(const std::string& json) { return "model2d\n" + json; }

TEST_F(Model2DTest, BytesThatAreNotAModelGiveNone) {
    const std::string canvas = R"("canvas": {"width": 10, "height": 10})";
    const NotAModel cases[] = {
        {"", "does not begin with \"model2d\""},
        {R"({"canvas": {"width": 10, "height": 10}})", "does not begin with \"model2d\""},
        {std::string("\x6d\x00\xff\x12", 4), "does not begin with \"model2d\""},
        {"model2d", "is not followed by a line end"},
        {"model2d {}", "is not followed by a line end"},
        {"model2d\n{\"canvas\": ", "the body is not JSON (line 1, column 12: unexpected end of text"},
        {"model2d\r\n[]", "the body is not a JSON object"},
        {Body("{}"), "\"canvas\" is missing"},
        {Body(R"({"version": 2, )" + canvas + "}"), "unsupported version 2"},
        {Body(R"({"canvas": {"width": 0, "height": 10}})"), "the canvas size is not positive"},
        {Body(R"({"canvas": {"width": 1e39, "height": 10}})"), "the canvas width is out of range"},
        {Body("{" + canvas + R"(, "parameters": {}})"), "\"parameters\" is not an array"},
        {Body("{" + canvas + R"(, "parameters": [{"min": 0, "max": 1}]})"), "parameter 0 has no \"id\" text"},
        {Body("{" + canvas + R"(, "parameters": [{"id": "P", "max": 1}]})"), "parameter \"P\": \"min\" is not a number"},
        {Body("{" + canvas + R"(, "parameters": [{"id": "P", "min": 2, "max": 1}]})"), "has \"min\" above \"max\""},
        {Body("{" + canvas + R"(, "parameters": [{"id": "P", "min": 0, "max": 1, "default": 2}]})"),
         "has its default outside its range"},
        {Body("{" + canvas + R"(, "parameters": [{"id": "P", "min": 0, "max": 1}, {"id": "P", "min": 0, "max": 1}]})"),
         "duplicate parameter id \"P\""},
        {Body("{" + canvas + R"(, "parts": [{"id": "Q", "opacity": 1.5}]})"), "has an opacity outside [0, 1]"},
        {Body("{" + canvas + R"(, "parts": [{"id": "Q"}, {"id": "Q"}]})"), "duplicate part id \"Q\""},
        {Body("{" + canvas + R"(, "drawables": [{"id": "D", "part": "Q", "frames": [[]]}]})"), "part Q is not a part"},
        {Body("{" + canvas + R"(, "drawables": [{"id": "D", "texture": 1.5, "frames": [[]]}]})"),
         "\"texture\" is not a texture slot"},
        {Body("{" + canvas + R"(, "drawables": [{"id": "D", "keys": [{"param": "P", "values": [0]}], "frames": [[]]}]})"),
         "key parameter P is not a parameter"},
        {Body("{" + canvas + R"(, "parameters": [{"id": "P", "min": 0, "max": 1}],
              "drawables": [{"id": "D", "keys": [{"param": "P", "values": [0, 0]}], "frames": [[], []]}]})"),
         "key values are not strictly increasing"},
        {Body("{" + canvas + R"(, "parameters": [{"id": "P", "min": 0, "max": 1}],
              "drawables": [{"id": "D", "keys": [{"param": "P", "values": [0, 1]}], "frames": [[]]}]})"),
         "drawable \"D\" needs 2 vertex frames"},
        {Body("{" + canvas + R"(, "parameters": [{"id": "P", "min": 0, "max": 1}],
              "drawables": [{"id": "D", "keys": [{"param": "P", "values": [0]}, {"param": "P", "values": [1]}],
                             "frames": [[]]}]})"),
         "key parameter P repeats"},
        {Body("{" + canvas + R"(, "drawables": [{"id": "D", "frames": [[1, 2, 3]]}]})"), "odd count of numbers"},
        {Body("{" + canvas + R"(, "parameters": [{"id": "P", "min": 0, "max": 1}],
              "drawables": [{"id": "D", "keys": [{"param": "P", "values": [0, 1]}], "frames": [[1, 2], [1, 2, 3, 4]]}]})"),
         "vertex frames differ in length"},
        {Body("{" + canvas + R"(, "drawables": [{"id": "D", "frames": [[1, "2"]]}]})"), "a vertex coordinate is not a number"},
        {Body("{" + canvas + R"(, "drawables": [{"id": "D", "frames": [[]]}, {"id": "D", "frames": [[]]}]})"),
         "duplicate drawable id \"D\""},
        {Body("{" + canvas + R"(, "hit_areas": [{"id": "H", "drawable": "D"}]})"), "hit area \"H\": D is not a drawable"},
        {Body("{" + canvas + R"(, "drawables": [{"id": "D", "frames": [[1, 2, 3, 4]], "uvs": [0, 0]}]})"),
         "drawable \"D\": \"uvs\" needs one pair per vertex (4 numbers)"},
        {Body("{" + canvas + R"(, "drawables": [{"id": "D", "frames": [[1, 2, 3, 4]], "uvs": [0, 0, "1", 1]}]})"),
         "a texture coordinate is not a number"},
        {Body("{" + canvas + R"(, "drawables": [{"id": "D", "frames": [[1, 2, 3, 4, 5, 6]], "triangles": [0, 1]}]})"),
         "\"triangles\" is not a list of index triples"},
        {Body("{" + canvas + R"(, "drawables": [{"id": "D", "frames": [[1, 2, 3, 4, 5, 6]], "triangles": [0, 1, 3]}]})"),
         "triangle index 3 is not a vertex"},
        {Body("{" + canvas + R"(, "drawables": [{"id": "D", "frames": [[1, 2, 3, 4, 5, 6]], "triangles": [0, 1, 1.5]}]})"),
         "triangle index 1.5 is not a vertex"},
    };
    for (const NotAModel& c : cases) {
        // The console is cleared for each case, because the two counts below expect exactly one
        // error and would otherwise include those of earlier cases.
        ClearConsole();
        EXPECT_EQ(Model2D::loadModel(c.bytes), nullptr) << c.bytes;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Model2D.loadModel: not a model, "), 1) << c.bytes;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.reason), 1) << c.bytes << "\nwanted: " << c.reason;
    }
    // A model of nothing but a canvas is a model; bytes work as text does.
    std::string minimal = Body("{" + canvas + "}");
    // The same content goes through the overload for raw bytes.
    std::vector<uint8_t> bytes(minimal.begin(), minimal.end());
    auto m = Model2D::loadModel(bytes);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getParamCount(), 0);
    // With no parameters and no drawables an update has nothing to do and must still work, and
    // index 0 then reads 0 like any unknown index.
    m->update();
    EXPECT_FLOAT_EQ(m->getParamFloat(0), 0);
}

}  // namespace
