#pragma once

#include "engine/scene/component.h"

namespace templates {

using namespace engine;

/// Drifts components of the class `T` across the view, each at its own speed.
template <class T>
class IObjectsMover {
public:
    using EndAction = std::function<void(T*)>;

    virtual ~IObjectsMover() = default;

    virtual int GetMovedObjectsCount() const = 0;
    /// Puts it on the start line. Null, and an object that is bound already, are ignored.
    virtual void BindObject(T* object, float speed, EndAction onMoveEnd) = 0;
    /// Unbinds it, then calls its end action. One that is not bound is ignored.
    virtual void RemoveObject(T* movedObject) = 0;
    /// Multiplies the speeds of those that are bound now.
    virtual void ChangeSpeed(float changeValue) = 0;
    /// One frame or physics step. Removes those that have reached the end line.
    virtual void Update() = 0;
    /// In the order of binding.
    virtual const std::vector<T*>& GetMovedObjects() const = 0;
};

/// Moves towards smaller values of one axis: 0 is x, 1 is y.
template <class T, int Axis>
class AxisObstaclesMover final : public IObjectsMover<T> {
public:
    using typename IObjectsMover<T>::EndAction;

    AxisObstaclesMover(Vec2 startPosition, Vec2 endPosition, int defaultCapacity = 3)
        : _start(startPosition[Axis]), _end(endPosition[Axis])
    {
        _movedObjects.reserve(defaultCapacity);
        _motions.reserve(defaultCapacity);
    }

    int GetMovedObjectsCount() const override { return static_cast<int>(_movedObjects.size()); }
    const std::vector<T*>& GetMovedObjects() const override { return _movedObjects; }

    void BindObject(T* object, float speed, EndAction onMoveEnd) override
    {
        if (!object || std::ranges::count(_movedObjects, object) > 0)
            return;
        _movedObjects.push_back(object);
        _motions.push_back({speed, std::move(onMoveEnd)});
        Vec2 position = object->GetNode()->Position();
        position[Axis] = _start;
        object->GetNode()->SetPosition(WithZ(position));
    }

    void RemoveObject(T* movedObject) override
    {
        const auto index = std::ranges::find(_movedObjects, movedObject) - _movedObjects.begin();
        if (index == GetMovedObjectsCount())
            return;
        const EndAction onMoveEnd = std::move(_motions[index].OnMoveEnd);
        _movedObjects.erase(_movedObjects.begin() + index);
        _motions.erase(_motions.begin() + index);
        if (index <= _index)
            --_index;
        if (onMoveEnd)
            onMoveEnd(movedObject);
    }

    void ChangeSpeed(float changeValue) override
    {
        for (Motion& motion : _motions)
            motion.Speed *= changeValue;
    }

    void Update() override
    {
        for (_index = 0; _index < GetMovedObjectsCount(); ++_index) {
            T* object = _movedObjects[_index];
            Vec3 position = object->GetNode()->Position();
            position[Axis] -= _motions[_index].Speed * Time::Delta();
            object->GetNode()->SetPosition(position);
            if (position[Axis] <= _end)
                RemoveObject(object);
        }
    }

private:
    struct Motion {
        float Speed = 0;
        EndAction OnMoveEnd;
    };

    float _start;
    float _end;
    std::vector<T*> _movedObjects;
    std::vector<Motion> _motions;
    /// Of the loop in `Update`; a member, so that whatever an end action removes, nothing is skipped.
    int _index = 0;
};

/// To the left.
template <class T>
using HorizontalObstaclesMover = AxisObstaclesMover<T, 0>;
/// Downwards.
template <class T>
using VerticalObstaclesMover = AxisObstaclesMover<T, 1>;

} // namespace templates
