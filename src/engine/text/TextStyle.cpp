/*
 * Marks the sprites of a text style as optional in its reflected description.
 */
#include "engine/text/TextStyle.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace Engine {

void TextStyle::Refine(Describer<TextStyle>& type) {
    type["sprites"].optional = true;
}

} // namespace Engine
