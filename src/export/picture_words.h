#pragma once
// The words of a moment that a picture of the program carries: a screenshot (PNG) in a
// text chunk with the keyword "Umlaufwerk", a recording (GIF) in a comment that begins
// with "Umlaufwerk " and names its first frame.
#include <cstddef>
#include <string_view>

// The word the picture's words stand after.
constexpr std::string_view kPictureWordsMark = "Umlaufwerk";

// The comment a recording carries for words.
std::size_t PictureComment(std::string_view words, char* out, std::size_t capacity);

// Whether the name ends in ".png" or ".gif" (in any case): a picture to open.
bool NamesPicture(std::string_view name);

// The words in the bytes of a PNG or GIF file (its start is enough: they come before the
// picture), copied into out (at most capacity bytes); returns their length, 0 when it
// carries none.
std::size_t PictureWords(std::string_view bytes, char* out, std::size_t capacity);
