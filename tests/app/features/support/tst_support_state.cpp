// The support state holders and pages over fake use cases: the inbox with its cache, sending and
// the failed send, the attach flow, the wide selection, and the picture and avatar rules and the
// message list the chat screen draws.
#include "app/core/error/exceptions.h"
#include "app/core/media/image_uploader.h"
#include "app/core/media/picture_picker_sheet.h"
#include "app/core/media/remote_pictures.h"
#include "app/core/security/address_rule.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/support/presentation/chat_message_model.h"
#include "app/features/support/presentation/support_page.h"
#include "app/features/support/presentation/support_pictures.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/settle.h"
#include "tests/fakes/test_support.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace velmora;

namespace tst_support_state {

namespace {

class FakeGetThreads : public GetThreads {
 public:
  FakeGetThreads() : GetThreads(nullptr) {}
  test::Programmed<QList<SupportThread>> p{Ok{QList<SupportThread>{}}, nullptr};
  int calls = 0;
  QCoro::Task<Result<QList<SupportThread>>> call(NoParams) override {
    ++calls;
    return p.respond();
  }
};

// Keeps the id of each load in order, so the tests can tell the first load of a chat from the
// reload after a send.
class FakeGetChat : public GetChat {
 public:
  FakeGetChat() : GetChat(nullptr) {}
  test::Programmed<TicketChat> p{Ok{TicketChat{}}, nullptr};
  QStringList ids;
  QCoro::Task<Result<TicketChat>> call(QString id) override {
    ids << id;
    return p.respond();
  }
};

// Records the parameters before answering, so a refused or held send is counted too.
class FakeSendMessage : public SendMessage {
 public:
  FakeSendMessage() : SendMessage(nullptr) {}
  test::Programmed<ChatMessage> p{Ok{ChatMessage{}}, nullptr};
  QList<SendMessageParams> sent;
  QCoro::Task<Result<ChatMessage>> call(SendMessageParams params) override {
    sent << params;
    return p.respond();
  }
};

// It is a QObject only for the released() signal that a held upload waits on.
class FakeUploader : public QObject, public ImageUploader {
  Q_OBJECT
 public:
  std::optional<QString> url;
  QString failure;
  bool held = false;
  int calls = 0;
  // held must be false before the signal goes out, because the waiting loop tests it again on
  // waking and would otherwise go back to sleep. The drain then lets the upload and its caller run
  // on.
  void release() {
    held = false;
    emit released();
    test::drainEvents();
  }
  // There are three outcomes: a non-empty failure throws, a set url is returned, and an unset url
  // comes back as nullopt, which stands for nothing picked.
  QCoro::Task<std::optional<QString>> pickAndUpload(UploadPurpose purpose, PictureSource) override {
    ++calls;
    QPointer<FakeUploader> self(this);
    Q_ASSERT(purpose == UploadPurpose::chat);
    while (self && self->held) co_await qCoro(this, &FakeUploader::released);
    if (!failure.isEmpty()) throw Exception(failure);
    std::optional<QString> copy = url;  // a member handed to co_return would be moved out
    co_return copy;
  }
 signals:
  void released();
};

// Sheets complete when shown; `choose` picks in the picture sheet first (or leaves it dismissed).
class ChoosingPageContext : public test::FakePageContext {
 public:
  std::optional<int> choose;
  QCoro::Task<void> showSheet(SheetRequest sheet, QObject* owner) override {
    // The sheet's properties have to be read here, before the request is moved into the base call.
    // A sheet that is no picture picker gives a null pointer and passes through untouched.
    if (choose)
      if (auto* picker = sheet.properties.value("sheet").value<PicturePickerSheet*>()) picker->choose(*choose);
    return test::FakePageContext::showSheet(std::move(sheet), owner);
  }
};

// The same id gives an equal thread, so whole lists can be compared by value.
SupportThread threadOf(const QString& id) { return {id, "Team " + id, "", "", false, false, std::nullopt}; }
// The text follows from the id, so message("1", ...) reads "Text 1". It has no picture and no
// attachments until a test adds them.
ChatMessage message(const QString& id, const QString& time, bool fromMe = true) {
  return {id, "Text " + id, time, fromMe, false, {}};
}

struct ChatRig {
  std::shared_ptr<FakeGetChat> getChat = std::make_shared<FakeGetChat>();
  std::shared_ptr<FakeSendMessage> send = std::make_shared<FakeSendMessage>();
  std::shared_ptr<FakeUploader> uploader = std::make_shared<FakeUploader>();
  ChoosingPageContext pages;

  std::unique_ptr<ChatPage> page(const QString& id = "t1", bool embedded = false) {
    ChatPage::Deps deps{std::make_shared<ChatCubit>(getChat, send), uploader, false};
    auto made = std::make_unique<ChatPage>(pages, std::move(deps), id, embedded);
    // Making the page starts its first load. Draining lets it finish, so callers find one recorded
    // id, unless they held the answer beforehand.
    test::drainEvents();
    return made;
  }
};

}  // namespace

class TestSupportState : public QObject {
  Q_OBJECT

 private slots:
  // The stand-in's API origin, the one place plain http may reach.
  void initTestCase() { AddressRule::setCurrent(AddressRule({"http://127.0.0.1:8787"})); }

  void theInboxStartsFromTheCacheAndKeepsItOnFailure() {
    ViewCache cache;
    auto use = std::make_shared<FakeGetThreads>();
    use->p.answer = Ok{QList<SupportThread>{threadOf("a")}};
    {
      // The inner scope destroys the first cubit, so whatever the second one shows before loading
      // can only have come from the cache.
      SupportCubit first(use, cache);
      QVERIFY(first.state().isLoading());
      test::settle(first.load());
      QVERIFY(first.state().hasData());
    }
    QVERIFY(cache.find<QList<SupportThread>>("support"));

    // A revisit shows the cached list at once and refreshes in place; a failure keeps it.
    SupportCubit again(use, cache);
    // This is checked before load() is called, so it proves the constructor itself reads the
    // cache.
    QCOMPARE(*again.state().data(), QList<SupportThread>{threadOf("a")});
    use->p.answer = Err{ServerFailure("Offline.")};
    // Without the hold the load would finish during the drain, and the refreshing state could not
    // be seen.
    use->p.hold();
    auto loading = again.load();
    test::drainEvents();
    QVERIFY(again.state().refreshing());
    use->p.gate->open();
    test::settle(std::move(loading));
    QVERIFY(again.state().hasData());
    QVERIFY(!again.state().refreshing());

    // An empty list shows the empty view and leaves the cached list alone.
    use->p.gate.reset();
    use->p.answer = Ok{QList<SupportThread>{}};
    test::settle(again.load());
    QVERIFY(again.state().isEmpty());
    // The screen went empty, yet the cache still holds thread "a", so a later visit would start
    // from that list.
    QCOMPARE(*cache.find<QList<SupportThread>>("support"), QList<SupportThread>{threadOf("a")});

    // Without a list, a failure shows its message.
    ViewCache fresh;
    // The cache is new, so this cubit has no list to fall back on and the failure has to become
    // its state.
    SupportCubit cold(use, fresh);
    use->p.answer = Err{ServerFailure("Offline.")};
    test::settle(cold.load());
    QCOMPARE(cold.state().message(), QString("Offline."));
  }

  void sendTrimsSkipsBlankAndReloads() {
    ChatRig rig;
    auto page = rig.page();
    QCOMPARE(rig.getChat->ids, QStringList{"t1"});
    ChatCubit* cubit = page->cubit();
    // Spaces, tabs and line breaks alone all count as blank, as does no text at all.
    for (const char* blank : {"", "   ", "\n\t "}) {
      const auto s = test::settle(cubit->send(blank));
      QVERIFY(!s.value->has_value());
    }
    QVERIFY(rig.send->sent.isEmpty());
    test::settle(cubit->send("  my  problem \n"));
    QCOMPARE(rig.send->sent.size(), 1);
    // Only the ends are trimmed: the two spaces inside "my  problem" are the student's own and
    // stay.
    QCOMPARE(rig.send->sent[0], (SendMessageParams{"t1", "my  problem", {}}));
    // The first id is the load on opening and the second the reload after the real send. The three
    // blank sends added none.
    QCOMPARE(rig.getChat->ids, (QStringList{"t1", "t1"}));
  }

  void aFailedSendGivesTheTextBackAndSaysWhy() {
    ChatRig rig;
    auto page = rig.page();
    rig.send->p.answer = Err{ServerFailure("Messages are closed.")};
    rig.send->p.hold();
    page->setComposerText(" help ");
    // The composer's text is passed untrimmed, so the page can put back exactly what was typed.
    auto sending = page->sendText(page->composerText());
    test::drainEvents();
    QCOMPARE(page->composerText(), QString());  // cleared before the answer
    rig.send->p.gate->open();
    test::settle(std::move(sending));
    // The spaces on both sides are back, which shows the original text is restored and not the
    // trimmed text that was sent.
    QCOMPARE(page->composerText(), QString(" help "));
    // The refusal stands beside the composer, not in a snack bar over it, until the text changes.
    QCOMPARE(page->sendError(), QString("Messages are closed."));
    QVERIFY(rig.pages.snacks.isEmpty());
    // One load came from opening the chat and one followed the refused send.
    QCOMPARE(rig.getChat->ids.size(), 2);  // reloaded all the same
    page->setComposerText(" help!");
    QCOMPARE(page->sendError(), QString());

    // Text typed meanwhile is not overwritten.
    rig.send->p.hold();
    // The answer is still the refusal set above, so this send fails as well. This time the
    // composer holds "new" when the refusal arrives, and " help!" must not replace it.
    auto again = page->sendText(page->composerText());
    test::drainEvents();
    page->setComposerText("new");
    rig.send->p.gate->open();
    test::settle(std::move(again));
    QCOMPARE(page->composerText(), QString("new"));

    // A send that succeeds leaves the composer empty and shows nothing.
    rig.send->p.gate.reset();
    rig.send->p.answer = Ok{message("m1", "10:42 AM")};
    rig.pages.snacks.clear();
    page->setComposerText("ok");
    test::settle(page->sendText("ok"));
    QCOMPARE(page->composerText(), QString());
    QCOMPARE(page->sendError(), QString());
    QVERIFY(rig.pages.snacks.isEmpty());
  }

  // The thread's row shows its last message, so the list is read again after a send: on return
  // from the chat's own route, and at each send that goes through in the wide split view.
  void theThreadListFollowsSends() {
    ChatRig rig;
    auto threads = std::make_shared<FakeGetThreads>();
    threads->p.answer = Ok{QList<SupportThread>{threadOf("a")}};
    ViewCache cache;
    // The factory gives up its hold on each chat with release(), since the page expects a bare
    // pointer. The lambda refers to the rig, which therefore has to outlive the page.
    SupportPage page(rig.pages, std::make_shared<SupportCubit>(threads, cache),
                     [&](const QString& id) { return rig.page(id, true).release(); });
    test::drainEvents();
    QCOMPARE(threads->calls, 1);
    page.onOpen("a", false);  // the fake's push returns at once, as after a pop
    test::drainEvents();
    // One read came from opening the list and one from returning from the chat's route.
    QCOMPARE(threads->calls, 2);

    page.onOpen("a", true);
    test::settle(page.chat()->sendText("hello"));
    test::drainEvents();
    // Selecting the thread and sending in it add one read between them, so the selection alone
    // causes none.
    QCOMPARE(threads->calls, 3);
    rig.send->p.answer = Err{ServerFailure("That message is too long.")};
    test::settle(page.chat()->sendText("hello again"));
    test::drainEvents();
    // A refused send leaves the thread's last message as it was, so the list is not read again,
    // although the chat itself is.
    QCOMPARE(threads->calls, 3);
  }

  void attachingAPicture() {
    ChatRig rig;
    auto page = rig.page();
    // No choice is set yet, so the sheet closes without one and the uploader is never reached.
    test::settle(page->attach());  // the sheet dismissed
    QCOMPARE(rig.uploader->calls, 0);

    rig.pages.choose = PicturePickerSheet::Library;
    rig.uploader->url = "http://127.0.0.1:8787/uploads/files/chat-1.png";
    // Holding the upload keeps the first attach in flight, which is the only time busy() and the
    // second tap can be checked.
    rig.uploader->held = true;
    page->setComposerText("see");
    auto attaching = page->attach();
    test::drainEvents();
    QVERIFY(page->busy());
    // This settles while the first upload is still held, so the second attach must return by
    // itself and not queue behind the first.
    test::settle(page->attach());  // a second tap during the upload does nothing
    QCOMPARE(rig.uploader->calls, 1);
    page->setComposerText("see this");  // typed on during the upload
    rig.uploader->release();
    test::settle(std::move(attaching));
    QVERIFY(!page->busy());
    QCOMPARE(rig.send->sent.size(), 1);
    // The message takes the composer's text as it stands when the upload ends: "see" was there at
    // the tap, "see this" is what goes out.
    QCOMPARE(rig.send->sent[0],
             (SendMessageParams{"t1", "see this", {"http://127.0.0.1:8787/uploads/files/chat-1.png"}}));
    QCOMPARE(page->composerText(), QString());

    // Nothing picked: nothing sent, the text stays.
    rig.uploader->url.reset();
    page->setComposerText("kept");
    test::settle(page->attach());
    // The one send is still the earlier one with the picture.
    QCOMPARE(rig.send->sent.size(), 1);
    QCOMPARE(page->composerText(), QString("kept"));

    // An upload failure says why and keeps the text; so does a refused send.
    rig.uploader->failure = "Pictures must be smaller than 5 MB.";
    test::settle(page->attach());
    // The prefix comes from the thrown exception's own text. The refused send further down arrives
    // as a failure and shows its message bare.
    QCOMPARE(rig.pages.snacks.last(), QString("Exception: Pictures must be smaller than 5 MB."));
    rig.uploader->failure.clear();
    rig.uploader->url = "https://img.test/p.png";
    rig.send->p.answer = Err{ServerFailure("Too many pictures.")};
    test::settle(page->attach());
    // A refusal that follows an upload is told in a snack bar, unlike one from sendText(), which
    // stands beside the composer.
    QCOMPARE(rig.pages.snacks.last(), QString("Too many pictures."));
    QCOMPARE(page->composerText(), QString("kept"));
    QVERIFY(!page->busy());
  }

  void closingTheChatBeforeItsAnswerLeavesNothing() {
    ChatRig rig;
    rig.getChat->p.hold();
    auto page = rig.page();
    page.reset();
    rig.getChat->p.gate->open();
    test::drainEvents();
    QVERIFY(rig.pages.snacks.isEmpty());
  }

  void wideSelectionMakesAFreshChatPerThread() {
    ChatRig rig;
    auto threads = std::make_shared<FakeGetThreads>();
    threads->p.answer = Ok{QList<SupportThread>{threadOf("a"), threadOf("b")}};
    ViewCache cache;
    QStringList built;
    // The ids are noted as chats are built, which shows both how many were made and when.
    SupportPage page(rig.pages, std::make_shared<SupportCubit>(threads, cache), [&](const QString& id) {
      built << id;
      return rig.page(id, true).release();
    });
    test::drainEvents();
    QCOMPARE(page.look(), SupportPage::Data);
    QCOMPARE(page.threads().size(), 2);

    page.onOpen("a", false);  // narrow: the chat's own route
    QCOMPARE(rig.pages.pushed, QStringList{"/support/payment-chat"});
    // The route is the same for every thread, so the id travels beside it as the extra value.
    QCOMPARE(rig.pages.pushedExtras[0].toString(), QString("a"));
    QVERIFY(!page.chat());

    page.onOpen("a", true);
    QVERIFY(page.chat());
    QVERIFY(!page.chat()->showBack());
    // This draft is there to be lost: if the chat were reused for "b", the text would still be in
    // the composer below.
    page.chat()->setComposerText("typed for a");
    page.onOpen("b", true);
    QCOMPARE(page.selectedId(), QString("b"));
    QCOMPARE(page.chat()->threadId(), QString("b"));
    QCOMPARE(page.chat()->composerText(), QString());
    // The narrow open built no chat here, and each wide selection built exactly one.
    QCOMPARE(built, (QStringList{"a", "b"}));
    QCOMPARE(rig.pages.pushed.size(), 1);  // selecting does not navigate
  }

  void pictureSources_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("source");
    const QString none;
    // The expected source is worked out by the same helper the pages use, so the rows test which
    // links are let through and not how the resulting address is spelled.
    const auto remote = [](const char* address) { return RemotePictures::url(QUrl(address)).toString(); };
    QTest::newRow("absolute path") << "/etc/passwd" << none;
    QTest::newRow("file url") << "file:///x" << none;
    QTest::newRow("file url of a picture") << "file:///home/a/p.png" << none;
    QTest::newRow("http elsewhere") << "http://img.test/p.png" << none;
    QTest::newRow("bare http") << "http://" << none;
    QTest::newRow("https") << "https://img.test/p.png" << remote("https://img.test/p.png");
    // The scheme alone is not enough: with no host there is nothing to fetch, so the link is
    // refused.
    QTest::newRow("bare https") << "https://" << none;
    QTest::newRow("stand-in uploads") << "http://127.0.0.1:8787/uploads/files/chat-1.png"
                                      << remote("http://127.0.0.1:8787/uploads/files/chat-1.png");
    QTest::newRow("another port of this machine") << "http://127.0.0.1:631/p.png" << none;
    QTest::newRow("asset") << "assets/images/chat_screenshot.png" << none;
    QTest::newRow("asset climbing out") << "assets/../secret.png" << none;
    // The app's own picture is refused as a link too. The message list reaches it another way, for
    // a picture message without attachments.
    QTest::newRow("qrc") << "qrc:/assets/images/chat_screenshot.png" << none;
    QTest::newRow("empty") << "" << none;
  }
  void pictureSources() {
    QFETCH(QString, link);
    QFETCH(QString, source);
    QCOMPARE(support_pictures::sourceOf(link), source);
  }

  void teamAvatars_data() {
    QTest::addColumn<QString>("team");
    QTest::addColumn<int>("picture");  // 0 for the default
    // The name matches both the payments rule and the admin rule, 1 and 4, so the order of the
    // rules decides.
    QTest::newRow("payments admin: first rule wins") << "Payments Admin" << 1;
    // Letter case is ignored, and the word may stand anywhere in the name.
    QTest::newRow("instructor") << "Ask an INSTRUCTOR" << 2;
    QTest::newRow("technical") << "Technical team" << 3;
    QTest::newRow("tech is not technical") << "Tech support" << 0;
    QTest::newRow("admin") << "admin desk" << 4;
    QTest::newRow("none") << "Velmora Updates" << 0;
  }
  void teamAvatars() {
    QFETCH(QString, team);
    QFETCH(int, picture);
    // The number goes into the file name, so 3 expects avatar_notification_3.png, and 0 stands for
    // the support team's default picture.
    QCOMPARE(support_pictures::avatarFor(team), picture == 0
                                                    ? QString("assets/images/avatar_support_team.png")
                                                    : QString("assets/images/avatar_notification_%1.png").arg(picture));
  }

  void theMessageListShowsTimesPerRunAndGrowsInPlace() {
    // A picture this run uploaded shows from memory, whatever its address; others by the rule.
    auto picked = std::make_shared<PickedPictures>();
    picked->keepUploaded("http://127.0.0.1:8787/uploads/files/chat-1.png", "\x89PNG", "image/png");
    ChatMessageModel model(picked);
    // The tester watches the model throughout and fails the test if its rows and change signals
    // ever disagree.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ChatMessage picture = message("p", "10:43 AM");
    picture.text.clear();
    // A picture message with neither text nor attachments, the case that falls back to the app's
    // own screenshot.
    picture.hasImage = true;
    ChatMessage linked = message("l", "10:43 AM", false);
    linked.hasImage = true;
    linked.attachments = {"https://img.test/a.png", "file:///etc/passwd",
                          "http://127.0.0.1:8787/uploads/files/chat-1.png"};
    model.setMessages(
        {message("1", "10:42 AM"), message("2", "10:42 AM"), message("3", "10:42 AM", false), picture, linked});
    auto showsTime = [&](int row) { return model.data(model.index(row), ChatMessageModel::ShowTimeRole).toBool(); };
    // The time stands on the last message of each run with the same time. Rows 0 to 2 are all
    // 10:42, so only row 2 shows it. Row 2 is from the other side, so a change of sender does not
    // end a run.
    QCOMPARE((QList<bool>{showsTime(0), showsTime(1), showsTime(2), showsTime(3), showsTime(4)}),
             (QList<bool>{false, false, true, false, true}));
    QCOMPARE(model.data(model.index(3), ChatMessageModel::PicturesRole).toStringList(),
             QStringList{"qrc:/assets/images/chat_screenshot.png"});
    // The refused file address leaves an empty entry, so the pictures keep their places in the
    // list. The uploaded one comes back as its own bytes inside a data address, with nothing to
    // download.
    QCOMPARE(model.data(model.index(4), ChatMessageModel::PicturesRole).toStringList(),
             (QStringList{RemotePictures::url(QUrl("https://img.test/a.png")).toString(), "",
                          "data:image/png;base64,iVBORw=="}));

    // The same messages again change nothing; one more is inserted, not a reset.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    model.setMessages(model.messages());
    QList<ChatMessage> more = model.messages();
    more << message("6", "10:43 AM");
    model.setMessages(more);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(inserts.size(), 1);
    // Row 4 was the last 10:43 message until row 5 arrived with the same time, so the time moves
    // down one row even though row 4 itself did not change.
    QVERIFY(!showsTime(4));
    QVERIFY(showsTime(5));
    // This list does not continue the old one, so the model resets instead of inserting.
    model.setMessages({message("x", "09:00 AM")});
    QCOMPARE(resets.size(), 1);
  }

  void aVeryLongMessageShowsCutAndStaysWhole() {
    ChatMessageModel model(std::make_shared<PickedPictures>());
    ChatMessage longOne = message("1", "10:42 AM");
    longOne.text = QString(1'000'000, QChar('a'));
    model.setMessages({longOne});
    const QString shown = model.data(model.index(0), ChatMessageModel::TextRole).toString();
    // The cut keeps the first 10,000 characters and adds one ellipsis, 10,001 in all. Only the
    // text role is cut; the stored message keeps its million characters.
    QCOMPARE(shown, QString(10'000, QChar('a')) + QChar(0x2026));
    QCOMPARE(model.messages().first().text.size(), 1'000'000);
  }
};

// Nothing here opens a window, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestSupportState)

}  // namespace tst_support_state

#include "tst_support_state.moc"
