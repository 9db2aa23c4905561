/*
 * Clears the shared figure and has the builder of the chosen scene fill it; scenes without a graph
 * leave it empty, since the clearing comes before the choice.
 */
#include "graphs/graph_figures.h"

#include "graphs/figure.h"

void BuildFigureOf(ScenePicture picture) {
  ClearFigure();
  switch (picture) {
    case ScenePicture::kBodies:
    case ScenePicture::kSkyStrip:
    case ScenePicture::kPlaceSky: break;  // no graph
    case ScenePicture::kThirdLawGraph: BuildThirdLawFigure(); break;
    case ScenePicture::kSecondLawGraph: BuildSecondLawFigure(); break;
    case ScenePicture::kOverTimeGraph: BuildOverTimeFigure(); break;
    case ScenePicture::kFromEarthGraph: BuildFromEarthFigure(); break;
    case ScenePicture::kHonestyGraph: BuildHonestyFigure(); break;
  }
}
