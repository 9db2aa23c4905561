/*
 * Hands the parsed command line to start-up, loops until done, then shuts down.
 */
#include "driver/main_loop.h"
#include "driver/shut_down.h"
#include "driver/start_options.h"
#include "driver/start_up.h"
#include "screen/backend.h"

int main(int argc, char** argv) {
  PlatformStartProcess();
  StartUp(ParseStartOptions(argc, argv));
  RunMainLoop();
  ShutDown();
}
