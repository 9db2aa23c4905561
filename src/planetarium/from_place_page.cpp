#include <cmath>

#include "base/format_real.h"
#include "base/text.h"
#include "panels/control_page.h"
#include "planetarium/place.h"
#include "planetarium/sky_figures.h"
#include "planetarium/sky_pages.h"
#include "screen/palette.h"
#include "sim/body_table.h"
#include "sim/sim_settings.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

Text Say437(TextName name) { return Cp437(Say(name)); }

void Row(int16_t row, const Text& text) { PageRow(row, text, kWhite); }

// "52.52° N 13.40° O"
Text PlaceText() {
  return Degrees(std::fabs(place.latitude), 2)
      .Append(Say437(place.latitude < 0 ? TextName::kPlaceSouth : TextName::kPlaceNorth))
      .Append(' ')
      .Append(Degrees(std::fabs(place.longitude), 2))
      .Append(Say437(place.longitude < 0 ? TextName::kPlaceWest : TextName::kPlaceEast));
}

}  // namespace

void DrawFromPlacePage() {
  const int16_t i = view.selectedBody;
  const Text name = i >= 1 && i <= table.bodyCount ? table.bodies[i].name : Text{};
  Row(0, Say437(TextName::kPlaceTitle).Append(name));
  PageCommandRow(ControlPage::kFromPlace, kSkyPageTabRow);
  PageCommandRow(ControlPage::kFromPlace, kSkyPageERow + 1);
  if (sim.skyDate.year == 0) {
    Row(1, Say437(TextName::kPlaceRealSkyOnly));
    Row(2, Say437(TextName::kPlaceRealSkyOnlyMore));
    return;
  }
  if (!place.given) {
    Row(1, Say437(TextName::kPlaceNone));
    Row(2, Say437(TextName::kPlaceNoneMore));
    return;
  }
  Row(1, PlaceText());
}
