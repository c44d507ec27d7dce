/*
 * Makes the grade 9 home screen known to the registry by name.
 */
#include "shell/home/register_home.h"

#include "shell/home/main_home_ui.h"

void registerHomeComponents(engine::Registry& r) {
    r.add<Class9::MainHome_UI>("Class9.MainHome_UI");
}
