// velmora-release: makes a signing key, and packs, signs and publishes a release into a feed.
#include "shell/update/release_builder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <sys/stat.h>

using namespace velmora::shell::update;

namespace {

int usage(QTextStream& err) {
  err << "usage:\n"
         "  velmora-release keygen PRIVATE_KEY.pem\n"
         "      writes a new Ed25519 private key (mode 0600) and prints its public key, the\n"
         "      value of the update/public_key setting\n"
         "  velmora-release publish --key PRIVATE_KEY.pem --app-dir DIR --version VERSION\n"
         "      --build BUILD --base-url https://HOST/PATH --out OUT_DIR [--os linux] [--arch ARCH]\n"
         "      packs DIR (one installed version: bin/velmora and what it needs), signs it, adds it\n"
         "      to OUT_DIR/feed.json and signs the feed; upload OUT_DIR to BASE_URL\n";
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  const QStringList args = app.arguments();
  if (args.size() < 2) return usage(err);
  const QString command = args.at(1);

  if (command == QLatin1String("keygen")) {
    if (args.size() != 3) return usage(err);
    const QString path = args.at(2);
    if (QFile::exists(path)) {
      err << "velmora-release: " << path << " exists; not overwriting a key\n";
      return 1;
    }
    const auto pair = generateSigningKey();
    QFile file(path);
    // Private from the first byte: created with no rights for anyone else.
    const mode_t old = ::umask(077);
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    ::umask(old);
    if (!pair || !opened || file.write(pair->privatePem) != pair->privatePem.size()) {
      err << "velmora-release: cannot write " << path << "\n";
      return 1;
    }
    file.close();
    out << pair->publicKey << "\n";
    return 0;
  }

  if (command != QLatin1String("publish")) return usage(err);
  QCommandLineParser parser;
  parser.addOptions({{"key", "private key (PEM)", "file"},
                     {"app-dir", "the version to pack", "dir"},
                     {"version", "version text", "version"},
                     {"build", "build number", "build"},
                     {"base-url", "where the archive is served", "url"},
                     {"out", "output folder", "dir"},
                     {"os", "system", "os", "linux"},
                     {"arch", "processor architecture", "arch"}});
  QStringList publishArgs = args;
  publishArgs.removeAt(1);
  if (!parser.parse(publishArgs)) {
    err << "velmora-release: " << parser.errorText() << "\n";
    return usage(err);
  }
  for (const char* required : {"key", "app-dir", "version", "build", "base-url", "out"})
    if (!parser.isSet(QString::fromLatin1(required))) return usage(err);

  QFile keyFile(parser.value("key"));
  if (!keyFile.open(QIODevice::ReadOnly)) {
    err << "velmora-release: cannot read the key\n";
    return 1;
  }
  ReleaseRequest request;
  request.privatePem = keyFile.readAll();
  request.appDir = parser.value("app-dir");
  request.version = parser.value("version");
  bool ok = false;
  request.build = parser.value("build").toLongLong(&ok);
  if (!ok) return usage(err);
  request.baseUrl = parser.value("base-url");
  request.outDir = parser.value("out");
  request.os = parser.value("os");
  request.arch = parser.value("arch");

  QString error;
  const auto archive = publishRelease(request, &error);
  if (!archive) {
    err << "velmora-release: " << error << "\n";
    return 1;
  }
  out << *archive << "\n";
  return 0;
}
