// The catalogue's table, and the lookups every reader goes through.

#include "bingo/catalogue.h"

#include <stdexcept>

namespace bingo {

namespace {

// The rows marked kEmpty are 0, 3, 4 and 5, the ones whose mask is the whole card. Preview() gives
// no cells for them, where the mask would light all 25 and make the four look alike.
constexpr bool kMask = true, kEmpty = false;  // what the chooser's preview card shows
// Rows 1 to 4, 6 to 9, 18 and 19 are kAnimated, ten in all, matching the ten animations
// blink_frames.h declares. Those are looked up by title, so a row newly set to kAnimated, or an
// animated row given another title, needs the same change there.
constexpr bool kAnimated = true, kStill = false;

// A row as the table below writes it: cell lists as text, "same" for a mask equal to the caller card.
constexpr PatternRow Row(int id, const char* picture, const char* title, const char* codeLabel, const char* code,
                         const char* gameName, int cellsToWin, std::string_view callerCard, std::string_view mask,
                         bool preview, std::string_view doNotCall, bool animated) {
  // Parsed once and kept, because a mask written "same" reuses it. Four Corners has 1, 5, 21, 25
  // for both, while Small Diamond spells its mask out since it adds the centre, 13, to the four
  // cells the caller shows. The table is constexpr, so the lists are parsed while compiling and
  // the Parse functions must stay usable there.
  const CellSet card = CellSet::Parse(callerCard);
  // The values go in by position, in the order PatternRow declares its fields. Five neighbouring
  // fields are plain text pointers, so two of them swapped would still compile. cellsToWin is
  // written by hand and not derived from the mask: Big T needs 9 although its mask, covering four
  // forms, has 21 cells. For a pattern that card_check judges by Count the two must agree, because
  // Judge compares the marked cells with the needed number for equality; Picture Frame has 16 of
  // each.
  return PatternRow{id,
                    picture,
                    title,
                    codeLabel,
                    code,
                    gameName,
                    cellsToWin,
                    card,
                    mask == "same" ? card : CellSet::Parse(mask),
                    preview,
                    ColumnSet::Parse(doNotCall),
                    animated};
}

// clang-format off
constexpr std::array<PatternRow, kPremadePatterns> kCatalogue = {{
    //  id  picture      title                      code label           GameCode             GameName
    //      to win  caller card                                       mask                                      preview  not called  animation
    Row(0,  "NoPattern", "NO PATTERN",              "NoPattern",         "None",              "No Pattern Game",
            0,      "none",                                           "1-25",                                   kEmpty,  "none",     kStill),
    Row(1,  "BIGX",      "BIG X",                   "BIGX",              "BigX",              "Big X Game",
            9,      "1, 5, 7, 9, 13, 17, 19, 21, 25",                 "same",                                   kMask,   "N",        kAnimated),
    Row(2,  "Image5",    "Four Corners",            "4Corners",          "4Corners",          "4 Corners Game",
            4,      "1, 5, 21, 25",                                   "same",                                   kMask,   "I, N, G",  kAnimated),
    Row(3,  "Image6",    "One Line Any Way",        "OneLine",           "OneLine",           "One Line Anyway Game",
            0,      "3, 8, 13, 18, 23",                               "1-25",                                   kEmpty,  "none",     kAnimated),
    Row(4,  "Image7",    "Two Lines Any Way",       "TwoLines",          "TwoLines",          "Two Lines Anyway Game",
            0,      "3, 5, 8, 9, 13, 17, 18, 21, 23",                 "1-25",                                   kEmpty,  "none",     kAnimated),
    Row(5,  "Image17",   "Full Card",               "FullCard",          "FullCard",          "Full Card Game",
            25,     "1-25",                                           "1-25",                                   kEmpty,  "none",     kStill),
    Row(6,  "Image14",   "BIG T",                   "BigT",              "BigT",              "Big T Game",
            9,      "1, 6, 11, 12, 13, 14, 15, 16, 21",               "1-6, 8, 10-16, 18, 20-25",               kMask,   "none",     kAnimated),
    Row(7,  "Image20",   "Small T",                 "SmallT",            "SmallT",            "Small t Game",
            9,      "3, 8, 11-15, 18, 23",                            "same",                                   kMask,   "none",     kAnimated),
    Row(8,  "Image19",   "BIG Z",                   "BigZ",              "BigZ",              "Big Z Game",
            13,     "1, 5, 6, 9, 10, 11, 13, 15, 16, 17, 20, 21, 25", "1-7, 9-11, 13, 15-17, 19-25",            kMask,   "none",     kAnimated),
    Row(9,  "Image13",   "BIG I",                   "BigI",              "BigI",              "Big I Game",
            13,     "1, 5, 6, 10-16, 20, 21, 25",                     "1-6, 8, 10-16, 18, 20-25",               kMask,   "none",     kAnimated),
    Row(10, "Image15",   "Boat Anchor",             "BoatAnchor",        "BoatAnchor",        "Boat Anchor Game",
            13,     "1, 4, 6, 10-16, 20, 21, 24",                     "same",                                   kMask,   "none",     kStill),
    Row(11, "Image22",   "Small Diamond",           "SmallDiamond",      "SmallDiamond",      "Small Diamond Game",
            5,      "8, 12, 14, 18",                                  "8, 12, 13, 14, 18",                      kMask,   "B, O",     kStill),
    Row(12, "Image12",   "BIG DIAMOND",             "BigDiamond",        "BigDiamond",        "Big Diamond Game",
            13,     "3, 7, 8, 9, 11-15, 17, 18, 19, 23",              "same",                                   kMask,   "none",     kStill),
    Row(13, "Image18",   "Flying Kite",             "FlyingKite",        "FlyingKite",        "Flying Kite Game",
            7,      "1, 2, 6, 7, 13, 19, 25",                         "1, 2, 4-7, 9, 10, 13, 16, 17, 19-22, 24, 25", kMask, "N",     kStill),
    Row(14, "Image10",   "3 Candles / Pitch Fork",  "Candles/PitchFork", "Candles/PitchFork", "Three Candles / Pitch Fork Game",
            13,     "1, 2, 3, 8, 11-15, 18, 21, 22, 23",              "same",                                   kMask,   "none",     kStill),
    Row(15, "Image21",   "Palm Tree",               "Palm Tree",         "Palm Tree",         "Palm Tree Game",
            13,     "1, 2, 3, 6, 11-16, 21, 22, 23",                  "same",                                   kMask,   "none",     kStill),
    Row(16, "Image11",   "Arrow",                   "Arrow",             "Arrow",             "Arrow Game",
            11,     "3, 7, 8, 11-15, 17, 18, 23",                     "same",                                   kMask,   "none",     kStill),
    Row(17, "Image16",   "Checkered Board",         "Checkered",         "Checkered",         "Checkered Board Game",
            13,     "1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25",  "same",                                   kMask,   "none",     kStill),
    Row(18, "Image8",    "All Around The Free",     "AllAroundTheFree",  "AllAroundTheFree",  "All Around The Free",
            8,      "7, 8, 9, 12, 14, 17, 18, 19",                    "same",                                   kMask,   "B, O",     kAnimated),
    Row(19, "Image9",    "Picture Frame",           "PictureFrame",      "PictureFrame",      "Picture Frame Game",
            16,     "1-6, 10, 11, 15, 16, 20-25",                     "same",                                   kMask,   "none",     kAnimated),
}};
// clang-format on

}  // namespace

// FindByCallerCaption compares against the text built here, so a caption put together in any other
// way, even with one space more, finds no row. The title is not checked, which lets kCustomTitle
// go through as well.
std::string CallerCaption(const std::string& title) { return kCallerCaptionStart + title; }
// This start differs from the caller's, so a tracker caption does not match in
// FindByCallerCaption.
std::string TrackerCaption(const std::string& title) { return kTrackerCaptionStart + title; }

// The table is a constant that lasts as long as the program, so references and pointers to its
// rows stay valid and are not to be freed.
const std::array<PatternRow, kPremadePatterns>& PatternCatalogue() { return kCatalogue; }

const PatternRow& PatternById(int id) {
  // Tested while the id is still signed, since a negative one would turn into a huge index in the
  // cast. The custom slot, 20, equals the number of rows and is refused here too, so callers must
  // deal with it before asking.
  if (id < 0 || id >= kPremadePatterns) throw std::out_of_range("no premade pattern " + std::to_string(id));
  // The id serves as the index, which holds only while row k of the table is written with id k. A
  // row inserted or moved without renumbering would hand back another pattern.
  return kCatalogue[static_cast<size_t>(id)];
}

namespace {

// Shared search behind the three lookups: `key` is a test on a row, and the first row that passes
// is returned by address. The captions, game names and pictures each differ from row to row, so at
// most one row can match; a new row repeating one of them would stay hidden behind the lower id.
template <class Key>
const PatternRow* FindRow(Key key) {
  for (const PatternRow& row : kCatalogue)
    if (key(row)) return &row;
  // Unknown text and the custom pattern both end here, so callers must test the result before
  // using it.
  return nullptr;
}

}  // namespace

const PatternRow* FindByCallerCaption(const std::string& caption) {
  // Each row's whole caption is built and compared, so the start has to match as well as the
  // title: "BIG X" alone finds nothing, while the caller's start followed by "BIG X" finds row 1.
  return FindRow([&](const PatternRow& r) { return CallerCaption(r.title) == caption; });
}

const PatternRow* FindByGameName(const std::string& gameName) {
  // Compares characters and not addresses because the left side is a std::string. The name cannot
  // be worked out from the title: row 7 is "Small T" but "Small t Game", and row 18 has no "Game"
  // at its end.
  return FindRow([&](const PatternRow& r) { return gameName == r.gameName; });
}

const PatternRow* FindByChoicePicture(const std::string& control) {
  // The number in a picture's name is not the PatternId: "Image5" belongs to row 2 and "Image17"
  // to row 5, so the name has to be searched for.
  return FindRow([&](const PatternRow& r) { return control == r.choicePicture; });
}

}  // namespace bingo
