/*
 * Cuts a sprite's texture into a grid of pieces drawn from a pool. `Generate` first takes back the
 * pieces of the last puzzle, then `CutPiece` fetches a free one for each cell, gives it its block
 * of texels and lays it over the cell. A piece keeps its own texture between puzzles, and the pool
 * grows when it runs out.
 */
#include "templates/picture_puzzle/puzzle_generator.h"

namespace templates {
namespace {

// Keeps the size and blanks the rim: a block of 100 by 80 with a border of 2 keeps its middle 96
// by 76. A block only 4 wide has no middle left and comes out blank.
Image Framed(const Image& picture, int border)
{
    Image framed(picture.Width(), picture.Height());
    const Int2 inner = Int2(picture.Width(), picture.Height()) - 2 * border;
    if (inner.x > 0 && inner.y > 0)
        framed.Paste(picture.Cropped(border, border, inner.x, inner.y), border, border);
    return framed;
}

} // namespace

// Call it after `SetPicture`, since the hit box takes its size from the sprite shown at that
// moment.
void PuzzlePiece::ResetPiece()
{
    _isPieceInstalled = false;
    auto* box = Attached<HitBox2D>();
    box->SetSize(PieceSprite()->LocalBounds().Size());
    box->SetOffset({0, 0});
    PieceSprite()->SetColor(Color::White);
    SetInteractive(true);
}

void PuzzlePiece::InstallPiece()
{
    // A second call changes nothing.
    if (std::exchange(_isPieceInstalled, true))
        return;
    GetNode()->SetPosition(TargetPosition);
    SetInteractive(false);
    RestoreOrders();
}

void PuzzlePiece::SetPicture(Image pixels, float texelsPerUnit)
{
    if (_texture && _texture->Size() == Int2(pixels.Width(), pixels.Height()))
        return _texture->SetPixels(std::move(pixels));
    // The piece made this texture for itself, so it must destroy it before taking another.
    if (_texture)
        _texture->Destroy();
    _texture = Make<Texture>(std::move(pixels));
    PieceSprite()->SetSprite(Make<Sprite>(*_texture, SpriteCut{.TexelsPerUnit = texelsPerUnit}));
}

void PuzzlePiece::CheckFields() const
{
    if (!Attached<HitBox2D>() || !GetNode()->FindBelow<SpriteRenderer>(Inactive::Include))
        throw std::invalid_argument("a puzzle piece needs a HitBox2D and a SpriteRenderer");
}

void ProceduralPuzzleGenerator::OnCreate()
{
    for (int i = 0; i < _poolCapacity; ++i)
        AddObject(CreatePiece());
}

std::vector<PuzzlePiece*> ProceduralPuzzleGenerator::Generate(const SpriteRenderer* source, Int2 cellsSize)
{
    ResetPuzzle();
    for (int row = 0; row < cellsSize.y; ++row) {
        // Rows run from the top but cells count from the bottom: of three rows, row 0 is cell row
        // 2.
        for (int column = 0; column < cellsSize.x; ++column)
            UsedPieces.push_back(CutPiece(*source, cellsSize, {column, cellsSize.y - 1 - row}));
    }
    return UsedPieces;
}

/// `cell` counts from the lower left, as texels do.
PuzzlePiece* ProceduralPuzzleGenerator::CutPiece(const SpriteRenderer& source, Int2 cellsSize, Int2 cell)
{
    const Sprite& picture = *source.GetSprite();
    const Texture& texture = picture.GetTexture();
    const Int2 texels = texture.Size() / cellsSize;
    // Multiplying before dividing keeps the rounding from adding up. A texture 100 wide in 3
    // columns gives blocks of 33 that start at 0, 33 and 67, so the last one ends exactly at 100.
    const Vec2 corner = Vec2(texture.Size() * cell) / Vec2(cellsSize);
    const Image block = texture.Pixels().Cropped(RoundToInt(corner.x), RoundToInt(corner.y), texels.x, texels.y);

    PuzzlePiece* piece = GetFreeObject();
    piece->SetPicture(Framed(block, _puzzlesBorder), picture.TexelsPerUnit());
    piece->ResetPiece();

    const Rect field = source.Bounds();
    const Vec2 cellSize = field.Size() / Vec2(cellsSize);
    Node* node = piece->GetNode();
    // The piece may come back from a puzzle that turned it.
    node->SetAngle(0);
    // Stretches the block over its whole cell, which makes up for the texels lost in rounding
    // down: 33 texels fill a cell worth 33.3.
    node->SetLocalScale(cellSize / piece->PieceSprite()->Size());
    node->SetPosition(WithZ(field.Min + cellSize * (Vec2(cell) + 0.5f)));
    return piece;
}

void ProceduralPuzzleGenerator::ResetPuzzle()
{
    // `ReturnObject` erases the piece from this list, which ends the loop and rules out iterating
    // over the list.
    while (!UsedPieces.empty())
        ReturnObject(UsedPieces.front());
}

void ProceduralPuzzleGenerator::AddObject(PuzzlePiece* piece)
{
    AllObjects.push_back(piece);
    NotInUseObjects.push_back(piece);
}

void ProceduralPuzzleGenerator::RemoveObject(PuzzlePiece* piece)
{
    std::erase(AllObjects, piece);
    std::erase(NotInUseObjects, piece);
}

PuzzlePiece* ProceduralPuzzleGenerator::GetFreeObject()
{
    // An empty pool makes one more piece, so the capacity is only a head start and 0 works too.
    if (NotInUseObjects.empty())
        AddObject(CreatePiece());
    PuzzlePiece* piece = NotInUseObjects.front();
    std::erase(NotInUseObjects, piece);
    piece->GetNode()->SetActive(true);
    return piece;
}

void ProceduralPuzzleGenerator::ReturnObject(PuzzlePiece* piece)
{
    piece->GetNode()->SetActive(false);
    piece->GetNode()->SetLocalPosition(Vec3(0));
    NotInUseObjects.push_back(piece);
    std::erase(UsedPieces, piece);
}

// The clone is switched off and in no list yet; `AddObject` has to register it.
PuzzlePiece* ProceduralPuzzleGenerator::CreatePiece() const
{
    PuzzlePiece* piece = Clone(_puzzlePiece, _piecesPoolContainer);
    piece->GetNode()->SetLocalPosition(Vec3(0));
    piece->GetNode()->SetActive(false);
    return piece;
}

/// Cuts a picture as the scene starts, to try a grid out.
class ProceduralPuzzleGeneratorExample : public Component {
    void OnFirstFrame() override { _generator->Generate(_sourceRenderer, _puzzleGridSize); }

    SpriteRenderer* _sourceRenderer = nullptr;
    Int2 _puzzleGridSize{0};
    ProceduralPuzzleGenerator* _generator = nullptr;

    FIELDS(Component, Required(_sourceRenderer), _puzzleGridSize, Required(_generator))
};

REGISTER_TYPE(PuzzlePiece);
REGISTER_TYPE(ProceduralPuzzleGenerator);
REGISTER_TYPE(ProceduralPuzzleGeneratorExample);

} // namespace templates
