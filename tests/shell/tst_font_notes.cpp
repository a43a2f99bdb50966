// Qt's note about a Latin face inside a Devanagari or Telugu run stays off the terminal; every
// other message still goes through.
#include "shell/font_notes.h"

#include <QtTest>

namespace tst_font_notes {

namespace {
// Checks which of Qt's messages are kept off the terminal, first by asking the filters directly,
// then by sending real messages through the installed handler. The tables set each message to be
// dropped beside a near miss that must pass. In the last case record() stands in for the terminal
// and collects in seen whatever the filter lets through. A message handler is a plain function
// without captures, so that list has to live outside the class.
QStringList seen;
void record(QtMsgType, const QMessageLogContext&, const QString& message) { seen << message; }
}  // namespace

class TestFontNotes : public QObject {
  Q_OBJECT

 private slots:
  // The type travels as an int and is cast back in the test. A note needs all of this: a warning,
  // with the phrase at its start once leading spaces are skipped; the face and the script number
  // may vary.
  void whichMessagesAreTheNote_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("note");
    QTest::newRow("as Qt prints it") << int(QtWarningMsg) << "  OpenType support missing for \"Funnel Sans\", script 11"
                                     << true;
    QTest::newRow("Telugu, another face")
        << int(QtWarningMsg) << "  OpenType support missing for \"Funnel Display\", script 12" << true;
    QTest::newRow("another warning") << int(QtWarningMsg) << "QFont::setPixelSize: Pixel size <= 0 (0)" << false;
    // The phrase stands in the middle here, after a file and line, so the message belongs to
    // somebody else and must pass.
    QTest::newRow("only mentioning it") << int(QtWarningMsg) << "qrc:/x.qml:3: OpenType support missing for x" << false;
    QTest::newRow("a critical message") << int(QtCriticalMsg)
                                        << "OpenType support missing for \"Funnel Sans\", script 11" << false;
  }
  void whichMessagesAreTheNote() {
    QFETCH(int, type);
    QFETCH(QString, message);
    QFETCH(bool, note);
    QCOMPARE(velmora::shell::isFontScriptNote(QtMsgType(type), message), note);
  }

  // Three filters share this table, and a row says only whether at least one of them drops the
  // message. Some rows turn on the category, others on the text or the level.
  void whichMessagesAreQtsOwnNotes_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("dropped");
    // The same ending for two type names, so the name in front decides: the web engine's type is
    // dropped, while the same complaint about CourseValue must be seen.
    const QString tail =
        " is neither a QObject, nor default- and copy-constructible. You should not use it as a QML type.";
    QTest::newRow("web engine type") << int(QtWarningMsg) << QByteArray("default") << "QWebEngineLoadingInfo" + tail
                                     << true;
    QTest::newRow("another type of that kind")
        << int(QtWarningMsg) << QByteArray("default") << "CourseValue" + tail << false;
    // For the media categories the level decides: debug and info go, a warning stays, since it may
    // explain why nothing plays.
    QTest::newRow("media debug") << int(QtDebugMsg) << QByteArray("qt.multimedia.player") << "state changed" << true;
    QTest::newRow("media info") << int(QtInfoMsg) << QByteArray("qt.multimedia.gstreamer") << "element added" << true;
    QTest::newRow("media warning") << int(QtWarningMsg) << QByteArray("qt.multimedia.player")
                                   << "Warning: \"Failed to connect: Connection refused\"" << false;
    QTest::newRow("our own debug") << int(QtDebugMsg) << QByteArray("velmora.video") << "seek" << false;
    QTest::newRow("web engine context") << int(QtInfoMsg) << QByteArray("qt.webenginecontext")
                                        << "\nGLImplementation: desktop\nSurface Type: OpenGL" << true;
    // In the default category only the exact subject counts; the rows on "Sandboxing on." and the
    // failed stream share its opening words and must pass.
    QTest::newRow("sandbox off") << int(QtInfoMsg) << QByteArray("default") << "Sandboxing disabled by user." << true;
    QTest::newRow("no sound server") << int(QtWarningMsg) << QByteArray("default")
                                     << "PulseAudioService: pa_context_connect() failed" << true;
    QTest::newRow("another info") << int(QtInfoMsg) << QByteArray("default") << "Sandboxing on." << false;
    QTest::newRow("a sound warning of another kind")
        << int(QtWarningMsg) << QByteArray("default") << "PulseAudioService: stream failed" << false;
  }
  void whichMessagesAreQtsOwnNotes() {
    QFETCH(int, type);
    QFETCH(QByteArray, category);
    QFETCH(QString, message);
    QFETCH(bool, dropped);
    QCOMPARE(velmora::shell::isWebEngineTypeNote(QtMsgType(type), message) ||
                 velmora::shell::isMediaDiagnostic(QtMsgType(type), category.constData()) ||
                 velmora::shell::isRuntimeNote(QtMsgType(type), category.constData(), message),
             dropped);
  }

  void theNoteIsDroppedTheRestPasses() {
    // Goes in before the filter, so the filter passes its messages on to record and not to the
    // test's own output.
    const QtMessageHandler before = qInstallMessageHandler(record);
    velmora::shell::quietFontScriptNotes();
    velmora::shell::quietFontScriptNotes();  // twice is once
    // Three messages go out, and only the second may arrive.
    qWarning("  OpenType support missing for \"Funnel Sans\", script 11");
    qWarning("a real problem");
    qInfo("Sandboxing disabled by user.");
    // Whoever wants Qt's own notes back turns their category on.
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.qtnotes.debug=true"));
    qInfo("Sandboxing disabled by user.");
    // The rules and the handler are put back before the comparison, which returns on failure and
    // would otherwise leave record swallowing later messages.
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(before);
    QCOMPARE(seen, (QStringList{"a real problem", "Sandboxing disabled by user."}));
  }
};

QTEST_GUILESS_MAIN(TestFontNotes)

}  // namespace tst_font_notes

#include "tst_font_notes.moc"
