/*
 * Turns a text key into its fixed German wording through a single switch, with no state. The views
 * returned point at string literals, so they stay valid for the whole run.
 */
#pragma once
// Temporary: the pages' German texts until the catalogue lands.
#include <string_view>

// The order carries no meaning, since Say picks by name; a new key needs its own case there or it
// reads as empty.
enum class Txt {
  kLegendKepler,
  kFirstLawTitle,
  kFirstLawOrbitOf,
  kFirstLawChangeBody,
  kFirstLawNextPage,
  kFirstLawSelectOther,
  kFirstLawSelectOtherMore,
  kFirstLawSemiMajor,
  kFirstLawSemiMinor,
  kFirstLawEccentricity,
  kFirstLawPerihelion,
  kFirstLawAphelion,
  kFirstLawPeriod,
  kFirstLawHyperbola,
  kFirstLawParabola,
  kFirstLawOpenMore,
  kThirdLawTitle,
  kThirdLawHeader,
  kThirdLawBackToLegend,
  kUnitAu,
  kUnitYears,
};

inline std::string_view Say(Txt name) {
  switch (name) {
    case Txt::kLegendKepler: return "Kepler 1+3";
    case Txt::kFirstLawTitle: return "1. Keplersches Gesetz";
    case Txt::kFirstLawOrbitOf: return "Bahn von ";
    case Txt::kFirstLawChangeBody: return "anderer Körper";
    case Txt::kFirstLawNextPage: return "Umlaufzeiten";
    // One sentence over two keys: "Brenn-" breaks the word that "punkt" ends, so the two change
    // together.
    case Txt::kFirstLawSelectOther: return "Die Sonne ist der Brenn-";
    case Txt::kFirstLawSelectOtherMore: return "punkt: anderen wählen.";
    // This label and the next five are padded to 12 characters, which keeps their equals signs in
    // one column.
    case Txt::kFirstLawSemiMajor: return "Halbachse a=";
    case Txt::kFirstLawSemiMinor: return "Halbachse b=";
    case Txt::kFirstLawEccentricity: return "Exzentriz.e=";
    case Txt::kFirstLawPerihelion: return "Perihel   q=";
    case Txt::kFirstLawAphelion: return "Aphel     Q=";
    case Txt::kFirstLawPeriod: return "Umlauf    T=";
    // The hyperbola and parabola lines both break off here and share kFirstLawOpenMore as their
    // ending.
    case Txt::kFirstLawHyperbola: return "Hyperbelbahn: der Körper";
    case Txt::kFirstLawParabola: return "Parabelbahn: der Körper";
    case Txt::kFirstLawOpenMore: return "kommt nicht wieder.";
    case Txt::kThirdLawTitle: return "3. Gesetz (AE, Jahre)";
    case Txt::kThirdLawHeader: return "            a    T  T²/a^3";
    case Txt::kThirdLawBackToLegend: return "Legende";
    case Txt::kUnitAu: return " AE";
    case Txt::kUnitYears: return " Jahre";
  }
  return "";
}
