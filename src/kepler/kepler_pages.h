#pragma once
// The two pages of Kepler's first and third law in the control panel's rectangle, and the
// first law's ellipse in the scene.

// The page K chose, drawn for this step (its rows that changed, or in full when it was
// asked for). Not while the swept-area test has the rectangle, nor in demo mode.
void DrawControlPage();

// The texts of the first-law page's rows and of the third-law page's rows.
void DrawFirstLawPage();
void DrawThirdLawPage();

// The selected body's ellipse about the body it goes round, in the scene while the
// first-law page shows, through the view transform of the bodies: when the orbit or the
// view changed, the last picture is taken away (what it covered comes back) and the
// present one laid; otherwise it is laid again only where the scene drew over it. Called
// before the scene, so that the bodies are painted over it.
void DrawOrbitPicture();
