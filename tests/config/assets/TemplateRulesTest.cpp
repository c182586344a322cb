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
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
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
    std::set<std::string> tints;  // for a shape a view tints: the colours its picture's row names
};

// A row of the page's "Where a view departs": a view held to another measure of one rule, for the
// objects below its root that the row's patterns name ('*' stands for any run of characters).
struct RulesDeparture {
    std::string view;  // the template's path under ui/ without ".json"
    std::string rule;  // "text sizes", "button height", "backdrop" or "star colours"
    std::vector<std::string> objects;  // none: every object of the view
    int least = 0, most = 0;           // text sizes: the range; button height: the least (least)
    std::set<std::string> tints;       // star colours
    std::string row;                   // as the page writes it
};

struct RulesBook {
    std::map<std::string, std::string> palette;  // "#RRGGBB" -> its name
    std::map<std::string, std::string> byName;   // its name -> "#RRGGBB"
    std::vector<RulesShape> shapes;
    std::set<std::string> backdrops;        // the colours the palette gives pop-ups' backdrops
    std::vector<RulesDeparture> departures;
    std::map<int64_t, std::string> sliced;  // sprites with a sliced border -> their description file
    std::vector<std::string> errors;        // what the page or the manifest get wrong

    const RulesShape* Shape(const std::string& name) const {
        for (const RulesShape& s : shapes)
            if (s.name == name) return &s;
        return nullptr;
    }
};

// Whether a path matches a pattern in which '*' stands for any run of characters, '/' too.
bool RulesGlob(const std::string& pattern, const std::string& path) {
    size_t p = 0, s = 0, star = std::string::npos, mark = 0;
    while (s < path.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = s;
        } else if (p < pattern.size() && pattern[p] == path[s]) {
            ++p;
            ++s;
        } else if (star != std::string::npos) {
            p = star + 1;
            s = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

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
    const std::regex view("`([A-Za-z0-9_./-]+)`");
    const std::regex quoted("`([^`]+)`");
    const std::regex range("([0-9]+) to ([0-9]+)");
    std::stringstream in(testsupport::ReadFile(page));
    std::vector<std::pair<RulesShape, std::pair<std::string, std::string>>> shapeRows;  // picture, labels
    std::vector<std::pair<RulesDeparture, std::string>> departureRows;                 // allows
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] != '|') continue;
        const std::vector<std::string> cells = RulesCells(line);
        std::smatch name, value;
        if (cells.size() >= 5 && std::regex_match(cells[0], name, view) &&
            (cells[1] == "text sizes" || cells[1] == "button height" || cells[1] == "backdrop" || cells[1] == "star colours")) {
            RulesDeparture d;
            d.view = name[1];
            d.rule = cells[1];
            d.row = line;
            for (std::sregex_iterator it(cells[2].begin(), cells[2].end(), quoted), end; it != end; ++it) d.objects.push_back((*it)[1]);
            departureRows.emplace_back(d, cells[3]);
            continue;
        }
        if (cells.size() < 3 || !std::regex_match(cells[0], name, named)) continue;
        if (std::regex_match(cells[1], value, hex)) {
            if (!book.palette.emplace(value[1], name[1]).second)
                book.errors.push_back("the palette names " + value[1].str() + " twice");
            if (!book.byName.emplace(name[1], value[1]).second)
                book.errors.push_back("the palette has two colours named " + name[1].str());
            if (cells[2].find("backdrop") != std::string::npos) book.backdrops.insert(value[1]);
        } else if (cells.size() >= 4 && !cells[1].empty() && cells[1].find_first_not_of("0123456789") == std::string::npos) {
            RulesShape shape;
            shape.name = name[1];
            shape.sprite = std::stoll(cells[1]);
            shapeRows.push_back({shape, {cells[2], cells[3]}});
        }
    }
    if (book.palette.empty()) book.errors.push_back("no palette rows in " + page.string());
    if (shapeRows.empty()) book.errors.push_back("no shape rows in " + page.string());
    if (book.backdrops.empty()) book.errors.push_back("no palette colour is a backdrop in " + page.string());
    // The palette colours a cell names, each; an error for a name the palette lacks.
    auto colours = [&](const std::string& cell, const std::string& who) {
        std::set<std::string> out;
        for (std::sregex_iterator it(cell.begin(), cell.end(), named), end; it != end; ++it) {
            auto colour = book.byName.find((*it)[1]);
            if (colour == book.byName.end())
                book.errors.push_back(who + " names " + (*it)[1].str() + ", no palette colour");
            else
                out.insert(colour->second);
        }
        return out;
    };
    for (auto& [shape, columns] : shapeRows) {
        shape.labels = colours(columns.second, "the shape " + shape.name);
        // A shape a view tints holds its images to the colours its picture names ("to tint
        // (`honey` when earned, `fog` when not)"); the others name their picture's own colours.
        if (columns.first.find("to tint") != std::string::npos)
            shape.tints = colours(columns.first.substr(columns.first.find("to tint")), "the shape " + shape.name);
        book.shapes.push_back(shape);
    }
    for (auto& [d, allows] : departureRows) {
        std::smatch m;
        if (d.rule == "text sizes" && std::regex_search(allows, m, range)) {
            d.least = std::stoi(m[1]);
            d.most = std::stoi(m[2]);
        } else if (d.rule == "button height" && !allows.empty() && allows.find_first_not_of("0123456789") == std::string::npos) {
            d.least = std::stoi(allows);
        } else if (d.rule == "star colours") {
            d.tints = colours(allows, "the departure of " + d.view);
        } else if (!(d.rule == "backdrop" && allows == "none")) {
            book.errors.push_back("the departure of " + d.view + " from the " + d.rule + " allows \"" + allows + "\", which the test cannot read");
            continue;
        }
        if (d.rule == "star colours" && d.tints.empty()) book.errors.push_back("the departure of " + d.view + " from the star colours names none");
        book.departures.push_back(d);
    }
    for (const char* needed : {"panel", "star"})
        if (!book.Shape(needed)) book.errors.push_back(std::string("no shape row of the ") + needed + " in " + page.string());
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

// The measures the page's layout rules give.
constexpr int kLeastText = 27, kMostText = 48;  // a text's size, in design pixels
constexpr int kEngineTextSize = 14;              // what a text that sets no size draws at
constexpr int kEngineLeastFit = 10;              // what a text that fits itself shrinks to, unless it says
constexpr int kLeastButton = 72;                 // a button's height: the draw check's least press area (24 dp)
constexpr int kDimmest = 0x66, kDarkest = 0xE6;  // a backdrop's alpha
constexpr double kDesignWidth = 1080, kDesignHeight = 1920;

// A rectangle as its parent of the given size lays it out: its corners from the parent's centre.
struct RulesBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
};

RulesBox RulesLaidOut(const RulesJson& node, double parentWidth, double parentHeight) {
    const RulesJson rect = node.contains("rect") && node["rect"].is_object() ? node["rect"] : RulesJson::object();
    auto pair = [&](const char* key, double x, double y) {
        const RulesJson v = rect.value(key, RulesJson::array({x, y}));
        return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() ? std::pair{v[0].get<double>(), v[1].get<double>()}
                                                                                       : std::pair{x, y};
    };
    const auto [sx, sy] = pair("sizeDelta", 100, 100);
    const auto [minX, minY] = pair("anchorMin", 0.5, 0.5);
    const auto [maxX, maxY] = pair("anchorMax", 0.5, 0.5);
    const auto [px, py] = pair("pivot", 0.5, 0.5);
    const auto [ax, ay] = pair("anchoredPosition", 0, 0);
    const double w = sx + (maxX - minX) * parentWidth, h = sy + (maxY - minY) * parentHeight;
    const double pivotX = (minX + (maxX - minX) * px - 0.5) * parentWidth + ax;
    const double pivotY = (minY + (maxY - minY) * py - 0.5) * parentHeight + ay;
    return {pivotX - px * w, pivotY - py * h, pivotX - px * w + w, pivotY - py * h + h};
}

// A text of one sign (ASCII punctuation, or an arrow, a mark or a symbol of U+2000 to U+2BFF: ←,
// <, +, ⚖) is a mark the font draws as a picture would be, not a text to read.
bool RulesIsMark(const std::string& text) {
    if (text.size() == 1) return std::ispunct(static_cast<unsigned char>(text[0])) != 0;
    if (text.size() != 3 || (static_cast<unsigned char>(text[0]) & 0xF0) != 0xE0) return false;
    const uint32_t c = ((static_cast<unsigned char>(text[0]) & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[1]) & 0x3Fu) << 6) |
                       (static_cast<unsigned char>(text[2]) & 0x3Fu);
    return c >= 0x2000 && c <= 0x2BFF;
}

class RulesChecker {
public:
    // `used`, one flag per departure of the book: set for each that excused a breach.
    RulesChecker(const RulesBook& book, std::string file, std::vector<bool>* used = nullptr)
        : mBook(book), mFile(std::move(file)), mView(mFile.substr(0, mFile.size() - 5)), mUsed(used) {
        for (const RulesShape& s : book.shapes) mShapes[s.sprite] = &s;
    }

    void Check(const RulesJson& root) {
        Colours(root, "", "");
        if (IsNode(root)) {
            const RulesBox box = RulesLaidOut(root, kDesignWidth, kDesignHeight);
            // A view's own template lies at the top of the folder; cells, icons and pieces below.
            if (mView.find('/') == std::string::npos) Backdrop(root, box);
            std::vector<const RulesJson*> chain;
            Nodes(root, chain, root["name"].get<std::string>(), box.width(), box.height());
        }
    }

    std::vector<std::string> breaches;

private:
    void Breach(const std::string& where, const std::string& why) { breaches.push_back(mFile + ": " + where + ": " + why); }

    // The page's departure of this view from the rule for the object at `path` (its path below the
    // view's root), marked used; null when the view keeps the rule there.
    const RulesDeparture* Departure(const std::string& rule, const std::string& path) {
        const size_t slash = path.find('/');
        const std::string below = slash == std::string::npos ? "" : path.substr(slash + 1);
        for (size_t i = 0; i < mBook.departures.size(); ++i) {
            const RulesDeparture& d = mBook.departures[i];
            if (d.view != mView || d.rule != rule) continue;
            bool named = d.objects.empty();
            for (const std::string& pattern : d.objects) named = named || RulesGlob(pattern, below);
            if (!named) continue;
            if (mUsed && i < mUsed->size()) (*mUsed)[i] = true;
            return &d;
        }
        return nullptr;
    }

    static std::string RulesHexOf(const RulesJson& fields) {
        return fields.contains("color") && fields["color"].is_string() ? fields["color"].get<std::string>() : "#FFFFFF";
    }

    // A pop-up, to this test, is a view whose root holds a panel window near its middle, no larger
    // than the screen, and no Back button of its own outside the window (a screen's way out); its
    // first child is then its dim backdrop.
    void Backdrop(const RulesJson& root, const RulesBox& box) {
        if (!root.contains("children") || !root["children"].is_array() || root["children"].empty()) return;
        const RulesShape* panel = mBook.Shape("panel");
        if (!panel) return;
        const RulesJson& children = root["children"];
        std::vector<const RulesJson*> windows;
        for (const RulesJson& child : children) {
            const RulesJson* image = Component(child, {"Image"});
            if (!image || !image->contains("fields") || (*image)["fields"].value("sprite", RulesJson()) != panel->sprite) continue;
            const RulesBox w = RulesLaidOut(child, box.width(), box.height());
            const bool middle = std::abs((w.x0 + w.x1) / 2) <= 100 && std::abs((w.y0 + w.y1) / 2) <= 100;
            const bool within = w.width() <= box.width() && w.height() <= box.height() && (w.width() < box.width() || w.height() < box.height());
            if (middle && within) windows.push_back(&child);
        }
        if (windows.empty()) return;
        std::function<bool(const RulesJson&)> back = [&](const RulesJson& node) {
            if (std::find(windows.begin(), windows.end(), &node) != windows.end()) return false;
            std::string name = node.value("name", std::string());
            for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            if (name.find("back") != std::string::npos && Component(node, {"Button"})) return true;
            if (node.contains("children"))
                for (const RulesJson& child : node["children"])
                    if (back(child)) return true;
            return false;
        };
        for (size_t i = 1; i < children.size(); ++i)
            if (back(children[i])) return;
        const std::string name = root["name"].get<std::string>();
        if (Departure("backdrop", name)) return;
        const RulesJson& first = children[0];
        const std::string at = name + "/" + first.value("name", std::string("?"));
        if (std::find(windows.begin(), windows.end(), &first) != windows.end()) {
            Breach(at + " Image", "a pop-up starts with its window, without the dim backdrop under it: the screen behind reads as live");
            return;
        }
        const RulesJson* image = Component(first, {"Image"});
        const RulesJson fields = image && image->contains("fields") ? (*image)["fields"] : RulesJson::object();
        const std::string colour = RulesHexOf(fields);
        std::string why;
        if (!image) why = "it draws nothing";
        else if (fields.contains("sprite") && !fields["sprite"].is_null()) why = "it is a picture (sprite " + fields["sprite"].dump() + "), not a shade";
        else if (!RulesSpelled(colour) || !mBook.backdrops.count(colour.substr(0, 7))) why = "its colour " + colour + " is no backdrop's";
        else if (colour.size() != 9 || std::stoi(colour.substr(7), nullptr, 16) < kDimmest || std::stoi(colour.substr(7), nullptr, 16) > kDarkest)
            why = "its colour " + colour + " is not a dim shade (alpha 66 to E6)";
        else {
            const RulesBox b = RulesLaidOut(first, box.width(), box.height());
            const RulesJson rect = first.value("rect", RulesJson::object());
            const bool stretched = rect.value("anchorMin", RulesJson()) == RulesJson::array({0, 0}) &&
                                   rect.value("anchorMax", RulesJson()) == RulesJson::array({1, 1}) && b.width() >= box.width() &&
                                   b.height() >= box.height();
            if (!stretched && (b.width() < 2000 || b.height() < 2000)) why = "it covers " + std::to_string(static_cast<int>(b.width())) + " x " +
                                                                             std::to_string(static_cast<int>(b.height())) + ", not the screen";
        }
        if (!why.empty()) Breach(at + (image ? " Image" : ""), "a pop-up starts with its dim backdrop over the screen behind, and " + why);
    }

    // A text is 27 to 48 (the largest size it fits itself to, when it does, and the least it
    // shrinks to no smaller than 27), or a one-sign mark.
    void TextSize(const RulesJson& text, const std::string& path) {
        const RulesJson fields = text.contains("fields") && text["fields"].is_object() ? text["fields"] : RulesJson::object();
        if (fields.contains("text") && fields["text"].is_string() && RulesIsMark(fields["text"].get<std::string>())) return;
        const bool fits = fields.value("resizeTextForBestFit", false) == true;
        const char* key = fits ? "resizeTextMaxSize" : "fontSize";
        const bool set = fields.contains(key) && fields[key].is_number();
        const int size = set ? fields[key].get<int>() : fits ? 40 : kEngineTextSize;
        const bool leastSet = fields.contains("resizeTextMinSize") && fields["resizeTextMinSize"].is_number();
        const int shrinks = !fits ? kLeastText : leastSet ? fields["resizeTextMinSize"].get<int>() : kEngineLeastFit;
        int least = kLeastText, most = kMostText;
        if (size >= least && size <= most && shrinks >= least) return;
        if (const RulesDeparture* d = Departure("text sizes", path)) {
            least = d->least;
            most = d->most;
            if (size >= least && size <= most && shrinks >= least) return;
        }
        const std::string range = std::to_string(least) + " to " + std::to_string(most);
        if (size < least || size > most) {
            if (!set && !fits) Breach(path + " Text", "sets no font size, so it draws at the engine's " + std::to_string(size) + ", outside " + range);
            else Breach(path + " Text", std::string(fits ? "fits itself up to " : "font size ") + std::to_string(size) + ", outside " + range);
            return;
        }
        Breach(path + " Text", std::string("fits itself down to ") + std::to_string(shrinks) + (leastSet ? ", " : ", the engine's least, ") +
                                   "under the least " + std::to_string(least));
    }

    // A button is at least 72 high where touches take it: its rectangle, less its picture's padding
    // (a negative padding reaches beyond a thin picture).
    void ButtonHeight(const RulesJson& node, const std::string& path, double height) {
        if (!Component(node, {"Button"})) return;
        if (const RulesJson* graphic = Component(node, {"Image", "RawImage"}); graphic && graphic->contains("fields")) {
            const RulesJson padding = (*graphic)["fields"].value("raycastPadding", RulesJson());
            if (padding.is_array() && padding.size() == 4 && padding[1].is_number() && padding[3].is_number())
                height -= padding[1].get<double>() + padding[3].get<double>();
        }
        int least = kLeastButton;
        if (height + 0.01 >= least) return;
        if (const RulesDeparture* d = Departure("button height", path)) {
            least = d->least;
            if (height + 0.01 >= least) return;
        }
        char measured[32];
        std::snprintf(measured, sizeof measured, "%g", height);
        Breach(path + " Button", std::string("a button ") + measured + " high where touches take it, under the least " + std::to_string(least));
    }

    // A picture of a shape a view tints is in one of the colours the page names for it.
    void Tint(const RulesJson& fields, const std::string& path) {
        if (!fields.contains("sprite") || !fields["sprite"].is_number_integer()) return;
        auto shape = mShapes.find(fields["sprite"].get<int64_t>());
        if (shape == mShapes.end() || shape->second->tints.empty()) return;
        const std::string colour = RulesHexOf(fields);
        // (A colour spelled otherwise is a breach of its own.)
        if (!RulesSpelled(colour)) return;
        const std::set<std::string>* tints = &shape->second->tints;
        if (tints->count(colour.substr(0, 7))) return;
        if (const RulesDeparture* d = Departure("star colours", path)) {
            tints = &d->tints;
            if (tints->count(colour.substr(0, 7))) return;
        }
        std::string names;
        for (const std::string& t : *tints) names += (names.empty() ? "" : " or ") + mBook.palette.at(t);
        auto own = mBook.palette.find(colour.substr(0, 7));
        Breach(path + " Image", "a " + shape->second->name + " in " + colour + (own == mBook.palette.end() ? "" : " (" + own->second + ")") +
                                    ", where the page tints it " + names);
    }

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

    // `width` and `height`: the node's rectangle as what holds it lays it out.
    void Nodes(const RulesJson& node, std::vector<const RulesJson*>& chain, const std::string& path, double width, double height) {
        DisabledLook(node, path);
        ButtonHeight(node, path, height);
        if (node.contains("components")) {
            for (const RulesJson& c : node["components"]) {
                const std::string type = c.value("type", std::string());
                if (type == "Text") TextSize(c, path);
                if (!c.contains("fields")) continue;
                const RulesJson& fields = c["fields"];
                if (type == "Image") Tint(fields, path);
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
        // A grid lays its children out at its cell's size.
        const RulesJson* grid = Component(node, {"GridLayoutGroup"});
        const RulesJson cell = grid && grid->contains("fields") ? (*grid)["fields"].value("cellSize", RulesJson::array({100, 100}))
                                                               : RulesJson();
        chain.push_back(&node);
        for (const RulesJson& child : node["children"]) {
            const RulesBox box = RulesLaidOut(child, width, height);
            const bool celled = cell.is_array() && cell.size() == 2 && cell[0].is_number() && cell[1].is_number();
            Nodes(child, chain, path + "/" + child.value("name", std::string("?")), celled ? cell[0].get<double>() : box.width(),
                  celled ? cell[1].get<double>() : box.height());
        }
        chain.pop_back();
    }

    const RulesBook& mBook;
    std::string mFile;
    std::string mView;
    std::vector<bool>* mUsed;
    std::map<int64_t, const RulesShape*> mShapes;
};

// Every breach of the rules by the JSON files under the folder, "file: where: why".
// `used`: the page's departures that excused a breach, one flag each.
std::vector<std::string> TemplateBreaches(const RulesBook& book, const fs::path& folder, size_t* files = nullptr,
                                          std::vector<bool>* used = nullptr) {
    if (used) used->assign(book.departures.size(), false);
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
        RulesChecker checker(book, name, used);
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
        if ((picture.rim & 0xFF) != 0) {
            EXPECT_TRUE(book.palette.count(hex(picture.rim))) << "rim " << hex(picture.rim);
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
// The node at a path of names below the root; null when missing.
RulesJson* RulesNode(RulesJson& root, const std::vector<std::string>& path) {
    RulesJson* at = &root;
    for (const std::string& name : path) {
        RulesJson* next = nullptr;
        if (at->contains("children"))
            for (RulesJson& child : (*at)["children"])
                if (child.value("name", std::string()) == name) next = &child;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

// `type` "rect": the node's rectangle.
RulesJson* RulesFields(RulesJson& root, const std::vector<std::string>& path, const std::string& type) {
    RulesJson* at = RulesNode(root, path);
    if (!at) return nullptr;
    if (type == "rect") return at->contains("rect") ? &(*at)["rect"] : nullptr;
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

// A breach of each layout rule planted in a copy of a real pop-up fails that rule, naming the
// object; a near change passes.
TEST(TemplateRules, APlantedBreachOfEachLayoutRuleFailsItAndANearOnePasses) {
    const fs::path real = RulesSource() / "data" / "Assets" / "ui" / "UIBuyItemConfirm.json";
    const RulesJson original = RulesJson::parse(testsupport::ReadFile(real), nullptr, false);
    ASSERT_TRUE(original.is_object()) << real;
    const std::vector<std::string> backdrop{"image_mask"}, title{"Panel", "CommonText"}, minus{"Panel", "ButtonMinus"},
        minusLabel{"Panel", "ButtonMinus", "ButtonMinusLabel"}, main{"Panel", "Button"};
    const RulesJson removed = "remove the node";
    const struct {
        const char* what;
        std::vector<RulesPlant> plants;
        const char* breach;   // "" when it passes
        const char* where;    // the object the breach names, when not the first plant's
    } cases[] = {
        {"a title under 27", {{title, "Text", "fontSize", 26}}, "font size 26, outside 27 to 48", nullptr},
        {"a title over 48", {{title, "Text", "fontSize", 50}}, "font size 50, outside 27 to 48", nullptr},
        {"a text with no size", {{title, "Text", "fontSize", nullptr}}, "sets no font size, so it draws at the engine's 14", nullptr},
        {"a text that fits itself up to 50", {{title, "Text", "resizeTextForBestFit", true}, {title, "Text", "resizeTextMaxSize", 50}},
         "fits itself up to 50, outside 27 to 48", nullptr},
        {"a text that fits itself down to 14",
         {{title, "Text", "resizeTextForBestFit", true}, {title, "Text", "resizeTextMaxSize", 36}, {title, "Text", "resizeTextMinSize", 14}},
         "fits itself down to 14, under the least 27", nullptr},
        {"a text that fits itself with no least size",
         {{title, "Text", "resizeTextForBestFit", true}, {title, "Text", "resizeTextMaxSize", 36}},
         "fits itself down to 10, the engine's least, under the least 27", nullptr},
        {"a letter as large as a mark", {{minusLabel, "Text", "text", "A"}, {minusLabel, "Text", "fontSize", 60}}, "font size 60", nullptr},
        {"the main button 50 high", {{main, "rect", "sizeDelta", RulesJson::array({160, 50})}}, "a button 50 high where touches take it, under the least 72",
         "UIBuyItemConfirm/Panel/Button Button"},
        {"the backdrop as the wallpaper", {{backdrop, "Image", "sprite", 19400}, {backdrop, "Image", "color", "#FFFFFF"}},
         "it is a picture (sprite 19400), not a shade", nullptr},
        {"the backdrop opaque", {{backdrop, "Image", "color", "#1E140C"}}, "its colour #1E140C is not a dim shade", nullptr},
        {"the backdrop too faint", {{backdrop, "Image", "color", "#1E140C33"}}, "its colour #1E140C33 is not a dim shade", nullptr},
        {"the backdrop in a colour that is no backdrop's", {{backdrop, "Image", "color", "#4A342699"}}, "its colour #4A342699 is no backdrop's",
         nullptr},
        {"the backdrop short of the screen",
         {{backdrop, "rect", "anchorMin", RulesJson::array({0.5, 0.5})}, {backdrop, "rect", "anchorMax", RulesJson::array({0.5, 0.5})},
          {backdrop, "rect", "sizeDelta", RulesJson::array({1000, 1000})}},
         "it covers 1000 x 1000, not the screen", "UIBuyItemConfirm/image_mask Image"},
        {"no backdrop", {{backdrop, "", "", removed}}, "a pop-up starts with its window, without the dim backdrop", "UIBuyItemConfirm/Panel Image"},
        {"a star left white", {{minus, "Image", "sprite", 19422}}, "a star in #FFFFFF (white), where the page tints it fog or honey", nullptr},
        // Near ones: a mark of one sign as large as the picture it stands for; a text that shrinks
        // to fit no smaller than 27; a thin button whose touches reach 72; the card views' backdrop;
        // a backdrop larger than any screen instead of stretched; an earned star; a screen's
        // wallpaper where a Back button beside the window makes the view a screen.
        {"a sign as large as a mark", {{minusLabel, "Text", "fontSize", 60}}, "", nullptr},
        {"a text that fits itself from 36 down to 27",
         {{title, "Text", "resizeTextForBestFit", true}, {title, "Text", "resizeTextMaxSize", 36}, {title, "Text", "resizeTextMinSize", 27}},
         "", nullptr},
        {"a thin button whose touches reach 72",
         {{main, "rect", "sizeDelta", RulesJson::array({160, 50})}, {main, "Image", "raycastPadding", RulesJson::array({0, -11, 0, -11})}}, "",
         nullptr},
        {"the card views' backdrop", {{backdrop, "Image", "color", "#1A1426B8"}}, "", nullptr},
        {"a backdrop larger than any screen",
         {{backdrop, "rect", "anchorMin", RulesJson::array({0.5, 0.5})}, {backdrop, "rect", "anchorMax", RulesJson::array({0.5, 0.5})},
          {backdrop, "rect", "sizeDelta", RulesJson::array({2000, 2000})}},
         "", nullptr},
        {"an earned star", {{minus, "Image", "sprite", 19422}, {minus, "Image", "color", "#F2B93B"}}, "", nullptr},
        {"a screen with a Back button beside the window",
         {{backdrop, "Image", "sprite", 19400}, {backdrop, "Image", "color", "#FFFFFF"}, {main, "rect", "anchoredPosition", RulesJson::array({0, -700})}},
         "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RulesJson planted = original;
        if (std::string(c.what) == "a screen with a Back button beside the window") {
            // The main button moved out of the window and named as a way back.
            RulesJson* button = RulesNode(planted, main);
            ASSERT_NE(button, nullptr);
            RulesJson moved = *button;
            moved["name"] = "ButtonBack";
            planted["children"].push_back(moved);
        }
        for (const RulesPlant& p : c.plants) {
            if (p.value == removed) {
                RulesJson* parent = RulesNode(planted, std::vector<std::string>(p.node.begin(), p.node.end() - 1));
                ASSERT_NE(parent, nullptr);
                auto& children = (*parent)["children"];
                const auto before = children.size();
                for (auto it = children.begin(); it != children.end(); ++it)
                    if (it->value("name", std::string()) == p.node.back()) {
                        children.erase(it);
                        break;
                    }
                ASSERT_EQ(children.size(), before - 1) << "no " << p.node.back() << " in " << real;
                continue;
            }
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
        std::string where = "UIBuyItemConfirm";
        if (c.where) {
            where = c.where;
        } else {
            for (const std::string& n : c.plants[0].node) where += "/" + n;
            where += std::string(" ") + c.plants[0].component;
        }
        EXPECT_EQ(breaches[0].rfind("UIBuyItemConfirm.json: " + where + ": ", 0), 0u) << breaches[0];
    }
}

// The page's departures: each of the sample's excuses a breach; one excuses only the objects it
// names, and one that names nothing there excuses nothing and is found out; a row the test cannot
// read is an error of the page.
TEST(TemplateRules, ADepartureExcusesTheObjectsItNamesAndEveryRowOfThePagesExcusesOne) {
    const RulesBook& book = SampleRules();
    ASSERT_TRUE(book.errors.empty()) << RulesJoined(book.errors);
    std::vector<bool> used;
    EXPECT_TRUE(TemplateBreaches(book, RulesSource() / "data" / "Assets" / "ui", nullptr, &used).empty());
    ASSERT_GE(book.departures.size(), 4u) << "one of each rule at least";
    for (size_t i = 0; i < book.departures.size(); ++i) EXPECT_TRUE(used[i]) << "excuses nothing: " << book.departures[i].row;

    for (const auto& [pattern, path, matches] : std::vector<std::tuple<std::string, std::string, bool>>{
             {"*/Cell/Root/*", "CardsPage/ScrollView/Viewport/Content/Cell/Root/Level", true},
             {"*/Cell/Root/*", "Cell/Root/Level", false},
             {"NameText", "NameText", true},
             {"NameText", "Top/NameText", false},
             {"*", "", true},
             {"SliderAll/Star/*", "SliderAll/Star/Star_1/Fill", true}})
        EXPECT_EQ(RulesGlob(pattern, path), matches) << pattern << " " << path;

    // A copy of a real pop-up with two small texts, and a departure for one of them.
    const fs::path real = RulesSource() / "data" / "Assets" / "ui" / "UIBuyItemConfirm.json";
    RulesJson planted = RulesJson::parse(testsupport::ReadFile(real), nullptr, false);
    ASSERT_TRUE(planted.is_object());
    for (const char* name : {"CommonText", "ClassText"}) {
        RulesJson* fields = RulesFields(planted, {"Panel", name}, "Text");
        ASSERT_NE(fields, nullptr) << name;
        (*fields)["fontSize"] = 18;
    }
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "UIBuyItemConfirm.json", planted.dump(1));
    RulesBook departing = book;
    RulesDeparture title;
    title.view = "UIBuyItemConfirm";
    title.rule = "text sizes";
    title.objects = {"Panel/CommonText"};
    title.least = 16;
    title.most = 48;
    RulesDeparture elsewhere = title;
    elsewhere.objects = {"Panel/Nowhere"};
    departing.departures = {title, elsewhere};
    const std::vector<std::string> breaches = TemplateBreaches(departing, dir.path(), nullptr, &used);
    ASSERT_EQ(breaches.size(), 1u) << RulesJoined(breaches);
    EXPECT_EQ(breaches[0].rfind("UIBuyItemConfirm.json: UIBuyItemConfirm/Panel/ClassText Text: font size 18", 0), 0u) << breaches[0];
    EXPECT_EQ(used, (std::vector<bool>{true, false}));

    // The page with a row whose measure reads as none of the rules'.
    testsupport::TempDir pageDir;
    testsupport::WriteFile(pageDir / "templates.md", testsupport::ReadFile(RulesSource() / "docs" / "templates.md") +
                                                         "\n| `uilobby` | button height | `*` | tall enough | a guess |\n");
    const RulesBook wrong = ReadRulesBook(pageDir / "templates.md", RulesSource() / "data" / "Assets");
    ASSERT_EQ(wrong.errors.size(), 1u) << RulesJoined(wrong.errors);
    EXPECT_NE(wrong.errors[0].find("allows \"tall enough\", which the test cannot read"), std::string::npos) << wrong.errors[0];
}

}  // namespace
