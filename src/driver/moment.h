#pragma once
// The moment on the screen as words, and back: what a link carries. The words are the
// start options that made the run, the seed of its random numbers, what a person set
// while it ran (the selection, the zoom, the turns, the switches, the Kepler page) and
// the date the date line shows. Started from them, the program runs the same steps from
// the same start and draws the same picture, as long as the bodies were not changed by
// hand and the speed and the switches that leave lines behind (B, and Z with B) stayed as
// they are since the first step.
#include "base/text.h"

// The settings the start options name, on the built solar system and the open screen,
// before the first picture.
void SetMomentSettings();

// The steps run, each drawn as the main loop draws it, until the date line shows the date
// of at= (one the start options let through: reached within kMostStepsToMomentDate
// steps); nothing without it. The window answers meanwhile: Esc and its close end the run
// and leave the end for the main loop; other input is dropped.
void RunToMomentDate();

// One step of such a run, drawn and shown; false (and no step) when Esc or the window's
// close ended the run.
bool RunOneStepShown();

// The words of the present moment, blank-separated, "lang=" first.
Text MomentWords();

// The link's command: the words go to the backend, which shares them.
void ShareMoment();
