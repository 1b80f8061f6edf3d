// The keys that give a node something to show. docs/ui.md lists them.

#include "pack/core/Extensions.h"
#include "pack/nodes/NodeDraft.h"
#include "pack/ui/Theme.h"

namespace Pack {
namespace {

// Later ones look at what the earlier ones have added.
enum Order { Backdrop, Content, Styling, Finish };

/// The name of the node's graphic; empty when it has none of the engine's.
std::string GraphicOf(const NodeDraft& node) {
    for (const char* name : {"Image", "Text", "RawImage", "HitArea"}) {
        if (node.Has(name)) {
            return name;
        }
    }
    return {};
}

/// A node has one graphic, so a text for a node that shows something else goes to a child.
bool PassToChild(NodeDraft& node, const char* child, const char* key, const Doc& value) {
    if (node.Has("Text") || GraphicOf(node).empty()) {
        return false;
    }
    node.Apply(Doc::Map({{"children", Doc::Map({{child, Doc::Map({{key, value}})}})}}).At(value.Where()));
    return true;
}

/// `Common/Round`, `Common/Round ink 0.7`, or nothing for an image that code fills.
void ApplyImage(NodeDraft& node, const Doc& value) {
    node.Add("Image");
    if (!value) {
        return node.Set("Image", "sprite", value);
    }
    const std::vector<Doc> words = value.Words();
    if (words.empty()) {
        value.Refuse("an image needs the path of a sprite");
    }
    node.Set("Image", "sprite", words.front());
    if (words.size() > 1) {
        node.Set("Image", "color", Doc(Joined(std::span(words).subspan(1))).At(value.Where()));
    }
}

void ApplyPicture(NodeDraft& node, const Doc& value) {
    ApplyImage(node, value);
    node.Add("Image", Doc::Map({{"preserveAspect", true}, {"raycastTarget", false}}).At(value.Where()));
}

void ApplySolid(NodeDraft& node, const Doc& value) {
    node.Add("Image", Doc::Map({{"solid", true}, {"color", value}, {"sprite", Doc()}}).At(value.Where()));
}

void ApplyText(NodeDraft& node, const Doc& value) {
    if (!PassToChild(node, "Label", "text", value)) {
        node.Set("Text", "text", value ? value : Doc(""));
    }
}

void ApplyLabel(NodeDraft& node, const Doc& value) {
    const Doc keys = value.IsMap() ? value : Doc::Map({{"text", value}});
    node.Apply(Doc::Map({{"children", Doc::Map({{"Label", keys}})}}).At(value.Where()));
}

/// Words that begin with a style's name replace the inherited ones; others are added to them.
void AddStyleWords(NodeDraft& node, const std::vector<Doc>& words) {
    if (words.empty()) {
        return;
    }
    const Doc inherited = node.Components()["Text"]["style"];
    const bool adds = inherited.IsScalar() && !Theme(node.GetJob()).IsStyle(words.front());
    node.Set("Text", "style", Doc((adds ? inherited.Text() + " " : "") + Joined(words)).At(words.front().Where()));
}

void ApplyStyle(NodeDraft& node, const Doc& value) {
    if (!PassToChild(node, "Label", "style", value)) {
        AddStyleWords(node, value.Words());
    }
}

/// `settings`, or with the words of a style `settings 48 gold`.
void ApplyIcon(NodeDraft& node, const Doc& value) {
    if (PassToChild(node, "Icon", "icon", value)) {
        return;
    }
    const std::vector<Doc> words = value.Words();
    if (words.empty()) {
        value.Refuse("an icon needs a name");
    }
    node.Set("Text", "text", words.front());
    node.SetDefault("Text", "style", Doc("icon").At(value.Where()));
    AddStyleWords(node, {words.begin() + 1, words.end()});
}

void ApplyColor(NodeDraft& node, const Doc& value) {
    if (GraphicOf(node).empty()) {
        value.Refuse("{} has no image or text to colour", node.Path());
    }
    node.Set(GraphicOf(node), "color", value);
}

/// `true`, `false`, the margin by which hits reach beyond the rectangle, or `words` for a text that takes hits only
/// where its words stand.
void ApplyHit(NodeDraft& node, const Doc& value) {
    if (value.IsScalar() && value.Text() == "words") {
        if (!node.Has("Text")) {
            value.Refuse("{} has no text whose words could take hits", node.Path());
        }
        node.Set("Text", "raycastTarget", Doc(true).At(value.Where()));
        return node.Add("TextHitFilter");
    }
    if (GraphicOf(node).empty()) {
        node.Add("HitArea");
    }
    node.Set(GraphicOf(node), "raycastTarget", value.IsNumber() || value.Bool());
    if (value.IsNumber()) {
        node.Set(GraphicOf(node), "hitMargin", value);
    }
}

/// `true`, or the name of a transition. Its own rectangle takes the hits.
void ApplyButton(NodeDraft& node, const Doc& value) {
    node.Add("Button");
    if (value && value.Text() != "true") {
        node.Set("Button", "transition", value);
    }
    ApplyHit(node, true);
}

/// `Target Method` or `Target Method argument`.
void ApplyClick(NodeDraft& node, const Doc& value) {
    const std::vector<Doc> words = value.Words();
    if (words.size() < 2) {
        value.Refuse("a click needs a target and a method");
    }
    Doc call = Doc::Map({{"target", words[0]}, {"method", words[1]}});
    if (words.size() > 2) {
        call.Set("argument", Joined(std::span(words).subspan(2)));
    }
    ApplyButton(node, Doc());
    node.Set("Button", "onClick", Doc::List({call}).At(value.Where()));
}

/// An image that has a colour and no sprite is a plain rectangle.
Doc ExpandImage(const Doc& value, Job&) {
    Doc fields = value;
    if (value.IsMap() && value.Has("color") && !value.Has("sprite") && !value.Has("_sprite") && !value.Has("solid")) {
        fields.Set("solid", Doc(true).At(value.Where()));
    }
    return fields;
}

const Shorthand image("image", &ApplyImage, Backdrop);
const Shorthand picture("picture", &ApplyPicture, Backdrop);
const Shorthand solid("solid", &ApplySolid, Backdrop);
const Shorthand text("text", &ApplyText, Content);
const Shorthand label("label", &ApplyLabel, Content);
const Shorthand icon("icon", &ApplyIcon, Content);
const Shorthand style("style", &ApplyStyle, Styling);
const Shorthand color("color", &ApplyColor, Finish);
const Shorthand hit("hit", &ApplyHit, Finish);
const Shorthand button("button", &ApplyButton, Finish);
const Shorthand click("click", &ApplyClick, Finish);
const Shorthand alpha("alpha", [](NodeDraft& node, const Doc& value) { node.Set("CanvasGroup", "alpha", value); });
const Expander imageFields("Image", &ExpandImage);

} // namespace
} // namespace Pack
