// The start window's pictures stored with the program: read back as drawn, refused whole when damaged, kept only
// for the sizes wanted, replaced where this machine draws them otherwise, and, as the build stored them, the
// pictures the start window's design shows, drawn as the artwork draws them now.

#include <QFile>
#include <cstring>
#include <string>
#include <vector>

#include "app/welcome.h"
#include "assets/artwork.h"
#include "assets/stored_pictures.h"
#include "forms/form.h"
#include "support/world.h"

namespace {

// Checks the trip of drawn pictures through stored bytes: requests are drawn and packed into one
// block, read back as named images, put in the artwork's cache if wanted, and replaced there if
// this machine draws them differently. View lends a block without copying it, and the images read
// back point into that same block, so the QByteArray has to outlive both. Two tests use those
// pointers to work out where a picture's pixels lie and change bytes at or near them. The last
// test holds the build's own file against the start window's design.
std::string_view View(const QByteArray& bytes) { return {bytes.constData(), static_cast<size_t>(bytes.size())}; }

// The order matters: the tests below take index 0 to be the 326 x 60 exit button and the last
// entry to be the last picture in the bytes.
const std::vector<assets::Request> kSome = {
    {"welcome.exit", QSize(326, 60), 1},
    {"welcome.image1", QSize(117, 57), 1},
    {"bingo1.boardnum/0", QSize(44, 41), 1},
};

class StoredPicturesTest : public orvik_test::World {};

TEST_F(StoredPicturesTest, StoredPicturesReadBackAsTheArtworkDrawsThem) {
  const QByteArray bytes = assets::StorePictures(kSome);
  const std::vector<assets::StoredPicture> read = assets::ReadStoredPictures(View(bytes));
  ASSERT_EQ(read.size(), kSome.size());
  for (size_t i = 0; i < kSome.size(); ++i) {
    EXPECT_EQ(read[i].key.name, kSome[i].name);
    EXPECT_EQ(read[i].key.pixels, kSome[i].pixels);
    // Equality of QImages covers the pixel format too, so the fresh drawing is converted to the
    // stored format before the two are compared.
    const QImage drawn = assets::RenderImage(kSome[i].name, kSome[i].pixels, 1);
    EXPECT_EQ(read[i].image, drawn.convertToFormat(read[i].image.format())) << kSome[i].name;
  }
}

TEST_F(StoredPicturesTest, DamagedBytesGiveNoPictureAtAll) {
  const QByteArray whole = assets::StorePictures(kSome);
  // The undamaged bytes must read back in full first; otherwise the empty results below would
  // prove nothing, and read[0] could be out of range.
  ASSERT_EQ(assets::ReadStoredPictures(View(whole)).size(), kSome.size());
  const std::vector<assets::StoredPicture> read = assets::ReadStoredPictures(View(whole));
  // Gives a position in the block for a pointer into it. This works because the images read use
  // the block's memory directly; constBits() makes no copy, so its pointer stays inside the block.
  const auto offsetOf = [&](const void* p) {
    return static_cast<qsizetype>(static_cast<const char*>(p) - whole.constData());
  };
  const qsizetype firstPixels = offsetOf(read[0].image.constBits());
  const qsizetype lastPixels = offsetOf(read.back().image.constBits());

  struct Case {
    const char* what;
    QByteArray bytes;
  };
  // Each damaged copy shares its memory with whole until the first write, which gives it bytes of
  // its own. So whole stays intact, and the offsets measured in it hold for every copy.
  QByteArray wrongMark = whole;
  wrongMark[0] = 'X';
  QByteArray hugeCount = whole;
  const uint32_t huge = 0xFFFFFFFFu;
  // The count of pictures lies at byte 8, straight after the eight bytes of the mark, and the
  // length of the first name at byte 16.
  std::memcpy(hugeCount.data() + 8, &huge, sizeof huge);
  QByteArray hugeName = whole;
  std::memcpy(hugeName.data() + 16, &huge, sizeof huge);
  QByteArray hugeSize = whole;
  // The fields just before a picture's pixels are reached by counting back from them: the width 16
  // bytes before, the image format 8 bytes before. The length of the name then doesn't matter.
  std::memcpy(hugeSize.data() + firstPixels - 16, &huge, sizeof huge);
  QByteArray unknownFormat = whole;
  const uint32_t indexed = QImage::Format_Indexed8;
  std::memcpy(unknownFormat.data() + firstPixels - 8, &indexed, sizeof indexed);
  const Case cases[] = {
      {"nothing", QByteArray()},
      {"the mark alone", whole.left(8)},
      {"another mark", wrongMark},
      {"cut inside the first name", whole.left(20)},
      {"cut inside the first pixels", whole.left(firstPixels + 100)},
      {"cut inside the last pixels", whole.left(lastPixels + 16)},
      {"a count past any stored", hugeCount},
      {"a name longer than the bytes", hugeName},
      {"a width past any picture", hugeSize},
      {"an image format never stored", unknownFormat},
  };
  // One fault spoils the whole block: with the cut inside the last pixels, the first two pictures
  // are complete, yet none may be returned.
  for (const Case& c : cases) EXPECT_TRUE(assets::ReadStoredPictures(View(c.bytes)).empty()) << c.what;
}

TEST_F(StoredPicturesTest, OnlyThePicturesWantedAtTheirStoredSizeOnAScreenOfRatioOneAreKept) {
  const QByteArray bytes = assets::StorePictures(kSome);
  const std::vector<assets::Request> wanted = {
      {"welcome.exit", QSize(326, 60), 1},       // stored at this size
      {"welcome.image1", QSize(118, 57), 1},     // stored at another size
      {"bingo1.boardnum/0", QSize(88, 82), 2},   // for a screen of twice the pixels
      {"welcome.background", QSize(760, 562), 1},  // not stored
  };
  // Name, size in pixels and ratio must all agree. The 44 x 41 board number isn't enlarged to
  // serve the 88 x 82 request at ratio 2, so one picture of the four is kept.
  EXPECT_EQ(assets::KeepStoredPictures(assets::ReadStoredPictures(View(bytes)), wanted), 1);
  EXPECT_FALSE(assets::Kept("welcome.exit", QSize(326, 60), 1).isNull());
  // Starts at 1 to pass over the exit button, the one request that was met.
  for (size_t i = 1; i < wanted.size(); ++i)
    EXPECT_TRUE(assets::Kept(wanted[i].name, wanted[i].pixels, wanted[i].dpr).isNull()) << wanted[i].name;
}

TEST_F(StoredPicturesTest, APictureThisMachineDrawsOtherwiseTakesThePlaceOfTheStoredOne) {
  QByteArray bytes = assets::StorePictures(kSome);
  EXPECT_EQ(assets::KeepStoredPictures(assets::ReadStoredPictures(View(bytes)), kSome), 3);
  EXPECT_FALSE(assets::RedrawStoredPictures(assets::ReadStoredPictures(View(bytes))))
      << "drawn alike, nothing changes";

  // The stored exit button with a corner of another colour, as fonts or font settings other than the build's
  // would leave it.
  const std::vector<assets::StoredPicture> read = assets::ReadStoredPictures(View(bytes));
  const qsizetype exitPixels = reinterpret_cast<const char*>(read[0].image.constBits()) - bytes.constData();
  // Eight pixels of four bytes each, at the start of the first row, so the top left corner
  // changes. The size and format fields before the pixels are untouched, and the bytes still read
  // as valid.
  for (int i = 0; i < 4 * 8; ++i) bytes[exitPixels + i] = static_cast<char>(0x5A);
  // Empties the cache of the good pictures kept above, so that what is kept next comes from the
  // altered bytes.
  assets::ClearCache();
  ASSERT_EQ(assets::KeepStoredPictures(assets::ReadStoredPictures(View(bytes)), kSome), 3);
  // Shows that the altered picture really is in the cache; without this, the replacement checked
  // below could pass with nothing to replace.
  EXPECT_NE(assets::Kept("welcome.exit", QSize(326, 60), 1).toImage().pixel(0, 0),
            assets::RenderImage("welcome.exit", QSize(326, 60), 1).pixel(0, 0));

  EXPECT_TRUE(assets::RedrawStoredPictures(assets::ReadStoredPictures(View(bytes))));
  const QImage drawn = assets::RenderImage("welcome.exit", QSize(326, 60), 1);
  // The picture comes back from a pixmap, possibly in another format, so it is converted before
  // the comparison.
  EXPECT_EQ(assets::Kept("welcome.exit", QSize(326, 60), 1).toImage().convertToFormat(drawn.format()), drawn);
}

// The build's own stored pictures: exactly the start window's, as they are drawn now.
TEST_F(StoredPicturesTest, TheBuildStoresTheStartWindowsPicturesAsTheArtworkDrawsThem) {
  QFile file(ORVIK_START_PICTURES);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << ORVIK_START_PICTURES;
  const QByteArray bytes = file.readAll();
  const std::vector<assets::StoredPicture> stored = assets::ReadStoredPictures(View(bytes));
  const std::vector<forms::ArtRequest> design = forms::DesignPictureRequests(Welcome, 1);
  // Must stop the test on a mismatch, because the loop below indexes both lists by the same i. The
  // order has to agree as well as the number.
  ASSERT_EQ(stored.size(), design.size());
  for (size_t i = 0; i < design.size(); ++i) {
    EXPECT_EQ(stored[i].key.name, design[i].name);
    EXPECT_EQ(stored[i].key.pixels, design[i].pixels);
  }
  EXPECT_FALSE(assets::RedrawStoredPictures(stored)) << "a stored picture is not what the artwork draws now";
}

}  // namespace
