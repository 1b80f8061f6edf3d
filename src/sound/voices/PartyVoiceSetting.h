#pragma once

#include "Prelude.h"

namespace Tamsel {

/// The occasions on which a character of the party speaks.
ENUM(PartyVoiceId, int32_t, キャラ変更, キャラ詳細表示, アビリティレベルアップ, スキル覚醒, スタンス設定,
     スタンス限界突破, レゾナンスボード表示, レゾナンスボードノード開放, レゾナンスボードレアリティアップ,
     レゾナンスボードLv100, お気に入り設定, サポーター設定, コスチューム変更);

/// Which line belongs to each occasion.
class PartyVoiceSetting final : public Asset {
    DESCRIBED(PartyVoiceSetting, Asset);

public:
    struct PartyVoiceInfo {
        PartyVoiceId Id{};
        std::string CueName;
        RECORD(PartyVoiceInfo, Id, CueName);
    };

    /// Null when none is shipped.
    static std::shared_ptr<const PartyVoiceSetting> Load();

    std::optional<std::string> GetCueName(PartyVoiceId id) const;

private:
    std::vector<PartyVoiceInfo> _infos;
};

} // namespace Tamsel
