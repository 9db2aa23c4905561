#include "sim/solar_system.h"

#include <cmath>

#include "base/vector.h"
#include "screen/console.h"
#include "sim/body_table.h"
#include "sim/comet.h"
#include "sim/gravity.h"
#include "sim/sim_settings.h"
#include "texts/catalogue.h"

namespace {

// Mass and semi-major axis are the Real products unit x factor, the factors being
// extended constants; the other elements are Reals as they stand.
struct PlanetRow {
  TextName name;
  const Real* massUnit;
  Ext massFactor;
  Ext axisFactor;  // astronomical units
  Real eccentricity;
  Real period;               // years
  Real perihelionLongitude;  // degrees
  Real nodeLongitude;        // degrees
  Real inclination;          // degrees
  uint8_t colour;
  uint8_t drawRadius;
};

constexpr PlanetRow kPlanetTable[kPlanetTableRows] = {
    {TextName::kBodyMercury, &units.earthMass, 0.053L, 0.39L, 0.2056, 0.24, 77.066, 48.035, 7.004,
     2, 3},
    {TextName::kBodyVenus, &units.earthMass, 0.815L, 0.72L, 0.0068, 0.62, 131.219, 76.434, 3.394, 7,
     7},
    {TextName::kBodyEarth, &units.earthMass, 1.0L, 1.0L, 0.0167, 1, 102.51, 0, 0, 9, 7},
    {TextName::kBodyMars, &units.earthMass, 0.107L, 1.52L, 0.0934, 1.88, 335.598, 49.364, 1.85, 12,
     4},
    {TextName::kBodyJupiter, &units.earthMass, 318.0L, 5.2L, 0.0484, 11.86, 13.946, 100.188, 1.306,
     11, 13},
    {TextName::kBodySaturn, &units.earthMass, 95.22L, 9.54L, 0.0557, 29.46, 91.712, 113.463, 2.489,
     7, 11},
    {TextName::kBodyUranus, &units.earthMass, 14.55L, 19.18L, 0.0471, 84.02, 169.594, 73.893, 0.773,
     10, 5},
    {TextName::kBodyNeptune, &units.earthMass, 17.23L, 30.06L, 0.0087, 164.78, 36.874, 131.59,
     1.771, 13, 5},
    {TextName::kBodyPluto, &units.earthMass, 0.9L, 39.44L, 0.247, 248.4, 223.223, 109.988, 17.144,
     9, 3},
    {TextName::kBodyCeres, &units.minorPlanetMass, 1.0L, 2.766L, 0.079, 4.6016, 150, 80, 10.6, 7,
     2},
    {TextName::kBodyPallas, &units.minorPlanetMass, 1.0L, 2.769L, 0.237, 4.6074, 123, 173, 34.8, 13,
     2},
    {TextName::kBodyJuno, &units.minorPlanetMass, 1.0L, 2.668L, 0.257, 4.3581, 57, 170, 13.6, 12,
     2},
    {TextName::kBodyVesta, &units.minorPlanetMass, 1.0L, 2.362L, 0.089, 3.6304, 254, 104, 7.1, 10,
     2},
    {TextName::kBodyHebe, &units.minorPlanetMass, 1.0L, 2.426L, 0.203, 3.7792, 17, 139, 14.8, 11,
     2},
};

// The heliocentric longitudes at which the major planets start; the minor planets stay
// at their perihelia.
struct StartLongitude {
  TextName name;
  Real target;  // degrees
};

constexpr StartLongitude kStartLongitudes[] = {
    {TextName::kBodyMercury, 266.683}, {TextName::kBodyVenus, 288},
    {TextName::kBodyEarth, 86.693},    {TextName::kBodyMars, 233.53},
    {TextName::kBodyJupiter, 353.23},  {TextName::kBodySaturn, 105.116},
    {TextName::kBodyUranus, 208.883},  {TextName::kBodyNeptune, 249.45},
    {TextName::kBodyPluto, 187.225},
};

// The placement's step when timeStep cannot carry a body forwards (0, negative, NaN).
constexpr Real kFallbackPlacementStep = 86400;
// A placement that has not passed its target after this many steps has been thrown off
// its orbit; it stops there.
constexpr int32_t kMaxPlacementSteps = 100000;

int16_t LastBodyNamed(const Text& name) {
  for (int16_t k = table.bodyCount; k >= 1; --k) {
    if (table.bodies[k].name == name) return k;
  }
  return 0;
}

// Turns a vector given in the orbit's own frame (x towards the ascending node, y in the
// orbital plane, no z) into the simulation frame: by the argument of perihelion
// omega = perihelion longitude - node longitude in the plane, by the inclination about
// the line of nodes, then by the node longitude about z. Each product pair is summed as
// written, in Ext, and rounded where stored.
void OrientToOrbit(Vec3& vec, Real perihelionLongitude, Real nodeLongitude, Real inclination) {
  const Real omega = Real(Ext(perihelionLongitude) - nodeLongitude);
  const Real x = vec.x;
  const Real y = vec.y;
  const Real u = Real(Ext(x) * std::cos(Ext(omega)) + Ext(y) * std::sin(Ext(omega)));
  const Real v = Real(-Ext(x) * std::sin(Ext(omega)) + Ext(y) * std::cos(Ext(omega)));
  const Real w = 0;
  vec.x = Real(Ext(u) * std::cos(Ext(inclination)) + Ext(w) * std::sin(Ext(inclination)));
  vec.z = Real(-Ext(u) * std::sin(Ext(inclination)) + Ext(w) * std::cos(Ext(inclination)));
  const Real x1 = vec.x;
  vec.x = Real(Ext(x1) * std::cos(Ext(nodeLongitude)) + Ext(v) * std::sin(Ext(nodeLongitude)));
  vec.y = Real(-Ext(x1) * std::sin(Ext(nodeLongitude)) + Ext(v) * std::cos(Ext(nodeLongitude)));
}

// One placement step under the Sun's attraction alone; the Sun does not move.
void StepAroundSun(Body& body, const Body& sun, Real dt) {
  const Real dx = Real(Ext(sun.position.x) - body.position.x);
  const Real dy = Real(Ext(sun.position.y) - body.position.y);
  const Real dz = Real(Ext(sun.position.z) - body.position.z);
  const Real r = Real(std::sqrt(Ext(dx) * dx + Ext(dy) * dy + Ext(dz) * dz));
  if (r > 0) {
    const Real f = Real(Ext(sim.gravConst) * body.mass / (Ext(r) * r) * sun.mass);
    body.force = {Real(Ext(f) * dx / r), Real(Ext(f) * dy / r), Real(Ext(f) * dz / r)};
  }
  KickBody(body, dt);
  DriftBody(body, dt);
}

}  // namespace

void DefineUnits() {
  units.astroUnit = Real(Ext(Power(10, 9)) * 149.6L);
  units.earthMass = Real(Ext(Power(10, 24)) * 5.975L);
  units.minorPlanetMass = Power(10, 20);
}

void AddPlanetFromTable(int16_t k) {
  if (k < 1 || k > kPlanetTableRows) return;
  const PlanetRow& row = kPlanetTable[k - 1];
  AddPlanet(Cp437(Say(row.name)), Real(Ext(*row.massUnit) * row.massFactor),
            Real(Ext(units.astroUnit) * row.axisFactor), row.eccentricity, row.period,
            row.perihelionLongitude, row.nodeLongitude, row.inclination, row.colour,
            row.drawRadius);
}

BodyLook PlanetLook(int16_t k) {
  const PlanetRow& row = kPlanetTable[k - 1];
  return {row.name, row.colour, row.drawRadius};
}

void BuildSolarSystem() {
  DefineUnits();
  AddBody(Cp437(Say(kSunLook.name)), 0, Real(Ext(Power(10, 30)) * 1.985L), 0, kSunLook.colour,
          kSunLook.drawRadius);
  // With the comet the table's sixteen slots hold one planet less: the last minor planet
  // gives way, the Moon stays.
  const int16_t rows = sim.comet ? kPlanetTableRows - 1 : kPlanetTableRows;
  for (int16_t k = 1; k <= sim.planetCount && k <= rows; ++k) AddPlanetFromTable(k);
  ConsoleWriteLine(Cp437(Say(TextName::kSettingUpPlanets)));
  for (const StartLongitude& start : kStartLongitudes) {
    MoveToLongitude(Cp437(Say(start.name)), start.target);
  }
  AddSatellite(Cp437(Say(TextName::kBodyEarth)), Cp437(Say(kMoonLook.name)),
               Real(Ext(Power(10, 8)) * 3.844L), Real(Ext(Power(10, 22)) * 7.35L), 1023.97,
               kMoonLook.colour, kMoonLook.drawRadius);
  if (sim.comet) AddComet();
}

void AddComet() {
  const Body& sun = table.bodies[1];
  const Real mass = Real(Ext(Power(10, 14)) * 2.2L);
  // The two-body problem's mu, so that the comet follows the published ellipse about the
  // program's Sun.
  const Real mu = Real(Ext(sim.gravConst) * (Ext(sun.mass) + mass));
  const OrbitState start = HalleyAtStart(mu, units.astroUnit);
  ++table.bodyCount;
  Body& body = table.bodies[table.bodyCount];
  body.name = Cp437(Say(kHalleyLook.name));
  body.mass = mass;
  body.position = {Real(Ext(sun.position.x) + start.position.x),
                   Real(Ext(sun.position.y) + start.position.y),
                   Real(Ext(sun.position.z) + start.position.z)};
  body.velocity = {Real(Ext(sun.velocity.x) + start.velocity.x),
                   Real(Ext(sun.velocity.y) + start.velocity.y),
                   Real(Ext(sun.velocity.z) + start.velocity.z)};
  body.colour = kHalleyLook.colour;
  body.drawRadius = kHalleyLook.drawRadius;
}

void AddPlanet(const Text& name, Real mass, Real a, Real e, Real period, Real perihelionLongitude,
               Real nodeLongitude, Real inclination, uint8_t colour, uint8_t drawRadius) {
  const Real t1 = 1;  // one second
  // Years of 365.25 days, stretched by 1.00206: not a unit but a tuning of the start
  // speeds, which the longer period lowers by the same factor. With it the Earth, whose
  // year the calendar counts, comes round the Sun in 365 one-day steps (368 without); the
  // program's G and solar mass alone, T = 2 pi sqrt(a^3 / GM), would ask for 1.00122.
  const Real periodSeconds = Real(Ext(period) * 365.25L * 24 * 60 * 60 * 1.00206L);
  const Real perihelionAngle = Real(Ext(perihelionLongitude) / 180 * kPi);
  const Real nodeAngle = Real(Ext(nodeLongitude) / 180 * kPi);
  // The inclination enters with its sign inverted.
  const Real tilt = Real(-Ext(inclination) / 180 * kPi);
  const Real c = Real(Ext(e) * a);                                  // centre to focus
  const Real b = Real(std::sqrt(Ext(a) * a - Ext(c) * c));          // semi-minor axis
  const Real area = Real(Ext(a) * kPi * b);                         // of the whole ellipse
  const Real areaPerSecond = Real(Ext(t1) * area / periodSeconds);  // Kepler's second law
  // The way travelled in the first second after perihelion: the height of the triangle
  // of that area whose base is the perihelion distance a - c.
  const Real s = Real(Ext(areaPerSecond) * 2 / (Ext(a) - c));
  // On the ellipse centred at the origin with semi-axes a (x) and b (y), the x of the
  // point whose y is s; then the chord from the vertex (a, 0) to that point.
  const Real chordX = Real(std::sqrt(Ext(a) * a - (Ext(s) * s) * (Ext(a) * a) / (Ext(b) * b)));
  const Real chord = Real(std::sqrt((Ext(chordX) - a) * (Ext(chordX) - a) + Ext(s) * s));

  ++table.bodyCount;
  Body& body = table.bodies[table.bodyCount];
  body.name = name;
  body.mass = mass;
  body.position.x = 0;
  body.position.y = Real(Ext(a) - c);  // the perihelion distance
  OrientToOrbit(body.position, perihelionAngle, nodeAngle, tilt);
  body.velocity.x = Real(Ext(chord) / t1);
  body.velocity.y = 0;
  OrientToOrbit(body.velocity, perihelionAngle, nodeAngle, tilt);
  body.colour = colour;
  body.drawRadius = drawRadius;
}

void MoveToLongitude(const Text& name, Real target) {
  const int16_t k = LastBodyNamed(name);
  if (k == 0) return;
  Body& body = table.bodies[k];
  const Body& sun = table.bodies[1];
  Real dt = sim.timeStep > 0 ? sim.timeStep : kFallbackPlacementStep;
  Real bearing = Bearing(k);
  for (int32_t step = 0; step < kMaxPlacementSteps; ++step) {
    StepAroundSun(body, sun, dt);
    const Real previousBearing = bearing;
    bearing = Bearing(k);
    if (!std::isfinite(bearing)) return;
    if (std::fabs(Ext(previousBearing) - bearing) < 0.1L) dt = Real(Ext(dt) * 2);
    if (previousBearing < target && target < bearing) return;
  }
}

void AddSatellite(const Text& parentName, const Text& name, Real distance, Real mass, Real speed,
                  uint8_t colour, uint8_t drawRadius) {
  const int16_t p = LastBodyNamed(parentName);
  if (p == 0) return;
  const Vec3 where = table.bodies[p].position;
  const Vec3 motion = table.bodies[p].velocity;
  ++table.bodyCount;
  Body& body = table.bodies[table.bodyCount];
  body.name = name;
  body.mass = mass;
  const Real d =
      Real(std::sqrt(Ext(where.x) * where.x + Ext(where.y) * where.y + Ext(where.z) * where.z));
  const Real f = Real((Ext(distance) + d) / d);
  body.position = {Real(Ext(where.x) * f), Real(Ext(where.y) * f), Real(Ext(where.z) * f)};
  const Real s = Real(
      std::sqrt(Ext(motion.x) * motion.x + Ext(motion.y) * motion.y + Ext(motion.z) * motion.z));
  const Real g = Real((Ext(speed) + s) / s);
  body.velocity = {Real(Ext(motion.x) * g), Real(Ext(motion.y) * g), Real(Ext(motion.z) * g)};
  body.colour = colour;
  body.drawRadius = drawRadius;
}

// Measured from +y towards +x: the angle from the y axis is atan(|px| / |py|), then placed
// in its quadrant.
Real Bearing(int16_t k) {
  const Real px = Real(Ext(table.bodies[k].position.x) - table.bodies[1].position.x);
  const Real py = Real(Ext(table.bodies[k].position.y) - table.bodies[1].position.y);
  if (py == 0) {
    if (px > 0) return 90;
    if (px < 0) return 270;
    return 0;
  }
  Real beta = Real(std::atan(std::fabs(Ext(px)) / std::fabs(Ext(py))) / kPi * 180);
  if (px > 0 && py < 0)
    beta = Real((90 - Ext(beta)) + 90);
  else if (px < 0 && py < 0)
    beta = Real(Ext(beta) + 180);
  else if (px < 0 && py > 0)
    beta = Real((90 - Ext(beta)) + 270);
  else if (px == 0 && py < 0)
    beta = 180;
  return beta;
}
