#pragma once

#include "Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel::CharacterDetail {

/// One word of a profile.
class Tag : public Component {
    DESCRIBED(Tag, Component);

public:
    Ref<Text> TagText;
};

/// A line of profile words. It has room for as many as it has tags.
class TagContainer : public Component {
    DESCRIBED(TagContainer, Component);

public:
    /// Shown when there is nothing to list.
    Ref<Node> EmptyObject;
    Ref<Node> TagAnchor;
    std::vector<Ref<Tag>> Tags;
};

struct TagContainerUIRefrector {
    /// The first names, as many as there are tags; only the empty mark when there are none.
    static void Refrect(TagContainer& container, const std::vector<std::string>* names);
};

} // namespace Tamsel::CharacterDetail
