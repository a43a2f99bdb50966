#pragma once

#include <QObject>

namespace velmora {

// Tells the QML side that the language changed, so every bound text is read again.
class AppStringsSignals : public QObject {
  Q_OBJECT
 signals:
  void languageChanged();
};

}  // namespace velmora
