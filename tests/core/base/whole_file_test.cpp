// The one whole-file read and crash-safe write: what is refused (and left as it was), how
// much is ever read, what a failed or killed save leaves, long and Chinese file names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/core/base/WholeFile.h"
#include "app/core/contacts/CommuBookFile.h"
#include "app/core/platform/NativeFile.h"
#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "support/Scratch.h"

#if defined(_WIN32)
#include <aclapi.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace zr {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder and a workspace filled by NewDataSet, so SaveDataFile has a full
// data set to write and OpenDataFile has a workspace to load into.
class WholeFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = MakeTestFolder("zr_wholefile");
        ws_.Band.Select(0);
        NewDataSet(ws_, {});
    }
    void TearDown() override {
        // A read-only file cannot be removed on every system.
        for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
            // The error_code overload keeps a failure on one entry from throwing out of TearDown
            // before the folder is removed.
            std::error_code ignored;
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
        }
        fs::remove_all(dir_);
    }

    fs::path Path(const std::string& name) const { return dir_ / name; }
    // Creates or truncates the file; an empty text gives an empty file, which the huge-file test
    // then grows.
    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Reads every byte in binary mode; a missing file gives an empty string rather than an error.
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // As UTF-8 texts, whatever the system's own form of a name.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(PathUtf8(entry.path().filename()));
        // Sorted so that comparisons with expected lists do not depend on directory order.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Views the string's own storage without copying. A temporary string built from a literal
    // lives until the end of the full expression, so it outlives the write call that uses the
    // view.
    static std::span<const std::uint8_t> Bytes(const std::string& text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }

    fs::path dir_;
    Workspace ws_;
};

TEST_F(WholeFileTest, InputsThatAreNoRegularFileAreRefusedAtOnce) {
    struct Case {
        const char* name;
        // A function rather than a path, because some cases must first create the folder, FIFO or
        // link they name.
        std::function<fs::path()> make;
        FileFault fault;
    };
    std::vector<Case> cases = {
        {"missing", [&] { return Path("missing.dat"); }, FileFault::Missing},
        {"folder",
         [&] {
             fs::create_directory(Path("folder.dat"));
             return Path("folder.dat");
         },
         FileFault::Folder},
    };
#if defined(_WIN32)
    // Device names open like files on Windows, in any folder and with any extension.
    cases.push_back({"NUL", [] { return fs::path("NUL"); }, FileFault::NotRegular});
    // Even inside the test folder and with an extension, this name still opens the device.
    cases.push_back({"nul.dat", [&] { return Path("nul.dat"); }, FileFault::NotRegular});
#else
    // Reading a FIFO without a writer, or a device, would wait or never end.
    cases.push_back({"fifo",
                     [&] {
                         ::mkfifo(Path("fifo.dat").c_str(), 0600);
                         return Path("fifo.dat");
                     },
                     FileFault::NotRegular});
    cases.push_back({"/dev/zero", [] { return fs::path("/dev/zero"); }, FileFault::NotRegular});
    // The link is followed: the expected fault is the one for the device, not one for the link
    // itself.
    cases.push_back({"link to /dev/zero",
                     [&] {
                         fs::create_symlink("/dev/zero", Path("zero.dat"));
                         return Path("zero.dat");
                     },
                     FileFault::NotRegular});
#endif
    for (const auto& c : cases) {
        const fs::path path = c.make();
        // Pre-filled so that the check below proves a refused read leaves the caller's buffer as
        // it was, rather than cleared.
        std::vector<std::uint8_t> bytes{1, 2, 3};
        EXPECT_EQ(ReadWholeFile(path, bytes).Fault, c.fault) << c.name;
        // Reading only the start of the file must be refused with the same fault as a whole read.
        EXPECT_EQ(ReadFileStart(path, CommuBookFileSize, bytes).Fault, c.fault) << c.name;
        EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3})) << c.name;
        FileFault reason = FileFault::None;
        // OpenDataFile reports only FileError and passes the underlying fault through the pointer.
        // Starting from None means a path that never sets it fails the next check.
        EXPECT_EQ(OpenDataFile(ws_, path, &reason), DataFileError::FileError) << c.name;
        EXPECT_EQ(reason, c.fault) << c.name;
        CommuBook book;
        EXPECT_EQ(ReadCommuBookFile(path, book).Fault, c.fault) << c.name;
    }
}

TEST_F(WholeFileTest, NeverReadsMoreThanOneBytePastWhatTheFileMayHold) {
    // 3 GiB that cost no disk: read whole, it would take seconds and gigabytes.
    const auto huge = Path("huge.dat");
    Write(huge, "");
    // 3ull << 30 is 3 × 1,073,741,824 = 3,221,225,472 bytes.
    fs::resize_file(huge, 3ull << 30);
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(ReadWholeFile(huge, bytes, DataFileSize).Fault, FileFault::TooLarge);
    // An oversized file is reported as FileDataError, unlike the non-regular inputs above, which
    // give FileError.
    EXPECT_EQ(OpenDataFile(ws_, huge), DataFileError::FileDataError);
    // Reading just the start of the huge file succeeds and yields exactly CommuBookFileSize bytes.
    ASSERT_TRUE(ReadFileStart(huge, CommuBookFileSize, bytes));
    EXPECT_EQ(bytes.size(), CommuBookFileSize);
    // With no limit given, the file is still TooLarge, so the default limit lies below 3 GiB.
    EXPECT_EQ(ReadWholeFile(huge, bytes).Fault, FileFault::TooLarge);

    struct Case {
        std::size_t size, limit;
        FileFault fault;
    };
    // Limit boundaries: 10 bytes under a limit of 10 pass and 11 fail, so the limit is inclusive.
    // An empty file passes, and a limit of 0 refuses even a single byte.
    for (const Case c : {Case{10, 10, FileFault::None}, Case{11, 10, FileFault::TooLarge},
                         Case{0, 10, FileFault::None}, Case{1, 0, FileFault::TooLarge}}) {
        Write(Path("sized"), std::string(c.size, 'x'));
        EXPECT_EQ(ReadWholeFile(Path("sized"), bytes, c.limit).Fault, c.fault) << c.size;
        // The size is checked only on success, because a refusal leaves whatever an earlier read
        // stored.
        if (c.fault == FileFault::None) {
            EXPECT_EQ(bytes.size(), c.size);
        }
    }
}

TEST_F(WholeFileTest, ReadOnlyFileIsRefusedWithTheReasonAndLeftAsItIs) {
    // Judged by the permission bits, so the refusal holds for an administrator too.
    Write(Path("locked.dat"), "old contents");
    // All write bits are removed, for owner, group and others.
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(Path("locked.dat"), readOnly);
    // Recorded so that the later check proves the refusal did not change the permission bits.
    const auto before = fs::status(Path("locked.dat")).permissions();

    EXPECT_EQ(WriteFileAtomically(Path("locked.dat"), Bytes("new")).Fault, FileFault::ReadOnly);
    FileFault reason = FileFault::None;
    EXPECT_EQ(SaveDataFile(ws_, Path("locked.dat"), &reason), DataFileError::FileError);
    EXPECT_EQ(reason, FileFault::ReadOnly);
    // FileFaultReason turns the fault into the text shown to the user.
    EXPECT_EQ(FileFaultReason(reason), "The file is read-only.");
    // A refused save must leave the workspace untitled; the Chinese-name test shows a successful
    // save setting CurrentPath.
    EXPECT_TRUE(ws_.Untitled);

    EXPECT_EQ(Contents(Path("locked.dat")), "old contents");
    EXPECT_EQ(fs::status(Path("locked.dat")).permissions(), before);
    // Only the original file remains in the folder: no temporary file is left beside it.
    EXPECT_EQ(Names(), std::vector<std::string>{"locked.dat"});
}

TEST_F(WholeFileTest, FailedSaveLeavesTheOldFileAndNoPartialFile) {
    Write(Path("keep.dat"), "old contents");
    // Something that is no file of ours sits where the temporary file goes.
    fs::create_directory(Path(platform::TemporaryNameFor("keep.dat")));
    // A folder given as the save target.
    fs::create_directory(Path("folder.dat"));
    struct Case {
        const char* name;
        fs::path target;
    };
    // Three failures: a folder blocks the temporary name, the target is a folder, and the target's
    // parent folders do not exist.
    const Case cases[] = {
        {"temporary name taken", Path("keep.dat")},
        {"target is a folder", Path("folder.dat")},
        {"folder missing", Path("no") / "such" / "file.dat"},
    };
    // Each failed write below must leave exactly these entries in the folder.
    const auto before = Names();
    for (const auto& c : cases) {
        // The write result tests false on failure.
        EXPECT_FALSE(WriteFileAtomically(c.target, Bytes("new contents"))) << c.name;
        EXPECT_EQ(SaveDataFile(ws_, c.target), DataFileError::FileError) << c.name;
        EXPECT_EQ(Contents(Path("keep.dat")), "old contents") << c.name;
        EXPECT_EQ(Names(), before) << c.name;
    }
    // A target that is a folder gives Folder, and a missing parent folder gives Missing even when
    // only one level is absent.
    EXPECT_EQ(WriteFileAtomically(Path("folder.dat"), Bytes("x")).Fault, FileFault::Folder);
    EXPECT_EQ(WriteFileAtomically(Path("no") / "file.dat", Bytes("x")).Fault, FileFault::Missing);
}

TEST_F(WholeFileTest, ASaveKilledMidwayLeavesNothingThatPilesUp) {
    // What a save killed between writing and renaming leaves behind.
    Write(Path(platform::TemporaryNameFor("a.dat")), "half of a fi");
    // Three saves over a stale temporary file: each must succeed and reuse its name, so no new
    // names accumulate.
    for (int save = 0; save < 3; ++save) {
        ASSERT_EQ(SaveDataFile(ws_, Path("a.dat")), DataFileError::None) << save;
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"a.dat"});
    // The stale half-written bytes are gone: the file holds exactly one data set.
    EXPECT_EQ(fs::file_size(Path("a.dat")), DataFileSize);
    // The temporary name is short and fixed for its target.
    const auto name = platform::TemporaryNameFor(std::string(255, 'n'));
    // A 255-character name maps to 23 characters, so the temporary name stays legal beside the
    // longest legal targets.
    EXPECT_EQ(name.size(), 23u);
    // The same target always gives the same temporary name, while names one character apart get
    // different ones.
    EXPECT_EQ(name, platform::TemporaryNameFor(std::string(255, 'n')));
    EXPECT_NE(name, platform::TemporaryNameFor(std::string(254, 'n')));
}

TEST_F(WholeFileTest, LongestLegalFileNamesSaveAlsoPastTheWindowsPathLimit) {
    // The folder takes every full path past 260 characters, the old Windows limit.
    const fs::path folder = dir_ / std::string(100, 'f');
    fs::create_directories(folder);
    std::vector<std::string> saved;
    // Lengths include ".dat": for 255 the name is 251 'n's plus the four-character extension.
    for (std::size_t length : {248u, 251u, 255u}) {
        const std::string name = std::string(length - 4, 'n') + ".dat";
        const fs::path path = folder / name;
        // Confirms that each path really exceeds the old limit, so a passing save proves
        // something.
        ASSERT_GT(path.native().size(), 260u);
        ASSERT_EQ(SaveDataFile(ws_, path), DataFileError::None) << length;
        // The second save replaces the existing file, not just creates one.
        ASSERT_EQ(SaveDataFile(ws_, path), DataFileError::None) << length << " replaced";
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(ReadWholeFile(path, bytes)) << length;
        EXPECT_EQ(bytes.size(), DataFileSize) << length;
        Workspace opened;
        // A fresh workspace must be able to open what was saved.
        EXPECT_EQ(OpenDataFile(opened, path), DataFileError::None) << length;
        saved.push_back(name);
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(PathUtf8(entry.path().filename()));
    std::sort(names.begin(), names.end());
    std::sort(saved.begin(), saved.end());
    // Only the three saved names remain in the folder, with no temporary files left over.
    EXPECT_EQ(names, saved);
}

TEST_F(WholeFileTest, ChineseFileNamesOpenAndSave) {
    const std::u8string name = u8"频道数据.dat";
    const fs::path path = dir_ / fs::path(name);
    // A named channel gives the round trip a value that can be seen afterwards.
    ws_.Working.Channels[3].Name.Assign("CN");
    ASSERT_EQ(SaveDataFile(ws_, path), DataFileError::None);
    // Names reports UTF-8, so it is compared with the UTF-8 form of the native name.
    EXPECT_EQ(Names(), std::vector<std::string>{PathUtf8(fs::path(name))});
    // A successful save records the target's UTF-8 path as the workspace's current path.
    EXPECT_EQ(ws_.CurrentPath, PathUtf8(path));

    // The same name as the UTF-8 text a file dialog or the command line hands over.
    Workspace opened;
    const std::string utf8 = PathUtf8(path);
    ASSERT_EQ(OpenDataFile(opened, Utf8Path(utf8)), DataFileError::None);
    EXPECT_EQ(opened.Working.Channels[3].Name.Trimmed(), "CN");
    // Converting UTF-8 back yields the identical path, not just a file that happens to open.
    EXPECT_EQ(Utf8Path(utf8), path);

    // A copy of the workspace's book, changed so that the written data differ from the defaults.
    CommuBook book = ws_.Working.Data.Book;
    book[0].Name.Assign("BOOK");
    const fs::path bookPath = dir_ / fs::path(u8"通讯簿.cb");
    ASSERT_TRUE(WriteCommuBookFile(bookPath, book));
    CommuBook back;
    ASSERT_TRUE(ReadCommuBookFile(bookPath, back));
    // The whole book must compare equal after a write and a read.
    EXPECT_EQ(back, book);
}

#if defined(_WIN32)
// The current user's token entry, which holds the user's SID.
struct CurrentUser {
    // Queries the process token for its TokenUser entry. The 256-byte buffer receives both the
    // TOKEN_USER and the SID it points to.
    CurrentUser() {
        HANDLE token = nullptr;
        ::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token);
        DWORD size = 0;
        ::GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size);
        ::CloseHandle(token);
    }
    // The SID lies inside this object's buffer, so it is valid only while the object lives. The
    // callers use a temporary that lasts to the end of the full expression.
    PSID Sid() { return reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid; }
    // Aligned so that the buffer can be read through a TOKEN_USER pointer.
    alignas(TOKEN_USER) unsigned char buffer[256] = {};
};

// True when only the current user may use the file: a protected access list (nothing
// inherited from the folder) with one entry, for the current user.
bool OwnerOnly(const fs::path& path) {
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // The call allocates the descriptor and points dacl into it, so dacl is read before LocalFree
    // releases it.
    if (::GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                nullptr, &dacl, nullptr, &descriptor) != ERROR_SUCCESS) {
        return false;
    }
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    ::GetSecurityDescriptorControl(descriptor, &control, &revision);
    // The list must be present, marked protected against inheritance, and hold exactly one entry.
    bool ownerOnly = dacl != nullptr && (control & SE_DACL_PROTECTED) && dacl->AceCount == 1;
    void* ace = nullptr;
    if (ownerOnly && ::GetAce(dacl, 0, &ace)) {
        auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
        // SidStart is where the SID begins inside the entry; it must name the current user, with
        // the allow type.
        ownerOnly = allowed->Header.AceType == ACCESS_ALLOWED_ACE_TYPE &&
                    ::EqualSid(&allowed->SidStart, CurrentUser().Sid());
    }
    ::LocalFree(descriptor);
    return ownerOnly;
}

// Whether the file system stores an access list set on a file, so that it can be checked.
bool KeepsAccessLists(const fs::path& probe) {
    // Creates the probe file that the access list is set on.
    std::ofstream(probe) << "probe";
    alignas(ACL) unsigned char buffer[256] = {};
    auto* acl = reinterpret_cast<ACL*>(buffer);
    ::InitializeAcl(acl, sizeof buffer, ACL_REVISION);
    ::AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, CurrentUser().Sid());
    // SetNamedSecurityInfoW takes a non-const name, so a modifiable copy is passed.
    std::wstring name = probe.wstring();
    // The protected flag blocks inheritance from the folder, leaving the single entry that
    // OwnerOnly requires.
    const bool set =
        ::SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, acl, nullptr) == ERROR_SUCCESS;
    // Setting the list and reading it back as owner-only shows that this file system keeps it. The
    // probe is removed in either case.
    const bool kept = set && OwnerOnly(probe);
    fs::remove(probe);
    return kept;
}
#else
mode_t Mode(const fs::path& path) {
    // Zero-initialised, so a failed stat gives mode 0.
    struct stat info {};
    ::stat(path.c_str(), &info);
    // Keeps the permission, setuid, setgid and sticky bits and drops the file type: a regular file
    // with 0100640 gives 0640.
    return info.st_mode & 07777;
}
#endif

TEST_F(WholeFileTest, ReplacedFilesKeepTheirModeAndPrivateFilesAreTheOwnersOnly) {
#if defined(_WIN32)
    struct Case {
        const char* name;
        bool exists;
        FileAccess access;
        bool ownerOnly;
    };
    const Case cases[] = {
        {"shared new", false, FileAccess::Shared, false},
        {"shared over old", true, FileAccess::Shared, false},
        {"private new", false, FileAccess::OwnerOnly, true},
        {"private over shared", true, FileAccess::OwnerOnly, true},
    };
    if (!KeepsAccessLists(Path("probe"))) {
        GTEST_SKIP() << "this Windows keeps no access lists on files (Wine answers "
                        "GetSecurityInfo from the Unix mode bits)";
    }
    for (const auto& c : cases) {
        const auto path = Path(c.name);
        if (c.exists) Write(path, "old");
        // A Shared write never yields an owner-only list, not even over an existing file, while
        // OwnerOnly always does.
        ASSERT_TRUE(WriteFileAtomically(path, Bytes("new"), c.access)) << c.name;
        EXPECT_EQ(OwnerOnly(path), c.ownerOnly) << c.name;
        EXPECT_EQ(Contents(path), "new") << c.name;
        // Saved again, a private file stays private.
        if (c.ownerOnly) {
            ASSERT_TRUE(WriteFileAtomically(path, Bytes("newer"), c.access)) << c.name;
            EXPECT_TRUE(OwnerOnly(path)) << c.name;
        }
    }
    // The read-only attribute is kept: such a file is refused and stays read-only.
    ::SetFileAttributesW(Path("private new").c_str(), FILE_ATTRIBUTE_READONLY);
    // A read-only attribute is refused even when the write asks for OwnerOnly access.
    EXPECT_EQ(WriteFileAtomically(Path("private new"), Bytes("x"), FileAccess::OwnerOnly).Fault,
              FileFault::ReadOnly);
    EXPECT_TRUE(::GetFileAttributesW(Path("private new").c_str()) & FILE_ATTRIBUTE_READONLY);
    ::SetFileAttributesW(Path("private new").c_str(), FILE_ATTRIBUTE_NORMAL);
#else
    struct Case {
        const char* name;
        mode_t before;  // 0: no file yet
        FileAccess access;
        mode_t after;
    };
    // Shared writes keep the old mode, even 0666. OwnerOnly gives 0600 both for a new file and
    // over a 0644 one.
    const Case cases[] = {
        {"kept", 0640, FileAccess::Shared, 0640},
        {"kept wide", 0666, FileAccess::Shared, 0666},
        {"private new", 0, FileAccess::OwnerOnly, 0600},
        {"private over wide", 0644, FileAccess::OwnerOnly, 0600},
    };
    for (const auto& c : cases) {
        const auto path = Path(c.name);
        if (c.before) {
            Write(path, "old");
            ::chmod(path.c_str(), c.before);
        }
        ASSERT_TRUE(WriteFileAtomically(path, Bytes("new"), c.access)) << c.name;
        EXPECT_EQ(Mode(path), c.after) << c.name;
        EXPECT_EQ(Contents(path), "new") << c.name;
    }
#endif
}

#if defined(_WIN32)
// What ReplaceFileW may leave when it fails (its documented outcomes), and a target that then
// cannot be written either: the old file or the new data must always remain on the disk.
TEST_F(WholeFileTest, AFailedReplaceNeverLosesBothTheOldFileAndTheNewData) {
    struct Case {
        const char* name;
        // Installed with SwapReplaceFunction for the write. It receives the replaced, replacement
        // and backup names and returns an error code after moving files as that outcome would.
        platform::ReplaceFunction replace;
        bool saved;        // the target holds the new data
        bool oldSurvives;  // else the old data are still somewhere in the folder
    };
    const Case cases[] = {
        {"nothing moved (1175)",
         [](const wchar_t*, const wchar_t*, const wchar_t*) -> unsigned long {
             // Nothing is moved, yet the writer must still end with the new data in the target and
             // no other regular file.
             return ERROR_UNABLE_TO_REMOVE_REPLACED;
         },
         true, false},
        {"old moved to the backup name (1177)",
         [](const wchar_t* replaced, const wchar_t*, const wchar_t* backup) -> unsigned long {
             ::MoveFileW(replaced, backup);
             // The old file sits under the backup name. The save must still succeed, and the
             // backup must be gone, since only one regular file may remain.
             return ERROR_UNABLE_TO_MOVE_REPLACEMENT_2;
         },
         true, false},
        {"old gone, target blocked (1176)",
         [](const wchar_t* replaced, const wchar_t*, const wchar_t*) -> unsigned long {
             ::DeleteFileW(replaced);
             ::CreateDirectoryW(replaced, nullptr);
             // The old file is deleted and a folder takes the target's name: the save fails, but
             // the new data must remain in some file in the folder.
             return ERROR_UNABLE_TO_MOVE_REPLACEMENT;
         },
         false, false},
        {"old moved aside, target blocked (1177)",
         [](const wchar_t* replaced, const wchar_t*, const wchar_t* backup) -> unsigned long {
             ::MoveFileW(replaced, backup);
             ::CreateDirectoryW(replaced, nullptr);
             // The old file is moved aside and the target is blocked: both the old and the new
             // data must remain in the folder.
             return ERROR_UNABLE_TO_MOVE_REPLACEMENT_2;
         },
         false, true},
    };
    for (const auto& c : cases) {
        const fs::path folder = Path(c.name);
        fs::create_directory(folder);
        Write(folder / "data.dat", "old contents");
        // The previous function is restored right after the write, with no ASSERT in between, so
        // later cases and tests get it back.
        const auto previous = platform::SwapReplaceFunction(c.replace);
        const bool ok = WriteFileAtomically(folder / "data.dat", Bytes("new contents")).Ok();
        platform::SwapReplaceFunction(previous);
        EXPECT_EQ(ok, c.saved) << c.name;
        std::vector<std::string> contents;
        // Gathers the contents of every regular file, skipping the folder a case created at the
        // target's name.
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (fs::is_regular_file(entry.path())) contents.push_back(Contents(entry.path()));
        }
        if (c.saved) {
            EXPECT_EQ(Contents(folder / "data.dat"), "new contents") << c.name;
            EXPECT_EQ(contents.size(), 1u) << c.name;
        } else {
            EXPECT_NE(std::find(contents.begin(), contents.end(), "new contents"), contents.end())
                << c.name;
        }
        if (c.oldSurvives) {
            EXPECT_NE(std::find(contents.begin(), contents.end(), "old contents"), contents.end())
                << c.name;
        }
    }
}
#endif

TEST(SameFile, NamesOfOneFileAreTheSame) {
    // This test has no fixture, so it makes and removes its own folder.
    const fs::path dir = fs::temp_directory_path() / ("zr_samefile_" + UniqueSuffix());
    fs::create_directories(dir / "sub");
    std::ofstream(dir / "a.dat") << "a";
    struct Case {
        fs::path a, b;
        bool same;
    };
    // One path against itself, a path through sub/.., two names of a file that does not exist yet,
    // two different files, and a file against a folder.
    const Case cases[] = {
        {dir / "a.dat", dir / "a.dat", true},
        {dir / "a.dat", dir / "sub" / ".." / "a.dat", true},
        {dir / "new.dat", dir / "." / "new.dat", true},  // neither exists yet
        {dir / "a.dat", dir / "b.dat", false},
        {dir / "a.dat", dir / "sub", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SameFile(c.a, c.b), c.same) << c.a << " " << c.b;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zr
