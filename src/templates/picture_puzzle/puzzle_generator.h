#pragma once

#include "foundation/scene/pool_controller.h"
#include "toolkit/draggable/draggable_object.h"

namespace templates {

using namespace engine;

/// A rectangle cut from a picture. It needs a sprite renderer and a 2D box collider.
class PuzzlePiece : public toolkit::DraggableSpriteObject {
public:
    Vec3 TargetPosition{0};

    bool IsPieceInstalled() const { return _isPieceInstalled; }
    SpriteRenderer* PieceSprite() const { return SpRenderers().at(0); }

    /// Makes it a fresh piece that can be picked up anywhere on its picture.
    void ResetPiece();
    /// Puts it on its target for good.
    void InstallPiece();
    /// Shows the picture, in the texture that it has already if that is of the same size.
    void SetPicture(Image pixels, float texelsPerUnit);

    void CheckFields() const override;

private:
    bool _isPieceInstalled = false;
    Texture* _texture = nullptr;
};

/// Cuts the picture of a sprite renderer into a grid of pieces. It serves one puzzle at a time, and reuses its pieces.
class ProceduralPuzzleGenerator : public Component, public foundation::IObjectsPooller<PuzzlePiece*> {
public:
    /// Those of the current puzzle.
    std::vector<PuzzlePiece*> UsedPieces;

    /// `cellsSize` is columns and rows. The pieces lie over their cells, and come row by row from the top left.
    std::vector<PuzzlePiece*> Generate(const SpriteRenderer* source, Int2 cellsSize);
    void ResetPuzzle();

    void AddObject(PuzzlePiece* piece) override;
    void RemoveObject(PuzzlePiece* piece) override;
    PuzzlePiece* GetFreeObject() override;
    void ReturnObject(PuzzlePiece* piece) override;

private:
    void OnCreate() override;

    PuzzlePiece* CreatePiece() const;
    PuzzlePiece* CutPiece(const SpriteRenderer& source, Int2 cellsSize, Int2 cell);

    PuzzlePiece* _puzzlePiece = nullptr;
    /// The width of each piece's transparent frame, in texels.
    int _puzzlesBorder = 2;
    Node* _piecesPoolContainer = nullptr;
    /// Made in advance.
    int _poolCapacity = 0;

    FIELDS(Component, Required(_puzzlePiece), _puzzlesBorder, Required(_piecesPoolContainer), _poolCapacity)
};

} // namespace templates
