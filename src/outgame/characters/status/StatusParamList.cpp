#include "outgame/characters/status/StatusParamList.h"

#include "outgame/characters/status/StatusUICharaParamPack.h"
#include "userdata/UserData.h"

namespace Tamsel {

void StatusParamListMaker::MakePCList(StatusParamList<StatusUICharaParamPack>& list) {
    list.Clear();
    PackList<StatusUICharaParamPack> packs;
    if (const std::shared_ptr<UserData> player = UserData::Current()) {
        for (const auto& character : player->HasCharacters().GetDatas()) {
            packs.push_back(StatusUICharaParamPack::Create(character, /*naked=*/false));
        }
    }
    list.Ready(std::move(packs));
}

} // namespace Tamsel
