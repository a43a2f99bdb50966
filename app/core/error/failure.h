#pragma once

#include <QString>

#include <typeinfo>
#include <utility>

namespace velmora {

// Why an operation failed, with the text shown to the student. Failures compare by kind and
// message.
class Failure {
 public:
  virtual ~Failure() = default;
  const QString& message() const { return message_; }
  bool operator==(const Failure& other) const { return typeid(*this) == typeid(other) && message_ == other.message_; }

 protected:
  explicit Failure(QString message) : message_(std::move(message)) {}
  Failure(const Failure&) = default;
  Failure(Failure&&) = default;
  Failure& operator=(const Failure&) = default;
  Failure& operator=(Failure&&) = default;

 private:
  QString message_;
};

// The one kind of failure: anything that went wrong on the way to or from the server, or while
// reading its answer.
class ServerFailure final : public Failure {
 public:
  explicit ServerFailure(QString message) : Failure(std::move(message)) {}
};

}  // namespace velmora
