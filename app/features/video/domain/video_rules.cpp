/*
 * Holds the player's arithmetic and labels as functions without state: clock texts, skip and seek
 * targets, scrub fractions and the background colour. Targets are kept within the video, and an
 * unknown length gives zero instead of a division by it.
 */
#include "app/features/video/domain/video_rules.h"

#include "app/core/theme/app_colors.h"

#include <algorithm>
#include <cmath>

namespace velmora {

QString videoClock(qint64 ms) {
  const qint64 total = std::max<qint64>(0, ms / 1000);
  const qint64 h = total / 3600;
  // 3,725,000 ms gives total 3725 and h 1, so m is 62 - 60 = 2 and s is 3725 - 60 * 62 = 5.
  const qint64 m = total / 60 - 60 * h;
  const qint64 s = total - 60 * (total / 60);
  const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  QString text = two(m) + QLatin1Char(':') + two(s);
  if (h >= 1) text.prepend(two(h) + QLatin1Char(':'));
  return text;
}

QString speedLabel(double speed) {
  QString text = QString::number(speed, 'g', 15);
  // The 'g' format drops trailing zeros, so 1.0 arrives as "1" and gets its ".0" back here.
  if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
  return text + QLatin1Char('x');
}

QString skipToast(int seconds) {
  return (seconds >= 1 ? QStringLiteral("+") : QString()) + QString::number(seconds) + QStringLiteral(" s");
}

int doubleTapSkip(double x, double width) {
  if (x < width / 3) return -10;
  if (x > 2 * width / 3) return 10;
  return 0;
}

qint64 skipTarget(qint64 positionMs, int seconds, qint64 durationMs) {
  const qint64 target = positionMs + qint64(seconds) * 1000;
  if (target < 0) return 0;
  // With a length of 0 a skip ahead lands on 0.
  if (target > durationMs) return std::max<qint64>(0, durationMs);
  return target;
}

ScrubFractions scrubFractions(const PlayerValue& value, bool dragging, double dragValue) {
  if (!value.initialised || value.durationMs <= 0) return {};
  const auto d = double(value.durationMs);
  qint64 furthest = 0;
  // Gaps are ignored: ranges ending at 10 s and 60 s of a 100 s video give 0.6.
  for (const BufferedRange& r : value.buffered) furthest = std::max(furthest, r.endMs);
  return {.played = dragging ? dragValue : double(value.positionMs) / d, .buffered = double(furthest) / d};
}

qint64 seekTargetAt(qint64 durationMs, double fraction) {
  return std::llround(double(durationMs) * std::clamp(fraction, 0.0, 1.0));
}

QColor playerGround(const AppPalette& palette) {
  return AppColors::onFill(palette.blackPearl) == QColor(Qt::white) ? palette.blackPearl : palette.paper;
}

}  // namespace velmora
