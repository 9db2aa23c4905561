#pragma once
// The one line on standard error that says what the program wrote to a file.
#include "screen/backend.h"
#include "texts/text_names.h"

// The text, then the file's name: "Tabelle geschrieben: umlaufwerk-0001.csv".
void SayFileLine(TextName text, const FileName& name);

// The file could not be written.
void SayFileFailed();
