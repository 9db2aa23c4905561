#pragma once
// J: the clock runs to the next eclipse, of the Sun or of the Moon, whichever comes first.

// The steps run, each drawn, up to the moment of greatest eclipse (the last one shortened
// to end on it); then the sky strip shows it, centred on the Sun (the Moon in front of
// it) or on the Moon (in the Earth's shadow), and the program pauses on that picture. Only
// in the real sky and with a step forwards; nothing when no eclipse lies within the
// search's 20 years.
void RunToNextEclipse();
