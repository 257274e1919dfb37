/*
 * Lowers the process's file-size limit on construction and restores the saved one on destruction.
 */
#include "support/FullDisk.h"

#include <csignal>

namespace mh::test {

FullDisk::FullDisk() {
  std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &before_);
  // Keeping the hard limit lets the destructor raise the soft one again.
  const rlimit full{16, before_.rlim_max};
  rlimit taken{};
  active_ = setrlimit(RLIMIT_FSIZE, &full) == 0 && getrlimit(RLIMIT_FSIZE, &taken) == 0 &&
            taken.rlim_cur == full.rlim_cur;
}

FullDisk::~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

}  // namespace mh::test
