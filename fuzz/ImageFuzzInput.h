#pragma once
// What the image fuzz targets share: an image built from the input (a supported game's
// standard test image with patches laid over its tables) lent to in-memory files, and a
// byte-at-a-time reading of what opening it must load.
//
// Input: byte 0 picks the game row (240 and above: the header itself comes from the input,
// so most such images are unsupported); byte 1 picks the file's size class and bytes 2..4
// refine it; the rest is a list of patches, each (table, offset high, offset low, length,
// bytes...), laid over the standard test image of that row.

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/GameImage.h"
#include "testing/MemoryFiles.h"
#include "image/SupportedGames.h"

namespace brastel::fuzz {

inline constexpr const char* kPath = "image.gba";

// The input read a byte at a time; past its end every byte reads 0.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::size_t Remaining() const { return size_ - pos_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Aborts with what broke when condition does not hold.
void Check(bool condition, const char* what, long long a = 0, long long b = 0);

// Builds the image the input describes and puts it at kPath in files; returns the game its
// header names (nullptr: none). Every image lent must be returned before the next.
const SupportedGame* LendImage(const std::uint8_t* data, std::size_t size, MemoryFiles& files);
void ReturnImage(MemoryFiles& files);

// Checks every record of rom against the bytes of the file at kPath, read one at a time.
void CheckLoaded(const MemoryFiles& files, const GameImage& rom);

}  // namespace brastel::fuzz
