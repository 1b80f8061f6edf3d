/*
 * Replaces the words of the theme, such as a colour's or a style's name, with the values they
 * stand for. The expanders at the top each build a Theme from the job, which reads the `_theme`
 * document if there is one, and ask it for a colour or a complete style. StyleFrom leaves a colour
 * as a word, which ExpandText then moves from the style to the text's own `color`.
 */
#include "pack/ui/Theme.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"
#include "pack/core/Extensions.h"

namespace Pack {
namespace {

constexpr std::string_view DefaultStyle = "body";

/// `gold`, or with an alpha `ink 0.7`.
Doc ExpandColor(const Doc& value, Job& job) {
    const std::vector<Doc> words = value.IsScalar() ? value.Words() : std::vector<Doc>();
    if (words.empty() || words.size() > 2) {
        return value;
    }
    const std::optional<Engine::Color> color = Theme(job).FindColor(words.front());
    // A word that is no colour is handed back untouched instead of being refused here.
    if (!color) {
        return value;
    }
    return Doc(words.size() == 2 ? color->WithAlpha(words.back().Number()) : *color).At(value.Where());
}

Doc ExpandTextStyle(const Doc& value, Job& job) {
    return value.IsScalar() ? Theme(job).StyleFrom(value.Words()).At(value.Where()) : value;
}

/// Resolves the style's words, folds in the style's fields that stand beside them, and hands its colour to the graphic.
Doc ExpandText(const Doc& value, Job& job) {
    if (value.IsScalar() || value.IsList()) {
        return value;
    }
    const Theme theme(job);
    const Doc written = value["style"];
    // A map is laid over the default style, so it needs to name only what differs. Without a
    // `style` the default stands alone.
    Doc style = written.IsMap() ? theme.StyleFrom({}).MergedWith(written)
                                : theme.StyleFrom(written ? written.Words() : std::vector<Doc>());
    Doc fields = Doc::Map();
    for (const auto& [key, field] : value.Entries()) {
        // Fields of a style may stand directly beside `style`, and they replace what its words
        // have set.
        if (Engine::TypeOf<Engine::TextStyle>().FindField(key)) {
            style.Set(key, field);
        } else if (key != "style") {
            fields.Set(key, field);
        }
    }
    if (style.Has("color")) {
        fields.Set("color", style.Take("color"));
    }
    fields.Set("style", style);
    return fields.At(value.Where());
}

const Expander color("Color", &ExpandColor);
const Expander textStyle("TextStyle", &ExpandTextStyle);
const Expander text("Text", &ExpandText);

} // namespace

Theme::Theme(Job& job) {
    if (const SourceFile* source = job.Find("", "_theme")) {
        _theme = job.ReadDocument(source->file);
    }
}

std::optional<Engine::Color> Theme::FindColor(const Doc& word) const {
    // The theme's entry comes first, and a word without one is parsed as a colour itself. An
    // entry's text is not looked up again, so it cannot name another entry.
    return Engine::Color::Parse(_theme["colors"][word.Text()].TextOr(word.Text()));
}

Doc Theme::StyleFrom(const std::vector<Doc>& words) const {
    Doc style = Doc::Map();
    const auto overlay = [&style](const Doc& fields) {
        for (const auto& [key, field] : fields.Entries()) {
            style.Set(key, field);
        }
    };
    const bool namesStyle = !words.empty() && IsStyle(words.front());
    overlay(_theme["styles"][namesStyle ? words.front().Text() : DefaultStyle]);
    // `namesStyle` counts as 0 or 1 and skips the style's name. Later words replace earlier ones:
    // `title 48 gold` starts from title, then sets the size and the colour.
    for (const Doc& word : std::span(words).subspan(namesStyle)) {
        if (word.IsNumber()) {
            style.Set("size", word);
        } else if (const Doc modifier = _theme["modifiers"][word.Text()]) {
            overlay(modifier);
        } else if (FindColor(word)) {
            style.Set("color", word);
            // A gradient from the style or an earlier modifier gives way to the plain colour; a
            // later modifier can bring one back.
            style.Take("gradient");
        } else {
            word.Refuse("the theme has no modifier or colour '{}' (a style's name comes first)", word.Text());
        }
    }
    return style;
}

std::string Joined(std::span<const Doc> words) {
    std::string joined;
    for (const Doc& word : words) {
        joined += (joined.empty() ? "" : " ") + word.Text();
    }
    return joined;
}

} // namespace Pack
