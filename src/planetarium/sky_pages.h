#pragma once
// The two pages of the sky seen from the Earth, in the control panel's rectangle beside
// Kepler's pages: the selected body from the Earth's centre (where it stands, how far, how
// it moves, its phase), and from a place on the Earth with the next eclipses.

// The page E chose, drawn for this step (the rows whose text changed, or in full when it
// was asked for). Not while the swept-area test has the rectangle, nor in demo mode.
void DrawSkyPage();

// The rows of each page.
void DrawFromEarthPage();
void DrawFromPlacePage();
