// The keys that arrange a node's children. docs/ui.md lists them.

#include "pack/core/Extensions.h"
#include "pack/nodes/NodeDraft.h"

namespace Pack {
namespace {

// `padding` has to run after `row`, `column` and `grid`, because it looks for the group that they
// add.
constexpr int AfterGroups = 1;
constexpr std::array Groups = {"RowLayout", "ColumnLayout", "GridLayout"};

/// Takes the place of an inherited group of another kind.
void AddGroup(NodeDraft& node, std::string_view group, const Doc& fields) {
    for (const std::string_view other : Groups) {
        // Both sides are compared as string views, by their characters and not by their addresses.
        if (other != group) {
            node.Remove(other);
        }
    }
    node.Add(group, fields);
}

/// A spacing, an alignment or both (`16 left`), or the group's fields.
void AddLine(NodeDraft& node, std::string_view group, const Doc& value) {
    // A scalar adds the group without fields and then sets them word by word: `16 left` gives a
    // spacing of 16 and the alignment left. Of two numbers the later one stays.
    AddGroup(node, group, value.IsScalar() ? Doc() : value);
    for (const Doc& word : value.IsScalar() ? value.Words() : std::vector<Doc>()) {
        node.Set(group, word.IsNumber() ? "spacing" : "align", word);
    }
}

/// The size of a cell, or the group's fields.
void ApplyGrid(NodeDraft& node, const Doc& value) {
    constexpr float Spacing = 12;
    AddGroup(node, "GridLayout", value.IsMap() ? value : Doc::Map({{"cellSize", value}}).At(value.Where()));
    // Set as a default after the group's own fields, so that a spacing written in the map is kept.
    node.SetDefault("GridLayout", "spacing", Engine::Vec2(Spacing));
}

void ApplyPadding(NodeDraft& node, const Doc& value) {
    // An inherited group will do as well as one that the node adds itself.
    const auto group = std::ranges::find_if(Groups, [&](const char* name) { return node.Has(name); });
    if (group == Groups.end()) {
        value.Refuse("padding needs a row, a column or a grid");
    }
    node.Set(*group, "padding", value);
}

/// One number, or `[x, y]`, as for `inset`.
Doc ExpandPadding(const Doc& value, Job&) {
    // `[8, 4]` becomes `[8, 4, 8, 4]`. Whatever has another shape, such as a list of four, passes
    // through unchanged.
    if (!value.IsNumber() && !(value.IsList() && value.Items().size() == 2)) {
        return value;
    }
    const Engine::Vec2 padding = value.Vector();
    return Doc::List({padding.x, padding.y, padding.x, padding.y}).At(value.Where());
}

void ApplyFit(NodeDraft& node, const Doc& value) {
    const std::string& fit = value.Text();
    if (fit != "width" && fit != "height" && fit != "both" && fit != "none") {
        value.Refuse("fit is width, height, both or none");
    }
    // Both directions are written each time, so `width` also turns off an inherited fit of the
    // height, and `none` turns off both.
    node.Set("SizeFitter", "width", fit == "width" || fit == "both");
    node.Set("SizeFitter", "height", fit == "height" || fit == "both");
}

/// Makes the node a viewport with a child named Content.
void ApplyScroll(NodeDraft& node, const Doc& value) {
    const std::string& way = value.Text();
    if (way != "vertical" && way != "horizontal" && way != "both") {
        value.Refuse("scroll is vertical, horizontal or both");
    }
    // Content that scrolls one way is stretched across the other; with `both` there is no
    // direction left to stretch in.
    const char* anchor = way == "vertical" ? "top-stretch" : way == "horizontal" ? "left-stretch" : "center";
    node.Add("ScrollView",
             Doc::Map({{"content", "Content"}, {"vertical", way != "horizontal"}, {"horizontal", way != "vertical"}})
                 .At(value.Where()));
    node.Add("RectMask");
    // `hit` lets the viewport take hits even where it shows nothing, by adding a HitArea if the
    // node has no graphic.
    node.Apply(Doc::Map({{"hit", true}, {"children", Doc::Map({{"Content", Doc::Map({{"anchor", anchor}})}})}})
                   .At(value.Where()));
}

void ApplyClip(NodeDraft& node, const Doc& value) {
    if (value.Bool()) {
        node.Add("RectMask");
    } else {
        // This also takes away a mask that the node has inherited.
        node.Remove("RectMask");
    }
}

// Higher than every order in GraphicShorthands.cpp, whose last is 3. `scroll` applies `hit`, which
// must see the node's image or text by then, or it would add a HitArea beside it.
constexpr int AfterGraphics = 10;

const Shorthand row("row", [](NodeDraft& node, const Doc& value) { AddLine(node, "RowLayout", value); });
const Shorthand column("column", [](NodeDraft& node, const Doc& value) { AddLine(node, "ColumnLayout", value); });
const Shorthand grid("grid", &ApplyGrid);
const Shorthand padding("padding", &ApplyPadding, AfterGroups);
const Shorthand flex("flex", [](NodeDraft& node, const Doc& value) { node.Set("LayoutElement", "flex", value); });
const Shorthand loose("loose",
                      [](NodeDraft& node, const Doc& value) { node.Set("LayoutElement", "ignoreLayout", value); });
const Shorthand fit("fit", &ApplyFit);
const Shorthand scroll("scroll", &ApplyScroll, AfterGraphics);
const Shorthand clip("clip", &ApplyClip);
const Expander paddingFields("Padding", &ExpandPadding);

} // namespace
} // namespace Pack
