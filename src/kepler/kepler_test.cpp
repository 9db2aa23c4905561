// Placeholder so that the program links while the test is being built.
#include "kepler/kepler_test.h"

void KeplerAddPoint(Vec3) {}
void KeplerStep() {}
void KeplerFinish() {}
