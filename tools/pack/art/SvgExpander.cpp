/*
 * Copies a tree of art into plain SVG. ExpandPicture empties the store of definitions and starts
 * Expand, which fills in an element's attributes and text and passes its children to ExpandInto;
 * that makes one copy for each scope from ScopesOf. References to gradients, clips and the like go
 * through Link and Borrow to Define, which gathers what they need. The whole walk shares that
 * store, so it is added to the picture last, and one picture has to be finished before the next is
 * begun.
 */
#include "pack/art/SvgExpander.h"

#include "engine/reflect/Describe.h"
#include "pack/core/Job.h"

namespace Pack {
namespace {

using Engine::Color;

constexpr int DeepestNesting = 64;
constexpr int MostRepeats = 1000;
constexpr std::string_view UrlStart = "url(#";
constexpr std::string_view Directives[] = {"each", "palette", "with", "params", "include"};

/// What is drawn only where something refers to it.
constexpr std::string_view Definitions[] = {"defs",     "symbol", "palette", "linearGradient", "radialGradient",
                                            "clipPath", "mask",   "filter",  "pattern",        "marker"};

bool IsOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

bool IsNameCharacter(unsigned char character) {
    return std::isalnum(character) || character == '_';
}

/// "a=1; b=2".
std::vector<SvgElement::Attribute> Assignments(const SvgElement& element, std::string_view attribute) {
    std::vector<SvgElement::Attribute> assignments;
    for (const std::string& assignment : SplitAtAny(element.Get(attribute), ";")) {
        const std::vector<std::string> sides = SplitAtAny(assignment, "=");
        if (assignment.find('=') == assignment.npos || sides.empty() || sides.size() > 2) {
            element.Refuse(fmt::format("{} takes \"name=value; name=value\"", attribute));
        }
        assignments.emplace_back(sides[0], sides.size() == 2 ? sides[1] : "");
    }
    return assignments;
}

std::string ToSvg(Color color) {
    return "#" + color.ToHex(color.a < 1);
}

/// "a > b > c" runs from top to bottom.
SvgElement GradientOf(const std::vector<std::string>& colors) {
    SvgElement gradient{.name = "linearGradient", .attributes = {{"x2", "0"}, {"y2", "1"}}};
    for (const std::string& color : colors) {
        // Counts the stops added so far, so three colours get 0, 0.5 and 1. A single colour would
        // divide zero by zero; Link calls this only for two or more.
        const float offset = static_cast<float>(gradient.children.size()) / static_cast<float>(colors.size() - 1);
        gradient.children.push_back(
            {.name = "stop", .attributes = {{"offset", fmt::format("{}", offset)}, {"stop-color", color}}});
    }
    return gradient;
}

/// Moves a repeated element on by its `step`, and turns it by its `turn`, `index` times.
void ApplyRepeat(SvgElement& element, float index) {
    std::string transform;
    if (const std::vector<float> step = element.Numbers("step"); !step.empty()) {
        transform += fmt::format("translate({} {}) ", step[0] * index, step.size() > 1 ? step[1] * index : 0);
    }
    if (const std::vector<float> turn = element.Numbers("turn"); !turn.empty()) {
        transform += fmt::format("rotate({}) ", turn[0] * index);
    }
    if (!transform.empty()) {
        // The element's own transform comes last in the list, so the step is measured in the
        // parent's coordinates. With step "10 5", the copy with index 2 gets "translate(20 10)".
        element.Set("transform", transform + std::string(element.Get("transform")));
    }
}

} // namespace

std::vector<SvgExpander::Scope> SvgExpander::ScopesOf(const SvgElement& element, const Scope& outer) {
    std::vector<std::string> items = SplitAtAny(Fill(element.Get("each"), outer, element), " \n");
    // A lone number is a count, held between 0 and MostRepeats: "3" becomes the items "0", "1" and
    // "2".
    if (items.size() == 1 && Doc(items[0]).IsNumber()) {
        const auto count = Engine::Math::Clamp(Doc(items[0]).At(element.place).Integer(), 0, MostRepeats);
        for (items.clear(); std::ssize(items) < count;) {
            items.push_back(std::to_string(items.size()));
        }
    }
    // An element without "each" appears once, but one whose "each" comes out as 0 or as nothing
    // gets no scope and so vanishes.
    std::vector<Scope> scopes(element.Get("each").empty() ? 1 : items.size(), outer);
    for (size_t index = 0; index < items.size(); ++index) {
        scopes[index]["item"] = items[index];
        scopes[index]["i"] = std::to_string(index);
        scopes[index]["n"] = std::to_string(index + 1);
    }
    // This comes after the items are set, so that the values entered here can use $item, $i and
    // $n.
    for (Scope& scope : scopes) {
        Enter(element, scope);
    }
    return scopes;
}

// Later steps see the earlier values and may replace them: "with" wins over a palette. "params"
// fills only names that are still missing, counting those from outer scopes, and so acts as a set
// of defaults.
void SvgExpander::Enter(const SvgElement& element, Scope& scope) {
    for (const std::string& id : SplitAtAny(Fill(element.Get("palette"), scope, element), " ")) {
        const SvgElement& palette = _library.Find(id, element);
        for (const auto& [name, value] : palette.attributes) {
            scope[name] = Fill(value, scope, palette);
        }
    }
    for (const auto& [name, value] : Assignments(element, "with")) {
        scope[name] = Fill(value, scope, element);
    }
    for (const auto& [name, value] : Assignments(element, "params")) {
        if (!scope.contains(name)) {
            scope[name] = Fill(value, scope, element);
        }
    }
}

std::string SvgExpander::Fill(std::string_view text, const Scope& scope, const SvgElement& at) {
    std::string filled;
    // A value goes straight to the result and is not searched for "$" again. A name ends at the
    // first character that cannot be in one, so "$size-2" fills in $size and keeps "-2"; a "$"
    // with no name after it stays as it is.
    for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
        filled += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        const bool isBracketed = text.starts_with('(') && text.find(')') != text.npos;
        const auto length = isBracketed
                                ? text.find(')') + 1
                                : static_cast<size_t>(std::ranges::find_if_not(text, &IsNameCharacter) - text.begin());
        filled +=
            length == 0 ? "$" : Evaluate(isBracketed ? text.substr(1, length - 2) : text.substr(0, length), scope, at);
        text.remove_prefix(length);
    }
    return filled += text;
}

std::string SvgExpander::Evaluate(std::string_view expression, const Scope& scope, const SvgElement& at) {
    const std::vector<std::string> words = SplitAtAny(expression, " ");
    if (words.empty() || words.size() > 2) {
        at.Refuse(fmt::format("$({}) should be a name, or a colour and a percentage", expression));
    }
    const auto found = scope.find(words[0]);
    // A plain name gives its value as it is, whatever it holds. The rest of the method is for
    // colours, where a word that is not in the scope is itself read as one.
    if (found != scope.end() && words.size() == 1) {
        return found->second;
    }
    Color color;
    try {
        color = _job.Read<Color>(Doc(found == scope.end() ? words[0] : found->second).At(at.place));
    } catch (const Refusal&) {
        at.Refuse(fmt::format("${} is neither given a {} nor a colour of the theme", words[0],
                              words.size() == 1 ? "value" : "colour"));
    }
    if (words.size() == 2) {
        // "+20" gives 0.2, a fifth of the way to white, and "-30" goes 0.3 of the way to black.
        // The target takes the colour's own alpha, so the opacity does not change.
        const float share = Doc(words[1].substr(words[1].starts_with('+') ? 1 : 0)).At(at.place).Number() / 100;
        color =
            Engine::Math::Lerp(color, (share > 0 ? Color::White : Color::Black).WithAlpha(color.a), std::abs(share));
    }
    return ToSvg(color);
}

SvgElement SvgExpander::ExpandPicture(const SvgElement& element, const Scope& scope) {
    _definitions = {.name = "defs"};
    _definedIds.clear();
    SvgElement picture = Expand(element, scope);
    picture.name = "svg";
    picture.children.push_back(_definitions);
    return picture;
}

SvgElement SvgExpander::Expand(const SvgElement& element, const Scope& scope) {
    // A part that reaches itself, through a "use" or through a reference, comes back here each
    // time, so this limit is what ends the recursion.
    if (++_depth > DeepestNesting) {
        element.Refuse("this part uses itself");
    }
    SvgElement result{.name = element.name, .text = Fill(element.text, scope, element), .place = element.place};
    for (const auto& [name, value] : element.attributes) {
        if (!IsOneOf(name, Directives)) {
            // Values are filled in before linking, so that the id in a reference can itself come
            // from a $name.
            result.Set(name, Link({name, Fill(value, scope, element)}, scope, element));
        }
    }
    // The part goes in before the element's own children, which are thus drawn over it.
    if (element.name == "use") {
        InlinePart(result, scope);
    }
    for (const SvgElement& child : element.children) {
        if (!IsOneOf(child.name, Definitions)) {
            ExpandInto(result, child, scope);
        }
    }
    --_depth;
    return result;
}

void SvgExpander::ExpandInto(SvgElement& parent, const SvgElement& element, const Scope& outer) {
    float index = 0;
    for (const Scope& scope : ScopesOf(element, outer)) {
        SvgElement copy = Expand(element, scope);
        // Repeats would carry the same id twice. References do not need it, since they lead to the
        // copies that Define makes.
        copy.Take("id");
        ApplyRepeat(copy, index++);
        parent.children.push_back(std::move(copy));
    }
}

void SvgExpander::InlinePart(SvgElement& use, const Scope& scope) {
    const std::string href = use.Take("href");
    if (!href.starts_with('#')) {
        use.Refuse("<use> needs href=\"#id\"");
    }
    const auto orDefault = [&](std::string_view attribute, const char* fallback) {
        // Numbers refuses bad input and shows whether there is a value; the text itself is then
        // passed on whole, so a rotate of "45 10 10" still turns about a point.
        return use.Numbers(attribute).empty() ? fallback : use.Take(attribute);
    };
    use.name = "g";
    use.Set("transform",
            fmt::format("{} translate({} {}) rotate({}) scale({})", use.Take("transform"), orDefault("x", "0"),
                        orDefault("y", "0"), orDefault("rotate", "0"), orDefault("scale", "1")));
    // The scope already holds the "with" values of the use, which is how they take the place of
    // the part's "params".
    ExpandInto(use, _library.Find(href.substr(1), use), scope);

    // A symbol is fitted into a width and height if it is given them, and otherwise keeps its own coordinates.
    for (SvgElement& part : use.children) {
        if (part.name == "symbol") {
            part.name = use.Get("width").empty() ? "g" : "svg";
            part.Set("width", std::string(use.Get("width")));
            part.Set("height", std::string(use.Get(use.Get("height").empty() ? "width" : "height")));
        }
    }
}

std::string SvgExpander::Link(const SvgElement::Attribute& attribute, const Scope& scope, const SvgElement& at) {
    auto [name, value] = attribute;
    if (name == "href" && at.name != "use" && value.starts_with('#')) {
        return "#" + Borrow(value.substr(1), scope, at);
    }
    if (const std::vector<std::string> colors = SplitAtAny(value, ">");
        (name == "fill" || name == "stroke") && colors.size() > 1) {
        return fmt::format("url(#{})", Define(GradientOf(colors)));
    }
    for (size_t start = 0; (start = value.find(UrlStart, start)) != value.npos;) {
        start += UrlStart.size();
        const std::string id = value.substr(start, value.find(')', start) - start);
        value.replace(start, id.size(), Borrow(id, scope, at));
    }
    return value;
}

std::string SvgExpander::Borrow(const std::string& id, const Scope& scope, const SvgElement& at) {
    const SvgElement& definition = _library.Find(id, at);
    // A copy, so that the definition's own values do not reach the element that refers to it.
    Scope inner = scope;
    Enter(definition, inner);
    return Define(Expand(definition, inner));
}

std::string SvgExpander::Define(SvgElement definition) {
    definition.Take("id");
    // The id is taken out first so that equal content gives an equal key: two uses of a gradient
    // with the same values share one entry, while other values make a second. The size is read
    // before the entry is added, so ids start at "d0".
    const auto [entry, isNew] = _definedIds.try_emplace(definition.ToXml(), fmt::format("d{}", _definedIds.size()));
    if (isNew) {
        definition.Set("id", entry->second);
        _definitions.children.push_back(std::move(definition));
    }
    return entry->second;
}

} // namespace Pack
