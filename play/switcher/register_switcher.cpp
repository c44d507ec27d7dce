/*
 * Enters the chapter scenes' switchers and choosers in the registry, each under a string equal to
 * its class name.
 */
#include "play/switcher/register_switcher.h"

#include "play/switcher/loader_script.h"
#include "play/switcher/replayinmotiontime.h"
#include "play/switcher/scene_chooser.h"
#include "play/switcher/test_loader.h"

void registerSwitcherComponents(engine::Registry& r) {
    r.add<LoaderScript>("LoaderScript");
    r.add<TestLoader>("TestLoader");
    r.add<Replayinmotiontime>("Replayinmotiontime");
    r.add<LoaderScript8>("LoaderScript8");
    r.add<LoaderScript9>("LoaderScript9");
}
