// The hot-patch rule over the whole source tree, and the checker itself on small sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Hotfix.h"
#include "script/HotfixCfg.h"
#include "script/HotfixScanner.h"

namespace {

namespace fs = std::filesystem;
using hotfixscan::Problem;
using hotfixscan::SourceFile;

std::vector<SourceFile> ReadTree(const fs::path& root) {
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        if (!entry.is_regular_file()) continue;
        std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp" && ext != ".hpp") continue;
        std::string rel = fs::relative(entry.path(), root).generic_string();
        // The engine and device stand-ins are outside namespace client by design.
        if (rel.rfind("src/engine/", 0) == 0 || rel.rfind("src/platform/", 0) == 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        files.push_back(SourceFile{rel, text.str()});
    }
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

fs::path SourceRoot() {
    const char* dir = std::getenv("QVN_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path();
}

TEST(HotfixRule, EveryPatchableClassOfTheTreeFollowsIt) {
    fs::path root = SourceRoot();
    ASSERT_FALSE(root.empty()) << "QVN_SOURCE_DIR is not set";
    auto files = ReadTree(root);
    ASSERT_GT(files.size(), 10u);
    auto result = hotfixscan::Scan(files, HotfixCfg::by_property(), HotfixCfg::not_patchable(), HotfixCfg::secret_methods());
    std::string report;
    for (const Problem& p : result.problems) report += "\n  " + hotfixscan::Format(p);
    EXPECT_TRUE(result.problems.empty()) << result.problems.size() << " hot-patch rule violation(s):" << report
                                         << "\n(see docs/hotpatch.md)";
    // The list is the rule's, not a hand-picked one.
    EXPECT_NE(std::find(result.patchable.begin(), result.patchable.end(), "client.GameCore"), result.patchable.end());
    EXPECT_NE(std::find(result.patchable.begin(), result.patchable.end(), "client.Log"), result.patchable.end());
    EXPECT_EQ(std::find(result.patchable.begin(), result.patchable.end(), "client.Singleton"), result.patchable.end());
}

// Merges add names on both sides: each list stays in plain byte order, each name once, so that a
// merge's union shows as lines to keep and a name kept twice is seen.
TEST(HotfixRule, TheListsAreInByteOrderWithEachNameOnce) {
    const std::pair<const char*, const std::vector<std::string>*> lists[] = {
        {"by_property", &HotfixCfg::by_property()},
        {"not_patchable", &HotfixCfg::not_patchable()},
        {"secret_methods", &HotfixCfg::secret_methods()},
    };
    for (const auto& [name, list] : lists) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(list->empty());
        for (size_t i = 1; i < list->size(); ++i)
            EXPECT_LT((*list)[i - 1], (*list)[i]) << "line " << i + 1 << " of the list";
    }
}

// The names the checker expects are the names the macros register: for every source file whose
// code is linked into this binary, each of its checks has its slot in the registry.
TEST(HotfixRule, SlotsOfLinkedFilesAreRegisteredUnderTheExpectedNames) {
    fs::path root = SourceRoot();
    ASSERT_FALSE(root.empty());
    auto result = hotfixscan::Scan(ReadTree(root), HotfixCfg::by_property(), HotfixCfg::not_patchable(),
                                   HotfixCfg::secret_methods());
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> byFile;
    for (const auto& [file, slot] : result.slotsByFile) {
        size_t slash = slot.find('/');
        byFile[file].emplace_back(slot.substr(0, slash), slot.substr(slash + 1));
    }
    std::vector<std::string> linked;
    for (const auto& [file, slots] : byFile) {
        bool any = false;
        for (const auto& [cls, name] : slots) any = any || hotfix::Registry::Find(cls, name);
        if (!any) continue;  // not linked into this binary
        linked.push_back(file);
        for (const auto& [cls, name] : slots)
            EXPECT_NE(hotfix::Registry::Find(cls, name), nullptr) << file << ": " << cls << " " << name;
    }
    for (const char* used : {"src/core/Log.cpp", "src/script/LuaManager.cpp", "src/core/GameCore.cpp"})
        EXPECT_NE(std::find(linked.begin(), linked.end(), used), linked.end()) << used;
}

// ---------------------------------------------------------------- the checker on small sources

struct RuleCase {
    const char* name;
    std::vector<SourceFile> files;
    std::vector<std::string> cfg;
    std::vector<std::string> expected;  // one problem containing each, and no other problem
};

const char* kFooHeader = R"(#pragma once
namespace client {
class Foo {
public:
    Foo();
    Foo(std::string name, int n);
    void Bar(int x);
    int Bar(int x, int y) const;
    static bool Baz();
};
}
)";

std::vector<RuleCase> Cases() {
    const std::vector<std::string> foo = {"client.Foo"};
    return {
        {"a correct class",
         {{"src/a/Foo.h", kFooHeader},
          {"src/a/Foo.cpp", R"(#include "a/Foo.h"
namespace client {
namespace { void Helper() {} }
Foo::Foo() { Helper(); HOTFIX_CTOR(Foo, 0); }
Foo::Foo(std::string name, int n) : mName(std::move(name)), mN{n + 1} { HOTFIX_CTOR(Foo, 1, mName, n); }
void Foo::Bar(int x) { HOTFIX_VOID(Foo, Bar, 0, x); }
int Foo::Bar(int x, int y) const { HOTFIX_FN(Foo, Bar, 1, x, y); return x + y; }
bool Foo::Baz() {
    HOTFIX_STATIC_FN(Foo, Baz, 0);
    const char* s = "} HOTFIX_FN(Nope, x, 0) {";
    auto raw = R"x( } { )x";
    // } HOTFIX_VOID(Nope, y, 0);
    /* { */
    return s && raw && '}' != '{';
}
}
)"}},
         foo,
         {}},
        {"a method without its check names the line to add",
         {{"src/a/Foo.h", kFooHeader},
          {"src/a/Foo.cpp", R"(namespace client {
Foo::Foo() { HOTFIX_CTOR(Foo, 0); }
void Foo::Bar(int x) { HOTFIX_VOID(Foo, Bar, 0, x); }
int Foo::Bar(int x, int y) const { return x + y; }
bool Foo::Baz() { HOTFIX_STATIC_FN(Foo, Baz, 0); return true; }
}
)"}},
         foo,
         {"src/a/Foo.cpp:4: client::Foo::Bar(int, int) has no slot check: add `HOTFIX_FN(Foo, Bar, 1, x, y);` as the "
          "first line"}},
        {"an inline method in a header needs its check too",
         {{"src/a/Inline.h", R"(namespace client {
class Inline {
public:
    static const char* Name() { return "}"; }
    int Twice(int v) const { HOTFIX_FN(Inline, Twice, 0, v); return 2 * v; }
    template <class T> static bool Same(const T& a, const T& b) { HOTFIX_STATIC_FN(Inline, Same, 0, a, b); return a == b; }
    template <class R, class... A> static R Call(A&&... args) {
        if constexpr (std::is_void_v<R>) { HOTFIX_STATIC_PACK_VOID(Inline, Call, 0, args...); }
        else { HOTFIX_STATIC_PACK_FN(Inline, Call, 0, args...); }
        return R();
    }
    virtual void Pure() = 0;
    Inline(const Inline&) = delete;
    Inline& operator=(const Inline&) = delete;
    bool operator==(const Inline& o) const { return this == &o; }
    explicit operator bool() const { return true; }
    virtual ~Inline() { }
    Inline() = default;
    [[nodiscard]] auto Later(int k) const noexcept -> int { HOTFIX_FN(Inline, Later, 0, k); return k; }
    template <class T>
        requires std::is_integral_v<T>
    T Twice2(T v) const { HOTFIX_FN(Inline, Twice2, 0, v); return v + v; }
    union { int mA; float mB; };
    unsigned mBits : 3;
#if 0
    void Disabled() { }
#endif
    static constexpr int Size() { return 4; }
    friend bool Equal(const Inline& a, const Inline& b) { return a == b; }
    int mField{0};
    std::function<void(int)> mCallback = [](int) {};
    struct Nested { void Run() {} };
    enum class Mode : int { A, B };
};
}
)"}},
         {"client.Inline"},
         {"client::Inline::Name() has no slot check: add `HOTFIX_STATIC_FN(Inline, Name, 0);`"}},
        {"a wrong overload index",
         {{"src/a/Foo.h", kFooHeader},
          {"src/a/Foo.cpp", R"(namespace client {
Foo::Foo() { HOTFIX_CTOR(Foo, 0); }
void Foo::Bar(int x) { HOTFIX_VOID(Foo, Bar, 0, x); }
int Foo::Bar(int a, int b) const { HOTFIX_FN(Foo, Bar, 0, a, b); return 0; }
bool Foo::Baz() { HOTFIX_STATIC_FN(Foo, Baz, 0); return true; }
}
)"}},
         foo,
         {"its overload index is 0, but this is declaration 1 of Bar in Foo"}},
        {"wrong class, kind and arguments",
         {{"src/a/Foo.h", kFooHeader},
          {"src/a/Foo.cpp", R"(namespace client {
Foo::Foo() { HOTFIX_CTOR(Foo, 0); }
void Foo::Bar(int x) { HOTFIX_STATIC_VOID(Other, Bar, 0); }
int Foo::Bar(int x, int y) const { HOTFIX_FN(Foo, Bar, 1, x, y); return 0; }
bool Foo::Baz() { HOTFIX_STATIC_VOID(Foo, Baz, 0); return true; }
}
)"}},
         foo,
         {"its class is Foo, not Other; the method is not static: drop STATIC_; pass every parameter",
          "client::Foo::Baz(): wrong slot check (the method has a result: use a _FN macro)"}},
        {"a constructor without HOTFIX_CTOR last",
         {{"src/a/Foo.h", kFooHeader},
          {"src/a/Foo.cpp", R"(namespace client {
Foo::Foo() { HOTFIX_CTOR(Foo, 0); Setup(); }
Foo::Foo(std::string name, int n) : mName(std::move(name)) { HOTFIX_CTOR(Foo, 1, mOther, n); }
void Foo::Bar(int x) { HOTFIX_VOID(Foo, Bar, 0, x); }
int Foo::Bar(int x, int y) const { HOTFIX_FN(Foo, Bar, 1, x, y); return 0; }
bool Foo::Baz() { HOTFIX_STATIC_FN(Foo, Baz, 0); return true; }
}
)"}},
         foo,
         {"client::Foo::Foo() does not end with its slot check: add `HOTFIX_CTOR(Foo, 0);` as the last line",
          "slot check HOTFIX_CTOR(Foo, 0, ...) is not the entry check",
          "client::Foo::Foo(std::string, int): the slot check must read `HOTFIX_CTOR(Foo, 1, name, n);`"}},
        {"checks outside the methods of patchable classes",
         {{"src/a/Foo.h", kFooHeader},
          {"src/a/Foo.cpp", R"(namespace client {
Foo::Foo() : mX(1), mY{2} { HOTFIX_CTOR(Foo, 0); }
void Foo::Bar(int x) { HOTFIX_VOID(Foo, Bar, 0, x); }
int Foo::Bar(int x, int y) const { HOTFIX_FN(Foo, Bar, 1, x, y); return 0; }
bool Foo::Baz() { HOTFIX_STATIC_FN(Foo, Baz, 0); return true; }
void Free() { HOTFIX_STATIC_VOID(Foo, Free, 0); }
class Local { public: void Run() { HOTFIX_VOID(Local, Run, 0); } };
}
namespace other { class Outside { public: void Run(); }; void Outside::Run() { HOTFIX_VOID(Outside, Run, 0); } }
)"}},
         foo,
         {"HOTFIX_STATIC_VOID(Foo, Free, ...) is not the entry check", "HOTFIX_VOID(Local, Run, ...) is not the entry check",
          "HOTFIX_VOID(Outside, Run, ...) is not the entry check"}},
        {"accessors and out parameters",
         {{"src/a/Props.h", R"(namespace client {
class Props {
public:
    static int MainThreadID();
    static void SetMainThreadID(int id);
    bool Load(const std::string& path, std::string& error);
};
}
)"},
          {"src/a/Props.cpp", R"(namespace client {
int Props::MainThreadID() { HOTFIX_STATIC_FN(Props, get_MainThreadID, 0); return 1; }
void Props::SetMainThreadID(int id) { HOTFIX_STATIC_VOID(Props, set_MainThreadID, 0, id); }
bool Props::Load(const std::string& path, std::string& error) { HOTFIX_FN(Props, Load, 0, path, HOTFIX_OUT(error)); return true; }
}
)"}},
         {"client.Props"},
         {}},
        {"a concrete base method needs a base proxy; a pure one does not",
         {{"src/a/Base.h", R"(namespace client {
class Base {
public:
    virtual ~Base() = default;
    virtual void Reset();
    virtual void Init() = 0;
    virtual int Score(int k) const;
};
class Derived : public Base {
public:
    void Reset() override { HOTFIX_VOID(Derived, Reset, 0); }
    void Init() override { HOTFIX_VOID(Derived, Init, 0); }
    int Score(int k) const override { HOTFIX_FN(Derived, Score, 0, k); return k; }
    int BaseProxy_Score(int k) const { return Base::Score(k); }
    HOTFIX_EXPOSED(Derived);
};
class Template : public Holder<Template> {
public:
    void Reset() override { HOTFIX_VOID(Template, Reset, 0); }
};
}
)"},
          {"src/a/Base.cpp", R"(namespace client {
HOTFIX_EXPOSE(Derived, BaseProxy_Score);
void Base::Reset() { HOTFIX_VOID(Base, Reset, 0); }
int Base::Score(int k) const { HOTFIX_FN(Base, Score, 0, k); return k; }
}
)"}},
         {"client.Base", "client.Derived", "client.Template"},
         {"client::Derived::Reset() overrides the concrete client::Base::Reset: add the public base proxy `void "
          "BaseProxy_Reset() { Base::Reset(); }` and list BaseProxy_Reset in HOTFIX_EXPOSE(Derived, ...) in its .cpp"}},
        {"the patchable list follows the sources",
         {{"src/a/Foo.h", kFooHeader},
          {"src/a/Foo.cpp", R"(namespace client {
Foo::Foo() { HOTFIX_CTOR(Foo, 0); }
void Foo::Bar(int x) { HOTFIX_VOID(Foo, Bar, 0, x); }
int Foo::Bar(int x, int y) const { HOTFIX_FN(Foo, Bar, 1, x, y); return 0; }
bool Foo::Baz() { HOTFIX_STATIC_FN(Foo, Baz, 0); return true; }
}
)"},
          {"src/a/Data.h", R"(namespace client { struct Data { int x = 0; }; template <class T> class Box { T v; };
namespace detail { class Hidden {}; } }
class Global {};
)"}},
         {"client.Foo", "client.Gone"},
         {"client.Data is a patchable type: add \"client.Data\" to HotfixCfg's list in src/script/HotfixCfg.cpp",
          "HotfixCfg lists client.Gone, but no header defines that class directly in namespace client"}},
        {"two methods on one slot",
         {{"src/a/Two.h", R"(namespace client {
class Two {
public:
    static int Value();
    static int GetValue();
};
}
)"},
          {"src/a/Two.cpp", R"(namespace client {
int Two::Value() { HOTFIX_STATIC_FN(Two, get_Value, 0); return 1; }
int Two::GetValue() { HOTFIX_STATIC_FN(Two, get_Value, 0); return 2; }
int Two::Missing() { return 3; }
}
)"}},
         {"client.Two"},
         {"both use the slot __Hotfix0_get_Value of client.Two", "defines client::Two::Missing, which its class does not declare"}},
    };
}

TEST(HotfixRule, CheckerFindsEachKindOfFault) {
    for (const RuleCase& c : Cases()) {
        auto result = hotfixscan::Scan(c.files, c.cfg);
        std::string got;
        for (const Problem& p : result.problems) got += "\n  " + hotfixscan::Format(p);
        EXPECT_EQ(result.problems.size(), c.expected.size()) << c.name << got;
        for (const std::string& want : c.expected) {
            bool found = false;
            for (const Problem& p : result.problems) found = found || hotfixscan::Format(p).find(want) != std::string::npos;
            EXPECT_TRUE(found) << c.name << ": no problem says\n  " << want << "\ngot:" << got;
        }
    }
}

TEST(HotfixRule, SecretMethodsCarryNoSlotCheck) {
    const std::vector<SourceFile> files = {{"src/a/Foo.h", kFooHeader}, {"src/a/Foo.cpp", R"(namespace client {
Foo::Foo() { HOTFIX_CTOR(Foo, 0); }
Foo::Foo(std::string name, int n) { HOTFIX_CTOR(Foo, 1, name, n); }
void Foo::Bar(int x) { HOTFIX_VOID(Foo, Bar, 0, x); }
int Foo::Bar(int x, int y) const { return x + y; }
bool Foo::Baz() { HOTFIX_STATIC_FN(Foo, Baz, 0); return true; }
}
)"}};
    // Overload 1 of Bar is a secret and has no check, as it must; Baz is one and has a check.
    auto result = hotfixscan::Scan(files, {"client.Foo"}, {}, {"client.Foo.Bar#1", "client.Foo.Baz", "client.Foo.Gone"});
    std::string got;
    for (const Problem& p : result.problems) got += "\n  " + hotfixscan::Format(p);
    ASSERT_EQ(result.problems.size(), 2u) << got;
    EXPECT_NE(got.find("src/a/Foo.cpp:6: client::Foo::Baz() takes or gives a secret and has no slot "
                       "(HotfixCfg::secret_methods): remove its slot check"),
              std::string::npos)
        << got;
    EXPECT_NE(got.find("HotfixCfg keeps the secret method client.Foo.Gone out of the patches, but no patchable class "
                       "defines it"),
              std::string::npos)
        << got;
}

}  // namespace
