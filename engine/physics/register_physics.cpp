/*
 * Registers the physics components under strings that match their class names. The strings are
 * separate from the types, so renaming a class leaves its registered name as it was until the
 * string changes too.
 */
#include "engine/physics/register_physics.h"

#include "engine/core/registry.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/nav_mesh_agent.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void registerPhysicsComponents(Registry& r) {
    r.add<BoxCollider>("BoxCollider");
    r.add<SphereCollider>("SphereCollider");
    r.add<CapsuleCollider>("CapsuleCollider");
    r.add<MeshCollider>("MeshCollider");
    r.add<Rigidbody>("Rigidbody");
    r.add<CharacterController>("CharacterController");
    r.add<NavMeshAgent>("NavMeshAgent");
}

}  // namespace engine
