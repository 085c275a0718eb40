#pragma once

#include "engine/core/fields.h"
#include "foundation/storage/json_form.h"

#include <fmt/core.h>

namespace foundation {

using namespace engine;

/// A 2D vector that save files can hold. It converts to and from the engine's own.
template <class T>
struct SerializableVector {
    T X{};
    T Y{};

    SerializableVector() = default;
    SerializableVector(T x, T y) : X(x), Y(y) {}
    SerializableVector(glm::vec<2, T> vector) : X(vector.x), Y(vector.y) {}
    operator glm::vec<2, T>() const { return {X, Y}; }

    /// "[1, 2": the bracket is not closed.
    std::string ToString() const { return fmt::format("[{}, {}", X, Y); }

    Json ToJson() const { return Json::Object({{"X", X}, {"Y", Y}}); }
    static SerializableVector FromJson(const Json& json)
    {
        SerializableVector vector;
        ReadMember(json, "X", vector.X);
        ReadMember(json, "Y", vector.Y);
        return vector;
    }

    RECORD_FIELDS(X, Y)
};

using SerializableVector2 = SerializableVector<float>;
using SerializableVector2Int = SerializableVector<int>;

} // namespace foundation
