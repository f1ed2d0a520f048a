#pragma once
// Pictures drawn when the program is built and stored in it, so that the start window shows at once on a fresh
// start instead of waiting for its pictures to be drawn, each text size of them setting up its fonts first.
// What the artwork draws on the host's machine stays what the host sees: the stored pictures are drawn again
// just after the window first shows, and any that came out otherwise takes the place of the stored one.
//
// The stored form: "ORVIKPIC", the count of pictures, then for each its name, size in pixels, image format and
// pixels, row by row, each part starting on a multiple of 16 bytes. Whole numbers are 32-bit, in the machine's
// own order: the pictures are made on the machine that builds the program, for that program.

#include <QByteArray>
#include <QImage>
#include <string>
#include <string_view>
#include <vector>

#include "assets/artwork.h"

namespace assets {

// A stored picture: its key and its pixels, which lie in the stored bytes and are not copied.
struct StoredPicture {
  Request key;
  QImage image;
};

// Draws each picture (at a ratio of 1) as the program draws it and stores them all.
QByteArray StorePictures(const std::vector<Request>& pictures);
// The pictures of stored bytes; none at all where the bytes are not in the stored form, or are cut short.
std::vector<StoredPicture> ReadStoredPictures(std::string_view bytes);
// Keeps the stored pictures of the keys wanted as the pictures drawn for them; returns how many it kept. A key
// whose stored picture is missing or of another size is left to be drawn.
int KeepStoredPictures(const std::vector<StoredPicture>& stored, const std::vector<Request>& wanted);
// Draws the stored pictures again, all at once, and keeps any that came out otherwise in place of the stored
// one; returns whether any did.
bool RedrawStoredPictures(const std::vector<StoredPicture>& stored);

}  // namespace assets
