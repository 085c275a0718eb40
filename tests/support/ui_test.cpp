/*
 * Drives UI tests as a player would: it loads a canvas from YAML and feeds presses, moves and
 * lifts to the input, stepping frames after each.
 */
#include "support/ui_test.h"

#include "engine/input/input.h"
#include "engine/ui/ui.h"

namespace tests {

using namespace engine;

void UiTest::LoadCanvas(std::string_view children)
{
    Data scene = Data::ParseYaml("{scene: Test, objects: {Screen: {Canvas: {}}}}", "test");
    scene.Find("objects")->Find("Screen")->Set("children", Data::ParseYaml(children, "test"));
    Scenes::LoadNow(scene);
}

void UiTest::Tap(Vec2 point)
{
    Swipe(point, {}, 0);
}

void UiTest::TapOn(std::string_view path)
{
    const std::optional<Vec2> point = Ui::PointToPress(FindNode(path));
    ASSERT_TRUE(point) << path << " cannot be pressed";
    Tap(*point);
}

void UiTest::PressBack()
{
    InputFeed::PressKey(Key::Escape);
    InputFeed::ReleaseKey(Key::Escape);
    Step(3);
}

void UiTest::Swipe(Vec2 from, Vec2 way, int frames)
{
    InputFeed::Press(from);
    Step();
    // With zero frames, as in Tap, the loop is skipped, so nothing divides by zero; otherwise the
    // last frame lands on from + way.
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::Move(from + way * static_cast<float>(frame) / static_cast<float>(frames));
        Step();
    }
    InputFeed::Lift();
    Step();
}

} // namespace tests
