// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Mounts.h"

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace qvtest {

namespace {

// Makes folders that refuse writes and disks that run full, with the mounts, permissions and
// limits given back by destructors. The two folder classes leave their result in ok_ and the
// reason for a failure in why_, so a caller looks at Ok() before relying on them. Mounting comes
// after OwnMountNamespace, which keeps it inside the process. FillUpOrLimit chooses between the
// filled tmpfs and a lowered file size limit.
std::string Reason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Gives this process mounts of its own, none of them shared back to the
// system: what a test mounts stays inside the test.
bool OwnMountNamespace(std::string& why) {
  if (::unshare(CLONE_NEWNS) != 0) {
    why = Reason("no mount namespace of its own");
    return false;
  }
  // A new namespace starts with copies of the mounts that keep their sharing, so without this step
  // a later mount could still spread to the system. MS_REC takes in the mounts below "/" too.
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    why = Reason("mounts cannot be made private");
    return false;
  }
  return true;
}

// True when a file can still be made in `folder`.
bool Writable(const std::string& folder) {
  const std::string probe = folder + "/.write-probe";
  std::ofstream out(probe);
  if (!out) return false;
  out.close();
  std::filesystem::remove(probe);
  return true;
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(const std::string& folder) : folder_(folder) {
  namespace fs = std::filesystem;
  if (::geteuid() != 0) {
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  } else if (OwnMountNamespace(why_)) {
    if (::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      why_ = Reason("cannot bind the folder onto itself");
    } else {
      mounted_ = true;
      // A bind mount ignores MS_RDONLY when it is first made, hence the second call. mounted_ is
      // already set, so the destructor detaches the bind even if this call fails.
      if (::mount(nullptr, folder_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        why_ = Reason("cannot make the bind mount read-only");
    }
  }
  // The verdict comes from trying to create a file, whichever branch ran above.
  ok_ = !Writable(folder_);
  if (!ok_ && why_.empty()) why_ = "the folder can still be written";
}

ReadOnlyFolder::~ReadOnlyFolder() {
  namespace fs = std::filesystem;
  // Unmounting comes first: while the read-only mount covers the folder, its permissions cannot be
  // changed.
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  std::error_code ec;
  fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
}

SmallFileSystem::SmallFileSystem(const std::string& folder, size_t bytes) : folder_(folder) {
  if (!OwnMountNamespace(why_)) return;
  const std::string options = "size=" + std::to_string(bytes);
  if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    why_ = Reason("cannot mount a tmpfs");
    return;
  }
  ok_ = true;
}

SmallFileSystem::~SmallFileSystem() {
  if (ok_) ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallFileSystem::FillUp() {
  std::FILE* f = std::fopen((folder_ + "/filler").c_str(), "wb");
  if (!f) return;
  // Without a buffer each write reaches the file system at once, so a full disk shows in the very
  // call that hits it.
  std::setvbuf(f, nullptr, _IONBF, 0);
  const std::string block(kBlock, 'f');
  while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {
  }
  // What did not fit as a whole block, byte by byte.
  while (std::fputc('f', f) != EOF) {
  }
  std::fclose(f);
}

FileSizeLimit::FileSizeLimit(off_t bytes) {
  // Past the limit the kernel also sends SIGXFSZ, which would end the test.
  oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit {};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft one
  // again without privileges.
  oldSoft_ = limit.rlim_cur;
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  struct rlimit limit {};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(oldSoft_);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  ::signal(SIGXFSZ, oldHandler_);
}

std::unique_ptr<FileSizeLimit> FillUpOrLimit(SmallFileSystem& disk, off_t limit) {
  if (disk.Ok()) {
    disk.FillUp();
    return nullptr;
  }
  std::cout << "no tmpfs (" << disk.Why() << "): a file size limit stands in\n";
  return std::make_unique<FileSizeLimit>(limit);
}

}  // namespace qvtest
