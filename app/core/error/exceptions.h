#pragma once

#include "app/core/error/failure.h"

#include <QString>

#include <exception>
#include <string>

namespace velmora {

// Base of the errors the app throws itself. `text()` is what a failure shows the student when
// `guard` turns the error into a `ServerFailure`, so each kind decides its own wording.
class ThrownError : public std::exception {
 public:
  virtual QString text() const = 0;
  // What kind of failure `guard` makes of it.
  virtual FailureKind kind() const { return FailureKind::other; }
  const char* what() const noexcept override;

 private:
  mutable std::string what_;
};

// A plain exception raised with a text: "Exception: " and the text. Some screens strip that
// prefix before showing the message.
class Exception : public ThrownError {
 public:
  explicit Exception(QString message) : message_(std::move(message)) {}
  QString message() const { return message_; }
  QString text() const override { return QStringLiteral("Exception: ") + message_; }

 private:
  QString message_;
};

// Bytes or text that do not read as what they should be (bad UTF-8, bad JSON, a bad date).
class FormatException : public ThrownError {
 public:
  explicit FormatException(QString message) : message_(std::move(message)) {}
  QString message() const { return message_; }
  QString text() const override { return QStringLiteral("FormatException: ") + message_; }
  FailureKind kind() const override { return FailureKind::data; }

 private:
  QString message_;
};

// A JSON value of the wrong kind where a reader needs a particular one (a missing required member
// included). One malformed member fails the whole read.
class TypeError : public ThrownError {
 public:
  explicit TypeError(QString message) : message_(std::move(message)) {}
  QString text() const override { return message_; }
  FailureKind kind() const override { return FailureKind::data; }

 private:
  QString message_;
};

// A caller handed a value the operation refuses (an id that cannot be a path segment). The
// student is shown the generic failure text; the reason is for the code and its tests.
class ArgumentError : public ThrownError {
 public:
  explicit ArgumentError(QString message) : message_(std::move(message)) {}
  QString message() const { return QStringLiteral("Invalid argument(s): ") + message_; }
  QString text() const override;

 private:
  QString message_;
};

// The text form of whatever was thrown: `text()` for our own errors, the text itself for a thrown
// text, `what()` for any other standard exception.
QString textOfThrown(const std::exception_ptr& error);

// The failure `guard` makes of whatever was thrown: its text and its kind.
ServerFailure failureOfThrown(const std::exception_ptr& error);

}  // namespace velmora
