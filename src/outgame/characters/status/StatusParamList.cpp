/*
 * Fills a list with one pack for each character the current user owns; with no current user the
 * list ends up empty, and nothing is shown before the next Adjust.
 */
#include "outgame/characters/status/StatusParamList.h"

#include "userdata/UserPossessions.h"
#include "userdata/status/StatusUICharaParamPack.h"

namespace Tamsel {

void StatusParamListMaker::MakePCList(StatusParamList<StatusUICharaParamPack>& list) {
    list.Clear();
    PackList<StatusUICharaParamPack> packs;
    if (const std::shared_ptr<UserPossessions> player = UserPossessions::Current()) {
        for (const auto& character : player->HasCharacters().GetDatas()) {
            packs.push_back(StatusUICharaParamPack::Create(character, /*naked=*/false));
        }
    }
    list.Ready(std::move(packs));
}

} // namespace Tamsel
