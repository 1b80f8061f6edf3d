/*
 * Sends the requests that raise or change a character and writes the answers into the player's
 * data. There are two paths. Most operations go through Send, whose handler stores the answer as
 * its last step, while the overloads with an Action<bool> go through SendDirectly, which calls the
 * API client itself and waits on a flag. On both paths the data is changed from the answer, not
 * from the arguments, so a request without an answer leaves it as it was.
 */
#include "api/records/CharacterRecords.h"
#include "userdata/TutorialManager.h"
#include "userdata/operations/Answers.h"
#include "userdata/operations/Request.h"
#include "userdata/records/OwnedRecords.h"

namespace Tamsel {

using UserDataRequest::Send;

namespace {

/// Calls the endpoint without indicator or wait for the login. The answer is applied as soon as it arrives.
template <class T>
Routine SendDirectly(Ref<UserData> owner, Action<INetworkManager&, OnAnswer<T>> send, Action<bool> onComplete) {
    const std::shared_ptr<INetworkManager> api = UserDataRequest::Api();
    // Without a main manager the routine ends here and onComplete is not called, not even with
    // false.
    if (!api) {
        co_return;
    }
    // The handler below holds copies of these two, and what it sets there is read here after the
    // wait, so the copies share one state.
    const Flag finished;
    const Cell<bool> succeeded;
    send(*api, UserDataRequest::ApplyAndReport<T>(owner, [finished, succeeded](std::shared_ptr<T> answer) {
        // The result is set before the flag, because the wait ends on the flag and the result is
        // read right after it. By then ApplyAndReport has already applied the answer. True means
        // that an answer came, even if the owner was gone and nothing could be applied.
        succeeded.Set(answer != nullptr);
        finished.Set();
    }));
    co_await Until(finished);
    onComplete(*succeeded);
}

// Builds the sender that both EnhanceAbility overloads use. The lambda keeps the request by value
// because it is called after this function has returned.
auto AbilityLevelUp(int charaId, int abilityId, uint8_t level) {
    const PCAbilityLevelUpRequest request{charaId, std::make_shared<AbilityInfoBase>(abilityId, level)};
    return [request](INetworkManager& api, auto reply) {
        api.PCAbilityLevelup<UserData::EnhanceAbilityPresponse>(request, reply);
    };
}

} // namespace

Routine UserData::EnhanceAbility(int charaId, int abilityId, uint8_t level) {
    co_await Send<EnhanceAbilityPresponse>(AbilityLevelUp(charaId, abilityId, level), [this](auto answer) {
        if (Answered(answer)) {
            answer->Apply(*this);
        }
    });
}

// Not a coroutine itself: it hands back the routine of SendDirectly. onComplete gets false for a
// null answer, and runs after the new ability data is in place.
Routine UserData::EnhanceAbility(int charaId, int abilityId, uint8_t level, Action<bool> onComplete) {
    return SendDirectly<EnhanceAbilityPresponse>(this, AbilityLevelUp(charaId, abilityId, level), onComplete);
}

// Stores nothing here: onResult is itself the handler and gets the answer as it came. The request
// names the character by UniqueID, not by CharaID.
Routine UserData::BeginSkillTree(std::shared_ptr<const UserCharacter> pc, OnResult<PCSkillTreeResponse> onResult) {
    const SkillTreeRequest request{pc->UniqueID};
    co_await Send<PCSkillTreeResponse>(
        [request](INetworkManager& api, auto reply) { api.GetSkillTree(request, reply); }, onResult);
}

// The request takes a copy of the node ids, while nodeIds itself stays shared with the caller as a
// way to report back: it is emptied on failure and left alone on success. Both nodeIds and o are
// used unchecked, so neither may be null.
Routine UserData::OpenSkinnTree(std::shared_ptr<const UserCharacter> pc, std::shared_ptr<std::vector<int>> nodeIds,
                                bool gem, std::shared_ptr<UserSkillTree> o, Action<> OnFaild) {
    const SkillTreeOpenRequest request{pc->UniqueID, *nodeIds, gem};
    co_await Send<PCTreeNodeOpenPresponse>(
        [request](INetworkManager& api, auto reply) { api.OpenPCSkillTree<PCTreeNodeOpenPresponse>(request, reply); },
        [this, nodeIds, o, OnFaild](auto answer) {
            if (!Answered(answer)) {
                // Emptied before the callback, so OnFaild already sees no chosen nodes.
                nodeIds->clear();
                OnFaild();
                return;
            }
            answer->Apply(*this);
            // The answer's list replaces the old one instead of being added to it: a tree with {1,
            // 2} and an answer of {1, 2, 5} ends as {1, 2, 5}.
            o->Reset(answer->OpendNodeIDs);
            TutorialManager::Instance()->Clear(TutorialId::ResonanceBoard);
        });
}

// Shares its answer type with OpenSkinnTree, and so the same Apply, but the request goes by
// CharaID.
Routine UserData::RarityUp(std::shared_ptr<const UserCharacter> pc, Action<> OnFaild) {
    const PCRarityBreakRequest request{pc->CharaID};
    co_await Send<PCTreeNodeOpenPresponse>(
        [request](INetworkManager& api, auto reply) { api.PCRarityBreak<PCTreeNodeOpenPresponse>(request, reply); },
        [this, OnFaild](auto answer) {
            if (Answered(answer)) {
                answer->Apply(*this);
            } else {
                OnFaild();
            }
        });
}

Routine UserData::SelectFavoriteCharacter(int charaId, Action<int> response) {
    // If the main manager is missing, this waits one frame. Send then checks again and ends
    // without a request if it is still not there.
    co_await UserDataRequest::GraceFrame();
    co_await Send<SelectFavoriteResponse>(
        [charaId](INetworkManager& api, auto reply) { api.SelectFavoriteCharacter({charaId}, reply); },
        [this, response](auto answer) {
            if (answer) {
                // The id comes from the answer, not from charaId. Without an answer the old
                // favourite stays and response is not called.
                FavoriteCharacterId = answer->CharaId;
                response(FavoriteCharacterId);
            }
        });
}

Routine UserData::SelectSupportCharacter(int charaId, Action<int> response) {
    co_await UserDataRequest::GraceFrame();
    co_await Send<SelectSupportCharacterResponse>(
        [charaId](INetworkManager& api, auto reply) { api.SelectSupportCharacter(charaId, reply); },
        [this, response](auto answer) {
            if (answer) {
                SupportCharacterId = answer->SupportCharacterId;
                response(SupportCharacterId);
            }
        });
}

Routine UserData::ChangeStance(int characterId, int stanceId, Action<bool> onComplete) {
    using Changed = CharacterStanceChangeResponseWrapper;
    const PCStanceChangeRequest request{characterId, stanceId};
    return SendDirectly<Changed>(
        this, [request](INetworkManager& api, auto reply) { api.SelectStanceCharacter<Changed>(request, reply); },
        onComplete);
}

Routine UserData::LevelUpStance(int characterId, int stanceId, int nextLevel, Action<bool> onComplete) {
    using Raised = UserStanceLevelUpResponse;
    // The level is narrowed to 16 bits, so nextLevel has to be at most 32767; 40000 would be sent
    // as -25536.
    const PCStanceLevelupRequest request{characterId, stanceId, static_cast<int16_t>(nextLevel)};
    return SendDirectly<Raised>(
        this, [request](INetworkManager& api, auto reply) { api.PCStanceLevelup<Raised>(request, reply); }, onComplete);
}

} // namespace Tamsel
