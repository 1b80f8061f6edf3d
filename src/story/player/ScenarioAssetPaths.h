#pragma once

#include "sound/SoundAssets.h"
#include "story/book/ScenarioDto.h"

namespace Tamsel {

/// Where a story's rows find their pictures and templates, and the sounds its lines make.
namespace ScenarioAssetPaths {

/// The part of a speaker's id before the first underscore: Chara1001 of Chara1001_0.
std::string ShortName(const std::string& id);

/// pc/pc1001 for a player or townsperson Chara1001_0, monster/mons8030 for Monster8030.
std::string CharacterFolder(const ScenarioCharacterDto& character);

std::string IconTemplate(const ScenarioCharacterDto& character);
std::string CutInIconTemplate(const ScenarioCharacterDto& character);
std::string CutSceneCharacterTemplate(const ScenarioCharacterDto& character);
/// The face of a line: pcres1001_0_scenario_2 for Chara1001_0 with the variant 2.
std::string FacePicture(const ScenarioCharacterDto& character, const std::string& variant);
std::string CutInFacePicture(const ScenarioCharacterDto& character, const std::string& variant);

std::string Texture(const std::string& name);
std::string CutScene(const std::string& number);
std::string Effect(const std::string& name);

extern const char ItemIconTemplate[];
/// si40001 for 40001 as for item40001.
std::string ItemPicture(const std::string& itemId);

/// The common sound of a line in that style; none for the silent styles and names of no style.
std::optional<SoundAssets::SE> LineSound(std::string_view balloonType);

} // namespace ScenarioAssetPaths

} // namespace Tamsel
