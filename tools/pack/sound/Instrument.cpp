/*
 * Holds the fixed table of timbres and finds one by its name. Rows use designated initialisers,
 * which C++ wants in the order of the struct's fields, and a field that a row leaves out takes its
 * default: no noise row means a noise level of 0, and a partial of two numbers has a decay of 0. A
 * partial reads as ratio, level, decay, and noise as level, ratio, sharpness, decay. In the kick,
 * a scoop of 20 on a hit pitch of 33 lets the hit start at 53 and fall to 33.
 */
#include "pack/sound/Instrument.h"

#include <algorithm>

namespace Pack {
namespace {

// Levels are chosen so that instruments at the same volume sit well together.
// clang-format off
const std::vector<Instrument> instruments = {
    // Struck and plucked
    {.name = "piano", .partials = {{1, .7f, 1.3f}, {2, .3f, 2}, {3.003f, .12f, 3}, {4.01f, .06f, 4.5f}, {5.02f, .025f, 7}, {7, .012f, 14}},
     .release = .3f, .chorus = .02f},
    {.name = "harp", .partials = {{1, .8f, 2.8f}, {2, .34f, 5}, {3, .16f, 8}, {4, .07f, 12}, {5, .03f, 16}}, .release = .7f},
    {.name = "pluck", .partials = {{1, .7f, 9}, {2, .4f, 13}, {3, .24f, 18}, {4, .13f, 24}, {5, .07f, 30}, {6, .04f, 38}}, .release = .15f},
    {.name = "musicbox", .partials = {{1, .9f, 2.4f}, {2, .1f, 4}, {4, .09f, 9}, {6.27f, .03f, 24}}, .attack = .003f, .release = 1},
    {.name = "bell", .partials = {{1, .7f, 2.6f}, {2, .26f, 3.6f}, {3.01f, .12f, 6}, {4.2f, .06f, 10}, {5.43f, .03f, 15}},
     .attack = .003f, .release = .9f},
    {.name = "marimba", .partials = {{1, 1.1f, 8}, {4, .22f, 30}, {9.9f, .03f, 70}}, .attack = .003f, .release = .3f},
    {.name = "metal", .partials = {{1, .5f, 9}, {1.59f, .35f, 12}, {2.14f, .28f, 15}, {2.92f, .18f, 20}, {4.1f, .1f, 28}},
     .noise = {.2f, 4, 1, 70}, .attack = .002f, .release = .3f},
    {.name = "bass", .partials = {{1, .75f, 1.2f}, {2, .36f, 2.2f}, {3, .14f, 4}, {4, .05f, 7}}, .attack = .008f},

    // Held
    {.name = "flute", .partials = {{1, .55f, .25f}, {2, .12f, .4f}, {3, .05f, .5f}, {4, .015f, 1}}, .noise = {.02f, 2, 4, 3},
     .attack = .04f, .release = .12f, .vibrato = .11f},
    {.name = "horn", .partials = {{1, .4f, .3f}, {2, .28f, .5f}, {3, .17f, .7f}, {4, .09f, 1}, {5, .045f, 1.4f}, {6, .02f, 2}},
     .attack = .03f, .release = .12f, .scoop = -.25f, .vibrato = .06f},
    {.name = "lead", .partials = {{1, .5f, .6f}, {2, .1f, 1}, {3, .15f, 1.2f}, {5, .06f, 2}, {7, .025f, 3}},
     .attack = .01f, .vibrato = .13f, .chorus = .04f},
    {.name = "strings", .partials = {{1, .36f}, {2, .19f}, {3, .12f}, {4, .07f}, {5, .045f}, {6, .025f}, {7, .015f}},
     .attack = .07f, .release = .22f, .vibrato = .08f, .chorus = .09f},
    {.name = "pad", .partials = {{1, .34f}, {2, .11f}, {3, .045f}, {4, .015f}}, .attack = .45f, .release = .7f, .chorus = .08f},

    // Drums
    {.name = "kick", .partials = {{1, 1.1f, 15}, {2, .15f, 30}}, .attack = .002f, .scoop = 20, .scoopDecay = 42, .hitPitch = 33},
    {.name = "tom", .partials = {{1, .9f, 9}, {1.5f, .25f, 16}}, .noise = {.12f, 5, 1, 45}, .attack = .002f, .release = .25f,
     .scoop = 6, .scoopDecay = 22, .hitPitch = 45},
    {.name = "snare", .partials = {{1, .35f, 32}}, .noise = {.4f, 14, .5f, 22}, .attack = .002f, .scoop = 4, .hitPitch = 54},
    {.name = "hat", .noise = {.16f, 1, 1.2f, 60}, .attack = .002f, .hitPitch = 118},
    {.name = "shaker", .noise = {.15f, 1, 1.2f, 32}, .attack = .018f, .hitPitch = 113},
    {.name = "cymbal", .noise = {.17f, 1, .7f, 3}, .release = 1.2f, .hitPitch = 112},

    // Effects
    {.name = "blip", .partials = {{1, .8f, 22}, {2, .14f, 40}, {3, .05f, 60}}, .attack = .003f, .release = .05f},
    {.name = "bubble", .partials = {{1, .9f, 20}, {2, .08f, 40}}, .release = .06f, .scoop = -9, .scoopDecay = 55},
    {.name = "hit", .partials = {{1, .8f, 20}}, .noise = {.5f, 9, .6f, 32}, .attack = .002f, .release = .12f, .scoop = 14, .hitPitch = 43},
    {.name = "boom", .partials = {{1, .7f, 6}}, .noise = {.6f, 3, .5f, 5}, .release = .5f, .scoop = 18, .scoopDecay = 11, .hitPitch = 36},
    {.name = "whoosh", .noise = {.6f, 1, 1.3f}, .swells = true, .hitPitch = 84},

    // Nature
    {.name = "wind", .noise = {.5f, 1, .6f}, .swells = true, .vibrato = .1f, .hitPitch = 67},
    {.name = "bird", .partials = {{1, .5f}, {2, .02f}}, .swells = true},
    {.name = "cricket", .partials = {{1, .4f}}, .swells = true, .flutter = 32, .hitPitch = 107},
    {.name = "hum", .partials = {{1, .6f}, {2, .2f}, {3, .05f}}, .swells = true, .chorus = .06f},

    // Voices
    {.name = "chirp", .partials = {{1, .6f, 2}, {2, .26f, 4}, {3, .12f, 9}, {4, .04f, 14}}, .attack = .014f, .release = .04f,
     .scoop = -3, .scoopDecay = 38, .vibrato = .3f},
    {.name = "growl", .partials = {{1, .4f, 2}, {2, .35f, 3}, {3, .26f, 4}, {4, .16f, 5}, {5, .1f, 6}}, .noise = {.08f, 5, 2, 4},
     .attack = .02f, .scoop = -4, .scoopDecay = 20, .flutter = 27},
};
// clang-format on

} // namespace

// The track reader tries each word here before any other meaning, so a new row named like a note,
// a chord number or a setting would take that word away from the tracks. A name with a space or a
// bracket could not be reached from a track, because the text is split there first, and one that
// starts with a dollar sign would be taken for a quoted phrase.
const Instrument* Instrument::Find(std::string_view name) {
    // The search runs from the top of the table, so of two rows with the same name the first would
    // win. The comparison is exact and minds case: "Piano" finds nothing.
    const auto found = std::ranges::find(instruments, name, &Instrument::name);
    // The pointer leads into the table itself. Callers keep it without owning it, and the notes of
    // a track carry it on, so the table must not grow or be reordered after start-up.
    return found == instruments.end() ? nullptr : &*found;
}

} // namespace Pack
