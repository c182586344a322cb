#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "engine/base/Thread.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;
using engine::GameObject;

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
    EXPECT_EQ(Global::GetGameObject(root, "Root"), root);
    EXPECT_EQ(Global::GetGameObject(root, "Item"), firstItem);
    EXPECT_EQ(Global::GetGameObjectNoErrorLog(b, "Item"), secondItem);
    EXPECT_EQ(Global::GetGameObject(root, "item"), nullptr);  // exact, case-sensitive
    EXPECT_EQ(Global::GetGameObject(root, ""), nullptr);
    EXPECT_EQ(Global::GetGameObject(nullptr, "Item"), nullptr);
    EXPECT_TRUE(Global::HasGameObject(root, "B"));
    EXPECT_FALSE(Global::HasGameObject(root, "C"));
    engine::DestroyImmediate(a);
    EXPECT_EQ(Global::GetGameObject(root, "Item"), secondItem);
    EXPECT_EQ(Global::GetGameObject(a, "A"), nullptr);  // a destroyed root counts as missing
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(GlobalSceneTest, ComponentByNameLooksOnlyAtTheFirstObjectOfThatName) {
    EXPECT_EQ(Global::GetComponent<Marker>(root, "Item"), nullptr);  // the first Item has none
    EXPECT_EQ(Global::GetComponent<Marker>(b, "Item"), secondItem->GetComponent<Marker>());
    EXPECT_EQ(Global::GetComponent<Marker>(nullptr, "Item"), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(GlobalSceneTest, ComponentOfAnObjectAndOfItsAncestors) {
    EXPECT_EQ(Global::GetComponent<Marker>(secondItem), secondItem->GetComponent<Marker>());
    EXPECT_EQ(Global::GetComponent<Marker>(b), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not Find Component!!"), 1);
    // The object itself is not looked at.
    EXPECT_EQ(Global::GetComponentInParents<Marker>(secondItem), nullptr);
    GameObject* leaf = Child(secondItem, "Leaf");
    EXPECT_EQ(Global::GetComponentInParents<Marker>(leaf), secondItem->GetComponent<Marker>());
    EXPECT_EQ(ClientExtensions::ExGetComponent<Marker>(nullptr), nullptr);
    EXPECT_EQ(ClientExtensions::ExGetComponent<Marker>(secondItem), secondItem->GetComponent<Marker>());
}

TEST_F(GlobalSceneTest, AddComponentIfNotExistKeepsTheExistingOne) {
    Marker* existing = secondItem->GetComponent<Marker>();
    EXPECT_EQ(Global::AddComponentIfNotExist<Marker>(secondItem), existing);
    Other* added = Global::AddComponentIfNotExist<Other>(secondItem);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(secondItem->GetComponents<Other>().size(), 1u);
    EXPECT_EQ(Global::AddComponentIfNotExist<Other>(nullptr), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "AddComponentIfNotExist param 'go' is null."), 1);
}

TEST_F(GlobalSceneTest, ShowItemChangesOnlyTheOwnFlag) {
    a->SetActive(false);
    GameObject* inside = Child(a, "Inside");
    Global::ShowItem(inside, true);  // own flag already set: nothing, the parent stays hidden
    EXPECT_TRUE(inside->activeSelf());
    EXPECT_FALSE(Global::IsItemShow(inside));
    Global::ShowItem(a, true);
    EXPECT_TRUE(Global::IsItemShow(inside));
    Global::ShowItem(nullptr, true);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Global ShowItem param item is NULL!!!"), 1);
    EXPECT_FALSE(Global::IsItemShow(nullptr));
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
    Global::SetImageAlpha(root, 0.5f);
    EXPECT_EQ(image->color(), (engine::Color{0.1f, 0.2f, 0.3f, 0.25f}));
    EXPECT_FLOAT_EQ(raw->color().a, 0.5f);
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
    EXPECT_FLOAT_EQ(raw->color().a, 0.5f);
}

TEST_F(GlobalSceneTest, LayerOfTheWholeSubtreeIsClamped) {
    struct Case {
        int asked, expected;
    };
    for (Case c : {Case{40, 31}, Case{-3, 0}, Case{5, 5}}) {
        Global::ChangeLayerIncludeChildren(root->transform(), c.asked);
        for (GameObject* go : {root, a, firstItem, b, secondItem, lastItem}) EXPECT_EQ(go->layer(), c.expected);
    }
    Global::ChangeLayerIncludeChildren(nullptr, 3);
    EXPECT_EQ(Global::GetCameraALLShowCullingMask(), 0xF37);
}

TEST_F(GlobalSceneTest, PathNames) {
    EXPECT_EQ(Global::GetFullPathName(secondItem->transform()), "Item/B/Root");
    EXPECT_EQ(Global::GetFullPathName(root->transform()), "Root");
    EXPECT_EQ(Global::GetFullPathName(nullptr), "");
    EXPECT_EQ(Global::GetPathName(secondItem->transform(), b->transform()), "B/Item");
    EXPECT_EQ(Global::GetPathName(secondItem->transform(), nullptr), "Root/B/Item");
    EXPECT_EQ(Global::GetPathName(secondItem->transform(), a->transform()), "Root/B/Item");  // not an ancestor
    EXPECT_EQ(Global::GetPathName(b->transform(), b->transform()), "B");
    EXPECT_EQ(ClientExtensions::ExFind(root->transform(), "B/Item"), secondItem);
    EXPECT_EQ(ClientExtensions::ExFind(root->transform(), "Item"), lastItem);  // no deep search
    EXPECT_EQ(ClientExtensions::ExFind(root->transform(), "Missing"), nullptr);
    EXPECT_EQ(ClientExtensions::ExFind(nullptr, "B"), nullptr);
}

TEST_F(GlobalSceneTest, AssetEquality) {
    EXPECT_TRUE(Global::IsAssetEqual(root, a));
    EXPECT_TRUE(Global::IsNull(nullptr));
    EXPECT_FALSE(Global::IsNull(root));
    std::vector<engine::Object*> two{root, a}, three{root, a, b}, empty;
    EXPECT_FALSE(Global::IsAssetEqual(&two, &three));
    EXPECT_TRUE(Global::IsAssetEqual(&two, &two));
    EXPECT_TRUE(Global::IsAssetEqual(nullptr, &empty));
    EXPECT_TRUE(Global::IsAssetEqual(&empty, nullptr));
    EXPECT_FALSE(Global::IsAssetEqual(nullptr, &two));
    EXPECT_TRUE(Global::IsAssetEqual(static_cast<std::vector<engine::Object*>*>(nullptr), nullptr));
}

TEST(GlobalQueries, PlatformScreenAndPackage) {
    struct Size {
        int w, h;
        bool pad;
    };
    for (Size s : {Size{1024, 768, true}, Size{2048, 1536, true}, Size{768, 1024, false}, Size{1920, 1080, false}}) {
        engine::Screen::SetResolution(s.w, s.h);
        EXPECT_EQ(Global::IsPad(), s.pad) << s.w << "x" << s.h;
    }
    using P = engine::RuntimePlatform;
    for (P p : {P::WindowsEditor, P::OSXEditor, P::WindowsPlayer, P::OSXPlayer, P::LinuxPlayer}) {
        engine::Application::SetPlatform(p);
        EXPECT_FALSE(Global::IsLoginWithSDK());
    }
    for (P p : {P::Android, P::IPhonePlayer}) {
        engine::Application::SetPlatform(p);
        EXPECT_TRUE(Global::IsLoginWithSDK());
    }
    engine::Application::SetPlatform(P::LinuxPlayer);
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
    EXPECT_EQ(Global::GetLanguagePrefixWordByType(LANGUAGE_TYPE::KOREAN), "");
    EXPECT_EQ(Global::GetLanguageTypeByStr("english"), LANGUAGE_TYPE::NONE);
}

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
    EXPECT_FALSE(D::Method(&t1, &Target::Hit) == D::Method(&t2, &Target::Hit));
    EXPECT_FALSE(D::Method(&t1, &Target::Hit) == D::Method(&t1, &Target::Other));
    EXPECT_TRUE(D::Static(&Target::Free) == D::Static(&Target::Free));
    D lambda([] {});
    D copy = lambda;
    EXPECT_TRUE(lambda == copy);
    EXPECT_FALSE(lambda == D([] {}));
    EXPECT_TRUE(D() == D());
    D::Method(&t1, &Target::Hit).callables()[0].fn();
    EXPECT_EQ(t1.hits, 1);
}

}  // namespace
