/*
 * Registers the motion and time components under their class names, with a dot in place of the
 * scope operator. The shared bases CarLevel and CarPoint are left out; only the concrete levels
 * and points built on them are registered.
 */
#include "science/physics/motion_time_cars/register_motion_time_cars.h"

#include "science/physics/motion_time_cars/car_control.h"
#include "science/physics/motion_time_cars/motion_time_menu.h"
#include "science/physics/motion_time_cars/target_points.h"

void registerMotionTimeCarsComponents(engine::Registry& r) {
    r.add<Class7::CarControl>("Class7.CarControl");
    r.add<Class7::CarControl1>("Class7.CarControl1");
    r.add<Class7::CarControl2>("Class7.CarControl2");
    r.add<Class7::CorrectPoint>("Class7.CorrectPoint");
    r.add<Class7::SlowPoint>("Class7.SlowPoint");
    r.add<Class7::HighPoint>("Class7.HighPoint");
    r.add<Class7::UiManager>("Class7.UiManager");
    r.add<Class7::distancelearn>("Class7.distancelearn");
    r.add<Class7::motiontimeanalytics>("Class7.motiontimeanalytics");
}
