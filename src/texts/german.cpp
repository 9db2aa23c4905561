// Deutsch: the program's own words, as it has always shown them.
#include "texts/catalogue.h"

// clang-format off
constexpr Catalogue kGermanTexts = [] {
  Catalogue t;

  t[Txt::kProgramName] = "Umlaufwerk";
  t[Txt::kPlanetPrompt] = "Planetenanzahl (1-14) : ";
  t[Txt::kSettingUpPlanets] = "Ein Moment bitte die Planeten werden definiert ...";

  t[Txt::kUsageSummary] = "Umlaufwerk: Sonne, Planeten und Mond unter ihrer gegenseitigen Schwerkraft.";
  t[Txt::kUsageCall] = "Aufruf: umlaufwerk [Wort ...]";
  t[Txt::kUsageDemo] = "  demo          Vorführung im ganzen Fenster, mit Asteroiden";
  t[Txt::kUsageAsteroids] = "  asteroid=N    Asteroiden zu Beginn der Vorführung (sonst 10)";
  t[Txt::kUsageSpeed] = "  speed=X       Zeit-Schritt X mal 2 Stunden (ohne das Wort 1 Tag)";
  t[Txt::kUsagePlanets] = "  planet=N      Zahl der Planeten, 1 bis 14 (ohne das Wort wird gefragt)";
  t[Txt::kUsageFps] = "  fps=N         Schritte je Sekunde (sonst 60; 0: so schnell wie möglich)";
  t[Txt::kUsageLanguage] = "  lang=de|en    Sprache: Deutsch oder Englisch (sonst die des Systems)";
  t[Txt::kUsageHelp] = "  --help        dieser Text";
  t[Txt::kUsageVersion] = "  --version     die Version";
  t[Txt::kUsageKeys] = "Im Fenster: die Tasten der Legende rechts; Esc beendet, {k} speichert ein Bild.";

  t[Txt::kErrorEndOfInput] = "umlaufwerk: Eingabe zu Ende, keine Planetenanzahl erhalten";
  t[Txt::kErrorWriteFailed] = "umlaufwerk: Schreibfehler auf der Standardausgabe";
  t[Txt::kErrorNoWindow] = "umlaufwerk: Kein Grafikfenster möglich: ";
  t[Txt::kErrorNoDisplay] = "kein Bildschirm";
  t[Txt::kErrorNoVideoDriver] = "kein Videotreiber";
  t[Txt::kErrorNoCanvas] = "die Seite hat keine Zeichenfläche";
  t[Txt::kErrorWindowLost] = "umlaufwerk: Kein Grafikfenster mehr: die Verbindung zum X-Server ist abgerissen";
  t[Txt::kErrorScreenshot] = "umlaufwerk: Bildschirmfoto konnte nicht geschrieben werden";

  t[Txt::kWindowTitle] = "Umlaufwerk";
  t[Txt::kWindowTitlePaused] = "Umlaufwerk – angehalten";

  t[Txt::kDateLine] = "Datum: {d}.{m}.{y}";

  t[Txt::kObjectNumberLabel] = ". Objekt: ";
  t[Txt::kObjectMassLabel] = "m= ";
  t[Txt::kObjectAnglesRow] = "l=        b=";
  t[Txt::kObjectSpeedRow] = "v=             m/s";
  t[Txt::kObjectMotionLabel] = "v-Vektor:";
  t[Txt::kDistanceHeadingStart] = "Entfernung ";
  t[Txt::kDistanceHeadingEnd] = " zu : ";
  t[Txt::kDistanceRow] = " :         AE";

  t[Txt::kLegendTimeStep] = "Zeit-Schritt=";
  t[Txt::kLegendChangeBody] = "Planetwechsel";
  t[Txt::kLegendVectors] = "Vektoranzeige=";
  t[Txt::kLegendCentring] = "Zentrierung=";
  t[Txt::kLegendLightHorizon] = "Lichthorizont=";
  t[Txt::kLegendOrbitLines] = "Bahnlinien=";
  t[Txt::kSwitchOn] = "an";
  t[Txt::kSwitchOff] = "aus";
  t[Txt::kLegendDemoMode] = "Demomodus ein/aus";
  t[Txt::kLegendRedraw] = "Bild Neuaufbau";
  t[Txt::kLegendAreaPerTime] = "Fläche pro Zeit";
  t[Txt::kLegendDeleteBody] = "Planet löschen";
  t[Txt::kLegendZoom] = "Zoom=";
  t[Txt::kLegendAsteroid] = "Asteroid";
  t[Txt::kLegendEnd] = "Ende";
  t[Txt::kLegendAngle1] = "+/- W1=";
  t[Txt::kLegendAngle2] = "+/- W2=";
  t[Txt::kLegendAngle3] = "+/- W3=";

  t[Txt::kKeplerTitle] = "Test 2.Keplersche Gesetz";
  t[Txt::kKeplerArea] = "Fläche A :";
  t[Txt::kKeplerTime] = "Zeit   t :";
  t[Txt::kKeplerAreaPerTime] = "A / t :";
  t[Txt::kKeplerStop] = "Stop Kreisausschnitt";
  t[Txt::kKeplerPressKey] = "Drücken Sie eine Taste um";
  t[Txt::kKeplerPressKeyMore] = "      fortzufahren.";

  t[Txt::kBodySun] = "Sonne";
  t[Txt::kBodyMercury] = "Merkur";
  t[Txt::kBodyVenus] = "Venus";
  t[Txt::kBodyEarth] = "Erde";
  t[Txt::kBodyMars] = "Mars";
  t[Txt::kBodyJupiter] = "Jupiter";
  t[Txt::kBodySaturn] = "Saturn";
  t[Txt::kBodyUranus] = "Uranus";
  t[Txt::kBodyNeptune] = "Neptun";
  t[Txt::kBodyPluto] = "Pluto";
  t[Txt::kBodyCeres] = "Ceres";
  t[Txt::kBodyPallas] = "Pallas";
  t[Txt::kBodyJuno] = "Juno";
  t[Txt::kBodyVesta] = "Vesta";
  t[Txt::kBodyHebe] = "Hebe";
  t[Txt::kBodyMoon] = "Mond";
  t[Txt::kAsteroidName] = "Asteroid ";

  t[Txt::kUsageComet] = "  comet         dazu der Halleysche Komet (bei planet=14 statt Hebe)";
  t[Txt::kUsageKepler] = "K zeigt Keplers 1. und 3. Gesetz, R beginnt von vorn.";
  t[Txt::kLegendKepler] = "Kepler 1+3";
  t[Txt::kFirstLawTitle] = "1. Keplersches Gesetz";
  t[Txt::kFirstLawOrbitOf] = "Bahn von ";
  t[Txt::kFirstLawSemiMajor] = "Halbachse a=";
  t[Txt::kFirstLawSemiMinor] = "Halbachse b=";
  t[Txt::kFirstLawEccentricity] = "Exzentr.  e=";
  t[Txt::kFirstLawPerihelion] = "Perihel   q=";
  t[Txt::kFirstLawAphelion] = "Aphel     Q=";
  t[Txt::kFirstLawPeriod] = "Umlauf    T=";
  t[Txt::kFirstLawSelectOther] = "Für eine Bahn bitte einen";
  t[Txt::kFirstLawSelectOtherMore] = "anderen Körper wählen.";
  t[Txt::kFirstLawHyperbola] = "Hyperbelbahn: der Körper";
  t[Txt::kFirstLawParabola] = "Parabelbahn: der Körper";
  t[Txt::kFirstLawOpenMore] = "kommt nicht wieder.";
  t[Txt::kFirstLawChangeBody] = "anderer Körper";
  t[Txt::kFirstLawNextPage] = "Umlaufzeiten";
  t[Txt::kThirdLawTitle] = "3. Gesetz (AE, Jahre)";
  t[Txt::kThirdLawHeader] = "            a    T T²/a^3";
  t[Txt::kThirdLawBackToLegend] = "Legende";
  t[Txt::kUnitAu] = " AE";
  t[Txt::kUnitYears] = " Jahre";
  t[Txt::kBodyHalley] = "Halley";
  t[Txt::kUsageDate] = "  date=TAG      der wahre Himmel am TAG (JJJJ-MM-TT, 1900 bis 2099) oder today";
  t[Txt::kErrorBadDate] = "umlaufwerk: date={v}: kein Tag von {a} bis {b} (JJJJ-MM-TT oder today)";

  return t;
}();
// clang-format on
static_assert(Complete(kGermanTexts), "every text needs its German words");
