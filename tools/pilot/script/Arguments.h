#pragma once

#include "Prelude.h"

#include <deque>

namespace Tamsel::Pilot {

/// Ends a command, and with it the script.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

/// One word of a line.
struct Word {
    std::string text;
    bool isQuoted = false;

    /// Written ="text": the quoted text must be matched whole.
    bool isExact = false;

    /// The N of a trailing "#N", or 0.
    int ordinal = 0;
};

/// The words of one line of a script, taken from the front. Quotes keep spaces; within them \" and \\ are escapes;
/// an equals sign just before the opening quote marks the word exact.
/// A "#" at the start of a word begins a comment. Every mistake throws Failure.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _words.empty(); }
    bool NextIsNumber() const;

    /// Whether the next words are these, unquoted and separated by spaces.
    bool StartsWith(std::string_view keywords) const;

    /// StartsWith that takes them too.
    bool Skip(std::string_view keywords);

    // `what` names the argument in the complaint that it is missing.
    Word TakeWord(std::string_view what);
    std::string TakeText(std::string_view what) { return TakeWord(what).text; }
    float TakeNumber(std::string_view what);
    int TakeCount(std::string_view what);

    /// All the remaining words, joined by spaces.
    std::string TakeRest(std::string_view what);

private:
    std::deque<Word> _words;
};

} // namespace Tamsel::Pilot
