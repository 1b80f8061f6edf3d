#pragma once

#include "engine/reflect/Record.h"

#include <string>

namespace Tamsel {

/// A movie to watch again.
struct ArchiveMovieMaster {
    int MovieArchiveId = 0;
    int BindArchiveFlag = 0; ///< The progress flag that opens it.
    std::string IconName;
    std::string Title;
    std::string Caption;
    std::string MoviePath;
    bool LandScape = false;

    RECORD(ArchiveMovieMaster, MovieArchiveId, BindArchiveFlag, IconName, Title, Caption, MoviePath, LandScape);
};

/// A page about a person, thing, enemy or place.
struct ArchiveNoteMaster {
    uint8_t TabId = 0;
    int NoteArchiveId = 0;
    int BindArchiveFlag = 0; ///< The progress flag that opens it.
    std::string IconName;
    std::string Title;
    std::string Caption;
    std::string PrefabPath;

    RECORD(ArchiveNoteMaster, TabId, NoteArchiveId, BindArchiveFlag, IconName, Title, Caption, PrefabPath);
};

/// Someone who may comment on a tab of the notes.
struct ArchiveNoteStaffMaster {
    uint8_t TabId = 0;
    uint8_t OrderId = 0;
    int CharaId = 0;
    uint8_t DressId = 0;
    std::string Message;
    std::string Animation;
    uint8_t Ratio = 0; ///< A weight.

    RECORD(ArchiveNoteStaffMaster, TabId, OrderId, CharaId, DressId, Message, Animation, Ratio);
};

} // namespace Tamsel
