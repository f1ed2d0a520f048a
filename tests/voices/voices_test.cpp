// The voice files: the build makes them beside the program under the exact names the callers ask for, each
// a plain PCM WAV that speaks; the maker says each number in its language and makes only what is needed.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

#ifndef ORVIK_PROGRAM_DIR
#error "ORVIK_PROGRAM_DIR must name the folder of the program (set by tools/voices)"
#endif
#ifndef ORVIK_VOICE_MAKER
#error "ORVIK_VOICE_MAKER must name the voice maker script (set by tools/voices)"
#endif

namespace {

// Every file the callers may ask for, by the naming rule of each family.
QStringList AllVoiceFiles() {
  // The list comes to 405 names: 75 numbers in three languages (225) plus 90 numbers in two (180).
  // The maker tests below spell out 405, 402 and 3, so a change to a range or a family here has to
  // be carried over to them.
  QStringList files;
  for (int n = 1; n <= 75; ++n) {
    const QString name = QString(QChar("BINGO"[(n - 1) / 15])) + QString::number(n);
    files << "EnglishNumbers/" + name + ".WAV" << "FrenchNumbers/" + name + "fr.WAV"
          << "SpanishNumbers/" + name + "SP.WAV";
  }
  // The calls without a letter exist in English and French, with no Spanish set. Their language
  // suffix is upper case, while the French names with a letter end in a lower-case "fr".
  for (int n = 1; n <= 90; ++n) {
    files << "EnglishNumbers/" + QString::number(n) + "EN.WAV" << "FrenchNumbers/" + QString::number(n) + "FR.WAV";
  }
  return files;
}

// ---- The files the build made ------------------------------------------------------------------------

struct Wav {
  std::string fault;  // empty when the file is a plain PCM RIFF/WAVE file
  // These stay zero until a format chunk is read, and a file refused later may leave some of them
  // set, so they count only when fault is empty.
  int channels = 0;
  int rate = 0;
  int bits = 0;
  double seconds = 0;
};

// Builds the number byte by byte, lowest first, so the host's own byte order does not matter. Each
// char goes through uint8_t first; otherwise a byte of 0x80 or more could be sign-extended and
// fill the upper bits. The caller must make sure that four bytes exist at the offset.
uint32_t Le32(const QByteArray& b, qsizetype at) {
  auto u = [&](qsizetype i) { return static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])); };
  return u(0) | u(1) << 8 | u(2) << 16 | u(3) << 24;
}
uint16_t Le16(const QByteArray& b, qsizetype at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

// Reads a WAV file chunk by chunk, as a player does, and says what is wrong with it if anything.
Wav ReadWav(const QString& path) {
  Wav w;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    w.fault = "cannot be opened";
    return w;
  }
  const QByteArray b = f.readAll();
  // The length test comes first because the reads below need it: with at least 12 bytes, the size
  // field at offset 4 is there and b.size() - 8 cannot go negative.
  if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") {
    w.fault = "is not a RIFF/WAVE file";
    return w;
  }
  // The RIFF size leaves out the first eight bytes, the tag and the size itself, so a file of 1000
  // bytes must say 992. A file that was cut short or has extra bytes at its end fails here.
  if (Le32(b, 4) != static_cast<uint32_t>(b.size() - 8)) {
    w.fault = "has a RIFF size that is not the file's";
    return w;
  }
  bool haveFormat = false;
  // Goes on while a whole eight-byte chunk header is left. Unknown chunks are stepped over, and a
  // shorter remainder ends the loop and is reported as having no data.
  for (qsizetype at = 12; at + 8 <= b.size();) {
    const QByteArray id = b.mid(at, 4);
    const qsizetype size = Le32(b, at + 4);
    const qsizetype body = at + 8;
    if (body + size > b.size()) {
      w.fault = "has a chunk running past its end";
      return w;
    }
    if (id == "fmt ") {
      // The size is tested before the format tag is read, and 16 bytes cover every field used
      // below, the last being the two bytes at body + 14. Tag 1 is plain PCM.
      if (size < 16 || Le16(b, body) != 1) {
        w.fault = "is not plain PCM";
        return w;
      }
      w.channels = Le16(b, body + 2);
      w.rate = static_cast<int>(Le32(b, body + 4));
      w.bits = Le16(b, body + 14);
      // Bytes in one frame, meaning one sample for every channel: 1 channel of 16 bits gives 2,
      // and 2 channels of 16 bits give 4. The chunk stores this value and the bytes per second as
      // well, and both must agree with it: 22050 frames a second at 2 bytes must say 44100.
      const uint32_t align = static_cast<uint32_t>(w.channels * w.bits / 8);
      if (w.channels < 1 || w.channels > 2 || (w.bits != 8 && w.bits != 16) || Le16(b, body + 12) != align ||
          Le32(b, body + 8) != w.rate * align) {
        w.fault = "has an inconsistent format chunk";
        return w;
      }
      haveFormat = true;
    } else if (id == "data") {
      // The length in seconds is worked out from the format, so the format has to be known by the
      // time the data chunk turns up.
      if (!haveFormat) {
        w.fault = "has its data before its format";
        return w;
      }
      // Data bytes over bytes per second: 66150 bytes at 22050 Hz, mono, 16 bits is 66150 / 44100
      // = 1.5 seconds. Reading ends at this first data chunk, so chunks after it are not looked
      // at.
      w.seconds = static_cast<double>(size) / (w.rate * w.channels * w.bits / 8);
      return w;
    }
    // Chunks start on even offsets, and an odd-sized one is followed by a pad byte that its size
    // does not count. A body of 5 bytes therefore moves on by 6; without that, the next id would
    // be read one byte early.
    at = body + size + (size & 1);
  }
  w.fault = "has no data";
  return w;
}

QString InProgramFolder(const QString& relative) { return QDir(QStringLiteral(ORVIK_PROGRAM_DIR)).filePath(relative); }

bool EspeakInstalled() { return !QStandardPaths::findExecutable("espeak-ng").isEmpty(); }

// A macro and not a function, because GTEST_SKIP returns from the function it stands in; inside a
// helper it would leave the helper and the test body would run on.
#define SKIP_WITHOUT_ESPEAK()                                                                           \
  if (!EspeakInstalled()) GTEST_SKIP() << "espeak-ng is not installed, so the build made no voice files " \
                                          "(the callers play the default sound)"

// A voice a player takes and a listener hears: PCM at a usual rate, long enough to say something.
void ExpectPlayableVoice(const QString& relative) {
  SCOPED_TRACE(relative.toStdString());
  const QString path = InProgramFolder(relative);
  // A failed ASSERT leaves this function but not the calling test, so a loop over many files goes
  // on and reports each bad one, named by the trace above.
  ASSERT_TRUE(QFile::exists(path)) << "missing from " << ORVIK_PROGRAM_DIR;
  const Wav w = ReadWav(path);
  ASSERT_EQ(w.fault, "");
  EXPECT_GE(w.rate, 8000);
  EXPECT_LE(w.rate, 48000);
  EXPECT_GE(w.seconds, 0.3);
  EXPECT_LE(w.seconds, 5.0);
}

TEST(VoiceFiles, EachLanguageHasItsFilesUnderTheirExactNames) {
  SKIP_WITHOUT_ESPEAK();
  // Written out by hand and not taken from AllVoiceFiles, so a slip in that function's naming rule
  // cannot hide itself here. The samples include the first and last number of each family.
  const char* const samples[] = {
      "EnglishNumbers/B1.WAV",   "EnglishNumbers/I30.WAV",   "EnglishNumbers/N45.WAV",   "EnglishNumbers/O75.WAV",
      "FrenchNumbers/B1fr.WAV",  "FrenchNumbers/I30fr.WAV",  "FrenchNumbers/N45fr.WAV",  "FrenchNumbers/O75fr.WAV",
      "SpanishNumbers/B1SP.WAV", "SpanishNumbers/I30SP.WAV", "SpanishNumbers/N45SP.WAV", "SpanishNumbers/O75SP.WAV",
      "EnglishNumbers/1EN.WAV",  "EnglishNumbers/9EN.WAV",   "EnglishNumbers/90EN.WAV",
      "FrenchNumbers/1FR.WAV",   "FrenchNumbers/9FR.WAV",    "FrenchNumbers/90FR.WAV",
  };
  for (const char* relative : samples) ExpectPlayableVoice(relative);
}

TEST(VoiceFiles, EveryNumberOfEveryLanguageIsARecordingOfItsOwn) {
  SKIP_WITHOUT_ESPEAK();
  // Equal contents give equal hashes and fall together in the set, so two files with the same
  // recording leave it smaller than the list. A file that cannot be opened adds nothing and lowers
  // the count too.
  QSet<QByteArray> recordings;
  const QStringList files = AllVoiceFiles();
  for (const QString& relative : files) {
    ExpectPlayableVoice(relative);
    QFile f(InProgramFolder(relative));
    if (f.open(QIODevice::ReadOnly)) recordings.insert(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
  }
  EXPECT_EQ(recordings.size(), files.size()) << "some files hold the same recording";
}

// A 75-ball call says its column letter before the number, so it runs longer than the 90-ball call of the
// same number in the same language.
TEST(VoiceFiles, SeventyFiveBallCallsSayTheLetterFirst) {
  SKIP_WITHOUT_ESPEAK();
  const struct {
    const char* withLetter;
    const char* numberAlone;
  } pairs[] = {
      {"EnglishNumbers/B1.WAV", "EnglishNumbers/1EN.WAV"},    {"EnglishNumbers/B9.WAV", "EnglishNumbers/9EN.WAV"},
      {"EnglishNumbers/I30.WAV", "EnglishNumbers/30EN.WAV"},  {"EnglishNumbers/O75.WAV", "EnglishNumbers/75EN.WAV"},
      {"FrenchNumbers/B1fr.WAV", "FrenchNumbers/1FR.WAV"},    {"FrenchNumbers/B9fr.WAV", "FrenchNumbers/9FR.WAV"},
      {"FrenchNumbers/I30fr.WAV", "FrenchNumbers/30FR.WAV"},  {"FrenchNumbers/O75fr.WAV", "FrenchNumbers/75FR.WAV"},
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(std::string(p.withLetter) + " against " + p.numberAlone);
    const Wav letter = ReadWav(InProgramFolder(p.withLetter));
    const Wav alone = ReadWav(InProgramFolder(p.numberAlone));
    ASSERT_EQ(letter.fault, "");
    ASSERT_EQ(alone.fault, "");
    // The margin asks for a clear difference and not a chance one: if the number alone takes 0.6
    // seconds, the call with its letter must run longer than 0.8.
    EXPECT_GT(letter.seconds, alone.seconds + 0.2);
  }
}

// ---- The maker ---------------------------------------------------------------------------------------

// Runs the maker with a stand-in for espeak-ng that writes, instead of a recording, the voice and the words
// it was asked to say, so what each file says can be read back.
class VoiceMaker : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program folder is not created here, so each test starts without one and the maker has to
    // create it. The speaker must be written before the first RunMaker, which passes its path on.
    ASSERT_TRUE(dir_.isValid());
    WriteSpeaker("stand-in 1");
  }

  // The stand-in speaker; it fails for the words in FAIL_WORDS.
  void WriteSpeaker(const QString& version) {
    QFile f(speaker());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The script answers --version with the given text, then takes options in pairs until one
    // argument is left, which is the words to say. It writes voice and words with a bar between
    // and no newline, such as "en|B, 1". QString::arg replaces just the %1; the %s marks reach the
    // shell's printf untouched.
    f.write(QStringLiteral(
                "#!/bin/sh\n"
                "if [ \"$1\" = --version ]; then echo '%1'; exit 0; fi\n"
                "voice=; file=\n"
                "while [ $# -gt 1 ]; do\n"
                "  case $1 in -v) voice=$2; shift 2 ;; -w) file=$2; shift 2 ;; -*) shift 2 ;; *) break ;; esac\n"
                "done\n"
                "[ \"$1\" != \"$FAIL_WORDS\" ] || exit 1\n"
                "printf '%s|%s' \"$voice\" \"$1\" > \"$file\"\n")
                .arg(version)
                .toUtf8());
    // Closed before it is used: this flushes the script to disk, and Linux refuses to execute a
    // file that is still open for writing.
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
  }

  struct Run {
    int exitCode;
    QString out;
    QString err;
  };
  // Runs the maker to its end with the program folder and the stamp as arguments, and collects
  // what it printed. A test may swap the maker, the speaker or the words that fail. The exit code
  // is -1 when the maker crashed and so has no code of its own.
  Run RunMaker(const QString& maker = ORVIK_VOICE_MAKER, const QString& speakerPath = {},
               const QString& failWords = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ESPEAK_NG", speakerPath.isEmpty() ? speaker() : speakerPath);
    env.insert("FAIL_WORDS", failWords);
    env.insert("VOICE_JOBS", "4");
    p.setProcessEnvironment(env);
    p.start("sh", {maker, program(), stamp()});
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
  }

  // The marker for an absent file differs from the empty text of an empty file, so a test can tell
  // the two apart.
  QString Said(const QString& relative) {
    QFile f(QDir(program()).filePath(relative));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
  }
  // QFile does not create folders, so the maker must have run once before a file can be put in
  // place.
  void Put(const QString& relative, const QByteArray& content) {
    QFile f(QDir(program()).filePath(relative));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
  }

  // Lists files one folder deep, as "folder/name". Hidden files are included so that a leftover
  // under a dotted name shows up too. The result is sorted because the tests compare it with a
  // sorted list.
  QStringList FilesMade() {
    QStringList made;
    for (const QString& folder : QDir(program()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      for (const QString& file : QDir(QDir(program()).filePath(folder)).entryList(QDir::Files | QDir::Hidden)) {
        made << folder + "/" + file;
      }
    }
    made.sort();
    return made;
  }

  QString program() const { return dir_.filePath("program"); }
  // The stamp lies beside the program folder and not in it, so FilesMade does not count it.
  QString stamp() const { return dir_.filePath("voices.stamp"); }
  QString speaker() const { return dir_.filePath("espeak-ng"); }

  QTemporaryDir dir_;
};

TEST_F(VoiceMaker, MakesExactlyTheNamedFilesEachSayingItsNumberInItsLanguage) {
  const Run run = RunMaker();
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.trimmed().toStdString(), "Voice files: made 405 of 405 in " + program().toStdString());

  QStringList wanted = AllVoiceFiles();
  wanted.sort();
  EXPECT_EQ(FilesMade(), wanted);

  const struct {
    const char* file;
    const char* said;
  } cases[] = {
      {"EnglishNumbers/B1.WAV", "en|B, 1"},      {"EnglishNumbers/B15.WAV", "en|B, 15"},
      {"EnglishNumbers/O61.WAV", "en|O, 61"},    {"FrenchNumbers/I16fr.WAV", "fr|I, 16"},
      {"FrenchNumbers/N45fr.WAV", "fr|N, 45"},   {"FrenchNumbers/O75fr.WAV", "fr|O, 75"},
      {"SpanishNumbers/B1SP.WAV", "es|B, 1"},    {"SpanishNumbers/I30SP.WAV", "es|I, 30"},
      {"SpanishNumbers/G46SP.WAV", "es|G, 46"},  {"SpanishNumbers/G60SP.WAV", "es|G, 60"},
      {"EnglishNumbers/1EN.WAV", "en|1"},        {"EnglishNumbers/90EN.WAV", "en|90"},
      {"FrenchNumbers/9FR.WAV", "fr|9"},         {"FrenchNumbers/90FR.WAV", "fr|90"},
  };
  for (const auto& c : cases) EXPECT_EQ(Said(c.file).toStdString(), c.said) << c.file;
}

TEST_F(VoiceMaker, RemakesOnlyWhatIsMissingUntilTheMakerOrTheSpeakerChanges) {
  ASSERT_EQ(RunMaker().exitCode, 0);
  Put("EnglishNumbers/B1.WAV", "kept");  // present: left alone
  QFile::remove(QDir(program()).filePath("EnglishNumbers/9EN.WAV"));
  Put("SpanishNumbers/O75SP.WAV", "");  // empty: as good as missing

  Run run = RunMaker();
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains("made 2 of 405")) << run.out.toStdString();
  EXPECT_EQ(Said("EnglishNumbers/9EN.WAV"), "en|9");
  EXPECT_EQ(Said("SpanishNumbers/O75SP.WAV"), "es|O, 75");
  EXPECT_EQ(Said("EnglishNumbers/B1.WAV"), "kept");

  run = RunMaker();  // nothing to do: nothing made, nothing said
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Said("EnglishNumbers/B1.WAV"), "kept");

  // A changed maker makes the whole set anew.
  const QString changedMaker = dir_.filePath("make_voices.sh");
  ASSERT_TRUE(QFile::copy(ORVIK_VOICE_MAKER, changedMaker));
  {
    // The inner block closes the file, and so writes out the added line, before the maker runs.
    // The line is a shell comment: the script's content changes, but not what it does.
    QFile f(changedMaker);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("# a change\n");
  }
  run = RunMaker(changedMaker);
  EXPECT_TRUE(run.out.contains("made 405 of 405")) << run.out.toStdString();
  EXPECT_EQ(Said("EnglishNumbers/B1.WAV"), "en|B, 1");

  // So does another espeak-ng.
  Put("EnglishNumbers/B1.WAV", "kept");
  // The run below uses the changed maker again, so the speaker's version is what differs from the
  // run before, and the full remake can be put down to it.
  WriteSpeaker("stand-in 2");
  run = RunMaker(changedMaker);
  EXPECT_TRUE(run.out.contains("made 405 of 405")) << run.out.toStdString();
  EXPECT_EQ(Said("EnglishNumbers/B1.WAV"), "en|B, 1");
}

TEST_F(VoiceMaker, AFailedRecordingFailsTheBuildAndIsMadeNextTime) {
  // "G, 50" is said in English, French and Spanish, which gives the 3 failures and leaves 405 - 3
  // = 402 files. The 90-ball calls say "50" without a letter and are not hit.
  Run run = RunMaker(ORVIK_VOICE_MAKER, {}, "G, 50");  // the stand-in cannot say "G, 50"
  EXPECT_NE(run.exitCode, 0);
  EXPECT_TRUE(run.err.contains("could not make 3 of 405")) << run.err.toStdString();
  EXPECT_EQ(Said("SpanishNumbers/G50SP.WAV"), "<missing>");
  // A stamp left by a failed run would mark an incomplete set as done, so it must be absent here
  // and appear after the run that completes the set.
  EXPECT_FALSE(QFile::exists(stamp()));
  EXPECT_EQ(FilesMade().size(), 402) << "no half-written file is left behind";

  run = RunMaker();
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(Said("SpanishNumbers/G50SP.WAV"), "es|G, 50");
  EXPECT_EQ(Said("FrenchNumbers/G50fr.WAV"), "fr|G, 50");
  EXPECT_TRUE(QFile::exists(stamp()));
}

TEST_F(VoiceMaker, WithoutEspeakItSaysSoOnceAndMakesNothing) {
  const Run run = RunMaker(ORVIK_VOICE_MAKER, dir_.filePath("no-such-dir/espeak-ng"));
  // A missing espeak-ng must not break the build, so the maker succeeds with a single line of
  // output and creates neither the program folder nor the stamp.
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.count('\n'), 1);
  EXPECT_TRUE(run.out.contains("espeak-ng is not installed")) << run.out.toStdString();
  EXPECT_FALSE(QDir(program()).exists());
  EXPECT_FALSE(QFile::exists(stamp()));
}

}  // namespace
