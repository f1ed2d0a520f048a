#pragma once
// Text taken as a shape whose outline is the same whatever its thread drew before.
//
// Qt's FreeType engine draws a glyph that stands at a fraction of a pixel by setting that fraction as the shift of
// the font face's transform, and leaves it there; outlines it later loads from that face for a path come out moved
// by the fraction of the last glyph drawn. One face serves every size of a font file on a thread, so a shape made
// with QPainterPath::addText, or text Qt itself draws as a path, depended on what the thread wrote before.
// The outlines here are taken from faces of their own, made from the font's own tables and used for nothing but
// outlines: no glyph is ever drawn from them, so no shift is ever left on them, and a picture comes out as on a
// thread that has drawn nothing before, whatever its thread drew.

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>

namespace assets::kit {

// The faces outlines are taken from on one thread, kept while one lives: one for each font file, made when first
// wanted and let go, on the thread that made it, when it ends. One made while another lives on the thread keeps
// nothing of its own: the outer one keeps the faces. Without one, each call makes its faces afresh, and making a
// face costs several times what taking a line's outlines does. A runner of the drawing pool keeps one for all the
// pictures it draws, and every picture is drawn under one.
class OutlineFaces {
 public:
  OutlineFaces();
  ~OutlineFaces();
  OutlineFaces(const OutlineFaces&) = delete;
  OutlineFaces& operator=(const OutlineFaces&) = delete;

  // The kept face of the font file of `font`, at its size: made now if none is kept yet.
  QRawFont FaceOf(const QRawFont& font);

 private:
  bool outermost_;
  QHash<QByteArray, QRawFont> faces_;
};

// Adds one line of text to the path, its baseline starting at `at`, laid out and shaped as
// QPainterPath::addText lays it out (underline and strike-out aside).
void AddTextOutline(QPainterPath& path, const QPointF& at, const QFont& font, const QString& text);

// Writes text in the box with the pen's colour as QPainter::drawText(box, align, text) writes it (left-to-right
// lines split on '\n', no wrapping, no mnemonics). Text at a size Qt draws as a path rather than from its glyph
// cache is drawn from a face made afresh for this call alone (Qt may draw glyphs from the face it is given, and a
// kept face must never have a glyph drawn from it), the same outlines Qt would fill.
void WriteText(QPainter& p, const QRectF& box, int align, const QString& text);

}  // namespace assets::kit
