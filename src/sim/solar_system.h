#pragma once
// The built-in solar system: the Sun, up to fourteen planets and minor planets from
// their orbital elements, and the Moon.
#include <cstdint>

#include "base/real.h"
#include "base/text.h"
#include "texts/text_names.h"

// The units of the planet table, set by DefineUnits.
struct SolarUnits {
  Real astroUnit = 0;        // one astronomical unit, 149.6e9 m (the real sky: 149 597 870 700 m)
  Real earthMass = 0;        // 5.975e24 kg
  Real minorPlanetMass = 0;  // 1e20 kg, the mass of each minor planet

  bool operator==(const SolarUnits&) const = default;
};

extern SolarUnits units;

constexpr int16_t kPlanetTableRows = 14;

// How a body of the built-in system is shown: its name, its colour and its disc.
struct BodyLook {
  TextName name;
  uint8_t colour;      // palette index
  uint8_t drawRadius;  // pixels
};

inline constexpr BodyLook kSunLook{TextName::kBodySun, 14, 16};
inline constexpr BodyLook kMoonLook{TextName::kBodyMoon, 6, 2};
inline constexpr BodyLook kHalleyLook{TextName::kBodyHalley, 15, 1};  // white: no planet has it

// The look of row k (1..14) of the planet table.
BodyLook PlanetLook(int16_t k);

// Fills the empty body table: the Sun, planets 1..planetCount of the planet table (a
// count past 14 adds no more), the nine major planets carried to their starting
// longitudes, and the Moon beside the Earth when there is one; with sim.comet Halley's
// comet last, and then at most 13 planets, so that all fit in sixteen slots.
void BuildSolarSystem();

// Appends Halley's comet (2.2e14 kg) at its place and velocity of the calendar's start
// about bodies[1], from its published elements.
void AddComet();

// astroUnit, earthMass and minorPlanetMass, each formed through Power.
void DefineUnits();

// AddPlanet with row k (1..14) of the planet table; needs the units.
void AddPlanetFromTable(int16_t k);

// Appends a body at the perihelion of its Kepler ellipse about the origin. a in metres,
// period in years, the longitudes of perihelion and node and the inclination in degrees.
void AddPlanet(const Text& name, Real mass, Real a, Real e, Real period, Real perihelionLongitude,
               Real nodeLongitude, Real inclination, uint8_t colour, uint8_t drawRadius);

// Carries the last body of that name along its orbit, under the Sun's (bodies[1])
// attraction alone, until its bearing passes target. The step starts at timeStep (86400 s
// when timeStep is not positive) and doubles while the bearing changes by less than 0.1
// degrees. The body stops where it is after 100000 steps, or once its bearing is no longer
// a number. A name without a body does nothing.
void MoveToLongitude(const Text& name, Real target);

// Appends a body distance metres beyond the last body named parentName, on the line from
// the origin through it, moving in the parent's direction with speed added to the
// parent's speed. Without such a parent nothing is added.
void AddSatellite(const Text& parentName, const Text& name, Real distance, Real mass, Real speed,
                  uint8_t colour, uint8_t drawRadius);

// Direction of body k from the Sun (bodies[1]) in the x-y plane, degrees in 0..360, from
// +y towards +x: the set-up's placement and the object panel's longitude.
Real Bearing(int16_t k);
