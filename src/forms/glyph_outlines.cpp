// Text is drawn the same whatever was drawn before it.
//
// Qt's FreeType font engine draws a glyph that stands at a fraction of a pixel by loading it with that fraction
// set as the shift of the font face's transform, and leaves the shift on the face. When it later takes a glyph's
// outline as a shape (text filled and outlined as a path, and text too large to draw from its glyph cache, which
// is drawn as a path too), it loads the outline at the face's own unscaled size without setting the shift again:
// the outline comes out moved by the fraction of whichever glyph was last drawn from that face. One face serves
// every size of a font on a thread, so a picture's edges came out a shade different depending on what its thread
// had drawn before, on the pool and on the GUI thread alike.
//
// The program stands in for FreeType's glyph loading (the dynamic linker hands Qt's calls to this definition, as
// the program's own) and loads every outline taken at a face's unscaled size with no shift, then leaves the face
// as it found it. Every other load goes to FreeType untouched.

#include <dlfcn.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

using LoadGlyphFn = FT_Error (*)(FT_Face, FT_UInt, FT_Int32);

LoadGlyphFn FreeTypesLoadGlyph() {
  static const LoadGlyphFn load = reinterpret_cast<LoadGlyphFn>(dlsym(RTLD_NEXT, "FT_Load_Glyph"));
  return load;
}

// Qt takes an outline as a shape by loading the glyph with bitmaps refused, at the face's size of one pixel a font
// unit; it draws glyphs at the sizes text is written at.
bool TakenAsAShape(FT_Face face, FT_Int32 flags) {
  return flags == FT_LOAD_NO_BITMAP && FT_IS_SCALABLE(face) && face->size != nullptr &&
         face->size->metrics.x_ppem == face->units_per_EM && face->size->metrics.y_ppem == face->units_per_EM;
}

}  // namespace

extern "C" FT_Error FT_Load_Glyph(FT_Face face, FT_UInt glyph, FT_Int32 flags) {
  const LoadGlyphFn load = FreeTypesLoadGlyph();
  if (load == nullptr) return FT_Err_Unimplemented_Feature;
  if (face == nullptr || !TakenAsAShape(face, flags)) return load(face, glyph, flags);
  FT_Matrix matrix;
  FT_Vector shift;
  FT_Get_Transform(face, &matrix, &shift);
  if (shift.x == 0 && shift.y == 0) return load(face, glyph, flags);
  FT_Set_Transform(face, &matrix, nullptr);
  const FT_Error error = load(face, glyph, flags);
  FT_Set_Transform(face, &matrix, &shift);
  return error;
}
