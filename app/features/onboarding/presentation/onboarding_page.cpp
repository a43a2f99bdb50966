/*
 * Tracks which of the two onboarding slides the pager rests on and supplies the screen's layout
 * shift and art. "Next" only asks the view to move; the position changes when the view reports
 * back through settle().
 */
#include "app/features/onboarding/presentation/onboarding_page.h"

#include "app/core/router/page_context.h"

#include <QColor>
#include <QRectF>

#include <algorithm>

namespace velmora {

namespace {

struct Art {
  const char* asset;
  const char* band;
  QRectF box;
  QRectF picture;
};

const Art kArt[] = {
    {"assets/images/onboarding_1.png", "#F2DCCB", {-2, 85, 414, 409}, {-37.34, -64.3, 460.9, 618.1}},
    {"assets/images/onboarding_2.png", "#F1DDD0", {-36, 32, 484, 461}, {-21.54, -0.09, 515.3, 639.7}},
};

}  // namespace

OnboardingPage::OnboardingPage(PageContext& pages, QObject* parent) : QObject(parent), pages_(pages) {}

void OnboardingPage::onNext() {
  if (current_ == 0) emit moveTo(1);
}

void OnboardingPage::onStart() {
  // `go` replaces the whole stack, so going back never returns here.
  pages_.go(QStringLiteral("/home"));
}

void OnboardingPage::settle(int page) {
  page = std::clamp(page, 0, 1);
  if (page == current_) return;
  current_ = page;
  emit currentChanged();
}

// Stays between 0 and 120 × scale. At scale 1 with a bottom inset of 20, a window 800 high gives
// 112, and one 700 high gives 120 instead of 212.
double OnboardingPage::shortfall(double scale, double windowHeight, double bottomInset) {
  return std::clamp(892 * scale - windowHeight + bottomInset, 0.0, 120 * scale);
}

QVariantMap OnboardingPage::art(int index) {
  const Art& a = kArt[std::clamp(index, 0, 1)];
  return {
      {"asset", QString::fromLatin1(a.asset)},
      {"band", QColor(QString::fromLatin1(a.band))},
      {"box", a.box},
      {"picture", a.picture},
  };
}

}  // namespace velmora
