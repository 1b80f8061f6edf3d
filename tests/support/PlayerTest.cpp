/*
 * Gives tests a loaded player by scripting the answers to the user, party and quest requests and
 * running the game's own loading routine on them. The tables are installed first, then the answers
 * are set, then LoadPlayer runs; a test can change an answer and load again. Finish drives a
 * routine by stepping frames, because scripted answers arrive through the main thread's queue.
 */
#include "support/PlayerTest.h"

#include "app/main/GameMainManager.h"
#include "support/Masters.h"
#include "support/ScriptedNetwork.h"

namespace Testing {

PlayerTest::PlayerTest() {
    UsePackedMasters();
    // The entries refer to each other and to the header's constants, so ids must be changed
    // together. Item 11 is listed by character 10001 and names it in equipedCharaID, while item 12
    // is in no equipItems list and is therefore the spare.
    network->answers = {
        {"api/user/status", R"({"tamselUserId": 7, "name": "Tester", "friendcode": "100000007", "userLevel": 3,
                                "equipItemLimit": 100, "freeGem": 9999})"},
        {"api/user/charaandequip", R"({"favoriteCharacterId": 10001, "supportCharacterId": 10002, "pCs": [
            {"uniqueID": 1, "charaID": 10001, "level": 1, "limitlevel": 30, "rarity": "R", "equipSlotNum": 1,
             "hp": 1000, "atk": 300, "hasAbilitys": [{"abilityId": 10001, "level": 1}],
             "equipItems": {"equipItems": [11, 0, 0]}, "stances": [{"stanceId": 100011, "currentLevel": 1, "isSet": true}]},
            {"uniqueID": 2, "charaID": 10002, "level": 1, "rarity": "R", "equipSlotNum": 1, "hp": 1400, "atk": 150,
             "equipItems": {"equipItems": [0, 0, 0]}},
            {"uniqueID": 3, "charaID": 10003, "level": 1, "rarity": "R", "hp": 850, "atk": 140, "heal": 200},
            {"uniqueID": 4, "charaID": 10004, "level": 1, "rarity": "N", "hp": 780, "atk": 170}],
            "equips": [{"uniqueID": 11, "equipID": 20002, "level": 5, "hp": 200, "atk": 120, "equipedCharaID": 10001,
                        "ability": {"abilityId": 20001, "level": 2}},
                       {"uniqueID": 12, "equipID": 20002, "level": 1, "atk": 60}],
            "dresses": [{"characterId": 10001}], "proficiencys": [{"characterId": 10001, "proficiency": 120}]})"},
        {"api/user/followcount", "2"},
        {"api/user/itemdata", R"({"items": [{"itemID": {"category": "Gem", "id": 1001}, "num": 30},
                                            {"itemID": {"category": "Gem", "id": 1002}, "num": 70},
                                            {"itemID": {"category": "Coin", "id": 2001}, "num": 500}]})"},
        {"api/user/groupmachina", R"([{"machinaID": 1}])"},
        {"api/party/data", R"({"partyLimit": 2, "partys": [{"members": [10001, 10002, 10003, 10004], "machinaId": 1},
                                                            {"partyIndex": 1, "members": [10002, 0, 0, 0]}]})"},
        {"api/quest/currentquest", R"({"groupId": 10, "stageId": 1001, "questId": 100101})"},
    };
    LoadPlayer();
    network->sent.clear();
}

Tamsel::UserData& PlayerTest::Player() {
    return *Main().UserData();
}

void PlayerTest::LoadPlayer() {
    Finish(Main().LoadUserData());
}

void PlayerTest::Finish(Engine::Routine routine) {
    // A routine still running after 100 frames is given up, for instance one waiting on a path
    // without an answer. The expectation then fails the test but does not stop it.
    constexpr int Patience = 100;
    const Engine::RoutineHandle running = Engine::StartDetached(std::move(routine));
    for (int frame = 0; frame < Patience && running.IsRunning(); ++frame) {
        Step();
    }
    EXPECT_FALSE(running.IsRunning());
}

void PlayerTest::Finish(Engine::Routine routine, const std::string& path, const std::string& body) {
    // The body stays in the table after this routine, and answers later requests to the path too.
    network->answers[path] = body;
    Finish(std::move(routine));
}

} // namespace Testing
