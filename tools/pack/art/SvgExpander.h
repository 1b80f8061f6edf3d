#pragma once

#include "pack/art/SvgLibrary.h"

namespace Pack {

/// Turns the terse art of docs/art.md into plain SVG that stands alone: fills in values, unrolls repeats, copies in
/// parts and gathers the gradients, clips and filters that they use.
class SvgExpander {
public:
    /// The values that "$name" stands for.
    using Scope = std::map<std::string, std::string, std::less<>>;

    SvgExpander(Job& job, const SvgElement& root) : _job(job), _library(job, root) {}

    /// One scope for each time that the element appears, with its palette and values.
    std::vector<Scope> ScopesOf(const SvgElement& element, const Scope& outer);

    /// An <svg> with the element's attributes and children, and with everything that they refer to.
    SvgElement ExpandPicture(const SvgElement& element, const Scope& scope);

private:
    void Enter(const SvgElement& element, Scope& scope);
    std::string Fill(std::string_view text, const Scope& scope, const SvgElement& at);
    std::string Evaluate(std::string_view expression, const Scope& scope, const SvgElement& at);

    SvgElement Expand(const SvgElement& element, const Scope& scope);
    void ExpandInto(SvgElement& parent, const SvgElement& element, const Scope& outer);
    void InlinePart(SvgElement& use, const Scope& scope);
    std::string Link(const SvgElement::Attribute& attribute, const Scope& scope, const SvgElement& at);

    /// These give the id under which the picture holds the definition.
    std::string Borrow(const std::string& id, const Scope& scope, const SvgElement& at);
    std::string Define(SvgElement definition);

    Job& _job;
    SvgLibrary _library;
    SvgElement _definitions;
    std::map<std::string, std::string> _definedIds;
    int _depth = 0;
};

} // namespace Pack
