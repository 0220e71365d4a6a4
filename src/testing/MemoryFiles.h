#pragma once
// Image files held in memory, by path: what tests, benchmarks and fuzz targets open instead of
// files on disk. A file opened stays the same file when its path is given new bytes, as an
// open file on disk keeps its inode when another file is renamed onto its path.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "image/ByteSource.h"

namespace brastel {

class MemoryFiles final : public ImageFiles {
 public:
  using Bytes = std::vector<std::uint8_t>;
  // Half-open ranges [begin, end) of every write through a ByteSource, in order.
  using WriteLog = std::vector<std::pair<std::uint64_t, std::uint64_t>>;
  // What reached which path, in order, across all files: "write PATH", "sync PATH",
  // "create PATH" (a file created synced, its folder too), "remove PATH" (synced).
  using EventLog = std::vector<std::string>;

  // Makes path name a new file holding bytes (a different file from any before). With a
  // size, the file is only that long and the bytes past it are spare room that Take hands
  // back too, so that a caller can reuse one buffer for files of many sizes.
  void Put(const std::string& path, Bytes bytes);
  void Put(const std::string& path, Bytes bytes, std::size_t size);
  // Makes path name something that is not a regular file (a link, a FIFO, a device): it
  // opens as nothing, and Look tells it.
  void PutOther(const std::string& path);
  // Removes the file at path and hands back its bytes (empty when there was none).
  Bytes Take(const std::string& path);
  // Changes bytes of the file at path in place, as another program writing to it would.
  void Write(const std::string& path, std::uint64_t offset, const Bytes& bytes);
  // The same, then putting back the size and modification time the file had, as a program
  // that restores times (a sync tool, an archiver) would: only the bytes tell the change.
  void WriteKeepingTime(const std::string& path, std::uint64_t offset, const Bytes& bytes);
  // Opening path for writing fails while denied.
  void DenyWrite(const std::string& path, bool denied);
  // WriteBeside fails for path while denied, as on a full disk or a folder without write
  // access.
  void DenyReplace(const std::string& path, bool denied);

  // The bytes at path (Size() of them are the file's); nullptr when there is no file.
  const Bytes* Find(const std::string& path) const;
  std::size_t Size(const std::string& path) const;
  // The writes made through sources opened on the file now at path.
  const WriteLog* Writes(const std::string& path) const;
  const EventLog& Events() const { return *events_; }

  std::unique_ptr<ByteSource> Open(const std::string& path, FileAccess access) override;
  std::optional<FileIdentity> Identify(const std::string& path) override;
  NameHolds Look(const std::string& path) override;
  std::optional<std::string> WriteBeside(const std::string& path, const std::uint8_t* data,
                                         std::size_t size) override;
  // Moves the file at from onto to, as rename(2) would.
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& path) override;
  // WriteBeside names its files as made by process 0, the running one; any other number is a
  // process that ended.
  std::vector<std::string> LeftBeside(const std::string& path) override;
  bool CreateSynced(const std::string& path, const std::uint8_t* data, std::size_t size) override;

  struct File {
    Bytes bytes;
    std::size_t size = 0;
    std::uint64_t serial = 0;
    std::int64_t generation = 0;
    bool writeDenied = false;
    bool regular = true;
    WriteLog writes;
    std::string path;
    std::shared_ptr<EventLog> events;
  };

 private:
  std::map<std::string, std::shared_ptr<File>> files_;
  std::set<std::string> replaceDenied_;
  std::uint64_t nextSerial_ = 1;
  unsigned nextTemporary_ = 0;
  // Shared with the files, whose sources may outlive the name they were opened by.
  std::shared_ptr<EventLog> events_ = std::make_shared<EventLog>();
};

}  // namespace brastel
