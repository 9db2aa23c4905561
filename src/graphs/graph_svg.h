#pragma once
// The figure (graphs/figure.h) as an SVG 1.1 document: the same lines, marks, bars and
// texts as real vector shapes and text, in the scene area's coordinates, black behind, the
// words of the moment in its <desc> so that the moment can be found again, and each
// measured point or bar with its figures as its <title>.
#include <cstddef>
#include <string_view>

// Writes the document into out; its length, or 0 when it did not fit in capacity.
std::size_t WriteFigureSvg(std::string_view momentWords, char* out, std::size_t capacity);
