/*
 * Moves a guest's game to a social account, in the order check, warning, change, farewell. An
 * account of another type gets only a short message, and declining the warning leaves everything
 * untouched. The title follows only a change that did not fail.
 */
#include "app/account/AccountChanger.h"

#include "api/account/AccountWrapper.h"
#include "app/account/Farewell.h"
#include "app/main/GameMainManager.h"
#include "app/scene/SceneID.h"

namespace Tamsel {
namespace {

constexpr char PreConfirmTitle[] = "注意事項";
constexpr char PreConfirmMessage[] = "既に一度、他のゲームデータと連携した外部ID\n"
                                     "(「Google」または「Twitter」アカウント)に\n"
                                     "データ連携を行った場合は、\n\n"
                                     "<color=#C00>先に連携されていたゲームデータが優先され、\n"
                                     "後に連携を行おうとしたゲームデータが\n"
                                     "消滅いたしますのでご注意ください。</color>";
constexpr char DownloadCompleteMessage[] = "データ連携が完了しました。\nタイトルに戻ります。";

} // namespace

Routine AccountChanger::Run() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    if (AccountWrapper::Instance()->LoginType() != LoginType::Guest) {
        co_await Farewell::Say(main->GetCommonTxt("AlreadyLinked"));
        co_return;
    }

    const Flag agreed;
    // The callback holds a copy of the flag, and copies share one state, so the answer is readable
    // here once the dialog ends.
    co_await main->ShowDialogYN(PreConfirmTitle, PreConfirmMessage, [agreed](bool yes) { agreed.Set(yes); });
    if (!agreed) {
        co_return;
    }

    const Flag failed;
    main->SetNowLoading(true);
    co_await AccountWrapper::Instance()->ChangeAccount(LoginType::Unknown, {}, failed.Setter());
    main->SetNowLoading(false);
    // After a failure the player stays on the current screen, with the loading indicator already
    // off.
    if (!failed) {
        co_await Farewell::SayAndLeave(DownloadCompleteMessage, SceneID::PreTitle);
    }
}

} // namespace Tamsel
