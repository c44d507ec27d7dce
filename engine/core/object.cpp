/*
 * Gives engine objects increasing ids and a shared liveness flag that destruction clears.
 */
#include "engine/core/object.h"

namespace engine {

namespace {
uint64_t nextInstanceId = 1;
}

EngineObject::EngineObject() : life_(std::make_shared<Liveness>()), id_(nextInstanceId++) {}

EngineObject::~EngineObject() {
    life_->alive = false;
}

}  // namespace engine
