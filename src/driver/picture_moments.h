#pragma once
// Pictures and their moments: the recording of the picture (G, S) with the words of its
// first frame, a screenshot's words, and a picture named at start that opens its moment.
#include <string_view>
#include <vector>

#include "base/text.h"

// G and S: begins or ends the recording of the whole picture, or of the scene alone.
void TogglePictureAnimation();
void ToggleSceneAnimation();

// Tells the backend where a screenshot gets the words of its moment, and how a picture's
// bytes give theirs.
void TellPictureMoments();

// Every word that names a picture (a .png or .gif file) is replaced by the words of the
// moment the picture carries, read from its file. A picture without such words, or with
// words this version does not understand, is dropped and its name added to unread.
void OpenNamedPictures(std::vector<std::string_view>& words, Text& unread);
