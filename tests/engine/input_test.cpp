/*
 * Queues pointer, touch and key events through InputFeed, then steps frames and checks what Input
 * reports in each. Events that would hide one another within one frame are spread over the
 * following ones.
 */
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace tests::input {

using namespace engine;

class InputTest : public EngineTest {
protected:
    /// One word a frame: the pointer's down, held and up, then each touch's id and phase.
    static std::string Watch(int frames)
    {
        std::string seen;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            seen += Input::WasPointerPressed() ? "D" : "";
            seen += Input::IsPointerHeld() ? "H" : "";
            seen += Input::WasPointerReleased() ? "U" : "";
            // The letter is picked by the phase's number, so the string must keep the order of the
            // phases: begun, moved, still, ended, cancelled.
            for (const Touch& touch : Input::Touches())
                seen += fmt::format("{}{}", touch.FingerId, "bmsec"[static_cast<int>(touch.Phase)]);
            seen += "|";
        }
        return seen;
    }
};

TEST_F(InputTest, OnePointerFeedsTouchesAndButtonAndNoQuickTapIsLost)
{
    InputFeed::Press({10, 10});
    InputFeed::Move({20, 10});
    InputFeed::Move({30, 10});
    InputFeed::Lift();
    InputFeed::Press({-50, 9000});
    InputFeed::Lift();

    EXPECT_EQ(Watch(1), "DH0b|");
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    EXPECT_EQ(Watch(1), "H0m|");
    // Both moves fall into one frame, from 10 to 30, so Delta is 20.
    EXPECT_EQ(Input::Touches()[0].Delta, Vec2(20, 0));
    EXPECT_EQ(Watch(4), "U0e|DH0b|U0e||");
    EXPECT_EQ(Input::PointerPosition(), Vec2(0, 1125));
}

// The device's ids 700 and 41 become the lowest free numbers, 0 and 1. The pointer belongs to the
// first finger: once that lifts, the other moves on without it, and the next press takes 0 and the
// pointer again.
TEST_F(InputTest, ASecondFingerIsListedButIsNotThePointer)
{
    InputFeed::Press({1, 1}, 700);
    InputFeed::Press({2, 2}, 41);
    EXPECT_EQ(Watch(2), "DH0b1b|H0s1s|");
    InputFeed::Lift(700);
    InputFeed::Move({5, 5}, 41);
    EXPECT_EQ(Watch(2), "U0e1m|1s|");
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));

    InputFeed::Press({3, 3}, 9);
    InputFeed::CancelAll();
    EXPECT_EQ(Watch(3), "DH1c0b|U0c||");
}

TEST_F(InputTest, KeysAndTextArriveInTheOrderTyped)
{
    InputFeed::TypeText("né");
    InputFeed::PressKey(Key::Backspace);
    // A second press without a release is a repeat: typed again, but not pressed again.
    InputFeed::PressKey(Key::Backspace);
    InputFeed::ReleaseKey(Key::Backspace);
    InputFeed::TypeText("o");

    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        seen += Input::TypedText();
        seen += Input::WasKeyPressed(Key::Backspace) ? "P" : "";
        seen += Input::WasKeyTyped(Key::Backspace) ? "<" : "";
    }
    EXPECT_EQ(seen, "néP<<o");
    EXPECT_FALSE(Input::IsKeyHeld(Key::Backspace));
}

} // namespace tests::input
