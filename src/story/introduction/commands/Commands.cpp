// Which class each command id makes, and the editor's label of each command.

#include "story/introduction/commands/CameraCommands.h"
#include "story/introduction/commands/CharacterCommands.h"
#include "story/introduction/commands/FlowCommands.h"
#include "story/introduction/commands/SoundCommands.h"
#include "story/introduction/commands/StageCommands.h"
#include "story/introduction/commands/TalkCommands.h"

#include <array>
#include <functional>

namespace Tamsel::Introduct {
namespace {

struct CommandClass {
    std::string_view description;
    std::shared_ptr<Command> (*make)();
};

template <class T> std::shared_ptr<Command> Make() {
    return std::make_shared<T>();
}

// In the order of CommandId.
constexpr std::array<CommandClass, 51> Classes = {{
    {"キャラクラーの読み込みをする", &Make<CharacterLoadCommand>},
    {"キャラクターを破棄する", &Make<CharacterUnloadCommand>},
    {"キャラを表示する", &Make<CharacterShowCommand>},
    {"キャラを消す", &Make<CharacterHideCommand>},
    {"吹き出しに名前を設定する", &Make<CharacterNameCommand>},
    {"キャラクターに喋らせる", &Make<CharacterTalkFaceMotionCommand>},
    {"キャラクターに喋らせる", &Make<CharacterTalkOnlyCommand>},
    {"キャラクターのモーションを設定する", &Make<CharacterMotionCommand>},
    {"座標を設定する", &Make<CharacterSetPositionCommand>},
    {"キャラクターを速度指定で移動する", &Make<CharacterMoveSpeedCommand>},
    {"キャラクターを時間指定で移動する", &Make<CharacterMoveTimeCommand>},
    {"向きを設定する", &Make<CharacterDirectionCommand>},
    {"吹き出しを表示する", &Make<CharacterShowBalloonCommand>},
    {"吹き出しを消す", &Make<CharacterHideBalloonCommand>},
    {"表示優先度を変更する", &Make<CharacterOrderCommand>},
    {"エモーションを設定する", &Make<CharacterEmotionCommand>},
    {"表情を設定する", &Make<CharacterFaceCommand>},
    {"エフェクトを表示する", &Make<CharacterEffectShowCommand>},
    {"エフェクトを消す", &Make<CharacterEffectHideCommand>},
    {"カメラを移動する", &Make<CameraMoveCommand>},
    {"カメラを速度指定で移動する", &Make<CameraMoveSpeedCommand>},
    {"指定したキャラクターを追従する", &Make<CameraLookAtCommand>},
    {"カメラの移動範囲を設定する", &Make<CameraAreaCommand>},
    {"カメラアニメーション", &Make<CameraAnimationCommand>},
    {"カメラのズーム", &Make<CameraZoomCommand>},
    {"カメラを速度指定でズーム", &Make<CameraZoomSpeedCommand>},
    {"セリフ枠を表示する", &Make<TalkShowCommand>},
    {"セリフ枠を非表示にする", &Make<TalkHideCommand>},
    {"セリフを消す", &Make<TalkClearCommand>},
    {"ウィンドウを開く", &Make<WindowOpenCommand>},
    {"ウィンドウを閉じる", &Make<WindowCloseCommand>},
    {"全てのパネルを表示する", &Make<PanelShowAllCommand>},
    {"全てのパネルを非表示にする", &Make<PanelHideAllCommand>},
    {"スクリーンの種類を設定する", &Make<ScreenSetTypeCommand>},
    {"フェードアウト", &Make<ScreenFadeOutCommand>},
    {"フェードイン", &Make<ScreenFadeInCommand>},
    {"アイテムを表示する", &Make<ItemShowCommand>},
    {"", &Make<ItemHideCommand>},
    {"SEを再生する", &Make<SePlayCommand>},
    {"SEを停止する", &Make<SeStopCommand>},
    {"BGMを再生する", &Make<BgmPlayCommand>},
    {"BGMを停止する", &Make<BgmStopCommand>},
    {"全てのサウンドを停止する", &Make<AllSoundStopCommand>},
    {"指定時間待つ", &Make<TimerCommand>},
    {"ナレーション", &Make<NarrationCommand>},
    {"ダウンロードの確認待ち", &Make<DownloadConfirmCommand>},
    {"ダウンロードを開始する", &Make<DownloadStartCommand>},
    {"ユーザー入力での移動", &Make<FreeMoveCommand>},
    {"スキップの設定をする", &Make<SkipAllowCommand>},
    {"ガチャに行く前の準備", &Make<GachaPrepareCommand>},
    {"実行されないコマンド. メモ等に使用する", nullptr},
}};

} // namespace

std::shared_ptr<Command> MakeCommand(CommandId id) {
    const auto index = static_cast<size_t>(id);
    if (index >= Classes.size() || !Classes[index].make) {
        return nullptr;
    }
    return Classes[index].make();
}

std::string_view DescriptionOf(CommandId id) {
    const auto index = static_cast<size_t>(id);
    return index < Classes.size() ? Classes[index].description : std::string_view();
}

} // namespace Tamsel::Introduct
