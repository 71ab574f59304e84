#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// Whole files, read and written at once. Nothing here throws or logs: the caller knows what a failure means.
/// A path that is a symbolic link stands for its target where that is a regular file, or nothing yet in a folder that
/// exists. Any other link stands for itself, so that what it names, such as a folder, a device or a drive that is not
/// there, is left as it is: reading finds the link unreadable, writing keeps a copy of the link as KeepCopy does and
/// puts the new file in its place, deleting and setting aside act on the link. Each result tells when a link was not
/// followed, and why, so that the caller can tell the player what was done.
///
/// Two acts keep what stands at a path under its ".damaged" name: to set it aside moves it there, so that it is gone
/// from the path; to keep a copy gives it that name too and leaves it in place, as a second name of the very file or,
/// where the file system has no second names, as a copy written in full first.
namespace engine::Files {

enum class ReadStatus {
    Ok,
    Missing,
    /// Anything but a regular file, such as a folder or a named pipe, a link that is not followed, or a file that the
    /// system does not let be read.
    Unreadable,
    /// Unreadable too: a file larger than the reader would take, left unread.
    TooLarge,
};

/// Where the links at a path lead.
struct LinkState {
    std::string end;            ///< Where the path's links end, where they are followed; empty where it is no link.
    std::string whyNotFollowed; ///< Why they are not followed, as in ReadResult; empty where they are.

    bool operator==(const LinkState&) const = default;
};

/// What stood at a path when it was read or written: enough to tell later whether anything else took its place.
struct Stamp {
    LinkState link;       ///< Both empty where the path is no link.
    bool present = false; ///< Something stood there.
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    /// The Digest of the bytes, so that a file written again with the same bytes, as folder-syncing tools do, counts
    /// as the same. A write fills it; a reader that wants that fills it with the Digest of what it read.
    std::string digest;
    /// The folder that the file stood in, or would have: a write refuses another folder in its place, such as a link
    /// put there or the disk beneath a drive that was taken away.
    bool folderKnown = false;
    std::uint64_t folderDevice = 0;
    std::uint64_t folderInode = 0;
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes; ///< Empty unless the status is Ok.
    /// Why the file could not be read, in the system's words where it gave any, such as "Permission denied" or "it is
    /// a folder"; empty where the status is Ok or Missing.
    std::string reason;
    /// Why the link at the path was not followed, such as "it is a link to a folder, /home/me"; empty where the path
    /// is no link or its link was followed.
    std::string unfollowedLink;
    /// The failure may pass, as a read error of the disk or a lack of descriptors or memory does: the file itself may
    /// be whole, and read at another try.
    bool passing = false;
    /// What was read, or that nothing was there; without its digest.
    Stamp stamp;

    explicit operator bool() const { return status == ReadStatus::Ok; }
};

struct WriteResult {
    std::string error;          ///< What went wrong, naming the path; empty on success.
    std::string reason;         ///< The system's words for what went wrong, such as "No space left on device".
    std::string unfollowedLink; ///< As in ReadResult.
    /// Where what stood at the path was kept, a link that was not followed or what was not the expected file, as a
    /// copy or set aside; two names where two such files met the write; empty where nothing was kept.
    std::string setAside;
    /// How what stood at the path differed from the expected file, such as "another file is there"; empty where it
    /// did not.
    std::string changed;
    Stamp stamp; ///< What was written.

    explicit operator bool() const { return error.empty(); }
};

struct WriteOptions {
    /// What the caller last read or wrote at the path. Anything else that stands there, another file or another
    /// link, is set aside first, a link as a link; where nothing stood, anything there now counts as else.
    const Stamp* expected = nullptr;
    /// Whether bytes that stand at the path in place of the expected ones are the caller's own all the same, as the
    /// same record written again with other line ends, indentation or order of members; such a file is replaced as
    /// the expected one, and not set aside. Without it, any other bytes are another file. Asked only where something
    /// was expected, of at most `mostBytesAsked` bytes: a larger file is another.
    std::function<bool(std::string_view bytes)> sameMeaning;
    /// Zero for four times the expected size and 64 KiB more.
    std::size_t mostBytesAsked = 0;
    /// Where the file system has no second names, what a write keeps of another file is copied in full first; a file
    /// larger than this, which no reader of the caller's takes, is set aside by its name instead, so that the write
    /// neither stalls on it nor fills the disk. Zero for the bound of `mostBytesAsked`.
    std::size_t mostBytesCopied = 0;
    /// Whether a missing folder is made, with its parents; otherwise the write fails.
    bool createFolder = true;
};

struct FolderResult {
    std::string reason; ///< Why the folder is not there; empty where it is.

    explicit operator bool() const { return reason.empty(); }
};

struct DeleteResult {
    bool deleted = false;       ///< Nothing is there afterwards.
    std::string unfollowedLink; ///< As in ReadResult.
    std::string setAside;       ///< As in WriteResult: where what was not the expected file was kept.
    std::string changed;        ///< As in WriteResult.

    explicit operator bool() const { return deleted; }
};

struct SetAsideResult {
    std::string aside;          ///< The new path; empty where nothing was there or it could not be renamed.
    bool nothingThere = false;  ///< There was nothing to set aside, which is no failure.
    std::string unfollowedLink; ///< As in ReadResult.
    std::string reason;         ///< Why it could not be kept, in the system's words.
    bool stillThere = false;    ///< KeepCopy left it in place, and kept a copy.

    explicit operator bool() const { return !aside.empty(); }
};

/// Refuses a file of more than `mostBytes` as TooLarge without reading it.
ReadResult Read(const std::string& path, std::size_t mostBytes = std::numeric_limits<std::size_t>::max());
/// Replaces the file. A file that replaces another takes its permissions, those of a followed link's target; only a
/// file that did not exist gets those of a new file. Where a file stood, at every moment, whatever ends the write, a
/// whole file stands at the path: the old one, what another program put there, or the new one; save where another
/// file too large to copy is set aside by its name, as `mostBytesCopied` tells, when for an instant nothing stands
/// there, and a write ended then leaves the new file whole beside the path, for RemoveLeftovers. A target whose name
/// is too long to be given a temporary name beside it is given a shortened one.
[[nodiscard]] WriteResult Write(const std::string& path, std::string_view bytes, const WriteOptions& options = {});
/// What stands at a path now, without its digest.
Stamp Look(const std::string& path);
/// The MD5 digest of bytes, to tell a file from another of the same length. No guard against a file made to match:
/// what may write the file may replace it anyway.
std::string Digest(std::string_view bytes);
struct LeftoversResult {
    int removed = 0; ///< Leftovers removed as holding nothing of value.
    /// Where whole leftovers were set aside, each under a ".damaged" name of the path, since they differ from what
    /// stands there and may be the only copy of what another program wrote.
    std::vector<std::string> setAside;
    std::string putInPlace; ///< The leftover put at the path where nothing stood there; empty where none was.
};

/// Settles what writes to this path that were ended between their steps left beside it, and touches nothing else.
/// A leftover is removed only where it holds nothing of value: what `isWhole` does not take for a whole file, the very
/// bytes that stand at the path, or what `same` takes for the same as those. Where nothing stands at the path, the
/// newest whole one is put there, as the only whole copy there may be; any other whole one is set aside. One that
/// cannot be read for a cause that may pass is left as it is. Without `isWhole`, every one counts as cut short.
LeftoversResult
RemoveLeftovers(const std::string& path, const std::function<bool(std::string_view bytes)>& isWhole = {},
                std::size_t mostBytes = std::numeric_limits<std::size_t>::max(),
                const std::function<bool(std::string_view leftover, std::string_view standing)>& same = {});

/// Whether there is a file or folder there, following links.
bool Exists(const std::string& path);
/// With `expected`, removes only that file: anything else that stands there is set aside instead. The file is taken
/// away under a temporary name first and looked at there, so that a file put in its place or written during the delete
/// is kept; a delete ended in between leaves it as a whole leftover, which RemoveLeftovers puts back.
DeleteResult Delete(const std::string& path, const Stamp* expected = nullptr);
/// Renames a file; fails rather than replace another.
bool Move(const std::string& from, const std::string& to);
/// Sets the file aside: renames it to `path` + ".damaged", or ".damaged2" and on where that is taken; a name too long
/// for that is shortened first.
SetAsideResult SetAside(const std::string& path);
/// Keeps a copy of the file, or where the path's link is followed of its end, under the name that SetAside gives,
/// and leaves it in place. A link that is not followed is set aside instead.
SetAsideResult KeepCopy(const std::string& path);
/// The first of the names that `nameOf` gives for 1, 2, 3 and on where nothing is, not even a link that leads nowhere.
std::string FreeName(const std::function<std::string(int number)>& nameOf);

/// Creates a folder with its parents; true when it exists afterwards.
FolderResult CreateFolder(const std::string& path);
/// The path without its last part.
std::string FolderOf(const std::string& path);
/// Where this user's files for an application belong, without a closing slash; empty when there is no such place.
std::string UserDataFolder(const std::string& application);

} // namespace engine::Files
