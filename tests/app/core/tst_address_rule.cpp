// The one rule for addresses that came from the server or the website.
#include "app/core/security/address_rule.h"

#include <QtTest>

using namespace velmora;

namespace tst_address_rule {

class TestAddressRule : public QObject {
  Q_OBJECT

 private slots:
  // The rows are judged against the origins listed in addresses(). Https passes for any host,
  // while http passes only when both host and port equal those of a configured http origin.
  void addresses_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://cdn.example/a.png" << true;
    QTest::newRow("https, upper-case scheme") << "HTTPS://cdn.example/a.png" << true;
    QTest::newRow("https with a port and query") << "https://cdn.example:8443/a.png?s=1" << true;
    QTest::newRow("http elsewhere") << "http://cdn.example/a.png" << false;
    QTest::newRow("http to the configured API") << "http://api.velmora.test:8080/uploads/a.png" << true;
    QTest::newRow("http to the configured API, host in capitals") << "http://API.Velmora.test:8080/a.png" << true;
    // Without a written port http means 80, and the origin has 8080, so the same host is still
    // refused.
    QTest::newRow("http to the configured API's host, another port") << "http://api.velmora.test/a.png" << false;
    // The origin is configured without a port, so it stands for port 80; this row and the next
    // must give the same answer.
    QTest::newRow("http to the configured website, port left out") << "http://www.velmora.test/a" << true;
    QTest::newRow("http to the configured website, its port written") << "http://www.velmora.test:80/a" << true;
    QTest::newRow("http to the configured website's host, another port") << "http://www.velmora.test:81/a" << false;
    // The host ends in "api.velmora.test", so a rule that compared only the end of the name would
    // let it through.
    QTest::newRow("http to a host that ends like an origin's") << "http://evil-api.velmora.test:8080/a" << false;
    QTest::newRow("http to the configured loopback origin") << "http://127.0.0.1:8787/uploads/files/a.png" << true;
    QTest::newRow("http to another loopback port") << "http://127.0.0.1:631/printers" << false;
    QTest::newRow("http to loopback, no port") << "http://127.0.0.1/a.png" << false;
    QTest::newRow("http to localhost") << "http://localhost:8787/a.png" << false;
    QTest::newRow("http to loopback v6") << "http://[::1]:8787/a.png" << false;
    // An https origin in the list does not open its host to plain http; the scheme counts as part
    // of the origin.
    QTest::newRow("http to the https origin's host") << "http://secure.velmora.test/a.png" << false;
    QTest::newRow("https to the configured loopback origin") << "https://127.0.0.1:8787/a.png" << true;
    QTest::newRow("http to another address") << "http://10.0.0.1/a.png" << false;
    QTest::newRow("user info") << "https://user@cdn.example/a.png" << false;
    QTest::newRow("file address") << "file:///etc/passwd" << false;
    QTest::newRow("file address, upper case") << "FILE:///etc/passwd" << false;
    QTest::newRow("file address with a host") << "file://localhost/etc/passwd" << false;
    QTest::newRow("absolute path") << "/home/a/p.jpg" << false;
    QTest::newRow("relative path") << "images/a.png" << false;
    QTest::newRow("app asset name") << "assets/images/avatar_support_team.png" << false;
    QTest::newRow("resource") << "qrc:/assets/images/a.png" << false;
    QTest::newRow("resource, short form") << ":/assets/images/a.png" << false;
    QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("ftp") << "ftp://cdn.example/a.png" << false;
    QTest::newRow("scheme-relative") << "//cdn.example/a.png" << false;
    QTest::newRow("bare https") << "https://" << false;
    QTest::newRow("bare http") << "http:" << false;
    QTest::newRow("empty") << "" << false;
  }
  void addresses() {
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    // The last entry is no origin at all; it must neither break the building of the rule nor make
    // any of the refused rows pass.
    const AddressRule rule({"http://api.velmora.test:8080", "http://www.velmora.test", "http://127.0.0.1:8787",
                            "https://secure.velmora.test", "", "not an origin"});
    const QUrl url = rule.check(address);
    // An empty URL is how check() refuses an address, so the test for emptiness has to agree with
    // the row.
    QCOMPARE(!url.isEmpty(), allowed);
    if (allowed) QCOMPARE(url.scheme().left(4), QString("http"));
  }

  // The rule of the run starts strict and takes the configured origins once they are known.
  void ruleOfTheRun() {
    // The current rule is shared by the whole process, so a copy is taken here and put back at the
    // end for whatever runs later.
    const AddressRule before = AddressRule::current();
    QVERIFY(AddressRule::current().check("http://api.velmora.test/a.png").isEmpty());
    QVERIFY(AddressRule::current().check("http://127.0.0.1:8787/a.png").isEmpty());
    AddressRule::setCurrent(AddressRule({"http://api.velmora.test"}));
    QVERIFY(!AddressRule::current().check("http://api.velmora.test/a.png").isEmpty());
    AddressRule::setCurrent(before);
  }
};

QTEST_GUILESS_MAIN(TestAddressRule)

}  // namespace tst_address_rule

#include "tst_address_rule.moc"
