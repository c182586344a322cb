/*
 * Draws one texture into another in software and keeps a bounded log of graphics commands. A blit
 * first describes source and target in a GraphicsCommand and records it, then finds the source's
 * pixels, paints them as two triangles with a Painter and hands the result to ScreenDrawing as the
 * target's new pixels. Last, the target becomes the active render texture. The log is shared by
 * all callers and belongs to one engine generation.
 */
#include "engine/rendering/Graphics.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Generation.h"
#include "engine/rendering/Painter.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture2D.h"

namespace engine {

namespace {

constexpr size_t kLogLimit = 4096;
// Pixels each way of a blur material's box.
constexpr int kBlurRadius = 2;

struct Log {
    int generation = -1;
    std::vector<GraphicsCommand> commands;
};

Log& CommandLog() {
    static Log log;
    // The first access after the generation changes replaces the whole log, so commands of an
    // earlier run are not seen in the next.
    if (log.generation != Generation::current()) {
        log = Log{};
        log.generation = Generation::current();
    }
    return log;
}

void Describe(GraphicsCommand& c, const std::shared_ptr<Texture>& source, const Texture* dest) {
    // A null source or target leaves its name empty and its size 0, which is how the log shows the
    // screen as target.
    c.source = source.get();
    if (source) {
        c.sourceName = source->name();
        c.sourceWidth = source->width();
        c.sourceHeight = source->height();
    }
    c.dest = dest;
    if (dest) {
        c.destName = dest->name();
        c.destWidth = dest->width();
        c.destHeight = dest->height();
    }
}

bool NameHas(const std::string& name, const char* word) {
    std::string lower = name;
    // The unsigned char parameter matters: tolower on a negative char is undefined. Only the name
    // is lowered, so `word` must be given in lower case.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return lower.find(word) != std::string::npos;
}

// The pixels a blit reads: a texture's own, or what a render texture holds; none when unknown.
bool SourcePixels(const std::shared_ptr<Texture>& source, const Color32*& out) {
    if (auto t2 = std::dynamic_pointer_cast<Texture2D>(source)) {
        // An empty texture may give a null pointer here, which counts as having no pixels.
        out = t2->GetPixelData().data();
        return out != nullptr;
    }
    if (auto rt = std::dynamic_pointer_cast<RenderTexture>(source)) {
        if (const std::vector<Color32>* p = ScreenDrawing::TexturePixels(rt)) {
            out = p->data();
            return true;
        }
    }
    return false;
}

// Draws a blit into a render texture: the source stretched to it, through the material as its
// shader's name says (a blur is a box blur, a grey shader gives grey levels).
void DrawBlit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& dest,
              const std::shared_ptr<Material>& material) {
    // A null target is the screen: nothing is painted here, but the caller has already recorded
    // the command.
    if (!source || !dest || dest->width() <= 0 || dest->height() <= 0) return;
    const Color32* pixels = nullptr;
    // Returning before the painter exists leaves the target's former pixels as they were.
    if (source->width() <= 0 || source->height() <= 0 || !SourcePixels(source, pixels)) return;
    Painter painter(dest->width(), dest->height());
    painter.Clear(Color::clear());
    const std::string shader = material && material->shader() ? material->shader()->name() : "";
    const bool grey = NameHas(shader, "gray") || NameHas(shader, "grey");
    painter.SetTexture(pixels, source->width(), source->height(), Color::white(), grey ? 1.0f : 0.0f);
    const float w = static_cast<float>(dest->width()), h = static_cast<float>(dest->height());
    // Corners and texture coordinates pair by index, which does the stretching: for a 200 x 100
    // target, corner 2 is (200, 100) and reads the source at (1, 1). The two triangles share the
    // diagonal from corner 0 to corner 2.
    const Vector2 quad[4] = {{0, 0}, {0, h}, {w, h}, {w, 0}};
    const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const Vector2 p1[3] = {quad[0], quad[1], quad[2]}, u1[3] = {uv[0], uv[1], uv[2]};
    const Vector2 p2[3] = {quad[2], quad[3], quad[0]}, u2[3] = {uv[2], uv[3], uv[0]};
    painter.DrawTexturedTriangle(p1, u1);
    painter.DrawTexturedTriangle(p2, u2);
    // The blur runs once both triangles are down, so that it also averages across their shared
    // diagonal.
    if (NameHas(shader, "blur")) painter.BoxBlur(kBlurRadius);
    ScreenDrawing::SetTexturePixels(dest, painter.Pixels());
}

}  // namespace

void Graphics::Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& dest) {
    Blit(source, dest, nullptr, -1);
}

void Graphics::Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& dest,
                    const std::shared_ptr<Material>& material, int pass) {
    GraphicsCommand c;
    c.kind = GraphicsCommand::Kind::Blit;
    Describe(c, source, dest.get());
    if (material) {
        c.material = material.get();
        // The log keeps a copy, because the caller may change the material after the blit; the raw
        // pointer beside it only tells which material it was.
        c.materialState = Material::Create(*material);
        c.shaderName = material->shader() ? material->shader()->name() : "";
    }
    c.pass = pass;
    Record(std::move(c));
    DrawBlit(source, dest, material);
    RenderTexture::SetActive(dest);
}

void Graphics::CopyTexture(const std::shared_ptr<Texture>& source, const std::shared_ptr<Texture>& dest) {
    GraphicsCommand c;
    c.kind = GraphicsCommand::Kind::CopyTexture;
    Describe(c, source, dest.get());
    Record(std::move(c));
}

const std::vector<GraphicsCommand>& Graphics::log() { return CommandLog().commands; }

void Graphics::ClearLog() { CommandLog().commands.clear(); }

void Graphics::Record(GraphicsCommand command) {
    Log& l = CommandLog();
    // At 4096 entries the oldest makes room for the new one, so the log never grows past the limit
    // and stays oldest first.
    if (l.commands.size() >= kLogLimit) l.commands.erase(l.commands.begin());
    l.commands.push_back(std::move(command));
}

}  // namespace engine
