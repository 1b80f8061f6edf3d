#pragma once

#include "Prelude.h"
#include "sound/SoundAssets.h"
#include "util/playback/AutoDisableAnimatorCtrl.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel {
class UITMPNumberCtrl;
template <class TKey> class CountDownTimer;
} // namespace Tamsel

namespace Tamsel::Battle {
enum class BattleTimerType : int32_t;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Presentation {

using FeverCountDown = CountDownTimer<BattleTimerType>;

/// The fever's overlay: the seconds left as a number, two small digits, a dial and a draining gauge, and the mana
/// that the fever's links have brought, with a word from the rotation member as the total passes round numbers.
class FeverUI final : public AutoDisableAnimatorCtrl {
    DESCRIBED(FeverUI, AutoDisableAnimatorCtrl);

public:
    /// A mana total that is announced once it is passed.
    struct RoundNumber {
        int Number = 0;
        VoiceAssets::VOICE Voice = VoiceAssets::VOICE::NONE;

        RECORD(RoundNumber, Number, Voice);
    };

    /// Shows no mana and forgets which round numbers have been announced.
    void Init();
    void PlayIn();
    /// Stretches the one-second "Time" state over the seconds left.
    void PlayTimer(float sec);
    void PlayOut();

    void OnUpdateTimer(const FeverCountDown* countdown);
    /// Shows the seconds left, from that many hundredths: the first hundredth is never shown, so a fresh 10 s
    /// reads 9.99.
    void ShowTime(int hundredths);
    void OnUpdateMana(int i);
    /// The share of the fever left, 1 at its start: turns the dial and fills the gauge.
    void RemainRaio(float value);

    const std::map<int, bool>& Announced() const { return _niceRoundNumberflags; }

private:
    Ref<Text> _timer;
    Ref<Text> _timerS;
    Ref<UITMPNumberCtrl> _mana;
    Ref<Node> _arrow;
    Ref<Image> _gauge;
    std::string _timeFormat = "{0:0.00}";
    std::string _timeFormatS = "<sprite name=\"M{0}\"><sprite name=\"M{1}\">";
    std::vector<RoundNumber> _niceRoundNumbers;
    std::map<int, bool> _niceRoundNumberflags;
};

} // namespace Tamsel::Battle::Presentation
