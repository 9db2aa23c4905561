// Placeholder so that the program links while the object panel is being built.
#include "panels/object_panel.h"

int16_t longestNameLength = 0;

void ObjectPanel() {}
