// Precompiled for the app's modules: the Qt, QCoro and standard headers nearly every source of the
// app reaches through its own headers.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>
