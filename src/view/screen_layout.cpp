/*
 * Both viewports start at (0, 0), so switching between them shifts no coordinates.
 */
#include "view/screen_layout.h"

#include "screen/graphics.h"

void ClipToSceneArea() { SetClipViewport(0, 0, kSceneRight, kSceneBottom, true); }

void ClipToWholeScreen() { SetClipViewport(0, 0, ScreenMaxX(), ScreenMaxY(), true); }
