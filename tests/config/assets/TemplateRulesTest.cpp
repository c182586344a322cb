// The view templates under data/Assets/ui keep to the rules of docs/templates.md, which the test
// reads from that page: every colour is a palette colour, in its one spelling; a picture with a
// sliced border is drawn sliced; a label that lies on one of the faces (a panel, a cell, a button)
// drawn in its own colours is in one of that face's inks, and each of those inks reads on the face
// as the draw check measures contrast; a coloured button stays that readable when disabled; and the
// faces' own pictures are in the palette's colours. A copy of a real template with one planted
// change fails the rule it breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/DrawAudit.h"
#include "support/SamplePictures.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using RulesJson = nlohmann::json;

fs::path RulesSource() {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    return source ? fs::path(source) : fs::current_path();
}

// A face the page names: its sprite, and the palette colours ("#RRGGBB") a label on it may have
// (none: a shape that carries no labels, or one a view tints).
struct RulesShape {
    std::string name;
    int64_t sprite = 0;
    std::string picture;  // the PNG under Assets/ its sprite draws
    std::string face;     // "#RRGGBB" of that picture's fill; "" when it has none
    std::set<std::string> labels;
};

struct RulesBook {
    std::map<std::string, std::string> palette;  // "#RRGGBB" -> its name
    std::map<std::string, std::string> byName;   // its name -> "#RRGGBB"
    std::vector<RulesShape> shapes;
    std::map<int64_t, std::string> sliced;  // sprites with a sliced border -> their description file
    std::vector<std::string> errors;        // what the page or the manifest get wrong
};

std::string RulesTrim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::vector<std::string> RulesCells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) cells.push_back(RulesTrim(cell));
    if (!cells.empty() && cells.back().empty()) cells.pop_back();
    return cells;
}

// The page's palette rows ("| `name` | `#RRGGBB` | ... |") and shape rows ("| `name` | sprite | its
// picture | `ink`, ... |"), and from the manifest the sprites that a description slices.
RulesBook ReadRulesBook(const fs::path& page, const fs::path& assets) {
    RulesBook book;
    const std::regex named("`([a-z][a-z0-9-]*)`");
    const std::regex hex("`(#[0-9A-F]{6})`");
    std::stringstream in(testsupport::ReadFile(page));
    std::vector<std::pair<RulesShape, std::string>> shapeRows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] != '|') continue;
        const std::vector<std::string> cells = RulesCells(line);
        std::smatch name, value;
        if (cells.size() < 3 || !std::regex_match(cells[0], name, named)) continue;
        if (std::regex_match(cells[1], value, hex)) {
            if (!book.palette.emplace(value[1], name[1]).second)
                book.errors.push_back("the palette names " + value[1].str() + " twice");
            if (!book.byName.emplace(name[1], value[1]).second)
                book.errors.push_back("the palette has two colours named " + name[1].str());
        } else if (cells.size() >= 4 && !cells[1].empty() && cells[1].find_first_not_of("0123456789") == std::string::npos) {
            RulesShape shape;
            shape.name = name[1];
            shape.sprite = std::stoll(cells[1]);
            shapeRows.emplace_back(shape, cells[3]);
        }
    }
    if (book.palette.empty()) book.errors.push_back("no palette rows in " + page.string());
    if (shapeRows.empty()) book.errors.push_back("no shape rows in " + page.string());
    for (auto& [shape, labels] : shapeRows) {
        for (std::sregex_iterator it(labels.begin(), labels.end(), named), end; it != end; ++it) {
            auto colour = book.byName.find((*it)[1]);
            if (colour == book.byName.end())
                book.errors.push_back("the shape " + shape.name + " names " + (*it)[1].str() + ", no palette colour");
            else
                shape.labels.insert(colour->second);
        }
        book.shapes.push_back(shape);
    }
    const RulesJson manifest = RulesJson::parse(testsupport::ReadFile(assets / "manifest.json"), nullptr, false);
    if (!manifest.is_object() || !manifest.contains("assets")) {
        book.errors.push_back("no manifest in " + assets.string());
        return book;
    }
    std::map<int64_t, std::string> files;
    for (const RulesJson& a : manifest["assets"]) {
        if (!a.contains("id") || !a["id"].is_number_integer() || !a.contains("file")) continue;
        files[a["id"].get<int64_t>()] = a["file"].get<std::string>();
    }
    for (const auto& [id, file] : files) {
        if (file.size() < 5 || file.compare(file.size() - 5, 5, ".json") != 0) continue;
        const RulesJson d = RulesJson::parse(testsupport::ReadFile(assets / file), nullptr, false);
        if (!d.is_object() || !d.contains("border") || !d.contains("image")) continue;
        for (const RulesJson& b : d["border"])
            if (b.is_number() && b.get<double>() > 0) {
                book.sliced[id] = file;
                break;
            }
    }
    for (RulesShape& shape : book.shapes) {
        auto file = files.find(shape.sprite);
        if (file == files.end()) {
            book.errors.push_back("the shape " + shape.name + "'s sprite " + std::to_string(shape.sprite) + " is not in the manifest");
            continue;
        }
        shape.picture = file->second;
        if (book.sliced.count(shape.sprite)) {
            const RulesJson d = RulesJson::parse(testsupport::ReadFile(assets / file->second), nullptr, false);
            shape.picture = d["image"].get<std::string>();
        }
        for (const testsupport::SamplePicture& p : testsupport::SamplePictures())
            if (p.file == shape.picture && (p.fill & 0xFF) != 0) {
                char fill[8];
                std::snprintf(fill, sizeof fill, "#%06X", p.fill >> 8);
                shape.face = fill;
            }
    }
    return book;
}

// The contrast each face's inks keep on it: the draw check's on the screen, 3:1, what the Web's
// accessibility guidelines ask of large text.
constexpr float kInkContrast = engine::DrawAudit::kTolerances.textContrast;

engine::Color RulesColour(const std::string& hex) {
    auto channel = [&](size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f; };
    return {channel(1), channel(3), channel(5), hex.size() == 9 ? channel(7) : 1.0f};
}

std::string RulesRatio(float ratio) {
    char s[32];
    std::snprintf(s, sizeof s, "%.2f:1", static_cast<double>(ratio));
    return s;
}

// Each face's inks against its colour, as the draw check measures contrast: a label in an ink the
// page allows on a face reads on it, "shape: why" for each that does not.
std::vector<std::string> FaceInkBreaches(const RulesBook& book) {
    std::vector<std::string> breaches;
    for (const RulesShape& shape : book.shapes) {
        if (shape.labels.empty()) continue;
        if (shape.face.empty()) {
            breaches.push_back(shape.name + ": carries labels but its picture has no fill to read them on");
            continue;
        }
        for (const std::string& ink : shape.labels) {
            const float ratio = engine::DrawAudit::ContrastRatio(RulesColour(shape.face), RulesColour(ink));
            if (ratio < kInkContrast)
                breaches.push_back(shape.name + ": its ink " + book.palette.at(ink) + " stands at " + RulesRatio(ratio) + " on its face " +
                                   shape.face + ", below " + RulesRatio(kInkContrast));
        }
    }
    return breaches;
}

// The one spelling of a colour: "#RRGGBB" opaque, "#RRGGBBAA" otherwise, upper-case hex.
bool RulesSpelled(const std::string& s) {
    static const std::regex one("#[0-9A-F]{6}([0-9A-F]{2})?");
    return std::regex_match(s, one) && !(s.size() == 9 && s.compare(7, 2, "FF") == 0);
}

bool RulesIsColourField(const std::string& key) {
    if (key.size() < 5) return false;
    std::string tail = key.substr(key.size() - 5);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == "color";
}

class RulesChecker {
public:
    RulesChecker(const RulesBook& book, std::string file) : mBook(book), mFile(std::move(file)) {
        for (const RulesShape& s : book.shapes) mShapes[s.sprite] = &s;
    }

    void Check(const RulesJson& root) {
        Colours(root, "", "");
        if (IsNode(root)) {
            std::vector<const RulesJson*> chain;
            Nodes(root, chain, root["name"].get<std::string>());
        }
    }

    std::vector<std::string> breaches;

private:
    void Breach(const std::string& where, const std::string& why) { breaches.push_back(mFile + ": " + where + ": " + why); }

    static bool IsNode(const RulesJson& j) {
        return j.is_object() && j.contains("name") && j["name"].is_string() && (j.contains("children") || j.contains("components"));
    }

    // Every colour field anywhere in the file, in nodes or not (a texture's fill too).
    void Colours(const RulesJson& j, const std::string& path, const std::string& kind) {
        if (j.is_array()) {
            for (const RulesJson& v : j) Colours(v, path, kind);
            return;
        }
        if (!j.is_object()) return;
        const std::string here = IsNode(j) ? (path.empty() ? "" : path + "/") + j["name"].get<std::string>() : path;
        const std::string type = j.contains("type") && j["type"].is_string() && j.contains("fields") ? j["type"].get<std::string>() : kind;
        for (const auto& [key, value] : j.items()) {
            if (!RulesIsColourField(key)) {
                Colours(value, here, type);
                continue;
            }
            const std::string at = (here.empty() ? "" : here + " ") + (type.empty() ? "" : type + " ") + key;
            if (!value.is_string() || !RulesSpelled(value.get<std::string>())) {
                Breach(at, "colour " + value.dump() + " is not spelled \"#RRGGBB\" or \"#RRGGBBAA\" (tools/template_colours.py respells it)");
                continue;
            }
            if (!mBook.palette.count(value.get<std::string>().substr(0, 7)))
                Breach(at, "colour " + value.get<std::string>() + " is not in the palette (docs/templates.md)");
        }
    }

    static const RulesJson* Component(const RulesJson& node, std::initializer_list<const char*> types) {
        if (!node.contains("components")) return nullptr;
        for (const RulesJson& c : node["components"])
            for (const char* t : types)
                if (c.value("type", std::string()) == t) return &c;
        return nullptr;
    }

    static bool HasGraphic(const RulesJson& node) {
        if (Component(node, {"Image", "RawImage"})) return true;
        if (node.contains("children"))
            for (const RulesJson& child : node["children"])
                if (HasGraphic(child)) return true;
        return false;
    }

    // The face a text lies on: the nearest graphic above it, when nothing drawn between them (an
    // earlier sibling's graphic, on the way up) may lie under the text instead; null otherwise.
    const RulesShape* FaceUnder(const RulesJson& node, const std::vector<const RulesJson*>& chain) const {
        const RulesJson* current = &node;
        for (auto up = chain.rbegin(); up != chain.rend(); ++up) {
            const RulesJson& parent = **up;
            for (const RulesJson& sibling : parent["children"]) {
                if (&sibling == current) break;
                if (HasGraphic(sibling)) return nullptr;
            }
            if (const RulesJson* graphic = Component(parent, {"Image", "RawImage"})) {
                if (graphic->value("type", std::string()) != "Image" || !graphic->contains("fields")) return nullptr;
                const RulesJson& fields = (*graphic)["fields"];
                if (!fields.contains("sprite") || !fields["sprite"].is_number_integer()) return nullptr;
                // A face that a view tints is not in its own colours.
                if (fields.contains("color") && fields["color"] != "#FFFFFF") return nullptr;
                auto shape = mShapes.find(fields["sprite"].get<int64_t>());
                return shape == mShapes.end() || shape->second->labels.empty() ? nullptr : shape->second;
            }
            current = &parent;
        }
        return nullptr;
    }

    // A button on a face whose labels are lighter than it (white on coral) keeps them readable
    // when disabled: its disabled tint is opaque, so the face darkens rather than fading to the
    // page under it, and the face so tinted still sets each light ink off.
    void DisabledLook(const RulesJson& node, const std::string& path) {
        const RulesJson* button = Component(node, {"Button"});
        const RulesJson* image = Component(node, {"Image"});
        if (!button || !image || !image->contains("fields")) return;
        const RulesJson& fields = (*image)["fields"];
        if (!fields.contains("sprite") || !fields["sprite"].is_number_integer()) return;
        if (fields.contains("color") && fields["color"] != "#FFFFFF") return;
        auto shape = mShapes.find(fields["sprite"].get<int64_t>());
        if (shape == mShapes.end() || shape->second->face.empty()) return;
        const engine::Color face = RulesColour(shape->second->face);
        std::vector<std::string> light;
        for (const std::string& ink : shape->second->labels)
            if (engine::DrawAudit::RelativeLuminance(RulesColour(ink)) > engine::DrawAudit::RelativeLuminance(face)) light.push_back(ink);
        if (light.empty()) return;
        const RulesJson* own = button->contains("fields") ? &(*button)["fields"] : nullptr;
        if (!own || !own->contains("disabledColor")) {
            Breach(path + " Button", "a button on the " + shape->second->name + " face with light labels and no disabledColor: disabled, it fades under them");
            return;
        }
        const RulesJson& tint = (*own)["disabledColor"];
        // (A colour spelled otherwise or off the palette is a breach of its own.)
        if (!tint.is_string() || !RulesSpelled(tint.get<std::string>()) || !mBook.palette.count(tint.get<std::string>().substr(0, 7))) return;
        if (tint.get<std::string>().size() != 7) {
            Breach(path + " Button", "disabledColor " + tint.get<std::string>() + " is translucent: disabled, the button fades under its labels");
            return;
        }
        const engine::Color t = RulesColour(tint.get<std::string>());
        const engine::Color dimmed{face.r * t.r, face.g * t.g, face.b * t.b, 1};
        for (const std::string& ink : light) {
            const float ratio = engine::DrawAudit::ContrastRatio(dimmed, RulesColour(ink));
            if (ratio < kInkContrast)
                Breach(path + " Button", "disabled, its face under disabledColor " + tint.get<std::string>() + " and its ink " + mBook.palette.at(ink) +
                                             " stand at " + RulesRatio(ratio));
        }
    }

    void Nodes(const RulesJson& node, std::vector<const RulesJson*>& chain, const std::string& path) {
        DisabledLook(node, path);
        if (node.contains("components")) {
            for (const RulesJson& c : node["components"]) {
                const std::string type = c.value("type", std::string());
                if (!c.contains("fields")) continue;
                const RulesJson& fields = c["fields"];
                if (type == "Image" && fields.contains("sprite") && fields["sprite"].is_number_integer()) {
                    const int64_t sprite = fields["sprite"].get<int64_t>();
                    auto sliced = mBook.sliced.find(sprite);
                    const std::string drawn = fields.value("type", std::string("Simple"));
                    if (sliced != mBook.sliced.end() && drawn != "Sliced")
                        Breach(path + " Image", "sprite " + std::to_string(sprite) + " (" + sliced->second +
                                                    ") has a sliced border but is drawn " + drawn);
                }
                // (A colour spelled otherwise or off the palette is a breach of its own.)
                if (type == "Text" && fields.contains("color") && fields["color"].is_string() &&
                    RulesSpelled(fields["color"].get<std::string>()) && mBook.palette.count(fields["color"].get<std::string>().substr(0, 7))) {
                    const RulesShape* face = FaceUnder(node, chain);
                    const std::string colour = fields["color"].get<std::string>().substr(0, 7);
                    if (face && !face->labels.count(colour)) {
                        std::string inks;
                        for (const std::string& ink : face->labels) inks += (inks.empty() ? "" : ", ") + mBook.palette.at(ink);
                        Breach(path + " Text", "a label in " + colour + " on the " + face->name + " face, whose labels are " + inks);
                    }
                }
            }
        }
        if (!node.contains("children")) return;
        chain.push_back(&node);
        for (const RulesJson& child : node["children"])
            Nodes(child, chain, path + "/" + child.value("name", std::string("?")));
        chain.pop_back();
    }

    const RulesBook& mBook;
    std::string mFile;
    std::map<int64_t, const RulesShape*> mShapes;
};

// Every breach of the rules by the JSON files under the folder, "file: where: why".
std::vector<std::string> TemplateBreaches(const RulesBook& book, const fs::path& folder, size_t* files = nullptr) {
    std::vector<std::string> breaches;
    std::vector<fs::path> paths;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".json") paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    for (const fs::path& p : paths) {
        const std::string name = fs::relative(p, folder).string();
        const RulesJson j = RulesJson::parse(testsupport::ReadFile(p), nullptr, false);
        if (j.is_discarded()) {
            breaches.push_back(name + ": not JSON");
            continue;
        }
        RulesChecker checker(book, name);
        checker.Check(j);
        breaches.insert(breaches.end(), checker.breaches.begin(), checker.breaches.end());
    }
    if (files) *files = paths.size();
    return breaches;
}

std::string RulesJoined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

const RulesBook& SampleRules() {
    static const RulesBook book = ReadRulesBook(RulesSource() / "docs" / "templates.md", RulesSource() / "data" / "Assets");
    return book;
}

TEST(TemplateRules, ThePagesPaletteAndShapesAreWholeAndTheShapesPicturesAreInThePalette) {
    const RulesBook& book = SampleRules();
    EXPECT_TRUE(book.errors.empty()) << RulesJoined(book.errors);
    // The faces that carry labels are the panel, the cell, the slot and the three buttons at least.
    std::set<int64_t> labelled;
    for (const RulesShape& s : book.shapes)
        if (!s.labels.empty()) labelled.insert(s.sprite);
    for (int64_t sprite : {19402, 19404, 19416, 19406, 19408, 19410}) EXPECT_TRUE(labelled.count(sprite)) << sprite;
    // Each shape's picture is drawn from the palette: its fill, and its rim, edge or stripes.
    std::map<std::string, const testsupport::SamplePicture*> pictures;
    for (const testsupport::SamplePicture& p : testsupport::SamplePictures()) pictures[p.file] = &p;
    using Shape = testsupport::SamplePicture::Shape;
    auto hex = [](uint32_t rgba) {
        char s[8];
        std::snprintf(s, sizeof s, "#%06X", rgba >> 8);
        return std::string(s);
    };
    for (const RulesShape& s : book.shapes) {
        SCOPED_TRACE(s.name + " (" + s.picture + ")");
        auto p = pictures.find(s.picture);
        ASSERT_NE(p, pictures.end()) << "no sample picture";
        const testsupport::SamplePicture& picture = *p->second;
        if ((picture.fill & 0xFF) != 0) {
            EXPECT_TRUE(book.palette.count(hex(picture.fill))) << "fill " << hex(picture.fill);
        }
        const bool inked = picture.shape == Shape::Panel || picture.shape == Shape::Button || picture.shape == Shape::Stripes ||
                           !picture.glyph.empty();
        if (inked) {
            EXPECT_TRUE(book.palette.count(hex(picture.ink))) << "ink " << hex(picture.ink);
        }
    }
}

TEST(TemplateRules, EachFacesInksReadOnIt) {
    const RulesBook& book = SampleRules();
    ASSERT_TRUE(book.errors.empty()) << RulesJoined(book.errors);
    EXPECT_TRUE(FaceInkBreaches(book).empty()) << RulesJoined(FaceInkBreaches(book));
    // Planted: the main button's face in the mid-tone coral it once had, on which its white and
    // cream labels stand at 2.9 and 2.8 to 1; and a pale green ink allowed on the cream panel.
    RulesBook planted = book;
    for (RulesShape& s : planted.shapes)
        if (s.sprite == 19406) s.face = "#E07B54";
        else if (s.sprite == 19402) s.labels.insert("#8DB580");
    planted.palette.emplace("#8DB580", "pale-sage");
    const std::vector<std::string> breaches = FaceInkBreaches(planted);
    ASSERT_EQ(breaches.size(), 3u) << RulesJoined(breaches);
    EXPECT_EQ(breaches[0], "panel: its ink pale-sage stands at 2.20:1 on its face #FFF8EE, below 3.00:1");
    EXPECT_EQ(breaches[1].rfind("button-main: its ink ", 0), 0u) << breaches[1];
    EXPECT_NE(RulesJoined(breaches).find("button-main: its ink white stands at 2.95:1 on its face #E07B54"), std::string::npos)
        << RulesJoined(breaches);
    EXPECT_NE(RulesJoined(breaches).find("button-main: its ink cream stands at 2.79:1"), std::string::npos) << RulesJoined(breaches);
}

TEST(TemplateRules, EveryTemplateKeepsToThePaletteItsSlicedPicturesAndItsFacesInks) {
    size_t files = 0;
    const std::vector<std::string> breaches = TemplateBreaches(SampleRules(), RulesSource() / "data" / "Assets" / "ui", &files);
    EXPECT_GT(files, 200u);
    EXPECT_TRUE(breaches.empty()) << breaches.size() << " breaches of docs/templates.md:\n" << RulesJoined(breaches);
}

// The fields of a component of the node at a path of names below the root; null when missing.
RulesJson* RulesFields(RulesJson& root, const std::vector<std::string>& path, const std::string& type) {
    RulesJson* at = &root;
    for (const std::string& name : path) {
        RulesJson* next = nullptr;
        if (at->contains("children"))
            for (RulesJson& child : (*at)["children"])
                if (child.value("name", std::string()) == name) next = &child;
        if (!next) return nullptr;
        at = next;
    }
    if (!at->contains("components")) return nullptr;
    for (RulesJson& c : (*at)["components"])
        if (c.value("type", std::string()) == type) return &c["fields"];
    return nullptr;
}

struct RulesPlant {
    std::vector<std::string> node;
    const char* component;
    const char* field;
    RulesJson value;
};

TEST(TemplateRules, APlantedChangeInACopyOfATemplateFailsTheRuleItBreaksAndANearOnePasses) {
    // A pop-up of the sample package: a panel with dark labels, plain buttons with dark labels
    // and a main button with a white one.
    const fs::path real = RulesSource() / "data" / "Assets" / "ui" / "UIBuyItemConfirm.json";
    const RulesJson original = RulesJson::parse(testsupport::ReadFile(real), nullptr, false);
    ASSERT_TRUE(original.is_object()) << real;
    const std::vector<std::string> panel{"Panel"}, panelLabel{"Panel", "CommonText"}, plainFace{"Panel", "ButtonMinus"},
        plainLabel{"Panel", "ButtonMinus", "ButtonMinusLabel"}, mainFace{"Panel", "Button"}, mainLabel{"Panel", "Button", "Text"};
    const struct {
        const char* what;
        std::vector<RulesPlant> plants;
        const char* breach;  // "" when it passes
    } cases[] = {
        {"a colour off the palette", {{panelLabel, "Text", "color", "#123456"}}, "colour #123456 is not in the palette"},
        {"a translucent colour off the palette", {{panel, "Image", "color", "#12345680"}}, "colour #12345680 is not in the palette"},
        {"the ink as numbers", {{panelLabel, "Text", "color", RulesJson::array({0.29, 0.204, 0.149, 1})}}, "is not spelled"},
        {"the ink in lower case", {{panelLabel, "Text", "color", "#4a3426"}}, "is not spelled"},
        {"the ink with an opaque alpha", {{panelLabel, "Text", "color", "#4A3426FF"}}, "is not spelled"},
        {"the panel stretched whole", {{panel, "Image", "type", "Simple"}}, "has a sliced border but is drawn Simple"},
        {"a white label on a plain button", {{plainLabel, "Text", "color", "#FFFFFF"}}, "a label in #FFFFFF on the button-plain face"},
        {"the ink on the main button", {{mainLabel, "Text", "color", "#4A3426"}}, "a label in #4A3426 on the button-main face"},
        {"a white label on the panel", {{panelLabel, "Text", "color", "#FFFFFF"}}, "a label in #FFFFFF on the panel face"},
        {"the main button with no disabled look", {{mainFace, "Button", "disabledColor", nullptr}}, "with light labels and no disabledColor"},
        {"the main button fading when disabled", {{mainFace, "Button", "disabledColor", "#D9D0C680"}}, "disabledColor #D9D0C680 is translucent"},
        // Near ones: the ink half transparent; a cream label on the main button; a white label on
        // a plain button that the view tints dark (the face is no longer in its own colours); the
        // main button dimmed in another opaque colour; a plain button, whose dark labels keep on
        // its faded face, with no disabled look of its own.
        {"the ink half transparent", {{panelLabel, "Text", "color", "#4A342680"}}, ""},
        {"a cream label on the main button", {{mainLabel, "Text", "color", "#FFF8EE"}}, ""},
        {"a white label on a tinted plain button", {{plainFace, "Image", "color", "#8A5A44"}, {plainLabel, "Text", "color", "#FFFFFF"}}, ""},
        {"the main button dimmed in another opaque colour", {{mainFace, "Button", "disabledColor", "#B9AFA4"}}, ""},
        {"a plain button with dark labels and no disabled look", {{plainFace, "Button", "disabledColor", nullptr}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RulesJson planted = original;
        for (const RulesPlant& p : c.plants) {
            RulesJson* fields = RulesFields(planted, p.node, p.component);
            ASSERT_NE(fields, nullptr) << "no " << p.component << " at " << p.node.back() << " in " << real;
            if (p.value.is_null()) {
                if (fields->is_object()) fields->erase(p.field);
            } else {
                (*fields)[p.field] = p.value;
            }
        }
        testsupport::TempDir dir;
        testsupport::WriteFile(dir / "UIBuyItemConfirm.json", planted.dump(1));
        const std::vector<std::string> breaches = TemplateBreaches(SampleRules(), dir.path());
        if (std::string(c.breach).empty()) {
            EXPECT_TRUE(breaches.empty()) << RulesJoined(breaches);
            continue;
        }
        ASSERT_EQ(breaches.size(), 1u) << RulesJoined(breaches);
        EXPECT_NE(breaches[0].find(c.breach), std::string::npos) << breaches[0];
        // The breach names the file and the node's path.
        std::string path = "UIBuyItemConfirm";
        for (const std::string& n : c.plants[0].node) path += "/" + n;
        EXPECT_EQ(breaches[0].rfind("UIBuyItemConfirm.json: " + path + " ", 0), 0u) << breaches[0];
    }
}

}  // namespace
