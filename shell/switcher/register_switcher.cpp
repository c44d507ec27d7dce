/*
 * Adds five components to the engine's registry, each under the text of its own class name, so one
 * call covers the whole group.
 */
#include "shell/switcher/register_switcher.h"

#include "shell/switcher/loader_script.h"
#include "shell/switcher/replayinmotiontime.h"
#include "shell/switcher/scene_chooser.h"
#include "shell/switcher/test_loader.h"

void registerSwitcherComponents(engine::Registry& r) {
    r.add<LoaderScript>("LoaderScript");
    r.add<TestLoader>("TestLoader");
    r.add<Replayinmotiontime>("Replayinmotiontime");
    r.add<LoaderScript8>("LoaderScript8");
    r.add<LoaderScript9>("LoaderScript9");
}
