/*
 * Turns drawn pictures into one block of bytes and back. StorePictures draws and writes them;
 * ReadStoredPictures checks the block and returns images that point into it, so the bytes must
 * outlive those images. KeepStoredPictures hands the matching ones on through Keep, and
 * RedrawStoredPictures later draws them again and hands on those that differ. Writer and reader
 * must agree on every field and every padding step.
 */
#include "assets/stored_pictures.h"

#include <cstdint>
#include <cstring>

#include "assets/drawing_pool.h"

namespace assets {

namespace {

constexpr char kMark[8] = {'O', 'R', 'V', 'I', 'K', 'P', 'I', 'C'};
constexpr size_t kAlign = 16;
// Far more than the start window shows; a count past it is not a stored count.
constexpr uint32_t kMostPictures = 4096;
// With both sides held to this, the largest pixel block is 16384 * 4 * 16384 bytes, or 2^30, so
// the size computed when reading cannot overflow.
constexpr uint32_t kLargestSide = 16384;

// Rounds up to a multiple of 16: the mark and count take 12 bytes, so the first picture starts at
// 16, while 16 itself stays 16.
size_t Aligned(size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }

void Put(QByteArray& out, uint32_t v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }
void PadOut(QByteArray& out) { out.append(QByteArray(static_cast<qsizetype>(Aligned(out.size()) - out.size()), '\0')); }

// Reads the stored form from the front, refusing anything that runs past its end.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool TakeWord(uint32_t& v) {
    if (bytes_.size() - at_ < sizeof v) return false;
    std::memcpy(&v, bytes_.data() + at_, sizeof v);
    at_ += sizeof v;
    return true;
  }
  const char* TakeBytes(size_t n) {
    // at_ never passes the end, so the subtraction cannot wrap, whereas at_ + n could for a huge
    // stored length.
    if (bytes_.size() - at_ < n) return nullptr;
    const char* p = bytes_.data() + at_;
    at_ += n;
    return p;
  }
  bool Pad() {
    const size_t to = Aligned(at_);
    if (to > bytes_.size()) return false;
    at_ = to;
    return true;
  }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

// The pictures drawn at a ratio of 1, all at once, as the artwork draws them for a window.
std::vector<pool::Job> DrawnAsShown(const std::vector<Request>& pictures) {
  std::vector<pool::Job> jobs;
  for (const Request& r : pictures) {
    // Empty sizes are dropped, so the jobs can be fewer than the requests and their indexes need
    // not match.
    if (!r.pixels.isEmpty()) jobs.push_back(pool::Job{PictureKey{r.name, r.pixels, 1}, {}, {}, false, false});
  }
  pool::DrawAll(jobs);
  return jobs;
}

// Each of these formats takes four bytes a pixel, which the row size in the reader counts on.
bool KnownFormat(uint32_t format) {
  return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32 ||
         format == QImage::Format_ARGB32;
}

}  // namespace

QByteArray StorePictures(const std::vector<Request>& pictures) {
  const std::vector<pool::Job> jobs = DrawnAsShown(pictures);
  QByteArray out(kMark, sizeof kMark);
  Put(out, static_cast<uint32_t>(jobs.size()));
  PadOut(out);
  for (const pool::Job& job : jobs) {
    const QImage& image = job.image;
    Put(out, static_cast<uint32_t>(job.key.name.size()));
    out.append(job.key.name.data(), static_cast<qsizetype>(job.key.name.size()));
    PadOut(out);
    Put(out, static_cast<uint32_t>(image.width()));
    Put(out, static_cast<uint32_t>(image.height()));
    Put(out, static_cast<uint32_t>(image.format()));
    PadOut(out);
    // Rows are written one by one at exactly width * 4 bytes, the row length the reader gives its
    // image.
    for (int y = 0; y < image.height(); ++y)
      out.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    PadOut(out);
  }
  return out;
}

// All or nothing: one bad record discards the pictures already read too.
std::vector<StoredPicture> ReadStoredPictures(std::string_view bytes) {
  if (bytes.size() < sizeof kMark || std::memcmp(bytes.data(), kMark, sizeof kMark) != 0) return {};
  Reader in(bytes);
  in.TakeBytes(sizeof kMark);
  uint32_t count = 0;
  if (!in.TakeWord(count) || count > kMostPictures || !in.Pad()) return {};
  std::vector<StoredPicture> pictures;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t nameLength = 0, width = 0, height = 0, format = 0;
    if (!in.TakeWord(nameLength)) return {};
    const char* name = in.TakeBytes(nameLength);
    if (name == nullptr || !in.Pad() || !in.TakeWord(width) || !in.TakeWord(height) || !in.TakeWord(format) ||
        !in.Pad())
      return {};
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide || !KnownFormat(format)) return {};
    const size_t rowBytes = size_t{width} * 4;
    const char* pixels = in.TakeBytes(rowBytes * height);
    if (pixels == nullptr || !in.Pad()) return {};
    // The image reads the stored pixels where they lie.
    QImage image(reinterpret_cast<const uchar*>(pixels), static_cast<int>(width), static_cast<int>(height),
                 static_cast<qsizetype>(rowBytes), static_cast<QImage::Format>(format));
    // Braces evaluate from left to right, so the size is read before the image is moved away.
    pictures.push_back(StoredPicture{Request{std::string(name, nameLength), image.size(), 1}, std::move(image)});
  }
  return pictures;
}

int KeepStoredPictures(const std::vector<StoredPicture>& stored, const std::vector<Request>& wanted) {
  int kept = 0;
  for (const Request& want : wanted) {
    // Stored pictures are drawn at a ratio of 1, so a key with another ratio is passed over even
    // if its pixel size matches.
    if (want.dpr != 1) continue;
    for (const StoredPicture& s : stored) {
      if (s.key.name == want.name && s.key.pixels == want.pixels) {
        Keep(want, s.image);
        ++kept;
        break;
      }
    }
  }
  return kept;
}

bool RedrawStoredPictures(const std::vector<StoredPicture>& stored) {
  std::vector<Request> keys;
  for (const StoredPicture& s : stored) keys.push_back(s.key);
  const std::vector<pool::Job> jobs = DrawnAsShown(keys);
  bool changed = false;
  // Pairing by index needs a job for each stored picture, which holds for what ReadStoredPictures
  // returns, as it refuses zero sides.
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (jobs[i].image == stored[i].image) continue;
    Keep(stored[i].key, jobs[i].image);
    changed = true;
  }
  return changed;
}

}  // namespace assets
