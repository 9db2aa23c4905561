#pragma once
// One simulation step, in three parts called in this order: force, kick, drift. The
// semi-implicit (symplectic) Euler method of first order: forces from the positions at
// the start of the step, velocities advanced with them, positions with the new velocities.
#include "sim/body_table.h"

// Sets force of every live body: the sum over all other bodies j, in ascending j, of
// G m_i m_j / r^2 along the unit vector towards j. Every ordered pair is evaluated on its
// own; two bodies at the same place exert nothing on each other.
void ComputeForces();

// velocity += force / mass * timeStep, for every live body.
void UpdateVelocities();

// position += velocity * timeStep for every live body, then the calendar advances by
// timeStep.
void MoveBodies();

// The whole step: ComputeForces, UpdateVelocities, MoveBodies.
void IntegrationStep();

// The two halves of a step for one body, shared with the set-up's Sun-only placement.
void KickBody(Body& body, Real dt);   // velocity += force / mass * dt
void DriftBody(Body& body, Real dt);  // position += velocity * dt
