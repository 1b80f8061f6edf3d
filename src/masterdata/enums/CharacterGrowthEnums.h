#pragma once

// How characters grow and are named: their stats, skill trees, proficiency, stances, favourites, home voices and the
// names offered.
// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"
#include "util/extensions/EnumAnnotations.h"

namespace Tamsel {

/// What counts towards combat power. The annotation "Level" numbers the abilities.
ENUM(StatusCombat, int32_t, Attack = 1, Defense, Heel, HeartPoint, CriticalRatio, CriticalScale, Ability1, Ability2,
     Ability3, Ability4, Ability5, Ability6, Ability7, Ability8, Ability9, Ability10);
EnumAnnotations AnnotationsOf(StatusCombat);

/// What a skill-tree node raises, or which end of the tree it is.
ENUM(SkillTreeElement, int32_t, None = -1, Attack, Defence, Heal, HP, CriticalRatio, CriticalScale, Start, End);

/// What a proficiency level unlocks.
ENUM(ProficiencyCategory, int32_t, CharStance, CharStory, CharSkillUp, CharVoice);

ENUM(StanceSettingType, int32_t, None, Set);

ENUM(StanceLimitBreakItemId, int32_t, Id1 = 1, Id2, Id3, Id4, Id5);

ENUM(FavoriteType, int32_t, Initial, UserRank);
EnumAnnotations AnnotationsOf(FavoriteType);

ENUM(HomeVoiceUnlockCondition, int32_t, None, ProficiencyLevel, CharacterLevel);

/// Names offered to a player who has not chosen one.
ENUM(DefaultName, int32_t, Alan, Alda, Alen, Alia, Alin, Alis, Alo, Alra, Alric, Alwyn, Belan, Belda, Belen, Belia,
     Belin, Belis, Belo, Belra, Belric, Belwyn, Coran, Corda, Coren, Coria, Corin, Coris, Coro, Corra, Corric, Corwyn,
     Daran, Darda, Daren, Daria, Darin, Daris, Daro, Darra, Darric, Darwyn, Elan, Elda, Elen, Elia, Elin, Elis, Elo,
     Elra, Elric, Elwyn, Fenan, Fenda, Fenen, Fenia, Fenin, Fenis, Feno, Fenra, Fenric, Fenwyn, Galan, Galda, Galen,
     Galia, Galin, Galis, Galo, Galra, Galric, Galwyn, Halan, Halda, Halen, Halia, Halin, Halis, Halo, Halra, Halric,
     Halwyn, Isan, Isda, Isen, Isia, Isin, Isis, Iso, Isra, Isric, Iswyn, Joran, Jorda, Joren, Joria, Jorin, Joris,
     Joro, Jorra, Jorric, Jorwyn, Kelan, Kelda, Kelen, Kelia, Kelin, Kelis, Kelo, Kelra, Kelric, Kelwyn);

} // namespace Tamsel
