#pragma once
// The recording of the picture as it runs, as an animated GIF beside the screenshots
// (umlaufwerk-0001.gif): a frame a step, each frame's delay from the pace, so that it plays
// as fast as it ran, and each frame only the rectangle that changed, its unchanged pixels
// transparent. Every frame reaches the file as it is written, so that the frames written
// are there even if the program ends without its end. The file stops by itself
// before kMostAnimationBytes, with whole frames, and says so.
#include <cstdint>
#include <string_view>

constexpr int64_t kMostAnimationBytes = 8 * 1024 * 1024;

// Begins a recording of the picture on the screen now, its first frame, or ends the one
// under way. sceneOnly: the scene's width alone. words name the moment of the first
// frame, in the file's comment; framesPerSecond is the pace (0: none).
void ToggleAnimation(bool sceneOnly, std::string_view words, int16_t framesPerSecond);

// The picture of the step just drawn, as a frame when one is due.
void RecordAnimationStep();

// Ends the recording under way, with the picture on the screen now as its last frame if it
// changed since, and the file's end.
void EndAnimation();
