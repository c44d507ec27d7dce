#pragma once

namespace engine {

class Registry;

// BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody, CharacterController, NavMeshAgent.
void registerPhysicsComponents(Registry& r);

}  // namespace engine
