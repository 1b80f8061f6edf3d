/*
 * Keeps the guide rows in one shared pointer, which Table fills on its first call and Use can
 * replace before or after that.
 */
#include "story/tutorial/TutorialMasterTable.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

namespace {

constexpr char TablePath[] = "Tutorial/TutorialMasterTable";

PerRun<std::shared_ptr<const TutorialMasterTable>> table;

} // namespace

DESCRIBE(TutorialMasterTable) {
    FIELDS(Masters);
}

const TutorialMasterTable& TutorialMasterManager::Table() {
    if (!*table) {
        *table = Resources::Load<TutorialMasterTable>(TablePath);
    }
    if (!*table) {
        throw std::runtime_error(fmt::format("{} is missing", TablePath));
    }
    return **table;
}

// A null pointer here makes the next Table call load the shipped rows again.
void TutorialMasterManager::Use(std::shared_ptr<const TutorialMasterTable> rows) {
    *table = std::move(rows);
}

} // namespace Tamsel
