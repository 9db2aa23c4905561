/*
 * Turns libnova's planet and Moon positions into vectors and angles that tests can compare with
 * the program's sky. Planet rows go through one lookup from row to series function, which also
 * decides whether a row is covered. The Moon bypasses it, because its position is geocentric and
 * already rectangular.
 */
#include "support/libnova_sky.h"

#include <libnova/libnova.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "sim/sky_table.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180;

using HelioSeries = void (*)(double, ln_helio_posn*);

HelioSeries SeriesOf(int skyRow) {
  switch (skyRow) {
    case kSkyRowMercury: return ln_get_mercury_helio_coords;
    case kSkyRowVenus: return ln_get_venus_helio_coords;
    case kSkyRowEarth: return ln_get_earth_helio_coords;
    case kSkyRowMars: return ln_get_mars_helio_coords;
    case kSkyRowJupiter: return ln_get_jupiter_helio_coords;
    case kSkyRowSaturn: return ln_get_saturn_helio_coords;
    case kSkyRowUranus: return ln_get_uranus_helio_coords;
    case kSkyRowNeptune: return ln_get_neptune_helio_coords;
    case kSkyRowPluto: return ln_get_pluto_helio_coords;
    default: return nullptr;
  }
}

// Throws for a row without a heliocentric series. That includes the Moon, although CheckSourceHas
// accepts it.
ln_helio_posn HeliocentricPlace(int skyRow, double jd) {
  const HelioSeries series = SeriesOf(skyRow);
  if (series == nullptr) throw std::invalid_argument("libnova has no series for this row");
  ln_helio_posn p{};
  series(jd, &p);
  return p;
}

}  // namespace

bool CheckSourceHas(int skyRow) { return skyRow == kSkyRowMoon || SeriesOf(skyRow) != nullptr; }

Vec3 CheckHeliocentricDirection(int skyRow, double jd) {
  const ln_helio_posn p = HeliocentricPlace(skyRow, jd);
  // Longitude and latitude (degrees) on the ecliptic of J2000.
  const double l = p.L * kDegree, b = p.B * kDegree;
  // Unit length by construction: l = 90° and b = 0° give (0, 1, 0) within rounding.
  return {std::cos(b) * std::cos(l), std::cos(b) * std::sin(l), std::sin(b)};
}

double CheckHeliocentricDistanceAu(int skyRow, double jd) {
  return HeliocentricPlace(skyRow, jd).R;
}

Vec3 CheckGeocentricMoonDirection(double jd) {
  ln_rect_posn moon{};
  ln_get_lunar_geo_posn(jd, &moon, 0);  // km, ecliptic of J2000; 0: every term of the series
  // Keeps its length in km; AngleBetweenDegrees doesn't depend on it.
  return {moon.X, moon.Y, moon.Z};
}

// Both lengths scale sine and dot alike and cancel in atan2: (2, 0, 0) and (0, 3, 0) give 6 and 0,
// hence 90°. Unlike an arc cosine, this stays precise for nearly parallel vectors.
double AngleBetweenDegrees(Vec3 a, Vec3 b) {
  const Vec3 cross{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  const double dot = a.x * b.x + a.y * b.y + a.z * b.z;
  const double sine = std::sqrt(cross.x * cross.x + cross.y * cross.y + cross.z * cross.z);
  return std::atan2(sine, dot) / kDegree;
}
