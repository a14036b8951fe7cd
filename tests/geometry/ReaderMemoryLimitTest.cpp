// A line with no end as long as the file, read under a memory limit: the reader's block grows
// no further than the file can fill, and memory that runs out is the reader's failure, never an
// abort. Each case runs in a forked child with its own address-space limit, so this process is
// unaffected.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include "figure/cr2Node.h"
#include "geometry/WavefrontOBJ.h"
#include "tests/figure/FigureTestFolder.h"

#if defined(__SANITIZE_ADDRESS__)
#define FITLOOM_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FITLOOM_UNDER_ASAN 1
#endif
#endif

namespace {

constexpr std::size_t kLineLength = std::size_t{64} << 20;  // 64 MiB, no line end

std::size_t AddressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Exit codes of the children.
constexpr int kRead = 10, kFailedCleanly = 11, kOther = 12, kEscaped = 13;

// Runs body in a child allowed room bytes of address space beyond what it uses now; the child's
// exit code, or -signal when it was killed. An exception that leaves body (in the program, an
// abort) gives kEscaped.
int RunWithMemoryLimit(std::size_t room, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlim_t limit = AddressSpaceInUse() + room;
        const rlimit limits{limit, limit};
        ::setrlimit(RLIMIT_AS, &limits);
        int code = kEscaped;
        try {
            code = body();
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void WriteLongLine(const std::string& native, const std::string& head) {
    std::ofstream out(native, std::ios::binary);
    out << head;
    const std::string piece(1 << 20, '#');
    for (std::size_t written = 0; written < kLineLength; written += piece.size()) out << piece;
}

class ReaderMemoryLimit : public testing::Test {
  protected:
    void SetUp() override {
#ifdef FITLOOM_UNDER_ASAN
        GTEST_SKIP() << "the address sanitizer reserves far more address space than RLIMIT_AS "
                        "allows, so no limit can be set";
#endif
    }
    FigureTestFolder folder_;
};

TEST_F(ReaderMemoryLimit, ObjLineAsLongAsTheFile) {
    const std::string path = folder_.PathOf("long.obj");
    WriteLongLine(folder_.NativeOf("long.obj"), "v 1 2 3 ");
    const auto load = [&] {
        WavefrontOBJ mesh;
        mesh.Load(path);
        if (mesh.vertices.size() == 1 && mesh.vertices[0] == Vector(1, 2, 3))
            return kRead;
        return mesh.vertices.empty() && mesh.faces.empty() ? kFailedCleanly : kOther;
    };
    // Doubling the block past the file would take three times the line.
    EXPECT_EQ(RunWithMemoryLimit(2 * kLineLength, load), kRead);
    EXPECT_EQ(RunWithMemoryLimit(kLineLength / 2, load), kFailedCleanly);
}

TEST_F(ReaderMemoryLimit, FigureFileLineAsLongAsTheFile) {
    const std::string path = folder_.PathOf("long.cr2");
    WriteLongLine(folder_.NativeOf("long.cr2"), "{\nname ");
    const auto load = [&] {
        cr2Node root;
        std::string error;
        if (root.LoadCr2File(path, error))
            return root.children.size() == 1 &&
                           root.children.front().lineText.size() == kLineLength + 5
                       ? kRead
                       : kOther;
        return error == "Input file error." ? kFailedCleanly : kOther;
    };
    // The block and the node's text hold the line once each.
    EXPECT_EQ(RunWithMemoryLimit(3 * kLineLength, load), kRead);
    EXPECT_EQ(RunWithMemoryLimit(kLineLength / 2, load), kFailedCleanly);
}

}  // namespace
