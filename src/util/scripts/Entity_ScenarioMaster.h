#pragma once

#include "Prelude.h"

namespace Tamsel {

/// A story script as a table, one command a row, as designers write it. The story player's script factory reads it.
class Entity_ScenarioMaster : public Asset {
    DESCRIBED(Entity_ScenarioMaster, Asset);

public:
    struct Param {
        int StoryId = 0;
        int SequenceId = 0;
        std::string Command;
        std::string Value1;
        std::string Value2;
        std::string Value3;
        std::string Value4;
        std::string Value5;
        std::string Value6;
        std::string Voice;
        std::string Text;

        RECORD(Param, StoryId, SequenceId, Command, Value1, Value2, Value3, Value4, Value5, Value6, Voice, Text);
    };

    std::vector<Param> param;
};

/// The speakers that story scripts name, as a table.
class Entity_ScenarioCharacterMaster : public Asset {
    DESCRIBED(Entity_ScenarioCharacterMaster, Asset);

public:
    struct Param {
        std::string Id;
        std::string Name;
        std::string Type;
        std::string Nickname;

        RECORD(Param, Id, Name, Type, Nickname);
    };

    std::vector<Param> param;
};

} // namespace Tamsel
