#include "state/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace marevast {

namespace {

enum class Access { Read, Change, MakeIn };

std::string Problem(int error, Access access) {
  switch (error) {
    case ENOENT: return access == Access::MakeIn ? "its folder does not exist" : "there is no such file";
    case EACCES:
    case EPERM:
      switch (access) {
        case Access::Read: return "you have no right to read it";
        case Access::Change: return "you have no right to change it";
        case Access::MakeIn: return "you have no right to write in its folder";
      }
      break;
    case EISDIR: return "it is a folder, not a file";
    case ENOTDIR: return "a part of its path is not a folder";
    case ELOOP: return "its symbolic links lead round in a circle";
    case ENAMETOOLONG: return "its name is too long";
    case EROFS: return "the disk it is on is read-only";
    case ENOSPC: return "the disk is full";
    case EDQUOT: return "your disk quota is used up";
    case EIO: return "the disk reported an error";
    case EMFILE:
    case ENFILE: return "too many files are open";
    case ETXTBSY: return "it is a program that is running";
    default: break;
  }
  std::string text = std::strerror(error);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// What a file that is not a regular file is, as the reason to refuse it.
std::string NotAFile(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISFIFO(mode)) return "it is a named pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  return "it is not a regular file";
}

const char* const noName = "no file name was given";

// The folder part of a path ("." for a bare name).
std::string Folder(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links from path to the file they lead to, which need not exist yet (a link
// to a file still to be made). False, with the reason, when a link cannot be read or the links
// go round in a circle.
bool FollowLinks(std::string path, std::string& target, std::string& why) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno != ENOENT) {
        why = Problem(errno, Access::Change);
        return false;
      }
      target = path;
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      target = path;
      return true;
    }
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n < 0 || static_cast<std::size_t>(n) >= link.size()) {
      why = n < 0 ? Problem(errno, Access::Change) : "its symbolic link changed while it was read";
      return false;
    }
    link.resize(static_cast<std::size_t>(n));
    path = !link.empty() && link[0] == '/' ? link : Folder(path) + "/" + link;
  }
  why = Problem(ELOOP, Access::Change);
  return false;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string CannotOpenMessage(const std::string& path, const std::string& why) {
  return "Cannot open file " + path + ": " + why + ".";
}

std::string CannotCreateMessage(const std::string& path, const std::string& why) {
  return "Cannot create file " + path + ": " + why + ".";
}

FileResult ReadWholeFile(const std::string& path, std::size_t limit, std::vector<uint8_t>& out) {
  auto fail = [&](const std::string& why) { return FileResult::Failure(CannotOpenMessage(path, why)); };
  if (path.empty()) return fail(noName);
  // Looked at before it is opened, so that opening a device has no effect on it; and opened
  // without waiting, so that a pipe put in its place meanwhile cannot hold the game either.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return fail(Problem(errno, Access::Read));
  if (!S_ISREG(st.st_mode)) return fail(NotAFile(st.st_mode));
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(Problem(errno, Access::Read));
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(NotAFile(st.st_mode));
  }
  out.assign(limit + 1, 0);
  std::size_t done = 0;
  while (done < out.size()) {
    ssize_t n = ::read(fd, out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int error = errno;
      ::close(fd);
      out.clear();
      return fail(Problem(error, Access::Read));
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  out.resize(done);
  return FileResult::Success();
}

FileResult ReplaceFile(const std::string& path, std::span<const uint8_t> bytes) {
  auto fail = [&](const std::string& why) { return FileResult::Failure(CannotCreateMessage(path, why)); };
  if (path.empty()) return fail(noName);
  std::string target, why;
  if (!FollowLinks(path, target, why)) return fail(why);

  struct stat old {};
  bool exists = ::stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return fail(Problem(errno, Access::Change));
  if (exists) {
    if (!S_ISREG(old.st_mode)) return fail(NotAFile(old.st_mode));
    // Nobody may write it: the user made it read-only, and the administrator is no exception.
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return fail("it is read-only");
    if (::access(target.c_str(), W_OK) != 0) return fail(Problem(errno, Access::Change));
  }

  // O_EXCL: a new file of our own, never one that a stale temporary name points at.
  std::string temp = target + ".tmp" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) {
    ::unlink(temp.c_str());
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  }
  if (fd < 0) {
    int error = errno;
    std::string where = Folder(target);
    if (error == EEXIST)
      return fail("the temporary file " + temp +
                  " beside it cannot be made, for something else of that name is in the way");
    return fail("no temporary file can be made beside it in " + where + ": " + Problem(error, Access::MakeIn));
  }
  if (exists) {
    // The owner first: changing it may clear the set-id bits that the mode then restores.
    // Only the administrator may give a file to another owner; the mode is kept all the same.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) errno = 0;
    ::fchmod(fd, old.st_mode & 07777);
  }
  bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int error = written ? 0 : errno;
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && std::rename(temp.c_str(), target.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    ::unlink(temp.c_str());
    return fail(Problem(error, Access::MakeIn));
  }
  return FileResult::Success();
}

}  // namespace marevast
