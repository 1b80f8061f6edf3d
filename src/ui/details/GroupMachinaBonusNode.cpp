/*
 * Fills a row's two labels from the caller's values; only the level is formatted here, so 5 reads
 * "Lv.5".
 */
#include "ui/details/GroupMachinaBonusNode.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"

namespace Tamsel::Party {

DESCRIBE(GroupMachinaBonusNode) {
    FIELDS(_level, _bonus);
}

void GroupMachinaBonusNode::Init(int level, std::string_view text, Color color) {
    _level->SetText(Format(LevelFormat, level));
    _bonus->SetText(text);
    _bonus->SetColor(color);
}

} // namespace Tamsel::Party
