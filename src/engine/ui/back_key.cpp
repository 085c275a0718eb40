#include "engine/ui/back_key.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

struct BackKeyPress {
    bool WasAnswered = false;
};

} // namespace

REGISTER_TYPE(BackKey);

bool BackKey::WasLeftUnanswered()
{
    return Input::WasBackPressed() && !State<BackKeyPress>().WasAnswered;
}

void BackKey::CheckFields() const
{
    if (!Attached<Button>())
        throw std::invalid_argument("BackKey needs a button on its object");
}

void BackKey::Route()
{
    if (!Input::WasBackPressed())
        return;
    const std::vector<Ui::Pressable> pressables = Ui::Pressables();
    const auto topmost = std::ranges::find_if(pressables.rbegin(), pressables.rend(), [](const Ui::Pressable& one) {
        return one.Target->Attached<BackKey>() != nullptr;
    });
    const bool isAnswered = topmost != pressables.rend();
    State<BackKeyPress>().WasAnswered = isAnswered;
    if (!isAnswered)
        return;
    auto* button = topmost->Target->Attached<Button>();
    Guarded("the back key", button, [&] { button->OnPointerClick({.Position = topmost->Point}); });
}

} // namespace engine
