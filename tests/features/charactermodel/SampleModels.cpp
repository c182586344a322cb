#include "features/charactermodel/SampleModels.h"

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <sstream>
#include <tuple>

#include "features/charactermodel/Live2DComponent.h"

namespace testsupport {

namespace {

// ---- the heroine's figure. Her drawables are built from a few shapes, each as its key frames:
// a fan round a middle point or a band along a line, whose vertices move with the parameters that
// key them (the head turns with PARAM_ANGLE_X, the body with PARAM_BODY_ANGLE_X, eyes close,
// the mouth opens). Canvas units, y down; the canvas is 800 wide and 1000 high, her head at the
// top, cut at the waist.

struct Point {
    double x, y;
};
using Outline = std::vector<Point>;

constexpr double kPi = 3.14159265358979323846;

// n points round an ellipse, clockwise from its top.
Outline Ellipse(double cx, double cy, double rx, double ry, int n = 20) {
    Outline out;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        out.push_back({cx + rx * std::sin(a), cy - ry * std::cos(a)});
    }
    return out;
}

Outline Moved(Outline o, double dx, double dy = 0) {
    for (Point& p : o) {
        p.x += dx;
        p.y += dy;
    }
    return o;
}

// Squeezed towards the line y = `axis` by `open` (1 as drawn, 0 flat on the line).
Outline Squeezed(Outline o, double axis, double open) {
    for (Point& p : o) p.y = axis + (p.y - axis) * std::max(open, 0.04);
    return o;
}

// A mesh's vertices and triangles.
struct Mesh {
    std::vector<Point> vertices;
    std::vector<int> triangles;
};

// A fan: the outline's middle first, then the outline; star-shaped outlines only.
Mesh Fan(const Outline& o) {
    Mesh m;
    Point c{0, 0};
    for (const Point& p : o) {
        c.x += p.x / static_cast<double>(o.size());
        c.y += p.y / static_cast<double>(o.size());
    }
    m.vertices.push_back(c);
    m.vertices.insert(m.vertices.end(), o.begin(), o.end());
    const int n = static_cast<int>(o.size());
    for (int i = 0; i < n; ++i) m.triangles.insert(m.triangles.end(), {0, 1 + i, 1 + (i + 1) % n});
    return m;
}

// A band between two rails of as many points.
Mesh Band(const Outline& a, const Outline& b) {
    Mesh m;
    const int n = static_cast<int>(a.size());
    for (int i = 0; i < n; ++i) {
        m.vertices.push_back(a[static_cast<size_t>(i)]);
        m.vertices.push_back(b[static_cast<size_t>(i)]);
    }
    for (int i = 0; i + 1 < n; ++i) m.triangles.insert(m.triangles.end(), {2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 1, 2 * i + 3, 2 * i + 2});
    return m;
}

// A line of width `w` (tapering to `tip` of it at both ends) along the points.
Mesh Stroke(const Outline& line, double w, double tip = 0.3) {
    Outline a, b;
    const size_t n = line.size();
    for (size_t i = 0; i < n; ++i) {
        const Point& p = line[i];
        const Point& q = line[i + 1 < n ? i + 1 : i];
        const Point& r = line[i > 0 ? i - 1 : i];
        double dx = q.x - r.x, dy = q.y - r.y;
        const double len = std::max(std::hypot(dx, dy), 1e-6);
        dx /= len;
        dy /= len;
        const double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.5;
        const double half = w / 2 * (tip + (1 - tip) * std::sin(kPi * t));
        a.push_back({p.x - dy * half, p.y + dx * half});
        b.push_back({p.x + dy * half, p.y - dx * half});
    }
    return Band(a, b);
}

// Points along an ellipse's arc, from angle `from` to `to` (degrees, 0 at its top, clockwise).
Outline Arc(double cx, double cy, double rx, double ry, double from, double to, int n = 10) {
    Outline out;
    for (int i = 0; i < n; ++i) {
        const double a = (from + (to - from) * i / (n - 1)) * kPi / 180;
        out.push_back({cx + rx * std::sin(a), cy - ry * std::cos(a)});
    }
    return out;
}

struct FrameKey {
    const char* param;
    std::vector<double> values;
};

struct Figure {
    std::ostringstream drawables;
    bool first = true;

    // A drawable whose mesh is `shape` of its key values (the first key varying fastest).
    void Add(const std::string& id, const char* part, int texture, const std::vector<FrameKey>& keys,
             const std::function<Mesh(const std::vector<double>&)>& shape) {
        std::vector<std::vector<double>> combos{{}};
        for (const FrameKey& k : keys) {
            std::vector<std::vector<double>> next;
            // First key fastest: earlier keys vary within each value of a later one.
            for (double v : k.values)
                for (const std::vector<double>& c : combos) {
                    std::vector<double> with = c;
                    with.push_back(v);
                    next.push_back(with);
                }
            combos = next;
        }
        std::ostringstream frames;
        Mesh rest;
        for (size_t i = 0; i < combos.size(); ++i) {
            const Mesh m = shape(combos[i]);
            if (i == 0) rest = m;
            frames << (i ? ", " : "") << "[";
            for (size_t v = 0; v < m.vertices.size(); ++v)
                frames << (v ? ", " : "") << std::lround(m.vertices[v].x) << ", " << std::lround(m.vertices[v].y);
            frames << "]";
        }
        drawables << (first ? "" : ",\n") << "    {\"id\": \"" << id << "\"";
        first = false;
        if (part) drawables << ", \"part\": \"" << part << "\"";
        drawables << ", \"texture\": " << texture;
        if (!keys.empty()) {
            drawables << ", \"keys\": [";
            for (size_t k = 0; k < keys.size(); ++k) {
                drawables << (k ? ", " : "") << "{\"param\": \"" << keys[k].param << "\", \"values\": [";
                for (size_t v = 0; v < keys[k].values.size(); ++v) drawables << (v ? ", " : "") << keys[k].values[v];
                drawables << "]}";
            }
            drawables << "]";
        }
        drawables << ",\n     \"frames\": [" << frames.str() << "]";
        if (!rest.triangles.empty()) {
            drawables << ",\n     \"triangles\": [";
            for (size_t t = 0; t < rest.triangles.size(); ++t) drawables << (t ? ", " : "") << rest.triangles[t];
            drawables << "]";
        }
        drawables << "}";
    }

    // A rectangle the dress-up tests touches against, never drawn.
    void Reference(const std::string& id, double x1, double y1, double x2, double y2) {
        drawables << ",\n    {\"id\": \"" << id << "\", \"part\": \"PARTS_01_REF\", \"frames\": [[" << x1 << ", " << y1
                  << ", " << x2 << ", " << y1 << ", " << x2 << ", " << y2 << ", " << x1 << ", " << y2 << "]]}";
    }
};

// Her textures, slot by slot: the hair's three and their copies the step-by-step dye fades in
// (the slots the global value 172 names), then skin, shade, lashes, white, eyes, lips, blush,
// dress and brows. Each a small sheet of one colour.
const std::vector<std::pair<const char*, const char*>> kTextures = {
    {"texture_00", "#5A3828"},   {"texture_01", "#9A6A48"}, {"texture_02", "#C0507E"}, {"texture_03", "#5A3828"},
    {"texture_04", "#9A6A48"},   {"texture_05", "#C0507E"}, {"texture_06", "#F8DECB"}, {"texture_07", "#E7B49C"},
    {"texture_08", "#3A2430"},   {"texture_09", "#FFFFFF"}, {"texture_10", "#6F5A96"}, {"texture_11", "#E0868C"},
    {"texture_12", "#F08C8C66"}, {"texture_13", "#5F8FC0"}, {"texture_14", "#6A4634"}};

enum Slot { Hair = 0, HighLight = 1, Dye = 2, HairStep = 3, DyeStep = 5, Skin = 6, Shade = 7, Lash = 8, White = 9,
            Iris = 10, Lips = 11, Blush = 12, Dress = 13, Brow = 14 };

std::string BuildModel() {
    Figure f;
    const FrameKey turn{"PARAM_ANGLE_X", {-30, 30}};
    const FrameKey sway{"PARAM_BODY_ANGLE_X", {-10, 10}};
    const FrameKey breath{"PARAM_BREATH", {0, 1}};
    // How far a thing moves as the head turns: the features more than the face, the back hair the
    // other way.
    auto turned = [](double value, double reach) { return value / 30 * reach; };

    // Back hair, falling to the shoulders.
    f.Add("D_HAIR_BACK", "PARTS_01_HAIR_001", Hair, {turn}, [&](const std::vector<double>& k) {
        Outline o = Arc(400, 300, 200, 215, -90, 90, 13);
        for (const Point& p : Outline{{606, 420}, {622, 560}, {590, 650}, {520, 630}, {400, 600}, {280, 630}, {210, 650},
                                       {178, 560}, {194, 420}})
            o.push_back(p);
        return Fan(Moved(o, turned(k[0], -6)));
    });
    // The body: neck, dress, collar, then the hands of one pose or the other.
    f.Add("D_NECK", "PARTS_01_BODY", Skin, {sway}, [&](const std::vector<double>& k) {
        return Fan(Moved({{362, 430}, {438, 430}, {446, 630}, {354, 630}}, k[0]));
    });
    f.Add("D_NECK_SHADE", "PARTS_01_BODY", Shade, {turn}, [&](const std::vector<double>& k) {
        return Fan(Moved({{362, 455}, {438, 455}, {440, 490}, {400, 500}, {360, 490}}, turned(k[0], 4)));
    });
    f.Add("D_BODY", "PARTS_01_BODY", Dress, {sway, breath}, [&](const std::vector<double>& k) {
        const double lift = -8 * k[1];
        Outline o{{356, 540}, {400, 612}, {444, 540}, {560, 566 + lift}, {636, 610 + lift}, {668, 690}, {680, 1000},
                  {120, 1000}, {132, 690}, {164, 610 + lift}, {240, 566 + lift}};
        for (Point& p : o) p.x += k[0] * (1000 - p.y) / 460;
        return Fan(o);
    });
    for (int side : {-1, 1})
        f.Add(side < 0 ? "D_COLLAR_L" : "D_COLLAR_R", "PARTS_01_BODY", White, {sway}, [&, side](const std::vector<double>& k) {
            Outline o{{400 + side * 46.0, 538}, {400 + side * 112.0, 556}, {400 + side * 100.0, 610}, {400 + side * 6.0, 626}};
            return Fan(Moved(o, k[0] * 0.9));
        });
    f.Add("D_ARM_1", "PARTS_01_ARM_001", Skin, {sway}, [&](const std::vector<double>& k) {
        return Fan(Moved(Ellipse(400, 946, 76, 40, 16), k[0] * 0.2));
    });
    f.Add("D_ARM_2", "PARTS_01_ARM_002", Dress, {sway}, [&](const std::vector<double>& k) {
        return Fan(Moved({{640, 640}, {700, 660}, {726, 560}, {704, 500}, {664, 520}, {668, 600}}, k[0] * 0.5));
    });
    f.Add("D_ARM_2_HAND", "PARTS_01_ARM_002", Skin, {sway}, [&](const std::vector<double>& k) {
        return Fan(Moved(Ellipse(690, 476, 34, 40, 16), k[0] * 0.5));
    });

    // The face: an egg a little pointed at the chin.
    f.Add("D_FACE", "PARTS_01_FACE", Skin, {turn}, [&](const std::vector<double>& k) {
        Outline o;
        for (int i = 0; i < 28; ++i) {
            const double a = 2 * kPi * i / 28, ux = std::sin(a), uy = -std::cos(a);
            if (uy <= 0) o.push_back({400 + 150 * ux, 300 + 150 * uy});
            else o.push_back({400 + 150 * ux * (1 - 0.32 * uy * uy), 300 + 178 * uy});
        }
        return Fan(Moved(o, turned(k[0], 10)));
    });
    for (int side : {-1, 1}) {
        const std::string s = side < 0 ? "L" : "R";
        const double cx = 400 + side * 78;
        f.Add("D_CHEEK_" + s, (side < 0 ? "PARTS_01_CHEEK_L_001" : "PARTS_01_CHEEK_R_001"), Blush, {turn},
              [&, cx](const std::vector<double>& k) { return Fan(Moved(Ellipse(cx, 392, 36, 18, 16), turned(k[0], 18))); });
    }
    f.Add("D_NOSE", "PARTS_01_FACE", Shade, {turn}, [&](const std::vector<double>& k) {
        return Fan(Moved({{400, 350}, {408, 376}, {392, 376}}, turned(k[0], 22)));
    });
    // Eyes: white, iris, pupil, shine and the lash line, closing onto the line y = 326.
    for (int side : {-1, 1}) {
        const std::string s = side < 0 ? "L" : "R";
        const FrameKey open{side < 0 ? "PARAM_EYE_L_OPEN" : "PARAM_EYE_R_OPEN", {0, 1}};
        const double cx = 400 + side * 70;
        const std::string ball = "PARTS_01_EYE_BALL_" + s + "_001";
        auto eye = [&](const Outline& o, const std::vector<double>& k) {
            return Moved(Squeezed(o, 326, k[1]), turned(k[0], 20));
        };
        f.Add("D_EYE_WHITE_" + s, "PARTS_01_FACE", White, {turn, open},
              [&, cx](const std::vector<double>& k) { return Fan(eye(Ellipse(cx, 318, 40, 26, 20), k)); });
        f.Add("D_EYE_BALL_" + s, ball.c_str(), Iris, {turn, open},
              [&, cx](const std::vector<double>& k) { return Fan(eye(Ellipse(cx, 320, 21, 24, 16), k)); });
        f.Add("D_EYE_PUPIL_" + s, ball.c_str(), Lash, {turn, open},
              [&, cx](const std::vector<double>& k) { return Fan(eye(Ellipse(cx, 322, 9, 11, 12), k)); });
        f.Add("D_EYE_SHINE_" + s, ball.c_str(), White, {turn, open},
              [&, cx](const std::vector<double>& k) { return Fan(eye(Ellipse(cx + 8, 310, 6, 6, 10), k)); });
        f.Add("D_EYELINER_" + s, ("PARTS_01_EYE_" + s + "_001").c_str(), Lash, {turn, open}, [&, cx, side](const std::vector<double>& k) {
            Outline line = Arc(cx, 320, 44, 30, -80, 80, 12);
            // The wing at the outer corner.
            if (side < 0) line.insert(line.begin(), Point{cx - 52, 306});
            else line.push_back({cx + 52, 306});
            return Stroke(eye(line, k), 9, 0.4);
        });
        f.Add("D_BROW_" + s, ("PARTS_01_BROW_" + s + "_001").c_str(), Brow, {turn}, [&, cx](const std::vector<double>& k) {
            return Stroke(Moved(Arc(cx, 290, 40, 22, -70, 70, 9), turned(k[0], 20)), 10, 0.3);
        });
    }
    // The mouth: lips in a small smile, their inside showing as it opens.
    const FrameKey mouth{"PARAM_MOUTH_OPEN_Y", {0, 1}};
    f.Add("D_MOUTH", "PARTS_01_MOUTH_001", Lips, {turn, mouth}, [&](const std::vector<double>& k) {
        Outline o;
        for (int i = 0; i < 18; ++i) {
            const double a = 2 * kPi * i / 18, ux = std::sin(a), uy = -std::cos(a);
            const double rx = 30 - 6 * k[1], ry = 9 + 9 * k[1];
            o.push_back({400 + rx * ux, 424 + ry * uy + 4 * (1 - ux * ux) * (1 - k[1])});
        }
        return Fan(Moved(o, turned(k[0], 22)));
    });
    f.Add("D_MOUTH_INSIDE", "PARTS_01_MOUTH_001", Lash, {turn, mouth}, [&](const std::vector<double>& k) {
        return Fan(Moved(Squeezed(Ellipse(400, 427, 17, 11, 14), 427, k[1]), turned(k[0], 22)));
    });

    // Front hair: the side locks and the fringe (one of two), the highlight on the crown, and the
    // dye streak and the step-by-step overlays, which show only when the dress-up asks.
    for (int side : {-1, 1})
        f.Add(side < 0 ? "D_HAIR_SIDE_L" : "D_HAIR_SIDE_R", "PARTS_01_HAIR_001", Hair, {turn}, [&, side](const std::vector<double>& k) {
            Outline o{{400 + side * 120.0, 190}, {400 + side * 168.0, 250}, {400 + side * 176.0, 360}, {400 + side * 168.0, 470},
                      {400 + side * 146.0, 520}, {400 + side * 140.0, 430}, {400 + side * 130.0, 320}};
            return Fan(Moved(o, turned(k[0], 12)));
        });
    auto fringe = [&](bool parted) {
        return [&, parted](const std::vector<double>& k) {
            Outline o = Arc(400, 300, 172, 176, -84, 84, 13);
            const Outline tips = parted ? Outline{{548, 300}, {500, 236}, {470, 262}, {430, 196}, {400, 180}, {370, 196},
                                                   {330, 262}, {300, 236}, {252, 300}}
                                         : Outline{{552, 296}, {520, 228}, {490, 262}, {452, 214}, {420, 256}, {380, 212},
                                                   {340, 258}, {300, 222}, {262, 270}, {248, 300}};
            o.insert(o.end(), tips.begin(), tips.end());
            return Fan(Moved(o, turned(k[0], 14)));
        };
    };
    f.Add("D_BANGS_1", "PARTS_01_BANGS_001", Hair, {turn}, fringe(false));
    f.Add("D_BANGS_2", "PARTS_01_BANGS_002", Hair, {turn}, fringe(true));
    f.Add("D_HAIR_HIGHLIGHT", "PARTS_01_HAIR_001", HighLight, {turn}, [&](const std::vector<double>& k) {
        return Stroke(Moved(Arc(400, 300, 150, 150, -48, 48, 11), turned(k[0], 14)), 14, 0.2);
    });
    f.Add("D_HAIR_STEP", "PARTS_01_HAIR_000", HairStep, {turn}, fringe(false));
    for (auto [id, part, slot] : {std::tuple{"D_TIAORAN", "PARTS_01_TIAORAN_001", Dye}, {"D_TIAORAN_STEP", "PARTS_01_TIAORAN_000", DyeStep}})
        f.Add(id, part, slot, {turn}, [&](const std::vector<double>& k) {
            return Fan(Moved({{532, 236}, {560, 262}, {572, 380}, {560, 480}, {546, 500}, {548, 380}, {538, 280}}, turned(k[0], 12)));
        });

    // Where the dress-up's tools touch, by what they apply.
    for (int side : {-1, 1}) {
        const std::string s = side < 0 ? "L" : "R";
        const double cx = 400 + side * 70;
        f.Reference("D_REF.PT_EYELINER_" + s, cx - 44, 292, cx + 44, 340);
        f.Reference("D_REF.PT_EYEBALL_" + s, cx - 24, 296, cx + 24, 344);
        f.Reference("D_REF.PT_EYESHADOW_" + s, cx - 40, 282, cx + 40, 306);
        f.Reference("D_REF.PT_EYEBROW_" + s, cx - 42, 262, cx + 42, 292);
        f.Reference("D_REF.PT_MAKEUP_" + s, 400 + side * 78 - 36, 374, 400 + side * 78 + 36, 410);
        f.Reference("D_REF.PT_EARING_" + s, 400 + side * 160 - 16, 360, 400 + side * 160 + 16, 420);
    }
    f.Reference("D_REF.PT_MOUTH", 370, 410, 430, 440);
    f.Reference("D_REF.PT_HAIR", 230, 110, 570, 260);
    f.Reference("D_REF.PT_TIAORAN", 530, 236, 574, 500);
    f.Reference("D_REF.PT_NECKLACE", 340, 530, 460, 610);

    std::ostringstream model;
    model << R"(model2d
{
  "version": 1,
  "canvas": {"width": 800, "height": 1000},
  "parameters": [
    {"id": "PARAM_ANGLE_X", "min": -30, "max": 30},
    {"id": "PARAM_ANGLE_Y", "min": -30, "max": 30},
    {"id": "PARAM_ANGLE_Z", "min": -30, "max": 30},
    {"id": "PARAM_BODY_ANGLE_X", "min": -10, "max": 10},
    {"id": "PARAM_BREATH", "min": 0, "max": 1},
    {"id": "PARAM_EYE_L_OPEN", "min": 0, "max": 1, "default": 1},
    {"id": "PARAM_EYE_R_OPEN", "min": 0, "max": 1, "default": 1},
    {"id": "PARAM_EYE_BALL_X", "min": -1, "max": 1},
    {"id": "PARAM_EYE_BALL_Y", "min": -1, "max": 1},
    {"id": "PARAM_MOUTH_OPEN_Y", "min": 0, "max": 1},
    {"id": "PARAM_MOUTH_FORM", "min": -1, "max": 1}
  ],
  "parts": [
    {"id": "PARTS_01_HAIR_001"}, {"id": "PARTS_01_HAIR_000", "opacity": 0},
    {"id": "PARTS_01_BODY"}, {"id": "PARTS_01_ARM_001"}, {"id": "PARTS_01_ARM_002"},
    {"id": "PARTS_01_FACE"},
    {"id": "PARTS_01_CHEEK_L_001"}, {"id": "PARTS_01_CHEEK_R_001"},
    {"id": "PARTS_01_EYE_BALL_L_001"}, {"id": "PARTS_01_EYE_BALL_R_001"},
    {"id": "PARTS_01_EYE_L_001"}, {"id": "PARTS_01_EYE_R_001"},
    {"id": "PARTS_01_EYE_SHADOW_L_001"}, {"id": "PARTS_01_EYE_SHADOW_R_001"},
    {"id": "PARTS_01_BROW_L_001"}, {"id": "PARTS_01_BROW_R_001"},
    {"id": "PARTS_01_MOUTH_001"},
    {"id": "PARTS_01_NECKLACE_001"}, {"id": "PARTS_01_EARING_L_001"}, {"id": "PARTS_01_EARING_R_001"},
    {"id": "PARTS_01_BANGS_001"}, {"id": "PARTS_01_BANGS_002", "opacity": 0},
    {"id": "PARTS_01_TIAORAN_001", "opacity": 0}, {"id": "PARTS_01_TIAORAN_000", "opacity": 0},
    {"id": "PARTS_01_REF", "opacity": 0}
  ],
  "drawables": [
)" << f.drawables.str() << R"(
  ],
  "hit_areas": [{"id": "HitArea_Head", "drawable": "D_FACE"}]
}
)";
    return model.str();
}

const char* kSettings = R"({
  "model": "NvZhu.moc",
  "textures": ["NvZhu.1024/texture_00.png", "NvZhu.1024/texture_01.png", "NvZhu.1024/texture_02.png",
               "NvZhu.1024/texture_03.png", "NvZhu.1024/texture_04.png", "NvZhu.1024/texture_05.png",
               "NvZhu.1024/texture_06.png", "NvZhu.1024/texture_07.png", "NvZhu.1024/texture_08.png",
               "NvZhu.1024/texture_09.png", "NvZhu.1024/texture_10.png", "NvZhu.1024/texture_11.png",
               "NvZhu.1024/texture_12.png", "NvZhu.1024/texture_13.png", "NvZhu.1024/texture_14.png"],
  "motions": {
    "idle": [{"file": "motions/Idle_01.mtn", "fade_in": 500, "fade_out": 500}]
  },
  "expressions": [{"name": "f01", "file": "F01.exp.json"}],
  "init_parts_visible": [{"id": "PARTS_01_ARM_001", "val": 1}, {"id": "PARTS_01_ARM_002", "val": 0}],
  "hit_areas": [{"id": "HitArea_Head", "name": "head"}],
  "init_param": [{"id": "PARAM_MOUTH_FORM", "val": 0.5}],
  "layout": {"center_x": 0, "y": 0.1, "width": 2.2}
}
)";

const char* kExpression = R"({
  "fade_in": 500,
  "fade_out": 500,
  "params": [
    {"id": "PARAM_MOUTH_FORM", "val": 1, "calc": "set"},
    {"id": "PARAM_EYE_L_OPEN", "val": 0.8, "calc": "mult"},
    {"id": "PARAM_EYE_R_OPEN", "val": 0.8, "calc": "mult"}
  ]
}
)";

const char* kMotion = R"({
  "duration": 3000,
  "loop": true,
  "curves": [
    {"param": "PARAM_ANGLE_X", "keys": [[0, 0], [1500, 10], [3000, 0]]},
    {"param": "PARAM_BODY_ANGLE_X", "keys": [[0, 0], [1500, 3], [3000, 0]]}
  ]
}
)";

// The object template of asset 118 (the talking heroine, asset 2844, has one like it); its files
// are built-in resources under Live2D/NvZhu/.
const char* kTemplate = R"({
  "name": "NvZhu",
  "components": [{"type": "Live2DComponent", "fields": {
    "m_ModelMoc": {"resource": "Live2D/NvZhu/NvZhu.moc"},
    "m_ModelJson": {"resource": "Live2D/NvZhu/NvZhu.model.json"},
    "m_Textures": TEXTURES,
    "m_Expressions": [{"resource": "Live2D/NvZhu/F01.exp.json"}],
    "m_Motions": [{"resource": "Live2D/NvZhu/Idle_01.mtn"}],
    "m_Physics": null
  }}]
}
)";

// The talking heroine (asset 2844): the same model under the talk model's name, so that it is
// told apart (its arms take turns), with the same settings and files and the motions of the blog
// and the stage results.
const char* kTalkTemplate = R"({
  "name": "NvZhuTalk",
  "components": [{"type": "Live2DComponent", "fields": {
    "m_ModelMoc": {"resource": "Live2D/NvZhu/NvZhuTalk.moc"},
    "m_ModelJson": {"resource": "Live2D/NvZhu/NvZhu.model.json"},
    "m_Textures": TEXTURES,
    "m_Expressions": [{"resource": "Live2D/NvZhu/F01.exp.json"}],
    "m_Motions": [{"resource": "Live2D/NvZhu/Idle_01.mtn"}, {"resource": "Live2D/NvZhu/weibo_nvzhu.mtn"},
                  {"resource": "Live2D/NvZhu/shengli_nvzhutalk.mtn"}, {"resource": "Live2D/NvZhu/shibai_nvzhutalk.mtn"}],
    "m_Physics": null
  }}]
}
)";

}  // namespace

std::string Scramble(std::string bytes) {
    for (char& b : bytes) b = static_cast<char>(static_cast<uint8_t>(b) ^ client::Live2DComponent::XOR_BYTE);
    return bytes;
}

const std::string& SampleModelText() {
    static const std::string text = BuildModel();
    return text;
}

std::vector<std::string> SampleModelTextures() {
    std::vector<std::string> names;
    for (const auto& [name, colour] : kTextures) names.emplace_back(name);
    return names;
}

namespace {

// A template with its texture list in place.
std::string WithTextures(std::string tmpl) {
    std::string list = "[";
    for (const auto& [name, colour] : kTextures)
        list += std::string(list.size() > 1 ? ",\n                   " : "") + "{\"resource\": \"Live2D/NvZhu/" + name + "\"}";
    list += "]";
    tmpl.replace(tmpl.find("TEXTURES"), 8, list);
    return tmpl;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> SampleModelFiles() {
    const std::string moc = Scramble(SampleModelText());
    const std::string dir = "Assets/live2d/nvzhu/";
    std::vector<std::pair<std::string, std::string>> files = {
            {dir + "NvZhu.moc.bytes", moc},
            {dir + "NvZhuTalk.moc.bytes", moc},
            {dir + "NvZhu.model.json", kSettings},
            {dir + "F01.exp.json", kExpression},
            {dir + "motions/Idle_01.mtn", kMotion},
            // The motions the blog and the stage results play on her: the idle sway under their names.
            {dir + "motions/weibo_nvzhu.mtn", kMotion},
            {dir + "motions/shengli_nvzhutalk.mtn", kMotion},
            {dir + "motions/shibai_nvzhutalk.mtn", kMotion},
            {dir + "NvZhu.json", WithTextures(kTemplate)},
            {dir + "NvZhuTalk.json", WithTextures(kTalkTemplate)}};
    for (const auto& [name, colour] : kTextures)
        files.emplace_back(dir + "NvZhu.1024/" + name + ".json", std::string("{\"name\": \"") + name +
                                                                     "\", \"width\": 128, \"height\": 128, \"color\": \"" +
                                                                     colour + "\"}\n");
    return files;
}

void WriteSampleModels(const std::string& packageFolder) {
    // A file whose bytes are right already is left alone (two build trees may write one package).
    for (const auto& [name, bytes] : SampleModelFiles()) {
        std::filesystem::path path = std::filesystem::path(packageFolder) / name;
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) {
            std::ifstream in(path, std::ios::binary);
            const std::string held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (held == bytes) continue;
        }
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
}

}  // namespace testsupport
