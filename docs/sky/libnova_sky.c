/* The inner planets on one day as libnova computes them (VSOP87, heliocentric, ecliptic of
 * J2000), drawn as the program's scene draws them at its start zoom: 1.1e9 m a pixel, the
 * ecliptic's x (the equinox) pointing down the screen and its y to the right, the Sun at
 * the scene's middle (215, 240). Writes an ImageMagick draw script on standard output;
 * make_pictures.sh turns it into libnova.png beside the program's own screenshot.
 *   cc libnova_sky.c -lnova -lm && ./a.out 2027 1 3 > draw.mvg */
#include <libnova/libnova.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

struct Planet {
  const char* name;
  void (*series)(double, struct ln_helio_posn*);
  const char* colour; /* the program's palette */
  int radius;         /* the program's disc */
};

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  struct ln_date day = {atoi(argv[1]), atoi(argv[2]), atoi(argv[3]), 0, 0, 0};
  const double jd = ln_get_julian_day(&day);
  const double metresPerPixel = 1.1e9, astroUnit = 149597870700.0;
  const struct Planet planets[] = {
      {"Merkur", ln_get_mercury_helio_coords, "#00AA00", 3},
      {"Venus", ln_get_venus_helio_coords, "#AAAAAA", 7},
      {"Erde", ln_get_earth_helio_coords, "#5555FF", 7},
      {"Mars", ln_get_mars_helio_coords, "#FF5555", 4},
  };
  printf("fill black rectangle 0,0 639,479\n");
  printf("stroke #AAAAAA line 431,0 431,479\nstroke none\n");
  printf("fill #FFFF55 circle 215,240 231,240\n");
  printf("font '/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf' font-size 11\n");
  printf("fill white text 438,16 'libnova (VSOP87)'\n");
  printf("text 438,30 '%04d-%02d-%02d 0h TT'\n", day.years, day.months, day.days);
  printf("text 438,44 'heliocentric, ecliptic J2000'\n");
  for (int i = 0; i < 4; ++i) {
    struct ln_helio_posn p;
    planets[i].series(jd, &p);
    const double l = p.L * M_PI / 180, b = p.B * M_PI / 180;
    const double x = p.R * astroUnit * cos(b) * cos(l), y = p.R * astroUnit * cos(b) * sin(l);
    const double sx = 215 + y / metresPerPixel, sy = 240 + x / metresPerPixel;
    printf("fill %s circle %.1f,%.1f %.1f,%.1f\n", planets[i].colour, sx, sy,
           sx + planets[i].radius, sy);
    printf("fill white text %.0f,%.0f '%s'\n", sx - 15, sy + planets[i].radius + 13,
           planets[i].name);
    printf("fill %s text 438,%d '%-7s l=%5.1f b=%4.1f'\n", planets[i].colour, 74 + 30 * i,
           planets[i].name, p.L, p.B);
    printf("text 438,%d '        r=%.4f AE'\n", 88 + 30 * i, p.R);
  }
  return 0;
}
