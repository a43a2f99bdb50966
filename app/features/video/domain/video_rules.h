#pragma once

#include "app/features/video/domain/player_controller.h"

#include <QColor>
#include <QString>

namespace velmora {

struct AppPalette;

// The lesson player's small rules, as plain functions.

// "mm:ss", or "hh:mm:ss" from one hour on (75 s → "01:15", 3,725 s → "01:02:05").
QString videoClock(qint64 ms);

// A speed as the player labels it: its decimal form with at least one digit after the point and
// "x" ("1.0x", "0.75x").
QString speedLabel(double speed);

// The toast of a skip by `seconds`: "+10 s" ahead, "-10 s" back.
QString skipToast(int seconds);

// What a double tap at `x` of a page `width` wide does: −10 or +10 seconds in the outer thirds,
// 0 (play or pause) in the middle third, its bounds included.
int doubleTapSkip(double x, double width);

// Where a skip by `seconds` from `positionMs` lands, within the video's length.
qint64 skipTarget(qint64 positionMs, int seconds, qint64 durationMs);

// The scrub bar's played and buffered parts as fractions of the whole length.
struct ScrubFractions {
  double played = 0;
  double buffered = 0;
  bool operator==(const ScrubFractions&) const = default;
};
ScrubFractions scrubFractions(const PlayerValue& value, bool dragging, double dragValue);

// The colour the player is drawn on, under its white text and icons: the palette's ink where white
// reads on it, as on the light palettes; the dark palette's ink is light, so there the player takes
// the palette's surface, its darkest colour.
QColor playerGround(const AppPalette& palette);

// The seek target for a fraction of a video's length, rounded to whole milliseconds.
qint64 seekTargetAt(qint64 durationMs, double fraction);

}  // namespace velmora
