// Placeholder so that the program links while the scene is being built.
#include "view/scene.h"

void DrawScene() {}
void CentreOnSelected() {}
void RecycleAsteroids() {}
