#pragma once
// Every text the program shows or writes, named by what it is for. The code asks for a
// text by its name (Say, texts/catalogue.h) and never spells it; each language gives every
// name its words in a file of its own (texts/german.cpp, texts/english.cpp).
//
// Each entry is X(name, where, cells). where: kPanel, drawn on the graphics screen in the
// 8 x 8 font; kTextScreen, written on the text screen before the window opens; kOutside,
// standard error and the window's title. cells: the room the text has where it stands, in
// characters: the panel column's cells (25 in a row; a label before a value or a name has
// the room of the program's own German one), the text screen's 80 columns. A language's
// text never takes more.
//
// Symbols that read the same in every language stay in the code: the key caps of the
// legend ("TAB", "Del", "Esc"), the SI units (kg, m/s, h, m², s), the degree sign, the
// colour mark of the distance list and the axis letters X, Y, Z.
#include <cstddef>
#include <cstdint>

// clang-format off
#define UMLAUFWERK_TEXTS(X)                                                                 \
  /* The text screen: the title over its rule of 48 "~", the question for the planet     \
     count (the answer is typed after it), the line while the solar system is built. */  \
  X(kProgramName,          kTextScreen, 48)                                                 \
  X(kPlanetPrompt,         kTextScreen, 24)                                                 \
  X(kSettingUpPlanets,     kTextScreen, 50)                                                 \
  /* --help: its first lines, and each start word's and each key's description (the     \
     words and the keys themselves come from their rows and stand in the 14 columns      \
     before it); the shape of a day in date= and at=; the heading of the keys; the key   \
     caps' names that differ by language. */                                             \
  X(kUsageSummary,         kTextScreen, 80)                                                 \
  X(kUsageCall,            kTextScreen, 80)                                                 \
  X(kUsageDemo,            kTextScreen, 64)                                                 \
  X(kUsageAsteroids,       kTextScreen, 64)                                                 \
  X(kUsageSpeed,           kTextScreen, 64)                                                 \
  X(kUsagePlanets,         kTextScreen, 64)                                                 \
  X(kUsageFps,             kTextScreen, 64)                                                 \
  X(kUsageLanguage,        kTextScreen, 54)                                                 \
  X(kUsageHelp,            kTextScreen, 64)                                                 \
  X(kUsageVersion,         kTextScreen, 64)                                                 \
  X(kUsageDayShape,        kTextScreen, 10)                                                 \
  X(kUsageKeys,            kTextScreen, 80)                                                 \
  X(kUsageKeyBody,         kTextScreen, 64)                                                 \
  X(kUsageKeyTimeStep,     kTextScreen, 64)                                                 \
  X(kUsageKeyZoom,         kTextScreen, 64)                                                 \
  X(kUsageKeyVectors,      kTextScreen, 64)                                                 \
  X(kUsageKeyCentring,     kTextScreen, 64)                                                 \
  X(kUsageKeyLight,        kTextScreen, 64)                                                 \
  X(kUsageKeyOrbits,       kTextScreen, 64)                                                 \
  X(kUsageKeyRedraw,       kTextScreen, 64)                                                 \
  X(kUsageKeyAreaTest,     kTextScreen, 64)                                                 \
  X(kUsageKeyAsteroid,     kTextScreen, 64)                                                 \
  X(kUsageKeyDelete,       kTextScreen, 64)                                                 \
  X(kUsageKeyDemo,         kTextScreen, 64)                                                 \
  X(kUsageKeyKepler,       kTextScreen, 64)                                                 \
  X(kUsageKeyRestart,      kTextScreen, 64)                                                 \
  X(kUsageKeyTable,        kTextScreen, 64)                                                 \
  X(kUsageKeyRecord,       kTextScreen, 64)                                                 \
  X(kUsageKeyLink,         kTextScreen, 64)                                                 \
  X(kUsageKeyAnimation,    kTextScreen, 64)                                                 \
  X(kUsageKeySceneAnimation, kTextScreen, 64)                                               \
  X(kUsageKeyTurn1,        kTextScreen, 64)                                                 \
  X(kUsageKeyTurn2,        kTextScreen, 64)                                                 \
  X(kUsageKeyTurn3,        kTextScreen, 64)                                                 \
  X(kUsageKeyEnd,          kTextScreen, 64)                                                 \
  X(kUsageKeyPause,        kTextScreen, 64)                                                 \
  X(kUsageKeyStep,         kTextScreen, 50)                                                 \
  X(kUsageKeyFullScreen,   kTextScreen, 64)                                                 \
  X(kUsageKeyScreenshot,   kTextScreen, 64)                                                 \
  X(kKeyShift,             kTextScreen, 6)                                                  \
  X(kKeyCtrl,              kTextScreen, 4)                                                  \
  X(kKeyRight,             kTextScreen, 14)                                                 \
  X(kKeyPause,             kTextScreen, 5)                                                  \
  /* Lines on standard error, each led by the program's name: the prompt's input ended,  \
     output was lost, no window (then the reason: no display, no video driver, no canvas \
     on the page, or the window system's own words), the window system went away, a     \
     screenshot could not be written. */                                                 \
  X(kErrorEndOfInput,      kOutside, 80)                                                    \
  X(kErrorWriteFailed,     kOutside, 80)                                                    \
  X(kErrorOutputDropped,   kOutside, 80)                                                    \
  X(kErrorNoWindow,        kOutside, 40)                                                    \
  X(kErrorNoDisplay,       kOutside, 40)                                                    \
  X(kErrorNoVideoDriver,   kOutside, 40)                                                    \
  X(kErrorNoCanvas,        kOutside, 40)                                                    \
  X(kErrorWindowLost,      kOutside, 80)                                                    \
  X(kErrorScreenshot,      kOutside, 80)                                                    \
  /* The window's title, running and paused. */                                          \
  X(kWindowTitle,          kOutside, 40)                                                    \
  X(kWindowTitlePaused,    kOutside, 40)                                                    \
  X(kWindowTitleRecording, kOutside, 40)                                                    \
  X(kWindowTitlePausedRecording, kOutside, 40)                                              \
  /* The date line at the top of the panel column, a pattern: {d} and {m} are the day    \
     and the month two characters wide (a blank before one digit), {0d} and {0m} the     \
     same with a 0, {y} the year. What stands before the first field stays while the     \
     date changes; demo mode shows the date without it. */                               \
  X(kDateLine,             kPanel, 25)                                                      \
  /* The same with the time of day, {h} and {n} (or {0h} and {0n}) the hour and the      \
     minute: the real sky at steps shorter than a day. Only its fields are used, after   \
     the date line's label, and only where the date with the time fits the line's 25     \
     cells; the braces make the pattern longer than the line it writes. */               \
  X(kDateLineTime,         kPanel, 32)                                                      \
  /* The object panel: "4. Objekt: Erde"; the mass row ("m= ", the mass, " kg"); the     \
     longitude and latitude row, the values at cells 3 to 8 and 12 to 17; the speed row, \
     the value at cells 3 to 14; the label left of the picture; the list's heading       \
     around the body's name; the rest of each list row after a name, the distance at     \
     its cells 3 to 10. */                                                               \
  X(kObjectNumberLabel,    kPanel, 10)                                                      \
  X(kObjectMassLabel,      kPanel, 3)                                                       \
  X(kObjectAnglesRow,      kPanel, 12)                                                      \
  X(kObjectSpeedRow,       kPanel, 18)                                                      \
  X(kObjectMotionLabel,    kPanel, 10)                                                      \
  X(kDistanceHeadingStart, kPanel, 11)                                                      \
  X(kDistanceHeadingEnd,   kPanel, 6)                                                       \
  X(kDistanceRow,          kPanel, 13)                                                      \
  /* The legend of the control panel, from column 4 beside the key caps. The time step   \
     is followed by the hours and " h", each switch by on or off, the zoom by its        \
     number, each angle by its degrees (the axis cross stands right of them). */         \
  X(kLegendTimeStep,       kPanel, 13)                                                      \
  X(kLegendChangeBody,     kPanel, 21)                                                      \
  X(kLegendVectors,        kPanel, 18)                                                      \
  X(kLegendCentring,       kPanel, 18)                                                      \
  X(kLegendLightHorizon,   kPanel, 18)                                                      \
  X(kLegendOrbitLines,     kPanel, 18)                                                      \
  X(kSwitchOn,             kPanel, 3)                                                       \
  X(kSwitchOff,            kPanel, 3)                                                       \
  X(kLegendDemoMode,       kPanel, 21)                                                      \
  X(kLegendRedraw,         kPanel, 21)                                                      \
  X(kLegendAreaPerTime,    kPanel, 21)                                                      \
  X(kLegendDeleteBody,     kPanel, 21)                                                      \
  X(kLegendZoom,           kPanel, 5)                                                       \
  X(kLegendAsteroid,       kPanel, 21)                                                      \
  X(kLegendEnd,            kPanel, 21)                                                      \
  X(kLegendAngle1,         kPanel, 7)                                                       \
  X(kLegendAngle2,         kPanel, 7)                                                       \
  X(kLegendAngle3,         kPanel, 7)                                                       \
  /* The Kepler panel in place of the legend: its title, the labels of area and time     \
     (values from column 11) and of area per time (value from column 8), the row beside  \
     the yellow F, the two rows that wait for a key while the sector is shown, the line  \
     that says the test ended itself after a whole turn, and the label before the time  \
     of each slice of the sector (value from column 11, the slices' areas below it). */  \
  X(kKeplerTitle,          kPanel, 25)                                                      \
  X(kKeplerArea,           kPanel, 10)                                                      \
  X(kKeplerTime,           kPanel, 10)                                                      \
  X(kKeplerAreaPerTime,    kPanel, 7)                                                       \
  X(kKeplerStop,           kPanel, 21)                                                      \
  X(kKeplerPressKey,       kPanel, 25)                                                      \
  X(kKeplerPressKeyMore,   kPanel, 25)                                                      \
  X(kKeplerTurnDone,       kPanel, 25)                                                      \
  X(kKeplerSlices,         kPanel, 10)                                                      \
  /* The bodies' names, as the table, the panels and the set-up know them; an asteroid   \
     is named by the last text and its number. */                                        \
  X(kBodySun,              kPanel, 10)                                                      \
  X(kBodyMercury,          kPanel, 10)                                                      \
  X(kBodyVenus,            kPanel, 10)                                                      \
  X(kBodyEarth,            kPanel, 10)                                                      \
  X(kBodyMars,             kPanel, 10)                                                      \
  X(kBodyJupiter,          kPanel, 10)                                                      \
  X(kBodySaturn,           kPanel, 10)                                                      \
  X(kBodyUranus,           kPanel, 10)                                                      \
  X(kBodyNeptune,          kPanel, 10)                                                      \
  X(kBodyPluto,            kPanel, 10)                                                      \
  X(kBodyCeres,            kPanel, 10)                                                      \
  X(kBodyPallas,           kPanel, 10)                                                      \
  X(kBodyJuno,             kPanel, 10)                                                      \
  X(kBodyVesta,            kPanel, 10)                                                      \
  X(kBodyHebe,             kPanel, 10)                                                      \
  X(kBodyMoon,             kPanel, 10)                                                      \
  X(kAsteroidName,         kPanel, 9)                                                       \
  /* Kepler's first and third law: the key that cycles the pages, the --help lines, the  \
     first-law page's rows (labels before their values: a label longer than the German \
     one's 12 cells pushes its value right, as far as the row still holds its widest    \
     value, a length with its unit or the eccentricity; "about" before the name of the  \
     body gone round; the note that a planet is described with its moon or moons by     \
     their barycentre), the third-law page's title and header over its table, the lines \
     either page shows when the numbers are no longer finite and when nothing is left   \
     in orbit, the units, the comet's name. */                                          \
  X(kUsageComet, kTextScreen, 64)                                                            \
  X(kLegendKepler, kPanel, 11)                                                               \
  X(kFirstLawTitle, kPanel, 25)                                                              \
  X(kFirstLawOrbitOf, kPanel, 9)                                                             \
  X(kFirstLawSemiMajor, kPanel, 14)                                                          \
  X(kFirstLawSemiMinor, kPanel, 14)                                                          \
  X(kFirstLawEccentricity, kPanel, 17)                                                       \
  X(kFirstLawPerihelion, kPanel, 14)                                                         \
  X(kFirstLawAphelion, kPanel, 14)                                                           \
  X(kFirstLawPeriod, kPanel, 12)                                                             \
  X(kFirstLawSelectOther, kPanel, 25)                                                        \
  X(kFirstLawSelectOtherMore, kPanel, 25)                                                    \
  X(kFirstLawHyperbola, kPanel, 25)                                                          \
  X(kFirstLawParabola, kPanel, 25)                                                           \
  X(kFirstLawOpenMore, kPanel, 25)                                                           \
  X(kFirstLawAbout, kPanel, 6)                                                               \
  X(kFirstLawWithMoon, kPanel, 25)                                                           \
  X(kFirstLawWithMoons, kPanel, 25)                                                          \
  X(kFirstLawChangeBody, kPanel, 21)                                                         \
  X(kFirstLawNextPage, kPanel, 21)                                                           \
  X(kThirdLawTitle, kPanel, 25)                                                              \
  X(kThirdLawHeader, kPanel, 25)                                                             \
  X(kThirdLawHeaderWithUnits, kPanel, 25)                                                    \
  X(kThirdLawBackToLegend, kPanel, 21)                                                       \
  X(kMotionNotComputable, kPanel, 25)                                                        \
  X(kNothingInOrbit, kPanel, 25)                                                             \
  X(kUnitAu, kPanel, 3)                                                                      \
  X(kUnitYears, kPanel, 6)                                                                   \
  X(kBodyHalley, kPanel, 10)                                                                 \
  /* The tables of the present moment (T) and the recording of the selected body (M):   \
     the line on standard error that says what was written (the file's name follows),   \
     the failure, and the rows and columns of the files (in a spreadsheet). The date's  \
     pattern: {d} {m} {h} {i} {s} two digits, {y} the year. */                         \
  X(kTableWritten, kOutside, 60)                                                             \
  X(kRecordingBegun, kOutside, 60)                                                           \
  X(kRecordingEnded, kOutside, 60)                                                           \
  X(kRecordingFull, kOutside, 60)                                                            \
  X(kRecordingWriteFailed, kOutside, 60)                                                     \
  /* The animation's lines, each before the file's name. */                                 \
  X(kAnimationBegun, kOutside, 60)                                                           \
  X(kAnimationEnded, kOutside, 60)                                                           \
  X(kAnimationFull, kOutside, 60)                                                            \
  X(kAnimationWriteFailed, kOutside, 60)                                                     \
  X(kErrorFile, kOutside, 80)                                                                \
  X(kCsvDate, kOutside, 40)                                                                  \
  X(kCsvDateTime, kOutside, 40)                                                              \
  X(kCsvBody, kOutside, 40)                                                                  \
  X(kCsvMass, kOutside, 40)                                                                  \
  X(kCsvSunDistance, kOutside, 40)                                                           \
  X(kCsvSpeed, kOutside, 40)                                                                 \
  X(kCsvUnitAu, kOutside, 10)                                                                \
  X(kCsvUnitYears, kOutside, 10)                                                             \
  X(kCsvPeriods, kOutside, 60)                                                               \
  X(kCsvCentre, kOutside, 40)                                                                \
  X(kCsvTurns, kOutside, 40)                                                                 \
  X(kCsvFirstTurn, kOutside, 40)                                                             \
  X(kCsvPath, kOutside, 40)                                                                  \
  X(kCsvEllipse, kOutside, 40)                                                               \
  X(kCsvParabola, kOutside, 40)                                                              \
  X(kCsvHyperbola, kOutside, 40)                                                             \
  X(kCsvRecording, kOutside, 40)                                                             \
  X(kCsvDays, kOutside, 40)                                                                  \
  /* The real sky: the --help line of the word date=; the line on standard error for a   \
     word date= it refuses, its value at {v}, the first and the last day at {a} and {b}. */\
  X(kUsageDate, kTextScreen, 54)                                                             \
  X(kErrorBadDate, kOutside, 100)                                                            \
  /* The words that name a moment (a link): their --help lines, and the line that      \
     names the words not understood. */                                                 \
  X(kUsageSeed, kTextScreen, 64)                                                             \
  X(kUsageBody, kTextScreen, 64)                                                             \
  X(kUsageZoom, kTextScreen, 64)                                                             \
  X(kUsageTurns, kTextScreen, 50)                                                            \
  X(kUsageSwitches, kTextScreen, 64)                                                         \
  X(kUsageKeplerPage, kTextScreen, 64)                                                       \
  X(kUsageAt, kTextScreen, 48)                                                               \
  X(kUsagePause, kTextScreen, 64)                                                            \
  X(kUsageThen, kTextScreen, 64)                                                             \
  X(kUsageShift, kTextScreen, 64)                                                            \
  X(kUsageProjector, kTextScreen, 64)                                                        \
  /* The graphs in the scene's place (P) and their file (X): --help's lines, the line   \
     that names the file written, the titles, the axes' names and the notes below.  */\
  X(kUsageGraph, kTextScreen, 64)                                                            \
  X(kUsageKeyGraph, kTextScreen, 64)                                                         \
  X(kUsageKeyGraphFile, kTextScreen, 64)                                                     \
  X(kGraphFileWritten, kOutside, 60)                                                         \
  X(kGraphThirdLawTitle, kPanel, 53)                                                         \
  X(kGraphAxisSemiMajorAxis, kPanel, 40)                                                     \
  X(kGraphAxisPeriod, kPanel, 40)                                                            \
  X(kGraphNoTurnYet, kPanel, 45)                                                             \
  X(kGraphSlope, kPanel, 34)                                                                 \
  X(kGraphMeanRatio, kPanel, 36)                                                             \
  X(kGraphThirdLawKey, kPanel, 45)                                                           \
  X(kGraphSecondLawTitle, kPanel, 53)                                                        \
  X(kGraphAxisSlice, kPanel, 40)                                                             \
  X(kGraphAxisArea, kPanel, 40)                                                              \
  X(kGraphNoSlices, kPanel, 45)                                                              \
  X(kGraphSpread, kPanel, 36)                                                                \
  X(kGraphSliceTime, kPanel, 36)                                                             \
  X(kGraphMeanLine, kPanel, 45)                                                              \
  X(kGraphOverTimeTitle, kPanel, 34)                                                         \
  X(kGraphNothingToGoRound, kPanel, 45)                                                      \
  X(kGraphAxisDaysBack, kPanel, 40)                                                          \
  X(kGraphAxisYearsBack, kPanel, 40)                                                         \
  X(kGraphAxisDistance, kPanel, 40)                                                          \
  X(kGraphAxisSpeed, kPanel, 40)                                                             \
  X(kGraphAbout, kPanel, 20)                                                                 \
  X(kGraphStretch, kPanel, 20)                                                               \
  X(kGraphDays, kPanel, 8)                                                                   \
  X(kGraphYears, kPanel, 8)                                                                  \
  X(kGraphFromEarthTitle, kPanel, 34)                                                        \
  X(kGraphNotSeen, kPanel, 45)                                                               \
  X(kGraphAxisLongitude, kPanel, 45)                                                         \
  X(kGraphAxisElongation, kPanel, 45)                                                        \
  X(kGraphAxisLitFraction, kPanel, 45)                                                       \
  X(kGraphFrameJ2000, kPanel, 45)                                                            \
  X(kGraphFrameOfTheStart, kPanel, 45)                                                       \
  X(kGraphHonestyTitle, kPanel, 53)                                                          \
  X(kGraphAxisEnergyChange, kPanel, 45)                                                      \
  X(kGraphAxisMomentumChange, kPanel, 45)                                                    \
  X(kGraphAxisYearsSinceStart, kPanel, 40)                                                   \
  X(kGraphFirstOrderStep, kPanel, 45)                                                        \
  X(kGraphFourthOrderStep, kPanel, 45)                                                       \
  /* The sky seen from the Earth: the keys' and words' --help lines; the page from the \
     Earth (labels before their figures, the frame, the phases of the Moon and the      \
     shapes of a planet's lit disc); the page of the place (its rows of times: a label \
     in its 9 cells, then UT and the local time) and the next eclipses. */              \
  X(kUsageKeySky, kTextScreen, 64)                                                             \
  X(kUsageKeyPicture, kTextScreen, 64)                                                         \
  X(kUsageKeyEclipse, kTextScreen, 64)                                                         \
  X(kUsageSkyPage, kTextScreen, 64)                                                            \
  X(kUsagePicture, kTextScreen, 64)                                                            \
  X(kUsagePlace, kTextScreen, 64)                                                              \
  X(kEarthTitle, kPanel, 14)                                                                 \
  X(kEarthLongitude, kPanel, 6)                                                              \
  X(kEarthLatitude, kPanel, 5)                                                               \
  X(kEarthRightAscension, kPanel, 3)                                                         \
  X(kEarthDeclination, kPanel, 7)                                                            \
  X(kEarthFrameJ2000, kPanel, 25)                                                            \
  X(kEarthFrameOwn, kPanel, 25)                                                              \
  X(kEarthConstellation, kPanel, 10)                                                         \
  X(kEarthElongation, kPanel, 7)                                                             \
  X(kEarthEvening, kPanel, 11)                                                               \
  X(kEarthMorning, kPanel, 11)                                                               \
  X(kEarthDistance, kPanel, 9)                                                               \
  X(kEarthMillionKm, kPanel, 11)                                                             \
  X(kEarthLightTakes, kPanel, 14)                                                            \
  X(kEarthDirect, kPanel, 25)                                                                \
  X(kEarthRetrograde, kPanel, 25)                                                            \
  X(kEarthSince, kPanel, 6)                                                                  \
  X(kEarthSinceLong, kPanel, 25)                                                             \
  X(kEarthLit, kPanel, 11)                                                                   \
  X(kEarthNoEarth, kPanel, 25)                                                               \
  X(kEarthItself, kPanel, 25)                                                                \
  X(kEarthNextPage, kPanel, 21)                                                              \
  X(kPlaceTitle, kPanel, 14)                                                                 \
  X(kPlaceNorth, kPanel, 2)                                                                  \
  X(kPlaceSouth, kPanel, 2)                                                                  \
  X(kPlaceEast, kPanel, 2)                                                                   \
  X(kPlaceWest, kPanel, 2)                                                                   \
  X(kPlaceNone, kPanel, 25)                                                                  \
  X(kPlaceNoneMore, kPanel, 25)                                                              \
  X(kPlaceRealSkyOnly, kPanel, 25)                                                           \
  X(kPlaceRealSkyOnlyMore, kPanel, 25)                                                       \
  X(kPlaceAltitude, kPanel, 5)                                                               \
  X(kPlaceAzimuth, kPanel, 8)                                                                \
  X(kPlaceTimes, kPanel, 9)                                                                  \
  X(kPlaceLocal, kPanel, 8)                                                                  \
  X(kPlaceRise, kPanel, 9)                                                                   \
  X(kPlaceHighest, kPanel, 9)                                                                \
  X(kPlaceSet, kPanel, 9)                                                                    \
  X(kPlaceAlwaysUp, kPanel, 25)                                                              \
  X(kPlaceNeverUp, kPanel, 25)                                                               \
  X(kEclipseSolar, kPanel, 25)                                                               \
  X(kEclipseLunar, kPanel, 25)                                                               \
  X(kEclipseTotal, kPanel, 12)                                                               \
  X(kEclipseAnnular, kPanel, 12)                                                             \
  X(kEclipsePartial, kPanel, 12)                                                             \
  X(kEclipsePenumbral, kPanel, 12)                                                           \
  X(kEclipseNone, kPanel, 25)                                                                \
  X(kEclipseSearching, kPanel, 25)                                                           \
  X(kEclipseKeyText, kPanel, 21)                                                             \
  X(kStripTitle, kPanel, 53)                                                                 \
  X(kStripEast, kPanel, 12)                                                                  \
  X(kStripWest, kPanel, 12)                                                                  \
  X(kPlaceSkyTitle, kPanel, 53)                                                              \
  X(kCompassNorth, kPanel, 1)                                                                \
  X(kCompassEast, kPanel, 1)                                                                 \
  X(kCompassSouth, kPanel, 1)                                                                \
  X(kCompassWest, kPanel, 1)                                                                 \
  /* The graphs in the scene's place (P) and their file (X): --help's lines, the line   \
     that names the file written, the titles, the axes' names and the notes below.  */\
  X(kBadWords, kOutside, 40)                                                                 \
  /* The phase of the Moon or an inner planet, by its lit fraction and whether it    \
     grows; then the constellations, in the IAU's order (sky/constellations.h). */  \
  X(kPhaseNew, kPanel, 25)                                                                   \
  X(kPhaseWaxingCrescent, kPanel, 25)                                                        \
  X(kPhaseFirstQuarter, kPanel, 25)                                                          \
  X(kPhaseWaxingGibbous, kPanel, 25)                                                         \
  X(kPhaseFull, kPanel, 25)                                                                  \
  X(kPhaseWaningGibbous, kPanel, 25)                                                         \
  X(kPhaseLastQuarter, kPanel, 25)                                                           \
  X(kPhaseWaningCrescent, kPanel, 25)                                                        \
  X(kConstellationAnd, kPanel, 25)                                                           \
  X(kConstellationAnt, kPanel, 25)                                                           \
  X(kConstellationAps, kPanel, 25)                                                           \
  X(kConstellationAqr, kPanel, 25)                                                           \
  X(kConstellationAql, kPanel, 25)                                                           \
  X(kConstellationAra, kPanel, 25)                                                           \
  X(kConstellationAri, kPanel, 25)                                                           \
  X(kConstellationAur, kPanel, 25)                                                           \
  X(kConstellationBoo, kPanel, 25)                                                           \
  X(kConstellationCae, kPanel, 25)                                                           \
  X(kConstellationCam, kPanel, 25)                                                           \
  X(kConstellationCnc, kPanel, 25)                                                           \
  X(kConstellationCVn, kPanel, 25)                                                           \
  X(kConstellationCMa, kPanel, 25)                                                           \
  X(kConstellationCMi, kPanel, 25)                                                           \
  X(kConstellationCap, kPanel, 25)                                                           \
  X(kConstellationCar, kPanel, 25)                                                           \
  X(kConstellationCas, kPanel, 25)                                                           \
  X(kConstellationCen, kPanel, 25)                                                           \
  X(kConstellationCep, kPanel, 25)                                                           \
  X(kConstellationCet, kPanel, 25)                                                           \
  X(kConstellationCha, kPanel, 25)                                                           \
  X(kConstellationCir, kPanel, 25)                                                           \
  X(kConstellationCol, kPanel, 25)                                                           \
  X(kConstellationCom, kPanel, 25)                                                           \
  X(kConstellationCrA, kPanel, 25)                                                           \
  X(kConstellationCrB, kPanel, 25)                                                           \
  X(kConstellationCrv, kPanel, 25)                                                           \
  X(kConstellationCrt, kPanel, 25)                                                           \
  X(kConstellationCru, kPanel, 25)                                                           \
  X(kConstellationCyg, kPanel, 25)                                                           \
  X(kConstellationDel, kPanel, 25)                                                           \
  X(kConstellationDor, kPanel, 25)                                                           \
  X(kConstellationDra, kPanel, 25)                                                           \
  X(kConstellationEqu, kPanel, 25)                                                           \
  X(kConstellationEri, kPanel, 25)                                                           \
  X(kConstellationFor, kPanel, 25)                                                           \
  X(kConstellationGem, kPanel, 25)                                                           \
  X(kConstellationGru, kPanel, 25)                                                           \
  X(kConstellationHer, kPanel, 25)                                                           \
  X(kConstellationHor, kPanel, 25)                                                           \
  X(kConstellationHya, kPanel, 25)                                                           \
  X(kConstellationHyi, kPanel, 25)                                                           \
  X(kConstellationInd, kPanel, 25)                                                           \
  X(kConstellationLac, kPanel, 25)                                                           \
  X(kConstellationLeo, kPanel, 25)                                                           \
  X(kConstellationLMi, kPanel, 25)                                                           \
  X(kConstellationLep, kPanel, 25)                                                           \
  X(kConstellationLib, kPanel, 25)                                                           \
  X(kConstellationLup, kPanel, 25)                                                           \
  X(kConstellationLyn, kPanel, 25)                                                           \
  X(kConstellationLyr, kPanel, 25)                                                           \
  X(kConstellationMen, kPanel, 25)                                                           \
  X(kConstellationMic, kPanel, 25)                                                           \
  X(kConstellationMon, kPanel, 25)                                                           \
  X(kConstellationMus, kPanel, 25)                                                           \
  X(kConstellationNor, kPanel, 25)                                                           \
  X(kConstellationOct, kPanel, 25)                                                           \
  X(kConstellationOph, kPanel, 25)                                                           \
  X(kConstellationOri, kPanel, 25)                                                           \
  X(kConstellationPav, kPanel, 25)                                                           \
  X(kConstellationPeg, kPanel, 25)                                                           \
  X(kConstellationPer, kPanel, 25)                                                           \
  X(kConstellationPhe, kPanel, 25)                                                           \
  X(kConstellationPic, kPanel, 25)                                                           \
  X(kConstellationPsc, kPanel, 25)                                                           \
  X(kConstellationPsA, kPanel, 25)                                                           \
  X(kConstellationPup, kPanel, 25)                                                           \
  X(kConstellationPyx, kPanel, 25)                                                           \
  X(kConstellationRet, kPanel, 25)                                                           \
  X(kConstellationSge, kPanel, 25)                                                           \
  X(kConstellationSgr, kPanel, 25)                                                           \
  X(kConstellationSco, kPanel, 25)                                                           \
  X(kConstellationScl, kPanel, 25)                                                           \
  X(kConstellationSct, kPanel, 25)                                                           \
  X(kConstellationSer, kPanel, 25)                                                           \
  X(kConstellationSex, kPanel, 25)                                                           \
  X(kConstellationTau, kPanel, 25)                                                           \
  X(kConstellationTel, kPanel, 25)                                                           \
  X(kConstellationTri, kPanel, 25)                                                           \
  X(kConstellationTrA, kPanel, 25)                                                           \
  X(kConstellationTuc, kPanel, 25)                                                           \
  X(kConstellationUMa, kPanel, 25)                                                           \
  X(kConstellationUMi, kPanel, 25)                                                           \
  X(kConstellationVel, kPanel, 25)                                                           \
  X(kConstellationVir, kPanel, 25)                                                           \
  X(kConstellationVol, kPanel, 25)                                                           \
  X(kConstellationVul, kPanel, 25)                                                           \
  /* A picture named at start whose moment the program cannot read, before its name. */     \
  X(kPictureWithoutMoment, kOutside, 60)
// clang-format on

enum class TextName : uint16_t {
#define UMLAUFWERK_TEXT_NAME(name, where, cells) name,
  UMLAUFWERK_TEXTS(UMLAUFWERK_TEXT_NAME)
#undef UMLAUFWERK_TEXT_NAME
};

constexpr std::size_t kTextCount = 0
#define UMLAUFWERK_TEXT_ONE(name, where, cells) +1
    UMLAUFWERK_TEXTS(UMLAUFWERK_TEXT_ONE)
#undef UMLAUFWERK_TEXT_ONE
    ;

// Where a text is shown, which decides its characters: code page 437 with the font's
// glyphs on the graphics screen, code page 437 on the text screen, any UTF-8 outside.
enum class Shown : uint8_t { kPanel, kTextScreen, kOutside };

// Every name with where it is shown and its room, in the order of the list: for the check
// that each language's texts fit, and for translators' tools.
struct TextInfo {
  TextName name;
  const char* id;  // the name as written above, "kLegendZoom"
  Shown where;
  int16_t cells;
};

constexpr TextInfo kTextInfo[kTextCount] = {
#define UMLAUFWERK_TEXT_INFO(name, where, cells) {TextName::name, #name, Shown::where, cells},
    UMLAUFWERK_TEXTS(UMLAUFWERK_TEXT_INFO)
#undef UMLAUFWERK_TEXT_INFO
};
