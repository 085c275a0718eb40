#include "engine/ui/ui_text.h"
#include "playtest/player/eyes.h"
#include "playtest/tour.h"

// The letters: a big letter comes up and is named, then its picture. The patient child watches them come one after
// another; a busier one presses the arrows. A few letters on, the parent leaves through the pause screen.

namespace playtest {
namespace {

constexpr int LettersToSee = 6;
constexpr float LetterPatienceSeconds = 30;

/// The big letter on the screen, once it is there to read.
std::string ShownLetter()
{
    const Node* label = FindNode("Symbol/Letter");
    if (!label || label->LocalScale().x < 0.9f)
        return {};
    const auto* text = label->Attached<UiText>();
    return text && text->GetColor().a > 0.9f ? text->Text() : std::string();
}

void ItemsTour(Visit& visit)
{
    Hands& hands = visit.Hands;
    std::string lastLetter;
    int letters = 0;
    float waited = 0;
    bool paused = false;
    bool wentBack = false;
    bool isPictureDue = false;
    visit.TakePicture("the room");
    while (letters < LettersToSee) {
        hands.Wait(0.25f);
        waited += 0.25f;
        if (waited > LetterPatienceSeconds * LettersToSee)
            throw std::runtime_error("the letters did not follow one another");
        const std::string letter = ShownLetter();
        if (!letter.empty() && letter != lastLetter) {
            lastLetter = letter;
            ++letters;
            isPictureDue = true;
        }
        if (visit.Temper == Temper::masher && visit.Random.Value() < 0.1f) {
            TapAnywhere(visit);
            continue;
        }
        Node* next = Eyes::FindButton("NextButton");
        Node* back = Eyes::FindButton("BackButton");
        // The arrows come back once the letter's picture has come up.
        if (next && std::exchange(isPictureDue, false))
            visit.TakePicture(fmt::format("letter {}", lastLetter));
        if (visit.Temper == Temper::restless && letters == 2 && !paused && next) {
            paused = true;
            PauseAndResume(visit);
        } else if (visit.Temper == Temper::restless && letters == 3 && !wentBack && back) {
            wentBack = true;
            hands.TapOn(back);
        } else if (visit.Temper == Temper::masher && next) {
            hands.TapOn(next);
        }
    }
    LeaveThroughPause(visit);
}

} // namespace

REGISTER_TOUR("Items", ItemsTour);

} // namespace playtest
