/*
 * Builds each palette as a function-local static, so it is made on first use and keeps one address
 * for the rest of the run, which comparison by identity relies on.
 */
#include "app/core/theme/app_palette.h"

namespace velmora {

namespace {
QColor hex(const char* rgb) { return QColor(QLatin1String(rgb)); }
}  // namespace

const AppPalette& AppPalette::velmora() {
  static const AppPalette p{hex("#24527A"), hex("#263A61"), hex("#D4A72C"), hex("#9E2A2B"),
                            hex("#F5F0E6"), hex("#20252B"), hex("#FFFFFF"), false};
  return p;
}

const AppPalette& AppPalette::lavender() {
  static const AppPalette p{hex("#9754CB"), hex("#6237A0"), hex("#DEACF5"), hex("#9E2A2B"),
                            hex("#F6EEFC"), hex("#28104E"), hex("#FFFFFF"), false};
  return p;
}

const AppPalette& AppPalette::dark() {
  static const AppPalette p{hex("#7BA6D9"), hex("#3F62A8"), hex("#D4A72C"), hex("#E5787A"),
                            hex("#14213D"), hex("#E6EAF2"), hex("#0B162D"), true};
  return p;
}

const QList<const AppPalette*>& AppPalette::all() {
  // The dark palette is left out on purpose of the list's use: `ThemeController::apply` takes the
  // first entry whenever the app is light, so reordering this list changes the light look.
  static const QList<const AppPalette*> palettes{&velmora(), &lavender()};
  return palettes;
}

}  // namespace velmora
