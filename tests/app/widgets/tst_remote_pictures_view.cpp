// Server pictures through the app's one picture path (`RemotePictures`): each address shows its
// own picture even against a server that drops pipelined requests, only raster pictures are
// decoded (an SVG served as PNG never reads the files it names), and the byte and pixel caps
// refuse a picture before it is held or decoded.
#include "app/core/media/remote_pictures.h"
#include "app/core/security/address_rule.h"
#include "app/features/for_you/presentation/for_you_page.h"
#include "app/features/support/presentation/support_pictures.h"
#include "tests/fakes/file_open_recorder.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace velmora;

namespace tst_remote_pictures_view {

QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(image)) qWarning("cannot write %s: %s", format, qPrintable(writer.errorString()));
  return bytes;
}

QImage solid(QColor colour, QSize size = {32, 32}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// The colour the picture server gives an address's n-th picture.
QColor colourOf(int n) { return QColor::fromHsv((n * 47) % 360, 200, 230); }

// A PNG that announces `size` 8-bit grey pixels, all black: little on the wire, that many bytes
// once decoded.
QByteArray greyPng(QSize size) {
  const auto bigEndian = [](quint32 v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
  };
  const auto chunk = [&](const QByteArray& type, const QByteArray& data) {
    const QByteArray typed = type + data;
    quint32 crc = 0xffffffffu;
    for (const char byte : typed) {
      crc ^= quint8(byte);
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc ^ 0xffffffffu);
  };
  const QByteArray header = bigEndian(size.width()) + bigEndian(size.height()) + QByteArray("\x08\0\0\0\0", 5);
  const QByteArray rows(qsizetype(size.width() + 1) * size.height(), '\0');
  const QByteArray zlib = qCompress(rows, 9).mid(4);  // without Qt's length prefix
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) + chunk("IEND", {});
}

// An HTTP/1.1 server on 127.0.0.1 that behaves as the faulty stand-in did: of the requests that
// arrive in one read it answers the first and drops the others, keeping the connection. Each
// address under /media/<n>.png is a solid picture in `colourOf(n)`; other answers are set by path.
class PictureServer : public QObject {
 public:
  struct Answer {
    QByteArray body;
    QByteArray contentType = "image/png";
    bool announceLength = true;  // else the body ends when the connection closes
  };

  PictureServer() {
    server_.listen(QHostAddress::LocalHost);
    // The server stands where the stand-in backend does: at a configured origin.
    AddressRule::setCurrent(AddressRule({url({})}));
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }

  QString url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
  }
  void set(const QString& path, Answer answer) { answers_.insert(path, std::move(answer)); }
  QStringList requested() const { return requested_; }
  int pipelined() const { return pipelined_; }

 private:
  void read(QTcpSocket* socket) {
    const QByteArray data = socket->readAll();
    const qsizetype end = data.indexOf("\r\n\r\n");
    if (end < 0) return;
    if (data.indexOf("\r\n\r\n", end + 4) >= 0 || data.size() > end + 4) ++pipelined_;
    const QList<QByteArray> line = data.left(data.indexOf("\r\n")).split(' ');
    const QString path = line.size() > 1 ? QString::fromLatin1(line.at(1)) : QString();
    requested_ << path;
    Answer answer = answers_.value(path);
    if (!answers_.contains(path)) {
      bool isNumber = false;
      const int n = path.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0).toInt(&isNumber);
      if (isNumber) answer.body = encoded(solid(colourOf(n)), "png");
    }
    QByteArray head = answer.body.isEmpty() ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n";
    head += "Content-Type: " + answer.contentType + "\r\n";
    if (answer.announceLength)
      head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: keep-alive\r\n\r\n";
    else
      head += "Connection: close\r\n\r\n";
    socket->write(head + answer.body);
    if (!answer.announceLength) socket->disconnectFromHost();
  }

  QTcpServer server_;
  QHash<QString, Answer> answers_;
  QStringList requested_;
  int pipelined_ = 0;
};

class TestRemotePicturesView : public QObject {
  Q_OBJECT

  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  QQuickItem* root_ = nullptr;

  // A fresh engine with the app's picture path under `limits`, and `qml` (which imports QtQuick
  // and Velmora) shown in a window of its own.
  void show(const QByteArray& qml, RemotePictureLimits limits = {}, QSize size = {480, 360}) {
    close();
    engine_ = std::make_unique<QQmlEngine>();
    RemotePictures::install(engine_.get(), limits);
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(engine_.get());
    component.setData("import QtQuick\nimport Velmora\n" + qml,
                      QUrl(QStringLiteral("qrc:/tst_remote_pictures/Shown.qml")));
    root_ = qobject_cast<QQuickItem*>(component.create());
    QVERIFY2(root_, qPrintable(component.errorString()));
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(size);
    root_->setParentItem(window_->contentItem());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void close() {
    delete root_;
    root_ = nullptr;
    window_.reset();
    engine_.reset();
  }

  // Every picture item under the root that shows a network picture, in the visual tree's order
  // (the app's own pictures and empty sources left out).
  QList<QQuickItem*> serverPictures() const {
    QList<QQuickItem*> found;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
      const QUrl source = item->property("source").toUrl();
      if (item->property("status").isValid() && !source.isEmpty() && source.scheme() != QLatin1String("qrc"))
        found << item;
      for (QQuickItem* child : item->childItems()) walk(child);
    };
    if (root_) walk(root_);
    return found;
  }
  static bool throughThePicturePath(QQuickItem* picture) {
    return !RemotePictures::addressOf(picture->property("source").toUrl()).isEmpty();
  }

  // Image.Ready and CirclePicture.Ready are 1 and 2; both say Error with 3.
  static bool ready(QQuickItem* picture) {
    const int status = picture->property("status").toInt();
    return picture->inherits("QQuickImageBase") ? status == 1 : status == 2;
  }
  static bool failed(QQuickItem* picture) { return picture->property("status").toInt() == 3; }

 private slots:
  void initTestCase() { test::prepareViewTest(); }

  void cleanup() {
    close();
    AddressRule::setCurrent(AddressRule());
  }

  // A grid of course cards, each with its own address: every card shows its own colour, and the
  // server never sees two requests in one read.
  void everyCardShowsItsOwnPicture() {
    PictureServer server;
    constexpr int kCards = 24;
    QStringList addresses;
    for (int n = 0; n < kCards; ++n) addresses << server.url(QStringLiteral("/media/%1.png").arg(n));
    show(QByteArray(R"(
      Grid {
        property var addresses: []
        columns: 6
        Repeater {
          model: parent.addresses
          CourseThumb { required property string modelData; source: modelData; size: 60 }
        }
      })"));
    root_->setProperty("addresses", addresses);
    QTRY_COMPARE(serverPictures().size(), kCards);
    QVERIFY(std::ranges::all_of(serverPictures(), throughThePicturePath));
    QTRY_VERIFY_WITH_TIMEOUT(std::ranges::all_of(serverPictures(), ready), 10000);
    QVERIFY(test::waitForFrame(window_.get()));

    const QImage shot = window_->grabWindow();
    const QList<QQuickItem*> pictures = serverPictures();
    for (int n = 0; n < kCards; ++n) {  // in the grid's order
      QQuickItem* picture = pictures.at(n);
      const QPointF centre = picture->mapToScene(QPointF(picture->width() / 2, picture->height() / 2));
      const QColor shown = shot.pixelColor((centre * shot.devicePixelRatio()).toPoint());
      const QColor wanted = colourOf(n);
      QVERIFY2(
          qAbs(shown.red() - wanted.red()) + qAbs(shown.green() - wanted.green()) + qAbs(shown.blue() - wanted.blue()) <
              12,
          qPrintable(QStringLiteral("picture %1 shows %2, not %3").arg(n).arg(shown.name(), wanted.name())));
    }
    QCOMPARE(server.pipelined(), 0);
  }

  // A course row shows its thumbnail, else its cover, and asks only for the one it shows.
  void aCourseRowLoadsOnlyThePictureItShows() {
    PictureServer server;
    show(QStringLiteral("import Velmora.Search\nCourseRow { width: 400; title: \"T\"; subtitle: \"S\"; "
                        "thumbnail: \"%1\"; image: \"%2\" }")
             .arg(server.url(QStringLiteral("/media/1.png")), server.url(QStringLiteral("/media/2.png")))
             .toUtf8());
    QTRY_VERIFY(!serverPictures().isEmpty() && std::ranges::all_of(serverPictures(), ready));
    QCOMPARE(server.requested(), QStringList{"/media/1.png"});

    root_->setProperty("thumbnail", QString());
    QTRY_COMPARE(server.requested(), (QStringList{"/media/1.png", "/media/2.png"}));
  }

  // Each kind of server picture, given an SVG served as a PNG that draws a local file: the file is
  // never opened and the view shows its placeholder or fallback.
  void anSvgServedAsAPictureReadsNoFile_data() {
    QTest::addColumn<QByteArray>("qml");  // %1: the server address; %2, %3: as the chat and a relax card give it
    QTest::newRow("course cover") << QByteArray("HeroImage { width: 100; height: 60; source: \"%1\" }");
    QTest::newRow("course thumbnail") << QByteArray("CourseThumb { source: \"%1\" }");
    QTest::newRow("course header art") << QByteArray(
        "CourseHero { width: 100; height: 200; image: \"%1\"; background: \"white\" }");
    QTest::newRow("picture with a fallback")
        << QByteArray("SourceImage { source: \"%1\"; fallback: \"assets/images/default_avatar.jpg\" }");
    QTest::newRow("promotion art") << QByteArray("Image { width: 100; height: 60; source: ViewKit.remoteUrl(\"%1\") }");
    QTest::newRow("person avatar") << QByteArray("PersonAvatar { image: \"%1\"; initials: \"AB\" }");
    QTest::newRow("notification avatar") << QByteArray(
        "CirclePicture { width: 56; height: 56; source: ViewKit.remoteUrl(\"%1\") }");
    QTest::newRow("chat picture and viewer") << QByteArray("Image { width: 100; height: 60; source: \"%2\" }");
    QTest::newRow("relax art") << QByteArray("Image { width: 100; height: 60; source: \"%3\" }");
  }
  void anSvgServedAsAPictureReadsNoFile() {
    QFETCH(QByteArray, qml);
    QTemporaryDir dir;
    const QString secret = dir.filePath(QStringLiteral("secret-picture.png"));
    QVERIFY(solid(Qt::red).save(secret));
    PictureServer server;
    const QString svg =
        QStringLiteral(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
            "width=\"64\" height=\"64\"><image href=\"%1\" xlink:href=\"%1\" width=\"64\" height=\"64\"/></svg>")
            .arg(secret);
    server.set(QStringLiteral("/media/face.png"), {svg.toUtf8()});
    const QString address = server.url(QStringLiteral("/media/face.png"));
    test::FileOpenRecorder files({QStringLiteral("secret-picture")});

    show(QString::fromUtf8(qml)
             .replace(QLatin1String("%1"), address)
             .replace(QLatin1String("%2"), support_pictures::sourceOf(address))
             .replace(QLatin1String("%3"),
                      ForYouPage::relaxPicture(StudyItem{"t", "s", "k", address, "box_breathing"}).toString())
             .toUtf8());
    QTRY_COMPARE(serverPictures().size(), 1);
    QTRY_VERIFY(failed(serverPictures().first()) || ready(serverPictures().first()));
    QCOMPARE(files.touched(), QStringList());
    QVERIFY(throughThePicturePath(serverPictures().first()));
    QVERIFY(failed(serverPictures().first()));
    QCOMPARE(server.requested(), QStringList{"/media/face.png"});
    if (QQuickItem* fallback = test::findItem(root_, "fallback")) QVERIFY(fallback->isVisible());
  }

  // What the picture path decodes, told by the bytes alone, within the pixel cap.
  void decoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("shown");  // empty when refused
    const QImage picture = solid(Qt::darkCyan, {100, 50});
    QTest::newRow("png") << encoded(picture, "png") << QSize() << QSize(100, 50);
    QTest::newRow("jpeg") << encoded(picture, "jpeg") << QSize() << QSize(100, 50);
    // Qt writes no GIF: the smallest one, a single white pixel.
    const QByteArray gif("GIF89a\x01\0\x01\0\x80\0\0\xff\xff\xff\0\0\0,\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0;", 35);
    QTest::newRow("gif") << gif << QSize() << QSize(1, 1);
    QTest::newRow("webp") << encoded(picture, "webp") << QSize() << QSize(100, 50);
    QTest::newRow("asked smaller, one side given") << encoded(picture, "png") << QSize(40, 0) << QSize(40, 20);
    QTest::newRow("never enlarged") << encoded(picture, "png") << QSize(400, 400) << QSize(100, 50);
    QTest::newRow("bmp") << encoded(picture, "bmp") << QSize() << QSize();
    QTest::newRow("svg") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"9\"/>")
                         << QSize() << QSize();
    QTest::newRow("png header, svg body") << QByteArray("\x89PNG\r\n\x1a\n<svg/>") << QSize() << QSize();
    QTest::newRow("at the pixel cap") << encoded(solid(Qt::red, {100, 100}), "png") << QSize() << QSize(100, 100);
    QTest::newRow("one row over it") << encoded(solid(Qt::red, {100, 101}), "png") << QSize() << QSize();
    QTest::newRow("empty") << QByteArray() << QSize() << QSize();
  }
  void decoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, requested);
    QFETCH(QSize, shown);
    QString error;
    const QImage image = decodeRemotePicture(bytes, requested, 10'000, &error);
    QCOMPARE(image.size(), shown.isValid() ? shown : QSize(0, 0));
    QCOMPARE(error.isEmpty(), !image.isNull());
  }

  // A picture that announces 8000 × 8000 pixels in some 60 KB, and one over the byte cap whether
  // or not its length is announced: none is shown.
  void oversizedPicturesAreRefused_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<bool>("shown");
    QTest::newRow("pixel bomb") << greyPng({8000, 8000}) << true << RemotePictureLimits{}.maxBytes << false;
    QImage noise(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
      for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
    const QByteArray big = encoded(noise, "png");
    QTest::newRow("over the byte cap") << big << true << qint64(big.size() - 1) << false;
    QTest::newRow("over the byte cap, length not announced") << big << false << qint64(big.size() - 1) << false;
    QTest::newRow("at the byte cap") << big << false << qint64(big.size()) << true;
  }
  void oversizedPicturesAreRefused() {
    QFETCH(QByteArray, body);
    QFETCH(bool, announced);
    QFETCH(qint64, maxBytes);
    QFETCH(bool, shown);
    PictureServer server;
    server.set(QStringLiteral("/media/big.png"), {body, "image/png", announced});
    show(QStringLiteral("CourseThumb { source: \"%1\" }").arg(server.url(QStringLiteral("/media/big.png"))).toUtf8(),
         {.maxBytes = maxBytes});
    QTRY_COMPARE(serverPictures().size(), 1);
    QTRY_VERIFY(failed(serverPictures().first()) || ready(serverPictures().first()));
    QCOMPARE(ready(serverPictures().first()), shown);
  }
};

QTEST_MAIN(TestRemotePicturesView)

}  // namespace tst_remote_pictures_view

#include "tst_remote_pictures_view.moc"
