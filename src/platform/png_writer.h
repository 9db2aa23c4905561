#pragma once
// Screenshots: the exact 640 x 480 framebuffer, or a part of it, as an RGB PNG.
#include <string>
#include <string_view>

// The keyword of the text chunk that carries the words of a screenshot's moment.
constexpr std::string_view kMomentKeyword = "Umlaufwerk";

// Writes the framebuffer to path, which must not exist yet (nothing is ever
// overwritten), with the words of its moment, if any, in a text chunk before the picture.
// False when the file exists or cannot be written.
bool WriteFramebufferPng(const std::string& path, std::string_view words = {});

// Writes the framebuffer's rectangle at (x, y) of width x height pixels, every pixel
// repeated scale times across and down (the program's own enlargement), to path, which
// must not exist yet. False when the rectangle leaves the screen, the picture would be
// wider than 4096 pixels, or the file exists or cannot be written.
bool WriteFramebufferRegionPng(const std::string& path, int x, int y, int width, int height,
                               int scale);

// Writes umlaufwerk-NNNN.png in the current folder with the first free number from 0001,
// with the words of its moment; returns the name written, or an empty string on failure.
std::string WriteNextScreenshot(std::string_view words);
