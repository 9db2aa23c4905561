// Deutsch: the program's own words, as it has always shown them.
#include "texts/catalogue.h"

// clang-format off
constexpr Catalogue kGermanTexts = [] {
  // Filled inside a lambda because a constexpr table needs its value at compile time. Each text is
  // stored under its name, so the order of the assignments does not matter to a lookup.
  Catalogue t;

  t[TextName::kProgramName] = "Umlaufwerk";
  // Takes exactly the 24 cells of its room, the last blank included, which keeps the typed answer
  // apart from the colon.
  t[TextName::kPlanetPrompt] = "Planetenanzahl (1-14) : ";
  t[TextName::kSettingUpPlanets] = "Ein Moment bitte die Planeten werden definiert ...";

  t[TextName::kUsageSummary] = "Umlaufwerk: Sonne, Planeten und Mond unter ihrer gegenseitigen Schwerkraft.";
  t[TextName::kUsageCall] = "Aufruf: umlaufwerk [Wort ...]";
  // In the rows with short words the description starts after 16 characters: "  demo" is 6 and 10
  // blanks follow. Count characters, not bytes: the ü is two bytes in UTF-8 but takes one column.
  t[TextName::kUsageDemo] = "  demo          Vorführung im ganzen Fenster, mit Asteroiden";
  t[TextName::kUsageAsteroids] = "  asteroid=N    Asteroiden zu Beginn (in der Vorführung sonst 10)";
  // By this rule speed=12 is 12 times 2 hours, 24 hours, the same step as without the word.
  t[TextName::kUsageSpeed] = "  speed=X       Zeit-Schritt X mal 2 Stunden (ohne das Wort 1 Tag)";
  t[TextName::kUsagePlanets] = "  planet=N      Zahl der Planeten, 1 bis 14 (ohne das Wort wird gefragt)";
  t[TextName::kUsageFps] = "  fps=N         Schritte je Sekunde (sonst 60; 0: so schnell wie möglich)";
  // The codes are typed as they stand here: LanguageOfWord compares them exactly, so a capital EN
  // after lang= chooses nothing.
  t[TextName::kUsageLanguage] = "  lang=de|en    Sprache: Deutsch oder Englisch (sonst die des Systems)";
  t[TextName::kUsageHelp] = "  --help        dieser Text";
  t[TextName::kUsageVersion] = "  --version     die Version";
  t[TextName::kUsageKeys] = "Tasten im Fenster (Buchstaben klein oder groß):";
  t[TextName::kUsageKeyBody] = "  Tab Shift+Tab nächster / voriger Körper";
  t[TextName::kUsageKeyTimeStep] = "  + -           Zeit-Schritt 2 Stunden länger / kürzer (bis ins Negative)";
  t[TextName::kUsageKeyZoom] = "  < > F2 F4     Zoom: näher / weiter";
  t[TextName::kUsageKeyVectors] = "  V Shift+F3    Kraftvektoren an/aus";
  t[TextName::kUsageKeyCentring] = "  Z Shift+F7    Zentrierung auf den gewählten Körper an/aus";
  t[TextName::kUsageKeyLight] = "  L Alt+F5      Lichthorizont an/aus";
  t[TextName::kUsageKeyOrbits] = "  B F8 Strg+F5  Bahnlinien an/aus";
  t[TextName::kUsageKeyRedraw] = "  N Alt+F7      Bild neu aufbauen";
  t[TextName::kUsageKeyAreaTest] = "  F Strg+F9     Fläche pro Zeit (2. Keplersches Gesetz); F beendet den Test";
  t[TextName::kUsageKeyAsteroid] = "  A F7 Strg+F4  Asteroid hinzufügen (bis 16 Körper)";
  // Del stays as the key cap in every language, so the German name of the key, Entf, has to stand
  // in the brackets.
  t[TextName::kUsageKeyDelete] = "  Del           gewählten Körper löschen (Entf- oder Rücktaste)";
  t[TextName::kUsageKeyDemo] = "  D F10 Strg+F7 Demomodus ein/aus (dort beendet jede andere Taste)";
  t[TextName::kUsageKeyKepler] = "  K Alt+F4      Keplers 1. Gesetz, dann das 3., dann wieder die Legende";
  t[TextName::kUsageKeyRestart] = "  R             von vorn beginnen, mit denselben Wörtern";
  t[TextName::kUsageKeyTable] = "  T             Tabelle des Augenblicks als CSV-Datei schreiben";
  t[TextName::kUsageKeyRecord] = "  M             Messreihe des gewählten Körpers als CSV-Datei an/aus";
  t[TextName::kUsageKeyLink] = "  U             die Wörter dieses Bildes: ein Link, der es wieder zeigt";
  t[TextName::kUsageKeyTurns] = "  7 9 4 6 1 3   Ansicht um 9° drehen (W1, W2, W3 vor / zurück)";
  t[TextName::kUsageKeyEnd] = "  Esc           Ende";
  t[TextName::kUsageKeyPause] = "  Pause Strg+S  anhalten; jede andere Taste setzt fort";
  t[TextName::kUsageKeyStep] = "  Pfeil rechts  angehalten: genau ein Schritt";
  t[TextName::kUsageKeyWindow] = "  F11 Alt+Enter Vollbild an/aus; {k} speichert ein Bild";

  t[TextName::kErrorEndOfInput] = "umlaufwerk: Eingabe zu Ende, keine Planetenanzahl erhalten";
  t[TextName::kErrorWriteFailed] = "umlaufwerk: Schreibfehler auf der Standardausgabe";
  // Ends in a colon and a blank because the reason is put after it; with that blank it fills its
  // 40 cells exactly.
  t[TextName::kErrorNoWindow] = "umlaufwerk: Kein Grafikfenster möglich: ";
  // The three reasons continue the line above, so they begin without the program's name:
  // "umlaufwerk: Kein Grafikfenster möglich: kein Bildschirm".
  t[TextName::kErrorNoDisplay] = "kein Bildschirm";
  t[TextName::kErrorNoVideoDriver] = "kein Videotreiber";
  t[TextName::kErrorNoCanvas] = "die Seite hat keine Zeichenfläche";
  t[TextName::kErrorWindowLost] = "umlaufwerk: Kein Grafikfenster mehr: die Verbindung zum X-Server ist abgerissen";
  t[TextName::kErrorScreenshot] = "umlaufwerk: Bildschirmfoto konnte nicht geschrieben werden";

  t[TextName::kWindowTitle] = "Umlaufwerk";
  // The long dash is possible because the title is shown outside the panel, where any UTF-8 goes;
  // code page 437 has no such character.
  t[TextName::kWindowTitlePaused] = "Umlaufwerk – angehalten";

  // With one-digit fields padded by a blank, 5 March 2024 reads "Datum:  5. 3.2024", 17 cells. The
  // width stays the same from day to day.
  t[TextName::kDateLine] = "Datum: {d}.{m}.{y}";
  // The time adds a blank and five characters, so the written line takes 23 of the 25 cells. The 0
  // in the fields makes 7:05 read 07:05.
  t[TextName::kDateLineTime] = "Datum: {d}.{m}.{y} {0h}:{0n}";

  // Starts with the point because the body's number is drawn before it: 4 and this text give "4.
  // Objekt: ".
  t[TextName::kObjectNumberLabel] = ". Objekt: ";
  t[TextName::kObjectMassLabel] = "m= ";
  // The blanks are the places of the numbers. Counting cells from 0, the longitude stands at 3 to
  // 8, "b=" at 10 and 11 and the latitude from 12, so a blank more or less would put the label out
  // of step with its value.
  t[TextName::kObjectAnglesRow] = "l=        b=";
  t[TextName::kObjectSpeedRow] = "v=             m/s";
  t[TextName::kObjectMotionLabel] = "v-Vektor:";
  // The blanks at the joints belong to the two texts, since the name between them brings none:
  // "Entfernung Erde zu : ".
  t[TextName::kDistanceHeadingStart] = "Entfernung ";
  t[TextName::kDistanceHeadingEnd] = " zu : ";
  // Follows a name in the list; from cell 0, the colon is at 1, the distance goes into 3 to 10 and
  // the unit stands at 11 and 12.
  t[TextName::kDistanceRow] = " :         AE";

  t[TextName::kLegendTimeStep] = "Zeit-Schritt=";
  t[TextName::kLegendChangeBody] = "Planetwechsel";
  t[TextName::kLegendVectors] = "Vektoranzeige=";
  t[TextName::kLegendCentring] = "Zentrierung=";
  t[TextName::kLegendLightHorizon] = "Lichthorizont=";
  t[TextName::kLegendOrbitLines] = "Bahnlinien=";
  // A switch label may take 18 of the legend's 21 cells, which leaves 3 for the state; "aus" fills
  // them.
  t[TextName::kSwitchOn] = "an";
  t[TextName::kSwitchOff] = "aus";
  t[TextName::kLegendDemoMode] = "Demomodus ein/aus";
  t[TextName::kLegendRedraw] = "Bild Neuaufbau";
  t[TextName::kLegendAreaPerTime] = "Fläche pro Zeit";
  t[TextName::kLegendDeleteBody] = "Planet löschen";
  t[TextName::kLegendZoom] = "Zoom=";
  t[TextName::kLegendAsteroid] = "Asteroid";
  t[TextName::kLegendEnd] = "Ende";
  t[TextName::kLegendAngle1] = "+/- W1=";
  t[TextName::kLegendAngle2] = "+/- W2=";
  t[TextName::kLegendAngle3] = "+/- W3=";

  t[TextName::kKeplerTitle] = "Test 2.Keplersche Gesetz";
  // The blanks inside this label and the next bring both to 10 cells, so the colons stand under
  // each other and the values can start at column 11.
  t[TextName::kKeplerArea] = "Fläche A :";
  t[TextName::kKeplerTime] = "Zeit   t :";
  t[TextName::kKeplerAreaPerTime] = "A / t :";
  t[TextName::kKeplerStop] = "Stop Kreisausschnitt";
  // One sentence over two rows: this half already fills all 25 cells, so the rest has to go into
  // the next text.
  t[TextName::kKeplerPressKey] = "Drücken Sie eine Taste um";
  t[TextName::kKeplerPressKeyMore] = "      fortzufahren.";
  t[TextName::kKeplerTurnDone] = "Ende nach einem Umlauf.";
  t[TextName::kKeplerSlices] = "Flächen je";

  t[TextName::kBodySun] = "Sonne";
  t[TextName::kBodyMercury] = "Merkur";
  t[TextName::kBodyVenus] = "Venus";
  t[TextName::kBodyEarth] = "Erde";
  t[TextName::kBodyMars] = "Mars";
  t[TextName::kBodyJupiter] = "Jupiter";
  t[TextName::kBodySaturn] = "Saturn";
  t[TextName::kBodyUranus] = "Uranus";
  t[TextName::kBodyNeptune] = "Neptun";
  t[TextName::kBodyPluto] = "Pluto";
  t[TextName::kBodyCeres] = "Ceres";
  t[TextName::kBodyPallas] = "Pallas";
  t[TextName::kBodyJuno] = "Juno";
  t[TextName::kBodyVesta] = "Vesta";
  t[TextName::kBodyHebe] = "Hebe";
  t[TextName::kBodyMoon] = "Mond";
  // The blank at the end separates the number that follows, as in "Asteroid 3"; the legend's word
  // for the key has none.
  t[TextName::kAsteroidName] = "Asteroid ";

  // The Sun, 14 planets and the Moon already make the 16 bodies that the row of the A key gives as
  // the limit, so the comet needs the place of one of them.
  t[TextName::kUsageComet] = "  comet         dazu der Halleysche Komet (bei planet=14 statt Hebe)";
  t[TextName::kLegendKepler] = "Kepler 1+3";
  t[TextName::kFirstLawTitle] = "1. Keplersches Gesetz";
  t[TextName::kFirstLawOrbitOf] = "Bahn von ";
  // This label and the five after it are padded to 12 cells each, so that their values line up.
  // Small q and capital Q are the usual signs for the nearest and the farthest distance and must
  // keep their case.
  t[TextName::kFirstLawSemiMajor] = "Halbachse a=";
  t[TextName::kFirstLawSemiMinor] = "Halbachse b=";
  t[TextName::kFirstLawEccentricity] = "Exzentr.  e=";
  t[TextName::kFirstLawPerihelion] = "Perihel   q=";
  t[TextName::kFirstLawAphelion] = "Aphel     Q=";
  t[TextName::kFirstLawPeriod] = "Umlauf    T=";
  t[TextName::kFirstLawSelectOther] = "Für eine Bahn bitte einen";
  t[TextName::kFirstLawSelectOtherMore] = "anderen Körper wählen.";
  // This row and the parabola's share the same second row, "kommt nicht wieder.", so both must end
  // where that one can go on.
  t[TextName::kFirstLawHyperbola] = "Hyperbelbahn: der Körper";
  t[TextName::kFirstLawParabola] = "Parabelbahn: der Körper";
  t[TextName::kFirstLawOpenMore] = "kommt nicht wieder.";
  t[TextName::kFirstLawAbout] = "um ";
  t[TextName::kFirstLawWithMoon] = "(Schwerpunkt mit Mond)";
  t[TextName::kFirstLawWithMoons] = "(Schwerpunkt mit Monden)";
  t[TextName::kFirstLawChangeBody] = "anderer Körper";
  t[TextName::kFirstLawNextPage] = "Umlaufzeiten";
  t[TextName::kThirdLawTitle] = "3. Gesetz (AE, Jahre)";
  // Both headers keep a, T and T²/a³ in the same cells; the other one only puts the units into the
  // 12 blanks at the left. In these units the last column is near 1 for bodies round the Sun:
  // Jupiter, with a about 5.2 and T about 11.86, gives 140.7 / 140.6.
  t[TextName::kThirdLawHeader] = "            a    T T²/a³";
  t[TextName::kThirdLawHeaderWithUnits] = "(AE, Jahre) a    T T²/a³";
  t[TextName::kThirdLawBackToLegend] = "Legende";
  t[TextName::kMotionNotComputable] = "Bahnen nicht berechenbar";
  t[TextName::kNothingInOrbit] = "Nichts mehr im Umlauf";
  // The leading blank is part of the unit, which is set directly after a number; the units for the
  // CSV files are bare.
  t[TextName::kUnitAu] = " AE";
  t[TextName::kUnitYears] = " Jahre";
  t[TextName::kBodyHalley] = "Halley";
  t[TextName::kUsageDate] = "  date=TAG      wahrer Himmel (JJJJ-MM-TT[Thh:mm], 1900-2099), today oder now";
  // The refused value and both limits are filled in here, while the help row above spells its
  // years out and has to be changed by hand with them.
  t[TextName::kErrorBadDate] = "umlaufwerk: date={v}: kein Tag von {a} bis {b} (JJJJ-MM-TT[Thh:mm], today oder now)";
  t[TextName::kUsageSeed] = "  seed=N        Startwert der Zufallszahlen (sonst aus der Uhr)";
  t[TextName::kUsageBody] = "  body=N        der gewählte Körper (1: die Sonne)";
  t[TextName::kUsageZoom] = "  zoom=N        N-mal < (negativ: N-mal >)";
  t[TextName::kUsageTurns] = "  turn1=X turn2=X turn3=X  die drei Drehungen im Bogenmaß";
  // The letters are those of the keys V, Z, L and B, not initials to translate: on=VB means force
  // vectors and orbit lines.
  t[TextName::kUsageSwitches] = "  on=VZLB       die Schalter, die an sind (sonst nur B)";
  t[TextName::kUsageKeplerPage] = "  kepler=1|3    die Seite zu Keplers 1. oder 3. Gesetz";
  // The brackets nest: seconds can be given only after hours and minutes, as in
  // at=2024-05-01T12:30:15.
  t[TextName::kUsageAt] = "  at=JJJJ-MM-TT[Thh:mm[:ss]]  rechnet vor, bis das Datum dasteht";
  t[TextName::kUsagePause] = "  pause         beginnt angehalten beim ersten Bild";
  t[TextName::kUsageThen] = "  then=X        ab dem Datum von at= der Zeitschritt von speed=X";
  t[TextName::kUsageShift] = "  shift=X,Y,Z   alle Körper um (X, Y, Z) Meter verschoben, wie Z sie ließ";
  t[TextName::kBadWords] = "Nicht verstanden: ";

  t[TextName::kTableWritten] = "Tabelle geschrieben: ";
  t[TextName::kRecordingBegun] = "Aufzeichnung begonnen: ";
  t[TextName::kRecordingEnded] = "Aufzeichnung beendet: ";
  t[TextName::kRecordingFull] = "Aufzeichnung voll, beendet: ";
  t[TextName::kErrorFile] = "umlaufwerk: Die Datei konnte nicht geschrieben werden";
  t[TextName::kCsvDate] = "Datum";
  // Here the minute is {i}, not the {n} of the panel's date line, and {d} and {m} are padded with
  // a 0: "05.03.2024 07:05:09".
  t[TextName::kCsvDateTime] = "{d}.{m}.{y} {h}:{i}:{s}";
  t[TextName::kCsvBody] = "Körper";
  t[TextName::kCsvMass] = "Masse (kg)";
  t[TextName::kCsvSunDistance] = "Abstand zur Sonne";
  t[TextName::kCsvSpeed] = "Geschwindigkeit";
  t[TextName::kCsvUnitAu] = "AE";
  t[TextName::kCsvUnitYears] = "Jahre";
  t[TextName::kCsvPeriods] = "Umlaufzeiten, gemessen (3. Keplersches Gesetz)";
  t[TextName::kCsvCentre] = "Zentralkörper";
  t[TextName::kCsvTurns] = "Umläufe";
  t[TextName::kCsvFirstTurn] = "erster Umlauf (%)";
  t[TextName::kCsvPath] = "Bahn";
  t[TextName::kCsvEllipse] = "Ellipse";
  t[TextName::kCsvParabola] = "Parabel";
  t[TextName::kCsvHyperbola] = "Hyperbel";
  t[TextName::kCsvRecording] = "Aufzeichnung";
  t[TextName::kCsvDays] = "Tage seit Beginn";

  // The lambda is called right after its closing brace, so the constant holds the finished table
  // and not a function.
  return t;
}();
// clang-format on
static_assert(Complete(kGermanTexts), "every text needs its German words");
