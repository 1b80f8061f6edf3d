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

// One row of the table: the id with its editor label, and the function that makes the command. A
// null make marks an id that has a label but no class to run.
struct CommandClass {
    CommandClassAttribute attribute;
    // A plain function pointer, which lets the whole table be constexpr and lets a row hold
    // nullptr.
    std::shared_ptr<Command> (*make)();
};

// Gives every command class a maker of the same signature, so that their addresses fit in one
// table. T must derive from Command and have a default constructor; its fields keep their defaults
// until BindArgs fills them.
template <class T> std::shared_ptr<Command> Make() {
    return std::make_shared<T>();
}

// In the order of CommandId.
constexpr std::array<CommandClass, 51> Classes = {{
    {{CommandId(0), "キャラクラーの読み込みをする"}, &Make<CharacterLoadCommand>},
    {{CommandId(1), "キャラクターを破棄する"}, &Make<CharacterUnloadCommand>},
    {{CommandId(2), "キャラを表示する"}, &Make<CharacterShowCommand>},
    {{CommandId(3), "キャラを消す"}, &Make<CharacterHideCommand>},
    {{CommandId(4), "吹き出しに名前を設定する"}, &Make<CharacterNameCommand>},
    {{CommandId(5), "キャラクターに喋らせる"}, &Make<CharacterTalkFaceMotionCommand>},
    {{CommandId(6), "キャラクターに喋らせる"}, &Make<CharacterTalkOnlyCommand>},
    {{CommandId(7), "キャラクターのモーションを設定する"}, &Make<CharacterMotionCommand>},
    {{CommandId(8), "座標を設定する"}, &Make<CharacterSetPositionCommand>},
    {{CommandId(9), "キャラクターを速度指定で移動する"}, &Make<CharacterMoveSpeedCommand>},
    {{CommandId(10), "キャラクターを時間指定で移動する"}, &Make<CharacterMoveTimeCommand>},
    {{CommandId(11), "向きを設定する"}, &Make<CharacterDirectionCommand>},
    {{CommandId(12), "吹き出しを表示する"}, &Make<CharacterShowBalloonCommand>},
    {{CommandId(13), "吹き出しを消す"}, &Make<CharacterHideBalloonCommand>},
    {{CommandId(14), "表示優先度を変更する"}, &Make<CharacterOrderCommand>},
    {{CommandId(15), "エモーションを設定する"}, &Make<CharacterEmotionCommand>},
    {{CommandId(16), "表情を設定する"}, &Make<CharacterFaceCommand>},
    {{CommandId(17), "エフェクトを表示する"}, &Make<CharacterEffectShowCommand>},
    {{CommandId(18), "エフェクトを消す"}, &Make<CharacterEffectHideCommand>},
    {{CommandId(19), "カメラを移動する"}, &Make<CameraMoveCommand>},
    {{CommandId(20), "カメラを速度指定で移動する"}, &Make<CameraMoveSpeedCommand>},
    {{CommandId(21), "指定したキャラクターを追従する"}, &Make<CameraLookAtCommand>},
    {{CommandId(22), "カメラの移動範囲を設定する"}, &Make<CameraAreaCommand>},
    {{CommandId(23), "カメラアニメーション"}, &Make<CameraAnimationCommand>},
    {{CommandId(24), "カメラのズーム"}, &Make<CameraZoomCommand>},
    {{CommandId(25), "カメラを速度指定でズーム"}, &Make<CameraZoomSpeedCommand>},
    {{CommandId(26), "セリフ枠を表示する"}, &Make<TalkShowCommand>},
    {{CommandId(27), "セリフ枠を非表示にする"}, &Make<TalkHideCommand>},
    {{CommandId(28), "セリフを消す"}, &Make<TalkClearCommand>},
    {{CommandId(29), "ウィンドウを開く"}, &Make<WindowOpenCommand>},
    {{CommandId(30), "ウィンドウを閉じる"}, &Make<WindowCloseCommand>},
    {{CommandId(31), "全てのパネルを表示する"}, &Make<PanelShowAllCommand>},
    {{CommandId(32), "全てのパネルを非表示にする"}, &Make<PanelHideAllCommand>},
    {{CommandId(33), "スクリーンの種類を設定する"}, &Make<ScreenSetTypeCommand>},
    {{CommandId(34), "フェードアウト"}, &Make<ScreenFadeOutCommand>},
    {{CommandId(35), "フェードイン"}, &Make<ScreenFadeInCommand>},
    {{CommandId(36), "アイテムを表示する"}, &Make<ItemShowCommand>},
    {{CommandId(37), ""}, &Make<ItemHideCommand>},
    {{CommandId(38), "SEを再生する"}, &Make<SePlayCommand>},
    {{CommandId(39), "SEを停止する"}, &Make<SeStopCommand>},
    {{CommandId(40), "BGMを再生する"}, &Make<BgmPlayCommand>},
    {{CommandId(41), "BGMを停止する"}, &Make<BgmStopCommand>},
    {{CommandId(42), "全てのサウンドを停止する"}, &Make<AllSoundStopCommand>},
    {{CommandId(43), "指定時間待つ"}, &Make<TimerCommand>},
    {{CommandId(44), "ナレーション"}, &Make<NarrationCommand>},
    {{CommandId(45), "ダウンロードの確認待ち"}, &Make<DownloadConfirmCommand>},
    {{CommandId(46), "ダウンロードを開始する"}, &Make<DownloadStartCommand>},
    {{CommandId(47), "ユーザー入力での移動"}, &Make<FreeMoveCommand>},
    {{CommandId(48), "スキップの設定をする"}, &Make<SkipAllowCommand>},
    {{CommandId(49), "ガチャに行く前の準備"}, &Make<GachaPrepareCommand>},
    {{CommandId(50), "実行されないコマンド. メモ等に使用する"}, nullptr},
}};

} // namespace

// Uses the id's number directly as the row index and does not compare it with the CommandId stored
// in the row. A row that is inserted or moved out of order would therefore make the wrong class.
// Id 7, for example, takes the eighth row and makes a CharacterMotionCommand.
std::shared_ptr<Command> MakeCommand(CommandId id) {
    // A negative id would wrap to a very large size_t, so the single upper check below covers both
    // ends.
    const auto index = static_cast<size_t>(id);
    // The range test has to come first, since it guards the array access after it. Id 50 is in
    // range but has no maker, and id 51 is past the end; both give null, which the caller must
    // expect.
    if (index >= Classes.size() || !Classes[index].make) {
        return nullptr;
    }
    return Classes[index].make();
}

// Needs only the row, not a maker, so the memo command 50 has a description although MakeCommand
// gives null for it. The text comes from string literals, so the view stays valid for the whole
// run.
std::string_view DescriptionOf(CommandId id) {
    const auto index = static_cast<size_t>(id);
    // An id outside the table gives an empty view instead of reading past the end.
    return index < Classes.size() ? Classes[index].attribute.Description : std::string_view();
}

} // namespace Tamsel::Introduct
