/*
 * Turns a looped row of figures, one skin each, and makes the tapped centre figure the player's
 * default. Slots keep their position and scale while figures pass from slot to slot: Move animates
 * them towards the next slot, and FinishMove then records where they stand. One slot is empty and
 * stays at an edge, where BringRound carries a figure across and dresses it in the next skin. Taps
 * during a turn change the steps left to do, which FinishMove works off one by one.
 */
#include "menu/windows/skin_selection.h"

#include "app/analytics/statistic.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"
#include "scenario/companion/animation_tumo.h"

namespace menu {
namespace {

constexpr float TurnSeconds = 0.3f;
constexpr float SecondsToCheer = 1;

/// Figures away from the centre fade into the blue.
Color TintOf(float distance)
{
    constexpr Color Distant{0.24313726f, 0.6627451f, 1, 1};
    return Lerp(Color{1, 1, 1, 1}, Distant, distance);
}

int SideOf(int offset)
{
    return offset < 0 ? -1 : 1;
}

} // namespace

REGISTER_TYPE(SkinSelectionView);

void SkinSelectionView::CheckFields() const
{
    WindowView::CheckFields();
    // With 5 skins there are 5 way points and 4 figures, which leaves the one empty slot that
    // turning relies on.
    if (_wayPoints.size() != _players.size() + 1 || _wayPoints.size() != _playerSkinsData->Descriptions().size())
        throw std::invalid_argument("The carousel needs a way point for each skin, and one figure fewer");
}

void SkinSelectionView::Show()
{
    // Built once; later openings find the carousel as it was left.
    if (_points.Count() == 0)
        BuildCarousel();
    WindowView::Show();
}

void SkinSelectionView::Hide()
{
    // Otherwise a choice made just before closing would still open the level selection.
    _leaving.Stop();
    WindowView::Hide();
}

void SkinSelectionView::BuildCarousel()
{
    for (const RectTransform* place : _wayPoints)
        _points.Add({.Position = place->AnchoredPosition(), .Scale = place->GetNode()->LocalScale()});
    _selectIndex = _points.Count() / 2;
    _skinDescriptors = foundation::LoopList(_playerSkinsData->Descriptions());
    const std::vector<std::string> keys = _playerSkinsData->Keys();
    const auto chosen = static_cast<int>(std::ranges::find(keys, app::PlayerSkins::Default()) - keys.begin());

    for (int slot = 0; slot < std::ssize(_players); ++slot) {
        Button* button = _players[slot];
        // A deque keeps its elements in place as it grows, so the addresses held by the click
        // handler and the slots stay valid.
        Figure& figure =
            _figures.emplace_back(Figure{button->GetRect(), button->GetNode()->FindBelow<SkeletonRenderer>()});
        button->OnClick.Add(this, [this, &figure] { OnPlayer_BtnClick(&figure); });
        _points[slot].Player = &figure;
        SetPlayerToPos(_points[slot], SlotsFromCentre(slot) / static_cast<float>(_selectIndex));
        Dress(figure, chosen + slot - _selectIndex);
    }
    // With 5 skins the slots 0 to 3 wear chosen-2 to chosen+1, so chosen+2 is the skin not yet
    // shown. The looped list makes it the same as chosen-3, so it fits at either edge.
    _index = chosen + _selectIndex;
}

void SkinSelectionView::Dress(Figure& figure, int skinIndex)
{
    const auto& [key, name] = _skinDescriptors[skinIndex];
    figure.SkinKey = key;
    figure.Skeleton->SetSkin(key);
    figure.Rect->GetNode()->FindBelow<UiText>()->SetText(name);
}

void SkinSelectionView::SetPlayerToPos(const PlayerPoint& point, float tint)
{
    point.Player->Rect->SetAnchoredPosition(point.Position);
    point.Player->Rect->GetNode()->SetLocalScale(point.Scale);
    point.Player->Skeleton->SetColor(TintOf(tint));
}

void SkinSelectionView::OnSlide_BtnClick(int side)
{
    _offset = (_offset + side) % _points.Count();
    if (_canMove)
        Move(SideOf(_offset));
}

void SkinSelectionView::OnPlayer_BtnClick(const Figure* figure)
{
    auto slot = static_cast<int>(std::ranges::find(_points, figure, &PlayerPoint::Player) - _points.begin());
    // Slots are reassigned only when a turn ends, so during one the figure is already on its way
    // to the neighbouring slot.
    if (!_canMove)
        slot += SideOf(_offset);
    if (_points.LoopedIndex(slot) == _selectIndex)
        return OnSelectSkin_BtnClick();
    // For a figure at rest in slot 3 with the centre at 2 this gives -1, one step to the left.
    _offset = _selectIndex - slot;
    if (_canMove)
        Move(SideOf(_offset));
}

void SkinSelectionView::OnSelectSkin_BtnClick()
{
    using scenario::AnimationTumoBase;

    // In mid-turn the child means the figure that is arriving.
    _offset = 0;
    // Completing the turn runs FinishMove, which puts the arriving figure in the centre slot
    // before it is read below. The steps are cleared first, or FinishMove would start the next
    // turn.
    _turn.Complete();
    const Figure& chosen = *_points[_selectIndex].Player;

    app::Statistic::Send("switch_character_click", {{"character", chosen.SkinKey}});
    if (AudioSource* source = _actionSounds->MainAudioSource(); !source->IsPlaying())
        source->PlayClip(_selectAudio);
    chosen.Skeleton->Play(AnimationTumoBase::Win);
    chosen.Skeleton->Queue(AnimationTumoBase::Idle, {.Loop = true});
    app::PlayerSkins::SetAsDefault(chosen.SkinKey);

    const auto leave = [this] { Model.MenuContext->ShowNewMenuWindow(MenuWindowType::LevelSelection); };
    // Further taps during the wait may change the skin, but neither prolong the wait nor open the
    // window twice.
    if (!_leaving.IsRunning())
        _leaving = foundation::Feature::Invoke(SecondsToCheer, leave, this);
}

void SkinSelectionView::Move(int side)
{
    _canMove = false;
    BringRound(side);
    _turn = Sequence(this);
    for (int slot = 0; slot < _points.Count(); ++slot) {
        // A figure comes from the slot before its target. BringRound has left the exit edge empty,
        // so the looped index never sends a figure right across the screen.
        const Figure* figure = _points[slot - side].Player;
        if (!figure)
            continue;
        const Color tint = TintOf(SlotsFromCentre(slot) / static_cast<float>(_points.Count()));
        _turn.Insert(0, TweenAnchoredMove(figure->Rect, _points[slot].Position, TurnSeconds))
            .Insert(0, TweenScale(figure->Rect, _points[slot].Scale, TurnSeconds))
            .Insert(0, TweenColor(figure->Skeleton, tint, TurnSeconds));
    }
    _turn.OnComplete([this, side] { FinishMove(side); });
}

/// Takes the figure that has left at one edge to the other, if none is waiting there.
void SkinSelectionView::BringRound(int side)
{
    PlayerPoint& entrance = _points[side > 0 ? 0 : -1];
    PlayerPoint& exit = _points[side > 0 ? -1 : 0];
    if (entrance.Player)
        return;
    entrance.Player = std::exchange(exit.Player, nullptr);
    SetPlayerToPos(entrance, 1);
    Dress(*entrance.Player, _index);
    _index -= side;
}

void SkinSelectionView::FinishMove(int side)
{
    // The copy is needed because shifting in place would overwrite a slot's figure before its
    // neighbour has read it.
    const foundation::LoopList<PlayerPoint> before = _points;
    for (int slot = 0; slot < _points.Count(); ++slot)
        _points[slot].Player = before[slot - side].Player;

    _canMove = true;
    if (_offset != 0)
        _offset -= SideOf(_offset);
    // A step of 0 leaves the count alone and just starts the next turn, which needs _canMove set
    // above. Two steps to the right go 2, 1, 0.
    if (_offset != 0)
        OnSlide_BtnClick(0);
}

void SkinSelectionController::Initialize(const Arguments&)
{
    EnableView();
    ShowTopBar(MenuUiElements::Close);
    _view->Model = {.MenuContext = MenuContext()};
    _view->Show();
}

} // namespace menu
