#include "app/development/development.h"
#include "engine/scene/scene.h"

namespace app {

/// Its node is for development builds only.
class DevelopmentOnly final : public Component {
    void OnCreate() override
    {
        if (!Development::IsDevelopmentBuild)
            GetNode()->SetActive(false);
    }
};

/// Its node is for one platform's edition only. This build shows Android's.
class PlatformDependentObject final : public Component {
public:
    NESTED_ENUM(Platform, None, Android, IOS);

private:
    void OnCreate() override
    {
        if (_platform != Platform::Android)
            GetNode()->SetActive(false);
    }

    Platform _platform = Platform::None;

    FIELDS(Component, _platform)
};

REGISTER_TYPE(DevelopmentOnly);
REGISTER_TYPE(PlatformDependentObject);

} // namespace app
