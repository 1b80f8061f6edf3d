/*
 * Fills a quest panel's three texts from one master row, passing each through the same line break
 * replacement before it is set.
 */
#include "story/windows/SkipWindowController.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/quest/QuestRows.h"
#include "util/extensions/ComponentEx.h"
#include "util/extensions/StringEx.h"

namespace Tamsel {

DESCRIBE(SkipWindowController) {
    OPTIONAL_FIELDS(_questNum, _questTitle, _story);
}

void SkipWindowController::Init(const RefQuestMaster& questMaster) {
    // Stage 3 and quest 12 give "Story 3-12"; the ids are written without padding.
    ComponentEx::SetText(_questNum,
                         StringEx::ReplaceNewLine(Format("Story {0}-{1}", questMaster.StageId, questMaster.QuestId)));
    ComponentEx::SetText(_questTitle, StringEx::ReplaceNewLine(questMaster.Name));
    ComponentEx::SetText(_story, StringEx::ReplaceNewLine(questMaster.Caption));
}

} // namespace Tamsel
