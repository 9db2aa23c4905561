#pragma once

// Every global of the program back to zero, false or empty: the state before start-up.
void ResetProgramState();
