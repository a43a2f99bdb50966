#include "app/core/error/exceptions.h"

#include "app/core/network/api_exception.h"

namespace velmora {

const char* ThrownError::what() const noexcept {
  try {
    what_ = text().toStdString();
  } catch (...) {
    return "error";
  }
  return what_.c_str();
}

QString ArgumentError::text() const { return QString::fromUtf16(ApiException::genericMessage); }

ServerFailure failureOfThrown(const std::exception_ptr& error) {
  FailureKind kind = FailureKind::other;
  try {
    std::rethrow_exception(error);
  } catch (const ThrownError& e) {
    kind = e.kind();
  } catch (...) {
  }
  return ServerFailure(textOfThrown(error), kind);
}

QString textOfThrown(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const ThrownError& e) {
    return e.text();
  } catch (const QString& s) {
    return s;
  } catch (const std::string& s) {
    return QString::fromStdString(s);
  } catch (const char* s) {
    return QString::fromUtf8(s);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("Unknown error");
  }
}

}  // namespace velmora
