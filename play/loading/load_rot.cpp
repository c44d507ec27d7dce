/*
 * Turns the loading spinners of four grades with one shared update. Each grade has its own
 * component type, and declareLoadRot gives them all the same field, so a further shared field is
 * declared in that one place.
 */
#include "play/loading/load_rot.h"

#include "engine/core/transform.h"

namespace shell {

void LoadRotBase::update() {
    transform().rotate(engine::Vector3(0, 0, 1), -rot_speed, engine::Space::Self);
}

template <class R>
void declareLoadRot(engine::TypeBuilder<R>& t) {
    t.field("rot_speed", &R::rot_speed);
}

}  // namespace shell

void Class6::LoadRot::declare(engine::TypeBuilder<LoadRot>& t) {
    shell::declareLoadRot(t);
}
void Class7::LoadRot::declare(engine::TypeBuilder<LoadRot>& t) {
    shell::declareLoadRot(t);
}
void Class8::LoadRot::declare(engine::TypeBuilder<LoadRot>& t) {
    shell::declareLoadRot(t);
}
void Class9::LoadRot::declare(engine::TypeBuilder<LoadRot>& t) {
    shell::declareLoadRot(t);
}
