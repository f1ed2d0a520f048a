#pragma once
// Places and sizes are kept in twips: 15 twips make one pixel at 96 dots an inch.

namespace forms {

constexpr float kTwipsPerPixel = 15.0f;

}  // namespace forms
