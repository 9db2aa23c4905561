#include "driver/graph_commands.h"

#include "driver/moment.h"
#include "driver/screen_areas.h"
#include "export/file_lines.h"
#include "graphs/figure.h"
#include "graphs/graph_figures.h"
#include "graphs/graph_picture.h"
#include "graphs/graph_svg.h"
#include "panels/object_panel.h"
#include "screen/backend.h"
#include "screen/program_mode.h"

namespace {

// The document of a graph: a few hundred points, marks and texts; 8192 points of a curve
// with their markup stay well inside it. Written whole before it goes out: not program state.
char svgBuffer[512 * 1024];

}  // namespace

void NextScenePicture() {
  // From the bodies or a picture of the sky the first graph comes.
  mode.scene = mode.scene == ScenePicture::kHonestyGraph ? ScenePicture::kBodies
               : SceneShowsGraph() ? static_cast<ScenePicture>(static_cast<int>(mode.scene) + 1)
                                   : ScenePicture::kThirdLawGraph;
  // The scene area is cleared both ways: the graph is drawn over black, and the bodies
  // come back without the trails that lay there before.
  WipeSceneArea();
  if (SceneShowsBodies()) {
    RequestFullObjectPanel();
  } else {
    DrawGraphPicture();
  }
}

void SaveGraphFile() {
  if (!SceneShowsGraph()) return;
  BuildFigureOf(mode.scene);
  const std::size_t length = WriteFigureSvg(MomentWords().View(), svgBuffer, sizeof svgBuffer);
  FileName name;
  if (length == 0 || !PlatformSaveFile("svg", std::string_view(svgBuffer, length), name)) {
    SayFileFailed();
    return;
  }
  SayFileLine(TextName::kGraphFileWritten, name);
}
