// Invite parsing, invite links, money texts and the language store.
#include "app/core/constants/app_constants.h"
#include "app/core/invite/invite_clipboard.h"
#include "app/core/payments/money.h"
#include "app/core/settings/app_language.h"
#include "app/core/settings/language_store.h"
#include "app/core/strings/app_strings.h"
#include "platform/services/preferences.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

// Checks small shared helpers: reading an invite name from text or the clipboard, building an
// invite link, formatting money, and listing and storing languages. Most are pure functions fed
// from data rows. The exceptions carry state: the clipboard belongs to the application, the
// current language is global to the process, and the language store writes through to a
// preferences file.
class TestSharedServices : public QObject {
  Q_OBJECT

 private slots:
  void parseInvite_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");  // "-" for none
    QTest::newRow("plain") << "velmora-invite:asha_21"
                           << "asha_21";
    // Surrounding white space is dropped and case is folded for the prefix and the name alike.
    QTest::newRow("capitals and spaces") << "  VELMORA-INVITE:Asha_21 \n"
                                         << "asha_21";
    QTest::newRow("two characters") << "velmora-invite:ab"
                                    << "-";
    QTest::newRow("hyphen") << "velmora-invite:as-ha"
                            << "-";
    // The limit counts the name without its prefix: 24 characters pass whole, while 25 reject the
    // invite instead of being cut to fit.
    QTest::newRow("25 characters") << "velmora-invite:" + QString(25, 'a') << "-";
    QTest::newRow("24 characters") << "velmora-invite:" + QString(24, 'a') << QString(24, 'a');
    QTest::newRow("no prefix") << "asha_21"
                               << "-";
    QTest::newRow("empty") << ""
                           << "-";
  }

  void parseInvite() {
    QFETCH(QString, text);
    QFETCH(QString, name);
    const auto got = InviteClipboard::parse(text);
    QCOMPARE(got.value_or("-"), name);
    QVERIFY(!InviteClipboard::parse(std::nullopt));
  }

  void readInviteFromTheClipboard() {
    QGuiApplication::clipboard()->setText("velmora-invite:ravi_k");
    QCOMPARE(InviteClipboard::read().value_or("-"), QString("ravi_k"));
    // A picture puts no text on the clipboard, so reading must give no invite, and not the name
    // copied just before.
    QImage picture(4, 4, QImage::Format_RGB32);
    QGuiApplication::clipboard()->setImage(picture);
    QVERIFY(!InviteClipboard::read());
    QGuiApplication::clipboard()->clear();
    QVERIFY(!InviteClipboard::read());
  }

  void inviteLink_data() {
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("link");
    QTest::newRow("empty name") << "https://velmora.app/"
                                << ""
                                << "https://velmora.app/";
    // All trailing slashes go before "/invite/" is added, so "//" does not end up inside the link.
    // With an empty name the origin comes back unchanged.
    QTest::newRow("trailing slashes") << "https://velmora.app//"
                                      << "asha_21"
                                      << "https://velmora.app/invite/asha_21";
    QTest::newRow("bare origin") << "https://velmora.app"
                                 << "asha"
                                 << "https://velmora.app/invite/asha";
    // The name is encoded as a single path segment: the slash in "../x" becomes %2F, so the name
    // cannot step out of "/invite/".
    QTest::newRow("slash kept in its segment") << "https://velmora.app"
                                               << "../x"
                                               << "https://velmora.app/invite/..%2Fx";
  }

  void inviteLink() {
    QFETCH(QString, origin);
    QFETCH(QString, name);
    QFETCH(QString, link);
    QCOMPARE(AppConstants::inviteLinkFor(origin, name), link);
  }

  void money_data() {
    QTest::addColumn<long long>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0LL << QString::fromUtf8("₹0");
    QTest::newRow("no grouping") << 1234567LL << QString::fromUtf8("₹1234567");
    QTest::newRow("negative") << -50LL << QString::fromUtf8("₹-50");
  }

  void money() {
    QFETCH(long long, amount);
    QFETCH(QString, text);
    QCOMPARE(Money::fmt(amount), text);
    // The text is the symbol followed by the plain number, which is why the minus sign of -50
    // comes after the symbol.
    QCOMPARE(Money::symbol() + Money::amount(amount), text);
  }

  void payLabelAndLanguagesFollowTheLanguageOfFirstUse() {
    // The language has to be set before the first call of AppLanguage::all() in this process,
    // because the labels are built once and kept. An earlier test that called it would freeze them
    // in another language.
    AppStrings::use("hi");
    const auto& all = AppLanguage::all();
    QCOMPARE(all.size(), 3);
    QCOMPARE(all[0].code, QString("en"));
    QCOMPARE(all[0].label, AppStrings::english());
    QCOMPARE(all[1].label, QString::fromUtf8("हिन्दी"));
    QCOMPARE(all[2].label, QString::fromUtf8("తెలుగు"));
    AppStrings::use("en");
    QVERIFY(AppLanguage::all()[0].label != QString("English"));  // frozen in Hindi
    QCOMPARE(Money::payLabel(), QString("Pay Now"));
  }

  void languageStore() {
    QTemporaryDir dir;
    platform::Preferences prefs(dir.filePath("p.ini"));
    LanguageStore store(&prefs);
    QCOMPARE(QCoro::waitFor(store.get()), QString("en"));
    QCoro::waitFor(store.set("xx"));
    // The store does not check codes against the language list: the unknown "xx" comes back as
    // written.
    QCOMPARE(QCoro::waitFor(store.get()), QString("xx"));
    QCoro::waitFor(store.set("te"));
    // A second store on the same preferences sees "te", so the value lives there and not in the
    // store object. Without preferences, reading falls back to "en".
    QCOMPARE(QCoro::waitFor(LanguageStore(&prefs).get()), QString("te"));
    QCOMPARE(QCoro::waitFor(LanguageStore(nullptr).get()), QString("en"));
  }
};

// The clipboard needs a GUI application object, which the guiless main does not create.
QTEST_MAIN(TestSharedServices)
#include "tst_shared_services.moc"
