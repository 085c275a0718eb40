#pragma once

#include "engine/scene/scene.h"

#include <string>
#include <vector>

namespace app {

using namespace engine;

ENUM(Topic, MiniGames = 1, Abc123Games, HolidaysGames, TransportGames, SeaLifeGames, WildLife, DomesticAnimals, Nature);

/// One episode.
struct GameCartoon {
    /// The caption of its cell, the name of its picture, and its name in analytics.
    std::string Name;
    /// What the profile, the bundles and the new marks know it by.
    std::string Scene;
    /// Only lists it before the others.
    bool IsFree = false;
    bool ComingSoon = false;
    /// What its card says where its name does not tell a parent what it is; else the name, in words.
    std::string Caption;

    RECORD_FIELDS(Required(Name), Required(Scene), IsFree, ComingSoon, Caption)
};

struct GameTopic {
    app::Topic Topic = app::Topic::MiniGames;
    std::string OpenScreenKey = "_tap";
    std::string SelectMiniGameKey = "mini_game_select";
    /// Level selection sorts this in place.
    std::vector<GameCartoon> Cartoons;

    /// Always the name of `Topic`.
    const std::string& Name() const { return NameOf(Topic); }
    /// The first episode with that scene, or null.
    const GameCartoon* FindCartoon(std::string_view scene) const;

    RECORD_FIELDS(Topic, OpenScreenKey, SelectMiniGameKey, Cartoons)
};

/// The episodes that carry the "new" mark in this build.
class NewScenesData : public DataAsset {
public:
    std::vector<std::string> NewScenesInBuild;

    FIELDS(DataAsset, NewScenesInBuild)
};

/// The catalogue of what the child can play, in the order in which the menu shows it.
class GameStructure : public DataAsset {
public:
    std::vector<GameTopic> GameTopics;
    app::NewScenesData* NewScenesData = nullptr;

    /// The first topic that has an episode with that scene, or null.
    const GameTopic* GetGameTopicBySceneName(std::string_view scene) const;

    FIELDS(DataAsset, GameTopics, NewScenesData)
};

/// Carries a game structure through every later scene. Only the first to be created does.
class GameStructureContainer : public Component {
public:
    /// The holder's structure. Without a holder, as when an episode is started directly, the one in
    /// settings/game_structure; null when the bundles lack that too.
    static GameStructure* FindGameStructure();

    GameStructure* GetGameStructure() const { return _gameStructure; }

private:
    void OnCreate() override;

    GameStructure* _gameStructure = nullptr;

    FIELDS(Component, Required(_gameStructure))
};

// An older form of the catalogue, which the profile's star counts and the new mark of a topic still take.
struct CartoonPart : GameCartoon {};

struct Cartoon {
    std::string Name;
    std::vector<CartoonPart> CartoonParts;

    RECORD_FIELDS(Name, CartoonParts)
};

} // namespace app
