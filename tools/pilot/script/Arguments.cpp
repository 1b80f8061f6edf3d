/*
 * Splits a line of a script into words and hands them out from the front. The constructor does all
 * the splitting, so a quotation left open fails there, before any word is taken. The Take methods
 * consume words and throw a Failure that names what was expected, while NextIsNumber and
 * StartsWith only look.
 */
#include "pilot/script/Arguments.h"

#include "engine/format/Parse.h"
#include "engine/format/Strings.h"

namespace Tamsel::Pilot {
namespace {

std::string TakeQuoted(std::string_view& line) {
    std::string text;
    // Starts at 1, behind the opening quote. On success the line is moved past the closing one.
    for (size_t index = 1; index < line.size(); ++index) {
        if (line[index] == '"') {
            line.remove_prefix(index + 1);
            return text;
        }
        // A backslash makes the next character literal, so \" is a quote within the text and \n is
        // just the letter n.
        index += line[index] == '\\' && index + 1 < line.size() ? 1 : 0;
        text += line[index];
    }
    throw Failure("the quotation is not closed");
}

Word TakeFirstWord(std::string_view& line) {
    Word word;
    word.isExact = line.starts_with("=\"");
    if (word.isExact) {
        line.remove_prefix(1);
    }
    word.isQuoted = line.starts_with('"');
    if (word.isQuoted) {
        word.text = TakeQuoted(line);
    }
    // Whatever touches the closing quote belongs to the same word: "Play"#2 has the text Play and
    // the ordinal 2.
    std::string_view bare = line.substr(0, line.find_first_of(" \t"));
    line.remove_prefix(bare.size());
    if (const size_t mark = bare.rfind('#'); mark != bare.npos) {
        word.ordinal = std::max(TryParse<int>(bare.substr(mark + 1)).value_or(0), 0);
        // A mark without a number above 0 stays part of the text, so Row#x and Row#0 are kept as
        // written, with ordinal 0.
        bare = word.ordinal > 0 ? bare.substr(0, mark) : bare;
    }
    word.text += bare;
    return word;
}

} // namespace

Arguments::Arguments(std::string_view line) {
    // A # at the start of a word begins a comment that runs to the end of the line. Within a word
    // it is left to TakeFirstWord.
    for (line = Strings::Trim(line); !line.empty() && !line.starts_with('#'); line = Strings::Trim(line)) {
        _words.push_back(TakeFirstWord(line));
    }
}

bool Arguments::NextIsNumber() const {
    return !IsEmpty() && !_words.front().isQuoted && TryParse<float>(_words.front().text);
}

bool Arguments::StartsWith(std::string_view keywords) const {
    const std::vector<std::string> wanted = Strings::Split(keywords, " ");
    return wanted.size() <= _words.size() &&
           std::equal(wanted.begin(), wanted.end(), _words.begin(), [](const std::string& keyword, const Word& word) {
               // A quoted word is never a keyword, so a text that reads "over" can still be a
               // target.
               return !word.isQuoted && word.text == keyword;
           });
}

bool Arguments::Skip(std::string_view keywords) {
    if (!StartsWith(keywords)) {
        return false;
    }
    // The number of words is the number of spaces plus one, so keywords must be separated by
    // single spaces.
    _words.erase(_words.begin(), _words.begin() + std::ranges::count(keywords, ' ') + 1);
    return true;
}

Word Arguments::TakeWord(std::string_view what) {
    if (IsEmpty()) {
        throw Failure("{} is missing", what);
    }
    Word word = std::move(_words.front());
    _words.pop_front();
    return word;
}

float Arguments::TakeNumber(std::string_view what) {
    const std::string text = TakeText(what);
    if (const auto number = TryParse<float>(text)) {
        return *number;
    }
    throw Failure("{} must be a number, not '{}'", what, text);
}

int Arguments::TakeCount(std::string_view what) {
    const std::string text = TakeText(what);
    // An empty optional compares as less than any number, so this one test turns away both "x" and
    // "-1".
    if (const auto count = TryParse<int>(text); count >= 0) {
        return *count;
    }
    throw Failure("{} must be a whole number from 0, not '{}'", what, text);
}

std::string Arguments::TakeRest(std::string_view what) {
    std::string text = TakeText(what);
    while (!IsEmpty()) {
        // The words are joined by one space each, whatever stood between them in the script.
        text += ' ' + TakeText(what);
    }
    return text;
}

} // namespace Tamsel::Pilot
