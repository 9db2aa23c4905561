#pragma once
// The scene: the bodies drawn incrementally in depth order, each pass painting the last
// picture over in colour 0 (from savedBodies and the previous angles) before drawing the
// new one, with force vectors, orbit-trail stubs and light horizons; and the two steps the
// main loop runs before it: centring on the selected body and, in demo mode, replacing
// the asteroids that left the view.

// Erases and redraws every live body. Leaves the viewport the whole screen.
void DrawScene();

// Moves every body so that the selected one sits at the world origin.
void CentreOnSelected();

// In demo mode: every asteroid farther than 500 pixels (at the current scale) from body 1
// is erased, removed from both tables and replaced by a new one.
void RecycleAsteroids();
