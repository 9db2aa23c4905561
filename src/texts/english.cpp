// English: short and plain, each text within the room its German one has.
#include "texts/catalogue.h"

// clang-format off
constexpr Catalogue kEnglishTexts = [] {
  // Every entry starts as a null pointer, and a name left out below stays null, which the
  // assertion at the end turns into a compile error. A name assigned twice is not noticed: the
  // later text wins. The order of the lines is free, since each text is stored under its name.
  Catalogue t;

  t[TextName::kProgramName] = "Umlaufwerk";
  t[TextName::kPlanetPrompt] = "Planet count (1-14) : ";
  t[TextName::kSettingUpPlanets] = "One moment please, setting up the planets ...";

  t[TextName::kUsageSummary] = "Umlaufwerk: the Sun, the planets and the Moon under their mutual gravity.";
  t[TextName::kUsageCall] = "Usage: umlaufwerk [word ...]";
  // In the help lines the explanation starts in column 17, after two blanks and a word padded to
  // 14 characters. Words too long for that, as in kUsageTurns and kUsageAt, are followed by two
  // blanks instead.
  t[TextName::kUsageDemo] = "  demo          demonstration in the whole window, with asteroids";
  t[TextName::kUsageAsteroids] = "  asteroid=N    asteroids at the start (in the demonstration else 10)";
  // The factor counts steps of 2 hours, so speed=12 gives 24 hours, the same as the 1 day used
  // without the word.
  t[TextName::kUsageSpeed] = "  speed=X       time step X times 2 hours (without the word 1 day)";
  t[TextName::kUsagePlanets] = "  planet=N      number of planets, 1 to 14 (without the word it asks)";
  t[TextName::kUsageFps] = "  fps=N         steps per second (else 60; 0: as fast as possible)";
  t[TextName::kUsageLanguage] = "  lang=de|en    language: German or English (else the system's)";
  t[TextName::kUsageHelp] = "  --help        this text";
  t[TextName::kUsageVersion] = "  --version     the version";
  t[TextName::kUsageKeys] = "Keys in the window (letters in either case):";
  t[TextName::kUsageKeyBody] = "  Tab Shift+Tab next / previous body";
  t[TextName::kUsageKeyTimeStep] = "  + -           time step 2 hours longer / shorter (down into negative)";
  t[TextName::kUsageKeyZoom] = "  < > F2 F4     zoom in / out";
  t[TextName::kUsageKeyVectors] = "  V Shift+F3    force vectors on/off";
  t[TextName::kUsageKeyCentring] = "  Z Shift+F7    centring on the selected body on/off";
  t[TextName::kUsageKeyLight] = "  L Alt+F5      light horizon on/off";
  t[TextName::kUsageKeyOrbits] = "  B F8 Ctrl+F5  orbit lines on/off";
  t[TextName::kUsageKeyRedraw] = "  N Alt+F7      redraw the picture";
  t[TextName::kUsageKeyAreaTest] = "  F Ctrl+F9     area per time (Kepler's second law); F ends the test";
  t[TextName::kUsageKeyAsteroid] = "  A F7 Ctrl+F4  add an asteroid (up to 16 bodies)";
  t[TextName::kUsageKeyDelete] = "  Del           delete the selected body (Delete or Backspace)";
  t[TextName::kUsageKeyDemo] = "  D F10 Ctrl+F7 demo mode on/off (there any other key quits)";
  t[TextName::kUsageKeyKepler] = "  K Alt+F4      Kepler's first law, then the third, then the legend again";
  t[TextName::kUsageKeyRestart] = "  R             start afresh with the same words";
  t[TextName::kUsageKeyTable] = "  T             write the table of the moment as a CSV file";
  t[TextName::kUsageKeyRecord] = "  M             record the selected body as a CSV file, on/off";
  t[TextName::kUsageKeyLink] = "  U             the words of this picture: a link that shows it again";
  // The keys go in pairs, one pair to a turn: 7 9, 4 6, 1 3. The degree sign takes two bytes in
  // UTF-8, so the line has more bytes than columns.
  t[TextName::kUsageKeyTurns] = "  7 9 4 6 1 3   turn the view by 9° (turns 1, 2, 3 forward / back)";
  t[TextName::kUsageKeyEnd] = "  Esc           quit";
  t[TextName::kUsageKeyPause] = "  Pause Ctrl+S  pause; any other key goes on";
  t[TextName::kUsageKeyStep] = "  Right arrow   while paused: one step";
  // {k} is a placeholder for the key's name and must stay in the text as it is.
  t[TextName::kUsageKeyWindow] = "  F11 Alt+Enter full screen on/off; {k} saves a picture";

  t[TextName::kErrorEndOfInput] = "umlaufwerk: end of input, no planet count given";
  t[TextName::kErrorWriteFailed] = "umlaufwerk: write error on standard output";
  // Ends in a colon and a blank so that a reason can follow. The three reasons below are therefore
  // fragments without the program's name in front.
  t[TextName::kErrorNoWindow] = "umlaufwerk: no graphics window: ";
  t[TextName::kErrorNoDisplay] = "no display";
  t[TextName::kErrorNoVideoDriver] = "no video driver";
  t[TextName::kErrorNoCanvas] = "the page has no canvas";
  t[TextName::kErrorWindowLost] = "umlaufwerk: graphics window lost: the connection to the X server broke";
  t[TextName::kErrorScreenshot] = "umlaufwerk: could not write the screenshot";

  t[TextName::kWindowTitle] = "Umlaufwerk";
  // The dash is an en dash, which code page 437 does not have, so this text suits a title in UTF-8
  // but not a drawn one.
  t[TextName::kWindowTitlePaused] = "Umlaufwerk – paused";

  t[TextName::kDateLine] = "Date: {y}-{0m}-{0d}";
  // m is already the month, so the minute goes by n.
  t[TextName::kDateLineTime] = "Date: {y}-{0m}-{0d} {0h}:{0n}";

  t[TextName::kObjectNumberLabel] = ". Body: ";
  t[TextName::kObjectMassLabel] = "m= ";
  // The blanks inside this row and the next are the room for the numbers; taking some out moves
  // the label or unit behind them.
  t[TextName::kObjectAnglesRow] = "l=        b=";
  t[TextName::kObjectSpeedRow] = "v=             m/s";
  t[TextName::kObjectMotionLabel] = "v-vector:";
  // A body's name goes between this piece and the next, as in "From Earth to: ", so the blanks at
  // the joins belong to the texts.
  t[TextName::kDistanceHeadingStart] = "From ";
  t[TextName::kDistanceHeadingEnd] = " to: ";
  t[TextName::kDistanceRow] = " :         AU";

  t[TextName::kLegendTimeStep] = "Time step=";
  t[TextName::kLegendChangeBody] = "Change body";
  t[TextName::kLegendVectors] = "Vectors=";
  t[TextName::kLegendCentring] = "Centring=";
  t[TextName::kLegendLightHorizon] = "Light horizon=";
  t[TextName::kLegendOrbitLines] = "Orbit lines=";
  // Follows the legend labels that end in an equals sign, as in "Vectors=on".
  t[TextName::kSwitchOn] = "on";
  t[TextName::kSwitchOff] = "off";
  t[TextName::kLegendDemoMode] = "Demo mode on/off";
  t[TextName::kLegendRedraw] = "Redraw picture";
  t[TextName::kLegendAreaPerTime] = "Area per time";
  t[TextName::kLegendDeleteBody] = "Delete body";
  t[TextName::kLegendZoom] = "Zoom=";
  t[TextName::kLegendAsteroid] = "Add asteroid";
  t[TextName::kLegendEnd] = "Quit";
  t[TextName::kLegendAngle1] = "Turn 1=";
  t[TextName::kLegendAngle2] = "Turn 2=";
  t[TextName::kLegendAngle3] = "Turn 3=";

  t[TextName::kKeplerTitle] = "Test of Kepler's 2nd law";
  t[TextName::kKeplerArea] = "Area   A :";
  t[TextName::kKeplerTime] = "Time   t :";
  t[TextName::kKeplerAreaPerTime] = "A / t :";
  t[TextName::kKeplerStop] = "Stop, show sector";
  t[TextName::kKeplerPressKey] = "Press any key to go on.";
  t[TextName::kKeplerPressKeyMore] = "";
  t[TextName::kKeplerTurnDone] = "Stopped after one orbit.";
  t[TextName::kKeplerSlices] = "Areas each";

  // More than a label: FindSkyBodies looks for the Sun, the Earth and the Moon by comparing these
  // texts, passed through Cp437, with the names in the body table. Each must differ from the other
  // bodies' names, because the search runs from the end and takes the first match.
  t[TextName::kBodySun] = "Sun";
  t[TextName::kBodyMercury] = "Mercury";
  t[TextName::kBodyVenus] = "Venus";
  t[TextName::kBodyEarth] = "Earth";
  t[TextName::kBodyMars] = "Mars";
  t[TextName::kBodyJupiter] = "Jupiter";
  t[TextName::kBodySaturn] = "Saturn";
  t[TextName::kBodyUranus] = "Uranus";
  t[TextName::kBodyNeptune] = "Neptune";
  t[TextName::kBodyPluto] = "Pluto";
  t[TextName::kBodyCeres] = "Ceres";
  t[TextName::kBodyPallas] = "Pallas";
  t[TextName::kBodyJuno] = "Juno";
  t[TextName::kBodyVesta] = "Vesta";
  t[TextName::kBodyHebe] = "Hebe";
  t[TextName::kBodyMoon] = "Moon";
  t[TextName::kAsteroidName] = "Asteroid ";

  // The 14 names from Mercury to Hebe, the Sun and the Moon make 16 bodies, the limit given in
  // kUsageKeyAsteroid, so with planet=14 there is no place left for one more.
  t[TextName::kUsageComet] = "  comet         adds Halley's comet (with planet=14 in place of Hebe)";
  t[TextName::kLegendKepler] = "Kepler laws";
  t[TextName::kFirstLawTitle] = "Kepler's first law";
  t[TextName::kFirstLawOrbitOf] = "Orbit of ";
  t[TextName::kFirstLawSemiMajor] = "semi-major a=";
  t[TextName::kFirstLawSemiMinor] = "semi-minor b=";
  t[TextName::kFirstLawEccentricity] = "eccentricity e=";
  t[TextName::kFirstLawPerihelion] = "perihelion q=";
  // Padded so that Q= stands exactly below the q= of the perihelion.
  t[TextName::kFirstLawAphelion] = "aphelion   Q=";
  t[TextName::kFirstLawPeriod] = "period    T=";
  t[TextName::kFirstLawSelectOther] = "Select another body to";
  t[TextName::kFirstLawSelectOtherMore] = "see its orbit.";
  t[TextName::kFirstLawHyperbola] = "Hyperbolic path: the body";
  t[TextName::kFirstLawParabola] = "Parabolic path: the body";
  // Second line for both the hyperbola and the parabola, so its wording has to carry on from
  // either.
  t[TextName::kFirstLawOpenMore] = "does not come back.";
  t[TextName::kFirstLawAbout] = "about ";
  t[TextName::kFirstLawWithMoon] = "(barycentre with moon)";
  t[TextName::kFirstLawWithMoons] = "(barycentre with moons)";
  t[TextName::kFirstLawChangeBody] = "another body";
  t[TextName::kFirstLawNextPage] = "periods";
  t[TextName::kThirdLawTitle] = "Third law (AU, years)";
  t[TextName::kThirdLawHeader] = "            a    T T²/a³";
  // The units fill the blanks that kThirdLawHeader has before the a, so the columns stay in place.
  // In these units T²/a³ is close to 1 for an orbit about the Sun: Jupiter's 11.86 years and 5.2
  // AU give 140.7 / 140.6.
  t[TextName::kThirdLawHeaderWithUnits] = "(AU, years) a    T T²/a³";
  t[TextName::kThirdLawBackToLegend] = "legend";
  t[TextName::kMotionNotComputable] = "Motion can't be computed";
  t[TextName::kNothingInOrbit] = "Nothing left in orbit";
  // Begins with a blank because it is appended to a number; kCsvUnitAu has none.
  t[TextName::kUnitAu] = " AU";
  t[TextName::kUnitYears] = " years";
  t[TextName::kBodyHalley] = "Halley";
  t[TextName::kUsageDate] = "  date=DAY      the real sky (YYYY-MM-DD[Thh:mm], 1900 to 2099), today or now";
  // The limits are placeholders here but written out in kUsageDate, so a change of the range has
  // to be made there by hand.
  t[TextName::kErrorBadDate] = "umlaufwerk: date={v}: no day from {a} to {b} (YYYY-MM-DD[Thh:mm], today or now)";
  t[TextName::kUsageSeed] = "  seed=N        seed of the random numbers (else from the clock)";
  t[TextName::kUsageBody] = "  body=N        the selected body (1: the Sun)";
  // Counts key presses: zoom=3 is < pressed three times, zoom=-2 is > pressed twice.
  t[TextName::kUsageZoom] = "  zoom=N        N times < (negative: N times >)";
  t[TextName::kUsageTurns] = "  turn1=X turn2=X turn3=X  the three turns in radians";
  // The letters are the keys of the four switches: V vectors, Z centring, L light horizon, B orbit
  // lines. on=VB leaves centring and the light horizon off.
  t[TextName::kUsageSwitches] = "  on=VZLB       the switches that are on (else only B)";
  t[TextName::kUsageKeplerPage] = "  kepler=1|3    the page of Kepler's first or third law";
  t[TextName::kUsageAt] = "  at=YYYY-MM-DD[Thh:mm[:ss]]  runs on until that date shows";
  t[TextName::kUsagePause] = "  pause         starts paused at the first picture";
  // Works together with at=: speed=X holds up to that date, this step after it.
  t[TextName::kUsageThen] = "  then=X        from the date of at= on, the time step of speed=X";
  t[TextName::kUsageShift] = "  shift=X,Y,Z   every body moved by (X, Y, Z) metres, as Z left them";
  t[TextName::kBadWords] = "Not understood: ";

  // This message and the three recording ones end in a blank, ready for a name to be appended.
  t[TextName::kTableWritten] = "Table written: ";
  t[TextName::kRecordingBegun] = "Recording: ";
  t[TextName::kRecordingEnded] = "Recording ended: ";
  t[TextName::kRecordingFull] = "Recording full, ended: ";
  t[TextName::kErrorFile] = "umlaufwerk: could not write the file";
  // The texts for the CSV files hold no comma, which is the field separator for English in the
  // list of languages; one inside a heading could split it into two fields.
  t[TextName::kCsvDate] = "Date";
  // The placeholders differ from those of the date line: the minute is i here and n there, and no
  // name has a 0 in front. A pattern cannot be copied from one to the other.
  t[TextName::kCsvDateTime] = "{y}-{m}-{d} {h}:{i}:{s}";
  t[TextName::kCsvBody] = "Body";
  t[TextName::kCsvMass] = "Mass (kg)";
  t[TextName::kCsvSunDistance] = "Distance from the Sun";
  t[TextName::kCsvSpeed] = "Speed";
  t[TextName::kCsvUnitAu] = "AU";
  t[TextName::kCsvUnitYears] = "years";
  t[TextName::kCsvPeriods] = "Periods as measured (Kepler's third law)";
  t[TextName::kCsvCentre] = "Centre";
  t[TextName::kCsvTurns] = "Turns";
  t[TextName::kCsvFirstTurn] = "First turn (%)";
  t[TextName::kCsvPath] = "Path";
  t[TextName::kCsvEllipse] = "Ellipse";
  t[TextName::kCsvParabola] = "Parabola";
  t[TextName::kCsvHyperbola] = "Hyperbola";
  t[TextName::kCsvRecording] = "Recording";
  t[TextName::kCsvDays] = "Days since start";

  // The lambda is called on the spot in a constant expression, so the catalogue needs no set-up at
  // run time. The header's extern declaration gives it external linkage, which constexpr alone
  // would not, and the table of languages needs that to take its address.
  return t;
}();
// clang-format on
static_assert(Complete(kEnglishTexts), "every text needs its English words");
