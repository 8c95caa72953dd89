#pragma once
// Where the bag's two text columns draw their entries, for what lays areas over them: each
// entry takes one line of kLineH (the columns do not wrap, and each entry fits its column),
// the columns' text starting with an empty line.

namespace inventory_lines {

inline constexpr float kLineH = 20;     ///< one line of the columns' text
inline constexpr float kIconW = 16;     ///< the room left of a column for its entries' icons
inline constexpr float kColumnW = 246;  ///< a column's text width (the longest entry fits)
/// Where each column's text starts in the row: an icon, then the text.
inline constexpr float kColumnX[2] = {kIconW, kIconW + kColumnW + kIconW};
/// The row's width that holds both.
inline constexpr float kRowW = kColumnX[1] + kColumnW;

}  // namespace inventory_lines
