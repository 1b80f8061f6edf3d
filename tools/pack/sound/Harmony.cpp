/*
 * Turns note and chord names into pitch numbers. Both parsers strip the letter and accidental
 * through one helper, which shortens the text in place, so that only the octave digit or the
 * chord's quality is left to check. A parsed chord keeps a root and its intervals, and its two
 * query methods move these up to the octave that the caller asks for.
 */
#include "pack/sound/Harmony.h"

#include <cctype>
#include <map>

namespace Pack {
namespace {

constexpr int Octave = 12;
constexpr int TriadSize = 3;
// A letter's index here is its semitone above c: d is 2, f is 5, b is 11. The dots hold the places
// of the black keys.
constexpr std::string_view Scale = "c.d.ef.g.a.b";

const std::map<std::string_view, std::vector<int>> qualities = {
    {"", {0, 4, 7}},     {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}},
    {"6", {0, 4, 7, 9}}, {"add9", {0, 4, 7, 14}}, {"sus", {0, 5, 7}},   {"dim", {0, 3, 6}},
};

/// Takes a letter and its accidental off the front of `text`.
std::optional<int> TakeNoteName(std::string_view& text) {
    const size_t letter =
        text.empty() || text[0] == '.' ? Scale.npos : Scale.find(static_cast<char>(std::tolower(text[0])));
    if (letter == Scale.npos) {
        return std::nullopt;
    }
    const int accidental = text.size() < 2 ? 0 : text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    text.remove_prefix(accidental == 0 ? 1 : 2);
    return static_cast<int>(letter) + accidental;
}

int FirstAtOrAbove(int pitch, int lowest) {
    // A remainder can be negative in C++, hence the second one: pitch 4 from 48 gives -8, then 4,
    // so 52.
    return lowest + ((pitch - lowest) % Octave + Octave) % Octave;
}

} // namespace

std::optional<int> ParsePitch(std::string_view text) {
    const auto name = TakeNoteName(text);
    if (!name || text.size() != 1 || !std::isdigit(text[0])) {
        return std::nullopt;
    }
    // Octave 0 starts at 12, so "c4" is 0 + 5 * 12 = 60.
    return *name + (text[0] - '0' + 1) * Octave;
}

std::optional<Chord> Chord::Parse(std::string_view text) {
    const auto root = TakeNoteName(text);
    const auto quality = qualities.find(text);
    if (!root || quality == qualities.end()) {
        return std::nullopt;
    }
    Chord chord;
    chord._root = *root;
    chord._intervals = quality->second;
    return chord;
}

int Chord::Tone(int number, int lowest) const {
    const int root = FirstAtOrAbove(_root, lowest);
    if (number == HighestTone) {
        return root + (_intervals.size() > TriadSize ? _intervals.back() : Octave);
    }
    // Number 5 of a major chord is interval 4 plus one octave, 16 above the root.
    return root + _intervals[(number - 1) % TriadSize] + (number - 1) / TriadSize * Octave;
}

std::vector<int> Chord::Voicing(int lowest) const {
    std::vector<int> pitches;
    for (const int interval : _intervals) {
        // Each note is folded on its own, so F from 48 gives 53, 57 and 48, not in rising order.
        pitches.push_back(FirstAtOrAbove(_root + interval, lowest));
    }
    return pitches;
}

} // namespace Pack
