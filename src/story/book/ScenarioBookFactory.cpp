/*
 * Turns a story's book and the character table into the rows and speakers of a playable script.
 * Create loads the book, then the table from inside the book's callback, and waits for a flag that
 * success and failure both set. After the wait it looks up the quest, chooses between the loaded
 * and the built-in script, and hands the result to the caller's callback. Rows and speakers are
 * chosen together, so the two sources are never mixed.
 */
#include "story/book/ScenarioBookFactory.h"

#include "app/main/MainServices.h"
#include "framework/assets/IAssetBundleFacade.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "util/extensions/StringEx.h"
#include "util/scripts/Entity_ScenarioMaster.h"

namespace Tamsel {

const char ScenarioBookFactory::CharacterTablePath[] =
    "Assets/AssetBundles/Scenario/Book/ScenarioCharacterMaster.asset";

ScenarioCharacterDto::ScenarioCharacterDto(std::string id, std::string name, std::string_view type,
                                           std::string nickname)
    : Id(std::move(id)), Name(std::move(name)),
      // A type that names no kind is taken for none.
      Type(ParseEnum<ScenarioCharacterType>(type, true).value_or(ScenarioCharacterType::None)),
      Nickname(std::move(nickname)) {}

namespace {

constexpr int BuiltInStoryId = 110101;

/// Only the written-out "\n" becomes a break here; other text stays as the book has it.
std::string RealLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The pair is taken as one step: the extra increment passes over the n, which would
        // otherwise be copied too. The four characters a, \, n, b become three, while a backslash
        // at the very end or before another letter is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

ScenarioDto ToDto(const Entity_ScenarioMaster::Param& row) {
    ScenarioDto dto;
    dto.StoryId = row.StoryId;
    dto.SequenceId = row.SequenceId;
    // A command that names no known one plays as none: the player has no action for it and moves on.
    dto.Command = ParseEnum<ScenarioCommand>(row.Command, true).value_or(ScenarioCommand::None);
    // Parsed a second time because the fallback above makes an unknown name look the same as a
    // genuine None, and only the unknown one deserves a warning.
    if (!ParseEnum<ScenarioCommand>(row.Command, true)) {
        Log::Warning("Story {} row {} has the unknown command \"{}\"", row.StoryId, row.SequenceId, row.Command);
    }
    dto.Value1 = row.Value1;
    dto.Value2 = row.Value2;
    dto.Value3 = row.Value3;
    dto.Value4 = row.Value4;
    dto.Value5 = row.Value5;
    dto.Value6 = row.Value6;
    dto.Voice = row.Voice;
    dto.Text = RealLineBreaks(row.Text);
    return dto;
}

// For the built-in script. The columns that are not passed in, among them the voice and the text,
// stay empty.
ScenarioDto BuiltInRow(int sequenceId, ScenarioCommand command, std::string value1, std::string value2 = {}) {
    ScenarioDto dto;
    dto.StoryId = BuiltInStoryId;
    dto.SequenceId = sequenceId;
    dto.Command = command;
    dto.Value1 = std::move(value1);
    dto.Value2 = std::move(value2);
    return dto;
}

std::shared_ptr<const RefQuestMaster> FindQuest(int groupId, int stageId, int questId) {
    const auto quests = MasterManager::Current().QuestMasterItems;
    if (!quests) {
        return nullptr;
    }
    for (const auto& quest : quests->Questes) {
        // The three ids alone are not enough: a quest of another type with the same ids is passed
        // over. Without a match, or without the quest tables, the result is null and the story is
        // still handed over.
        if (quest->GroupId == groupId && quest->StageId == stageId && quest->QuestId == questId &&
            quest->Type == QuestType::Story) {
            return quest;
        }
    }
    return nullptr;
}

} // namespace

std::string ScenarioBookFactory::BookPath(int storyId) {
    return fmt::format("Assets/AssetBundles/Scenario/Book/{}.asset", storyId);
}

// Numbered from 1 to 5 in list order, since a row's number has to be its index plus one.
std::vector<ScenarioDto> ScenarioBookFactory::BuiltInScenarios() {
    return {
        BuiltInRow(1, ScenarioCommand::Bg, "bg02_cherry_01"),   BuiltInRow(2, ScenarioCommand::FadeIn, {}),
        BuiltInRow(3, ScenarioCommand::ItemIn, "40001"),        BuiltInRow(4, ScenarioCommand::ItemIn, "40001", "160"),
        BuiltInRow(5, ScenarioCommand::ItemIn, "40001", "480"),
    };
}

std::vector<ScenarioCharacterDto> ScenarioBookFactory::BuiltInCharacters() {
    return {
        {"Chara1001_0", "Rowan", "Pc", "The Wind's Apprentice"},
        {"Chara1002_0", "Fenna", "Pc", "Keeper of the Dew"},
        {"Monster8030", "Sail Keeper", "Monster", "Guardian of the Mill"},
    };
}

Routine ScenarioBookFactory::Create(int storyId, int groupId, int stageId, int questId,
                                    Action<ScenarioBookListenerState> callBack) {
    const std::string bookPath = BookPath(storyId);
    // The callbacks below capture copies of these four handles and write through them. The copies
    // share their contents with the ones here, which is how the routine sees the results after its
    // wait.
    const Cell<std::vector<ScenarioDto>> scenarios;
    const Cell<std::vector<ScenarioCharacterDto>> characters;
    const Flag done;
    const Flag error;

    MainServices::AssetBundleFacade()->AssetBundle_LoadAsset<Entity_ScenarioMaster>(
        bookPath,
        [=](const std::string&, std::shared_ptr<Entity_ScenarioMaster> book) {
            for (const auto& row : book->param) {
                scenarios->push_back(ToDto(row));
            }
            // Asked for only once the book is there, so a missing book costs no second load and
            // only one of the callbacks that set the done flag is reached.
            MainServices::AssetBundleFacade()->AssetBundle_LoadAsset<Entity_ScenarioCharacterMaster>(
                CharacterTablePath,
                [=](const std::string&, std::shared_ptr<Entity_ScenarioCharacterMaster> table) {
                    for (const auto& row : table->param) {
                        characters->emplace_back(row.Id, row.Name, row.Type, row.Nickname);
                    }
                    done.Set();
                },
                [=](auto&&...) {
                    Log::Warning("The story character table could not be loaded");
                    // A failure needs both flags: without done the wait would not end, and without
                    // error the incomplete script would be handed over as a good one.
                    error.Set();
                    done.Set();
                });
        },
        [=](auto&&...) {
            Log::Warning("The story book {} could not be loaded", bookPath);
            error.Set();
            done.Set();
        });
    co_await Until(done);

    ScenarioBookListenerState state;
    state.HasError = static_cast<bool>(error);
    state.Quest = FindQuest(groupId, stageId, questId);
    // If the book loads but the table does not, the book's rows are already converted; they are
    // dropped here in favour of the built-in ones, whose speakers come with them.
    if (state.HasError) {
        state.Scenarios = BuiltInScenarios();
        state.Characters = BuiltInCharacters();
    } else {
        state.Scenarios = std::move(*scenarios);
        state.Characters = std::move(*characters);
    }
    callBack(std::move(state));
}

} // namespace Tamsel
