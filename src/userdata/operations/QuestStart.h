/*
 * Starts quests and stores what the answer brings, whether it is the reply to a request or a
 * message on a channel. Both ways meet in ApplyUpdateResponse, which picks at compile time the
 * parts that the answer type offers, and the callback always runs after it.
 */
#pragma once

#include "api/measure/TapjoyWrapper.h"
#include "api/records/QuestRecords.h"
#include "userdata/UserData.h"
#include "userdata/operations/Request.h"

namespace Tamsel {

/// An answer that names the player's next quest.
template <class T>
concept ICurrentQuestUpdateResponse = requires(const T& answer) {
    { answer.Quest } -> std::convertible_to<std::shared_ptr<UserCurrentQuestDataResponse>>;
};

/// An answer with new item counts, in a field or from a function.
template <class T>
concept IItemUpdateResponse = requires(const T& answer) { std::invoke(&T::Items, answer).size(); };

// The concepts test the fields by name and type. An answer type with neither Quest nor Items still
// compiles and stores nothing, so renaming such a field switches its step off without an error.
template <class T> void UserData::ApplyUpdateResponse(const std::shared_ptr<T>& response) {
    if (!response) {
        return;
    }
    if constexpr (ICurrentQuestUpdateResponse<T>) {
        _currentQuest = response->Quest;
    }
    if constexpr (IItemUpdateResponse<T>) {
        // std::invoke reads a data member and calls a member function with the same syntax, so
        // Items may be either.
        _itemHaves.SetAll(std::invoke(&T::Items, *response));
    }
}

template <class T> Routine UserData::QuestStart(QuestStartRequest request, OnResult<T> callback) {
    co_await UserDataRequest::Send<T>(
        [request](INetworkManager& api, OnAnswer<T> reply) { api.StartQuest<T>(request, reply); },
        [this, callback, questId = request.QuestId](std::shared_ptr<T> answer) {
            ApplyUpdateResponse(answer);
            callback(answer);
            TapjoyWrapper::TrackEventQuestStartNewUser(questId);
        });
}

template <class T, class Channel, class Command>
auto UserData::BindWSQuestStart(Channel& channel, Command command, Action<std::shared_ptr<T>> callback) {
    return channel.template AddEvent<T>(command, Bind(this, [this, callback](const T& message) {
                                            // The event passes its message by reference, while the
                                            // store and the callback take shared records, so a
                                            // copy is made. The callback therefore never gets null
                                            // here, as it can in QuestStart.
                                            const auto answer = std::make_shared<T>(message);
                                            ApplyUpdateResponse(answer);
                                            callback(answer);
                                        }));
}

} // namespace Tamsel
