#include "playtest/player/player.h"

namespace playtest {
namespace {

/// Most touches restart a game's idle clock, so a hint comes only to those who keep still.
constexpr float HintWaitSeconds = 16;
constexpr float LongHintWaitSeconds = 40;
constexpr int TurnsBetweenLongWaits = 4;
constexpr float LongestDemonstrationSeconds = 25;
constexpr float LongestSpeechSeconds = 12;
constexpr float MashSeconds = 20;
/// A child who has waited this long without a word or a finger tries something after all.
constexpr float StillPatienceSeconds = 60;
/// After words that said what to do, for the finger to show where.
constexpr float FingerAfterWordsSeconds = 5;
constexpr float CalmSeconds = 60;
/// A camera that has moved further than this shows another place.
constexpr float NewViewDistance = 8;

constexpr std::string_view PauseButton = "PauseButton";
constexpr std::string_view ResumeButton = "ResumeButton";

} // namespace

Player::Player(Temper temper, uint64_t seed, Action runFrame)
    : _temper(temper), _random(RandomSource(seed).Next() + static_cast<uint64_t>(temper)),
      _hands([this, runFrame = std::move(runFrame)] {
          runFrame();
          _attention.Update();
          if (_temper == Temper::restless && Time::UnscaledNow() > _nextFidget)
              Fidget();
      })
{
    _nextFidget = Time::UnscaledNow() + _random.Range(0.0f, 5.0f);
}

void Player::Play()
{
    while (true) {
        switch (_temper) {
        case Temper::patient: TakeTurn(); break;
        case Temper::masher:
            Mash(MashSeconds);
            CalmDown();
            break;
        case Temper::restless:
            if (_random.Value() < 0.1f)
                _hands.Wait(_random.Range(20.0f, 70.0f));
            Explore(_random.Range(0, 4));
            TakeTurn();
            break;
        case Temper::still: WaitToBeHelped(); break;
        }
    }
}

void Player::TakeTurn()
{
    const bool waitsLong = ++_turns % TurnsBetweenLongWaits == 0;
    if (!WatchForHint(waitsLong ? LongHintWaitSeconds : HintWaitSeconds))
        return Explore(_random.Range(8, 20) * (waitsLong ? 3 : 1));

    _repertoire.Imitate(*_attention.TakeHint());
    if (_random.Value() < 0.3f)
        Explore(_random.Range(2, 10));
}

bool Player::WatchForHint(float seconds)
{
    const auto hasHint = [this] { return _attention.HasHint(); };
    if (!_hands.WaitUntil([&] { return hasHint() || _attention.IsFingerShown(); }, seconds))
        return false;

    // Now and then the moment matters more than seeing the finger out.
    constexpr float GlanceSeconds = 0.4f;
    if (_random.Value() < 0.2f && !_hands.WaitUntil(hasHint, GlanceSeconds)) {
        if (const std::optional<Hint> glimpse = _attention.TakeHint())
            _repertoire.Imitate(*glimpse);
        return WatchForHint(seconds);
    }
    return _hands.WaitUntil(hasHint, LongestDemonstrationSeconds);
}

void Player::Explore(int gestures)
{
    for (; gestures > 0; --gestures) {
        if (_temper == Temper::patient || _temper == Temper::still)
            Listen();
        // A still child does what the finger shows as soon as it has seen it, even where its hands were busy
        // meanwhile; the others, now and then.
        if (_temper == Temper::still && (_attention.IsFingerShown() || _attention.HasHint()))
            return;
        if (_attention.IsFingerShown() && _random.Value() < 0.5f)
            return;
        _repertoire.TrySomething();
        _hands.Wait(_random.Range(0.2f, 1.2f));
    }
}

void Player::Listen()
{
    _hands.WaitUntil([this] { return !_attention.IsSomeoneSpeaking(); }, LongestSpeechSeconds);
}

void Player::WaitToBeHelped()
{
    const int heard = _attention.LinesHeard();
    // A finger that came and went while its hands were busy is remembered for a moment.
    const auto isHelped = [&] {
        return _attention.IsFingerShown() || _attention.HasHint() || _attention.LinesHeard() != heard;
    };
    if (!_hands.WaitUntil(isHelped, StillPatienceSeconds))
        return Explore(_random.Range(8, 20));
    if (!_attention.IsFingerShown() && !_attention.HasHint()) {
        // Told but not shown: it listens, and looks for the finger; without one, it does what the words said as well
        // as it can, on what is in view.
        Listen();
        if (_hands.WaitUntil([this] { return _attention.IsFingerShown(); }, FingerAfterWordsSeconds))
            return;
        return Explore(_random.Range(1, 4));
    }
    if (_hands.WaitUntil([this] { return _attention.HasHint(); }, LongestDemonstrationSeconds))
        _repertoire.Imitate(*_attention.TakeHint());
}

void Player::Mash(float seconds)
{
    for (const float end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
        const Digit digit = _random.Value() < 0.6f ? Digit::First : Digit::Second;
        if (!_hands.IsDown(digit))
            _repertoire.Press(_repertoire.AnyPoint(), digit);
        else if (_random.Value() < 0.25f)
            _hands.MoveTo(Eyes::ToScreen(_repertoire.AnyPoint()), digit);
        else
            _hands.Lift(digit);
        // The input spreads a move and a lift over two frames; any faster, and touches would queue up.
        _hands.WaitFrames(_random.Range(2, 5));
    }
    _hands.Lift(Digit::First);
    _hands.Lift(Digit::Second);
}

void Player::CalmDown()
{
    const Vec2 view = Eyes::View().Center();
    const float end = Time::UnscaledNow() + CalmSeconds;
    do {
        Explore(_random.Range(0, 6));
        TakeTurn();
    } while (Time::UnscaledNow() < end && glm::distance(Eyes::View().Center(), view) < NewViewDistance);
}

void Player::Fidget()
{
    _nextFidget = std::numeric_limits<float>::infinity(); // Fidgeting takes frames too.
    if (_hands.IsDown() && _random.Value() < 0.6f)
        _hands.Lift();
    else
        PauseAndResume();
    _nextFidget = Time::UnscaledNow() + _random.Range(1.0f, 20.0f);
}

void Player::PauseAndResume()
{
    Node* pause = Eyes::FindButton(PauseButton);
    if (!pause)
        return;
    // With the other finger, so that a drag is cut off by the pause and its lift goes unseen.
    _hands.TapOn(pause, Digit::Second);
    _hands.Lift();
    _hands.Wait(_random.Range(0.1f, 4.0f));
    // There is no menu when the story ended just then.
    constexpr float MenuSeconds = 1;
    if (_hands.WaitUntil([] { return Eyes::FindButton(ResumeButton) != nullptr; }, MenuSeconds))
        _hands.TapOn(Eyes::FindButton(ResumeButton));
}

} // namespace playtest
