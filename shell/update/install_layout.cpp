#include "shell/update/install_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>

#include <unistd.h>

namespace velmora::shell::update {

namespace {
QString trLayout(const char* text) { return QCoreApplication::translate("InstallLayout", text); }
const QString kVersions = QStringLiteral("versions");

// The text a symbolic link holds, as written (not resolved); empty when `path` is no link.
QString linkTarget(const QString& path) {
  char buffer[4096];
  const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
  if (n <= 0 || static_cast<size_t>(n) >= sizeof buffer) return {};
  return QFile::decodeName(QByteArray(buffer, static_cast<qsizetype>(n)));
}
}  // namespace

InstallLayout::InstallLayout(QString root, QString stateDir) : root_(std::move(root)), stateDir_(std::move(stateDir)) {
  if (stateDir_.isEmpty()) stateDir_ = root_ + QStringLiteral("/state");
}

QString InstallLayout::currentLink() const { return root_ + QStringLiteral("/current"); }
QString InstallLayout::previousLink() const { return root_ + QStringLiteral("/previous"); }
QString InstallLayout::currentTarget() const { return linkTarget(currentLink()); }
QString InstallLayout::previousTarget() const { return linkTarget(previousLink()); }

qint64 InstallLayout::acceptedBuild() const {
  QFile file(stateDir_ + QStringLiteral("/accepted-build"));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  bool ok = false;
  const qint64 build = file.read(64).trimmed().toLongLong(&ok);
  return ok && build > 0 ? build : 0;
}

std::unique_ptr<QTemporaryDir> InstallLayout::createStaging(QString* error) const {
  const QString staging = root_ + QStringLiteral("/staging");
  if (QDir().mkpath(staging)) {
    QFile::setPermissions(staging, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto dir = std::make_unique<QTemporaryDir>(staging + QStringLiteral("/run-XXXXXX"));
    if (dir->isValid()) return dir;
  }
  if (error)
    *error = trLayout("The installation folder cannot be written to. Download the update from the website instead.");
  return nullptr;
}

bool InstallLayout::stateWritable() const {
  if (!QDir().mkpath(stateDir_)) return false;
  QTemporaryFile probe(stateDir_ + QStringLiteral("/probe-XXXXXX"));
  return probe.open();
}

bool InstallLayout::writeAcceptedBuild(qint64 build) const {
  if (!QDir().mkpath(stateDir_)) return false;
  QSaveFile file(stateDir_ + QStringLiteral("/accepted-build"));
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(QByteArray::number(build) + '\n');
  return file.commit();
}

bool InstallLayout::pointLink(const QString& link, const QString& target) const {
  // A new link beside the old one, renamed over it: readers see the old or the new, never none.
  const QString fresh = link + QStringLiteral(".new");
  QFile::remove(fresh);
  if (!QFile::link(target, fresh)) return false;
  if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(link).constData()) != 0) {
    QFile::remove(fresh);
    return false;
  }
  return true;
}

bool InstallLayout::install(const QString& tree, qint64 build, const QString& keepVersion, QString* error) {
  auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  const QString failed = trLayout("The update could not be installed.");
  const QString oldTarget = currentTarget();
  const QString name = kVersions + QLatin1Char('/') + QString::number(build);
  if (name == oldTarget) return fail(failed);

  const QString versions = root_ + QLatin1Char('/') + kVersions;
  const QString dest = root_ + QLatin1Char('/') + name;
  if (!QDir().mkpath(versions)) return fail(failed);
  if (QFileInfo::exists(dest) || QFileInfo(dest).isSymLink()) {
    // Left over from an earlier attempt that never became current: set aside with the tree.
    const QString aside = QFileInfo(tree).absolutePath() + QStringLiteral("/replaced");
    if (std::rename(QFile::encodeName(dest).constData(), QFile::encodeName(aside).constData()) != 0)
      return fail(failed);
  }
  if (std::rename(QFile::encodeName(tree).constData(), QFile::encodeName(dest).constData()) != 0) return fail(failed);

  if (!pointLink(currentLink(), name)) {
    QDir(dest).removeRecursively();
    return fail(failed);
  }
  if (!writeAcceptedBuild(build)) {
    // Without the record a replayed older feed could not be told apart: go back.
    if (!oldTarget.isEmpty()) pointLink(currentLink(), oldTarget);
    QDir(dest).removeRecursively();
    return fail(failed);
  }

  if (!oldTarget.isEmpty()) pointLink(previousLink(), oldTarget);
  const QString keepPrevious = QFileInfo(oldTarget).fileName();
  for (const QString& entry :
       QDir(versions).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden)) {
    if (entry == QString::number(build) || entry == keepPrevious || entry == keepVersion) continue;
    QDir(versions + QLatin1Char('/') + entry).removeRecursively();
  }
  return true;
}

std::optional<InstallLayout::ProgramPlace> InstallLayout::placeOfProgram(const QString& programPath) {
  const QString program = QFileInfo(programPath).canonicalFilePath();
  if (program.isEmpty()) return std::nullopt;
  QDir dir = QFileInfo(program).dir();
  for (;;) {
    QDir parent = dir;
    if (!parent.cdUp() || parent.absolutePath() == dir.absolutePath()) return std::nullopt;
    bool isBuild = false;
    dir.dirName().toLongLong(&isBuild);
    if (isBuild && parent.dirName() == kVersions) {
      QDir root = parent;
      root.cdUp();
      return ProgramPlace{root.absolutePath(), dir.dirName(), dir.relativeFilePath(program)};
    }
    dir = parent;
  }
}

}  // namespace velmora::shell::update
