#pragma once

#include "app/profile/player_skins.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "foundation/loop_list.h"
#include "menu/framework/window_controller.h"
#include "scenario/audio/action_sounds.h"

namespace menu {

struct SkinSelectionModel {
    IMenuContext* MenuContext = nullptr;
};

/// A carousel of Tumos. It has one slot more than figures, and its two outer slots lie beyond the screen: there a
/// figure changes sides and is dressed anew.
class SkinSelectionView final : public WindowView {
public:
    SkinSelectionModel Model;

    void Show() override;
    void Hide() override;

    void CheckFields() const override;

private:
    /// A button with a skeleton and a label below it.
    struct Figure {
        RectTransform* Rect = nullptr;
        SkeletonRenderer* Skeleton = nullptr;
        std::string SkinKey{};
    };

    struct PlayerPoint {
        Figure* Player = nullptr;
        Vec2 Position{};
        Vec3 Scale{1};
    };

    /// +1 moves the figures to the right.
    void OnSlide_BtnClick(int side);
    void OnPlayer_BtnClick(const Figure* figure);
    void OnSelectSkin_BtnClick();

    void BuildCarousel();
    void Dress(Figure& figure, int skinIndex);
    void SetPlayerToPos(const PlayerPoint& point, float tint);
    void Move(int side);
    void BringRound(int side);
    void FinishMove(int side);
    float SlotsFromCentre(int slot) const { return static_cast<float>(std::abs(slot - _selectIndex)); }

    std::vector<Button*> _players;
    app::PlayerSkins* _playerSkinsData = nullptr;
    std::vector<RectTransform*> _wayPoints;
    AudioClip* _selectAudio = nullptr;
    scenario::ActionSoundsPlayer* _actionSounds = nullptr;

    std::deque<Figure> _figures;
    foundation::LoopList<PlayerPoint> _points;
    foundation::LoopList<app::PlayerSkins::SkinDescriptor> _skinDescriptors;
    int _selectIndex = 2;
    /// The steps still to turn, the running one included.
    int _offset = 0;
    /// The skin that comes in next, at either edge.
    int _index = 0;
    bool _canMove = true;
    Sequence _turn;
    RoutineHandle _leaving;

    FIELDS(WindowView, Required(_players), Required(_playerSkinsData), Required(_wayPoints), Required(_selectAudio),
           Required(_actionSounds))
    METHODS(WindowView, &SkinSelectionView::OnSlide_BtnClick, &SkinSelectionView::OnSelectSkin_BtnClick)
};

class SkinSelectionController final : public WindowController<SkinSelectionView> {
public:
    using WindowController::WindowController;

    void Initialize(const Arguments& args) override;
};

} // namespace menu
