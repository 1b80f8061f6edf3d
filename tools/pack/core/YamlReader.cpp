/*
 * Turns yaml-cpp's parser events into a tree of Doc values that know their file and line.
 * Containers wait on the stack `_open` until their end event, and then pass through Add like any
 * scalar, which hands each finished value to its parent or makes it the root. Anchored values are
 * remembered with their size, so that aliases are charged for what they expand to. A reader serves
 * one Read, because its counters, anchors and root are not reset.
 */
#include "pack/core/DocBody.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <sstream>

namespace Pack {

/// Builds a Doc from the parser's events.
class YamlReader final : public YAML::EventHandler {
public:
    explicit YamlReader(std::string file)
        : _file(file.empty() ? nullptr : std::make_shared<const std::string>(std::move(file))) {}

    Doc Read(std::string_view yaml) {
        std::istringstream stream{std::string(yaml)};
        try {
            YAML::Parser parser(stream);
            parser.HandleNextDocument(*this);
            // The second call finds nothing in a proper file; if there is another document,
            // OnDocumentStart refuses it.
            parser.HandleNextDocument(*this);
        } catch (const YAML::Exception& error) {
            throw Refusal(PlaceOf(error.mark), error.msg);
        }
        // Set even when the parser gave no events, so that a refusal about an empty file can still
        // name it.
        _root._place.file = _file;
        return _root;
    }

private:
    static constexpr size_t DeepestNesting = 100;

    /// Aliases can make a short file stand for an endless one.
    static constexpr size_t MostValues = 5'000'000;

    // A container whose end has not come yet. `valuesBefore` is the count at its start, from which
    // its size is worked out at its end; `key` holds a map's key while its value is awaited.
    struct Open {
        Doc doc;
        YAML::anchor_t anchor;
        size_t valuesBefore;
        Doc key;
    };

    // `values` counts the value itself and what lies in it: a list of nine scalars weighs 10.
    struct Anchored {
        Doc doc;
        size_t values;
    };

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (std::exchange(_hasBegun, true)) {
            throw Refusal(PlaceOf(mark), "a file holds one document");
        }
    }

    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Placed({}, mark), anchor, _values); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = _anchors.find(anchor);
        // An anchor is stored when its value ends, so an alias inside its own anchor is not found
        // and is refused here. Otherwise the target's whole weight is added, which stops nested
        // aliases from multiplying past the limit.
        if (found == _anchors.end() || (_values += found->second.values) > MostValues) {
            throw Refusal(PlaceOf(mark), "this alias has no end");
        }
        Add(Placed(found->second.doc, mark), YAML::NullAnchor, _values);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        Doc scalar(text);
        // yaml-cpp reports the tag "!" for a quoted scalar without a tag of its own, which tells
        // "5" in quotes from a plain 5.
        scalar._body->isQuoted = tag == "!";
        Add(Placed(std::move(scalar), mark), anchor, _values);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Begin(Placed(Doc::List(), mark), anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Begin(Placed(Doc::Map(), mark), anchor);
    }

    void OnSequenceEnd() override { End(); }
    void OnMapEnd() override { End(); }

    Place PlaceOf(const YAML::Mark& mark) const { return {_file, mark.line + 1}; }

    Doc Placed(Doc doc, const YAML::Mark& mark) const {
        doc._place = PlaceOf(mark);
        return doc;
    }

    void Begin(Doc doc, YAML::anchor_t anchor) {
        // Checked before the push, so 100 containers may be open and the next one is refused.
        if (_open.size() == DeepestNesting) {
            doc.Refuse("this is nested too deeply");
        }
        _open.push_back({std::move(doc), anchor, _values, {}});
    }

    void End() {
        Open closed = std::move(_open.back());
        _open.pop_back();
        // The count from before the container is passed on, so its anchor weighs the contents too.
        Add(std::move(closed.doc), closed.anchor, closed.valuesBefore);
    }

    void Add(Doc value, YAML::anchor_t anchor, size_t valuesBefore) {
        ++_values;
        if (anchor != YAML::NullAnchor) {
            _anchors[anchor] = {value, _values - valuesBefore};
        }
        if (_open.empty()) {
            _root = std::move(value);
            return;
        }
        Open& parent = _open.back();
        if (parent.doc.IsList()) {
            // Within a map, values arrive by turns as key and value. An empty `key` means that a
            // key comes next, so it is cleared as soon as its entry is stored.
            parent.doc._body->items.push_back(std::move(value));
        } else if (parent.key) {
            // A value is known by its key's line, wherever it begins itself.
            value._place.line = parent.key._place.line;
            parent.doc._body->entries.emplace_back(std::exchange(parent.key, {}).Text(), std::move(value));
        } else if (parent.doc.Has(value.Text())) {
            value.Refuse("'{}' is given twice", value.Text());
        } else {
            parent.key = std::move(value);
        }
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Anchored> _anchors;
    size_t _values = 0;
    bool _hasBegun = false;
    Doc _root;
};

Doc Doc::Parse(std::string_view yaml, std::string file) {
    return YamlReader(std::move(file)).Read(yaml);
}

} // namespace Pack
