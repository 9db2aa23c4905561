#include "sim/real_sky.h"

#include <cmath>

#include "screen/console.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/ecliptic_frame.h"
#include "sim/sim_settings.h"
#include "sim/sky_table.h"
#include "sim/solar_system.h"
#include "sim/symplectic_step.h"
#include "texts/catalogue.h"

namespace {

constexpr Real kStartSubstep = kSecondsPerDay / 4;

// Each body takes the table's row of its name. The planets' rows are checked by the tests,
// which walk the planet table and the table's rows together.
static_assert(SkyRowOf(kSunLook.name) >= 0 && SkyRowOf(kMoonLook.name) >= 0 &&
                  SkyRowOf(kHalleyLook.name) >= 0,
              "the Sun, the Moon and Halley's comet each have their row of the table");

// The planets whose pull matters to the others (Mercury ... Pluto): they take part in
// the start's integration also when they are not shown.
constexpr int16_t kWeightyPlanets = 9;

// The table's epoch nearest to the Julian date jd.
int NearestEpoch(Ext jd) {
  int best = 0;
  for (int e = 1; e < kSkyEpochCount; ++e) {
    if (std::fabs(kSkyEpochs[e] - jd) < std::fabs(kSkyEpochs[best] - jd)) best = e;
  }
  return best;
}

// Appends the body of that look at epoch, from the table's row of its name, in the scene's
// frame (sim/ecliptic_frame.h), so that the object panel's bearing from +y towards +x is
// the ecliptic longitude.
void AddSkyBody(const BodyLook& look, int epoch) {
  const int row = SkyRowOf(look.name);
  const SkyState& state = kSkyStates[epoch][row];
  ++table.bodyCount;
  Body& body = table.bodies[table.bodyCount];
  body.name = Cp437(Say(look.name));
  body.mass = Real(Ext(kSkyGM[row]) / kSkyGravConst);
  body.position = SceneOfEcliptic({state.position[0], state.position[1], state.position[2]});
  body.velocity = SceneOfEcliptic({state.velocity[0], state.velocity[1], state.velocity[2]});
  body.force = {};
  body.colour = look.colour;
  body.drawRadius = look.drawRadius;
}

}  // namespace

bool IsSkyDate(CivilDate day) {
  if (!IsGregorianDate(day)) return false;
  const int32_t number = JulianDayNumber(day);
  return number >= JulianDayNumber(kFirstSkyDate) && number <= JulianDayNumber(kLastSkyDate);
}

void BuildRealSky(CivilDate day) {
  sim.gravConst = kSkyGravConst;
  sim.stepRoutine = SymplecticStep;
  sim.velocityLag = 0;  // place and velocity at one moment
  sim.figuresFrame = EclipticOfScene;
  units.astroUnit = kSkyAstroUnit;

  // The same bodies as the built-in set-up shows, and the weighty planets besides; shown
  // says which stay.
  const int16_t rows = sim.comet ? kPlanetTableRows - 1 : kPlanetTableRows;
  const int16_t shownPlanets = sim.planetCount < rows ? sim.planetCount : rows;
  const int16_t planets = shownPlanets > kWeightyPlanets ? shownPlanets : kWeightyPlanets;
  const Ext jd = Ext(JulianDayNumber(day)) - 0.5L + Ext(sim.skySecond) / kSecondsPerDay;
  const int epoch = NearestEpoch(jd);
  bool shown[kMaxBodies + 1] = {};

  ConsoleWriteLine(Cp437(Say(TextName::kSettingUpPlanets)));
  AddSkyBody(kSunLook, epoch);
  shown[table.bodyCount] = true;
  for (int16_t k = 1; k <= planets; ++k) {
    AddSkyBody(PlanetLook(k), epoch);
    shown[table.bodyCount] = k <= shownPlanets;
  }
  AddSkyBody(kMoonLook, epoch);
  shown[table.bodyCount] = shownPlanets >= 3;  // beside the Earth
  if (sim.comet) {
    AddSkyBody(kHalleyLook, epoch);
    shown[table.bodyCount] = true;
  }

  // In substeps of a quarter day, half the running step's: over the 2.5 years to the
  // middle between two epochs the Moon drifts 0.04 degrees from the truth at half a day,
  // 0.011 at a quarter; the rest is mostly the Earth's oblateness, which point masses
  // leave out, so shorter substeps would only lengthen the start. One substep a call, as
  // one call for the whole way would stretch its substeps (kMaxSubsteps).
  // A time of day between the quarters is reached by one shorter substep at the end.
  const Ext seconds = (jd - kSkyEpochs[epoch]) * kSecondsPerDay;
  const int32_t quarters = RoundToInt32Saturated(seconds / kStartSubstep);
  const Real quarter = Real(quarters < 0 ? -kStartSubstep : kStartSubstep);
  for (int32_t q = 0; q < (quarters < 0 ? -quarters : quarters); ++q) AdvanceSymplectic(quarter);
  const Real rest = Real(seconds - Ext(quarters) * kStartSubstep);
  if (std::abs(rest) >= 0.5) AdvanceSymplectic(rest);

  // The bodies not shown leave; the others keep their order.
  int16_t kept = 0;
  for (int16_t i = 1; i <= table.bodyCount; ++i) {
    if (!shown[i]) continue;
    ++kept;
    if (kept != i) table.bodies[kept] = table.bodies[i];
  }
  for (int16_t i = kept + 1; i <= table.bodyCount; ++i) table.bodies[i] = Body{};
  table.bodyCount = kept;

  date = CalendarStart(day, sim.skySecond);  // with the century rule
}
