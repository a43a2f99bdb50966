#pragma once

#include "app/features/subject/domain/entities/study_activity.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace velmora {

// What the suggest-a-course sheet shows and does: the subjects the server proposes, those ticked
// in this sheet (in the order they were ticked), the free text and the request's progress. Made
// for one opening of the sheet; `close` drops whatever is still on its way.
class SuggestCourseSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the home page")
  Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
  // One entry per proposed subject in the given order: `name`, `ticked`, `locked` and `label` (a
  // `Label`).
  Q_PROPERTY(QVariantList rows READ rows NOTIFY changed FINAL)
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed FINAL)
  Q_PROPERTY(bool canSend READ canSend NOTIFY changed FINAL)
  Q_PROPERTY(bool sending READ sending NOTIFY changed FINAL)
  Q_PROPERTY(bool done READ done NOTIFY changed FINAL)
  Q_PROPERTY(QString error READ error NOTIFY changed FINAL)

 public:
  // The proposed subjects; an empty list when they cannot be had.
  using OptionsLoader = std::function<QCoro::Task<QList<SuggestionSubject>>()>;
  // Sends the ticked names and the free text; none means accepted, else the message to show.
  using Sender = std::function<QCoro::Task<std::optional<QString>>(QStringList, QString)>;

  // The trailing word of a row.
  enum Label { NoLabel, OnVelmora, Requested };
  Q_ENUM(Label)

  static constexpr int maxTextLength = 500;

  // Starts loading the options at once.
  SuggestCourseSheetState(OptionsLoader optionsLoader, Sender sender, QObject* parent = nullptr);

  bool loading() const { return !options_.has_value(); }
  QVariantList rows() const;
  QString text() const { return text_; }
  // Keeps at most `maxTextLength` characters; further input is refused.
  void setText(const QString& text);
  const QStringList& selected() const { return selected_; }
  bool canSend() const;
  bool sending() const { return sending_; }
  bool done() const { return done_; }
  QString error() const { return error_.value_or(QString()); }
  bool closed() const { return closed_; }

  // Ticks or unticks the subject at `index` of the rows; locked rows do not change.
  Q_INVOKABLE void toggle(int index);
  // Sends when `canSend` holds and nothing is on its way; completes when the answer is handled.
  QCoro::Task<void> send();
  Q_INVOKABLE void onSend();
  // The sheet went: answers still on their way change nothing.
  void close() { closed_ = true; }

 signals:
  void changed();

 private:
  QCoro::Task<void> loadOptions();

  OptionsLoader loadOptions_;
  Sender send_;
  std::optional<QList<SuggestionSubject>> options_;
  QStringList selected_;
  QString text_;
  bool sending_ = false;
  bool done_ = false;
  std::optional<QString> error_;
  bool closed_ = false;
};

}  // namespace velmora
