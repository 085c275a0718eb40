/*
 * Draws a scene or a prefab from one or more camera places and saves the pictures as one PNG,
 * stacked in a column. The command's options fill a ViewRequest, which ShootViews carries out in a
 * sandbox without stepping the runtime.
 */
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "playtest/album.h"
#include "playtest/command.h"
#include "playtest/sandbox.h"

#include <CLI/CLI.hpp>

namespace playtest {
namespace {

using namespace engine;

struct ViewRequest {
    std::string Subject;
    std::string File;
    std::vector<std::pair<float, float>> Places;
    float CameraSize = Camera::DefaultSize;
    float Scale = 0.65f;
    /// Of the window, width over height; none is the shape of the fixed screen.
    std::optional<float> Aspect;
};

int ShootViews(const ViewRequest& request)
{
    // Has to stand before anything is loaded, and outlives the camera and the images below.
    const Sandbox sandbox;
    // A scene of that name wins; anything else is taken as the path of a prefab.
    if (Scenes::Exists(request.Subject))
        Scenes::LoadNow(request.Subject);
    else
        Instantiate(Assets::Load<Prefab>(request.Subject));
    Camera* camera = Node::Create("Viewer")->AddComponent<Camera>();
    camera->SetSize(request.CameraSize);

    std::vector<Image> views;
    for (const auto& [x, y] : request.Places) {
        camera->GetNode()->SetPosition(Vec2(x, y));
        views.push_back(Graphics::Capture(PictureSize(request.Aspect.value_or(Screen::Aspect()), request.Scale)));
    }
    // All views are captured with the same aspect and scale, so the first one gives the size of
    // each. There has to be at least one place.
    const int height = views.front().Height();
    Image column(views.front().Width(), height * static_cast<int>(views.size()));
    int y = column.Height();
    // y is lowered before each paste, so the first view gets the highest place and the last ends
    // at 0: three views of 400 pixels go to 800, 400 and 0.
    for (const Image& view : views)
        column.Paste(view, 0, y -= height);
    column.SavePng(request.File);
    return EXIT_SUCCESS;
}

CommandBody DeclareViewCommand(CLI::App& command)
{
    const auto request = std::make_shared<ViewRequest>();
    // Without --at there is still one picture, taken from the origin.
    request->Places = {{0, 0}};
    command.add_option("subject", request->Subject, "A scene's name or a prefab's path")->required();
    command.add_option("file", request->File, "The PNG to write")->required();
    command.add_option("--at", request->Places, "Where the camera stands, as x,y; repeat it for more")->delimiter(',');
    command.add_option("--size", request->CameraSize, "The camera's size");
    command.add_option("--scale", request->Scale, "Of each picture; 1 is the game's screen");
    command.add_option("--aspect", request->Aspect, "The window's shape, as its width over its height");
    return [request] { return ShootViews(*request); };
}

REGISTER_COMMAND("view", "Draws a scene or a prefab as it is laid out, before any story runs.", DeclareViewCommand);

} // namespace
} // namespace playtest
