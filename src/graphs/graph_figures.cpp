#include "graphs/graph_figures.h"

#include "graphs/figure.h"

void BuildFigureOf(ScenePicture picture) {
  ClearFigure();
  switch (picture) {
    case ScenePicture::kBodies: break;
    case ScenePicture::kThirdLawGraph: BuildThirdLawFigure(); break;
    case ScenePicture::kSecondLawGraph: BuildSecondLawFigure(); break;
    case ScenePicture::kOverTimeGraph: BuildOverTimeFigure(); break;
    case ScenePicture::kFromEarthGraph: BuildFromEarthFigure(); break;
    case ScenePicture::kHonestyGraph: BuildHonestyFigure(); break;
  }
}
