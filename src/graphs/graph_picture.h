#pragma once
// The graph in the scene's place, drawn with the program's raster in its 16 colours.

// The graph the scene's place shows, drawn for this step: the scene area cleared and the
// figure laid anew, with only the tiles whose pixels changed sent to the window. Nothing
// while the scene's place shows the bodies.
void DrawGraphPicture();

// The figure (graphs/figure.h) in the scene area, over what lies there.
void DrawFigure();
