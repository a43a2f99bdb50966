#pragma once

#include <QList>
#include <QString>

namespace velmora {

// A language the student can pick.
struct AppLanguage {
  QString code;
  QString label;

  // English, Hindi, Telugu. Made on first use: the label of English stays in the language that
  // was current at that moment for the rest of the run.
  static const QList<AppLanguage>& all();

  bool operator==(const AppLanguage&) const = default;
};

}  // namespace velmora
