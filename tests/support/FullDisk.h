#pragma once
// A full disk for as long as it lives: no file of this process may grow past a few bytes (the
// file-size limit), and writing past it fails instead of killing the process.
#include <sys/resource.h>

namespace mh::test {

class FullDisk {
 public:
  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // False where the limit cannot be set: the web build's C library keeps none.
  bool active() const { return active_; }

 private:
  rlimit before_{};
  bool active_ = false;
};

}  // namespace mh::test
