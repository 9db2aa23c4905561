#pragma once
// A Sun at rest and one planet whose integration steps trace a circle, for the swept-area
// test.
#include <cmath>

#include "kepler/kepler_state.h"
#include "kepler/swept_area.h"
#include "panels/panel_fixture.h"
#include "sim/body_table.h"
#include "sim/sim_settings.h"
#include "view/view_settings.h"

class SweptAreaTest : public PanelTest {
 protected:
  static constexpr uint8_t kColour = 12;

  // The Sun at the origin and a 1 kg planet at radius au, one step after its start. The
  // semi-implicit Euler step (kick, then drift) keeps a body on the corners of a regular polygon of
  // radius r when each corner turns by theta with 2 - 2 cos(theta) = G M dt^2 / r^3 and the body
  // starts with the velocity that led it from the corner before: (r (1 - cos theta), r sin theta)
  // / dt. The Sun's pull from 1 kg moves it by far less than a metre.
  void CircularOrbit(Real au) {
    AddBody(Cp437("Sonne"), 0, 1.985e30, 0, 14, 16);
    radius = Real(au * units.astroUnit);
    const long double gm = static_cast<long double>(sim.gravConst) * table.bodies[1].mass;
    const long double dt = sim.timeStep;
    theta = std::acos(1 - gm * dt * dt / (2 * std::pow(static_cast<long double>(radius), 3)));
    AddBody(Cp437("Planet"), radius, 1, 0, kColour, 4);
    table.bodies[2].velocity = {Real(radius * (1 - std::cos(theta)) / dt),
                                Real(radius * std::sin(theta) / dt), 0};
    view.selectedBody = 2;
    SnapshotAndIntegrate();
  }

  // A simulation step while the test runs, without the scene.
  void Pass() {
    KeplerStep();
    SnapshotAndIntegrate();
  }

  // The panel's row n.
  std::string PanelRow(int row, int column, int cells) const {
    return ReadFramebufferText(435 + column * 8, 290 + row * 11, cells);
  }

  Real radius = 0;
  long double theta = 0;  // radians turned per step
};
