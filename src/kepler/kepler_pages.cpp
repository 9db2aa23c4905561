/*
 * Opens the page, then hands its rows to the chosen law's drawing function; in any other activity
 * or page it returns before drawing.
 */
#include "kepler/kepler_pages.h"

#include "kepler/orbit_picture.h"
#include "kepler/periods.h"
#include "panels/control_page.h"
#include "screen/program_mode.h"
#include "view/view_settings.h"

void DrawControlPage() {
  if (mode.activity != Activity::kNormal) return;
  if (mode.page != ControlPage::kFirstLaw && mode.page != ControlPage::kThirdLaw) return;
  BeginPage();
  if (mode.page == ControlPage::kFirstLaw) {
    DrawFirstLawPage();
  } else {
    DrawThirdLawPage();
  }
}
