#pragma once
// Screenshots: the exact 640 x 480 framebuffer as an RGB PNG.
#include <string>

// Writes the framebuffer to path, which must not exist yet (nothing is ever
// overwritten). False when the file exists or cannot be written.
bool WriteFramebufferPng(const std::string& path);

// Writes umlaufwerk-NNNN.png in the current folder with the first free number from 0001;
// returns the name written, or an empty string on failure.
std::string WriteNextScreenshot();
