#pragma once

#include <QList>
#include <QString>

namespace velmora {

// One page of the sign-in hero.
struct HeroSlide {
  QString title;
  QString text;
  bool operator==(const HeroSlide&) const = default;
};

// The four hero slides in the current language; the third title is English in every language.
QList<HeroSlide> heroSlides();

}  // namespace velmora
