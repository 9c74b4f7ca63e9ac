// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Config.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Mounts.h"
#include "common/TestFiles.h"
#include "common/UserHome.h"

namespace {

namespace fs = std::filesystem;

// Checks how the settings file is read, written and repaired. Most tests put chosen bytes into
// quilvane.cfg in a temporary folder and call Read(), which fills settings_ and recent_ and
// returns a result with flags and texts. They then compare three things: the values in memory, the
// bytes left on disk (with the .bad copy beside them) and the message for the player. Damage is
// answered in steps: one bad number is reset alone, a broken line structure resets everything, and
// a file that cannot be opened is not touched.
class ConfigTest : public ::testing::Test {
 protected:
  // Ends in a slash, because file names are simply appended to it here and in the paths the tests
  // expect back, such as the folder followed by english3.txt.
  std::string Folder() const { return dir_.Path() + "/"; }
  std::string CfgPath() const { return Folder() + "quilvane.cfg"; }
  // The whole default file, byte for byte: ten lines ended by CR LF. They are scheme, empty puzzle
  // path, dictionary, font, nine numbers and five recent lines of one blank each. A number has a
  // blank in front for its sign and one behind, hence the two blanks between neighbours. 8388608
  // is 0x800000, which is Rgb(0, 0, 128).
  std::string DefaultsBytes() const {
    return "xp.col\r\n\r\n" + Folder() +
           "english3.txt\r\nArial\r\n 0  10  0  255  0  8388608  16777215  2  0 \r\n"
           " \r\n \r\n \r\n \r\n \r\n";
  }
  // An existing dictionary, so that the stored one is kept.
  std::string Dict() const {
    const std::string path = dir_.File("words.txt");
    // One word is enough, but it is needed: an empty dictionary is refused like a missing one, and
    // DictFile would go back to english3.txt.
    qvtest::WriteLines(path, {"CAT"});
    return path;
  }
  // Overwrites the fixture's own settings_ and recent_. A test that must compare two reads passes
  // separate objects to ReadcfgFile for the second.
  qv::ConfigReadResult Read() { return qv::ReadcfgFile(Folder(), settings_, recent_); }
  // A damaged file: every setting at its default, the file rewritten, and
  // the file as it was kept beside it; the player is told.
  void ExpectRecovered() {
    // Taken before Read(), which replaces the file; afterwards these bytes exist only in the .bad
    // copy.
    const std::string before = qvtest::ReadBytes(CfgPath());
    ExpectDefaultsRewritten(Read());
    EXPECT_EQ(qvtest::ReadBytes(CfgPath() + ".bad"), before);
  }
  // Tells a damaged file from a first start: both have read false, but here missing is false too
  // and readProblem holds a text, which the message must repeat.
  void ExpectDefaultsRewritten(const qv::ConfigReadResult& result) {
    EXPECT_FALSE(result.read);
    EXPECT_FALSE(result.missing);
    EXPECT_FALSE(result.readProblem.empty());
    EXPECT_FALSE(result.rewriteFailed) << result.rewriteError;
    EXPECT_EQ(result.keptAs, CfgPath() + ".bad");
    EXPECT_EQ(settings_, qv::DefaultSettings(Folder()));
    // The default recent lines are one blank each, not empty strings; the two are different values
    // here and are stored differently.
    EXPECT_EQ(recent_, (qv::RecentLines{" ", " ", " ", " ", " "}));
    EXPECT_EQ(qvtest::ReadBytes(CfgPath()), DefaultsBytes());
    const std::string told = qv::ConfigReadMessage(result, CfgPath());
    EXPECT_NE(told.find("every setting is back at its default"), std::string::npos) << told;
    EXPECT_NE(told.find(result.readProblem), std::string::npos) << told;
    EXPECT_NE(told.find(CfgPath() + ".bad"), std::string::npos) << told;
  }

  qvtest::TempDir dir_;
  qv::Settings settings_;
  qv::RecentLines recent_;
};

TEST_F(ConfigTest, FirstStartWritesTheDefaultsFile) {
  // Leftovers from before the read: they must be replaced by defaults even though there is no file
  // to take values from.
  settings_.SchemeName = "left over";
  recent_[0] = "/old.txt";
  const qv::ConfigReadResult result = Read();
  EXPECT_TRUE(result.missing);
  EXPECT_FALSE(result.rewriteFailed) << result.rewriteError;
  EXPECT_EQ(settings_, qv::DefaultSettings(Folder()));
  EXPECT_EQ(recent_, (qv::RecentLines{" ", " ", " ", " ", " "}));
  EXPECT_EQ(qvtest::ReadBytes(CfgPath()), DefaultsBytes());
  // There was no old file, so there is nothing to keep as a .bad copy.
  EXPECT_FALSE(fs::exists(CfgPath() + ".bad"));
  EXPECT_EQ(qv::ConfigReadMessage(result, CfgPath()), "") << "nothing to tell at a first start";
}

TEST_F(ConfigTest, DefaultValues) {
  const qv::Settings s = qv::DefaultSettings("/app/");
  EXPECT_EQ(s.SchemeName, "xp.col");
  EXPECT_EQ(s.PuzFile, "");
  EXPECT_EQ(s.DictFile, "/app/english3.txt");
  EXPECT_EQ(s.FontName, "Arial");
  EXPECT_EQ(s.PuzNo, 0);
  EXPECT_EQ(s.FontSize, 10);
  EXPECT_EQ(s.BorderColour, 0);
  EXPECT_EQ(s.FixedColour, 255);
  EXPECT_EQ(s.GridColour, 0);
  EXPECT_EQ(s.UserColour, qv::Rgb(0, 0, 128));  // navy, apart from the given letters' red
  EXPECT_EQ(s.FillColour, 16777215);
  EXPECT_EQ(s.BorderWidth, 2);
  EXPECT_EQ(s.ButtonColour, 0);
}

TEST_F(ConfigTest, SavedSettingsReadBackWithSystemColours) {
  // Every field is given a value other than its default, and the nine numbers all differ from each
  // other, so a field that is left out or swapped with another cannot pass unseen.
  qv::Settings s = qv::DefaultSettings(Folder());
  s.SchemeName = "dark.col";
  s.PuzFile = "/games/puzzles.txt";
  s.DictFile = Dict();
  s.FontName = "Times New Roman";
  s.PuzNo = 17;
  s.FontSize = 12;
  // Colours are signed 32-bit numbers, so a reference with the top bit set is negative: 0x80000005
  // is 2147483653, less 4294967296 gives -2147483643.
  s.BorderColour = -2147483643;  // system colour references: 0x80000005,
  s.FixedColour = INT_MIN;       // 0x80000000,
  s.GridColour = -2147483630;    // 0x80000012
  s.UserColour = 65280;
  s.FillColour = 12632256;
  s.BorderWidth = 3;
  s.ButtonColour = -2147483633;
  // An empty line and a line of one blank are both among these, as each must come back as it was
  // saved.
  const qv::RecentLines recent = {"/games/a.txt", "", "/games/b.txt", " ", "/games/c.txt"};
  std::string error;
  ASSERT_TRUE(qv::SavecfgFile(Folder(), s, recent, &error)) << error;

  // A minus sign takes the place of the leading blank, so " 12 " is followed directly by
  // "-2147483643 " with a single blank between them.
  std::vector<std::string> expectedLines = {"dark.col", "/games/puzzles.txt", s.DictFile,
                                            "Times New Roman",
                                            " 17  12 -2147483643 -2147483648 -2147483630  65280  12632256  3 "
                                            "-2147483633 "};
  expectedLines.insert(expectedLines.end(), recent.begin(), recent.end());
  std::string expectedBytes;
  for (const auto& line : expectedLines) expectedBytes += line + "\r\n";
  EXPECT_EQ(qvtest::ReadBytes(CfgPath()), expectedBytes);

  const auto result = Read();
  EXPECT_TRUE(result.read) << result.readProblem;
  EXPECT_EQ(settings_, s);
  EXPECT_EQ(recent_, recent);
}

// Line 5 with one number changed: index 0 PuzNo ... 8 ButtonColour.
std::string NumbersWith(int index, const std::string& value, const std::string& puzNo = "0") {
  // UserColour is 128 here and not its default 8388608, so that a reset of that number can be told
  // from a value that was kept. With index 0, value overrides puzNo.
  std::vector<std::string> n = {puzNo, "10", "0", "255", "0", "128", "16777215", "2", "0"};
  n[static_cast<size_t>(index)] = value;
  std::string line;
  // For index 1, value 5000 and puzNo 7 the line is " 7  5000  0  255  0  128  16777215  2  0 ",
  // the same layout the program writes.
  for (const auto& v : n) line += (v[0] == '-' ? "" : " ") + v + " ";  // the sign place
  return line;
}

// A number out of its range, or one that is no whole number, goes back to
// its own default; every other setting, the files and the recent list are
// kept, the file is rewritten with the corrected value after the old one is
// kept as quilvane.cfg.bad, and the player is told which value it was.
TEST_F(ConfigTest, AValueOutOfItsRangeAloneFallsBack) {
  struct Case {
    int index;
    const char* value;
    const char* told;
  };
  // Several values lie just past a limit: 7 and 33 around 8..32, 0 and 21 around 1..20, 16777216
  // one above 0xFFFFFF, and -2147483623, which is 0x80000019, one above the last system colour.
  // 2e1 would be 20 and in range, but its notation is refused.
  const Case cases[] = {
      {1, "5000", "FontSize 5000 (now 10)"}, {1, "7", "FontSize 7 (now 10)"}, {1, "33", "FontSize 33"},
      {1, "0", "FontSize 0"}, {1, "-10", "FontSize -10"},                                 // FontSize 8..32
      {7, "1000", "BorderWidth 1000 (now 2)"}, {7, "21", "BorderWidth 21"}, {7, "0", "BorderWidth 0"},
      {7, "-2", "BorderWidth -2"},                                                        // BorderWidth 1..20
      {2, "-1", "BorderColour -1 (now 0)"}, {3, "16777216", "FixedColour 16777216 (now 255)"},
      {4, "2147483647", "GridColour 2147483647"}, {5, "-2147483623", "UserColour -2147483623 (now 8388608)"},
      {6, "-2147483392", "FillColour -2147483392 (now 16777215)"}, {8, "-5", "ButtonColour -5 (now 0)"},
      // Numbers that are no whole numbers.
      {1, "10.5", "FontSize 10.5 (now 10)"}, {3, "12.5", "FixedColour 12.5 (now 255)"}, {0, "3.7", "PuzNo 3.7 (now 0)"},
      {7, "2e1", "BorderWidth 2e1 (now 2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " = " + c.value);
    // Clears the copy left by the case before, so that the .bad file checked below can only come
    // from this turn.
    fs::remove(CfgPath() + ".bad");
    const std::string dict = Dict();
    // PuzNo is 7 in these lines, since a kept 0 would look the same as the default.
    const std::vector<std::string> lines = {"dark.col", "/games/p.txt", dict, "Courier",
                                            NumbersWith(c.index, c.value, "7"), "/a.txt", "", "/c.txt", "", ""};
    qvtest::WriteLines(CfgPath(), lines);
    const std::string before = qvtest::ReadBytes(CfgPath());
    const qv::ConfigReadResult result = Read();
    EXPECT_TRUE(result.read) << result.readProblem;
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(result.resetValues.size(), 1u);
    // rfind with position 0 can match only at the very start, so this asks whether the report
    // begins with the expected text.
    EXPECT_EQ(result.resetValues[0].rfind(c.told, 0), 0u) << result.resetValues[0];
    qv::Settings expected = qv::DefaultSettings(Folder());
    expected.SchemeName = "dark.col";
    expected.PuzFile = "/games/p.txt";
    expected.DictFile = dict;
    expected.FontName = "Courier";
    // For index 0 the bad text stands in place of the 7, so the default 0 is left.
    expected.PuzNo = c.index == 0 ? 0 : 7;
    if (c.index != 5) expected.UserColour = 128;  // as the line holds it
    EXPECT_EQ(settings_, expected);
    EXPECT_EQ(recent_, (qv::RecentLines{"/a.txt", "", "/c.txt", "", ""}));
    EXPECT_EQ(qvtest::ReadBytes(CfgPath() + ".bad"), before);
    const std::string told = qv::ConfigReadMessage(result, CfgPath());
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    EXPECT_NE(told.find("The other settings are kept"), std::string::npos) << told;
    EXPECT_NE(told.find(CfgPath() + ".bad"), std::string::npos) << told;
    // Rewritten with the corrected value: the next start reads it as it is,
    // and tells nothing.
    qv::Settings again;
    qv::RecentLines recentAgain;
    // Reads into separate objects, so settings_ and recent_ still hold the first result for the
    // comparison.
    const qv::ConfigReadResult next = qv::ReadcfgFile(Folder(), again, recentAgain);
    EXPECT_TRUE(next.read);
    EXPECT_EQ(again, expected);
    EXPECT_EQ(recentAgain, recent_);
    EXPECT_EQ(qv::ConfigReadMessage(next, CfgPath()), "");
  }
}

TEST_F(ConfigTest, EveryValueOutOfRangeIsNamedInOneMessage) {
  // Three of the nine numbers are wrong: 5000, -5 and 99. The zeros are valid colours, so they are
  // not reported, and the 3 for PuzNo stays.
  qvtest::WriteLines(CfgPath(), {"xp.col", "", Dict(), "Arial", " 3  5000  -5  0  0  0  0  99  0 ", "", "", "", "", ""});
  const qv::ConfigReadResult result = Read();
  EXPECT_TRUE(result.read);
  EXPECT_EQ(result.resetValues.size(), 3u);
  EXPECT_EQ(settings_.PuzNo, 3);
  const std::string told = qv::ConfigReadMessage(result, CfgPath());
  for (const char* name : {"FontSize 5000", "BorderColour -5", "BorderWidth 99"})
    EXPECT_NE(told.find(name), std::string::npos) << told;
}

TEST_F(ConfigTest, NumbersAtTheEdgesOfTheirRangesAreKept) {
  struct Case {
    int index;
    const char* value;
  };
  // The limits themselves are valid: 8 and 32 for the font size, 1 and 20 for the border width,
  // 16777215 (0xFFFFFF) for a plain colour.
  const Case cases[] = {{1, "8"},        {1, "32"},          {7, "1"},          {7, "20"},
                        {2, "16777215"}, {3, "-2147483624"},  // 0x80000018, the last system colour
                        {8, "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " = " + c.value);
    qvtest::WriteLines(CfgPath(), {"xp.col", "", Dict(), "Arial", NumbersWith(c.index, c.value),
                                   "/a.txt", "", "", "", ""});
    const auto result = Read();
    EXPECT_TRUE(result.read) << result.readProblem;
    // Writing all nine numbers out again also shows that the neighbours of the edge value were
    // left alone.
    EXPECT_EQ(qv::FormatNumbersLine(settings_), NumbersWith(c.index, c.value));
  }
}

TEST_F(ConfigTest, RecentLinesComeBackAsRead) {
  // Blanks inside, before and after the text belong to a recent line; the reader must not trim
  // them or turn a blank line into an empty one.
  qvtest::WriteLines(CfgPath(), {"xp.col", "", Dict(), "Arial", " 0  10  0  255  0  128  16777215  2  0 ",
                                 "   ", " /a.txt ", "", "/b.txt", " "});
  EXPECT_TRUE(Read().read);
  EXPECT_EQ(recent_, (qv::RecentLines{"   ", " /a.txt ", "", "/b.txt", " "}));
}

// One damaged file. The name becomes part of the test's name, so googletest needs it unique and
// made of letters, digits and underscores.
struct BadFile {
  const char* name;
  std::vector<std::string> lines;
};

class DamagedConfigTest : public ConfigTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(DamagedConfigTest, FallsBackToDefaultsAndRewrites) {
  qvtest::WriteLines(CfgPath(), GetParam().lines);
  ExpectRecovered();
}

// Nine valid numbers, none equal to its default, so it shows whether they were taken or thrown
// away.
const std::string kNumbers = " 5  12  1  2  3  4  5  3  7 ";

// Here the whole file is given up, not one value. With eight numbers the ninth is looked for on
// the next line, which is blank or holds text. An "x" is no number at all, unlike 10.5, and
// 99999999999 does not fit 32 bits, unlike 16777216, which is merely out of range. An empty file
// counts as damaged, not as missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedConfigTest,
    ::testing::Values(
        BadFile{"EightNumbers", {"my.col", "/p.txt", "/d.txt", "Arial", " 5  12  1  2  3  4  5  3 ",
                                 " ", " ", " ", " ", " "}},
        BadFile{"EightNumbersThenText", {"my.col", "/p.txt", "/d.txt", "Arial",
                                         " 5  12  1  2  3  4  5  3 ", "/a.txt", " ", " ", " ", " ",
                                         " "}},
        BadFile{"ThreeRecentLines", {"my.col", "/p.txt", "/d.txt", "Arial", kNumbers, "/a.txt",
                                     "/b.txt", "/c.txt"}},
        BadFile{"NotANumber", {"my.col", "/p.txt", "/d.txt", "Arial", " 5  12  1  x  3  4  5  3  7 ",
                               " ", " ", " ", " ", " "}},
        BadFile{"NumberTooBig", {"my.col", "/p.txt", "/d.txt", "Arial",
                                 " 5  12  1  2  3  4  99999999999  3  7 ", " ", " ", " ", " ", " "}},
        BadFile{"OnlyThreeLines", {"my.col", "/p.txt", "/d.txt"}},
        BadFile{"Empty", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, NinthNumberOnTheNextLine) {
  const std::string dict = Dict();
  qvtest::WriteLines(CfgPath(), {"my.col", "/p.txt", dict, "Arial", " 5  12  1  2  3  4  5  3 ",
                                 " 7 ", "/a.txt", " ", " ", " ", " "});
  const auto result = Read();
  ASSERT_TRUE(result.read) << result.readProblem;
  EXPECT_EQ(settings_.ButtonColour, 7);
  EXPECT_EQ(recent_[0], "/a.txt");
}

TEST_F(ConfigTest, CommasSeparateNumbers) {
  // A comma with blanks around it is one separator. If the blanks in ", 1 ," counted as well, the
  // later numbers would shift and BorderWidth would not be 1.
  qvtest::WriteLines(CfgPath(), {"my.col", "", Dict(), "Arial", "4,11, 1 ,2,3,4,5,1,0", " ", " ",
                                 " ", " ", " "});
  ASSERT_TRUE(Read().read);
  EXPECT_EQ(settings_.PuzNo, 4);
  EXPECT_EQ(settings_.FontSize, 11);
  EXPECT_EQ(settings_.BorderWidth, 1);
}

TEST_F(ConfigTest, CarriageReturnOnlyLinesAreRead) {
  // Written as raw bytes to control the line ends. The two CRs after my.col stand for an empty
  // puzzle path; a reader that merged them would lose a line.
  qvtest::WriteBytes(CfgPath(), "my.col\r\r" + Dict() + "\rArial\r" + kNumbers + "\r \r \r \r \r \r");
  ASSERT_TRUE(Read().read);
  EXPECT_EQ(settings_.SchemeName, "my.col");
  EXPECT_EQ(settings_.PuzNo, 5);
}

TEST_F(ConfigTest, MissingOrEmptyDictionaryFallsBackAlone) {
  qvtest::WriteBytes(dir_.File("empty.txt"), "");
  // A missing file, an empty one and a folder are all no dictionary. This is not damage: the read
  // succeeds and only DictFile changes.
  for (const std::string& dict : {dir_.File("gone.txt"), dir_.File("empty.txt"), dir_.Path()}) {
    qvtest::WriteLines(CfgPath(), {"my.col", "/p.txt", dict, "Courier", kNumbers, "/a.txt", " ",
                                   " ", " ", " "});
    ASSERT_TRUE(Read().read) << dict;
    EXPECT_EQ(settings_.DictFile, Folder() + "english3.txt") << dict;
    EXPECT_EQ(settings_.SchemeName, "my.col");
    EXPECT_EQ(settings_.FontName, "Courier");
    EXPECT_EQ(settings_.PuzNo, 5);
    EXPECT_EQ(recent_[0], "/a.txt");
  }
}

TEST_F(ConfigTest, BinaryGarbageFallsBack) {
  std::string bytes;
  // 7919 is odd, so its multiples run through all 256 byte values in every 256 steps, NUL, CR and
  // LF among them, and the same bytes come out on each run.
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919) & 0xFF);
  qvtest::WriteBytes(CfgPath(), bytes);
  ExpectRecovered();
}

TEST_F(ConfigTest, HugeLinesFallBack) {
  // Lines of 1048576 characters each; the fifth is a single number far beyond 32 bits, so the
  // whole file falls back, and the .bad copy must still match it in full.
  qvtest::WriteLines(CfgPath(), {std::string(1 << 20, 'x'), "", "", "", std::string(1 << 20, '1')});
  ExpectRecovered();
}

// A file that cannot be read (a folder, a FIFO nobody writes, no
// permission): the defaults for this run, the file left as it is, and the
// player told why. Reading a FIFO does not wait for a writer.
TEST_F(ConfigTest, AFileThatCannotBeReadIsLeftAsItIs) {
  fs::create_directory(CfgPath());
  auto result = Read();
  EXPECT_FALSE(result.read);
  EXPECT_TRUE(result.unreadable);
  EXPECT_FALSE(result.rewriteFailed);
  EXPECT_EQ(settings_, qv::DefaultSettings(Folder()));
  EXPECT_TRUE(fs::is_directory(CfgPath()));
  EXPECT_NE(qv::ConfigReadMessage(result, CfgPath()).find("is a folder, not a file"), std::string::npos);
  // The name must be free again before mkfifo, which fails if anything stands there.
  fs::remove(CfgPath());

  ASSERT_EQ(::mkfifo(CfgPath().c_str(), 0600), 0);
  result = Read();
  EXPECT_TRUE(result.unreadable);
  EXPECT_TRUE(fs::is_fifo(CfgPath()));
  // Nothing was read, so nothing is moved aside: the .bad copy is for files whose contents were
  // found damaged.
  EXPECT_FALSE(fs::exists(CfgPath() + ".bad"));
  const std::string told = qv::ConfigReadMessage(result, CfgPath());
  EXPECT_NE(told.find("is a FIFO, not a regular file"), std::string::npos) << told;
  EXPECT_NE(told.find("the file is left as it is"), std::string::npos) << told;
  fs::remove(CfgPath());

  // No permission to read: for root, who may read anything, in a child
  // process that has given up being root.
  const std::string saved = "dark.col\r\n/p.txt\r\n\r\nArial\r\n" + kNumbers + "\r\n \r\n \r\n \r\n \r\n \r\n";
  qvtest::WriteBytes(CfgPath(), saved);
  ::chmod(CfgPath().c_str(), 0);
  // Opens the folder to all users, since the child runs under another user id and must still get
  // through it to reach the file.
  fs::permissions(dir_.Path(), fs::perms::all);
  // The child works on a copy of the memory, so a failed EXPECT there would not reach this
  // process; it reports by its exit status alone. It leaves through _exit, which skips the exit
  // handlers and output buffers copied from the parent.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first: once the user id is given up, the process may no longer change its
    // group. Status 3 marks a failure here, apart from 1 for a wrong result.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    qv::Settings s;
    qv::RecentLines r;
    const qv::ConfigReadResult read = qv::ReadcfgFile(Folder(), s, r);
    const bool ok = read.unreadable && !read.read && s == qv::DefaultSettings(Folder()) &&
                    qv::ConfigReadMessage(read, CfgPath()).find("Permission denied") != std::string::npos;
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit status to look at.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ::chmod(CfgPath().c_str(), 0600);
  EXPECT_EQ(qvtest::ReadBytes(CfgPath()), saved) << "not overwritten";
  EXPECT_FALSE(fs::exists(CfgPath() + ".bad"));
}

TEST_F(ConfigTest, UnwritableFolderKeepsDefaultsInMemory) {
  // A folder path that runs through a plain file can never be written.
  qvtest::WriteBytes(dir_.File("plain"), "x");
  // The path then needs "plain" to be a folder, which fails for root as well, so the test does not
  // depend on permissions.
  const std::string folder = dir_.File("plain") + "/";
  qv::Settings s;
  qv::RecentLines recent;
  const auto result = qv::ReadcfgFile(folder, s, recent);
  EXPECT_FALSE(result.read);
  EXPECT_TRUE(result.rewriteFailed);
  EXPECT_FALSE(result.rewriteError.empty());
  // The caller still gets a full set of defaults when neither reading nor writing worked.
  EXPECT_EQ(s, qv::DefaultSettings(folder));

  std::string error;
  EXPECT_FALSE(qv::SavecfgFile(folder, s, recent, &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(ConfigTest, FailedSaveLeavesNothingBehind) {
  // A folder standing where the file should be: the new file cannot take
  // its place, whoever runs the test.
  fs::create_directory(CfgPath());
  std::string error;
  EXPECT_FALSE(qv::SavecfgFile(Folder(), qv::DefaultSettings(Folder()), recent_, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(CfgPath()));
  // The folder must not have taken the new file in either, as a move into it would.
  EXPECT_TRUE(fs::is_empty(CfgPath()));
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(Folder())) ++entries;
  // The one entry is the folder named quilvane.cfg itself.
  EXPECT_EQ(entries, 1);  // no temporary file left over
}

TEST_F(ConfigTest, ReadOnlyProgramFolderKeepsTheFileInTheUsersFolder) {
  qvtest::UserHome home(dir_.File("home"));
  const std::string folder = dir_.File("locked") + "/";
  fs::create_directory(folder);
  qvtest::ReadOnlyFolder locked(folder);
  // Skipped where the folder cannot be locked, as the file would then go into the program folder
  // and the checks below would not apply.
  if (!locked.Ok()) GTEST_SKIP() << "no read-only folder here: " << locked.Why();
  const std::string userFile = home.ConfigFolder() + "quilvane.cfg";
  EXPECT_EQ(qv::ConfigFilePath(folder), userFile);

  // The first start writes the defaults there; the shipped dictionary is
  // still the one in the program's folder.
  EXPECT_FALSE(qv::ReadcfgFile(folder, settings_, recent_).rewriteFailed);
  // Only the settings file moves to the user's folder; the default dictionary path is still built
  // from the program's folder.
  EXPECT_EQ(settings_.DictFile, folder + "english3.txt");
  ASSERT_TRUE(fs::exists(userFile));

  // Second round: the save must go to the same place the first start wrote to, or the read after
  // it would bring back defaults.
  qv::Settings saved = qv::DefaultSettings(folder);
  saved.PuzFile = "/puzzles/mine.txt";
  saved.PuzNo = 7;
  saved.DictFile = Dict();
  const qv::RecentLines recent{"/puzzles/mine.txt", "", "", "", ""};
  std::string error;
  ASSERT_TRUE(qv::SavecfgFile(folder, saved, recent, &error)) << error;
  qv::Settings read;
  qv::RecentLines readRecent;
  ASSERT_TRUE(qv::ReadcfgFile(folder, read, readRecent).read);
  EXPECT_EQ(read, saved);
  EXPECT_EQ(readRecent, recent);
  // No trace of an attempt in the program folder, not even a temporary file.
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(ConfigTest, SaveFailsWhenNoFolderCanBeWritten) {
  // A read-only program folder and a home that cannot be written either.
  qvtest::UserHome home(dir_.File("home"));
  const std::string folder = dir_.File("locked") + "/";
  fs::create_directory(folder);
  qvtest::ReadOnlyFolder lockedHome(home.Path());
  qvtest::ReadOnlyFolder locked(folder);
  if (!locked.Ok() || !lockedHome.Ok()) GTEST_SKIP() << "no read-only folder here: " << locked.Why();

  std::string error;
  EXPECT_FALSE(qv::SavecfgFile(folder, qv::DefaultSettings(folder), recent_, &error));
  EXPECT_FALSE(error.empty());
  // With both places refused, the save reports an error and leaves neither folder with a partial
  // file.
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_TRUE(fs::is_empty(home.Path()));
}

TEST(ConfigSaveErrorMessage, Text) {
  EXPECT_EQ(qv::ConfigSaveErrorMessage("/app/quilvane.cfg"),
            "Configuration file:\r\n/app/quilvane.cfg\r\ncould not be accessed, options not saved");
}

TEST(ConfigFilePath, InTheProgramFolder) {
  // The program's folder is the first choice; the user's folder takes its place when that one is
  // read-only.
  EXPECT_EQ(qv::ConfigFilePath("/opt/quilvane/"), "/opt/quilvane/quilvane.cfg");
}

}  // namespace
