#include "platform/directory_listings.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace quorvan::platform {

namespace {

std::string folded(std::string_view name) {
  std::string f(name);
  for (char& c : f)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return f;
}

// Each entry's name beside its folded form, so that the names that differ
// only in case lie together in byte order.
class Names {
 public:
  void add(std::string_view name) { names_.emplace(folded(name), name); }
  void erase(std::string_view name) { names_.erase({folded(name), std::string(name)}); }
  std::optional<std::string> first_matching(std::string_view name) const {
    std::string key = folded(name);
    const auto it = names_.lower_bound({key, std::string()});
    if (it == names_.end() || it->first != key) return std::nullopt;
    return it->second;
  }

 private:
  std::set<std::pair<std::string, std::string>> names_;
};

// File systems on which the kernel reports every change to a directory; on
// a network or user-space one, changes made elsewhere go unreported.
bool reports_every_change(int dir_fd) {
  constexpr std::array<std::uint32_t, 7> local{
      EXT4_SUPER_MAGIC, XFS_SUPER_MAGIC,       BTRFS_SUPER_MAGIC, TMPFS_MAGIC,
      F2FS_SUPER_MAGIC, OVERLAYFS_SUPER_MAGIC, RAMFS_MAGIC};
  struct statfs fs {};
  if (::fstatfs(dir_fd, &fs) != 0) return false;
  return std::ranges::find(local, static_cast<std::uint32_t>(fs.f_type)) != local.end();
}

constexpr std::uint32_t watched_changes =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_ONLYDIR;

// Enough directories for the current one, the drives' and a few below them.
constexpr std::size_t kept_most = 8;

struct Listing {
  dev_t device = 0;
  ino_t inode = 0;
  int watch = -1;
  Names names;
  std::uint64_t last_used = 0;
};

class Listings {
 public:
  Listings() : inotify_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
  ~Listings() {
    if (inotify_ >= 0) ::close(inotify_);
  }
  Listings(const Listings&) = delete;
  Listings& operator=(const Listings&) = delete;

  std::optional<std::string> find(const char* dir, std::string_view name) {
    const std::lock_guard lock(mutex_);
    if (inotify_ < 0) return read(dir, name);
    struct stat st {};
    if (::stat(dir, &st) != 0) return std::nullopt;
    catch_up();
    if (Listing* kept = kept_listing(st)) return kept->names.first_matching(name);
    return read(dir, name);
  }

 private:
  Listing* kept_listing(const struct stat& st) {
    const auto it = std::ranges::find_if(
        kept_, [&](const Listing& l) { return l.device == st.st_dev && l.inode == st.st_ino; });
    if (it == kept_.end()) return nullptr;
    it->last_used = ++clock_;
    return &*it;
  }

  // Lists the directory, and keeps the listing when the kernel will report
  // its changes.
  std::optional<std::string> read(const char* dir, std::string_view name) {
    const int fd = ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    Listing listing;
    struct stat st {};
    if (inotify_ >= 0 && ::fstat(fd, &st) == 0 && reports_every_change(fd)) {
      // The path may have come to name another directory since it was
      // looked up.
      if (Listing* kept = kept_listing(st)) {
        ::close(fd);
        return kept->names.first_matching(name);
      }
      // Through the descriptor, so that the watch is on the directory read;
      // and before the reading, so that no change during it goes unreported.
      const std::string self = "/proc/self/fd/" + std::to_string(fd);
      listing.watch = ::inotify_add_watch(inotify_, self.c_str(), watched_changes);
      listing.device = st.st_dev;
      listing.inode = st.st_ino;
    }
    DIR* entries = ::fdopendir(fd);
    if (entries == nullptr) {
      ::close(fd);
      drop_watch(listing.watch);
      return std::nullopt;
    }
    errno = 0;
    while (const dirent* entry = ::readdir(entries)) {
      const std::string_view entry_name = entry->d_name;
      if (entry_name != "." && entry_name != "..") listing.names.add(entry_name);
    }
    const bool complete = errno == 0;
    ::closedir(entries);
    std::optional<std::string> found = listing.names.first_matching(name);
    if (complete && listing.watch >= 0) {
      keep(std::move(listing));
    } else {
      drop_watch(listing.watch);
    }
    return found;
  }

  void keep(Listing listing) {
    if (kept_.size() >= kept_most) {
      const auto oldest = std::ranges::min_element(kept_, {}, &Listing::last_used);
      drop_watch(oldest->watch);
      kept_.erase(oldest);
    }
    listing.last_used = ++clock_;
    kept_.push_back(std::move(listing));
  }

  void drop_watch(int watch) {
    if (watch >= 0) ::inotify_rm_watch(inotify_, watch);
  }

  void forget_all() {
    for (const Listing& l : kept_) drop_watch(l.watch);
    kept_.clear();
  }

  // Applies every change reported since the last call.
  void catch_up() {
    alignas(inotify_event) std::array<char, 16 * 1024> buffer;
    for (;;) {
      const ssize_t got = ::read(inotify_, buffer.data(), buffer.size());
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && errno == EAGAIN) return;
      if (got <= 0) {
        // Nothing more can be learnt of the changes: trust no listing.
        forget_all();
        return;
      }
      for (std::size_t at = 0; at + sizeof(inotify_event) <= static_cast<std::size_t>(got);) {
        inotify_event event;
        std::memcpy(&event, buffer.data() + at, sizeof event);
        const char* name = buffer.data() + at + sizeof event;
        apply(event, std::string_view(name, ::strnlen(name, event.len)));
        at += sizeof event + event.len;
      }
    }
  }

  void apply(const inotify_event& event, std::string_view name) {
    if ((event.mask & IN_Q_OVERFLOW) != 0) {
      forget_all();
      return;
    }
    const auto it = std::ranges::find(kept_, event.wd, &Listing::watch);
    if (it == kept_.end()) return;
    if ((event.mask & (IN_DELETE_SELF | IN_UNMOUNT | IN_IGNORED)) != 0) {
      // The kernel ends the watch itself.
      kept_.erase(it);
    } else if ((event.mask & (IN_CREATE | IN_MOVED_TO)) != 0) {
      it->names.add(name);
    } else if ((event.mask & (IN_DELETE | IN_MOVED_FROM)) != 0) {
      it->names.erase(name);
    }
  }

  int inotify_ = -1;
  std::vector<Listing> kept_;
  std::uint64_t clock_ = 0;
  std::mutex mutex_;
};

}  // namespace

std::optional<std::string> entry_ignoring_case(const std::filesystem::path& dir,
                                               std::string_view name) {
  static Listings listings;
  return listings.find(dir.empty() ? "." : dir.c_str(), name);
}

}  // namespace quorvan::platform
