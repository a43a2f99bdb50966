// The support screens in QML over their real pages and state holders with fake use cases: the
// thread list (narrow, with the announcement and ticket marks), the chat with its runs of bubbles,
// pictures and composer, the wide split view with its note and a chat per selection, and the
// empty and failure views. Any QML warning fails.
#include "app/core/media/image_uploader.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_colors.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/support/presentation/support_page.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;
using test::findItem;

namespace tst_support_view {

namespace {

class FakeGetThreads : public GetThreads {
 public:
  FakeGetThreads() : GetThreads(nullptr) {}
  test::Programmed<QList<SupportThread>> p{Ok{QList<SupportThread>{}}, nullptr};
  QCoro::Task<Result<QList<SupportThread>>> call(NoParams) override { return p.respond(); }
};

// The id is ignored, so each thread opens the same conversation. Tests tell threads apart by the
// page's selected id and composer.
class FakeGetChat : public GetChat {
 public:
  FakeGetChat() : GetChat(nullptr) {}
  test::Programmed<TicketChat> p{Ok{TicketChat{}}, nullptr};
  QCoro::Task<Result<TicketChat>> call(QString) override { return p.respond(); }
};

class FakeSendMessage : public SendMessage {
 public:
  FakeSendMessage() : SendMessage(nullptr) {}
  QStringList texts;
  QString refusal;  // the server's answer when not empty
  // The text is noted before the refusal, so a refused send is recorded as well.
  QCoro::Task<Result<ChatMessage>> call(SendMessageParams params) override {
    texts << params.text;
    if (!refusal.isEmpty()) co_return Err{ServerFailure(refusal)};
    co_return Ok{ChatMessage{}};
  }
};

// A property the item lacks gives an invalid colour and no error, so the name has to match the
// QML.
QColor colourOf(QQuickItem* item, const char* property = "color") { return item->property(property).value<QColor>(); }

// Behaves as if the student picked nothing, so an attach never leads to a send here.
class NoUploader : public ImageUploader {
 public:
  QCoro::Task<std::optional<QString>> pickAndUpload(UploadPurpose, PictureSource) override { co_return std::nullopt; }
};

// Three messages share 10:42 from both sides and the last stands alone at 10:43, which gives the
// bubbles more than one run. The status, the team and "Thanks!" are looked up by their text in the
// tests.
TicketChat demoChat() {
  // It has no text and no attachment, so the chat draws the app's own screenshot and the tests
  // need no network.
  ChatMessage picture{"m3", "", "10:42 AM", true, true, {}};
  return {"Charged twice",
          "Ravi",
          "In progress",
          "Payments Admin",
          "Payments and refunds",
          {{"m1", "I was charged twice.", "10:42 AM", true, false, {}},
           picture,
           {"m4", "We are refunding it.", "10:42 AM", false, false, {}},
           {"m5", "Thanks!", "10:43 AM", true, false, {}}},
          "",
          ""};
}

}  // namespace

class TestSupportView : public QObject {
  Q_OBJECT

  std::shared_ptr<FakeGetThreads> threads_;
  std::shared_ptr<FakeGetChat> chat_;
  std::shared_ptr<FakeSendMessage> send_;
  // Held by pointer so that init() can replace it; a list cached by one test would otherwise show
  // at once in the next.
  std::unique_ptr<ViewCache> cache_;
  test::ScreenHost host_;
  std::unique_ptr<QObject> page_;
  test::FakePageContext pages_;

  // A missing item and a hidden one both give false, so a negative check passes for either.
  // Without a start item the search covers the screen's root.
  bool shown(const char* name, QQuickItem* from = nullptr) {
    QQuickItem* item = findItem(from ? from : host_.root(), name);
    return item && test::isShown(item);
  }
  // The caller takes over the bare pointer: load() keeps it for a chat on its own, and the support
  // page receives it in the split view.
  ChatPage* newChat(const QString& id, bool embedded) {
    ChatPage::Deps deps{std::make_shared<ChatCubit>(chat_, send_), std::make_shared<NoUploader>(), false};
    return new ChatPage(pages_, std::move(deps), id, embedded);
  }
  void load(const char* screen, QObject* page, QSize size) {
    // Setting the new page deletes the one before, so a screen still bound to the old page must be
    // closed first.
    page_.reset(page);
    host_.show("Velmora.Support", screen, size, page);
  }
  // The returned pointer is only for looking: page_ owns the page, and it is gone after cleanup().
  SupportPage* showInbox(QSize size) {
    auto* page = new SupportPage(pages_, std::make_shared<SupportCubit>(threads_, *cache_),
                                 [this](const QString& id) { return newChat(id, true); });
    load("SupportScreen", page, size);
    return page;
  }
 private slots:
  void initTestCase() { test::prepareViewTest(); }
  void init() {
    // The tests compare visible text, so the language is fixed before any screen is built.
    AppStrings::use("en");
    threads_ = std::make_shared<FakeGetThreads>();
    chat_ = std::make_shared<FakeGetChat>();
    send_ = std::make_shared<FakeSendMessage>();
    cache_ = std::make_unique<ViewCache>();
    // Clears the routes and snack bars recorded by the test before.
    pages_ = {};
  }
  void cleanup() {
    // The screen reads its values from the page, so it has to go first; otherwise its bindings
    // would be left without their object.
    host_.close();
    page_.reset();
  }

  void theListOnANarrowWindow() {
    test::WarningGuard guard;
    threads_->p.answer = Ok{QList<SupportThread>{
        {"payments", "Payments Admin", "Refunded.", "11:05 AM", true, true, QString("Charged twice")},
        {"tech", "Tech Support", "", "", false, false, std::nullopt}}};
    SupportPage* page = showInbox(QSize(480, 800));
    // The thread list arrives through the event loop, so the first look has to wait. The checks
    // after it can then read the screen directly.
    QTRY_VERIFY(shown("supportThread_tech"));
    QVERIFY(shown("wordmark"));
    QQuickItem* tech = host_.find("supportThread_tech");
    QCOMPARE(test::accessibleName(tech), QString("Tech Support"));
    QVERIFY(!shown("supportSelectNote"));
    // On a narrow window a tap pushes the chat's route with the thread's id and builds no chat
    // inside the page.
    host_.click(tech);
    QCOMPARE(pages_.pushed, QStringList{"/support/payment-chat"});
    QCOMPARE(pages_.pushedExtras[0].toString(), QString("tech"));
    QVERIFY(!page->chat());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void emptyAndFailure() {
    test::WarningGuard guard;
    showInbox(QSize(480, 800));
    QTRY_VERIFY(shown("supportEmpty"));
    // Called by hand to take down the first screen before the second is shown. It runs again after
    // the test, so it has to bear being called twice.
    cleanup();
    // The cache is the one from the first half, but an empty list is not stored in it, so the
    // failure finds nothing to fall back on and shows its own view.
    threads_->p.answer = Err{ServerFailure("Offline.")};
    showInbox(QSize(480, 800));
    QTRY_VERIFY(shown("supportError"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theChatWithItsRunsAndComposer() {
    test::WarningGuard guard;
    chat_->p.answer = Ok{demoChat()};
    ChatPage* page = newChat("payments", false);
    load("ChatScreen", page, QSize(480, 800));
    QTRY_VERIFY(shown("chatMessages"));
    QCOMPARE(host_.textOf("chatTeam"), QString("Payments Admin"));
    QCOMPARE(host_.textOf("chatTicketStatus"), QString("In progress"));
    QVERIFY(shown("chatBack"));
    QVERIFY(shown("chatPicture"));
    // Blank text: the button attaches; any letter turns it into send.
    QVERIFY(shown("chatAttach"));
    page->setComposerText("   ");
    // Waits for a frame, so the check below sees the screen after it has taken in the new text.
    QVERIFY(test::waitForFrame(host_.window()));
    QVERIFY(shown("chatAttach"));
    QQuickItem* input = host_.find("chatComposer");
    host_.click(input);
    QTRY_VERIFY(input->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Return);  // a new line, nothing sent
    QTest::keyClick(host_.window(), 'x');
    QTRY_VERIFY(shown("chatSend"));
    QVERIFY(send_->texts.isEmpty());
    // Return went in as a line break after the three spaces, so the page holds the raw text, while
    // the send below delivers only the trimmed "x".
    QCOMPARE(page->composerText(), QString("   \nx"));
    host_.click("chatSend");
    QTRY_COMPARE(send_->texts, QStringList{"x"});
    QCOMPARE(input->property("text").toString(), QString());

    // The picture opens the viewer; its close button shuts it.
    host_.click("chatPicture");
    QTRY_VERIFY(page->viewing() == QString("qrc:/assets/images/chat_screenshot.png"));
    QQuickItem* close = nullptr;
    // The search starts from the window's content item, which takes in more than the screen's root
    // that shown() uses.
    QTRY_VERIFY((close = findItem(host_.window()->contentItem(), "pictureViewerClose")) && test::isShown(close));
    QVERIFY(test::waitForFrame(host_.window()));
    host_.click(close);
    QTRY_VERIFY(page->viewing().isEmpty());

    // By keys: the viewer's close button takes the focus, and Escape gives it back to the picture.
    QQuickItem* picture = host_.find("chatPicture");
    picture->forceActiveFocus();
    host_.key(Qt::Key_Return);
    // This is the pointer found at the first opening, so the test relies on the viewer keeping its
    // close button between openings.
    QTRY_VERIFY(close->hasActiveFocus());
    host_.key(Qt::Key_Escape);
    QTRY_VERIFY(page->viewing().isEmpty());
    QTRY_VERIFY(picture->hasActiveFocus());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // The student's bubbles, the picture viewer's close button and the composer's notes read in
  // both palettes; a refusal stands under the box, not over it, and the text stays.
  void readableInBothPalettes() {
    // Each round builds its own page and window after the palette is set, and takes them down at
    // the end.
    for (const AppPalette* palette : {&AppPalette::velmora(), &AppPalette::dark()}) {
      test::WarningGuard guard;
      AppColors::setPalette(*palette);
      chat_->p.answer = Ok{demoChat()};
      send_->refusal = "That message is too long.";
      ChatPage* page = newChat("payments", false);
      load("ChatScreen", page, QSize(480, 800));
      QTRY_VERIFY(shown("chatMessages"));
      QVERIFY(test::waitForFrame(host_.window()));
      QQuickItem* own = nullptr;
      // Every bubble's text has the same object name, so the student's own is picked out by what
      // it says.
      for (QQuickItem* text : test::visibleItems(host_.root(), "bubbleText"))
        if (text->property("text").toString() == "Thanks!") own = text;
      QVERIFY(own);
      // The text's direct parent has to be the coloured bubble. Another item put between the two
      // would make this compare the wrong colours.
      const double bubble = AppColors::contrastRatio(colourOf(own), colourOf(own->parentItem()));
      QVERIFY2(bubble >= 4.5, qPrintable(QString::number(bubble)));

      page->setComposerText("abc");
      // The counter counts what is typed against the limit, so "abc" gives 3.
      QTRY_COMPARE(host_.textOf("composerCounter"), QString("3 / 4000"));
      host_.click("chatSend");
      QTRY_COMPARE(host_.textOf("composerError"), QString("That message is too long."));
      QCOMPARE(page->composerText(), QString("abc"));
      QVERIFY(pages_.snacks.isEmpty());
      QQuickItem* error = host_.find("composerError");
      QQuickItem* input = host_.find("chatComposer");
      // The two items may have different parents, so both positions are turned into scene
      // coordinates: the top of the note must not lie above the bottom edge of the box.
      QVERIFY(error->mapToScene(QPointF(0, 0)).y() >= input->mapToScene(QPointF(0, input->height())).y());
      QVERIFY(AppColors::contrastRatio(colourOf(error), AppColors::paper()) >= 3);

      host_.click("chatPicture");
      QQuickItem* close = nullptr;
      QTRY_VERIFY((close = findItem(host_.window()->contentItem(), "pictureViewerClose")) && test::isShown(close));
      // The button's icon colour is in its "ink" property, so the default property name would not
      // do here.
      const double icon = AppColors::contrastRatio(colourOf(close, "ink"), AppColors::blackPearl());
      QVERIFY2(icon >= 3, qPrintable(QString::number(icon)));
      // Closes the viewer through the page rather than by a click; the button must then hide as
      // well.
      page->onCloseViewer();
      QTRY_VERIFY(!test::isShown(close));
      VELMORA_VERIFY_NO_QML_WARNINGS(guard);
      host_.close();
      page_.reset();
      send_->refusal.clear();
    }
    // The palette is shared by the whole process, so the tests that follow need the usual one
    // back.
    AppColors::setPalette(AppPalette::velmora());
  }

  // The composer is a multi-line box: Tab and Ctrl+Tab leave it for the button, Shift+Tab goes
  // back, and Ctrl+Enter sends what Enter would only break into lines.
  void theComposerByKeyboard() {
    test::WarningGuard guard;
    chat_->p.answer = Ok{demoChat()};
    ChatPage* page = newChat("payments", false);
    load("ChatScreen", page, QSize(480, 800));
    QTRY_VERIFY(shown("chatMessages"));
    QQuickItem* input = host_.find("chatComposer");
    host_.click(input);
    QTRY_VERIFY(input->hasActiveFocus());
    host_.type("Hello");
    QTRY_VERIFY(shown("chatSend"));
    // The same round trip runs with plain Tab and with Ctrl+Tab, as a multi-line box might
    // otherwise take one of them for itself.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
      host_.key(Qt::Key_Tab, modifiers);
      QTRY_VERIFY(host_.find("chatSend")->hasActiveFocus());
      QVERIFY(test::showsFocus(host_.find("chatSend")));
      // Qt reports Shift+Tab as a key of its own, Backtab, with Shift still held.
      host_.key(Qt::Key_Backtab, Qt::ShiftModifier);
      QTRY_VERIFY(input->hasActiveFocus());
    }
    // Still just "Hello": neither Tab left a tab character in the text.
    QCOMPARE(page->composerText(), QString("Hello"));
    host_.key(Qt::Key_Return, Qt::ControlModifier);
    QTRY_COMPARE(send_->texts, QStringList{"Hello"});
    // With nothing to send, Ctrl+Enter neither sends nor attaches.
    host_.key(Qt::Key_Return, Qt::ControlModifier);
    // Nothing should happen, so there is no change to wait for. The short pause gives a wrong
    // second send time to show up.
    QTest::qWait(50);
    QCOMPARE(send_->texts, QStringList{"Hello"});
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theWideSplitView() {
    test::WarningGuard guard;
    threads_->p.answer =
        Ok{QList<SupportThread>{{"payments", "Payments Admin", "Refunded.", "11:05 AM", false, false, std::nullopt},
                                {"tech", "Tech Support", "Fixed.", "", false, false, std::nullopt}}};
    chat_->p.answer = Ok{demoChat()};
    SupportPage* page = showInbox(QSize(1280, 800));
    QTRY_VERIFY(shown("supportThread_tech"));
    QVERIFY(!shown("wordmark"));
    QVERIFY(shown("supportSelectNote"));
    QCOMPARE(host_.find("supportThreads")->width(), 380.0 * host_.find("supportScreen")->property("s").toDouble());
    host_.click("supportThread_payments");
    QTRY_VERIFY(shown("chatMessages"));
    QVERIFY(pages_.pushed.isEmpty());
    QVERIFY(!shown("chatBack"));
    // Leaves a draft in the first thread's chat, so the empty composer after the switch proves
    // that a new chat was made.
    page->chat()->setComposerText("for payments");
    host_.click("supportThread_tech");
    QTRY_COMPARE(page->selectedId(), QString("tech"));
    QTRY_VERIFY(shown("chatMessages"));
    // The last thread's screen goes at the end of the event; then only the fresh composer is left.
    QTRY_COMPARE(host_.find("chatComposer")->property("text").toString(), QString());
    // The box on screen and the page behind it are checked separately, since either could keep the
    // old draft alone.
    QCOMPARE(page->chat()->composerText(), QString());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

// These tests open real windows and send key and mouse events, so they need a GUI application.
QTEST_MAIN(TestSupportView)

}  // namespace tst_support_view

#include "tst_support_view.moc"
