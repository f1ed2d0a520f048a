// Reading files under real read errors: a file whose reads fail part-way, as on a damaged disk, or whose kind
// cannot be looked up once it is open, is read as nothing, never as the part read before the failure, and the
// system's reason is kept; and a line file is read no further than its bound, whatever size the file shows. Each
// case runs in a child process that serves the file's folder through a file system of the test's own
// (support/read_faults.h).

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "bingo/line_file.h"
#include "support/read_faults.h"
#include "support/world.h"

namespace {

using orvik_test::ReadFault;

// What each reader made of the file: "whole" (all of it), "none", or "part" (anything else).
struct Outcome {
  std::string refused;  // why the machine let no file system be mounted
  std::string allText, lines, lineFile;
  bool tooLarge = false;
  std::uint64_t furthest = 0;  // the end of the furthest read the line file's reader asked for
  std::uint64_t failedReads = 0;
  std::uint64_t failedAttributeReads = 0;
  std::string error;  // why the whole file's reader gave nothing
  std::string lineFileError;  // why the line file's reader gave nothing
};

class LineFileReadsTest : public orvik_test::World {
 protected:
  static std::string Content(size_t bytes) {
    std::string text;
    for (int n = 100000; text.size() < bytes; ++n) text += std::to_string(n) + "\r\n";
    text.resize(bytes);
    return text;
  }

  // Reads faulty/list.txt, holding `content`, through the fault.
  Outcome ReadThrough(const std::string& content, const ReadFault& fault) {
    Put("faulty/list.txt", QByteArray::fromStdString(content));
    const std::vector<std::string> lines = forms::SplitLines(content);
    Outcome outcome;
    const std::string report = orvik_test::InChildWithReadFault(
        PathIn("faulty"), fault,
        [&](const orvik_test::ReadFaultLog& log) {
          const bingo::LineFileRead file = bingo::ReadLineFileOrReason("faulty/list.txt");
          const std::uint64_t furthest = log.furthestByteAsked;  // by the line file's reader
          const forms::FileRead whole = forms::ReadFileText(PathIn("faulty/list.txt"));
          const auto& text = whole.text;
          const auto read = forms::ReadLines(PathIn("faulty/list.txt"));
          const auto verdict = [](const auto& got, const auto& whole) {
            return !got ? "none" : *got == whole ? "whole" : "part";
          };
          std::ostringstream out;
          out << "read " << verdict(text, content) << " " << verdict(read, lines) << " "
              << verdict(file.lines, lines) << " " << file.tooLarge << " " << furthest << " " << log.failedReads
              << " " << log.failedAttributeReads << "\n"
              << whole.error << "\n"
              << file.error;
          return out.str();
        },
        &outcome.refused);
    if (!outcome.refused.empty()) return outcome;
    std::istringstream in(report);
    std::string kind;
    in >> kind;
    EXPECT_EQ(kind, "read") << "the child ended without a report";
    in >> outcome.allText >> outcome.lines >> outcome.lineFile >> outcome.tooLarge >> outcome.furthest >>
        outcome.failedReads >> outcome.failedAttributeReads;
    in.ignore(1);  // the end of the line of counts: each reason takes a line of its own, empty or not
    std::getline(in, outcome.error);
    std::getline(in, outcome.lineFileError);
    return outcome;
  }
};

TEST_F(LineFileReadsTest, AReadThatFailsPartWayGivesNothingAndALineFileIsReadNoFurtherThanItsBound) {
  constexpr size_t kBound = static_cast<size_t>(bingo::kLineFileMaxBytes);
  const std::string never = PathIn("no switch");  // nothing stands there: no read fails
  struct Case {
    const char* what;
    size_t bytes;
    ReadFault fault;
    const char* allText;  // what ReadAllText and ReadLines make of it
    const char* lineFile;
    bool tooLarge;
    std::string error;  // why the whole file's reader gave nothing: the system's reason
  };
  const std::string io = std::strerror(EIO);
  constexpr std::uint64_t kEveryByte = std::uint64_t{1} << 40;
  const Case cases[] = {
      {"a file read whole when no read fails", 200000, {"list.txt", 0, never, -1, false}, "whole", "whole", false, ""},
      {"a read that fails part-way", 200000, {"list.txt", 100000, "", -1, false}, "none", "none", false, io},
      {"a read that fails at its first byte", 200000, {"list.txt", 0, "", -1, false}, "none", "none", false, io},
      {"a read that fails just before the end", 200000, {"list.txt", 199999, "", -1, false}, "none", "none", false,
       io},
      {"a file over the bound that shows a small size", kBound + 2 * 1024 * 1024, {"list.txt", 0, never, 100, false},
       "whole", "none", true, ""},
      {"a file of the bound exactly that shows a small size", kBound, {"list.txt", 0, never, 100, false}, "whole",
       "whole", false, ""},
      {"a file whose kind cannot be looked up once it is open", 200000, {"list.txt", kEveryByte, "", -1, true},
       "none", "none", false, io},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome got = ReadThrough(Content(c.bytes), c.fault);
    if (!got.refused.empty()) {
      GTEST_SKIP() << "this machine lets no test serve a file system of its own (the read errors are not met):"
                   << got.refused;
    }
    EXPECT_EQ(got.allText, c.allText);
    EXPECT_EQ(got.lines, c.allText);
    EXPECT_EQ(got.lineFile, c.lineFile);
    EXPECT_EQ(got.tooLarge, c.tooLarge);
    EXPECT_EQ(got.error, c.error);
    // The line file's reader gives the same reason, and says so of a file over its bound.
    if (c.tooLarge) {
      EXPECT_EQ(got.lineFileError, "The file " + PathIn("faulty/list.txt") + " is larger than any file of its kind.");
    } else {
      EXPECT_EQ(got.lineFileError, c.error);
    }
    if (c.fault.attributesFailWhileOpen) {
      EXPECT_GT(got.failedAttributeReads, 0u) << "the fault was met";
      EXPECT_EQ(got.failedReads, 0u);
    } else if (c.fault.switchPath.empty()) {
      EXPECT_GT(got.failedReads, 0u) << "the fault was met";
    }
    // The line file's reader asks for no more than the bound and one byte, and for all of that where the file
    // holds more than it shows.
    EXPECT_LE(got.furthest, kBound + 1);
    if (c.tooLarge) {
      EXPECT_EQ(got.furthest, kBound + 1);
    }
  }
}

}  // namespace
