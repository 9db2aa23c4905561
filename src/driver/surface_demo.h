#pragma once
// Until the simulation runs, the program shows its graphics surface: every primitive, the
// whole font in the 16 colours and the codes of the keys pressed. Esc or closing the
// window ends it with exit code 0.

int RunSurfaceDemo(int argc, char** argv);
