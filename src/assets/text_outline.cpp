#include "assets/text_outline.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace assets::kit {

namespace {

// The tables a font's outlines and metrics are read from, and those its hinting runs on: enough for FreeType to
// open the face and load any glyph's outline as it loads it from the font's own file.
constexpr const char* kTables[] = {
    "head", "hhea", "maxp", "OS/2", "hmtx", "cmap", "name", "post", "loca", "glyf", "cvt ", "fpgm", "prep",
    "gasp", "CFF ", "CFF2", "VORG", "vhea", "vmtx", "fvar", "avar", "gvar", "cvar", "HVAR", "MVAR", "STAT",
};

void PutBig32(QByteArray& out, quint32 v) {
  const quint32 big = qToBigEndian(v);
  out.append(reinterpret_cast<const char*>(&big), 4);
}
void PutBig16(QByteArray& out, quint16 v) {
  const quint16 big = qToBigEndian(v);
  out.append(reinterpret_cast<const char*>(&big), 2);
}

quint32 Checksum(const QByteArray& table) {
  quint32 sum = 0;
  for (qsizetype i = 0; i < table.size(); i += 4) {
    quint32 word = 0;
    for (qsizetype k = 0; k < 4; ++k) word = (word << 8) | (i + k < table.size() ? quint8(table[i + k]) : 0u);
    sum += word;
  }
  return sum;
}

// A font file holding the tables of the font: none when the font has no outline tables to give (a bitmap font).
QByteArray FontFileOf(const QRawFont& font) {
  struct Table {
    QByteArray tag, bytes;
  };
  std::vector<Table> tables;
  for (const char* tag : kTables) {
    QByteArray bytes = font.fontTable(tag);
    if (!bytes.isEmpty()) tables.push_back({QByteArray(tag, 4), std::move(bytes)});
  }
  const auto has = [&](const char* tag) {
    return std::any_of(tables.begin(), tables.end(), [&](const Table& t) { return t.tag == tag; });
  };
  if (!has("head") || !has("maxp") || !has("hhea") || !(has("glyf") || has("CFF ") || has("CFF2"))) return {};
  std::sort(tables.begin(), tables.end(), [](const Table& a, const Table& b) { return a.tag < b.tag; });
  const quint16 count = static_cast<quint16>(tables.size());
  quint16 power = 1, log = 0;
  while (power * 2 <= count) power *= 2, ++log;
  QByteArray file;
  PutBig32(file, has("glyf") ? 0x00010000u : 0x4F54544Fu);  // TrueType outlines, or 'OTTO' for CFF ones
  PutBig16(file, count);
  PutBig16(file, static_cast<quint16>(power * 16));
  PutBig16(file, log);
  PutBig16(file, static_cast<quint16>(count * 16 - power * 16));
  quint32 offset = 12 + 16u * count;
  for (const Table& t : tables) {
    file.append(t.tag);
    PutBig32(file, Checksum(t.bytes));
    PutBig32(file, offset);
    PutBig32(file, static_cast<quint32>(t.bytes.size()));
    offset += (static_cast<quint32>(t.bytes.size()) + 3) & ~3u;
  }
  for (const Table& t : tables) {
    file.append(t.bytes);
    file.append(QByteArray((4 - t.bytes.size() % 4) % 4, '\0'));
  }
  return file;
}

// What tells one font file from another: its names and the tables that describe it.
QByteArray KeyOf(const QRawFont& font) {
  return font.familyName().toUtf8() + '\n' + font.styleName().toUtf8() + '\n' + font.fontTable("head") +
         font.fontTable("maxp");
}

// The font file of each font outlines were taken from, made once: its bytes are shared, read-only, by every thread.
// Never let go, so that a thread of the pool still drawing while the process ends finds them.
QByteArray CachedFontFileOf(const QRawFont& font, const QByteArray& key) {
  static std::mutex mutex;
  static QHash<QByteArray, QByteArray>& files = *new QHash<QByteArray, QByteArray>;
  std::lock_guard<std::mutex> lock(mutex);
  auto found = files.constFind(key);
  if (found != files.constEnd()) return *found;
  return files.insert(key, FontFileOf(font)).value();
}

// A fresh face of the font's own file at its size; the font itself where it gives no tables to make one.
QRawFont FreshFace(const QRawFont& font, const QByteArray& key) {
  const QByteArray file = CachedFontFileOf(font, key);
  if (file.isEmpty()) return font;
  QRawFont own(file, font.pixelSize(), font.hintingPreference());
  return own.isValid() ? own : font;
}

thread_local OutlineFaces* tlKept = nullptr;  // the outermost one living on this thread, if any

// The glyph runs of laid-out text, each with its font replaced by a face of its own: one kept for outlines, or one
// made afresh for these runs alone.
enum class Faces { kKept, kFresh };
QList<QGlyphRun> OnOwnFaces(QList<QGlyphRun> runs, Faces faces) {
  for (QGlyphRun& run : runs) {
    const QRawFont font = run.rawFont();
    run.setRawFont(faces == Faces::kKept && tlKept != nullptr ? tlKept->FaceOf(font) : FreshFace(font, KeyOf(font)));
  }
  return runs;
}

// Qt's raster engine, as it comes, draws text from its glyph cache while a line is less than this many device
// pixels high, and as a path at this size and above. (The program reads no setting of its own from the
// environment, so a height set for Qt there is not followed here: text whose height lies between the two is then
// drawn the other way, from the cache or as a path, which looks the same.)
constexpr int kLargestCachedGlyph = 64;

bool DrawnAsAPath(const QPainter& p) {
  const qreal px = p.font().pixelSize() > 0 ? p.font().pixelSize() : QFontInfo(p.font()).pixelSize();
  const qreal largest = kLargestCachedGlyph;
  return px * px * std::abs(p.deviceTransform().determinant()) >= largest * largest;
}

}  // namespace

OutlineFaces::OutlineFaces() : outermost_(tlKept == nullptr) {
  if (outermost_) tlKept = this;
}

OutlineFaces::~OutlineFaces() {
  if (outermost_) tlKept = nullptr;
}

QRawFont OutlineFaces::FaceOf(const QRawFont& font) {
  const QByteArray file = KeyOf(font);
  const QByteArray key = file + '\n' + QByteArray::number(font.pixelSize());
  auto found = faces_.constFind(key);
  if (found != faces_.constEnd()) return *found;
  // Another size of a face kept shares that face, and so serves outlines only too.
  const auto sameFile = faces_.constFind(file);
  QRawFont face = sameFile != faces_.constEnd() ? *sameFile : faces_.insert(file, FreshFace(font, file)).value();
  if (face.pixelSize() != font.pixelSize()) face.setPixelSize(font.pixelSize());
  return faces_.insert(key, face).value();
}

void AddTextOutline(QPainterPath& path, const QPointF& at, const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.setCacheEnabled(true);
  QTextOption option = layout.textOption();
  option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return;
  // Glyphs are placed on a grid of 1/64 of a pixel, as Qt places them: the fraction below it dropped.
  const QPointF origin(std::trunc(at.x() * 64) / 64, std::trunc(at.y() * 64) / 64);
  for (const QGlyphRun& run : OnOwnFaces(layout.glyphRuns(), Faces::kKept)) {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
      const QPointF place = origin + positions[i] - QPointF(0, line.ascent());
      path.addPath(run.rawFont().pathForGlyph(glyphs[i]).translated(place));
    }
  }
}

void WriteText(QPainter& p, const QRectF& box, int align, const QString& text) {
  if (text.isEmpty() || !DrawnAsAPath(p)) {
    p.drawText(box, align, text);
    return;
  }
  // Laid out as QPainter::drawText lays out text in a box: every line on a whole pixel below the one before, each
  // placed in the box by the alignment, and clipped to the box where it runs out of it.
  QString lines = text;
  lines.replace('\r', ' ');
  lines.replace('\n', QChar::LineSeparator);
  QTextLayout layout(lines, p.font());
  layout.setCacheEnabled(true);
  QTextOption option = layout.textOption();
  option.setTextDirection(p.layoutDirection());
  option.setAlignment(Qt::AlignLeft);
  layout.setTextOption(option);
  const qreal leading = QFontMetricsF(p.font()).leading();
  qreal height = -leading, width = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(0x01000000);
    height = std::ceil(height + leading);
    line.setPosition(QPointF(0, height));
    height += line.ascent() + line.descent();
    width = std::max(width, line.naturalTextWidth());
    if (height >= box.height()) break;
  }
  layout.endLayout();
  qreal yoff = 0, xoff = 0;
  if (align & Qt::AlignBottom) yoff = box.height() - height;
  else if (align & Qt::AlignVCenter) yoff = (box.height() - height) / 2;
  if (align & Qt::AlignRight) xoff = box.width() - width;
  else if (align & Qt::AlignHCenter) xoff = (box.width() - width) / 2;
  const QRectF bounds(box.x() + xoff, box.y() + yoff, width, height);
  p.save();
  if (!box.contains(bounds)) p.setClipRect(box, Qt::IntersectClip);
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    qreal x = 0;
    if (align & Qt::AlignRight) x = box.width() - line.horizontalAdvance();
    else if (align & Qt::AlignHCenter) x = (box.width() - line.horizontalAdvance()) / 2;
    for (const QGlyphRun& run : OnOwnFaces(line.glyphRuns(), Faces::kFresh))
      p.drawGlyphRun(QPointF(box.x() + x, box.y() + yoff), run);
  }
  p.restore();
}

}  // namespace assets::kit
