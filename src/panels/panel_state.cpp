// The records of the panels' state, zero before the start like every global.
#include "panels/control_page.h"
#include "panels/date_line.h"
#include "panels/object_panel.h"
#include "panels/panel_metrics.h"

PanelMetrics metrics;
DateLineState dateLine;
ObjectPanelState objectPanel;
ControlPageState pages;
