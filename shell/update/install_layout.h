#pragma once

#include <QString>

#include <memory>
#include <optional>

class QTemporaryDir;

namespace velmora::shell::update {

// An installation that can update itself: versions side by side under one root, and two
// links that say which one runs and which one ran before it.
//
//   <root>/versions/<build>/…   one folder per installed build
//   <root>/current  -> versions/<build>   what the launcher starts
//   <root>/previous -> versions/<build>   kept for rolling back by hand
//   <root>/staging/                        private work space of update runs
//   <state>/accepted-build                 the highest build ever installed by an update
class InstallLayout {
 public:
  InstallLayout(QString root, QString stateDir);

  const QString& root() const { return root_; }
  QString currentLink() const;
  QString previousLink() const;
  // Where `current` points, relative to the root ("versions/7"); empty when there is no link.
  QString currentTarget() const;
  QString previousTarget() const;

  // The highest build an update ever installed here; 0 when none has.
  qint64 acceptedBuild() const;

  // A fresh private folder (mode 0700) under the root for one update run, removed with the
  // object; null when the root cannot be written to (a distribution package, a read-only
  // installation).
  std::unique_ptr<QTemporaryDir> createStaging(QString* error) const;
  // Whether the state folder can be written to.
  bool stateWritable() const;

  // Moves the unpacked `tree` (inside a staging folder) into place as `build`, switches
  // `current` to it in one step, records `build` as accepted, points `previous` at what ran
  // before and removes every other version but `keepVersion` (the folder name of the version
  // that is running, when it is neither). On failure nothing of the running installation has
  // changed.
  bool install(const QString& tree, qint64 build, const QString& keepVersion, QString* error);

  // For a program started as <root>/versions/<build>/<relative path>: the root and the relative
  // path of the program inside its version folder.
  struct ProgramPlace {
    QString root;
    QString version;  // the version folder's name
    QString relativeProgram;
  };
  static std::optional<ProgramPlace> placeOfProgram(const QString& programPath);

 private:
  bool pointLink(const QString& link, const QString& target) const;
  bool writeAcceptedBuild(qint64 build) const;

  QString root_;
  QString stateDir_;
};

}  // namespace velmora::shell::update
