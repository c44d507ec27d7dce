/*
 * Pairs each menu component type with the string name the registry knows it by;
 * Class9::MainHome_UI is not in this list, as registerHomeComponents adds it.
 */
#include "shell/grade_menus/register_grade_menus.h"

#include "shell/grade_menus/grade_home.h"
#include "shell/grade_menus/scene_buttons.h"
#include "shell/grade_menus/subject_menus.h"

void registerGradeMenuComponents(engine::Registry& r) {
    r.add<Class6::MainHome_UI>("Class6.MainHome_UI");
    r.add<Class7::MainHome_UI>("Class7.MainHome_UI");
    r.add<Class8::MainHome_UI>("Class8.MainHome_UI");
    // Several grades use the same type name, so the namespace prefix is what keeps the strings
    // apart: Class6::UiManager and Class9::UiManager become "Class6.UiManager" and
    // "Class9.UiManager".
    r.add<Class6::Physics_UiManager>("Class6.Physics_UiManager");
    r.add<Class7::Physics_UiManager>("Class7.Physics_UiManager");
    r.add<Class8::Physics_UiManager>("Class8.Physics_UiManager");
    r.add<Class9::Physics_UiManager>("Class9.Physics_UiManager");
    r.add<Class6::Chemistry_UiManager>("Class6.Chemistry_UiManager");
    r.add<Class7::Chemistry_UiManager>("Class7.Chemistry_UiManager");
    r.add<Class8::Chemistry_UiManager>("Class8.Chemistry_UiManager");
    r.add<Class9::Chemistry_UiManager>("Class9.Chemistry_UiManager");
    r.add<Class6::UiManager>("Class6.UiManager");
    r.add<Class8::UiManager>("Class8.UiManager");
    r.add<Class9::UiManager>("Class9.UiManager");
    r.add<Class9::UiManager1>("Class9.UiManager1");
    r.add<Class9::UiManager2>("Class9.UiManager2");
}
