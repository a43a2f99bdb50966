#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace velmora {

class PageContext;

// The page of "/onboarding": two slides introducing the study material and mudras. It keeps only
// the pager's position; "Start Learning" leaves for the home tab for good.
class OnboardingPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(int current READ current NOTIFY currentChanged)

 public:
  static constexpr double kWideFrom = 700;
  static constexpr int kNextMs = 300;

  explicit OnboardingPage(PageContext& pages, QObject* parent = nullptr);

  int current() const { return current_; }

  // "Next" on the first slide: the view animates the pager to the second.
  Q_INVOKABLE void onNext();
  // "Start Learning" on the second slide.
  Q_INVOKABLE void onStart();
  // The pager came to rest on `page` (after "Next" or a swipe).
  Q_INVOKABLE void settle(int page);

  // Layout helpers for the screen.
  Q_INVOKABLE static bool isWide(double windowWidth) { return windowWidth >= kWideFrom; }
  // How far the narrow layout, drawn for a window 892 × scale high, moves up in a shorter window.
  Q_INVOKABLE static double shortfall(double scale, double windowHeight, double bottomInset);
  // The slide's art: asset, band colour, the art box and the picture inside it (logical pixels).
  Q_INVOKABLE static QVariantMap art(int index);

 signals:
  void currentChanged();
  // The view animates the pager to `page` over kNextMs with an ease-out curve.
  void moveTo(int page);

 private:
  PageContext& pages_;
  int current_ = 0;
};

}  // namespace velmora
