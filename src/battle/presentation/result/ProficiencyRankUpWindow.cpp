/*
 * Turns a proficiency rise into pages of text, draws a character's proficiency status and fills a
 * list of stories. For a rise, ProficiencyRewords::Ready gathers the lines that GetRewors reads
 * from the master tables, and the window's Open and EachFrame put them on the texts through Apply,
 * so the window's Ready has to come before Open. The status starts from one fractional level,
 * which SetProficiencyUI splits into numbers, slider and icons, while ShowMax swaps the numbers
 * for the maximum mark.
 */
#include "battle/presentation/result/ProficiencyRankUpWindow.h"

#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/CalcurateProficiency.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/character/ProficiencyMasterItem.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/RowSearch.h"
#include "masterdata/text/MainTexts.h"
#include "ui/icons/characters/UICharaIcon.h"
#include "ui/icons/characters/UICharaImage.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/AnimatorCtrl.h"

#include <cmath>

namespace Tamsel::Battle::Presentation {

DESCRIBE(ProficiencyRankUpWindow) {
    // _animator is used without a null test, whereas Ready tests _icon, and _switchSpan has a
    // default of 3 seconds.
    FIELDS(_contens, _animator);
    OPTIONAL_FIELDS(_icon, _switchSpan);
}

DESCRIBE(ProficiencyDescriptor) {
    OPTIONAL_FIELDS(_proficiency, _proficiencySlashObject, _nextProficiency, _maxObject, _addProficiency,
                    _proficiencySlider, _proficiencyIcons, _lightingSprite, _extinctionSprite);
}

DESCRIBE(ReleaseCharaScenarioNode) {
    OPTIONAL_FIELDS(_charaIconPrefab, _characterAnchor, _scenarioName);
}

DESCRIBE(ReleaseCharaScenarioWindow) {
    FIELDS(_scenarioNode, _scenarioAnchor, _closeButton);
}

namespace {

// Value1 depends on the category: a stance's type for CharStance, a story's number for CharStory.
// A row that is not found and a category without a case both give an empty string, which GetRewors
// still adds as a line.
std::string EffectLine(int charaId, const ProficiencyEffectMaster& effect) {
    const MasterGroup& masters = MasterManager::Current();
    switch (effect.ProficiencyCategory) {
    case ProficiencyCategory::CharStance: {
        const auto stance = FirstRow(masters.PCItem->StanceMaster, [&](const StanceMaster& row) {
            return row.Id == charaId && row.TypeId == effect.Value1;
        });
        return stance ? Format(MainTexts::GetCommonTxt("ReqordStance"), stance->TypeId) : std::string();
    }
    case ProficiencyCategory::CharStory: {
        // A character's story is a quest of group 1 on the character's own stage.
        const int questId = std::stoi(Format("1{0}{1:00}", charaId, effect.Value1));
        // Value1 was padded to two digits for the id: character 12 with Value1 3 gives quest
        // 11203.
        const auto quest = masters.QuestMasterItems ? masters.QuestMasterItems->Find(1, charaId, questId) : nullptr;
        if (!quest) {
            return {};
        }
        return Format(MainTexts::GetCommonTxt(quest->Type == QuestType::Story ? "RewordStory" : "RewordQuest"),
                      quest->Name);
    }
    case ProficiencyCategory::CharSkillUp:
        return MainTexts::GetCommonTxt("RewordSkill");
    default:
        return {};
    }
}

// Equipment returns early with its name alone; other items also pass their amount to the text.
std::string RewardLine(const ProficiencyRewardMaster& reward) {
    const ItemID item(reward.ItemCategory, reward.ItemId);
    const std::string name = ItemIDEx::GetName(item);
    if (reward.ItemCategory == ItemCategory::Equipment) {
        return Format(MainTexts::GetCommonTxt("ReqordUniqueEquip"), name);
    }
    return Format(MainTexts::GetCommonTxt(ItemIDEx::IsStackable(item) ? "RewordItem" : "RewordUniqueItem"), name,
                  reward.ItemNum);
}

} // namespace

// Effects are found through the EffectId of the level's row, rewards directly by character and
// level, which is why both ids are needed. Once the row exists, the list holds at least the voice
// line.
std::vector<std::string> ProficiencyRewords::GetRewors(int charaId, int proficiencyId, int level) {
    std::vector<std::string> lines;
    const auto tables = MasterManager::Current().ProficiencyMasterItems;
    if (!tables) {
        return lines;
    }
    const auto prof = FirstRow(tables->ProficiencyMaster, [&](const ProficiencyMaster& row) {
        return row.Id == proficiencyId && row.Level == level;
    });
    if (!prof) {
        return lines;
    }
    for (const auto& effect : tables->ProficiencyEffectMaster) {
        if (effect->EffectId == prof->EffectId) {
            lines.push_back(EffectLine(charaId, *effect));
        }
    }
    for (const auto& reward : tables->ProficiencyRewardMaster) {
        if (reward->PatternId == charaId && reward->Level == level) {
            lines.push_back(RewardLine(*reward));
        }
    }
    lines.emplace_back("ボイスが解放されました");
    return lines;
}

void ProficiencyRewords::Ready(const ReleaseScenarioParam& param) {
    // Cleared before the lookup, so that an unknown character leaves no lines of an earlier rise
    // behind.
    stack.clear();
    const auto pcs = MasterManager::Current().PCItem;
    const auto chara = pcs ? FirstRow(pcs->PlayerCharacterMaster, &PlayerCharacterMaster::Id, param.charaId) : nullptr;
    if (!chara) {
        return;
    }
    // The level before the rise is excluded: from 3 to 5 this collects level 5, then 4. Equal
    // levels collect nothing.
    for (int level = param.afterLevel; level > param.beforeLevel; --level) {
        for (std::string& line : GetRewors(chara->Id, chara->ProficiencyId, level)) {
            stack.push_back(std::move(line));
        }
    }
}

int ProficiencyRewords::Apply(int page, std::vector<UITextCtrl>& texts) const {
    const size_t n = texts.size();
    if (page * n >= stack.size()) {
        page = 0;
    }
    const size_t start = static_cast<size_t>(page) * n;
    for (size_t i = 0; i < n; ++i) {
        texts[i].SetText(start + i < stack.size() ? stack[start + i] : std::string());
    }
    return page;
}

void ProficiencyRankUpWindow::Ready(const ReleaseScenarioParam& param) {
    if (_icon) {
        _icon->Load(param.charaId, static_cast<uint8_t>(param.dressId));
    }
    for (UITextCtrl& line : _contens) {
        line.Ready();
    }
    rewords.Ready(param);
}

void ProficiencyRankUpWindow::Open() {
    _animator->Play("In", 0.0f);
    delay = _switchSpan;
    page = rewords.Apply(0, _contens);
}

bool ProficiencyRankUpWindow::IsPlaying() const {
    return _animator->IsPlaying();
}

void ProficiencyRankUpWindow::Out() {
    _animator->Play("Out", 0.0f);
}

// Turns the pages. The countdown stands still while an animation plays, so each page gets its full
// span after "In" or "Reload" has ended. Before Open the delay is 0 and nothing happens.
void ProficiencyRankUpWindow::EachFrame() {
    if (_animator->IsPlaying() || delay <= 0) {
        return;
    }
    delay -= Time::Delta();
    if (delay > 0) {
        return;
    }
    // A single page wraps to itself: shown equals page, the delay stays spent, and the early
    // return above then ends the paging. With two pages or more the delay is renewed and they go
    // round.
    const int shown = rewords.Apply(page + 1, _contens);
    if (shown != page) {
        page = shown;
        _animator->Play("Reload", 0.0f);
        delay = _switchSpan;
    }
}

// The whole part of src is the level and the fraction is the share of the way to the next. For
// 4.25 the level is 4, the next value comes from the row of level 5, the slider stands at 0.25 and
// 3 icons are lit.
void ProficiencyDescriptor::SetProficiencyUI(float src, float, int add) {
    const int level = static_cast<int>(std::floor(src));
    const auto tables = MasterManager::Current().ProficiencyMasterItems;
    const auto next = tables ? FirstRow(tables->ProficiencyMaster, &ProficiencyMaster::Level, level + 1) : nullptr;
    const int now = CalcurateProficiency::Level2Value(src);
    if (next) {
        SetProficiencyText(now, next->Exp);
        SetProficiencySlider(src - static_cast<float>(level));
    } else {
        // Without a row for the next level there is nothing to climb to, so the value stands on
        // both sides and the bar is full.
        SetProficiencyText(now, now);
        SetProficiencySlider(1);
    }
    SetAddProficiencyText(add);
    SetProficiencyIcons(level - 1);
}

void ProficiencyDescriptor::ShowMax(bool max) {
    ComponentEx::SetActiveSafe(_maxObject, max);
    // The node is asked for only when the text is set, since a null reference has no owner to
    // give.
    ComponentEx::SetActiveSafe(_proficiency ? Ref<Node>(&_proficiency->Owner()) : nullptr, !max);
    ComponentEx::SetActiveSafe(_proficiencySlashObject, !max);
    ComponentEx::SetActiveSafe(_nextProficiency ? Ref<Node>(&_nextProficiency->Owner()) : nullptr, !max);
}

namespace {

// Missing or empty tables have no maximum, so the answer is false and GetMaxProficiency is not
// called.
bool IsMaxProficiency(int value) {
    const auto tables = MasterManager::Current().ProficiencyMasterItems;
    return tables && !tables->ProficiencyMaster.empty() && value == tables->GetMaxProficiency();
}

} // namespace

void ProficiencyDescriptor::SetProficiencyText(int now, int next) {
    if (IsMaxProficiency(now) && _maxObject) {
        ShowMax(true);
        return;
    }
    ShowMax(false);
    SetProficiencyText(now);
    SetNextProficiencyText(next);
}

// At the maximum the text keeps its old number and the mark is shown instead. Below it only the
// number is written; the overload with two values calls ShowMax(false) first to bring the texts
// back.
void ProficiencyDescriptor::SetProficiencyText(int value) {
    if (!_proficiency) {
        return;
    }
    if (IsMaxProficiency(value)) {
        ShowMax(true);
        return;
    }
    _proficiency->SetText(std::to_string(value));
}

void ProficiencyDescriptor::SetAddProficiencyText(int value) {
    ComponentEx::SetText(_addProficiency, std::to_string(value));
}

void ProficiencyDescriptor::SetNextProficiencyText(int value) {
    ComponentEx::SetText(_nextProficiency, std::to_string(value));
}

void ProficiencyDescriptor::SetProficiencySlider(float value) {
    if (_proficiencySlider) {
        _proficiencySlider->SetValue(value);
    }
}

void ProficiencyDescriptor::SetProficiencyIcons(int count) {
    for (size_t i = 0; i < _proficiencyIcons.size(); ++i) {
        const Ref<Image>& icon = _proficiencyIcons[i];
        if (!icon) {
            continue;
        }
        // Compared as int because count can be negative: level 0 passes -1, which must light
        // nothing, while as an unsigned number it would light every icon.
        const bool lit = static_cast<int>(i) < count;
        // With an extinction sprite an unlit icon stays visible and changes its picture; without
        // one it is switched off.
        if (_extinctionSprite) {
            icon->SetSprite(lit ? _lightingSprite : _extinctionSprite);
        } else {
            icon->Owner().SetActive(lit);
        }
    }
}

// Each call instantiates another icon under the anchor and removes none, so call it once per node.
void ReleaseCharaScenarioNode::SetIcon(int charaId, int dressId) {
    if (!_charaIconPrefab) {
        return;
    }
    const Ref<UICharaIcon> icon = Instantiate(_charaIconPrefab, _characterAnchor);
    icon->SetSprite(charaId, static_cast<uint8_t>(dressId), static_cast<Rarity>(-1), std::nullopt, false);
}

void ReleaseCharaScenarioNode::SetScenarioName(const std::string& name) {
    ComponentEx::SetText(_scenarioName, name);
}

Ref<ReleaseCharaScenarioNode> ReleaseCharaScenarioWindow::CreateNode(int charaId, int dressId,
                                                                     const std::string& name) {
    const Ref<ReleaseCharaScenarioNode> node = Instantiate(_scenarioNode, _scenarioAnchor);
    // Switched on explicitly, so that the copy shows whatever the state of the node it was made
    // from.
    node->Owner().SetActive(true);
    node->SetIcon(charaId, dressId);
    node->SetScenarioName(name);
    return node;
}

} // namespace Tamsel::Battle::Presentation
