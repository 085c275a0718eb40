#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <set>

namespace standalone_games {

using namespace engine;

/// A scene's list of records of things of some kinds, each kind once, in the scene's order: `data: [...]`.
/// `KindOf` gives a record's kind: its member function or its field.
template <class TData, NamedEnum TKind, auto KindOf>
class Catalogue : public Component {
public:
    Catalogue() { SkipFrameHooks(); }

    /// A kind that the catalogue lacks is an error.
    const TData& GetData(TKind kind) const
    {
        const auto found = std::ranges::find(_data, kind, KindOf);
        if (found == _data.end())
            throw std::runtime_error(fmt::format("The catalogue has no {} of the kind {}", Things(), NameOf(kind)));
        return *found;
    }

    std::vector<TKind> Kinds() const
    {
        std::vector<TKind> kinds;
        for (const TData& data : _data)
            kinds.push_back(std::invoke(KindOf, data));
        return kinds;
    }

    bool Has(TKind kind) const { return std::ranges::count(_data, kind, KindOf) > 0; }

    void CheckFields() const override
    {
        std::set<TKind> seen;
        for (const TData& data : _data) {
            if (!seen.insert(std::invoke(KindOf, data)).second)
                throw std::runtime_error(
                    fmt::format("The {} {} is in the catalogue twice", Things(), NameOf(std::invoke(KindOf, data))));
        }
    }

protected:
    /// What the catalogue holds, for its errors: "food".
    virtual const char* Things() const = 0;

private:
    std::vector<TData> _data;

    FIELDS(Component, _data)
};

} // namespace standalone_games
