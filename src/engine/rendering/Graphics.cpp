#include "engine/rendering/Graphics.h"

#include "engine/base/Generation.h"

namespace engine {

namespace {

constexpr size_t kLogLimit = 4096;

struct Log {
    int generation = -1;
    std::vector<GraphicsCommand> commands;
};

Log& L() {
    static Log log;
    if (log.generation != Generation::current()) {
        log = Log{};
        log.generation = Generation::current();
    }
    return log;
}

void Describe(GraphicsCommand& c, const std::shared_ptr<Texture>& source, const Texture* dest) {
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
        c.materialState = Material::Create(*material);
        c.shaderName = material->shader() ? material->shader()->name() : "";
    }
    c.pass = pass;
    Record(std::move(c));
    RenderTexture::SetActive(dest);
}

void Graphics::CopyTexture(const std::shared_ptr<Texture>& source, const std::shared_ptr<Texture>& dest) {
    GraphicsCommand c;
    c.kind = GraphicsCommand::Kind::CopyTexture;
    Describe(c, source, dest.get());
    Record(std::move(c));
}

const std::vector<GraphicsCommand>& Graphics::log() { return L().commands; }

void Graphics::ClearLog() { L().commands.clear(); }

void Graphics::Record(GraphicsCommand command) {
    Log& l = L();
    if (l.commands.size() >= kLogLimit) l.commands.erase(l.commands.begin());
    l.commands.push_back(std::move(command));
}

}  // namespace engine
