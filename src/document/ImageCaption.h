#pragma once
// The caption an open image gives the window, which an exported table keeps too, so that a
// dump says which image it was taken from in the words the user saw.

#include <string>

#include "image/ImageLoading.h"

namespace brastel {

// "Brastel - BPEE 1.0": the program, the game's code and its revision (Windows-1252).
std::string ImageCaption(const ImageHeader& header);

}  // namespace brastel
