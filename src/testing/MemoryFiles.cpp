/*
 * Keeps files as shared objects in a map ordered by path, and hands out sources that share
 * ownership of the object they were opened on. Replacing, renaming or removing a name changes only
 * the map, so an open source goes on working with its own file. Writes through a source are logged
 * per file and as events, while Write changes bytes without any log. The serial, size and
 * generation together form the identity by which a caller can notice a change.
 */
#include "testing/MemoryFiles.h"

#include <algorithm>
#include <string_view>

#include "image/TemporaryNames.h"

namespace brastel {

namespace {

FileIdentity IdentityOf(const MemoryFiles::File& file) {
  FileIdentity identity;
  // The serial is new for each Put and moves along with Rename, so it tells a replaced file from
  // one changed in place. The generation plays the modification time: it counts writes and reads
  // no clock.
  identity.file = file.serial;
  identity.size = static_cast<std::int64_t>(file.size);
  identity.modified = file.generation;
  return identity;
}

class MemorySource final : public ByteSource {
 public:
  MemorySource(std::shared_ptr<MemoryFiles::File> file, bool writable)
      : file_(std::move(file)), writable_(writable) {}

  std::int64_t Size() const override { return file_ ? static_cast<std::int64_t>(file_->size) : 0; }

  std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) override {
    // Testing the offset first keeps the unsigned subtraction below from wrapping. With size 10,
    // offset 8 and count 5, two bytes are read.
    if (!file_ || offset >= file_->size) return 0;
    const std::size_t n = std::min<std::size_t>(count, file_->size - offset);
    std::copy_n(file_->bytes.begin() + static_cast<std::ptrdiff_t>(offset), n, out);
    return n;
  }

  bool WriteAt(std::uint64_t offset, const std::uint8_t* data, std::size_t count) override {
    // An offset equal to the size passes and writes nothing, since a source cannot lengthen the
    // file. A write that runs over the end keeps and logs the bytes that fit, then returns false.
    if (!file_ || !writable_ || offset > file_->size) return false;
    const std::size_t n = std::min<std::size_t>(count, file_->size - offset);
    std::copy_n(data, n, file_->bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    ++file_->generation;
    file_->writes.emplace_back(offset, offset + n);
    file_->events->push_back("write " + file_->path);
    return n == count;
  }

  bool Sync() override {
    if (!file_) return false;
    file_->events->push_back("sync " + file_->path);
    return true;
  }

  bool Close() override {
    // Dropping the share makes later reads return 0 and later writes and syncs fail. The file
    // itself is freed here if its name was already gone.
    file_.reset();
    return true;
  }

  FileIdentity Identity() const override { return file_ ? IdentityOf(*file_) : FileIdentity{}; }

 private:
  std::shared_ptr<MemoryFiles::File> file_;
  bool writable_;
};

}  // namespace

void MemoryFiles::Put(const std::string& path, Bytes bytes) {
  // The size is read before the move: inside the call, the order in which the arguments are
  // evaluated is not fixed.
  const std::size_t size = bytes.size();
  Put(path, std::move(bytes), size);
}

void MemoryFiles::Put(const std::string& path, Bytes bytes, std::size_t size) {
  // A fresh object, never the old one refilled, is what lets sources open on the previous file
  // keep its bytes. Its write log starts empty and it is not write-denied, whatever held for the
  // file before.
  auto file = std::make_shared<File>();
  file->bytes = std::move(bytes);
  file->size = std::min(size, file->bytes.size());
  file->serial = nextSerial_++;
  file->path = path;
  file->events = events_;
  files_[path] = std::move(file);
}

MemoryFiles::Bytes MemoryFiles::Take(const std::string& path) {
  const auto it = files_.find(path);
  if (it == files_.end()) return {};
  // Moving the buffer out hands back the spare room past the file's size as well.
  Bytes bytes = std::move(it->second->bytes);
  // A source still open on the file reads it as empty, not past its bytes.
  it->second->bytes.clear();
  it->second->size = 0;
  files_.erase(it);
  return bytes;
}

void MemoryFiles::PutOther(const std::string& path) {
  Put(path, {});
  files_[path]->regular = false;
}

bool MemoryFiles::CreateSynced(const std::string& path, const std::uint8_t* data,
                               std::size_t size) {
  if (files_.contains(path) || replaceDenied_.contains(path)) return false;
  Put(path, Bytes(data, data + size));
  events_->push_back("create " + path);
  return true;
}

bool MemoryFiles::Remove(const std::string& path) {
  // Removing a name that holds nothing also succeeds, but leaves no event.
  if (files_.erase(path) > 0) events_->push_back("remove " + path);
  return true;
}

bool MemoryFiles::Rename(const std::string& from, const std::string& to) {
  const auto it = files_.find(from);
  if (it == files_.end()) return false;
  // The file is taken out of the map before it is put back, so renaming a path onto itself keeps
  // it. Sources open on it then log their events under the new path.
  auto file = std::move(it->second);
  files_.erase(it);
  file->path = to;
  files_[to] = std::move(file);
  return true;
}

void MemoryFiles::Write(const std::string& path, std::uint64_t offset, const Bytes& bytes) {
  const auto it = files_.find(path);
  if (it == files_.end()) return;
  File& file = *it->second;
  // Unlike a write through a source, this one can lengthen the file. A gap past the buffer's end
  // is filled with zeros.
  if (file.bytes.size() < offset + bytes.size()) file.bytes.resize(offset + bytes.size());
  file.size = std::max<std::size_t>(file.size, offset + bytes.size());
  std::copy(bytes.begin(), bytes.end(), file.bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  ++file.generation;
}

void MemoryFiles::WriteKeepingTime(const std::string& path, std::uint64_t offset,
                                   const Bytes& bytes) {
  const auto it = files_.find(path);
  if (it == files_.end()) return;
  // Saved first because Write raises it. The identity then stays equal as long as the write did
  // not lengthen the file.
  const std::int64_t generation = it->second->generation;
  Write(path, offset, bytes);
  it->second->generation = generation;
}

void MemoryFiles::DenyReplace(const std::string& path, bool denied) {
  if (denied) {
    replaceDenied_.insert(path);
  } else {
    replaceDenied_.erase(path);
  }
}

namespace {

// The folder part of a path, with its slash; empty for a bare name.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

NameHolds MemoryFiles::Look(const std::string& path) {
  const auto it = files_.find(path);
  if (it == files_.end()) return NameHolds::Nothing;
  return it->second->regular ? NameHolds::RegularFile : NameHolds::Other;
}

std::optional<std::string> MemoryFiles::WriteBeside(const std::string& path,
                                                    const std::uint8_t* data, std::size_t size) {
  if (replaceDenied_.contains(path)) return std::nullopt;
  // Memory has no folders of its own: one is there while it holds a file, as a disk's folder
  // beside an image is.
  const std::string folder = FolderOf(path);
  // Names sharing a prefix are neighbours in the ordered map, so the first key not below the
  // folder settles whether anything is inside it.
  const auto inside = files_.lower_bound(folder);
  if (!folder.empty() && (inside == files_.end() || !inside->first.starts_with(folder))) {
    return std::nullopt;
  }
  std::string name;
  // The counter advances on each try, so the loop passes over temporary names already taken, and a
  // name freed by a rename is not handed out again by the next call.
  do {
    name = folder + TemporaryName(path.substr(folder.size()), 0, nextTemporary_++);
  } while (files_.contains(name));
  Put(name, Bytes(data, data + size));
  return name;
}

std::vector<std::string> MemoryFiles::LeftBeside(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string leaf = path.substr(folder.size());
  const std::string prefix = folder + TemporaryPrefix(leaf);
  std::vector<std::string> found;
  // The prefix only narrows the walk; TemporaryMaker then decides whether a name really belongs to
  // this leaf, and gives the process that made it.
  for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.starts_with(prefix);
       ++it) {
    const std::optional<std::uint32_t> maker =
        TemporaryMaker(leaf, std::string_view(it->first).substr(folder.size()));
    // Process 0 is this one, as WriteBeside names its files.
    if (maker && *maker != 0 && it->second->regular) found.push_back(it->first);
  }
  return found;
}

void MemoryFiles::DenyWrite(const std::string& path, bool denied) {
  if (const auto it = files_.find(path); it != files_.end()) it->second->writeDenied = denied;
}

// The vector belongs to the file, so the pointer must not be kept once the path is replaced or
// removed.
const MemoryFiles::Bytes* MemoryFiles::Find(const std::string& path) const {
  const auto it = files_.find(path);
  return it == files_.end() ? nullptr : &it->second->bytes;
}

std::size_t MemoryFiles::Size(const std::string& path) const {
  const auto it = files_.find(path);
  return it == files_.end() ? 0 : it->second->size;
}

const MemoryFiles::WriteLog* MemoryFiles::Writes(const std::string& path) const {
  const auto it = files_.find(path);
  return it == files_.end() ? nullptr : &it->second->writes;
}

std::unique_ptr<ByteSource> MemoryFiles::Open(const std::string& path, FileAccess access) {
  const auto it = files_.find(path);
  if (it == files_.end() || !it->second->regular) return nullptr;
  const bool writable = access == FileAccess::ReadWrite;
  // Denial is checked only here, on opening: a source already open for writing can still write.
  if (writable && it->second->writeDenied) return nullptr;
  return std::make_unique<MemorySource>(it->second, writable);
}

std::optional<FileIdentity> MemoryFiles::Identify(const std::string& path) {
  const auto it = files_.find(path);
  if (it == files_.end() || !it->second->regular) return std::nullopt;
  return IdentityOf(*it->second);
}

}  // namespace brastel
