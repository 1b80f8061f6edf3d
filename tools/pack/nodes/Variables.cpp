/*
 * Fills in variables and multiplies nodes that have `repeat`. Substitute walks lists and maps and
 * builds a new document, in which each part keeps its place for later messages. ExpandRepeats uses
 * it once per copy, with that copy's counters as variables. It expands just the map it is given: a
 * `repeat` deeper down stays in the copies, with its own counters not yet filled in, until its own
 * map is expanded.
 */
#include "pack/nodes/Variables.h"

namespace Pack {
namespace {

constexpr int64_t MostRepeats = 1000;

/// The variable that stands at a "$", and where it ends.
struct Mention {
    std::string name;
    size_t end;
};

// In "$(row)_x" the name is "row" and the mention ends at 6. Without parentheses the name runs
// over letters and digits, so "$n_x" mentions "n". The loop stops at the end of the text, because
// a std::string has a null character there. A "$" with no name after it, or a "(" that is never
// closed, gives an empty name.
Mention MentionAt(const std::string& text, size_t dollar) {
    if (const size_t close = text.find(')', dollar); text[dollar + 1] == '(' && close != text.npos) {
        return {text.substr(dollar + 2, close - dollar - 2), close + 1};
    }
    size_t end = dollar + 1;
    while (std::isalnum(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    return {text.substr(dollar + 1, end - dollar - 1), end};
}

std::string Interpolate(std::string text, const Doc& variables) {
    for (size_t dollar = text.find('$'); dollar != text.npos;) {
        const Mention mention = MentionAt(text, dollar);
        size_t next = mention.end;
        if (variables.Has(mention.name)) {
            const std::string value = variables[mention.name].TextOr("");
            text.replace(dollar, mention.end - dollar, value);
            // Goes on behind the inserted value, so a "$" within a value is not replaced in turn
            // and the loop is bound to end.
            next = dollar + value.size();
        }
        dollar = text.find('$', next);
    }
    return text;
}

Doc SubstituteScalar(const Doc& scalar, const Doc& variables) {
    const std::string& text = scalar.Text();
    if (text.find('$') == text.npos) {
        return scalar;
    }
    // A scalar that is one whole mention takes the value itself, so "$item" can become a list or a
    // map. With anything beside it, the result is text.
    if (text.starts_with('$')) {
        if (const Mention mention = MentionAt(text, 0); mention.end == text.size() && variables.Has(mention.name)) {
            return variables[mention.name].At(scalar.Where());
        }
    }
    return Doc(Interpolate(text, variables)).At(scalar.Where());
}

Doc::Entry SubstituteEntry(const Doc::Entry& entry, Doc variables) {
    const auto& [key, value] = entry;
    if (!value.Has("repeat")) {
        return {Interpolate(key, variables), Substitute(value, variables)};
    }
    // An inner repeat has counters of its own, but may go over the outer one's item.
    const Doc repeat = Substitute(value["repeat"], variables);
    // The outer counters are taken out of this copy of the variables, so that "$i", "$n" and
    // "$item" in the inner node and its name stay as written until the inner repeat fills them in.
    // Other names, such as those from an outer item's map, are filled in now.
    for (const char* counter : {"i", "n", "item"}) {
        variables.Take(counter);
    }
    Doc node = Substitute(value, variables);
    // The body was filled in without the counters, so its own `repeat` may still say "$item". The
    // one worked out beforehand replaces it.
    node.Set("repeat", repeat);
    return {Interpolate(key, variables), node};
}

// A count becomes that many empty items, and 0 gives no node at all. The limit applies to counts,
// not to lists.
std::vector<Doc> ItemsOf(const Doc& repeat) {
    if (repeat.IsList()) {
        return repeat.Items();
    }
    if (repeat.Integer() < 0 || repeat.Integer() > MostRepeats) {
        repeat.Refuse("a node can be repeated up to {} times", MostRepeats);
    }
    return std::vector<Doc>(repeat.Integer());
}

void Shift(Doc& node, Engine::Vec2 offset) {
    std::vector<Doc> position = node["pos"].Items();
    // Fills a short position up to two values, where a missing one counts as 0, and keeps a third
    // if there is one.
    position.resize(std::max<size_t>(position.size(), 2));
    position[0] = position[0].NumberOr(0) + offset.x;
    position[1] = position[1].NumberOr(0) + offset.y;
    node.Set("pos", Doc::List(position).At(node.Where()));
}

void AppendRepeats(const std::string& name, Doc node, std::vector<Doc::Entry>& nodes) {
    // `step` and `repeat` are taken out of the node, so the copies do not repeat again. As this
    // happens before substitution, this repeat's own variables do not reach them.
    const Doc step = node.Take("step");
    int index = 0;
    for (const Doc& item : ItemsOf(node.Take("repeat"))) {
        Doc variables = Doc::Map({{"i", index}, {"n", index + 1}, {"item", item}});
        // The keys of a map item become variables too, so an item with the key `title` can be used
        // as "$title".
        variables = item.IsMap() ? variables.MergedWith(item) : variables;
        Doc copy = Substitute(node, variables);
        if (step) {
            // The first copy stays where it is. With a step of [0, -40], the third one moves from
            // [10, 5] to [10, -75].
            Shift(copy, step.Vector() * static_cast<float>(index));
        }
        // Copies need names of their own, so a name without a variable gets the number appended:
        // "Row" becomes "Row1", "Row2" and so on.
        nodes.emplace_back(Interpolate(name.find('$') == name.npos ? name + "$n" : name, variables), copy);
        ++index;
    }
}

} // namespace

Doc Substitute(const Doc& doc, const Doc& variables) {
    if (doc.IsList()) {
        std::vector<Doc> items;
        for (const Doc& item : doc.Items()) {
            items.push_back(Substitute(item, variables));
        }
        return Doc::List(std::move(items)).At(doc.Where());
    }
    if (doc.IsMap()) {
        std::vector<Doc::Entry> entries;
        for (const Doc::Entry& entry : doc.Entries()) {
            entries.push_back(SubstituteEntry(entry, variables));
        }
        return Doc::Map(std::move(entries)).At(doc.Where());
    }
    return doc ? SubstituteScalar(doc, variables) : doc;
}

Doc ExpandRepeats(const Doc& nodes) {
    std::vector<Doc::Entry> expanded;
    for (const auto& [name, node] : nodes.Entries()) {
        if (node.Has("repeat")) {
            AppendRepeats(name, node, expanded);
        } else {
            expanded.emplace_back(name, node);
        }
    }
    return Doc::Map(std::move(expanded)).At(nodes.Where());
}

} // namespace Pack
