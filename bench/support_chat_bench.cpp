// A support chat of 1,000 messages against one of 10, in the same run: the time from making the
// page to its first frame (the list already at its end), the time of each frame while the list
// scrolls back up through the whole chat, and the memory held with each size of chat open (the
// slope per 100 messages). The chat comes from the devserver started with --large-chat, read by
// the app's own reader; only the use cases answer at once with what was read, so the figures are
// the view's and not the network's. Then the 10-message chat with one message of 1,000,000
// characters added (words, and one unbroken run): the open to the first frame, and the longest
// frame while it scrolls, are the longest the window is held by that one server string.
//
//   bench_support_chat [rounds] [scroll frames per round]
//
// Run it where the app runs (QT_QPA_PLATFORM=xcb under Xvfb) or offscreen; frames are drawn by
// the basic render loop, so each one is timed on this thread from the scroll step to its swap.
#include "app/core/media/image_uploader.h"
#include "app/core/utils/json_parse.h"
#include "app/features/support/data/support_json.h"
#include "app/features/support/presentation/chat_page.h"
#include "bench/bench_stats.h"
#include "tests/fakes/devserver_process.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace velmora;
using bench::median;
using bench::percentile;
using bench::residentMb;
using test::nextFrame;

namespace {

class AtOnceGetChat : public GetChat {
 public:
  explicit AtOnceGetChat(TicketChat chat) : GetChat(nullptr), chat_(std::move(chat)) {}
  QCoro::Task<Result<TicketChat>> call(QString) override { co_return Ok{chat_}; }

 private:
  TicketChat chat_;
};

class NoSend : public SendMessage {
 public:
  NoSend() : SendMessage(nullptr) {}
  QCoro::Task<Result<ChatMessage>> call(SendMessageParams) override { co_return Ok{ChatMessage{}}; }
};

class NoUploader : public ImageUploader {
 public:
  QCoro::Task<std::optional<QString>> pickAndUpload(UploadPurpose, PictureSource) override { co_return std::nullopt; }
};

TicketChat firstMessages(TicketChat chat, int n) {
  chat.messages = chat.messages.mid(0, n);
  return chat;
}

struct Sample {
  double openMs = 0;
  double longestBlockMs = 0;  // the longest single step of the open
  std::vector<double> scrollMs;
  double residentMb = 0;
};

struct Open {
  ChatPage* page = nullptr;
  QQuickItem* screen = nullptr;
  ~Open() {
    delete screen;
    delete page;
  }
};

// Opens the chat and waits until its list shows the end (the first frame with messages). Gives the
// longest the window was held at once: making the page and the screen up to the first frame, or
// one of the frames after it while the list settles at its end.
double open(Open& o, test::ScreenHost& host, const TicketChat& chat, test::FakePageContext& pages) {
  QQuickWindow& window = *host.window();
  QElapsedTimer step;
  step.start();
  double longest = 0;
  const auto frame = [&] {
    const bool drawn = nextFrame(window);
    longest = std::max(longest, double(step.nsecsElapsed()) / 1e6);
    step.restart();
    return drawn;
  };
  ChatPage::Deps deps{std::make_shared<ChatCubit>(std::make_shared<AtOnceGetChat>(chat), std::make_shared<NoSend>()),
                      std::make_shared<NoUploader>(), false, nullptr};
  o.page = new ChatPage(pages, std::move(deps), QStringLiteral("long-chat"), false);
  QString error;
  o.screen = host.place("Velmora.Support", "ChatScreen", {{"page", QVariant::fromValue(o.page)}}, &error);
  if (!o.screen) qFatal("%s", qPrintable(error));
  QQuickItem* list = test::findItem(o.screen, "chatMessages");
  for (int i = 0; i < 100 && !(list->isVisible() && list->property("atYEnd").toBool() &&
                               list->property("count").toInt() == chat.messages.size());
       ++i)
    if (!frame()) qFatal("no frame");
  if (!frame()) qFatal("no first frame");
  return longest;
}

Sample visit(test::ScreenHost& host, const TicketChat& chat, int frames) {
  QQuickWindow& window = *host.window();
  test::FakePageContext pages;
  Sample sample;
  QElapsedTimer clock;
  clock.start();
  Open o;
  sample.longestBlockMs = open(o, host, chat, pages);
  sample.openMs = double(clock.nsecsElapsed()) / 1e6;

  QQuickItem* list = test::findItem(o.screen, "chatMessages");
  const qreal step = 48;
  for (int i = 0; i < frames; ++i) {
    const qreal top = list->property("originY").toReal() - list->property("topMargin").toReal();
    qreal y = list->property("contentY").toReal() - step;
    if (y < top) {
      list->metaObject()->invokeMethod(list, "positionViewAtEnd");
      y = list->property("contentY").toReal();
    }
    clock.restart();
    list->setProperty("contentY", y);
    if (!nextFrame(window)) qFatal("no scroll frame");
    sample.scrollMs.push_back(double(clock.nsecsElapsed()) / 1e6);
  }
  sample.residentMb = residentMb();
  return sample;
}

// The resident memory with a chat of `n` messages open and scrolled through once.
double memoryWith(test::ScreenHost& host, const TicketChat& chat, int n) {
  QQuickWindow& window = *host.window();
  test::FakePageContext pages;
  Open o;
  open(o, host, firstMessages(chat, n), pages);
  QQuickItem* list = test::findItem(o.screen, "chatMessages");
  list->metaObject()->invokeMethod(list, "positionViewAtBeginning");
  nextFrame(window);
  list->metaObject()->invokeMethod(list, "positionViewAtEnd");
  nextFrame(window);
  return residentMb();
}

// The small chat with one more message from the team: `length` characters of words or, without
// spaces, one unbroken run.
TicketChat withLongMessage(const TicketChat& small, int length, bool words) {
  TicketChat chat = small;
  ChatMessage message = chat.messages.last();
  message.id = QStringLiteral("long");
  message.fromMe = false;
  message.hasImage = false;
  message.attachments.clear();
  const QString unit = words ? QStringLiteral("support answer ") : QStringLiteral("x");
  message.text = unit.repeated(length / unit.size() + 1).left(length);
  chat.messages << message;
  return chat;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  QGuiApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 12;
  const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 240;
  test::prepareViewTest();

  test::DevServerProcess server;
  if (!server.start({QStringLiteral("--large-chat")})) qFatal("devserver: %s", qPrintable(server.error()));
  const QList<QPair<QByteArray, QByteArray>> auth{
      {"Authorization",
       "Bearer " + test::emulatorToken(QStringLiteral("uid-bench"), QStringLiteral("demo@velmora.test"))}};
  test::httpCall("POST", server.apiOrigin() + QStringLiteral("/auth/session"), R"({"device_id":"bench"})", auth);
  const auto headers = auth + QList<QPair<QByteArray, QByteArray>>{{"x-device-id", "bench"}};
  const auto answer =
      test::httpCall("GET", server.apiOrigin() + QStringLiteral("/support/threads/long-chat"), {}, headers);
  const TicketChat large = ticketChatFromJson(json::parse(answer.body));
  if (large.messages.size() != 1000) qFatal("the long chat has %d messages", int(large.messages.size()));
  const TicketChat small = firstMessages(large, 10);

  test::ScreenHost host;
  if (!host.open({480, 800})) qFatal("the window shows nothing");
  visit(host, small, 5);
  visit(host, large, 5);

  std::vector<double> openSmall, openLarge, ratios, scrollSmall, scrollLarge;
  for (int r = 0; r < rounds; ++r) {
    const bool smallFirst = r % 2 == 0;
    Sample a = visit(host, smallFirst ? small : large, frames);
    Sample b = visit(host, smallFirst ? large : small, frames);
    Sample& s = smallFirst ? a : b;
    Sample& l = smallFirst ? b : a;
    openSmall.push_back(s.openMs);
    openLarge.push_back(l.openMs);
    ratios.push_back(l.openMs / s.openMs);
    scrollSmall.insert(scrollSmall.end(), s.scrollMs.begin(), s.scrollMs.end());
    scrollLarge.insert(scrollLarge.end(), l.scrollMs.begin(), l.scrollMs.end());
  }
  const auto over16 = [](const std::vector<double>& v) {
    return std::count_if(v.begin(), v.end(), [](double ms) { return ms > 16; });
  };

  // Memory: each size twice, in turn, after the warm-up above; the slope from 100 to 1000.
  std::vector<double> at100, at1000;
  for (int r = 0; r < 3; ++r) {
    at100.push_back(memoryWith(host, large, 100));
    at1000.push_back(memoryWith(host, large, 1000));
  }

  std::printf("platform %s, %d rounds, %d scroll frames a visit, window 480 x 800\n",
              qPrintable(QGuiApplication::platformName()), rounds, frames);
  std::printf("open to first frame, %4d messages: %.1f ms (median)\n", int(small.messages.size()), median(openSmall));
  std::printf("open to first frame, %4d messages: %.1f ms (median), worst %.1f ms\n", int(large.messages.size()),
              median(openLarge), percentile(openLarge, 1));
  std::printf("open ratio, large / small: %.2f (median of the rounds' ratios)\n", median(ratios));
  std::printf(
      "scroll frame, %4d messages: median %.2f ms, 95th percentile %.2f ms, worst %.2f ms, %ld over 16 ms of %zu\n",
      int(small.messages.size()), median(scrollSmall), percentile(scrollSmall, 0.95), percentile(scrollSmall, 1),
      long(over16(scrollSmall)), scrollSmall.size());
  std::printf(
      "scroll frame, %4d messages: median %.2f ms, 95th percentile %.2f ms, worst %.2f ms, %ld over 16 ms of %zu\n",
      int(large.messages.size()), median(scrollLarge), percentile(scrollLarge, 0.95), percentile(scrollLarge, 1),
      long(over16(scrollLarge)), scrollLarge.size());
  std::printf(
      "resident memory, chat open: 100 messages %.1f MB, 1000 messages %.1f MB (medians): %.2f MB per 100 messages\n",
      median(at100), median(at1000), (median(at1000) - median(at100)) / 9);

  // One message of 1,000,000 characters in the small chat, each kind in turn with the small chat
  // alone; the scroll runs over the whole chat as above.
  for (const bool words : {true, false}) {
    const TicketChat withLong = withLongMessage(small, 1'000'000, words);
    std::vector<double> openLong, openBase, longFrames, blocks;
    for (int r = 0; r < std::max(3, rounds / 2); ++r) {
      openBase.push_back(visit(host, small, 1).openMs);
      Sample l = visit(host, withLong, std::min(frames, 60));
      openLong.push_back(l.openMs);
      blocks.push_back(l.longestBlockMs);
      longFrames.insert(longFrames.end(), l.scrollMs.begin(), l.scrollMs.end());
    }
    std::printf(
        "1,000,000-character message (%s): open to the list at its end %.1f ms (median), worst %.1f ms, against "
        "%.1f ms without it; longest single hold of the window while opening %.1f ms (median), worst %.1f ms; "
        "scroll frame median %.2f ms, worst %.2f ms\n",
        words ? "words" : "no space", median(openLong), percentile(openLong, 1), median(openBase), median(blocks),
        percentile(blocks, 1), median(longFrames), percentile(longFrames, 1));
  }
  return 0;
}
