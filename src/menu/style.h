#pragma once
// The menu's geometry in screen units (0 to 1), relative to its position
// (PosX, PosY): every box, row and text is placed from these.
#include <cstdint>

namespace style {
inline constexpr std::uint32_t kVisibleRows = 11;
inline constexpr float kTextScale = 0.3f;  // the text style's own, which values keep
inline constexpr float kRowHeight = 0.035f;

// Boxes span the menu's width around its centre line.
inline constexpr float kCentreX = 0.1f;
inline constexpr float kWidth = 0.255f;
inline constexpr float kTitleBoxY = 0.0375f;
inline constexpr float kTitleBoxHeight = 0.083f;
inline constexpr float kTitleTextY = 0.013f;
inline constexpr float kTitleScaleX = 0.8f;
inline constexpr float kTitleScaleY = 0.9f;
inline constexpr float kSubtitleBoxY = 0.0915f;
inline constexpr float kSubtitleBoxHeight = 0.025f;
inline constexpr float kSubtitleTextY = 0.078f;
inline constexpr float kSubtitleScale = 0.37f;
inline constexpr float kBackgroundTop = 0.104f;
inline constexpr float kScrollerTop = 0.0865f;

// The counter box sits one row below the last visible row.
inline constexpr float kCounterBoxOffset = 0.086f;
inline constexpr float kCounterBoxHeight = 0.0345f;
inline constexpr float kCounterTextRaise = 0.0124f;
inline constexpr float kCounterScale = 0.27f;
inline constexpr float kCounterArrowWidth = 0.008f;
inline constexpr float kCounterArrowHeight = 0.013f;
inline constexpr float kCounterArrowOnFirst = 0.001f;  // one arrow pointing down
inline constexpr float kCounterArrowOnLast = -0.002f;  // one arrow pointing up
inline constexpr float kCounterArrowUpper = -0.006f;   // both arrows in between
inline constexpr float kCounterArrowLower = 0.007f;

// Rows: label on the left, value or sprite on the right.
inline constexpr float kOptionTop = 0.075f;
inline constexpr float kBreakTop = 0.07f;
inline constexpr float kLabelX = -0.02f;
inline constexpr float kLabelScale = 0.314f;
inline constexpr float kValueX = 0.175f;
inline constexpr float kBreakScale = 0.32f;
inline constexpr float kBreakTextDrop = 0.005f;
inline constexpr float kRowSpriteX = 0.21f;
inline constexpr float kRowSpriteDrop = 0.01f;
inline constexpr float kArrowWidth = 0.008f;
inline constexpr float kArrowHeight = 0.018f;
inline constexpr float kTickWidth = 0.015f;
inline constexpr float kTickHeight = 0.025f;

// Text keeps inside the box: as far from its right side as the labels start
// from its left, and a gap short of a row's sprite or value.
inline constexpr float kBoxLeft = kCentreX - kWidth / 2.0f;
inline constexpr float kBoxRight = kCentreX + kWidth / 2.0f;
inline constexpr float kTextRight = kBoxRight - (kLabelX - kBoxLeft);
inline constexpr float kTextGap = 0.005f;
// A value stays centred on kValueX while it fits there; a wider one ends at
// kTextRight and takes up to this share of the row (more if the label leaves it).
inline constexpr float kValueShare = 0.6f;

// The current row's whole name, when its row shows it cut: up to four lines
// in a box of its own under the counter.
inline constexpr float kNameScale = 0.29f;
inline constexpr float kNameLineHeight = 0.024f;
inline constexpr float kNamePadding = 0.004f;
inline constexpr int kNameLines = 4;

// The box's extent around (PosX, PosY): the title box's top, and at its
// tallest (11 rows, the counter and a four-line whole name) its bottom.
inline constexpr float kBoxTop = kTitleBoxY - kTitleBoxHeight / 2.0f;
inline constexpr float kBoxBottom = (kVisibleRows + 1) * kRowHeight + kCounterBoxOffset + kCounterBoxHeight / 2.0f +
                                    kNameLines * kNameLineHeight + 2.0f * kNamePadding;
}  // namespace style
