#pragma once

// The ways to teach the packer something. Each is a constant at namespace scope, in a file of its own, and registers
// itself. Their functions run on several threads at once, so they keep no state, and they read files only through
// the Job, which is how the packer knows what to redo.

#include "pack/core/Doc.h"
#include "pack/core/Job.h"

#include <optional>

namespace Pack {

class NodeDraft;

/// Turns one kind of source file into assets or files:
///     const Step step({.extension = ".svg", .run = &PackPicture});
class Step {
public:
    struct Rule {
        /// The folder of the files it takes ("art"), their extension, or both. A rule with both wins over one with an
        /// extension alone, and that over one with a folder alone.
        std::string kind;
        std::string extension;

        /// With 0 it is redone whenever the packer has been rebuilt. A slow step gives a number instead, and raises
        /// it whenever its output changes.
        int version = 0;

        /// One job for all its files (Job::Sources) in place of one for each.
        bool takesAllAtOnce = false;
        void (*run)(Job& job) = nullptr;
    };

    explicit Step(Rule rule);

    /// Null when no step takes that file.
    static const Rule* For(const SourceFile& source);
};

/// Runs on every pack, after the steps, to write lists of what they made. What it emits is shipped.
class FinalStep {
public:
    using Run = void (*)(Job& job, const std::vector<EmittedFile>& files);

    explicit FinalStep(Run run);
    static const std::vector<Run>& All();
};

/// A key of a node that stands for components, placement or children:
///     const Shorthand text("text", [](NodeDraft& node, const Doc& value) { node.Set("Text", "text", value); });
/// The node already holds what its template gave it. Shorthands are applied by rising `order`, then as written, and
/// before the components and placement that are spelt out beside them.
class Shorthand {
public:
    struct Rule {
        void (*apply)(NodeDraft& node, const Doc& value);
        int order;
    };

    Shorthand(std::string key, void (*apply)(NodeDraft& node, const Doc& value), int order = 0);
    static const Rule* For(std::string_view key);
};

/// Rewrites what is written for a type (by bare name: "Color", "Animator") into its plain form, wherever a value of
/// that type or a derived one stands, after all overrides are merged. It gives back unchanged what it does not know.
/// For an asset's field the plain form is a path, or a map of fields that makes an asset in place.
class Expander {
public:
    using Expand = Doc (*)(const Doc& value, Job& job);

    Expander(std::string typeName, Expand expand);
    static Expand For(std::string_view typeName);
};

/// Tells which states a node can play, so that those which components declare can be checked. It gives nothing for a
/// node without an animator of the kind that it knows.
class StateLister {
public:
    using States = std::optional<std::vector<std::string>>;
    using List = States (*)(const NodeDraft& node, Job& job);

    explicit StateLister(List list);

    /// What all listers find together.
    static States Of(const NodeDraft& node, Job& job);
};

} // namespace Pack
