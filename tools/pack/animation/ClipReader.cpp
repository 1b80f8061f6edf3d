/*
 * Parses the one-line clips into a ClipDraft. Read cuts a line into terms at `+` and `>` and
 * tracks the time at which the next one starts, and ReadTerm chooses by the first word what a term
 * is. For tracks and stock clips, ReadOptions gathers the remaining words in a Term, from which
 * one draft is made per target and merged at its own time. ReadStock calls Read again on the stock
 * clip's text with the target as its subject, so stock clips can be built from others. The stock
 * file and the nesting depth are kept in the reader between these calls.
 */
#include "pack/animation/ClipReader.h"

#include "engine/format/Strings.h"
#include "engine/reflect/Describe.h"
#include "pack/core/Job.h"
#include "pack/nodes/Variables.h"

#include <fmt/format.h>

#include <ranges>

namespace Pack {
namespace {

using namespace Engine;

constexpr const char* StockFile = "_clips.yaml";
constexpr int DeepestNesting = 8;
constexpr int MostRepeats = 100;

// Up is positive y. Words for the same side share a value, and a diagonal is the sum of two words.
const std::map<std::string, Vec2> Directions{{"left", {-1, 0}}, {"right", {1, 0}},   {"top", {0, 1}},
                                             {"up", {0, 1}},    {"bottom", {0, -1}}, {"down", {0, -1}}};

// The piece keeps the place of the whole word, so that a refusal still points to where it was
// written.
Doc Slice(const Doc& word, size_t from, size_t count = std::string::npos) {
    return Doc(word.Text().substr(from, count)).At(word.Where());
}

/// The word after `words[index]`, onto which `index` moves.
const Doc& Next(std::span<const Doc> words, size_t& index) {
    // This relies on Refuse not returning, as the index would otherwise run past the last word.
    if (index + 1 >= words.size()) {
        words[index].Refuse("something has to follow '{}'", words[index].Text());
    }
    return words[++index];
}

float SecondsOf(const Doc& word) {
    // Written as a negation so that NaN is refused too, since any comparison with it is false.
    if (!(word.Number() >= 0)) {
        word.Refuse("a time cannot be '{}'", word.Text());
    }
    return word.Number();
}

/// `Name`, `!Name`, or a comparison with a number by `=`, `!=`, `<` or `>`.
TransitionCondition ConditionOf(const Doc& word) {
    const std::string& text = word.Text();
    // `!=` has to be tried before `=`: the text `hp!=3` holds both, and would otherwise be read as
    // a parameter `hp!` that equals 3.
    for (const auto& [sign, test] : {std::pair{"!=", ParameterTest::NotEqual},
                                     {"=", ParameterTest::Equal},
                                     {"<", ParameterTest::Less},
                                     {">", ParameterTest::Greater}}) {
        if (const size_t place = text.find(sign); place != text.npos) {
            return {text.substr(0, place), test, Slice(word, place + std::strlen(sign)).Number()};
        }
    }
    return text.starts_with('!') ? TransitionCondition{text.substr(1), ParameterTest::Equal}
                                 : TransitionCondition{text};
}

/// Conditions, with `if` and `and` for readability, and `after` for the exit time.
StateTransition TransitionOf(std::span<const Doc> words, StateTransition transition) {
    // `after 0.5 if hurt and !dead` gives an exit time of 0.5 and two conditions. An `after`
    // replaces the exit time that the caller passed in.
    for (size_t index = 0; index < words.size(); ++index) {
        if (words[index].Text() == "after") {
            transition.exitTime = SecondsOf(Next(words, index));
        } else if (words[index].Text() != "if" && words[index].Text() != "and") {
            transition.conditions.push_back(ConditionOf(words[index]));
        }
    }
    return transition;
}

} // namespace

/// What follows the name of a stock clip, or the property of a track.
struct ClipReader::Term {
    // May be empty, when a name that is allowed to be missing leads nowhere. The term then makes
    // no tracks.
    std::vector<std::string> targets;

    /// The first bare number: a stock clip's seconds, or a track's constant value.
    Doc number;
    // Seconds added to the time at which the term would start.
    std::optional<float> at;
    // The distance for a stock clip, in place of the one that its own entry gives.
    std::optional<float> by;
    // The sum of the direction words: `left up` is (-1, 1).
    std::optional<Vec2> direction;

    /// As far as distances follow the directions.
    std::optional<Vec2> offset;
    // Seconds from the start of one target to the start of the next.
    float stagger = 0;
    int times = 1;
    bool loop = false;

    /// Keys and eases.
    std::vector<Doc> rest;
};

// Lines of a list each begin at 0 and are merged into one draft. `subject` is empty at the
// outermost call and is a target's path inside a stock clip.
ClipDraft ClipReader::Read(const Doc& clip, const std::string& subject) {
    ClipDraft draft;
    for (const Doc& line : clip.IsScalar() ? std::vector{clip} : clip.Items()) {
        const std::vector<Doc> words = line.Words();
        float start = 0;
        for (auto first = words.begin(); first != words.end();) {
            const auto last = std::find_if(first, words.end(),
                                           [](const Doc& word) { return word.Text() == "+" || word.Text() == ">"; });
            // ReadTerm looks at the first word, so a term without words must not reach it. This
            // catches a separator at the start of a line, or two in a row.
            if (first == last) {
                line.Refuse("something has to come before '{}'", last->Text());
            }
            ReadTerm({first, last}, subject, start, draft);
            // After `>` the next term starts at the end of what has been merged so far; after `+`
            // it starts with the term before it. In `wait 1 > wait 2 + wait 3 > wait 1` the middle
            // two start at 1 and the last at 1 + 3 = 4.
            start = last != words.end() && last->Text() == ">" ? draft.length : start;
            first = last == words.end() ? last : last + 1;
        }
    }
    return draft;
}

void ClipReader::ReadTerm(std::span<const Doc> words, const std::string& subject, float start, ClipDraft& clip) {
    const std::string& verb = words.front().Text();
    size_t index = 0;
    if (verb == "loop" && words.size() == 1) {
        clip.loop = true;
    } else if (verb == "when") {
        // Called just to refuse a `when` with nothing after it; the index is not used again.
        Next(words, index);
        clip.entries.push_back(TransitionOf(words.subspan(1), {}));
    } else if (verb == "then" || verb == "to") {
        const std::string& state = Next(words, index).Text();
        // `then Idle` begins with an exit time of 1 and `to Idle` with 0, and an `after` among the
        // following words overrides either.
        clip.exits.push_back(TransitionOf(words.subspan(2), {state, verb == "then" ? 1.0f : 0.0f}));
    } else if (verb == "call") {
        // ReadCall moves `start` by the call's own `at`, so it has to finish before `start` is
        // handed to Merge. In a single expression the order of the two arguments would not be
        // fixed.
        const ClipDraft call = ReadCall(words, subject, start);
        clip.Merge(call, start);
    } else {
        // A first word that is no track mode is the name of a stock clip, and `index` stays at 0.
        // Either way the options begin right after the name.
        const std::optional<TrackMode> mode = ParseEnum<TrackMode>(verb, true);
        const Doc& name = mode ? Next(words, index) : words.front();
        const Term term = ReadOptions(words.subspan(index + 1), subject);
        clip.loop = clip.loop || term.loop;
        start += term.at.value_or(0);
        // With `at 0.5 stagger 0.1`, three targets start 0.5, 0.6 and 0.7 after the term's own
        // start. `start` is a copy, so the terms that follow are not moved.
        for (const std::string& target : term.targets) {
            clip.Merge(mode ? ReadTrack(term, name, *mode, target) : ReadStock(term, name, target), start);
            start += term.stagger;
        }
    }
}

ClipReader::Term ClipReader::ReadOptions(std::span<const Doc> words, const std::string& subject) const {
    Term term;
    bool namesTargets = false;
    for (size_t index = 0; index < words.size(); ++index) {
        const Doc& word = words[index];
        const std::string& text = word.Text();
        // Just the first bare number is kept as the term's own. A later one such as `2` ends up in
        // `rest`, and the term is then refused by ReadTrack or ReadStock.
        if (word.IsNumber() && !term.number) {
            term.number = word;
        } else if (Strings::IsUpper(text[0]) || text[0] == '.' || text[0] == '*') {
            namesTargets = true;
            std::ranges::copy(_targets.Resolve(word), std::back_inserter(term.targets));
        } else if (const auto direction = Directions.find(text); direction != Directions.end()) {
            term.direction = term.direction.value_or(Vec2(0)) + direction->second;
            // A number right after a direction is its distance, and is consumed here so that it is
            // not taken for the term's seconds. `left 20 up 5` gives the direction (-1, 1) and the
            // offset (-20, 5).
            if (index + 1 < words.size() && words[index + 1].IsNumber()) {
                term.offset = term.offset.value_or(Vec2(0)) + direction->second * words[++index].Number();
            }
        } else if (text == "at") {
            term.at = SecondsOf(Next(words, index));
        } else if (text == "by") {
            term.by = Next(words, index).Number();
        } else if (text == "stagger") {
            term.stagger = SecondsOf(Next(words, index));
        } else if (text == "times") {
            // Counts out of range are clamped, not refused: `times 0` plays once and `times 500`
            // plays 100 times. At least one round also keeps ReadStock from dividing by zero.
            term.times = static_cast<int>(Math::Clamp(Next(words, index).Integer(), 1, MostRepeats));
        } else if (text == "loop") {
            term.loop = true;
        } else {
            term.rest.push_back(word);
        }
    }
    // The flag decides, not an empty list: when `Frame?` finds nothing, the term must do nothing,
    // and not fall back on the subject.
    if (!namesTargets) {
        term.targets = {subject};
    }
    return term;
}

// The draft's length stays 0, but merging it still lengthens the clip to the moment of the call.
ClipDraft ClipReader::ReadCall(std::span<const Doc> words, const std::string& subject, float& start) const {
    size_t index = 0;
    const Doc& method = Next(words, index);
    ClipEvent event{.method = method.Text()};
    std::vector<std::string> receivers{subject};
    while (++index < words.size()) {
        const Doc& word = words[index];
        if (word.Text() == "at") {
            start += SecondsOf(Next(words, index));
        } else if (word.Text() == "on") {
            receivers = _targets.Resolve(Next(words, index));
        } else {
            // Loose words are joined into the text, and the last number among them is the number
            // as well: `call Say hello 3` passes the text `hello 3` and the number 3. The word
            // `true` counts as 1.
            event.text += (event.text.empty() ? "" : " ") + word.Text();
            event.number = word.IsNumber() ? word.Number() : word.Text() == "true" ? 1 : event.number;
        }
    }
    ClipDraft call;
    for (const std::string& receiver : receivers) {
        _targets.RequireMethod(receiver, method);
        call.events.emplace_back(event).target = receiver;
    }
    return call;
}

// The words are read once for each channel, so `scale` gives two tracks with the same keys, while
// a colour gives three that differ in value.
ClipDraft ClipReader::ReadTrack(const Term& term, const Doc& property, TrackMode mode, const std::string& target) {
    const ClipTargets::Channels channels = _targets.ChannelsOf(target, property);
    ClipDraft clip;
    for (size_t channel = 0; channel < channels.names.size(); ++channel) {
        std::vector<Curve::Key> keys;
        // An ease before the first key becomes the usual one for the keys that follow; an ease
        // after a key changes that key alone.
        Ease usualEase = channels.isDiscrete ? Ease::Step : Ease::Linear;
        for (const Doc& word : term.number ? std::vector{term.number} : term.rest) {
            if (const size_t colon = word.Text().find(':'); colon != std::string::npos) {
                const float value = ValueOf(Slice(word, colon + 1), channels, channel);
                keys.push_back({SecondsOf(Slice(word, 0, colon)), value, usualEase});
            } else if (const auto ease = ParseEase(word.Text() == "smooth" ? "InOutSine" : word.Text())) {
                (keys.empty() ? usualEase : keys.back().ease) = *ease;
            } else if (term.rest.size() + (term.number ? 1 : 0) == 1) {
                // A lone word that is neither a key nor an ease is a constant, held as one key at
                // time 0.
                keys.push_back({0, ValueOf(word, channels, channel)});
            } else {
                word.Refuse("'{}' is neither a key (time:value) nor an ease", word.Text());
            }
        }
        // Equal times count as sorted, so two keys may share a moment.
        if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Curve::Key::time)) {
            property.Refuse("'{}' needs one value, or keys in order of time", property.Text());
        }
        ClipTrack& track = clip.tracks.emplace_back(ClipTrack{target, channels.names[channel], mode});
        std::ranges::for_each(keys, [&](const Curve::Key& key) { track.curve.Add(key); });
        // The channels share their key times, so it does not matter that the last one sets the
        // length.
        clip.length = track.curve.Length();
    }
    return clip;
}

float ClipReader::ValueOf(const Doc& text, const ClipTargets::Channels& channels, size_t channel) {
    if (channels.isColor) {
        const auto color = _job.Read<Color>(text);
        return std::array{color.r, color.g, color.b}[channel];
    }
    if (text.Text() == "true" || text.Text() == "false") {
        return text.Bool();
    }
    // Factors let a stock clip scale a value that Substitute has put into its text: `0.5*20` gives
    // 10.
    float product = 1;
    for (const std::string& factor : Strings::Split(text.Text(), "*")) {
        product *= Doc(factor).At(text.Where()).Number();
    }
    return product;
}

ClipDraft ClipReader::ReadStock(const Term& term, const Doc& name, const std::string& target) {
    if (!term.rest.empty()) {
        name.Refuse("'{}' does not know the word '{}'", name.Text(), term.rest.front().Text());
    }
    // These two need no entry in the stock file. They have no tracks, just a length, which is 0
    // when no seconds are given.
    if (name.Text() == "wait" || name.Text() == "hold") {
        return {.length = term.number ? SecondsOf(term.number) : 0, .holds = name.Text() == "hold"};
    }
    // Read when the first stock clip is met, and kept for the later ones.
    _stock = _stock ? _stock : _job.ReadDocument(StockFile);
    const Doc stock = _stock[name.Text()];
    if (!stock) {
        name.Refuse("there is no stock clip '{}'; there are: wait, hold, {}", name.Text(),
                    fmt::join(std::views::keys(_stock.Entries()), ", "));
    }
    // Counts the stock clips that are being read inside one another. Eight levels pass and the
    // ninth is refused, which ends a clip that leads back to itself.
    if (++_depth > DeepestNesting) {
        name.Refuse("the stock clip '{}' uses itself", name.Text());
    }
    const Doc fields = stock.IsMap() ? stock : Doc::Map({{"clip", stock}});
    const float by = term.by.value_or(fields["by"].NumberOr(0));
    const Vec2 usualDirection = fields.Has("towards") ? fields["towards"].Vector() : Vec2(0);
    // A distance written after a direction wins. Otherwise the direction, or failing that the
    // entry's `towards`, is multiplied by `by`: `left by 30` gives (-30, 0).
    const Vec2 offset = term.offset.value_or(term.direction.value_or(usualDirection) * by);
    const Doc text = Substitute(fields.Required("clip"), Doc::Map({{"by", by}, {"x", offset.x}, {"y", offset.y}}));
    // The target becomes the subject, so terms in the stock text that name no target act on it.
    ClipDraft once = Read(text, target);
    --_depth;

    // What moves by nothing is left out, so that it stays free for others to move.
    std::erase_if(once.tracks, [](const ClipTrack& track) {
        return track.mode == TrackMode::Add &&
               std::ranges::all_of(track.curve.Keys(), std::logical_not(), &Curve::Key::value);
    });
    // The seconds cover all rounds together. With a stock clip of 0.5 seconds, `3 times 2` gives
    // rounds of 1.5 seconds that start at 0 and 1.5, each stretched by 1.5 / 0.5 = 3. A clip
    // without length is not stretched, which avoids a division by zero.
    const float each = term.number ? SecondsOf(term.number) / static_cast<float>(term.times) : once.length;
    ClipDraft clip{.length = each * static_cast<float>(term.times)};
    for (int round = 0; round < term.times; ++round) {
        clip.Merge(once, each * static_cast<float>(round), once.length > 0 ? each / once.length : 1);
    }
    return clip;
}

} // namespace Pack
