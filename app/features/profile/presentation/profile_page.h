#pragma once

#include "app/core/media/image_uploader.h"
#include "app/features/cart/domain/cart_use_cases.h"
#include "app/features/profile/presentation/cubit/profile_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace velmora {

class PageContext;

// The student's own page: header, details, progress card, the first payment, appearance,
// settings rows, sign-out and the version line; the hub for every profile sub-page. It also
// changes the avatar, shares the invitation and signs out.
class ProfilePage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString message READ message NOTIFY stateChanged FINAL)
  // `name`, `joined`, `semesterLabel`, `email`, `username`, `mudras` (decimal text) and `avatar`
  // (the address the header may show; "" for the default picture).
  Q_PROPERTY(QVariantMap profile READ profile NOTIFY stateChanged FINAL)
  // The first payment as a row (`day`, `month`, `id`, `amount`), or empty when there is none.
  Q_PROPERTY(QVariantMap firstPayment READ firstPayment NOTIFY paymentsChanged FINAL)
  Q_PROPERTY(QString version READ version NOTIFY versionChanged FINAL)
  Q_PROPERTY(bool photoBusy READ photoBusy NOTIFY photoBusyChanged FINAL)

 public:
  enum Look { Loading, Content, Failure };
  Q_ENUM(Look)

  struct Deps {
    std::shared_ptr<ProfileCubit> cubit;
    std::shared_ptr<GetPaymentHistory> paymentHistory;
    std::shared_ptr<ImageUploader> uploader;
    bool cameraOffered = false;
    // The version, and the build number ("" for none).
    std::function<std::pair<QString, QString>()> versionInfo;
    // Hands the invitation to the share layer.
    std::function<void(const QString& text, const QString& subject)> share;
    QString websiteOrigin;
    // What this run uploaded: the student's own new picture shows from memory.
    std::shared_ptr<PickedPictures> picked;
  };

  ProfilePage(PageContext& pages, Deps deps, QObject* parent = nullptr);
  ~ProfilePage() override;

  ProfileCubit* cubit() const { return d_.cubit.get(); }
  Look look() const;
  QString message() const { return d_.cubit->state().message(); }
  QVariantMap profile() const;
  QVariantMap firstPayment() const;
  QString version() const { return version_; }
  bool photoBusy() const { return photoBusy_; }
  const QList<PaymentRecord>& payments() const { return payments_; }

  // The avatar address the header may show: the picture the student uploaded in this run, from
  // memory, or the server's address as the app's address rule lets it through; "" for anything
  // else (a server string never names a local file).
  QString shownAvatar(const QString& image) const;
  // The invitation: the intro, the username line when there is a username, and the invite link,
  // one empty line apart.
  QString inviteText() const;

  Q_INVOKABLE void onRetry();
  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onNotificationSettings();
  Q_INVOKABLE void onTerms();
  Q_INVOKABLE void onPrivacy();
  Q_INVOKABLE void onMyData();
  Q_INVOKABLE void onPassword();
  Q_INVOKABLE void onPhoto();
  Q_INVOKABLE void onInvite();
  Q_INVOKABLE void onLanguage();
  Q_INVOKABLE void onEdit();
  Q_INVOKABLE void onProgress();
  Q_INVOKABLE void onPaymentHistory();
  Q_INVOKABLE void onMudras();
  Q_INVOKABLE void onSignOut();
  Q_INVOKABLE void onOpenPayment();
  Q_INVOKABLE void onTheme(const QString& mode);

  // The running flows, for callers that wait for them.
  QCoro::Task<void> changePhoto();
  QCoro::Task<void> signOut();
  QCoro::Task<void> edit();

 signals:
  void stateChanged();
  void paymentsChanged();
  void versionChanged();
  void photoBusyChanged();

 private:
  QCoro::Task<void> loadPayments();
  void setPhotoBusy(bool busy);

  PageContext& pages_;
  Deps d_;
  QList<PaymentRecord> payments_;
  QString version_;
  bool photoBusy_ = false;
};

}  // namespace velmora
