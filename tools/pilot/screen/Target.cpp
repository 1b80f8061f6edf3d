/*
 * Turns a word of a script into spots on the screen. FindAll picks the way by the form of the
 * word: a quoted text, an "@" name, a place, or a path, which falls back to the registered path
 * finders. Find then applies the ordinal. Finding nothing gives an empty list and not an error, so
 * that a caller can ask again at the next frame.
 */
#include "pilot/screen/Target.h"

#include "engine/format/Parse.h"
#include "engine/format/Strings.h"
#include "engine/render/Screen.h"
#include "engine/ui/graphics/Text.h"
#include "pilot/screen/Sight.h"

namespace Tamsel::Pilot {
namespace {

// The map is created on first use because NamedTarget objects at namespace scope in other files
// register themselves during static initialization, whose order across files is not fixed.
std::map<std::string, NamedTarget::Finder, std::less<>>& Finders() {
    static std::map<std::string, NamedTarget::Finder, std::less<>> finders;
    return finders;
}

std::map<std::string, PathTarget::Finder, std::less<>>& PathFinders() {
    static std::map<std::string, PathTarget::Finder, std::less<>> finders;
    return finders;
}

/// A path of the form that a PathTarget resolves: its head, a slash and an argument.
std::vector<Spot> FindResolvedPath(std::string_view path) {
    // "Board/3,2" splits at the first slash into the head "Board" and the argument "3,2"; later
    // slashes stay in the argument. A leading slash means a path from the root, which has no head.
    const size_t slash = path.find('/');
    if (slash == path.npos || slash == 0) {
        return {};
    }
    const auto finder = PathFinders().find(path.substr(0, slash));
    if (finder == PathFinders().end()) {
        return {};
    }
    const std::optional<Spot> spot = finder->second(path.substr(slash + 1));
    return spot ? std::vector{*spot} : std::vector<Spot>();
}

// Turns an upper left origin into a lower left one, and back again, since flipping twice changes
// nothing.
Vec2 Flipped(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}

// On a screen 1000 pixels high, "120,300" becomes the point 120,700. Without a comma, or with a
// side that is no number, the word is not a place.
std::optional<Vec2> ParsePlace(std::string_view text) {
    const size_t comma = text.find(',');
    const auto x = TryParse<float>(text.substr(0, comma));
    const auto y = comma == text.npos ? std::nullopt : TryParse<float>(text.substr(comma + 1));
    return x && y ? std::optional(Flipped({*x, *y})) : std::nullopt;
}

std::vector<Spot> FindNamed(std::string_view text) {
    const size_t colon = text.find(':');
    const auto finder = Finders().find(text.substr(0, colon));
    if (finder == Finders().end()) {
        // An unknown name is an error at once, as waiting would not bring it about. A known finder
        // that has nothing at present gives an empty list.
        throw Failure("there is no target named @{}", text.substr(0, colon));
    }
    const std::optional<Spot> spot = finder->second(colon == text.npos ? "" : text.substr(colon + 1));
    return spot ? std::vector{*spot} : std::vector<Spot>();
}

/// The longest stretch of the text without a space or a line break, which the screen shows as it stands.
std::string_view LongestWord(std::string_view text) {
    std::string_view longest;
    for (size_t start = 0; start < text.size();) {
        // Clamping to the size turns "no further break" into the end of the text, and the step
        // past it ends the loop.
        const size_t end = std::min(text.find_first_of(" \n", start), text.size());
        longest = end - start > longest.size() ? text.substr(start, end - start) : longest;
        start = end + 1;
    }
    return longest;
}

/// Whether some enabled text might show `wanted`: its longest word is in the text. Far cheaper than a walk of the
/// screen, which a wait for a text that is not there would make at every frame.
bool MayShow(std::string_view wanted) {
    // The wanted text can't be looked for whole, since the raw text may break it differently:
    // "Level 5" is not in "Level\n5", but "Level" is.
    const std::string_view word = LongestWord(wanted);
    return std::ranges::any_of(Text::AllEnabled(),
                               [&](const Text* text) { return Strings::Contains(text->PlainText(), word); });
}

/// Texts that are exactly `wanted`, or else, unless only a whole match will do, those that contain it.
std::vector<Spot> FindText(std::string_view wanted, bool exact) {
    if (!MayShow(wanted)) {
        return {};
    }
    std::vector<Spot> whole;
    std::vector<Spot> partial;
    for (const Seen& seen : LookAtTexts()) {
        if (Strings::Contains(seen.text, wanted)) {
            (seen.text == wanted ? whole : partial).push_back({seen.area.Center(), seen.node});
        }
    }
    // With "Play" and "Play again" on the screen, "Play" finds the first alone. "Pla" finds both,
    // or neither if the match must be exact.
    return whole.empty() && !exact ? partial : whole;
}

std::vector<Spot> FindPath(std::string_view path) {
    // The slash in front makes names match whole: "/Button" ends "/Menu/Button" but not
    // "/Menu/OkButton".
    const std::string tail = (path.starts_with('/') ? "" : "/") + WithoutCloneMarks(path);
    std::vector<Spot> spots;
    for (const Seen& seen : LookAtScreen()) {
        // A cheap test of the last name, which spares most nodes the building of their full path.
        if (!tail.ends_with(WithoutCloneMarks(seen.node->Name()))) {
            continue;
        }
        const std::string whole = "/" + WithoutCloneMarks(seen.node->Path());
        if (path.starts_with('/') ? whole == tail : whole.ends_with(tail)) {
            spots.push_back({seen.area.Center(), seen.node});
        }
    }
    return spots;
}

} // namespace

NamedTarget::NamedTarget(std::string_view name, Finder finder) {
    // Names must be unique. For an object at namespace scope the exception leaves static
    // initialization, which ends the program at its start.
    if (!Finders().emplace(name, finder).second) {
        throw std::logic_error(fmt::format("two pilot targets are named '{}'", name));
    }
}

PathTarget::PathTarget(std::string_view head, Finder finder) {
    if (!PathFinders().emplace(head, finder).second) {
        throw std::logic_error(fmt::format("two pilot paths begin with '{}'", head));
    }
}

Target::Target(Arguments& arguments) : _word(arguments.TakeWord("the target")) {}

std::vector<Spot> Target::Find() const {
    std::vector<Spot> spots = FindAll();
    if (_word.ordinal == 0) {
        return spots;
    }
    // Ordinals count from 1, and 0 means none was given. "#2" takes spots[1], or gives nothing
    // while there is a single match.
    return _word.ordinal <= std::ssize(spots) ? std::vector{spots[_word.ordinal - 1]} : std::vector<Spot>();
}

std::vector<Spot> Target::FindAll() const {
    if (_word.isQuoted) {
        return FindText(_word.text, _word.isExact);
    }
    if (_word.text.starts_with('@')) {
        return FindNamed(_word.text.substr(1));
    }
    // Places are tried before paths. "Board/3,2" gets past this because "Board/3" is not a number.
    const std::optional<Vec2> place = ParsePlace(_word.text);
    if (place) {
        return {Spot{*place}};
    }
    std::vector<Spot> spots = FindPath(_word.text);
    return spots.empty() ? FindResolvedPath(_word.text) : spots;
}

std::string Target::Name() const {
    const std::string name = _word.isQuoted ? (_word.isExact ? "=\"" : "\"") + _word.text + '"' : _word.text;
    return _word.ordinal > 0 ? fmt::format("{}#{}", name, _word.ordinal) : name;
}

std::string PlaceText(Vec2 screenPoint) {
    const Vec2 place = Flipped(screenPoint);
    return fmt::format("{:.0f},{:.0f}", place.x, place.y);
}

} // namespace Tamsel::Pilot
