#include "sky/eclipses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/julian_day.h"
#include "sim/real_sky.h"
#include "sim/sim_defaults.h"
#include "sim/sim_settings.h"
#include "sky/sky_bodies.h"
#include "sky/sky_fixture.h"
#include "sky/sky_moment.h"

namespace {

struct Published {
  CivilDate day;
  int hour, minute;  // of greatest eclipse, TD (TT)
  EclipseKind kind;
};

// The eclipses of 2024-2030: F. Espenak, NASA Goddard Space Flight Center, "Solar
// Eclipses: 2021-2030" and "Lunar Eclipses: 2021-2030" (the NASA Eclipse Web Site's decade
// tables), the moment of greatest eclipse in dynamical time and the type.
constexpr Published kSolar[] = {
    {{2024, 4, 8}, 18, 17, EclipseKind::kTotal},    {{2024, 10, 2}, 18, 46, EclipseKind::kAnnular},
    {{2025, 3, 29}, 10, 48, EclipseKind::kPartial}, {{2025, 9, 21}, 19, 43, EclipseKind::kPartial},
    {{2026, 2, 17}, 12, 13, EclipseKind::kAnnular}, {{2026, 8, 12}, 17, 47, EclipseKind::kTotal},
    {{2027, 2, 6}, 16, 0, EclipseKind::kAnnular},   {{2027, 8, 2}, 10, 7, EclipseKind::kTotal},
    {{2028, 1, 26}, 15, 8, EclipseKind::kAnnular},  {{2028, 7, 22}, 2, 56, EclipseKind::kTotal},
    {{2029, 1, 14}, 17, 13, EclipseKind::kPartial}, {{2029, 6, 12}, 4, 6, EclipseKind::kPartial},
    {{2029, 7, 11}, 15, 37, EclipseKind::kPartial}, {{2029, 12, 5}, 15, 3, EclipseKind::kPartial},
    {{2030, 6, 1}, 6, 29, EclipseKind::kAnnular},   {{2030, 11, 25}, 6, 51, EclipseKind::kTotal},
};
constexpr Published kLunar[] = {
    {{2024, 3, 25}, 7, 13, EclipseKind::kPenumbral},
    {{2024, 9, 18}, 2, 44, EclipseKind::kPartial},
    {{2025, 3, 14}, 6, 59, EclipseKind::kTotal},
    {{2025, 9, 7}, 18, 12, EclipseKind::kTotal},
    {{2026, 3, 3}, 11, 34, EclipseKind::kTotal},
    {{2026, 8, 28}, 4, 14, EclipseKind::kPartial},
    {{2027, 2, 20}, 23, 14, EclipseKind::kPenumbral},
    {{2027, 7, 18}, 16, 4, EclipseKind::kPenumbral},
    {{2027, 8, 17}, 7, 14, EclipseKind::kPenumbral},
    {{2028, 1, 12}, 4, 14, EclipseKind::kPartial},
    {{2028, 7, 6}, 18, 20, EclipseKind::kPartial},
    {{2028, 12, 31}, 16, 53, EclipseKind::kTotal},
    {{2029, 6, 26}, 3, 23, EclipseKind::kTotal},
    {{2029, 12, 20}, 22, 43, EclipseKind::kTotal},
    {{2030, 6, 15}, 18, 34, EclipseKind::kPartial},
    {{2030, 12, 9}, 22, 28, EclipseKind::kPenumbral},
};

// The same tables' magnitude and gamma of a few: of the Sun the part of its diameter
// covered (total and annular: the diameters' ratio), of the Moon the umbral magnitude.
struct Measures {
  CivilDate day;
  bool lunar;
  double magnitude, gamma;
};
constexpr Measures kMeasures[] = {
    {{2024, 4, 8}, false, 1.0566, 0.3431},   {{2027, 8, 2}, false, 1.0790, 0.1421},
    {{2025, 3, 29}, false, 0.9376, 1.0405},  {{2029, 7, 11}, false, 0.2303, -1.4191},
    {{2024, 3, 25}, true, -0.1315, -1.0610}, {{2025, 3, 14}, true, 1.1784, 0.3484},
    {{2026, 8, 28}, true, 0.9299, -0.4964},  {{2029, 6, 26}, true, 1.8436, 0.0124},
};

double JulianDayOfPublished(const Published& p) {
  return JulianDayNumber(p.day) - 0.5 + (p.hour * 60 + p.minute) / 1440.0;
}

// The search started 12 days before each eclipse of 2024-2030 (the real sky of that day)
// finds it as the next of its kind, within 10 minutes of the published moment, with the
// published type, and for a few their magnitude and gamma.
TEST(Eclipses, FindsThoseOf2024To2030WithinTenMinutesAndOfTheirKind) {
  auto search = std::make_unique<EclipseSearch>();
  double worst = 0;
  int measured = 0;
  for (const bool lunar : {false, true}) {
    for (const Published& p : lunar ? kLunar : kSolar) {
      const double published = JulianDayOfPublished(p);
      StartSky(GregorianDateOf(JulianDayNumber(p.day) - 12));
      FindNextEclipses(*search);
      const Eclipse& found = lunar ? search->lunar : search->solar;
      const double minutes = (double(found.julianDay) - published) * 1440;
      EXPECT_LT(std::fabs(minutes), 10) << p.day.year << "-" << p.day.month << "-" << p.day.day;
      EXPECT_EQ(found.kind, p.kind) << p.day.year << "-" << p.day.month << "-" << p.day.day
                                    << " gamma " << found.gamma << " magnitude " << found.magnitude;
      worst = std::max(worst, std::fabs(minutes));
      for (const Measures& m : kMeasures) {
        if (m.day == p.day && m.lunar == lunar) {
          EXPECT_NEAR(found.magnitude, m.magnitude, 0.01) << p.day.year << "-" << p.day.month;
          EXPECT_NEAR(found.gamma, std::fabs(m.gamma), 0.003) << p.day.year << "-" << p.day.month;
          ++measured;
        }
      }
    }
  }
  EXPECT_EQ(measured, 8);
  std::printf("eclipses of 2024-2030: the largest miss %.1f minutes (published to the minute)\n",
              worst);
}

// In slices it finds the same as at once; from the eclipse's own day the next one after
// it; without the Moon nothing, at once.
TEST(Eclipses, SearchesInSlicesAndOnlyForward) {
  auto whole = std::make_unique<EclipseSearch>();
  auto sliced = std::make_unique<EclipseSearch>();
  StartSky({2027, 1, 5});
  FindNextEclipses(*whole);
  const SimDate shown = date;
  StartEclipseSearch(*sliced);
  int slices = 0;
  while (!ContinueEclipseSearch(*sliced, 1)) ++slices;
  EXPECT_GT(slices, 30);
  EXPECT_EQ(sliced->solar.julianDay, whole->solar.julianDay);
  EXPECT_EQ(sliced->lunar.julianDay, whole->lunar.julianDay);
  EXPECT_EQ(date, shown);  // the live bodies and the calendar are left alone

  StartSky({2027, 8, 2});  // 0h; greatest eclipse at 10:07: still ahead
  FindNextEclipses(*whole);
  EXPECT_NEAR(double(whole->solar.julianDay), JulianDayOfPublished(kSolar[7]), 10.0 / 1440);
  StartSky({2027, 8, 3});
  FindNextEclipses(*whole);
  EXPECT_GT(double(whole->solar.julianDay), JulianDayOfPublished(kSolar[8]) - 1);

  RemoveBody(FindSkyBodies().moon);
  FindNextEclipses(*whole);
  EXPECT_FALSE(whole->running);
  EXPECT_EQ(whole->solar.kind, EclipseKind::kNone);
  EXPECT_EQ(whole->lunar.kind, EclipseKind::kNone);
}

}  // namespace
