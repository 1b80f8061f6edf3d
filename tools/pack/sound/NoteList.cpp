/*
 * Reads the text of a track into timed notes. The text is first flattened into plain words, with
 * phrases and repeats written out, and a reader then walks these words once or, with chords, again
 * and again until the chords run out. Settings change the reader's state for the words after them,
 * while steps add notes at the current beat and then move it on. Positions are kept in beats and
 * become seconds only when a note or a length is given out. Mistakes end the reading with a
 * NotationError.
 */
#include "pack/sound/NoteList.h"

#include "pack/sound/Harmony.h"
#include "pack/sound/Instrument.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace Pack {
namespace {

using Words = std::vector<std::string>;

constexpr double SecondsPerMinute = 60;
// Steps such as a third of a beat do not add up exactly, so positions are compared with this much
// room, in beats or in bars.
constexpr double Tolerance = 1e-3;
constexpr int Octave = 12;
// The same number that ParsePitch gives for "c3".
constexpr int LowC = 48;
constexpr int DeepestQuote = 8;
constexpr float Accent = 1.35f;
constexpr float Ghost = 0.55f;

Words Split(std::string_view text, char separator) {
    Words parts;
    std::istringstream stream{std::string(text)};
    // Nothing follows a separator at the end, so "C,G," has two parts, but "C,,G" has an empty one
    // in the middle.
    for (std::string part; std::getline(stream, part, separator);) {
        parts.push_back(std::move(part));
    }
    return parts;
}

/// Brackets count as words even where they touch a note.
Words WordsOf(std::string_view text) {
    std::string spaced;
    for (const char letter : text) {
        // A closing bracket gets no space after it, so that its count stays attached: "(c4 d4)x2"
        // becomes "(", "c4", "d4", ")x2".
        spaced += letter == '(' ? " ( " : letter == ')' ? " )" : std::string(1, letter);
    }
    std::istringstream stream(spaced);
    return {std::istream_iterator<std::string>(stream), {}};
}

float NumberIn(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, which refuses "3a", and the last test refuses "inf" and
    // "nan", which from_chars accepts.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) {
        throw NotationError(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

float PositiveNumberIn(std::string_view text) {
    const float number = NumberIn(text);
    if (number <= 0) {
        throw NotationError(fmt::format("\"{}\" must be above 0", text));
    }
    return number;
}

/// The words of `text` with its quoted phrases and its repeats written out.
Words Expand(std::string_view text, const Arrangement& arrangement, int depth = 0) {
    // Brackets are not copied to the result; the stack remembers where in it each open group
    // starts. Inner groups are therefore written out before the outer one is copied: "(a (b)x2)x2"
    // gives a b b a b b. A phrase has to close its own brackets, as it is expanded by a call of
    // its own.
    Words words;
    std::vector<size_t> openBrackets;
    for (const std::string& word : WordsOf(text)) {
        if (word == "(") {
            openBrackets.push_back(words.size());
        } else if (word.starts_with(")x") && !openBrackets.empty()) {
            // The group is copied first, because a vector cannot insert a range of its own
            // elements into itself.
            const Words group(words.begin() + static_cast<ptrdiff_t>(openBrackets.back()), words.end());
            openBrackets.pop_back();
            // The group already stands there once, so ")x3" adds two copies. A fraction is cut
            // off: ")x2.5" counts as 2.
            for (int left = static_cast<int>(PositiveNumberIn(word.substr(2))) - 1; left > 0; --left) {
                words.insert(words.end(), group.begin(), group.end());
            }
        } else if (word.starts_with('$')) {
            const auto phrase = arrangement.phrases.find(word.substr(1));
            // The depth limit turns a phrase that quotes itself, directly or through others, into
            // an error instead of endless recursion.
            if (phrase == arrangement.phrases.end() || depth == DeepestQuote) {
                throw NotationError(fmt::format("the phrase {} is unknown or quotes itself", word));
            }
            std::ranges::move(Expand(phrase->second, arrangement, depth + 1), std::back_inserter(words));
        } else {
            words.push_back(word);
        }
    }
    if (!openBrackets.empty()) {
        throw NotationError("a \"(\" lacks its \")xN\"");
    }
    return words;
}

/// Walks the words of a track and keeps the settings that they have made so far.
class TrackReader {
public:
    // Chords pass through the same expansion as tracks, so they can use repeats and phrases too.
    // Each resulting word is one bar. The arrangement and the notes are held by reference and must
    // outlive the reader.
    TrackReader(const Arrangement& arrangement, std::vector<Note>& notes)
        : _arrangement(arrangement), _bars(Expand(arrangement.chords, arrangement)), _notes(notes) {}

    // Without chords `end` is 0 and the words are read once. With 4 bars of 4 beats, a track of 6
    // beats starts at 0, 6 and 12, and the third pass stops at beat 16. Settings carry over from
    // pass to pass. A last step that reaches beyond the end is kept whole, and the length returned
    // includes it.
    double Read(const Words& words) {
        const double end = static_cast<double>(_bars.size()) * _arrangement.beatsPerBar;
        do {
            const double before = _beat;
            for (auto word = words.begin(); word != words.end() && (_bars.empty() || _beat < end - Tolerance); ++word) {
                ReadWord(*word);
            }
            // A pass that does not move the beat would repeat forever.
            if (_beat == before) {
                throw NotationError("the track has no notes");
            }
        } while (_beat < end - Tolerance);
        return SecondsOf(_beat);
    }

private:
    double SecondsOf(double beats) const { return beats * SecondsPerMinute / _arrangement.tempo; }

    void ReadWord(std::string_view word) {
        // Instruments come first, so their names win over whatever else a word could mean.
        if (const Instrument* instrument = Instrument::Find(word)) {
            _instrument = instrument;
        } else if (const size_t equals = word.find('='); equals != word.npos) {
            ReadSetting(word.substr(0, equals), word.substr(equals + 1));
        } else if (word == "|") {
            CheckBarLine();
        } else if (word.starts_with('_')) {
            // A rest in whole bars: "_2" moves on by 8 beats when a bar has 4.
            _beat += PositiveNumberIn(word.substr(1)) * _arrangement.beatsPerBar;
        } else {
            ReadStep(word);
        }
    }

    void ReadSetting(std::string_view name, std::string_view value) {
        if (name == "vol") {
            _volume = PositiveNumberIn(value);
        } else if (name == "pan") {
            _pan = NumberIn(value);
        } else if (name == "step") {
            _step = PositiveNumberIn(value);
        } else if (name == "hold") {
            _hold = PositiveNumberIn(value);
        } else if (name == "oct") {
            // Sets the shift afresh rather than adding to it, so "oct=1" twice is still one
            // octave. It is applied after the chord notes are chosen and does not move `_lowest`.
            _shift = static_cast<int>(NumberIn(value)) * Octave;
        } else if (name == "from" && ParsePitch(value)) {
            _lowest = *ParsePitch(value);
        } else {
            throw NotationError(fmt::format("\"{}={}\" is not a setting", name, value));
        }
    }

    // Only checks, and moves nothing. Since the beat runs on through repeated passes, a track that
    // does not fill whole bars can pass here the first time and fail the next.
    void CheckBarLine() const {
        const double bars = _beat / _arrangement.beatsPerBar;
        if (std::abs(bars - std::round(bars)) > Tolerance) {
            throw NotationError(fmt::format("a bar line falls after {:.2f} bars", bars));
        }
    }

    // In "c4+e4!:2" with a step of 0.5, the length is 1 beat and the accent holds for both notes.
    void ReadStep(std::string_view word) {
        const size_t colon = word.find(':');
        const double beats = _step * (colon == word.npos ? 1 : PositiveNumberIn(word.substr(colon + 1)));
        std::string_view sound = word.substr(0, colon);
        const float stress = sound.ends_with('!') ? Accent : sound.ends_with('~') ? Ghost : 1;
        // A stress of 1 stands for "no mark", so neither Accent nor Ghost may be set to 1, or the
        // mark would stay in the name.
        sound.remove_suffix(stress == 1 ? 0 : 1);
        if (sound != ".") {
            for (const std::string& part : Split(sound, '+')) {
                AddNotes(part, beats, stress);
            }
        }
        // Moves on only after all parts are added, so that they sound together; a "." just moves
        // on.
        _beat += beats;
    }

    void AddNotes(std::string_view sound, double beats, float stress) {
        if (!_instrument) {
            throw NotationError(fmt::format("\"{}\" is not an instrument", sound));
        }
        const size_t slide = sound.find('>');
        const auto shift = static_cast<float>(_shift + _arrangement.transpose);
        for (const float pitch : PitchesOf(sound.substr(0, slide))) {
            // A slide has one target for all its notes: "*>c4" brings the whole chord to c4, and a
            // chord as the target gives only its first note.
            const float endPitch = slide == sound.npos ? pitch : PitchesOf(sound.substr(slide + 1)).front();
            // `_hold` shortens the sound but not the step, which leaves a small gap before the
            // next note.
            _notes.push_back({_instrument, SecondsOf(_beat), static_cast<float>(SecondsOf(beats)) * _hold,
                              pitch + shift, endPitch + shift, _volume * stress, _pan});
        }
    }

    std::vector<float> PitchesOf(std::string_view sound) const {
        if (sound == "x") {
            return {_instrument->hitPitch};
        }
        if (sound == "*") {
            const std::vector<int> voicing = ChordNow().Voicing(_lowest);
            return {voicing.begin(), voicing.end()};
        }
        if (sound.size() == 1 && sound[0] >= '1' && sound[0] - '0' <= Chord::HighestTone) {
            return {static_cast<float>(ChordNow().Tone(sound[0] - '0', _lowest))};
        }
        if (const auto pitch = ParsePitch(sound)) {
            return {static_cast<float>(*pitch)};
        }
        throw NotationError(fmt::format("\"{}\" is neither a note nor an instrument", sound));
    }

    Chord ChordNow() const {
        if (_bars.empty()) {
            throw NotationError("chord notes need chords");
        }
        // The tolerance lets a beat just short of a bar line count as the next bar. Commas split a
        // bar evenly: at beat 6 of 4-beat bars this is about 1.5, so "C,G" in the second bar gives
        // G.
        const double bar = (_beat + Tolerance) / _arrangement.beatsPerBar;
        const Words names = Split(_bars[static_cast<size_t>(bar) % _bars.size()], ',');
        const std::string& name =
            names[static_cast<size_t>((bar - std::floor(bar)) * static_cast<double>(names.size()))];
        if (const auto chord = Chord::Parse(name)) {
            return *chord;
        }
        throw NotationError(fmt::format("\"{}\" is not a chord", name));
    }

    const Arrangement& _arrangement;
    Words _bars;
    std::vector<Note>& _notes;
    const Instrument* _instrument = nullptr;
    double _beat = 0;
    double _step = 0.5;
    float _volume = 1;
    float _pan = 0;
    float _hold = 0.95f;
    int _shift = 0;
    int _lowest = LowC;
};

} // namespace

double Arrangement::Seconds() const {
    // Repeats count in full: 8 bars of 4 beats at tempo 120 last 16 seconds.
    return static_cast<double>(Expand(chords, *this).size()) * beatsPerBar * SecondsPerMinute / tempo;
}

double ReadTrack(std::string_view track, const Arrangement& arrangement, std::vector<Note>& notes) {
    if (arrangement.tempo <= 0 || arrangement.beatsPerBar <= 0) {
        throw NotationError("tempo and beats must be above 0");
    }
    // Each track gets a new reader, so no setting leaks from one to the next. Notes added before
    // an error stay in `notes`.
    return TrackReader(arrangement, notes).Read(Expand(track, arrangement));
}

} // namespace Pack
