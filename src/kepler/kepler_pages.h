#pragma once
// The two pages of Kepler's first and third law in the control panel's rectangle, and the
// first law's ellipse in the scene.
#include "base/real.h"
#include "base/text.h"

// The page K chose, drawn for this step (its rows that changed, or in full when it was
// asked for). Not while the swept-area test has the rectangle, nor in demo mode.
void DrawControlPage();

// The texts of the first-law page's rows and of the third-law page's rows.
void DrawFirstLawPage();
void DrawThirdLawPage();

// A measured figure as the third-law page writes it on a body's line of its own: four
// significant figures in at most eight cells ("0.002570", "39.07", "244.1"), no blanks.
Text MeasuredFigureText(Real value);

// The selected body's ellipse about the body it goes round, in the scene while the
// first-law page shows, through the view transform of the bodies: when the orbit or the
// view changed, the last picture is taken away (what it covered comes back) and the
// present one laid; otherwise it is laid again only where the scene drew over it. Called
// before the scene, so that the bodies are painted over it.
void DrawOrbitPicture();
