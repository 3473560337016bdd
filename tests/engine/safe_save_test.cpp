// Saving a whole file: a write that fails keeps the old file and gives the system's reason.
#include "files/safe_save.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class SafeSave : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = ::testing::TempDir() + "qm_safe_save_" + std::to_string(getpid());
        ::mkdir(dir_.c_str(), 0700);
    }
    void TearDown() override {
        for (const auto& name : Names())
            std::remove((dir_ + "/" + name).c_str());
        ::rmdir(dir_.c_str());
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        if (DIR* d = ::opendir(dir_.c_str())) {
            while (const dirent* e = ::readdir(d))
                if (e->d_name[0] != '.') names.emplace_back(e->d_name);
            ::closedir(d);
        }
        return names;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string dir_;
};

TEST_F(SafeSave, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    const std::string path = dir_ + "/week.pay";
    EXPECT_EQ(qm::SaveWholeFile(path, "first\n"), "");
    EXPECT_EQ(Read(path), "first\n");
    ::chmod(path.c_str(), 0640);
    EXPECT_EQ(qm::SaveWholeFile(path, "second\n"), "");
    EXPECT_EQ(Read(path), "second\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // Through a symbolic link the file it points to is replaced; the link stays a link.
    const std::string link = dir_ + "/link.pay";
    ASSERT_EQ(::symlink("week.pay", link.c_str()), 0);
    EXPECT_EQ(qm::SaveWholeFile(link, "third\n"), "");
    EXPECT_EQ(Read(path), "third\n");
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Names().size(), 2u);  // no temporary file left behind
}

TEST_F(SafeSave, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    // The failure is injected with a file size limit: every write past 4 KB fails (EFBIG), as
    // a full disk fails the writes of a large stub.
    const std::string path = dir_ + "/week.pay";
    ASSERT_EQ(qm::SaveWholeFile(path, "the old stub\n"), "");
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string reason = qm::SaveWholeFile(path, std::string(20000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(Read(path), "the old stub\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"week.pay"});
}

TEST_F(SafeSave, DevicesAndFoldersGiveTheSystemsReason) {
    EXPECT_EQ(qm::SaveWholeFile(dir_, "stub\n"), "Is a directory");
    EXPECT_EQ(qm::SaveWholeFile(dir_ + "/missing/week.pay", "stub\n"), "No such file or directory");
}

// Opening a FIFO for writing waits for a reader that may never come: a FIFO, a device, or a
// link to one, is refused before anything is opened.
TEST_F(SafeSave, AnythingButARegularFileIsRefusedUnopened) {
    const std::string fifo = dir_ + "/week.pay";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = dir_ + "/link.pay";
    ASSERT_EQ(::symlink("week.pay", link.c_str()), 0);
    ::alarm(20);  // a hang ends the test program rather than the whole run
    for (const std::string& path : {fifo, link, std::string("/dev/full"), std::string("/dev/null")})
        EXPECT_EQ(qm::SaveWholeFile(path, "stub\n"), qm::kNotRegularFile) << path;
    ::alarm(0);
    struct stat st {};
    ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(Names().size(), 2u);
}

// A stub holds pay figures: a new one is its owner's only, whatever the umask allows.
TEST_F(SafeSave, ANewFileIsReadableByItsOwnerOnly) {
    const std::string path = dir_ + "/week.pay";
    const mode_t old = ::umask(022);
    const std::string reason = qm::SaveWholeFile(path, "stub\n");
    ::umask(old);
    ASSERT_EQ(reason, "");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SafeSave, AFullFileSystemKeepsTheOldFile) {
    // A real full disk: a 32 KB tmpfs mounted in a mount namespace of a child process, where the
    // test may mount one (root, or a system that allows it); elsewhere the test is skipped.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=32k") != 0)
            ::_exit(77);
        const std::string path = dir_ + "/week.pay";
        if (!qm::SaveWholeFile(path, "the old stub\n").empty()) ::_exit(2);
        const std::string reason = qm::SaveWholeFile(path, std::string(200000, 'x'));
        if (reason != "No space left on device") ::_exit(3);
        if (Read(path) != "the old stub\n") ::_exit(4);
        if (Names() != std::vector<std::string>{"week.pay"}) ::_exit(5);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2 first save, 3 reason, 4 old file, 5 leftovers";
}

}  // namespace
