#pragma once
// The real sky's committed table: barycentric states of the Sun, the planets, Pluto, the
// Moon, five minor planets and Halley's comet at every fifth new year from 1900 to 2100,
// written by tools/sky_table (its README names the sources and how to run it). Frame: the
// ecliptic and equinox of J2000, x towards the equinox, z to the ecliptic's north pole
// (DE405's equator turned by the obliquity 84381.448"). Time: TDB.
#include "base/real.h"
#include "texts/text_names.h"

// The rows, in the table's order.
// BEGIN rows (written by tools/sky_table/row_constants.py from bodies.NAMES)
inline constexpr int kSkyRowSun = 0;
inline constexpr int kSkyRowMercury = 1;
inline constexpr int kSkyRowVenus = 2;
inline constexpr int kSkyRowEarth = 3;
inline constexpr int kSkyRowMoon = 4;
inline constexpr int kSkyRowMars = 5;
// The planets from Jupiter on: their systems' barycentres, as DE405 gives them.
inline constexpr int kSkyRowJupiter = 6;
inline constexpr int kSkyRowSaturn = 7;
inline constexpr int kSkyRowUranus = 8;
inline constexpr int kSkyRowNeptune = 9;
// The Pluto-Charon barycentre.
inline constexpr int kSkyRowPluto = 10;
inline constexpr int kSkyRowCeres = 11;
inline constexpr int kSkyRowPallas = 12;
inline constexpr int kSkyRowJuno = 13;
inline constexpr int kSkyRowVesta = 14;
inline constexpr int kSkyRowHebe = 15;
inline constexpr int kSkyRowHalley = 16;
inline constexpr int kSkyBodyCount = 17;
// The program's name of each row's body.
inline constexpr TextName kSkyRowName[kSkyBodyCount] = {
    TextName::kBodySun,      // kSkyRowSun
    TextName::kBodyMercury,  // kSkyRowMercury
    TextName::kBodyVenus,    // kSkyRowVenus
    TextName::kBodyEarth,    // kSkyRowEarth
    TextName::kBodyMoon,     // kSkyRowMoon
    TextName::kBodyMars,     // kSkyRowMars
    TextName::kBodyJupiter,  // kSkyRowJupiter
    TextName::kBodySaturn,   // kSkyRowSaturn
    TextName::kBodyUranus,   // kSkyRowUranus
    TextName::kBodyNeptune,  // kSkyRowNeptune
    TextName::kBodyPluto,    // kSkyRowPluto
    TextName::kBodyCeres,    // kSkyRowCeres
    TextName::kBodyPallas,   // kSkyRowPallas
    TextName::kBodyJuno,     // kSkyRowJuno
    TextName::kBodyVesta,    // kSkyRowVesta
    TextName::kBodyHebe,     // kSkyRowHebe
    TextName::kBodyHalley,   // kSkyRowHalley
};
// END rows

// The row of the body of that name; -1 for a body the table has no row of.
constexpr int SkyRowOf(TextName name) {
  for (int row = 0; row < kSkyBodyCount; ++row) {
    if (kSkyRowName[row] == name) return row;
  }
  return -1;
}

// 1900-01-01, 1905-01-01, ... 2100-01-01.
inline constexpr int kSkyEpochCount = 41;

// A body's barycentric state at one epoch.
struct SkyState {
  Real position[3];  // m
  Real velocity[3];  // m/s
};

// GM of each row, m^3/s^2: DE405's (the Earth and the Moon split by its EMRAT), converted
// from AU^3/day^2 with its own AU of 149 597 870.691 km; Juno, Hebe and Halley from their
// masses times G = 6.674 30e-11.
extern const Real kSkyGM[kSkyBodyCount];

// The epochs, Julian days TDB (0h of each new year).
extern const Real kSkyEpochs[kSkyEpochCount];

// kSkyStates[epoch][row].
extern const SkyState kSkyStates[kSkyEpochCount][kSkyBodyCount];

// The span of the ephemeris, Julian days TDB: the planets, the Earth, the Moon and the Sun at
// the epochs inside it are DE405's own; outside it they are integrated from its ends.
extern const Real kSkyEphemerisFirstDay;
extern const Real kSkyEphemerisLastDay;
