#pragma once

#include "engine/core/registry.h"

// The fixed menus of grades 6 to 9: home screens, subject menus and scene buttons.
void registerGradeMenuComponents(engine::Registry& r);
