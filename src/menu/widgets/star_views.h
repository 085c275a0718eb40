/*
 * Lets a caller show a number of stars through one call, whether as images, a number or a range.
 */
#pragma once

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace menu {

using namespace engine;

class IStarView {
public:
    virtual void ViewStar(int count) = 0;

protected:
    // Protected and not virtual, so a view cannot be deleted through this interface.
    ~IStarView() = default;
};

/// Shows the first so many of its images.
class ImageStarView final : public Component, public IStarView {
public:
    void ViewStar(int count) override;

private:
    std::vector<UiImage*> _starsImages;

    FIELDS(Component, _starsImages)
};

class TextStarView final : public Component, public IStarView {
public:
    void ViewStar(int count) override { _score->SetText(std::to_string(count)); }

private:
    UiText* _score = nullptr;

    FIELDS(Component, Required(_score))
};

class RangeTextStarView final : public Component, public IStarView {
public:
    // A count of 3 with a `MaxValue` of 5 reads "3-5".
    void ViewStar(int count) override { _score->SetText(fmt::format("{0}-{1}", count, MaxValue)); }

    // Read only by `ViewStar`, so a change shows at its next call.
    int MaxValue = 0;

private:
    UiText* _score = nullptr;

    FIELDS(Component, Required(_score), MaxValue)
};

} // namespace menu
