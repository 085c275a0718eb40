#include "engine/ui/layout.h"

#include "engine/scene/scene.h"

namespace engine {
namespace {

class LayoutRules {
public:
    LayoutRules()
    {
        Runtime::On(Phase::UiLayout, [this] { Apply(); });
    }

    void Add(LayoutRule* rule)
    {
        _entries.push_back({rule});
        _sortedAt.reset();
    }

    void Remove(LayoutRule* rule)
    {
        std::erase_if(_entries, [rule](const Entry& entry) { return entry.Rule == rule; });
    }

    void Apply()
    {
        Sort();
        for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            // By index, because whoever hears of a new size may switch rules on or off.
            for (size_t i = 0; i < _entries.size(); ++i)
                _entries[i].Rule->Apply(axis);
        }
    }

private:
    struct Entry {
        LayoutRule* Rule = nullptr;
        int Turn = 0;
    };

    /// Parents go before children, and on one node the size is settled before the children are placed in it.
    void Sort()
    {
        if (std::exchange(_sortedAt, Scenes::TreeVersion()) == Scenes::TreeVersion())
            return;
        for (Entry& entry : _entries) {
            entry.Turn = dynamic_cast<ContentFitter*>(entry.Rule) ? 0 : 1;
            for (const Node* node = entry.Rule->GetNode(); node; node = node->Parent())
                entry.Turn += 2;
        }
        std::ranges::sort(_entries, {}, &Entry::Turn);
    }

    std::vector<Entry> _entries;
    std::optional<uint64_t> _sortedAt;
};

float WantedLength(const RectTransform& member, Axis axis)
{
    const auto* fitter = member.Attached<ContentFitter>();
    const bool takesWhatItNeeds = !member.HasOwnSize() || (fitter && fitter->Fits(axis));
    IMeasurable* content = takesWhatItNeeds ? member.Attached<IMeasurable>() : nullptr;
    return content ? content->PreferredLength(axis) : Along(member.Size(), axis);
}

} // namespace

REGISTER_TYPE(ContentFitter);
REGISTER_TYPE(OutsideLayout);
REGISTER_TYPE(RowLayout);
REGISTER_TYPE(ColumnLayout);
REGISTER_TYPE(GridLayout);

void LayoutRule::OnEnable()
{
    State<LayoutRules>().Add(this);
}

void LayoutRule::OnDisable()
{
    State<LayoutRules>().Remove(this);
}

void RebuildLayout(AnyNode node)
{
    // Not the registered rules: a creation hook may ask before those below it have been enabled.
    const std::vector<LayoutRule*> rules = node->FindAllBelow<LayoutRule>();
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (LayoutRule* rule : rules) {
            if (auto* fitter = rule->Attached<ContentFitter>(); fitter && fitter->IsEnabled())
                fitter->Apply(axis);
            if (rule->IsEnabled())
                rule->Apply(axis);
        }
    }
}

void RebuildAllLayouts()
{
    State<LayoutRules>().Apply();
}

void ContentFitter::Apply(Axis axis)
{
    if (IMeasurable* content = Fits(axis) ? Attached<IMeasurable>() : nullptr)
        GetRect()->SetLength(axis, content->PreferredLength(axis));
}

const std::vector<RectTransform*>& Layout::Members()
{
    _members.clear();
    for (const Node* child : GetNode()->Children()) {
        auto* rect = child->IsSwitchedOn() ? child->Attached<RectTransform>() : nullptr;
        if (rect && !child->Attached<OutsideLayout>())
            _members.push_back(rect);
    }
    return _members;
}

float Layout::StartOf(Axis axis, float length) const
{
    const float spare = Room(axis) - length;
    return axis == Axis::Horizontal ? _padding.Left + spare * _align.At.x : _padding.Top + spare * (1 - _align.At.y);
}

void Layout::Place(RectTransform& member, Axis axis, float start, float length)
{
    constexpr Anchors UpperLeft{{0, 1}, {0, 1}};
    if (member.GetAnchors() != UpperLeft) {
        const Vec2 size = member.Size();
        member.SetAnchors(UpperLeft);
        member.SetSizeDelta(size);
    }
    member.SetLength(axis, length);
    if (axis == Axis::Horizontal)
        member.SetAnchoredX(start + length * member.Pivot().x);
    else
        member.SetAnchoredY(-start - length * (1 - member.Pivot().y));
}

float RowLayout::PreferredLength(Axis axis)
{
    const std::vector<RectTransform*>& members = Members();
    float length = axis == _direction && !members.empty() ? -_spacing : 0;
    for (const RectTransform* member : members) {
        const float wanted = WantedLength(*member, axis);
        length = axis == _direction ? length + _spacing + wanted : std::max(length, wanted);
    }
    return length + Along(Padding().Total(), axis);
}

void RowLayout::Apply(Axis axis)
{
    if (axis != _direction) {
        for (RectTransform* member : Members()) {
            const float length = _stretch ? Room(axis) : WantedLength(*member, axis);
            Place(*member, axis, StartOf(axis, length), length);
        }
        return;
    }

    float start = StartOf(axis, _share ? Room(axis) : PreferredLength(axis) - Along(Padding().Total(), axis));
    const std::vector<RectTransform*>& members = Members();
    for (RectTransform* member : members) {
        const float length = _share ? (Room(axis) + _spacing) / static_cast<float>(members.size()) - _spacing
                                    : WantedLength(*member, axis);
        Place(*member, axis, start, length);
        start += length + _spacing;
    }
}

int GridLayout::CellsPerLine() const
{
    if (ConstraintCount() > 0)
        return ConstraintCount();
    constexpr float Tolerance = 0.001f;
    return std::max(1,
                    static_cast<int>((Room(Axis::Horizontal) + _spacing.x) / (_cellSize.x + _spacing.x) + Tolerance));
}

float GridLayout::BlockLength(Axis axis, int memberCount) const
{
    const int perLine = CellsPerLine();
    const bool runsAlongLines = (axis == Axis::Vertical) == (_rows > 0);
    const int cells = runsAlongLines ? perLine : (memberCount + perLine - 1) / perLine;
    return std::max(0.0f, static_cast<float>(cells) * Along(_cellSize + _spacing, axis) - Along(_spacing, axis));
}

float GridLayout::PreferredLength(Axis axis)
{
    return BlockLength(axis, static_cast<int>(Members().size())) + Along(Padding().Total(), axis);
}

void GridLayout::Apply(Axis axis)
{
    const std::vector<RectTransform*>& members = Members();
    const int count = static_cast<int>(members.size());
    const int perLine = CellsPerLine();
    const bool runsAlongLines = (axis == Axis::Vertical) == (_rows > 0);
    const float start = StartOf(axis, BlockLength(axis, count));
    for (int i = 0; i < count; ++i) {
        const auto cell = static_cast<float>(runsAlongLines ? i % perLine : i / perLine);
        Place(*members[i], axis, start + cell * Along(_cellSize + _spacing, axis), Along(_cellSize, axis));
    }
}

} // namespace engine
