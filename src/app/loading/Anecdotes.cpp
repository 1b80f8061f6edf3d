/*
 * Names the fields of the three anecdote assets for reflection, so a new field has to be listed
 * here too.
 */
#include "app/loading/Anecdotes.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(AnecdoteCharacterData) {
    FIELDS(CharaId, DressId, BoneName, Pos, Scale, LayerName, OrderInLayer);
}

DESCRIBE(AnecdoteSettings) {
    FIELDS(WrapMode, LineSet);
}

DESCRIBE(AnecdoteController) {
    FIELDS(PlayMode, Setting);
}

} // namespace Tamsel
