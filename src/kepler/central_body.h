#pragma once
// The body another goes round, found by what the bodies are, not by their slots: Del may
// take any of them away, the Sun too.
#include <cstdint>

#include "sim/body_table.h"

// The most massive body of the table (the first of equals), or 0 when the table is empty.
int16_t MostMassiveBody();

// The body that body k goes round: a body heavier than k whose Hill sphere about the most
// massive body holds k and to which k is bound (a moon's planet, the Moon's Earth), with
// r_H = d (m / 3 M)^(1/3), d the planet's distance from the most massive body, m its mass
// and M that body's; else the most massive body itself; 0 when k is that body, so that
// nothing is left for it to go round.
int16_t CentralBodyOf(int16_t k);

// CentralBodyOf for every body of the table at once (centres[k] for k = 1..bodyCount, 0
// beyond), each Hill sphere worked out once.
void CentralBodies(int16_t (&centres)[kMaxBodies + 1]);
