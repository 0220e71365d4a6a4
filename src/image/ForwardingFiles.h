#pragma once
// Files that pass every call to other files: the base of files that change one call (or
// a few) and keep the rest as they are, whether a view of an image as it was or a fake.

#include "image/ByteSource.h"

namespace brastel {

class ForwardingFiles : public ImageFiles {
 public:
  explicit ForwardingFiles(ImageFiles& inner) : inner_(inner) {}

  std::unique_ptr<ByteSource> Open(const std::string& path, FileAccess access) override {
    return inner_.Open(path, access);
  }
  std::optional<FileIdentity> Identify(const std::string& path) override {
    return inner_.Identify(path);
  }
  NameHolds Look(const std::string& path) override { return inner_.Look(path); }
  std::optional<std::string> WriteBeside(const std::string& path, const std::uint8_t* data,
                                         std::size_t size) override {
    return inner_.WriteBeside(path, data, size);
  }
  bool Rename(const std::string& from, const std::string& to) override {
    return inner_.Rename(from, to);
  }
  bool Remove(const std::string& path) override { return inner_.Remove(path); }
  bool CreateSynced(const std::string& path, const std::uint8_t* data, std::size_t size) override {
    return inner_.CreateSynced(path, data, size);
  }
  std::vector<std::string> LeftBeside(const std::string& path) override {
    return inner_.LeftBeside(path);
  }

 protected:
  ImageFiles& inner_;
};

}  // namespace brastel
