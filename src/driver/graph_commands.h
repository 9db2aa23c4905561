#pragma once
// The graph key and the graph's file: what the scene's place shows, and the graph shown
// as an SVG file.

// The next picture in the scene's place: the bodies, then each graph, then the bodies again.
void NextScenePicture();

// The graph shown, as an SVG file beside the screenshots (in the browser a download), with
// the words of the moment in it, and one line on standard error that names it. Nothing
// while the scene's place shows the bodies.
void SaveGraphFile();
