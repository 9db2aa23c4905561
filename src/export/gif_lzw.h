#pragma once
// The LZW compression of an image's pixels as GIF stores them: the code size, the codes
// in data blocks of at most 255 bytes, and the empty block that ends them. Allocates
// nothing: its dictionary is a fixed table.
#include "export/gif_writer.h"

// The pixels of the rectangle, row by row, each below 1 << kGifColourBits.
void PutGifLzw(GifBytes& out, const uint8_t* pixels, int stride, int width, int height);
