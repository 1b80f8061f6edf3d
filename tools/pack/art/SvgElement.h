#pragma once

#include "pack/core/Doc.h"

namespace Pack {

/// An element of an SVG file, or a text between elements. "data-" and "xlink:" are dropped from attribute names.
struct SvgElement {
    using Attribute = std::pair<std::string, std::string>;

    /// Refuses a file that is not well-formed.
    static SvgElement Parse(std::string_view xml, const std::string& file);

    bool IsText() const { return name.empty(); }

    /// Empty when it is missing.
    std::string_view Get(std::string_view attribute) const;
    void Set(std::string_view attribute, std::string value);

    /// Removes an attribute and gives its value.
    std::string Take(std::string_view attribute);

    /// An attribute as numbers, apart by spaces or commas. Refuses anything else.
    std::vector<float> Numbers(std::string_view attribute) const;

    std::string ToXml() const;
    [[noreturn]] void Refuse(const std::string& reason) const { throw Refusal(place, reason); }

    std::string name;
    std::string text;
    std::vector<Attribute> attributes;
    std::vector<SvgElement> children;
    Place place;
};

/// The parts of `text` between any of the separators, without the empty ones and without spaces around them.
std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators);

} // namespace Pack
