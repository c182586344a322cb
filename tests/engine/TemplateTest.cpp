/*
 * Checks the path from JSON text to a template, and from a template or a live object to a waking
 * copy. The fixture registers a probe component whose fields cover the kinds of value a template
 * can hold, and whose callbacks append to one shared list; tests empty that list to see which
 * calls the last step caused and in what order. Registration has to come before loading, since the
 * loader finds component types and fields by their registered names. The remaining tests cover
 * rectangle placement, the error text for bad input and the text dump of a built view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneDump.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using V = std::vector<std::string>;

// Shared by all probes, because what matters is the order of calls across objects. SetUp empties
// it, so nothing carries over from the test before.
V gTemplateCalls;

enum class Kind { A, B, C };

// Has fields of many types, so that one component exercises the parsing, copying and reference
// handling of each. A field the JSON leaves out keeps the initial value given here, as the dump's
// count=0 shows.
class Probe : public engine::Behaviour {
public:
    int count = 0;
    // Unsigned: the demo's 4000000000 is above the signed limit of 2147483647, so reading it
    // through a 32-bit int would lose it.
    uint32_t clickId = 0;
    float speed = 1;
    bool flag = false;
    std::string label;
    engine::Vector2 size;
    engine::Vector3 offset;
    engine::Color tint = engine::Color::white();
    engine::Rect area;
    Kind kind = Kind::A;
    std::vector<float> delays;
    engine::AssetId icon;
    engine::Ref<GameObject> target;
    // References come in three forms here: a counted-on handle to an object, a plain pointer to a
    // transform or component, and a list of handles. Loading has to resolve them all, and copying
    // has to redirect those that point inside the copied tree.
    engine::Transform* node = nullptr;
    Probe* peer = nullptr;
    std::vector<engine::Ref<Probe>> peers;

protected:
    void Awake() override {
        // The line holds the peer's name and the name of its root, so a peer left pointing into
        // the template would show up as "ui_demo" instead of "ui_demo(Clone)".
        std::string line = "Awake " + name();
        // What a wake sees of the other nodes: they exist, in the copy.
        if (peer) line += " peer=" + peer->name() + " in " + peer->transform()->root()->name();
        gTemplateCalls.push_back(line);
    }
    void OnEnable() override { gTemplateCalls.push_back("OnEnable " + name()); }
    // Recorded so a test can tell that pausing the engine does not reach a template's behaviours.
    void OnApplicationPause(bool) override { gTemplateCalls.push_back("Pause " + name()); }
};

// Not registered: a copy leaves it out.
class Unlisted : public engine::Behaviour {};

void RegisterProbe() {
    // These names are what the JSON uses, and the error for an unknown value lists them: "D" is
    // not one of A, B, C.
    engine::ComponentFactory::RegisterEnum<Kind>({{"A", Kind::A}, {"B", Kind::B}, {"C", Kind::C}});
    engine::ComponentFactory::Register<Probe>("Probe")
        .Field("count", &Probe::count)
        .Field("clickId", &Probe::clickId)
        .Field("speed", &Probe::speed)
        .Field("flag", &Probe::flag)
        .Field("label", &Probe::label)
        .Field("size", &Probe::size)
        .Field("offset", &Probe::offset)
        .Field("tint", &Probe::tint)
        .Field("area", &Probe::area)
        .Field("kind", &Probe::kind)
        .Field("delays", &Probe::delays)
        .Field("icon", &Probe::icon)
        .Field("target", &Probe::target)
        .Field("node", &Probe::node)
        .Field("peer", &Probe::peer)
        .Field("peers", &Probe::peers);
}

// The tree holds six probes. Icon fills every field, the root refers forward to a node that comes
// later in the text, Hidden is inactive with a child below it, and Camera carries a disabled
// probe. Paths start at the template's root, not at the node that holds them: Icon's "Content" is
// its own parent. The expected call lists and counts below depend on this shape.
const char* kDemo = R"({
  "name": "ui_demo", "id": "root", "layer": "UI",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "Probe", "fields": {"label": "root", "peer": {"ref": "icon"}, "target": {"path": "Content/Icon"}}}],
  "children": [
    {"name": "Content", "rect": {"sizeDelta": [300, 200], "pivot": [0, 1], "anchoredPosition": [10, -10]},
     "components": [{"type": "Probe", "fields": {"peer": {"ref": "root"}}}],
     "children": [
       {"name": "Icon", "id": "icon", "layer": 5,
        "components": [{"type": "Probe", "fields": {
          "count": -3, "clickId": 4000000000, "speed": 2.5, "flag": true, "label": "icon \"1\"",
          "size": [40, 20], "offset": [1, 2], "tint": "#FF000080", "area": [0, 0, 10, 5], "kind": "C",
          "delays": [0.5, 0.2, 1], "icon": {"asset": 2967}, "target": null,
          "node": {"path": "Content"}, "peer": {"ref": "icon"},
          "peers": [{"ref": "root"}, {"path": "Content", "component": "Probe"}]}}]},
       {"name": "Hidden", "active": false, "components": [{"type": "Probe"}],
        "children": [{"name": "Deep", "components": [{"type": "Probe"}]}]}
     ]},
    {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10], "rotation": [0, 0, 90]},
     "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 9.6}},
                    {"type": "Probe", "enabled": false}]}
  ]
})";

class Templates : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterProbe();
        gTemplateCalls.clear();
    }
    // Returns the calls recorded since the last Take and empties the list, so each expectation
    // covers one step. Call it before a step to throw away the calls made by setup.
    V Take() {
        V out = gTemplateCalls;
        gTemplateCalls.clear();
        return out;
    }
    static Probe* ProbeAt(GameObject* root, const char* path) {
        // An empty path stands for the root itself. A missing node and a node without a probe both
        // give nullptr, so tests assert on the result before they read fields.
        engine::Transform* t = *path ? root->transform()->Find(path) : root->transform();
        return t ? t->gameObject()->GetComponent<Probe>() : nullptr;
    }
    GameObject* Demo() { return engine::Template::LoadText(kDemo, "demo.json"); }
};

TEST_F(Templates, LoadingBuildsTheTreeInertWithEveryFieldSet) {
    GameObject* t = Demo();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isTemplate());
    EXPECT_FALSE(t->activeInHierarchy());
    EXPECT_TRUE(Take().empty()) << "nothing wakes in a template";
    EXPECT_EQ(GameObject::Find("ui_demo", true), nullptr) << "not in the scene";
    EXPECT_EQ(engine::Engine::roots().size(), 0u);
    // Runs a frame as well, in case a wake were merely put off until the next update.
    Frames(1);
    EXPECT_TRUE(Take().empty());

    // The root names its layer "UI" and Icon gives the number 5; both forms arrive at the same
    // layer.
    EXPECT_EQ(t->layer(), 5);
    ASSERT_NE(t->rectTransform(), nullptr);
    EXPECT_EQ(t->rectTransform()->anchorMax(), engine::Vector2(1, 1));
    engine::RectTransform* content = t->transform()->Find("Content")->asRect();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->anchoredPosition(), engine::Vector2(10, -10));
    EXPECT_EQ(content->pivot(), engine::Vector2(0, 1));
    GameObject* cam = t->transform()->Find("Camera")->gameObject();
    // The node gives a "transform" and no "rect", so it gets a plain transform and asRect-style
    // access has nothing to return.
    EXPECT_EQ(cam->rectTransform(), nullptr);
    EXPECT_EQ(cam->transform()->localPosition(), engine::Vector3(0, 0, -10));
    EXPECT_EQ(cam->tag(), "MainCamera");
    ASSERT_NE(cam->GetComponent<engine::Camera>(), nullptr);
    EXPECT_TRUE(cam->GetComponent<engine::Camera>()->orthographic());
    EXPECT_FLOAT_EQ(cam->GetComponent<engine::Camera>()->orthographicSize(), 9.6f);
    EXPECT_FALSE(cam->GetComponent<Probe>()->enabled());
    EXPECT_FALSE(t->transform()->Find("Content/Hidden")->gameObject()->activeSelf());

    Probe* icon = ProbeAt(t, "Content/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->count, -3);
    EXPECT_EQ(icon->clickId, 4000000000u);
    EXPECT_FLOAT_EQ(icon->speed, 2.5f);
    EXPECT_TRUE(icon->flag);
    EXPECT_EQ(icon->label, "icon \"1\"");
    EXPECT_EQ(icon->size, engine::Vector2(40, 20));
    // The JSON gives two numbers for a vector of three; z stays 0.
    EXPECT_EQ(icon->offset, engine::Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(icon->tint.r, 1);
    EXPECT_FLOAT_EQ(icon->tint.g, 0);
    // The colour's last two hex digits are its alpha: 0x80 is 128, so about 0.502 of 255.
    EXPECT_NEAR(icon->tint.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(icon->area, (engine::Rect{0, 0, 10, 5}));
    EXPECT_EQ(icon->kind, Kind::C);
    EXPECT_EQ(icon->delays, (std::vector<float>{0.5f, 0.2f, 1}));
    EXPECT_EQ(icon->icon.id, 2967);
    EXPECT_FALSE(icon->target);
    EXPECT_EQ(icon->node, content);
    // A node may refer to itself by its own id.
    EXPECT_EQ(icon->peer, icon);
    ASSERT_EQ(icon->peers.size(), 2u);
    EXPECT_EQ(icon->peers[0].get(), ProbeAt(t, ""));
    EXPECT_EQ(icon->peers[1].get(), ProbeAt(t, "Content"));
    // The root's fields come before the Icon node in the text, so references can be resolved once
    // the whole tree has been built, not while each component is read.
    EXPECT_EQ(ProbeAt(t, "")->target.get(), icon->gameObject()) << "a path to a later node";
    EXPECT_EQ(ProbeAt(t, "")->peer, icon) << "an id of a later node";
    engine::Engine::Pause(true);
    EXPECT_TRUE(Take().empty()) << "a template's behaviours get no calls, not even a pause";
}

// A rectangle that names no "anchoredPosition" stands at its anchors, whatever its parent's pivot:
// a bar stretched over a box pivoted at its left edge covers the box, not half of it and as much
// again to its left.
TEST_F(Templates, ARectangleWithoutAnAnchoredPositionStandsAtItsAnchorsUnderAnyPivot) {
    for (const char* pivot : {"[0, 0.5]", "[1, 1]", "[0.5, 0.5]"}) {
        SCOPED_TRACE(pivot);
        // The pivot is spliced into the text, so the same three children are loaded under a
        // left-edge, a corner and a centre pivot.
        const std::string json = std::string(R"({"name": "box", "rect": {"pivot": )") + pivot +
                                 R"(, "sizeDelta": [296, 34]}, "children": [
            {"name": "bar", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"name": "dot", "rect": {"sizeDelta": [10, 10]}},
            {"name": "tag", "rect": {"anchoredPosition": [5, -3], "sizeDelta": [10, 10]}}]})";
        GameObject* t = engine::Template::LoadText(json, "box.json");
        ASSERT_NE(t, nullptr);
        for (const char* name : {"bar", "dot"})
            EXPECT_EQ(t->transform()->Find(name)->asRect()->anchoredPosition(), engine::Vector2(0, 0)) << name;
        // The contrast to the other two: a position that is given is kept as written, whatever the
        // pivot.
        EXPECT_EQ(t->transform()->Find("tag")->asRect()->anchoredPosition(), engine::Vector2(5, -3));
        engine::Vector3 box[4], bar[4];
        t->rectTransform()->GetWorldCorners(box);
        t->transform()->Find("bar")->asRect()->GetWorldCorners(bar);
        // Under the pivot [0, 0.5] the box runs from x 0 to 296 and the bar's middle lies at local
        // x 148, although its anchored position is 0. Comparing corners catches a loader that
        // mixes up the two.
        for (int c = 0; c < 4; ++c) EXPECT_EQ(bar[c], box[c]) << "corner " << c;
        engine::Template::Unload(t);
    }
}

TEST_F(Templates, InstantiateWakesTheActiveObjectsInPreOrderOnceTheWholeCopyExists) {
    GameObject* t = Demo();
    ASSERT_NE(t, nullptr);
    GameObject* copy = engine::Instantiate(t);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "ui_demo(Clone)");
    // Parents come before children, and each object is enabled right after its own wake. The
    // root's peer is Icon, which wakes last of the three, yet it already has its name and its
    // root: the copy is complete and renamed before the first wake.
    EXPECT_EQ(Take(), (V{"Awake ui_demo(Clone) peer=Icon in ui_demo(Clone)", "OnEnable ui_demo(Clone)",
                         "Awake Content peer=ui_demo(Clone) in ui_demo(Clone)", "OnEnable Content",
                         "Awake Icon peer=Icon in ui_demo(Clone)", "OnEnable Icon",
                         // Hidden and Deep stay asleep; the disabled probe wakes but is not enabled.
                         "Awake Camera"}));
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_EQ(GameObject::Find("ui_demo(Clone)"), copy);

    // References inside the tree point at the copy; the template keeps its own.
    Probe* icon = ProbeAt(copy, "Content/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->peer, icon);
    EXPECT_EQ(icon->node, copy->transform()->Find("Content"));
    EXPECT_EQ(icon->peers[1].get(), ProbeAt(copy, "Content"));
    EXPECT_EQ(ProbeAt(copy, "")->target.get(), icon->gameObject());
    // Copying must not redirect the template's own references, or the next copy would point into
    // this one.
    EXPECT_EQ(ProbeAt(t, "Content/Icon")->peer, ProbeAt(t, "Content/Icon"));
    EXPECT_EQ(icon->delays, (std::vector<float>{0.5f, 0.2f, 1}));
    EXPECT_EQ(icon->gameObject()->layer(), 5);
    EXPECT_EQ(copy->transform()->Find("Content")->asRect()->anchoredPosition(), engine::Vector2(10, -10));

    // Showing Hidden wakes its child too, parent first. Neither probe has a peer, so their lines
    // end at the name.
    copy->transform()->Find("Content/Hidden")->gameObject()->SetActive(true);
    EXPECT_EQ(Take(), (V{"Awake Hidden", "OnEnable Hidden", "Awake Deep", "OnEnable Deep"}));

    // Under a parent: the template's local placement.
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition({100, 0, 0});
    // Part of a template can be copied on its own. The local position (0, 0, -10) is kept, and the
    // holder at x 100 makes the world position (100, 0, -10).
    GameObject* second = engine::Instantiate(t->transform()->Find("Camera")->gameObject(), holder->transform());
    EXPECT_EQ(second->transform()->localPosition(), engine::Vector3(0, 0, -10));
    EXPECT_EQ(second->transform()->position(), engine::Vector3(100, 0, -10));
    EXPECT_EQ(Take(), V{"Awake Camera(Clone)"});

    // A template under an inactive parent stays asleep until shown.
    holder->SetActive(false);
    GameObject* sleeping = engine::Instantiate(t, holder->transform());
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(sleeping->activeInHierarchy());
    holder->SetActive(true);
    // The root, Content and Icon give two calls each and Camera one. The earlier Camera copy under
    // the same holder adds none: it has woken before and its probe is disabled.
    EXPECT_EQ(Take().size(), 7u);
}

TEST_F(Templates, InstantiateClonesALiveObject) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* root = GameObject::Create("live");
    root->transform()->SetPosition({5, 0, 0});
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(root->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    child->AddComponent<Unlisted>();
    Probe* p = child->AddComponent<Probe>();
    p->target = engine::Ref<GameObject>(outside);
    p->node = root->transform();
    p->label = "kept";
    // Discards the calls the live probe made when it was added, before the copy is made.
    Take();

    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({0, 10, 0});
    // A clone of the child under another parent, keeping its world placement.
    GameObject* copy = engine::Instantiate(child, parent->transform(), true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->position(), engine::Vector3(6, 0, 0));
    Probe* cp = copy->GetComponent<Probe>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->label, "kept");
    EXPECT_EQ(cp->target.get(), outside) << "outside the copied tree: the same object";
    // The child's parent is not part of what was copied, so this reference also stays with the
    // original.
    EXPECT_EQ(cp->node, root->transform());
    EXPECT_EQ(copy->GetComponent<Unlisted>(), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "is not registered and is left out of the copy"), 1);
    EXPECT_EQ(Take(), (V{"Awake child(Clone)", "OnEnable child(Clone)"}));

    // A clone of a component gives the copy's component; a clone of the whole tree remaps.
    Probe* cp2 = engine::Instantiate(p, parent->transform());
    // Passing a component copies its whole object and returns the matching component of the copy.
    ASSERT_NE(cp2, nullptr);
    EXPECT_NE(cp2, p);
    EXPECT_EQ(cp2->gameObject()->transform()->localPosition(), engine::Vector3(1, 0, 0));
    GameObject* tree = engine::Instantiate(root);
    EXPECT_EQ(tree->transform()->position(), engine::Vector3(5, 0, 0));
    // Here the root is inside the copied tree, so the same field that stayed put above now points
    // at the new root.
    EXPECT_EQ(tree->transform()->GetChild(0)->GetComponent<Probe>()->node, tree->transform());

    // The cast picks the GameObject overload, since a bare nullptr names no type. A null original
    // gives null and one logged error.
    EXPECT_EQ(engine::Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "The Object you want to instantiate is null."), 1);
}

// A node's rectangle without an anchored position stands where its anchors and pivot put it, also
// under a parent whose pivot is at a corner: a stretched child covers its parent, a centred one sits
// at its parent's centre, in the template and in its copy.
TEST_F(Templates, ARectWithoutAnAnchoredPositionSitsAtItsAnchorsUnderACornerPivot) {
    GameObject* t = engine::Template::LoadText(R"({
      "name": "list", "rect": {"sizeDelta": [300, 200], "pivot": [0, 1]},
      "children": [
        {"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 0]}},
        {"name": "Mark", "rect": {"sizeDelta": [40, 20]}}
      ]})", "list.json");
    ASSERT_NE(t, nullptr);
    GameObject* copy = engine::Instantiate(t);
    ASSERT_NE(copy, nullptr);
    // The same checks run on the template and on its copy, so a position lost or shifted by
    // copying shows up under the copy's name.
    for (GameObject* root : {t, copy}) {
        engine::RectTransform* viewport = root->transform()->Find("Viewport")->asRect();
        engine::RectTransform* mark = root->transform()->Find("Mark")->asRect();
        ASSERT_NE(viewport, nullptr);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(viewport->anchoredPosition(), engine::Vector2(0, 0)) << root->name();
        EXPECT_EQ(mark->anchoredPosition(), engine::Vector2(0, 0)) << root->name();
        engine::Vector3 outer[4], inner[4];
        root->rectTransform()->GetWorldCorners(outer);
        viewport->GetWorldCorners(inner);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(inner[i], outer[i]) << root->name() << " corner " << i;
        // The parent spans x 0..300 and y -200..0 around its top-left pivot: its centre is (150, -100).
        EXPECT_EQ(mark->localPosition(), engine::Vector3(150, -100, 0)) << root->name();
    }
}

TEST_F(Templates, ABadTemplateNamesTheFileTheNodeAndTheField) {
    // The error is the part of the message to look for; some cases leave out the file or node that
    // others already cover.
    struct Case {
        const char* json;
        const char* error;
    };
    // Values are refused rather than bent to fit: 1.5 is not cut to 1 for an int, and -1 does not
    // wrap round in an unsigned field. List items count from 0, so the "x" in [1, "x"] is item 1.
    // A path without a component name takes the type from the field, hence "has no Probe".
    const Case cases[] = {
        {R"({"name": "root", "children": [{"name": "child", "components": [{"type": "Probe", "fields": {"colr": 1}}]}]})",
         R"(Template bad.json: node "root/child", component "Probe", field "colr": unknown field)"},
        {R"({"name": "root", "components": [{"type": "Nope"}]})",
         R"(Template bad.json: node "root": unknown component type "Nope")"},
        {R"({"name": "root", "components": [{"type": "Probe", "fields": {"count": 1.5}}]})",
         R"(Template bad.json: node "root", component "Probe", field "count": expects an integer from -2147483648 to 2147483647)"},
        {R"({"name": "root", "components": [{"type": "Probe", "fields": {"clickId": -1}}]})",
         R"(field "clickId": expects an integer from 0 to 4294967295)"},
        {R"({"name": "root", "components": [{"type": "Probe", "fields": {"kind": "D"}}]})",
         R"(node "root", component "Probe", field "kind": "D" is not one of A, B, C)"},
        {R"({"name": "root", "components": [{"type": "Probe", "fields": {"peer": {"ref": "ghost"}}}]})",
         R"(field "peer": no node has the id "ghost")"},
        {R"({"name": "root", "children": [{"name": "c"}], "components": [{"type": "Probe", "fields": {"peer": {"path": "c"}}}]})",
         R"(field "peer": node "c" has no Probe)"},
        {R"({"name": "root", "components": [{"type": "Probe", "fields": {"delays": [1, "x"]}}]})",
         R"(field "delays": item 1: expects a number)"},
        {R"({"name": "root", "components": [{"type": "Probe", "fields": {"tint": "red"}}]})", R"(field "tint": expects a colour)"},
        {R"({"name": "root", "components": [{"type": "Camera", "fields": {"orthographicSize": "big"}}]})",
         R"(component "Camera", field "orthographicSize": expects a number)"},
        {R"({"name": "root", "childs": []})", R"(Template bad.json: node "root": unknown key "childs")"},
        {R"({"name": "root", "layer": "Nowhere"})", R"(node "root": "layer" expects a layer name)"},
        {R"({"name": "root", "rect": {"pivot": [0]}})", R"(node "root": "pivot" expects [x, y])"},
        {R"({"name": "a", "id": "x", "children": [{"name": "b", "id": "x"}]})", R"(node "a/b": the id "x" is used twice)"},
        {R"({"name": "root", "components": [{"type": "Probe", "fields": {"count": 1},)", "Template bad.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a count of 1 means this text gave the message exactly once.
        ClearConsole();
        EXPECT_EQ(engine::Template::LoadText(c.json, "bad.json"), nullptr) << c.json;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.error), 1) << c.json;
    }
    // A hostile depth is refused, not followed down the stack.
    std::string deep;
    // The brackets are all closed again below, so the text is well-formed and its depth of 5000 is
    // what gets it refused.
    for (int i = 0; i < 5000; ++i) deep += R"({"name": "n", "children": [)";
    deep += R"({"name": "leaf"})";
    for (int i = 0; i < 5000; ++i) deep += "]}";
    EXPECT_EQ(engine::Template::LoadText(deep, "deep.json"), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "nested deeper than 200 levels"), 1);
    // Several of the refused templates held probes; none of them was woken on the way to failing.
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(engine::Template::LoadFile(mPackaged + "/none.json"), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "none.json: cannot be read"), 1);
}

TEST_F(Templates, TheSceneDumpShowsWhatAViewBuilt) {
    // Registers the probe again with two fields, and the dump then lists just those two. SetUp
    // puts the full set back for the next test.
    engine::ComponentFactory::Register<Probe>("Probe").Field("count", &Probe::count).Field("peer", &Probe::peer);
    GameObject* t = engine::Template::LoadText(R"({
      "name": "ui_small", "layer": 5, "rect": {"sizeDelta": [200, 100]},
      "components": [{"type": "Probe", "fields": {"count": 2, "peer": {"path": "Body/Off"}}}],
      "children": [
        {"name": "Body", "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]}, "children": [
          {"name": "Off", "active": false, "components": [{"type": "Probe", "enabled": false}]}]},
        {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {"cullingMask": 32}}]}
      ]})",
                                                   "small.json");
    ASSERT_NE(t, nullptr);
    GameObject* view = engine::Instantiate(t);
    view->transform()->Find("Body")->gameObject()->SetActive(false);
    // The dump indents by depth and names a reference by its path from the root and its type. The
    // rectangle follows from size and pivot: 200 x 100 around its middle starts at (-100, -50).
    EXPECT_EQ(engine::SceneDump::Text(view),
              "+ ui_small(Clone) [on] layer=5 (UI)\n"
              "    RectTransform anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) anchoredPosition=(0, 0) "
              "sizeDelta=(200, 100) rect=(-100, -50, 200, 100)\n"
              "    Probe count=2 peer=ui_small(Clone)/Body/Off (Probe)\n"
              "  + Body [off]\n"
              "      Transform position=(1, 2, 3) scale=(2, 2, 2)\n"
              "    + Off [off]\n"
              "        Transform position=(0, 0, 0)\n"
              "        Probe (disabled) count=0 peer=null\n"
              "  + Cam [on] tag=MainCamera\n"
              "      Transform position=(0, 0, 0)\n"
              "      Camera orthographic=false orthographicSize=5 fieldOfView=60 nearClipPlane=0.3 farClipPlane=1000 "
              "depth=0 cullingMask=32 rect=(0, 0, 1, 1) clearFlags=Skybox backgroundColor=#00000000\n");
    GameObject::Create("other");
    // Without an argument the dump covers the scene's roots, so the view comes first and the new
    // object is found as well.
    std::string all = engine::SceneDump::Text();
    EXPECT_EQ(all.find("+ ui_small(Clone) [on]"), 0u);
    EXPECT_NE(all.find("+ other [on]\n    Transform position=(0, 0, 0)\n"), std::string::npos);
}

}  // namespace
