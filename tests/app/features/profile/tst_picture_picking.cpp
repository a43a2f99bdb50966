// Picking a picture from the library: the desktop portal, Qt's own dialog where no portal answers,
// and which files count as pictures (by their bytes, never their names).
#include "app/core/error/exceptions.h"
#include "app/core/media/desktop_picture_picker.h"
#include "app/core/strings/app_strings.h"
#include "tests/fakes/settle.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace tst_picture_picking {

namespace {

QCoro::Task<FileChoice> answerWith(FileChoice choice) { co_return choice; }

// A chooser that counts its calls and gives `choice` each time.
FileChooser chooser(int& calls, FileChoice choice) {
  // The counter is captured by reference, so it must outlive the picker. The choice goes by value
  // into the coroutine's own frame, so the answer doesn't depend on this lambda.
  return [&calls, choice] {
    ++calls;
    return answerWith(choice);
  };
}

}  // namespace

class TestPicturePicking : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    // QVERIFY can't be used here, as it returns without a value on failure. A broken setup stops
    // the whole run instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
      qFatal("cannot write %s", qPrintable(path));
    return path;
  }
  static QByteArray encoded(const char* format) {
    QImage image(40, 30, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before it is encoded.
    image.fill(QColor(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) qFatal("cannot encode %s", format);
    return bytes;
  }

 private slots:
  // The portal first; Qt's dialog only when no portal answers; the bare message when neither does.
  void libraryChoosers_data() {
    QTest::addColumn<int>("portal");  // FileChoice::Kind
    QTest::addColumn<int>("dialog");  // FileChoice::Kind, -1 for no dialog
    QTest::addColumn<int>("dialogCalls");
    QTest::addColumn<QString>("outcome");  // "picture", "nothing" or the error's text
    const QString none = AppStrings::noPictureChooser();
    QTest::newRow("portal gives a file") << int(FileChoice::file) << int(FileChoice::file) << 0 << "picture";
    // The dialog would give a file if it were asked, yet it must see no call: cancelling in the
    // portal is the student's decision and not a missing portal.
    QTest::newRow("portal cancelled") << int(FileChoice::cancelled) << int(FileChoice::file) << 0 << "nothing";
    QTest::newRow("no portal: the dialog") << int(FileChoice::unavailable) << int(FileChoice::file) << 1 << "picture";
    QTest::newRow("no portal, dialog cancelled")
        << int(FileChoice::unavailable) << int(FileChoice::cancelled) << 1 << "nothing";
    // The dialog is asked once and can't open either, so the pick ends with the same message as
    // when there is no dialog at all.
    QTest::newRow("no portal, no window for the dialog")
        << int(FileChoice::unavailable) << int(FileChoice::unavailable) << 1 << none;
    QTest::newRow("no portal, no dialog") << int(FileChoice::unavailable) << -1 << 0 << none;
  }
  void libraryChoosers() {
    QFETCH(int, portal);
    QFETCH(int, dialog);
    QFETCH(int, dialogCalls);
    QFETCH(QString, outcome);
    const QString path = write("face.png", encoded("png"));
    int portalCalls = 0;
    int dialogCount = 0;
    // The path goes along even with a cancelled or unavailable choice, which shows that the kind
    // decides and not the presence of a path. A dialog of -1 becomes an empty chooser.
    DesktopPicturePicker picker(chooser(portalCalls, {FileChoice::Kind(portal), path}),
                                dialog < 0 ? FileChooser() : chooser(dialogCount, {FileChoice::Kind(dialog), path}));
    auto s = test::settle(picker.pick(PictureSource::library, 800, 85));
    QVERIFY(s.done);
    QCOMPARE(portalCalls, 1);
    QCOMPARE(dialogCount, dialogCalls);
    if (s.error) {
      // In a row that expects "picture" or "nothing", an unexpected error fails here and its text
      // appears in the output.
      QCOMPARE(textOfThrown(s.error), outcome);
      return;
    }
    QCOMPARE(s.value->has_value() ? QString("picture") : QString("nothing"), outcome);
    // The returned bytes are decoded again, to prove that they form a real picture. It is still 40
    // by 30.
    if (s.value->has_value()) QCOMPARE(QImage::fromData((*s.value)->bytes).size(), QSize(40, 30));
  }

  // Raster pictures are read whatever their names say; anything else is refused, an SVG named
  // .png above all (it could draw other local files into the upload).
  void picturesByTheirBytes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("picture");
    QTest::newRow("PNG named .jpg") << "a.jpg" << encoded("png") << true;
    QTest::newRow("JPEG named .png") << "b.png" << encoded("jpeg") << true;
    QTest::newRow("BMP named .png") << "c.png" << encoded("bmp") << true;
    QTest::newRow("WebP without a suffix") << "d" << encoded("webp") << true;
    // Written out as bytes because Qt can read GIF but has no writer for it, so encoded() can't
    // make one.
    QTest::newRow("GIF") << "e.gif" << QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs=")
                         << true;
    const QByteArray svg =
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='40' height='30'>"
        "<image width='40' height='30' xlink:href='" +
        QUrl::fromLocalFile(dir_.filePath("secret.png")).toEncoded() + "'/></svg>";
    QTest::newRow("SVG named .png") << "f.png" << svg << false;
    QTest::newRow("SVG named .svg") << "g.svg" << svg << false;
    QTest::newRow("text named .png") << "h.png" << QByteArray("not a picture") << false;
  }
  void picturesByTheirBytes() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, picture);
    write("secret.png", encoded("png"));
    const QString path = write(name, bytes);
    int calls = 0;
    DesktopPicturePicker picker(chooser(calls, {FileChoice::file, path}));
    auto s = test::settle(picker.pick(PictureSource::library, 800, 85));
    QVERIFY(s.done);
    if (picture) {
      // The message is evaluated even when the check passes, so the text is taken only if there is
      // an error to read.
      QVERIFY2(!s.error, qPrintable(s.error ? textOfThrown(s.error) : QString()));
      QVERIFY(s.value->has_value());
    } else {
      // A refused file must be an error and not an empty optional, which would look as if the
      // student had cancelled.
      QVERIFY(s.error);
      QCOMPARE(textOfThrown(s.error), AppStrings::thatFileIsNotAPicture());
    }
  }
};

QTEST_MAIN(TestPicturePicking)

}  // namespace tst_picture_picking

#include "tst_picture_picking.moc"
