#include "kepler/kepler_pages.h"

#include "kepler/kepler_state.h"
#include "kepler/orbit_picture.h"
#include "kepler/periods.h"
#include "panels/control_page.h"
#include "view/view_settings.h"

void DrawControlPage() {
  if (view.demoMode || kepler.keplerActive || pages.current == ControlPage::kLegend) return;
  BeginPage();
  if (pages.current == ControlPage::kFirstLaw) {
    DrawFirstLawPage();
  } else {
    DrawThirdLawPage();
  }
}
