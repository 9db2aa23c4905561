#include "sky/horizon.h"

#include <gtest/gtest.h>
#include <libnova/libnova.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/real_sky.h"
#include "sim/sim_defaults.h"
#include "sim/sim_settings.h"
#include "sky/sky_fixture.h"
#include "sky/sky_moment.h"
#include "sky/view_from_earth.h"
#include "texts/catalogue.h"

namespace {

struct Town {
  const char* name;
  Place place;
};
// The Arctic (Tromsø, with the midnight Sun in June and the polar night in December), the
// southern hemisphere (Sydney, Cape Town), the tropics (Quito) and the middle north (Berlin).
constexpr Town kTowns[] = {
    {"Berlin", {52.52, 13.40}},    {"Tromsø", {69.65, 18.96}}, {"Sydney", {-33.87, 151.21}},
    {"Kapstadt", {-33.92, 18.42}}, {"Quito", {-0.18, -78.47}},
};

using EquatorialSeries = void (*)(double, ln_equ_posn*);

// libnova's series give J2000 angles; its rise and set and its horizon take them of the
// date, so its own precession carries them there first.
template <EquatorialSeries kSeries>
void OfDate(double jd, ln_equ_posn* position) {
  ln_equ_posn j2000{};
  kSeries(jd, &j2000);
  ln_get_equ_prec(&j2000, jd, position);
}

struct Checked {
  TextName name;
  EquatorialSeries series;
  double horizon;  // the centre's geocentric altitude at rise and set, degrees
};
constexpr Checked kBodies[] = {
    {TextName::kBodySun, OfDate<ln_get_solar_equ_coords>, LN_SOLAR_STANDART_HORIZON},
    // The upper limb, the refraction and the parallax: 0.7275 of the Moon's mean
    // parallax less 34'.
    {TextName::kBodyMoon, OfDate<ln_get_lunar_equ_coords>, LN_LUNAR_STANDART_HORIZON},
    {TextName::kBodyVenus, OfDate<ln_get_venus_equ_coords>, LN_STAR_STANDART_HORIZON},
    {TextName::kBodyMars, OfDate<ln_get_mars_equ_coords>, LN_STAR_STANDART_HORIZON},
    {TextName::kBodyJupiter, OfDate<ln_get_jupiter_equ_coords>, LN_STAR_STANDART_HORIZON},
};

// The geocentric altitude of a body by libnova's series and its horizon transform, less
// the body's horizon, at a Julian day UT (the series read at its TT).
double LibnovaAboveHorizon(const Checked& body, double ut, ln_lnlat_posn observer) {
  ln_equ_posn position{};
  body.series(ln_get_jde(ut), &position);
  ln_hrz_posn horizontal{};
  ln_get_hrz_from_equ(&position, &observer, ut, &horizontal);
  if (body.name != TextName::kBodyMoon) return horizontal.alt - body.horizon;
  // The Moon's horizon with its parallax of the moment, not the mean one.
  const double parallax =
      std::asin(6378.14 / ln_get_lunar_earth_dist(ln_get_jde(ut))) * 180 / 3.14159265358979;
  return horizontal.alt - (0.7275 * parallax + LN_STAR_STANDART_HORIZON);
}

// libnova's rise or set made exact on its own positions: its routine interpolates the
// body's motion across the day, which puts the Moon's rise at a place in the Arctic up to
// a quarter of an hour off its own series (0.8° below the horizon). Halving within 45
// minutes of its time, where the altitude crosses the horizon.
double OnLibnovasPositions(const Checked& body, double t, ln_lnlat_posn observer) {
  double from = t - 45.0 / 1440, to = t + 45.0 / 1440;
  const bool fromAbove = LibnovaAboveHorizon(body, from, observer) > 0;
  if (fromAbove == (LibnovaAboveHorizon(body, to, observer) > 0)) return t;
  for (int i = 0; i < 40; ++i) {
    const double middle = (from + to) / 2;
    ((LibnovaAboveHorizon(body, middle, observer) > 0) == fromAbove ? from : to) = middle;
  }
  return (from + to) / 2;
}

// The same for libnova's transit: where the hour angle on its positions passes 0.
double TransitOnLibnovasPositions(const Checked& body, double t, ln_lnlat_posn observer) {
  auto hourAngle = [&](double ut) {
    ln_equ_posn position{};
    body.series(ln_get_jde(ut), &position);
    return std::remainder(ln_get_apparent_sidereal_time(ut) * 15 + observer.lng - position.ra,
                          360.0);
  };
  double from = t - 45.0 / 1440, to = t + 45.0 / 1440;
  if (!(hourAngle(from) < 0 && hourAngle(to) > 0)) return t;
  for (int i = 0; i < 40; ++i) {
    const double middle = (from + to) / 2;
    (hourAngle(middle) < 0 ? from : to) = middle;
  }
  return (from + to) / 2;
}

// An event of libnova's found again in ours within the window: both there, minutes apart.
double MinutesApart(double theirs, bool ours, Ext when) {
  return ours ? std::fabs(theirs - double(when)) * 1440 : 1e9;
}

// Rise, highest point and set of the Sun, the Moon and three planets at five places on
// three days (the solstices and an equinox), against libnova's; an event libnova puts in
// the window must be ours within 2 minutes.
TEST(Horizon, RisesTransitsAndSetsWithinTwoMinutesAtFivePlaces) {
  double worst = 0;
  std::string worstEvent;
  int events = 0;
  for (const CivilDate day :
       {CivilDate{2027, 6, 21}, CivilDate{2027, 12, 21}, CivilDate{2030, 3, 20}}) {
    StartSky(day);
    for (const Town& town : kTowns) {
      // libnova's events of the UT day; ours in the 24 hours from its 0h.
      const double dayStart = JulianDayNumber(day) - 0.5;
      ln_lnlat_posn observer{town.place.longitude, town.place.latitude};
      for (const Checked& body : kBodies) {
        ln_rst_time rst{};
        const int circumpolar =
            ln_get_body_rst_horizon(dayStart, &observer, body.series, body.horizon, &rst);
        const RiseTransitSet ours = RiseTransitSetOf(IndexOf(body.name), town.place, dayStart);
        ASSERT_TRUE(ours.known);
        const char* what = town.name;
        if (circumpolar == 1) {
          EXPECT_EQ(ours.arc, DayArc::kAlwaysUp) << what << " " << Say(body.name);
        } else if (circumpolar == -1) {
          EXPECT_EQ(ours.arc, DayArc::kNeverUp) << what << " " << Say(body.name);
        }
        auto inWindow = [&](double t) { return t >= dayStart + 0.003 && t < dayStart + 0.997; };
        const struct {
          double theirs;
          bool has;
          Ext when;
          const char* event;
        } pairs[] = {
            {OnLibnovasPositions(body, rst.rise, observer), ours.rises, ours.riseUT, "rise"},
            {TransitOnLibnovasPositions(body, rst.transit, observer), ours.transits, ours.transitUT,
             "transit"},
            {OnLibnovasPositions(body, rst.set, observer), ours.sets, ours.setUT, "set"}};
        for (const auto& pair : pairs) {
          if (circumpolar != 0 && pair.event[0] != 't') continue;
          if (!inWindow(pair.theirs)) continue;
          const double apart = MinutesApart(pair.theirs, pair.has, pair.when);
          EXPECT_LT(apart, 2) << day.year << "-" << day.month << "-" << day.day << " " << what
                              << " " << Say(body.name) << " " << pair.event;
          if (apart < 1e8 && apart > worst) {
            worst = apart;
            worstEvent = std::string(what) + " " + std::string(Say(body.name)) + " " + pair.event;
          }
          ++events;
        }
      }
    }
  }
  EXPECT_GT(events, 150);
  std::printf("rise, transit and set: %d events, the largest miss %.2f minutes (%s)\n", events,
              worst, worstEvent.c_str());
}

// The altitude and azimuth now, against libnova's for the Sun's and Jupiter's (their
// parallax is below 9"), and the Moon's parallax lowering it by about a degree near the horizon.
TEST(Horizon, GivesAltitudeAndAzimuthWithRefractionAndTheMoonsParallax) {
  StartSky({2027, 8, 2});
  const Ext ut = UniversalOfTerrestrial(JulianDayOf(date));
  for (const Town& town : kTowns) {
    ln_lnlat_posn observer{town.place.longitude, town.place.latitude};
    for (const Checked& body : {kBodies[0], kBodies[4]}) {
      ln_equ_posn equ{};
      body.series(double(ut), &equ);
      ln_hrz_posn hrz{};
      ln_get_hrz_from_equ(&equ, &observer, double(ut), &hrz);
      const HorizonPoint ours = HorizonOf(IndexOf(body.name), town.place);
      const double trueAltitude = ours.altitude - RefractionAt(ours.altitude);
      EXPECT_NEAR(trueAltitude, hrz.alt, 0.02) << town.name << " " << Say(body.name);
      // libnova counts the azimuth from the south.
      EXPECT_NEAR(std::remainder(ours.azimuth - (hrz.az + 180), 360), 0,
                  0.02 / std::max(0.05, std::cos(hrz.alt * 3.14159265358979 / 180)))
          << town.name << " " << Say(body.name);
    }
  }
  // A fixed direction where a body stands: Jupiter's own (its parallax is 2").
  const SkyView jupiter = ViewFromEarth(IndexOf(TextName::kBodyJupiter));
  const HorizonPoint body = HorizonOf(IndexOf(TextName::kBodyJupiter), kTowns[0].place);
  const HorizonPoint direction =
      HorizonOfDirection(jupiter.rightAscension, jupiter.declination, kTowns[0].place);
  EXPECT_NEAR(direction.altitude, body.altitude, 0.002);
  EXPECT_NEAR(direction.azimuth, body.azimuth, 0.002);

  EXPECT_NEAR(RefractionAt(0), 0.48, 0.02);
  EXPECT_NEAR(RefractionAt(90), 0, 0.001);
  EXPECT_EQ(RefractionAt(-30), RefractionAt(-1));
  const HorizonPoint unseen = HorizonOf(0, kTowns[0].place);
  EXPECT_EQ(unseen.altitude, -90);
  EXPECT_FALSE(RiseTransitSetOf(IndexOf(TextName::kBodySun), kTowns[0].place, std::nan("")).known);
}

// Greenwich sidereal time and the Earth's rotation angle against libnova's and the IERS's
// definition at J2000.
TEST(Horizon, KeepsSiderealTime) {
  EXPECT_NEAR(EarthRotationAngle(2451545.0), 280.46061837504, 1e-9);
  for (const double jd : {2415020.5, 2451545.0, 2461411.25, 2488069.5}) {
    const double theirs = ln_get_mean_sidereal_time(jd) * 15;
    EXPECT_NEAR(std::remainder(GreenwichMeanSiderealTime(jd) - theirs, 360), 0, 0.001) << jd;
  }
}

TEST(Horizon, TonightStartsAtTheLastLocalNoon) {
  const Place berlin{52.52, 13.40};
  // 5 January 2027 (0h UT is JD 2461410.5), 22h UT: tonight began at 11:06:24 UT that day.
  const Ext start = TonightStartUT(2461410.5L + 22.0L / 24, berlin);
  EXPECT_NEAR(double(start), 2461411.0 - 13.40 / 360, 1e-9);
  // At 3h UT the next morning it is still that night; at 12h UT the next has begun.
  EXPECT_NEAR(double(TonightStartUT(2461411.5L + 3.0L / 24, berlin)), double(start), 1e-9);
  EXPECT_NEAR(double(TonightStartUT(2461411.5L + 12.0L / 24, berlin)), double(start) + 1, 1e-9);
}

}  // namespace
