#pragma once

#include "engine/core/registry.h"

// Panels, banners and slide panels of grades 6 to 9.
void registerPanelComponents(engine::Registry& r);
