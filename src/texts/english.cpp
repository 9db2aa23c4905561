// English: short and plain, each text within the room its German one has.
#include "texts/catalogue.h"

// clang-format off
constexpr Catalogue kEnglishTexts = [] {
  Catalogue t;

  t[Txt::kProgramName] = "Umlaufwerk";
  t[Txt::kPlanetPrompt] = "Planet count (1-14) : ";
  t[Txt::kSettingUpPlanets] = "One moment please, setting up the planets ...";

  t[Txt::kUsageSummary] = "Umlaufwerk: the Sun, the planets and the Moon under their mutual gravity.";
  t[Txt::kUsageCall] = "Usage: umlaufwerk [word ...]";
  t[Txt::kUsageDemo] = "  demo          demonstration in the whole window, with asteroids";
  t[Txt::kUsageAsteroids] = "  asteroid=N    asteroids at the start of the demonstration (else 10)";
  t[Txt::kUsageSpeed] = "  speed=X       time step X times 2 hours (without the word 1 day)";
  t[Txt::kUsagePlanets] = "  planet=N      number of planets, 1 to 14 (without the word it asks)";
  t[Txt::kUsageFps] = "  fps=N         steps per second (else 60; 0: as fast as possible)";
  t[Txt::kUsageLanguage] = "  lang=de|en    language: German or English (else the system's)";
  t[Txt::kUsageHelp] = "  --help        this text";
  t[Txt::kUsageVersion] = "  --version     the version";
  t[Txt::kUsageKeys] = "In the window: the legend's keys on the right; Esc ends, {k} saves a picture.";

  t[Txt::kErrorEndOfInput] = "umlaufwerk: end of input, no planet count given";
  t[Txt::kErrorWriteFailed] = "umlaufwerk: write error on standard output";
  t[Txt::kErrorNoWindow] = "umlaufwerk: no graphics window: ";
  t[Txt::kErrorNoDisplay] = "no display";
  t[Txt::kErrorNoVideoDriver] = "no video driver";
  t[Txt::kErrorNoCanvas] = "the page has no canvas";
  t[Txt::kErrorWindowLost] = "umlaufwerk: graphics window lost: the connection to the X server broke";
  t[Txt::kErrorScreenshot] = "umlaufwerk: could not write the screenshot";

  t[Txt::kWindowTitle] = "Umlaufwerk";
  t[Txt::kWindowTitlePaused] = "Umlaufwerk – paused";

  t[Txt::kDateLine] = "Date: {y}-{0m}-{0d}";

  t[Txt::kObjectNumberLabel] = ". Body: ";
  t[Txt::kObjectMassLabel] = "m= ";
  t[Txt::kObjectAnglesRow] = "l=        b=";
  t[Txt::kObjectSpeedRow] = "v=             m/s";
  t[Txt::kObjectMotionLabel] = "v-vector:";
  t[Txt::kDistanceHeadingStart] = "From ";
  t[Txt::kDistanceHeadingEnd] = " to: ";
  t[Txt::kDistanceRow] = " :         AU";

  t[Txt::kLegendTimeStep] = "Time step=";
  t[Txt::kLegendChangeBody] = "Change body";
  t[Txt::kLegendVectors] = "Vectors=";
  t[Txt::kLegendCentring] = "Centring=";
  t[Txt::kLegendLightHorizon] = "Light horizon=";
  t[Txt::kLegendOrbitLines] = "Orbit lines=";
  t[Txt::kSwitchOn] = "on";
  t[Txt::kSwitchOff] = "off";
  t[Txt::kLegendDemoMode] = "Demo mode on/off";
  t[Txt::kLegendRedraw] = "Redraw picture";
  t[Txt::kLegendAreaPerTime] = "Area per time";
  t[Txt::kLegendDeleteBody] = "Delete body";
  t[Txt::kLegendZoom] = "Zoom=";
  t[Txt::kLegendAsteroid] = "Add asteroid";
  t[Txt::kLegendEnd] = "Quit";
  t[Txt::kLegendAngle1] = "Turn 1=";
  t[Txt::kLegendAngle2] = "Turn 2=";
  t[Txt::kLegendAngle3] = "Turn 3=";

  t[Txt::kKeplerTitle] = "Test of Kepler's 2nd law";
  t[Txt::kKeplerArea] = "Area   A :";
  t[Txt::kKeplerTime] = "Time   t :";
  t[Txt::kKeplerAreaPerTime] = "A / t :";
  t[Txt::kKeplerStop] = "Stop, show sector";
  t[Txt::kKeplerPressKey] = "Press any key to go on.";
  t[Txt::kKeplerPressKeyMore] = "";

  t[Txt::kBodySun] = "Sun";
  t[Txt::kBodyMercury] = "Mercury";
  t[Txt::kBodyVenus] = "Venus";
  t[Txt::kBodyEarth] = "Earth";
  t[Txt::kBodyMars] = "Mars";
  t[Txt::kBodyJupiter] = "Jupiter";
  t[Txt::kBodySaturn] = "Saturn";
  t[Txt::kBodyUranus] = "Uranus";
  t[Txt::kBodyNeptune] = "Neptune";
  t[Txt::kBodyPluto] = "Pluto";
  t[Txt::kBodyCeres] = "Ceres";
  t[Txt::kBodyPallas] = "Pallas";
  t[Txt::kBodyJuno] = "Juno";
  t[Txt::kBodyVesta] = "Vesta";
  t[Txt::kBodyHebe] = "Hebe";
  t[Txt::kBodyMoon] = "Moon";
  t[Txt::kAsteroidName] = "Asteroid ";

  t[Txt::kUsageComet] = "  comet         adds Halley's comet (with planet=14 in place of Hebe)";
  t[Txt::kUsageKepler] = "K shows Kepler's first and third law, R starts afresh.";
  t[Txt::kLegendKepler] = "Kepler laws";
  t[Txt::kFirstLawTitle] = "Kepler's first law";
  t[Txt::kFirstLawOrbitOf] = "Orbit of ";
  t[Txt::kFirstLawSemiMajor] = "semimajor a=";
  t[Txt::kFirstLawSemiMinor] = "semiminor b=";
  t[Txt::kFirstLawEccentricity] = "eccentr.  e=";
  t[Txt::kFirstLawPerihelion] = "closest   q=";
  t[Txt::kFirstLawAphelion] = "farthest  Q=";
  t[Txt::kFirstLawPeriod] = "period    T=";
  t[Txt::kFirstLawSelectOther] = "Select another body to";
  t[Txt::kFirstLawSelectOtherMore] = "see its orbit.";
  t[Txt::kFirstLawHyperbola] = "Hyperbolic path: the body";
  t[Txt::kFirstLawParabola] = "Parabolic path: the body";
  t[Txt::kFirstLawOpenMore] = "does not come back.";
  t[Txt::kFirstLawChangeBody] = "another body";
  t[Txt::kFirstLawNextPage] = "periods";
  t[Txt::kThirdLawTitle] = "Third law (AU, years)";
  t[Txt::kThirdLawHeader] = "            a    T T²/a^3";
  t[Txt::kThirdLawBackToLegend] = "legend";
  t[Txt::kUnitAu] = " AU";
  t[Txt::kUnitYears] = " years";
  t[Txt::kBodyHalley] = "Halley";
  t[Txt::kUsageDate] = "  date=DAY      the real sky on DAY (YYYY-MM-DD, 1900 to 2099) or today";
  t[Txt::kErrorBadDate] = "umlaufwerk: date={v}: no day from {a} to {b} (YYYY-MM-DD or today)";

  return t;
}();
// clang-format on
static_assert(Complete(kEnglishTexts), "every text needs its English words");
