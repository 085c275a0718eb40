#pragma once

#include "minigame/hinted_game.h"

#include <list>

namespace templates {

using namespace minigame;

/// Things to find in any order: each one found answers with a step of its own and is never found again. Decoys answer
/// a tap too, and are wrong; so is any other tap. The companion cheers each find; a game whose companion points when
/// the child is stuck names that hint itself, for its scene's rungs to give.
class FindAllGame : public HintedGame {
public:
    /// Something in view that answers a tap with a step of its own, and not again while that runs.
    class Thing {
    public:
        using Answer = std::function<void(Action done)>;

        Thing(Node* node, bool lockOnSelection, Answer answer)
            : _node(node), _answer(std::move(answer)), _lockOnSelection(lockOnSelection)
        {
        }

        Node* GetNode() const { return _node; }
        bool IsInteractive() const { return _isInteractive; }
        /// Runs its answer unless that still runs, or it was found. `onDone` follows the answer.
        void Select(Action onDone = {});

    private:
        Node* _node;
        Answer _answer;
        bool _lockOnSelection;
        bool _isInteractive = true;
    };

protected:
    /// The names of the companion's reactions that the game plays.
    struct Companion {
        Node* Who = nullptr;
        std::string Helper;
        std::string Happy;
    };

    void OnStartScenario() override;
    void GameOver() override;
    void PulseHelp() override;
    void FingerHelp() override;

    /// What follows the last find; the input is locked by then, and `found`'s answer has not started.
    virtual void OnAllFound(Thing& found) = 0;

    std::vector<Thing> ToFind;
    std::vector<Thing> Decoys;
    Companion Tumo;
    /// Whether every touch, right or wrong, starts the idle time again; else only a find does.
    bool EveryTouchRestartsIdle = false;

private:
    void OnFingerDown(const FingerHit& hit);
    std::vector<Thing*> StillToFind();

    /// The things found, whose answers may still run.
    std::list<Thing> _found;
};

} // namespace templates
