#include "driver/surface_demo.h"

int main(int argc, char** argv) { return RunSurfaceDemo(argc, argv); }
