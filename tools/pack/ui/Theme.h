#pragma once

#include "pack/core/Doc.h"

#include <span>

namespace Pack {

class Job;

/// The named colours and text styles of content/_theme.yaml. Content without that file has none.
class Theme {
public:
    explicit Theme(Job& job);

    /// A named or written colour; nothing for any other word.
    std::optional<Engine::Color> FindColor(const Doc& word) const;

    /// Whether the word names a whole style rather than a change to one.
    bool IsStyle(const Doc& word) const { return _theme["styles"].Has(word.Text()); }

    /// The fields of a text style, from words such as `heading left gold 30`.
    Doc StyleFrom(const std::vector<Doc>& words) const;

private:
    Doc _theme;
};

/// The words with spaces between them.
std::string Joined(std::span<const Doc> words);

} // namespace Pack
