// The records of the view's state, zero before the start like every global.
#include "view/scene.h"
#include "view/view_caches.h"
#include "view/view_settings.h"

ViewSettings view;
SceneErasures erasures;
ProjectionCache projectionCache;
HorizonShapeCache horizonShapeCache;
