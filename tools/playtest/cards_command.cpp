/*
 * Photographs the card picture of every episode in the game structure and lays the pictures out on
 * a contact sheet. One camera and one sprite node serve for all cards: for each, the sprite is
 * swapped, the camera fitted to it and a picture captured. An episode without a picture is
 * reported and skipped, and makes the command fail at the end.
 */
#include "app/game_structure.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "playtest/command.h"
#include "playtest/contact_sheets.h"
#include "playtest/sandbox.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace playtest {
namespace {

using namespace engine;

constexpr Int2 CardPicture{300, 250};

struct CardsRequest {
    std::string Folder;
    int Columns = 10;
};

/// Every card of the menu on one sheet, topic by topic in the menu's order, so that the pictures can be seen side by
/// side: none alike, one style across the game.
int ShootCards(const CardsRequest& request)
{
    const Sandbox sandbox;
    const auto* structure = Assets::Find<app::GameStructure>("settings/game_structure");
    if (!structure) {
        fmt::print(stderr, "the game structure is missing\n");
        return EXIT_FAILURE;
    }
    Camera* camera = Node::Create("Viewer")->AddComponent<Camera>();
    auto* card = Node::Create("Card")->AddComponent<SpriteRenderer>();
    // Counted before any picture is taken, since the sheet needs its number of rows up front. Rows
    // are rounded up: 47 cards in 10 columns give (47 + 9) / 10 = 5. Episodes without a picture
    // count too, so the last cells may stay empty.
    int cards = 0;
    for (const app::GameTopic& topic : structure->GameTopics)
        cards += static_cast<int>(topic.Cartoons.size());
    ContactSheets sheets(request.Folder, "cards",
                         {.Columns = request.Columns, .Rows = (cards + request.Columns - 1) / request.Columns});
    int missing = 0;
    for (const app::GameTopic& topic : structure->GameTopics)
        for (const app::GameCartoon& episode : topic.Cartoons) {
            auto* sprite = Assets::Find<Sprite>(fmt::format("GamePartsImages/{}", episode.Name));
            if (!sprite) {
                fmt::print(stderr, "{} has no card picture\n", episode.Name);
                ++missing;
                continue;
            }
            card->SetSprite(sprite);
            // The card's node stays where it is and the camera moves to the middle of the sprite's
            // bounds, which need not be its origin. The size set next is half the height of the
            // view: a card 6 units wide at an aspect of 1.5 gets 6 / 1.5 / 2 = 2.
            camera->GetNode()->SetPosition(sprite->Bounds().Center());
            // A window of the card's shape shows the fixed screen across its whole width.
            camera->SetSize(sprite->Size().x / Screen::Aspect() / 2);
            sheets.Add(Graphics::Capture(CardPicture), fmt::format("{} / {}", topic.Name(), episode.Name));
        }
    // The sheet is finished even when cards are missing, so the others can still be looked at.
    for (const std::string& page : sheets.Finish())
        fmt::print("{}\n", page);
    return missing == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

CommandBody DeclareCardsCommand(CLI::App& command)
{
    const auto request = std::make_shared<CardsRequest>();
    command.add_option("folder", request->Folder, "Where the sheet goes")->required();
    command.add_option("--columns", request->Columns, "Cards in a row");
    return [request] { return ShootCards(*request); };
}

REGISTER_COMMAND("cards", "Draws every card of the menu on one sheet, in the menu's order.", DeclareCardsCommand);

} // namespace
} // namespace playtest
