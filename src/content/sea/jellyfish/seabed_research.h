#pragma once

#include "content/cast/shell.h"
#include "content/sea/jellyfish/audio_names.h"
#include "minigame/mini_game.h"

namespace content::jellyfish {

using namespace minigame;

struct SeabedResearchGameData {};

/// Stones, shells and seaweed lie on the seabed, and the mother asks for one kind after another: any thing of that
/// kind is right, and a shell that is found opens on its pearl.
class SeabedResearch : public MiniGame<SeabedResearchGameData> {
public:
    SeabedResearch() { BaseInput.OnFingerDown.Add(this, &SeabedResearch::OnFingerDown); }

private:
    /// One kind of thing to find, with the line that names it.
    struct Group {
        AudioNames Task{};
        std::vector<Node*> Things;
        bool Opens = false;
    };

    static constexpr int FullTaskEvery = 3;

    void OnInitialize() override
    {
        _groups = {
            {AudioNames::SL_MOM_6, _stones}, {AudioNames::SL_MOM_8, {}, true}, {AudioNames::SL_MOM_9, _seaweeds}};
        for (SkeletonRenderer* shell : _shells)
            _groups[1].Things.push_back(shell->GetNode());
        _turn = 0;
    }

    void OnInitializeHelpers() override
    {
        NameHint("VoiceTask", [this] { VoiceTask(false); });
    }

    void OnStartScenario() override
    {
        BaseInput.IsLock = true;
        _turn = 0;
        _isTutorialPlayed = false;
        After(1, [this] { OpenTurn(); });
    }

    void OpenTurn()
    {
        _repeatTaskCount = _repeatToSayTask;
        VoiceTask(true, [this] {
            if (!std::exchange(_isTutorialPlayed, true))
                FingerHelp();
            BaseInput.IsLock = false;
        });
    }

    /// The kind's name and the question, and in between only the question.
    void VoiceTask(bool force, Action then = {})
    {
        const bool full = _repeatTaskCount % FullTaskEvery == 0;
        ++_repeatTaskCount;
        const auto ask = [this, force, then = std::move(then)] {
            CurrentTaskSound = ClipOf(AudioNames::SL_MOM_7);
            PlayTaskSound(force, then);
        };
        if (!full)
            return ask();
        _repeatTaskCount = 1;
        CurrentTaskSound = ClipOf(Current().Task);
        if (!PlayTaskSound(true, ask))
            ask();
    }

    Group& Current() { return _groups.at(_turn); }

    void OnFingerDown(const FingerHit& hit)
    {
        TimeHelpInvoker.Reset();
        const Node* touched = hit.Hit2D.GetNode();
        const auto owner = std::ranges::find_if(_groups, [touched](const Group& group) {
            return touched && std::ranges::find(group.Things, touched) != group.Things.end();
        });
        if (owner == _groups.end())
            return MisTap();
        if (&*owner != &Current()) {
            for (const Group& group : _groups) {
                for (Node* thing : group.Things)
                    Shake(thing);
            }
            return MisTap();
        }
        _tapBubbleParticles->GetNode()->SetPosition(Vec2(hit.Point()));
        _tapBubbleParticles->Clear();
        _tapBubbleParticles->Play();
        ResetHelpers();
        BaseInput.IsLock = true;
        PlayShortParticlesAtPoint(hit.Point());
        PlayActionSound(ActionSound::RightAction, true);
        if (owner->Opens) {
            if (auto* shell = const_cast<Node*>(touched)->Attached<SkeletonRenderer>())
                PlayAnimationOnce(shell, AnimationShell::Open, NameOf(AnimationShell::Idle_Open));
        }
        ToNextStep();
    }

    void ToNextStep()
    {
        ++_turn;
        if (_turn < std::ssize(_groups))
            return void(After(PlayPraise(), [this] { OpenTurn(); }));
        CelebrateAndEnd(2);
    }

    void PulseHelp()
    {
        for (Node* thing : Current().Things)
            Pulse(thing);
    }

    void FingerHelp() { ShowFingerAtPoint(Current().Things.front()->Position()); }

    /// A pulse or a shake that runs is not started again.
    void Pulse(Node* thing)
    {
        if (_busy.insert(thing).second)
            PunchScale(thing, Vec3(0.3f), 0.4f, {.Vibrato = 4, .Elasticity = 1}).OnKill([this, thing] {
                _busy.erase(thing);
            });
    }

    void Shake(Node* thing)
    {
        if (_shaking.insert(thing).second)
            ShakePosition(thing, Vec3(0.5f, 0.5f, 0), 0.5f).OnKill([this, thing] { _shaking.erase(thing); });
    }

    ParticleSystem* _tapBubbleParticles = nullptr;
    std::vector<SkeletonRenderer*> _shells;
    std::vector<Node*> _seaweeds;
    std::vector<Node*> _stones;
    /// The task's full line is said at the start of a turn and then every third time.
    int _repeatToSayTask = 3;

    std::vector<Group> _groups;
    int _turn = 0;
    int _repeatTaskCount = 0;
    bool _isTutorialPlayed = false;
    std::set<Node*> _busy;
    std::set<Node*> _shaking;

    FIELDS(MiniGame, Required(_tapBubbleParticles), Required(_shells), Required(_seaweeds), Required(_stones),
           _repeatToSayTask)
};

REGISTER_TYPE(SeabedResearch);

} // namespace content::jellyfish
