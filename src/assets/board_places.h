#pragma once
// Where the lamps of the two number boards stand, in twips of their caller window: fifteen a row, 720 twips
// apart. The windows place their lamps here and the backdrops draw the sockets under them here.

namespace assets {

struct LampPlace {
  float left;
  float top;
};

// Lamp k (0 to 74, number k + 1) of the 75-ball board, rows B to O from the top.
constexpr LampPlace Lamp75(int k) { return {3360 + 720.0f * static_cast<float>(k % 15), 1320 + 720.0f * static_cast<float>(k / 15)}; }
inline constexpr float kLamp75Width = 660;
inline constexpr float kLamp75Height = 615;

// Lamp i (0 to 89, number i + 1) of the 90-ball board once the board is laid out; the window's design stands
// the lamps kLamp90DesignRaise higher.
constexpr LampPlace Lamp90(int i) { return {3600 + 720.0f * static_cast<float>(i % 15), 1200 + 720.0f * static_cast<float>(i / 15)}; }
inline constexpr float kLamp90Width = 645;
inline constexpr float kLamp90Height = 705;
inline constexpr float kLamp90DesignRaise = 120;

}  // namespace assets
