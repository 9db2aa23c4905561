/*
 * Draws the sky page that mode.page names; on another page or outside normal activity it returns
 * before BeginPage.
 */
#include "planetarium/sky_pages.h"

#include "panels/control_page.h"
#include "screen/program_mode.h"

void DrawSkyPage() {
  if (mode.activity != Activity::kNormal) return;
  if (mode.page != ControlPage::kFromEarth && mode.page != ControlPage::kFromPlace) return;
  BeginPage();
  if (mode.page == ControlPage::kFromEarth) {
    DrawFromEarthPage();
  } else {
    DrawFromPlacePage();
  }
}
