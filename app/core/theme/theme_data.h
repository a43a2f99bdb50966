/*
 * Holds a whole theme as one plain value that C++ copies and QML reads field by field. The fields
 * have no change signals of their own; QML learns of a change when the `current` property of
 * `AppThemeQml` is replaced as a whole. The lengths start at their design sizes, and `AppTheme`
 * fills in the colours and multiplies the lengths before a theme is handed out.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>

namespace velmora {

// The application theme built from a palette: the colour scheme, the sizes of the standard
// controls and the text sizes of the fifteen text roles. Lengths are already scaled.
struct ThemeData {
  // QML sees only fields that are declared as properties here, so a new field needs both a
  // property and a member. A new colour also belongs in the list in `ThemeData::lerp`, and a new
  // length in the one in `AppTheme::scaled`.
  Q_GADGET
  QML_VALUE_TYPE(themeData)
  Q_PROPERTY(bool dark MEMBER dark FINAL)
  Q_PROPERTY(QString fontFamily MEMBER fontFamily FINAL)
  Q_PROPERTY(QColor primary MEMBER primary FINAL)
  Q_PROPERTY(QColor onPrimary MEMBER onPrimary FINAL)
  Q_PROPERTY(QColor secondary MEMBER secondary FINAL)
  Q_PROPERTY(QColor onSecondary MEMBER onSecondary FINAL)
  Q_PROPERTY(QColor error MEMBER error FINAL)
  Q_PROPERTY(QColor onError MEMBER onError FINAL)
  Q_PROPERTY(QColor surface MEMBER surface FINAL)
  Q_PROPERTY(QColor onSurface MEMBER onSurface FINAL)
  Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant FINAL)
  Q_PROPERTY(QColor outlineVariant MEMBER outlineVariant FINAL)
  Q_PROPERTY(QColor background MEMBER background FINAL)
  Q_PROPERTY(QColor onBackground MEMBER onBackground FINAL)
  Q_PROPERTY(QColor pageBackground MEMBER pageBackground FINAL)
  Q_PROPERTY(QColor highlight MEMBER highlight FINAL)
  Q_PROPERTY(double iconSize MEMBER iconSize FINAL)
  Q_PROPERTY(double iconButtonMinSize MEMBER iconButtonMinSize FINAL)
  Q_PROPERTY(double textButtonPaddingH MEMBER textButtonPaddingH FINAL)
  Q_PROPERTY(double textButtonPaddingV MEMBER textButtonPaddingV FINAL)
  Q_PROPERTY(double buttonPaddingH MEMBER buttonPaddingH FINAL)
  Q_PROPERTY(double buttonPaddingV MEMBER buttonPaddingV FINAL)
  Q_PROPERTY(double buttonMinWidth MEMBER buttonMinWidth FINAL)
  Q_PROPERTY(double buttonMinHeight MEMBER buttonMinHeight FINAL)
  Q_PROPERTY(double toolbarHeight MEMBER toolbarHeight FINAL)
  Q_PROPERTY(double leadingWidth MEMBER leadingWidth FINAL)
  Q_PROPERTY(double dialogInsetH MEMBER dialogInsetH FINAL)
  Q_PROPERTY(double dialogInsetV MEMBER dialogInsetV FINAL)
  Q_PROPERTY(double listTilePaddingH MEMBER listTilePaddingH FINAL)
  Q_PROPERTY(double listTilePaddingV MEMBER listTilePaddingV FINAL)
  Q_PROPERTY(double listTileTitleGap MEMBER listTileTitleGap FINAL)
  Q_PROPERTY(double listTileMinVerticalPadding MEMBER listTileMinVerticalPadding FINAL)
  Q_PROPERTY(double listTileMinLeadingWidth MEMBER listTileMinLeadingWidth FINAL)
  Q_PROPERTY(double progressMinSize MEMBER progressMinSize FINAL)
  Q_PROPERTY(double displayLarge MEMBER displayLarge FINAL)
  Q_PROPERTY(double displayMedium MEMBER displayMedium FINAL)
  Q_PROPERTY(double displaySmall MEMBER displaySmall FINAL)
  Q_PROPERTY(double headlineLarge MEMBER headlineLarge FINAL)
  Q_PROPERTY(double headlineMedium MEMBER headlineMedium FINAL)
  Q_PROPERTY(double headlineSmall MEMBER headlineSmall FINAL)
  Q_PROPERTY(double titleLarge MEMBER titleLarge FINAL)
  Q_PROPERTY(double titleMedium MEMBER titleMedium FINAL)
  Q_PROPERTY(double titleSmall MEMBER titleSmall FINAL)
  Q_PROPERTY(double bodyLarge MEMBER bodyLarge FINAL)
  Q_PROPERTY(double bodyMedium MEMBER bodyMedium FINAL)
  Q_PROPERTY(double bodySmall MEMBER bodySmall FINAL)
  Q_PROPERTY(double labelLarge MEMBER labelLarge FINAL)
  Q_PROPERTY(double labelMedium MEMBER labelMedium FINAL)
  Q_PROPERTY(double labelSmall MEMBER labelSmall FINAL)
 public:
  // Not blended: during a palette change it already has the new theme's value while the colours
  // are still moving.
  bool dark = false;
  QString fontFamily;
  // Invalid colours until `AppTheme` sets them, so a default-constructed theme is not ready to
  // draw with.
  QColor primary, onPrimary, secondary, onSecondary, error, onError;
  QColor surface, onSurface, onSurfaceVariant, outlineVariant, background, onBackground;
  // Separate from `background`: this one is the palette's `paper`, while `background` is a fixed
  // white, or #121212 in the dark theme.
  QColor pageBackground;
  QColor highlight;  // touch feedback
  // From here on the defaults are design pixels: an icon size of 24 at factor 1.25 reaches QML as
  // 30.
  double iconSize = 24, iconButtonMinSize = 48;
  double textButtonPaddingH = 12, textButtonPaddingV = 8;
  // A default of 0 stays 0 at every scale, so with no vertical padding it is the minimum height
  // that grows with the factor.
  double buttonPaddingH = 24, buttonPaddingV = 0, buttonMinWidth = 64, buttonMinHeight = 40;
  double toolbarHeight = 56, leadingWidth = 56;
  double dialogInsetH = 40, dialogInsetV = 24;
  double listTilePaddingH = 16, listTilePaddingV = 0, listTileTitleGap = 16;
  double listTileMinVerticalPadding = 8, listTileMinLeadingWidth = 40;
  double progressMinSize = 36;
  // Text sizes stay fractional after scaling: 11 at factor 1.5 gives 16.5. Rounding to whole
  // pixels happens in `TextStyle::font`, not here.
  double displayLarge = 57, displayMedium = 45, displaySmall = 36;
  double headlineLarge = 32, headlineMedium = 28, headlineSmall = 24;
  double titleLarge = 22, titleMedium = 16, titleSmall = 14;
  double bodyLarge = 16, bodyMedium = 14, bodySmall = 12;
  double labelLarge = 14, labelMedium = 12, labelSmall = 11;

  // The colours from a to b at fraction t; everything else is b's.
  static ThemeData lerp(const ThemeData& a, const ThemeData& b, double t);

  // Compares every field, new ones included, and `AppThemeQml::show` relies on it to skip themes
  // that did not change. The exact comparison of doubles works there because the same defaults
  // times the same factor give identical results.
  bool operator==(const ThemeData&) const = default;
};

}  // namespace velmora
