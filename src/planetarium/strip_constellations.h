#pragma once
// The constellations in the sky strip: their IAU boundaries as lines and their names along
// the ecliptic. The boundaries run along the meridians and parallels of B1875; turned into
// the ecliptic of J2000 once, as points a half degree apart, they are kept for every later
// drawing (the same in every process: no state).

// The boundaries that cross the strip, in dark grey.
void DrawStripBoundaries();

// Under the ecliptic, each constellation it passes through named at the middle of its
// stretch: in the program's language where the name fits the stretch, else by the IAU's
// three letters, else not at all.
void DrawStripConstellationNames();
