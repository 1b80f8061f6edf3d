/*
 * Fills a fixed set of tag views from a list of names, or shows the empty mark in their place when
 * the list is null or empty.
 */
#include "outgame/characters/detail/parts/Tags.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"

namespace Tamsel::CharacterDetail {

DESCRIBE(Tag) {
    FIELDS(TagText);
}

DESCRIBE(TagContainer) {
    FIELDS(EmptyObject, TagAnchor, Tags);
}

void TagContainerUIRefrector::Refrect(TagContainer& container, const std::vector<std::string>* names) {
    if (!names || names->empty()) {
        container.EmptyObject->SetActive(true);
        container.TagAnchor->SetActive(false);
        return;
    }
    container.EmptyObject->SetActive(false);
    container.TagAnchor->SetActive(true);
    // With five tags and three names, tags 0 to 2 get text and tags 3 and 4 are hidden. Names
    // beyond the last tag are left out.
    for (size_t index = 0; index < container.Tags.size(); ++index) {
        const Ref<Tag>& tag = container.Tags[index];
        const bool shown = index < names->size();
        tag->Owner().SetActive(shown);
        if (shown) {
            tag->TagText->SetText((*names)[index]);
        }
    }
    // Comes last because the loop above settles which tags are active and what they say.
    Layout::RebuildNow(*container.TagAnchor);
}

} // namespace Tamsel::CharacterDetail
