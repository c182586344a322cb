#pragma once
// The bytes that the pixels of all textures hold together, under one budget: a 2D texture's from
// its making to its end (4 bytes a pixel), a render texture's while it holds a drawing. A picture
// that would take the held bytes past the budget is refused by whoever makes it, with an error
// that names it and the budget (Refusal); what is held already is never given up for it.
// Engine::Reset puts the budget back to its default; what is held stays counted until the
// textures holding it end. The counts are atomic: a texture may end on another thread.
#include <cstdint>
#include <string>

namespace engine {

class TextureMemory {
public:
    // A phone's share for textures.
    static constexpr int64_t kDefaultBudget = int64_t{512} << 20;

    static void SetBudget(int64_t bytes);
    static int64_t budget();
    static void ResetBudget() { SetBudget(kDefaultBudget); }

    // Bytes held now, and the most held since the last ResetPeak (the start of the run).
    static int64_t held();
    static int64_t peak();
    static void ResetPeak();

    // Whether `bytes` more fit in what the budget leaves.
    static bool Fits(int64_t bytes);
    // Takes `bytes` when they fit (true), else takes nothing (false). Give hands them back.
    static bool Take(int64_t bytes);
    static void Give(int64_t bytes);
    // Takes `bytes` whether they fit or not (a texture that is made in any case, refused or not,
    // keeps this much at the least).
    static void Force(int64_t bytes);

    // "a picture of 4096 x 4096 pixels (64 MB) is refused: textures hold 480.5 MB, and all of them
    // together have a budget of 512 MB"; where what is held and the budget would read alike, both
    // are said in bytes.
    static std::string Refusal(const std::string& what, int64_t width, int64_t height, int64_t bytes);
    // A size as the messages say it: in the largest unit (MB, KB, of 1024 each) of which it is at
    // least one, whole ("64 MB", "36 KB") or cut to one or two decimals that do not end in 0
    // ("480.5 MB", "480.04 MB", "35.1 KB"); where two would not do, in the next smaller unit, down
    // to bytes ("800 bytes"). So no size but a whole one reads as whole.
    static std::string Size(int64_t bytes);
};

}  // namespace engine
