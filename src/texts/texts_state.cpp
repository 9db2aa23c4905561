/*
 * Defines the one global text state that the program shares.
 */
#include "texts/catalogue.h"

TextsState texts;
