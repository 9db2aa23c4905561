/*
 * Hands the command line over before start-up, then runs the main loop and shuts down.
 */
#include "driver/main_loop.h"
#include "driver/program_arguments.h"
#include "driver/shut_down.h"
#include "driver/start_up.h"
#include "screen/backend.h"

int main(int argc, char** argv) {
  PlatformStartProcess();
  StoreProgramArguments(argc, argv);
  StartUp();
  RunMainLoop();
  ShutDown();
}
