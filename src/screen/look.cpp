/*
 * Holds the one look state, starting with the built-in palette.
 */
#include "screen/look.h"

LookState look;
