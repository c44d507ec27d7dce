#pragma once

namespace engine {

class ContactTracker;
class PhysicsWorld;

// Fast movers: a shape that went farther in one step than half its smallest extent (moved by its
// transform, as a kinematic body or by its velocity) is swept along the move. The first collider
// it crossed, if the pair does not touch anyway, gets the trigger or contact calls of this step;
// a dynamic body moved by its velocity into something solid is put back where it met it, so the
// next step's contact stops it. Runs after a step's contacts are collected, before write-back.
void sweepFastMoves(PhysicsWorld& world, ContactTracker& contacts);

}  // namespace engine
