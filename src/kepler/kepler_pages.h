#pragma once
// The two pages of Kepler's first and third law in the control panel's rectangle, and the
// first law's ellipse in the scene.

// The page K chose, drawn for this step (its rows that changed, or in full when it was
// asked for). Not while the swept-area test has the rectangle, nor in demo mode.
void DrawControlPage();

// The texts of the first-law page's rows and of the third-law page's rows.
void DrawFirstLawPage();
void DrawThirdLawPage();

// The selected body's ellipse about the Sun in the scene while the first-law page shows,
// through the view transform of the bodies: erases the last drawn picture in colour 0
// where it changed, then draws the present one. Called before the scene, so that the
// bodies are painted over it.
void DrawOrbitPicture();
