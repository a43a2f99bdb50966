// Precompiled for the test programs: what the app's modules share, QtTest, the QML engine and the
// JSON library most tests read answers with.
#include "app_pch.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>
#include <nlohmann/json.hpp>
