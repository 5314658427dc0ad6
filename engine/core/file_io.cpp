/*
 * Reads whole regular files up to a byte limit, and replaces files by filling a temporary one
 * beside the target and renaming it over. Reported failures come back as text in the result's
 * error. Both directions hold their descriptors in a small owner, so early returns close them.
 */
#include "engine/core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace eng {

namespace {

// Takes the error code by value, so building the text cannot change it.
std::string failure(const std::filesystem::path& file, std::string_view what, int code) {
    return cat(file.string(), ": ", what, ": ", std::strerror(code));
}

// Closes on every path out.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Gives the descriptor up, so the destructor will not close the same number twice.
    int release() {
        int out = fd;
        fd = -1;
        return out;
    }
};

// One write may take only part of the data: if 4096 of 10000 bytes go out, the loop continues with
// the other 5904. Sets code only on failure.
bool writeAll(int fd, std::string_view bytes, int& code) {
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t wrote = ::write(fd, at, left);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            code = errno;
            return false;
        }
        // Treated as a full disk, since retrying without progress could loop forever.
        if (wrote == 0) {
            code = ENOSPC;
            return false;
        }
        at += wrote;
        left -= static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace

FileRead readFile(const std::filesystem::path& file, std::uint64_t limit) {
    FileRead result;
    // Non-blocking open so that a pipe named here cannot hang the caller before it is refused.
    Descriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (in.fd < 0) {
        result.error = failure(file, "cannot open", errno);
        return result;
    }
    struct stat facts {};
    if (::fstat(in.fd, &facts) != 0) {
        result.error = failure(file, "cannot stat", errno);
        return result;
    }
    if (!S_ISREG(facts.st_mode)) {
        result.error = cat(file.string(), ": not a regular file");
        return result;
    }
    if (static_cast<std::uint64_t>(facts.st_size) > limit) {
        result.error = cat(file.string(), ": ", facts.st_size, " bytes is more than the ", limit, " allowed");
        return result;
    }
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(facts.st_size));
    std::size_t have = 0;
    for (;;) {
        // A full buffer does not prove the end of the file. For 100 bytes under a large limit, the
        // buffer grows to 100 + 4096 + 50 = 4246, the next read returns 0 and the loop ends.
        if (have == bytes.size()) {
            // The file may have grown since fstat; keep reading up to the limit.
            if (bytes.size() >= limit) {
                // At the limit, one extra byte tells a file that ends exactly there from a longer
                // one.
                char probe;
                ssize_t more = ::read(in.fd, &probe, 1);
                if (more > 0) {
                    result.error = cat(file.string(), ": more than the ", limit, " bytes allowed");
                    return result;
                }
                break;
            }
            bytes.resize(std::min<std::uint64_t>(limit, bytes.size() + 4096 + bytes.size() / 2));
        }
        ssize_t got = ::read(in.fd, bytes.data() + have, bytes.size() - have);
        if (got < 0) {
            if (errno == EINTR) continue;
            result.error = failure(file, "read failed", errno);
            return result;
        }
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    // Drops the unused tail, which also covers a file that shrank after fstat.
    bytes.resize(have);
    result.bytes = std::move(bytes);
    return result;
}

FileWrite writeFileAtomic(const std::filesystem::path& file, std::string_view bytes, Durability durability) {
    // The braces form a one-element list, which selects the overload below instead of calling this
    // one again.
    return writeFileAtomic(file, {bytes}, durability);
}

FileWrite writeFileAtomic(const std::filesystem::path& file, std::initializer_list<std::string_view> parts,
                          Durability durability) {
    FileWrite result;
    // The temporary file shares the target's folder because rename cannot cross file systems. For
    // "save/a.json" the pattern is "save/.a.json.tmp-XXXXXX".
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::string name = file.filename().string();
    name.insert(0, 1, '.');
    name.append(".tmp-XXXXXX");
    std::string pattern = (folder / name).string();
    Descriptor out{::mkstemp(pattern.data())};
    if (out.fd < 0) {
        result.error = failure(file, "cannot create a temporary file", errno);
        return result;
    }
    // Copied after mkstemp has replaced the X's, so this is the real name.
    const std::string temporary = pattern;
    auto fail = [&](std::string_view what, int code) {
        result.error = failure(file, what, code);
        if (out.fd >= 0) ::close(out.release());
        ::unlink(temporary.c_str());
        return result;
    };
    int code = 0;
    std::size_t total = 0;
    for (std::string_view part : parts) {
        if (!writeAll(out.fd, part, code)) return fail("write failed", code);
        total += part.size();
    }
    const bool synced = durability == Durability::Synced;
    // Data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete contents.
    if (synced && ::fsync(out.fd) != 0) return fail("sync failed", errno);
    // mkstemp makes the file private; give it what a plain create would have.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(out.fd, 0666 & ~mask);
    // Some file systems report a delayed write error only here. release() runs first, so fail()
    // does not close again.
    if (::close(out.release()) != 0) return fail("close failed", errno);
    struct stat facts {};
    if (::stat(temporary.c_str(), &facts) != 0) return fail("cannot check the written file", errno);
    if (static_cast<std::uint64_t>(facts.st_size) != total) return fail("short write", ENOSPC);
    // Replaces the target in one step: readers see the old file or the new one, and any earlier
    // failure leaves the old one untouched.
    if (::rename(temporary.c_str(), file.c_str()) != 0) return fail("cannot move into place", errno);
    if (!synced) return result;
    // The rename itself must reach the disk for the new file to survive a power cut.
    Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
    return result;
}

}  // namespace eng
