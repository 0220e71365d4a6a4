#pragma once
// Where the bytes of an image come from and go to. The streams read and write through a
// ByteSource; an ImageFiles opens one by path. The disk is one implementation (its platform
// calls live in one file per platform), memory another, so that tests, benchmarks and fuzz
// targets can run on an image without touching the disk.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brastel {

// What tells one file from another, and one state of a file from the next: the same device
// and file number mean the same file; a different size or modification time means that
// something wrote to it.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t file = 0;
  std::int64_t size = 0;
  std::int64_t modified = 0;  // nanoseconds, or a counter of writes for memory files

  bool SameFile(const FileIdentity& other) const {
    return device == other.device && file == other.file;
  }
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // The size of the file as it is now.
  virtual std::int64_t Size() const = 0;
  // Copies up to count bytes from offset into out; returns how many the file held there.
  virtual std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) = 0;
  // Writes count bytes at offset; false when any of them did not reach the file. Callers
  // never write at or past Size(): a write never grows the file.
  virtual bool WriteAt(std::uint64_t offset, const std::uint8_t* data, std::size_t count) = 0;
  // Returns once every byte written so far is on the disk itself, not only with the system,
  // so that it survives a power cut; false when the system says some may not be.
  virtual bool Sync() = 0;
  // Releases the file; false when a write that was accepted did not reach it after all.
  virtual bool Close() = 0;
  // The identity of the open file.
  virtual FileIdentity Identity() const = 0;
};

enum class FileAccess { Read, ReadWrite };

enum class NameHolds { Nothing, RegularFile, Other };

class ImageFiles {
 public:
  virtual ~ImageFiles() = default;

  // The regular file at path, opened in place (never created or truncated); nullptr when it
  // cannot be opened so, or is not a regular file.
  virtual std::unique_ptr<ByteSource> Open(const std::string& path, FileAccess access) = 0;
  // What path names now; nullopt when it names no regular file.
  virtual std::optional<FileIdentity> Identify(const std::string& path) = 0;
  // What the name path holds itself, a link not followed: a link, a FIFO, a device or a folder
  // is Other whatever it leads to.
  virtual NameHolds Look(const std::string& path) = 0;
  // A new regular file in path's folder, named ".LEAF.brastel-PROCESS-N" after path's last
  // part, holding size bytes that have reached the disk; its path, or nullopt when it could
  // not be made whole (nothing is then left of it). Created exclusively: it is never a file
  // that was there before, nor what a link there names.
  virtual std::optional<std::string> WriteBeside(const std::string& path, const std::uint8_t* data,
                                                 std::size_t size) = 0;
  // Gives what from names the name to, in the same folder, replacing what the name to held
  // itself (a link there goes, what it named stays); the folder's new state reaches the disk.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  // Removes the name path (a link goes, not what it names); true when nothing is there now.
  virtual bool Remove(const std::string& path) = 0;
  // Files WriteBeside(path) made in a run that stopped before renaming or removing them.
  virtual std::vector<std::string> LeftBeside(const std::string& path) = 0;
  // Creates a new file at path holding size bytes and returns once the file and its name in
  // the folder are on the disk. Nothing already at path is followed, opened or replaced (a
  // file, a link, a pipe): the call fails instead. False when anything failed; nothing of
  // this call is left at path then.
  virtual bool CreateSynced(const std::string& path, const std::uint8_t* data,
                            std::size_t size) = 0;
};

// The files of the disk, through the platform's calls.
ImageFiles& DiskFiles();

}  // namespace brastel
