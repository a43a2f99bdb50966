#include "app/core/utils/qml_dependency.h"

#include <QQmlEngine>

// The QML engine offers no public way for C++ code to join the property capture of the binding
// being evaluated; Qt 6.4's private notifier is the same mechanism its own context properties use.
#include <private/qqmlengine_p.h>
#include <private/qqmljavascriptexpression_p.h>
#include <private/qqmlnotifier_p.h>

namespace velmora {

struct QmlDependency::Notifier {
  QQmlNotifier notifier;
};

QmlDependency::QmlDependency() : notifier_(std::make_unique<Notifier>()) {}

QmlDependency::~QmlDependency() = default;

void QmlDependency::capture(QJSEngine* engine) {
  auto* qml = qobject_cast<QQmlEngine*>(engine);
  if (!qml) return;
  if (QQmlPropertyCapture* capture = QQmlEnginePrivate::get(qml)->propertyCapture)
    capture->captureProperty(&notifier_->notifier);
}

void QmlDependency::notify() { notifier_->notifier.notify(); }

}  // namespace velmora
