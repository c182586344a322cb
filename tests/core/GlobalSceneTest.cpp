/*
 * Checks the helpers of Global and ClientExtensions on real scene objects, followed by plain
 * queries and the equality of Delegate. GlobalSceneTest builds a small tree in which three objects
 * share the name "Item", so that each lookup shows which of them it reaches. GlobalCreateTest
 * builds UI panels and checks reusing, cloning and sizing; there a destroyed child leaves the
 * panel only after a frame has run, so Frames(1) comes before the children are compared. Both
 * fixtures register the current thread as the main thread before creating objects. Many tests also
 * check whether a miss is silent or logged, since the helpers differ in that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "engine/base/Thread.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;
using engine::GameObject;

// Two empty component types, so that a lookup by type can hit one and miss the other. In the
// fixture tree only secondItem carries a Marker.
class Marker : public engine::Component {};
class Other : public engine::Component {};

class GlobalSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameCore::SetMainThreadID(engine::CurrentThreadId());
        // Root { A { Item (inactive) }, B { Item (with Marker) }, Item }
        root = GameObject::Create("Root");
        a = Child(root, "A");
        firstItem = Child(a, "Item");
        // Inactive on purpose: finding it first proves that the search does not skip inactive
        // objects.
        firstItem->SetActive(false);
        b = Child(root, "B");
        secondItem = Child(b, "Item");
        secondItem->AddComponent<Marker>();
        lastItem = Child(root, "Item");
    }
    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    GameObject *root, *a, *b, *firstItem, *secondItem, *lastItem;
};

TEST_F(GlobalSceneTest, DeepSearchFindsTheFirstInDepthFirstOrderInactiveIncluded) {
    // The search includes the object it starts from.
    EXPECT_EQ(Global::GetGameObject(root, "Root"), root);
    // Depth first means that the Item below A comes before the one directly under Root, although
    // the latter is nearer.
    EXPECT_EQ(Global::GetGameObject(root, "Item"), firstItem);
    EXPECT_EQ(Global::GetGameObjectNoErrorLog(b, "Item"), secondItem);
    EXPECT_EQ(Global::GetGameObject(root, "item"), nullptr);  // exact, case-sensitive
    EXPECT_EQ(Global::GetGameObject(root, ""), nullptr);
    EXPECT_EQ(Global::GetGameObject(nullptr, "Item"), nullptr);
    EXPECT_TRUE(Global::HasGameObject(root, "B"));
    EXPECT_FALSE(Global::HasGameObject(root, "C"));
    // Takes effect at once, without a frame, so the next search already goes on to the Item below
    // B.
    engine::DestroyImmediate(a);
    EXPECT_EQ(Global::GetGameObject(root, "Item"), secondItem);
    EXPECT_EQ(Global::GetGameObject(a, "A"), nullptr);  // a destroyed root counts as missing
    // Misses, an empty name and a null root are all silent in these searches.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(GlobalSceneTest, ComponentByNameLooksOnlyAtTheFirstObjectOfThatName) {
    EXPECT_EQ(Global::GetComponent<Marker>(root, "Item"), nullptr);  // the first Item has none
    // Starting at b makes secondItem the first match, so its Marker is found here while the search
    // from root stopped at the Item without one.
    EXPECT_EQ(Global::GetComponent<Marker>(b, "Item"), secondItem->GetComponent<Marker>());
    EXPECT_EQ(Global::GetComponent<Marker>(nullptr, "Item"), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(GlobalSceneTest, ComponentOfAnObjectAndOfItsAncestors) {
    EXPECT_EQ(Global::GetComponent<Marker>(secondItem), secondItem->GetComponent<Marker>());
    EXPECT_EQ(Global::GetComponent<Marker>(b), nullptr);
    // Asking an object directly logs the miss, unlike the lookup by name, which stays silent.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not Find Component!!"), 1);
    // The object itself is not looked at.
    EXPECT_EQ(Global::GetComponentInParents<Marker>(secondItem), nullptr);
    GameObject* leaf = Child(secondItem, "Leaf");
    // From the leaf, secondItem is an ancestor and its Marker counts; from secondItem itself, only
    // B and Root were searched.
    EXPECT_EQ(Global::GetComponentInParents<Marker>(leaf), secondItem->GetComponent<Marker>());
    EXPECT_EQ(ClientExtensions::ExGetComponent<Marker>(nullptr), nullptr);
    EXPECT_EQ(ClientExtensions::ExGetComponent<Marker>(secondItem), secondItem->GetComponent<Marker>());
}

TEST_F(GlobalSceneTest, AddComponentIfNotExistKeepsTheExistingOne) {
    Marker* existing = secondItem->GetComponent<Marker>();
    EXPECT_EQ(Global::AddComponentIfNotExist<Marker>(secondItem), existing);
    Other* added = Global::AddComponentIfNotExist<Other>(secondItem);
    ASSERT_NE(added, nullptr);
    // The component was really added to the object, and just once.
    EXPECT_EQ(secondItem->GetComponents<Other>().size(), 1u);
    EXPECT_EQ(Global::AddComponentIfNotExist<Other>(nullptr), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "AddComponentIfNotExist param 'go' is null."), 1);
}

TEST_F(GlobalSceneTest, ShowItemChangesOnlyTheOwnFlag) {
    a->SetActive(false);
    GameObject* inside = Child(a, "Inside");
    Global::ShowItem(inside, true);  // own flag already set: nothing, the parent stays hidden
    EXPECT_TRUE(inside->activeSelf());
    // IsItemShow takes the ancestors into account: the own flag of inside is true, but it counts
    // as hidden while A is off. Once A is shown, the same object counts as shown without being
    // touched.
    EXPECT_FALSE(Global::IsItemShow(inside));
    Global::ShowItem(a, true);
    EXPECT_TRUE(Global::IsItemShow(inside));
    Global::ShowItem(nullptr, true);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Global ShowItem param item is NULL!!!"), 1);
    EXPECT_FALSE(Global::IsItemShow(nullptr));
    // Null is accepted quietly here, whereas ShowItem logs it.
    ClientExtensions::ExSetActive(nullptr, true);
    ClientExtensions::ExSetActive(b, false);
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(GlobalSceneTest, TextAndAlphaSettersTakeTheirControlOrLogWhatIsMissing) {
    auto* label = a->AddComponent<engine::Text>();
    Global::SetItemText(a, "Hello");
    EXPECT_EQ(label->text(), "Hello");
    // The alpha goes to the image when there is one, else to the raw image; the colour stays.
    auto* image = b->AddComponent<engine::Image>();
    auto* raw = root->AddComponent<engine::RawImage>();
    image->SetColor({0.1f, 0.2f, 0.3f, 1});
    Global::SetImageAlpha(b, 0.25f);
    // Root has only a raw image, so this call takes the fallback path.
    Global::SetImageAlpha(root, 0.5f);
    EXPECT_EQ(image->color(), (engine::Color{0.1f, 0.2f, 0.3f, 0.25f}));
    EXPECT_FLOAT_EQ(raw->color().a, 0.5f);
    // One failing call per row; text selects SetItemText when true and SetImageAlpha when false. B
    // carries an image but no text, and A a text but no image, so each misses exactly the control
    // asked for.
    struct Row {
        GameObject* obj;
        bool text;
        const char* error;
    };
    for (const Row& row : {Row{nullptr, true, "SetItemText param obj is NULL!!!"}, Row{b, true, "B is not text!!!"},
                           Row{nullptr, false, "SetImageAlpha obj is NULL!!"}, Row{a, false, "Image can not be found. "}}) {
        ClearConsole();
        if (row.text)
            Global::SetItemText(row.obj, "x");
        else
            Global::SetImageAlpha(row.obj, 0);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, row.error), 1) << row.error;
    }
    // None of the failing calls reached the raw image on Root.
    EXPECT_FLOAT_EQ(raw->color().a, 0.5f);
}

TEST_F(GlobalSceneTest, LayerOfTheWholeSubtreeIsClamped) {
    struct Case {
        int asked, expected;
    };
    // Layers are kept within 0 to 31: 40 becomes 31, -3 becomes 0 and 5 stays.
    for (Case c : {Case{40, 31}, Case{-3, 0}, Case{5, 5}}) {
        Global::ChangeLayerIncludeChildren(root->transform(), c.asked);
        // Covers the root, both levels below it and the inactive firstItem.
        for (GameObject* go : {root, a, firstItem, b, secondItem, lastItem}) EXPECT_EQ(go->layer(), c.expected);
    }
    // A null transform is ignored.
    Global::ChangeLayerIncludeChildren(nullptr, 3);
    EXPECT_EQ(Global::GetCameraALLShowCullingMask(), 0xF37);
}

TEST_F(GlobalSceneTest, PathNames) {
    // GetFullPathName runs from the object up to the root, while GetPathName below runs from the
    // top down.
    EXPECT_EQ(Global::GetFullPathName(secondItem->transform()), "Item/B/Root");
    EXPECT_EQ(Global::GetFullPathName(root->transform()), "Root");
    EXPECT_EQ(Global::GetFullPathName(nullptr), "");
    // The given ancestor is part of the path. Where it is null or not an ancestor, the walk does
    // not stop before the topmost object, which gives "Root/B/Item".
    EXPECT_EQ(Global::GetPathName(secondItem->transform(), b->transform()), "B/Item");
    EXPECT_EQ(Global::GetPathName(secondItem->transform(), nullptr), "Root/B/Item");
    EXPECT_EQ(Global::GetPathName(secondItem->transform(), a->transform()), "Root/B/Item");  // not an ancestor
    EXPECT_EQ(Global::GetPathName(b->transform(), b->transform()), "B");
    // The path starts at the children and leaves out the starting object itself.
    EXPECT_EQ(ClientExtensions::ExFind(root->transform(), "B/Item"), secondItem);
    EXPECT_EQ(ClientExtensions::ExFind(root->transform(), "Item"), lastItem);  // no deep search
    EXPECT_EQ(ClientExtensions::ExFind(root->transform(), "Missing"), nullptr);
    EXPECT_EQ(ClientExtensions::ExFind(nullptr, "B"), nullptr);
}

TEST_F(GlobalSceneTest, AssetEquality) {
    // Two different objects count as equal here, so this overload does not compare identity.
    EXPECT_TRUE(Global::IsAssetEqual(root, a));
    EXPECT_TRUE(Global::IsNull(nullptr));
    EXPECT_FALSE(Global::IsNull(root));
    std::vector<engine::Object*> two{root, a}, three{root, a, b}, empty;
    EXPECT_FALSE(Global::IsAssetEqual(&two, &three));
    EXPECT_TRUE(Global::IsAssetEqual(&two, &two));
    // A null list and an empty one are equal, in either order; a null list and a filled one are
    // not.
    EXPECT_TRUE(Global::IsAssetEqual(nullptr, &empty));
    EXPECT_TRUE(Global::IsAssetEqual(&empty, nullptr));
    EXPECT_FALSE(Global::IsAssetEqual(nullptr, &two));
    // The cast picks the list overload; with two bare nullptr arguments nothing would tell the
    // overloads apart.
    EXPECT_TRUE(Global::IsAssetEqual(static_cast<std::vector<engine::Object*>*>(nullptr), nullptr));
}

// ---------------------------------------------------------------- creating and cloning

class GlobalCreateTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameCore::SetMainThreadID(engine::CurrentThreadId());
    }
    // A UI element under parent (a root without one).
    static GameObject* Ui(const std::string& name, GameObject* parent = nullptr) {
        // The RectTransform becomes the object's transform, so it is added before transform() is
        // read for the parenting.
        GameObject* go = GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // A panel of n children "c0".."c<n-1>", each 30 by 20 at (5, -7).
    static GameObject* Panel(int n) {
        GameObject* panel = Ui("Panel");
        for (int i = 0; i < n; ++i) {
            auto* rect = dynamic_cast<engine::RectTransform*>(Ui("c" + std::to_string(i), panel)->transform());
            rect->SetSizeDelta({30, 20});
            rect->SetAnchoredPosition({5, -7});
        }
        return panel;
    }
    // Names what a call returned, in order; Children names what the panel really holds, so
    // comparing both shows leftovers.
    static std::vector<std::string> Names(const std::vector<GameObject*>& items) {
        std::vector<std::string> out;
        for (GameObject* go : items) out.push_back(go->name());
        return out;
    }
    static std::vector<std::string> Children(GameObject* panel) {
        std::vector<std::string> out;
        for (int i = 0; i < panel->transform()->childCount(); ++i)
            out.push_back(panel->transform()->GetChild(i)->gameObject()->name());
        return out;
    }
};

TEST_F(GlobalCreateTest, DefaultListItemsReuseTheChildrenThenCloneTheFirst) {
    GameObject* panel = Panel(3);
    // Held through a Ref, so that the check below can tell whether the object survived the call.
    engine::Ref<GameObject> first(panel->transform()->GetChild(0)->gameObject());
    // A count of 0 returns no items, yet the first child is kept, because later calls have nothing
    // else to clone from.
    EXPECT_TRUE(Global::CreateDefaultListItems(panel, 0, 1, 1, false).empty());
    Frames(1);
    EXPECT_EQ(Children(panel), (std::vector<std::string>{"c0"})) << "the others destroyed";
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->activeSelf()) << "the first hidden, kept as the template";

    // One child is left, so c0 is shown again and four clones are added to make five.
    std::vector<GameObject*> items = Global::CreateDefaultListItems(panel, 5, 1, 1, false);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0], first.get()) << "the hidden first child reused";
    EXPECT_EQ(Children(panel).size(), 5u);
    for (GameObject* item : items) {
        EXPECT_TRUE(item->activeSelf());
        EXPECT_EQ(item->transform()->parent(), panel->transform());
        auto* rect = dynamic_cast<engine::RectTransform*>(item->transform());
        ASSERT_NE(rect, nullptr);
        // The items are anchored to the top left corner of the panel, x 0 and y 1.
        EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0, 1}));
        EXPECT_EQ(rect->anchorMax(), (engine::Vector2{0, 1}));
        EXPECT_EQ(rect->anchoredPosition(), dynamic_cast<engine::RectTransform*>(first->transform())->anchoredPosition())
            << "the template's local placement";
    }

    GameObject* four = Panel(4);
    // Enough children exist, so nothing is cloned: c0 and c1 are returned, and c2 and c3 are gone
    // after the next frame.
    std::vector<GameObject*> two = Global::CreateDefaultListItems(four, 2, 1, 1, false);
    EXPECT_EQ(Names(two), (std::vector<std::string>{"c0", "c1"}));
    Frames(1);
    EXPECT_EQ(Children(four), (std::vector<std::string>{"c0", "c1"})) << "the last two destroyed";

    // No children: nothing to clone.
    EXPECT_TRUE(Global::CreateDefaultListItems(Ui("Empty"), 3, 1, 1, false).empty());
    EXPECT_TRUE(Global::CreateDefaultListItems(nullptr, 3, 1, 1, false).empty());
}

TEST_F(GlobalCreateTest, AGridPanelIsSizedForItsRowsAndColumnsAndAutoposPutsItTopLeft) {
    GameObject* panel = Panel(1);
    auto* grid = panel->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({100, 40});
    grid->SetSpacing({10, 4});
    // Six items in 3 rows and 2 columns, with automatic placement switched on.
    Global::CreateDefaultListItems(panel, 6, 3, 2, true);
    auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform());
    // 2 × (100 + 10) + 10 wide, 3 × (40 + 4) + 4 high; the count does not size it.
    EXPECT_FLOAT_EQ(rect->rect().width, 230);
    EXPECT_FLOAT_EQ(rect->rect().height, 136);
    EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0, 1}));
    EXPECT_EQ(rect->anchorMax(), (engine::Vector2{0, 1}));
    // Half the width to the right and half the height down from the top left anchor: 230 / 2 = 115
    // and 136 / 2 = 68. With a centred pivot this puts the panel's corner on the anchor.
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{115, -68}));
}

TEST_F(GlobalCreateTest, ObjectsAreCreatedUnderTheParentAndClonesKeepTheName) {
    GameObject* parent = GameObject::Create("Parent");
    // Parent and template get scales and a position that differ from the defaults, so the scale 1
    // and position 0 expected below prove that the copy's local placement is reset and not carried
    // over.
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* templete = GameObject::Create("Row");
    templete->SetActive(false);
    templete->transform()->SetLocalPosition({4, 5, 6});
    templete->transform()->SetLocalScale({3, 3, 3});
    // The template has no Marker at this point, so CreateObject has to add one to the clone. It
    // also has to activate the clone, as the template is inactive.
    Marker* made = Global::CreateObject<Marker>(templete, parent);
    ASSERT_NE(made, nullptr);
    GameObject* copy = made->gameObject();
    EXPECT_NE(copy, templete);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(copy->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    // Now the template does have the component, and the returned pointer must belong to the clone
    // and not to the template.
    templete->AddComponent<Other>();
    Other* kept = templete->GetComponent<Other>();
    EXPECT_NE(Global::CreateObject<Other>(templete, parent), kept) << "the clone's own";

    GameObject* clone = Global::Instantiate(templete);
    ASSERT_NE(clone, nullptr);
    // The name is kept unchanged, without a suffix marking the copy.
    EXPECT_EQ(clone->name(), "Row");
    GameObject* placed = Global::Instantiate(templete, {1, 2, 3}, engine::Quaternion::identity());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->name(), "Row");
    // This overload sets the world position, replacing the template's (4, 5, 6).
    EXPECT_EQ(placed->transform()->position(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(Global::Instantiate(nullptr), nullptr);
}

TEST_F(GlobalCreateTest, CanvasOrderAddsACanvasThatSortsOnItsOwn) {
    GameObject* go = Ui("Popup");
    ClientExtensions::ExSetCanvasOrder(go, 7);
    auto* canvas = go->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 7);
    // The second call changes the existing canvas instead of adding another, and negative orders
    // are accepted.
    ClientExtensions::ExSetCanvasOrder(go, -2);
    EXPECT_EQ(go->GetComponents<engine::Canvas>().size(), 1u) << "the same canvas";
    EXPECT_EQ(canvas->sortingOrder(), -2);
    ClientExtensions::ExSetCanvasOrder(nullptr, 3);  // nothing
}

TEST(GlobalQueries, PlatformScreenAndPackage) {
    struct Size {
        int w, h;
        bool pad;
    };
    // A landscape 4:3 screen counts as a pad: 1024 / 768 is about 1.33. The same size in portrait,
    // 0.75, does not, and neither does 1920 / 1080, about 1.78.
    for (Size s : {Size{1024, 768, true}, Size{2048, 1536, true}, Size{768, 1024, false}, Size{1920, 1080, false}}) {
        engine::Screen::SetResolution(s.w, s.h);
        EXPECT_EQ(Global::IsPad(), s.pad) << s.w << "x" << s.h;
    }
    using P = engine::RuntimePlatform;
    // Editors and desktop players log in without the SDK; the two mobile platforms below log in
    // with it.
    for (P p : {P::WindowsEditor, P::OSXEditor, P::WindowsPlayer, P::OSXPlayer, P::LinuxPlayer}) {
        engine::Application::SetPlatform(p);
        EXPECT_FALSE(Global::IsLoginWithSDK());
    }
    for (P p : {P::Android, P::IPhonePlayer}) {
        engine::Application::SetPlatform(p);
        EXPECT_TRUE(Global::IsLoginWithSDK());
    }
    // The platform is global state, so it is set back to a desktop value after the loop.
    engine::Application::SetPlatform(P::LinuxPlayer);
    // Both conditions must hold: an iPad model and little memory. 1024 still counts as low and
    // 1100 does not, while an iPhone fails even with 512.
    engine::SystemInfo::Set("id", "iPad4,1", 1024);
    EXPECT_TRUE(Global::IsLowMemoryIPadDevice());
    engine::SystemInfo::Set("id", "iPad4,1", 1100);
    EXPECT_FALSE(Global::IsLowMemoryIPadDevice());
    engine::SystemInfo::Set("id", "iPhone", 512);
    EXPECT_FALSE(Global::IsLowMemoryIPadDevice());
    EXPECT_EQ(Global::GetClientVersionFile(), "client_version.txt");
    EXPECT_EQ(Global::GetServerListFile(), "server_list.xml");
    EXPECT_EQ(Global::GetLanguagePrefixWordByType(LANGUAGE_TYPE::TRADITIONAL), "TRCN");
    EXPECT_EQ(Global::GetLanguagePrefixWordByType(LANGUAGE_TYPE::ENGLISH), "EN");
    // A language without a prefix gives an empty string and not a default such as "EN".
    EXPECT_EQ(Global::GetLanguagePrefixWordByType(LANGUAGE_TYPE::KOREAN), "");
    // The lower-case spelling is not recognised and yields NONE.
    EXPECT_EQ(Global::GetLanguageTypeByStr("english"), LANGUAGE_TYPE::NONE);
}

// Hit counts its calls so that a call through a delegate can be observed; the two empty functions
// serve only to be compared.
struct Target {
    int hits = 0;
    void Hit() { ++hits; }
    void Other() {}
    static void Free() {}
};

TEST(DelegateEquality, SameMethodOfSameObjectIsEqualLambdasOnlyToTheirCopies) {
    Target t1, t2;
    using D = Delegate<void()>;
    EXPECT_TRUE(D::Method(&t1, &Target::Hit) == D::Method(&t1, &Target::Hit));
    // The same method on another object is a different delegate, so both the object and the method
    // take part in the comparison.
    EXPECT_FALSE(D::Method(&t1, &Target::Hit) == D::Method(&t2, &Target::Hit));
    EXPECT_FALSE(D::Method(&t1, &Target::Hit) == D::Method(&t1, &Target::Other));
    EXPECT_TRUE(D::Static(&Target::Free) == D::Static(&Target::Free));
    D lambda([] {});
    // The copy keeps the identity of the original. A second lambda is unequal even with the same
    // empty body, because each lambda expression has its own type.
    D copy = lambda;
    EXPECT_TRUE(lambda == copy);
    EXPECT_FALSE(lambda == D([] {}));
    EXPECT_TRUE(D() == D());
    // The delegate keeps a pointer to t1, not a copy, so the call shows up in t1.hits. The object
    // therefore has to outlive the delegate.
    D::Method(&t1, &Target::Hit).callables()[0].fn();
    EXPECT_EQ(t1.hits, 1);
}

}  // namespace
