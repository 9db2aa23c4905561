// Placeholder so that the program links while the control panel is being built.
#include "panels/control_panel.h"

void ControlPanel() {}
