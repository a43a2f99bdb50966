#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora {

// How the roll-number field draws its text: the text stays as typed, but of 3 or more characters
// all but the last 2 are drawn as "*". The drawn text has the typed text's length, so a caret
// position in one is the same position in the other.
class MaskedTextController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;
  Q_INVOKABLE static QString masked(const QString& text) {
    if (text.size() < 3) return text;
    return QString(text.size() - 2, QLatin1Char('*')) + text.right(2);
  }
};

}  // namespace velmora
