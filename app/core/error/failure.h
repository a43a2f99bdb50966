#pragma once

#include <QString>

#include <typeinfo>
#include <utility>

namespace velmora {

// What went wrong, for code that reacts to it (a cancelled sign-in shows nothing, say); the
// student is shown the message, never the kind.
enum class FailureKind {
  // Anything not told apart below.
  other,
  // The server could not be reached, or did not answer in time.
  network,
  // The student cancelled (a sign-in's browser page, say).
  cancelled,
  // The server answered with an error.
  server,
  // An answer or a value that does not read as it should.
  data,
};

// Why an operation failed, with the text shown to the student. Failures compare by class and
// message: the kind only tells code how to react.
class Failure {
 public:
  virtual ~Failure() = default;
  const QString& message() const { return message_; }
  FailureKind kind() const { return kind_; }
  bool operator==(const Failure& other) const { return typeid(*this) == typeid(other) && message_ == other.message_; }

 protected:
  explicit Failure(QString message, FailureKind kind = FailureKind::other)
      : message_(std::move(message)), kind_(kind) {}
  Failure(const Failure&) = default;
  Failure(Failure&&) = default;
  Failure& operator=(const Failure&) = default;
  Failure& operator=(Failure&&) = default;

 private:
  QString message_;
  FailureKind kind_;
};

// The one kind of failure: anything that went wrong on the way to or from the server, or while
// reading its answer.
class ServerFailure final : public Failure {
 public:
  explicit ServerFailure(QString message, FailureKind kind = FailureKind::other) : Failure(std::move(message), kind) {}
};

}  // namespace velmora
