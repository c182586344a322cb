/*
 * Builds the bundle side of a test package as files on disk. The chained calls only collect
 * bundles, extra definitions and strategy lines in memory; Write turns them into bundle texts, a
 * bundle manifest, an encoded definitions file and a strategy file. Assets are looked up by id in
 * the manifest that the constructor loads, so that file has to exist before a builder is made.
 * WriteSampleBundles takes the same path in a temporary folder and carries the result over to the
 * real package.
 */
#include "support/BundlePackage.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>

#include "support/TempDir.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Escapes quotes and backslashes only, so the text must hold no control characters.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Seven bits go into each byte, lowest first, with the top bit set while more follow: 300 becomes
// AC 02.
void AppendVarint(std::string& out, uint64_t v) {
    while (v >= 0x80) {
        out += static_cast<char>((v & 0x7f) | 0x80);
        v >>= 7;
    }
    out += static_cast<char>(v);
}

void Text(std::string& out, int field, const std::string& text) {
    // An empty text leaves out its key as well. Otherwise the key is the field number shifted by 3
    // with wire type 2, so field 6 gives 0x32.
    if (text.empty()) return;
    AppendVarint(out, static_cast<uint64_t>(field) << 3 | 2);
    AppendVarint(out, text.size());
    out += text;
}

// field 1 id, 6 asset, 7 bundle, as the definitions file has them
std::string EncodeDefinition(int id, const std::string& asset, const std::string& bundle) {
    // The body is built first because its length goes before it: id 7, asset "a" and bundle "b"
    // make 08 07 32 01 61 3A 01 62, which goes out behind 0A 08.
    std::string body;
    if (id != 0) {
        AppendVarint(body, 1 << 3);
        // Widened with its sign, so a negative id takes ten bytes.
        AppendVarint(body, static_cast<uint64_t>(static_cast<int64_t>(id)));
    }
    Text(body, 6, asset);
    Text(body, 7, bundle);
    std::string out;
    AppendVarint(out, 1 << 3 | 2);
    AppendVarint(out, body.size());
    return out + body;
}

}  // namespace

// "Assets/UI/Login.prefab" becomes "ui/login.ab".
std::string BundleNameOf(const std::string& assetPath) {
    std::string p = Lower(assetPath);
    if (p.rfind("assets/", 0) == 0) p.erase(0, 7);
    size_t slash = p.find_last_of('/');
    size_t dot = p.find_last_of('.');
    // A dot counts as the start of an extension only after the last slash: "a.b/c" keeps its
    // folder name and becomes "a.b/c.ab".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) p.resize(dot);
    return p + ".ab";
}

BundlePackage::BundlePackage(std::string packagedFolder) : mFolder(std::move(packagedFolder)) {
    mManifest.Load((fs::path(mFolder) / "Assets" / "manifest.json").string());
}

BundlePackage& BundlePackage::FromManifest() {
    for (const engine::AssetEntry& e : mManifest.assets()) Bundle({BundleNameOf(e.path), {e.id}, {}});
    return *this;
}

BundlePackage& BundlePackage::Bundle(BundleSpec spec) {
    mBundles.push_back(std::move(spec));
    return *this;
}

BundlePackage& BundlePackage::Def(int id, const std::string& asset, const std::string& bundle) {
    mExtraDefs.push_back({id, asset, bundle});
    return *this;
}

BundlePackage& BundlePackage::Strategy(const std::string& line) {
    mStrategies.push_back(line);
    return *this;
}

void BundlePackage::Write() {
    const fs::path folder = fs::path(mFolder) / "AssetBundles";
    fs::remove_all(folder);
    std::string defs;
    std::string manifest = "{\"manifest\": [";
    for (size_t b = 0; b < mBundles.size(); ++b) {
        const BundleSpec& spec = mBundles[b];
        std::vector<std::string> assets, scenes;
        for (int id : spec.ids) {
            const engine::AssetEntry* e = mManifest.FindById(id);
            // An id the manifest lacks is passed over: it gets neither an entry in the bundle nor
            // a definition.
            if (!e) continue;
            std::string path = Lower(e->path);
            if (e->kind == engine::AssetKind::Scene)
                scenes.push_back("{\"path\": " + Quote(path) + ", \"file\": " + Quote(e->file) + "}");
            else
                assets.push_back("{\"path\": " + Quote(path) + ", \"type\": " + Quote(engine::AssetKindName(e->kind)) +
                                 ", \"file\": " + Quote(e->file) + "}");
            defs += EncodeDefinition(id, path, spec.name);
        }
        std::string text = "{";
        auto list = [&](const char* key, const std::vector<std::string>& items) {
            if (items.empty()) return;
            // More than the opening brace means a list is already there and needs a comma after
            // it.
            if (text.size() > 1) text += ",\n ";
            text += std::string("\"") + key + "\": [";
            for (size_t i = 0; i < items.size(); ++i) text += (i ? ",\n    " : "\n    ") + items[i];
            text += "]";
        };
        list("assets", assets);
        list("scenes", scenes);
        WriteFile(folder / spec.name, text + "}\n");
        std::string deps;
        for (size_t i = 0; i < spec.dependencies.size(); ++i) deps += (i ? ", " : "") + Quote(spec.dependencies[i]);
        manifest += (b ? ",\n  " : "\n  ") + std::string("{\"name\": ") + Quote(spec.name) + ", \"dependencies\": [" + deps + "]}";
    }
    WriteFile(folder / "AssetBundles", manifest + "]}\n");
    for (const Definition& d : mExtraDefs) defs += EncodeDefinition(d.id, d.asset, d.bundle);
    WriteFile(fs::path(mFolder) / "Configs" / "BundleDef.bytes", defs);
    std::string strategy = "bundle;preload;cached\n";
    for (const std::string& line : mStrategies) strategy += line + "\n";
    WriteFile(fs::path(mFolder) / "Configs" / "BundleStrategy.txt", strategy);
}

void WriteSampleBundles(const std::string& packagedFolder) {
    // Written beside the package with its manifest, then only what differs goes into it.
    TempDir fresh;
    const fs::path package(packagedFolder);
    // The manifest has to be in place before the builder is constructed, since it is loaded there.
    WriteFile(fresh / "Assets/manifest.json", ReadFile(package / "Assets" / "manifest.json"));
    BundlePackage(fresh.str()).FromManifest().Write();
    SyncFolder(fresh / "AssetBundles", package / "AssetBundles", {"bundle_index.txt"});
    for (const char* file : {"BundleDef.bytes", "BundleStrategy.txt"})
        WriteFileIfChanged(package / "Configs" / file, ReadFile(fresh / ("Configs/" + std::string(file))));
}

}  // namespace testsupport
