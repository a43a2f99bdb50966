#include "shell/update/safe_extractor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <optional>

namespace velmora::shell::update {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("SafeExtractor", text); }

// An entry's path made relative and clean, or none when it is absolute or climbs with "..".
// The archive's own root ("./") gives an empty list.
std::optional<QStringList> relativeParts(const QString& path) {
  if (path.isEmpty() || path.startsWith(QLatin1Char('/'))) return std::nullopt;
  QStringList parts;
  for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (part == QLatin1String(".")) continue;
    if (part == QLatin1String("..")) return std::nullopt;
    parts << part;
  }
  return parts;
}

// Whether a symbolic link at `linkParts` with `target` stays inside the tree.
bool linkStaysInside(const QStringList& linkParts, const QString& target) {
  if (target.isEmpty() || target.startsWith(QLatin1Char('/'))) return false;
  QStringList at = linkParts;
  at.removeLast();
  for (const QString& part : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (part == QLatin1String(".")) continue;
    if (part == QLatin1String("..")) {
      if (at.isEmpty()) return false;
      at.removeLast();
    } else {
      at << part;
    }
  }
  return true;
}

struct ReadDeleter {
  void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteDeleter {
  void operator()(archive* a) const { archive_write_free(a); }
};

}  // namespace

bool extractArchiveSafely(const QString& archivePath, const QString& destination,
                          const std::function<void(double)>& progress, QString* error) {
  auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };

  // Canonical, so that a link somewhere above the folder does not trip the link checks below.
  const QString root = QFileInfo(destination).canonicalFilePath();
  if (root.isEmpty() || !QFileInfo(root).isDir()) return fail(tr("The update could not be unpacked."));
  const double total = static_cast<double>(QFileInfo(archivePath).size());

  std::unique_ptr<archive, ReadDeleter> in(archive_read_new());
  archive_read_support_filter_all(in.get());
  archive_read_support_format_tar(in.get());
  if (archive_read_open_filename(in.get(), QFile::encodeName(archivePath).constData(), 64 * 1024) != ARCHIVE_OK)
    return fail(tr("The update could not be unpacked."));

  std::unique_ptr<archive, WriteDeleter> out(archive_write_disk_new());
  // Our own checks come first; these are libarchive's own guards on top of them. Owners are
  // never restored: files belong to whoever installs.
  archive_write_disk_set_options(out.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM |
                                                ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT);

  const QString refused = tr("The update contains a file that may not be installed.");
  archive_entry* entry = nullptr;
  for (;;) {
    const int r = archive_read_next_header(in.get(), &entry);
    if (r == ARCHIVE_EOF) break;
    if (r != ARCHIVE_OK) return fail(tr("The update could not be unpacked."));

    const auto parts = relativeParts(QString::fromUtf8(archive_entry_pathname(entry)));
    if (!parts) return fail(refused);
    if (parts->isEmpty()) continue;

    const char* hard = archive_entry_hardlink(entry);
    const mode_t type = archive_entry_filetype(entry);
    // A hard link's own type is what its header says, not always a regular file's.
    if (!hard && type != AE_IFREG && type != AE_IFDIR && type != AE_IFLNK) return fail(refused);
    const mode_t mode = archive_entry_perm(entry);
    if (mode & (S_ISUID | S_ISGID)) return fail(refused);
    // Nobody but the owner may change what is installed.
    archive_entry_set_perm(entry, mode & 0755);

    if (type == AE_IFLNK && !linkStaysInside(*parts, QString::fromUtf8(archive_entry_symlink(entry))))
      return fail(refused);
    if (hard) {
      const auto target = relativeParts(QString::fromUtf8(hard));
      if (!target || target->isEmpty()) return fail(refused);
      archive_entry_set_hardlink(entry, QFile::encodeName(root + QLatin1Char('/') + target->join('/')).constData());
    }
    archive_entry_set_pathname(entry, QFile::encodeName(root + QLatin1Char('/') + parts->join('/')).constData());

    if (archive_write_header(out.get(), entry) != ARCHIVE_OK) return fail(refused);
    if (archive_entry_size(entry) > 0 && !archive_entry_hardlink(entry)) {
      const void* buffer = nullptr;
      size_t size = 0;
      la_int64_t offset = 0;
      for (;;) {
        const int rd = archive_read_data_block(in.get(), &buffer, &size, &offset);
        if (rd == ARCHIVE_EOF) break;
        if (rd != ARCHIVE_OK) return fail(tr("The update could not be unpacked."));
        if (archive_write_data_block(out.get(), buffer, size, offset) != ARCHIVE_OK)
          return fail(tr("The update could not be unpacked."));
      }
    }
    if (archive_write_finish_entry(out.get()) != ARCHIVE_OK) return fail(tr("The update could not be unpacked."));
    if (progress && total > 0) progress(std::min(1.0, static_cast<double>(archive_filter_bytes(in.get(), -1)) / total));
  }
  if (archive_write_close(out.get()) != ARCHIVE_OK) return fail(tr("The update could not be unpacked."));
  return true;
}

}  // namespace velmora::shell::update
