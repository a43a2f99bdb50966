/*
 * Takes a picture of each listed control while it holds the keyboard focus, in two themes and two
 * window widths. A table of stops says how to open a screen, find its control and clean up; one
 * loop runs every stop, presses Tab until the control is reached, checks the focus ring and saves
 * the window. All stops share one running app, so whatever a stop opens over its page must be
 * closed before the next begins. A control that cannot be found or kept, or a picture that cannot
 * be saved, counts as a failure; a control Tab misses and a faulty ring are only printed.
 */
#include "tests/tools/focus_shots.h"

#include "app/core/di/app_context.h"
#include "app/core/media/pdf_viewer.h"
#include "app/core/rewards/mudra_reward.h"
#include "app/core/router/app_router.h"
#include "app/core/theme/theme_controller.h"
#include "app/core/widgets/modal_sheet_host.h"
#include "app/features/cart/presentation/cubit/cart_cubit.h"
#include "app/features/subject/presentation/subject_page.h"
#include "platform/config/app_config.h"
#include "shell/main_window.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/view_support.h"
#include "tests/tools/shot_file.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <QCoro/QCoroTask>

#include <cstdio>
#include <functional>

namespace velmora::screenshots {

namespace {

// One control to look at: how its screen is opened, the control (found once the screen shows),
// and how the screen is left again.
struct FocusStop {
  const char* name;
  std::function<void()> open;
  // May be called several times for one opening and may return null, so it must only look the
  // control up and change nothing.
  std::function<QQuickItem*()> control;
  // Does nothing by default, because the next stop's navigation leaves the page anyway. Stops that
  // open a dialog, sheet or celebration supply their own.
  std::function<void()> close = [] {};
};

// The first shown item named `prefix…` that is a Tab stop (a tab bar's selected tab).
QQuickItem* firstTabStop(test::AppDriver& driver, const QString& prefix) {
  for (QQuickItem* item : test::visibleItems(driver.window()->contentItem(), prefix + QLatin1Char('*')))
    if (item->activeFocusOnTab()) return item;
  return nullptr;
}

// Whether the focus is on `control` or inside it (a field's input).
bool focusedIn(const QPointer<QQuickItem>& control) {
  // Null when the control is gone or in no window, and the answer is then false. Otherwise the
  // parents of the focused item are climbed until the control is met or the top is passed.
  QQuickItem* focused = control && control->window() ? control->window()->activeFocusItem() : nullptr;
  while (focused && focused != control) focused = focused->parentItem();
  return focused != nullptr;
}

// Presses Tab until the focus is in `control`, at most `presses` times; false when it never came.
bool tabTo(test::AppDriver& driver, const QPointer<QQuickItem>& control, int presses = 80) {
  // The focus is tested before each press, so a control that already has it gets no Tab. The loop
  // also ends when the control is destroyed, as the QPointer then turns null.
  for (int i = 0; i < presses && control && !focusedIn(control); ++i) driver.pressKey(Qt::Key_Tab);
  return focusedIn(control);
}

}  // namespace

int shootFocus(test::AppDriver& driver, const QString& dir, int settleMs) {
  AppContext& app = *driver.app();
  AppRouter& router = driver.router();
  int failures = 0;
  // Goes by way of another route so that the page is made anew, even when the target differs from
  // the current location only in its query.
  auto go = [&](const char* location, const char* shown) {
    router.go(QStringLiteral("/favourites"));
    router.go(QString::fromLatin1(location));
    driver.waitFor(QString::fromLatin1(shown));
    (void)driver.waitForQuiet();
  };
  // Found by name once its screen shows; it may lie below the fold until Tab brings it into view.
  auto named = [&](const char* name) {
    // The name is copied as a pointer, so callers must pass a string that lives as long as the
    // stop, as the literals below do.
    return [&driver, name]() -> QQuickItem* {
      QQuickItem* item = driver.find(QString::fromLatin1(name));
      return item && item->isVisible() ? item : nullptr;
    };
  };
  // Opening a unit's page or its notes may earn mudras: their celebration is left first.
  auto unit = [&](const char* location, const char* shown) {
    // The two parameters are captured by copy because they end when this call returns; the rest is
    // captured by reference and lives until shootFocus ends.
    return [&, location, shown] {
      go(location, shown);
      (void)driver.leaveCelebration(1500);
    };
  };
  auto topPage = [&router] { return router.pageAt(router.depth() - 1); };
  auto cart = app.sl.get<CartCubit>();
  const QString origin = app.config().websiteOrigin;

  // The callbacks refer to locals of this function, so the list must not outlive it. Each stop is
  // opened once per theme and size, so its open step has to work repeatedly.
  const QList<FocusStop> stops{
      {"home_category_tab", [&] { go("/home", "courseTile_ds-101"); },
       [&] { return firstTabStop(driver, QStringLiteral("categoryTab_")); }},
      {"home_course_tile", [&] { go("/home", "courseTile_ds-101"); }, named("courseTile_ds-101")},
      {"course_description", [&] { go("/subject/ds-101", "unitRow0"); }, named("descriptionBox")},
      {"course_unit", [&] { go("/subject/ds-101", "unitRow0"); }, named("unitRow0")},
      {"course_write_review", [&] { go("/subject/ds-101", "unitRow0"); }, named("writeReviewButton")},
      {"course_enroll", [&] { go("/subject/os-204", "unitRow0"); }, named("enrollButton")},
      {"course_dialog",
       [&] {
         go("/subject/os-204", "unitRow0");
         // The dialog is opened through the page itself. If the top page is another type nothing
         // opens, and the missing cancel button is reported by the loop.
         if (auto* page = qobject_cast<SubjectPage*>(topPage())) page->onAskBlock(0);
       },
       named("cancelBlockButton"), [&] { driver.pressKey(Qt::Key_Escape); }},
      {"resources_tab", unit("/subject/resources/ds-101/u1", "noteRow0"),
       [&] { return firstTabStop(driver, QStringLiteral("tab")); }},
      {"resources_note", unit("/subject/resources/ds-101/u1", "noteRow0"), named("noteRow0")},
      {"resources_section_header", unit("/subject/resources/ds-101/u1?tab=importantQuestions", "sectionHeader0"),
       named("sectionHeader0")},
      {"resources_quiz_option", unit("/subject/resources/ds-101/u2?tab=quiz", "quizCount"), named("quizOption_1_0")},
      {"notes_zoom",
       [&] {
         router.go(QStringLiteral("/home"));
         router.pushLocation(
             QString::fromLatin1(pdfViewerLocation),
             QVariant::fromValue(PdfViewerArgs{.title = QString::fromUtf8("Arrays and linked lists — notes"),
                                               .url = origin + QStringLiteral("/media/notes/ds-101-u1-notes.pdf"),
                                               .unitIndex = 1}));
         driver.waitFor(QStringLiteral("pdfPageImage1"));
       },
       named("pdfZoomInButton")},
      {"cart_pay", [&] { go("/cart", "cartCourse0"); }, named("payButton")},
      {"cart_coupon",
       [&] {
         go("/cart", "cartCourse0");
         cart->openCoupon();
         driver.waitForSettled(QStringLiteral("couponField"));
       },
       named("couponField"), [&] { cart->closeCoupon(); }},
      {"profile_row", [&] { go("/profile", "versionText"); }, named("languageRow")},
      {"payment_history_row", [&] { go("/profile/payment-history", "paymentTile0"); }, named("paymentTile0")},
      {"language_radio", [&] { go("/profile/language", "language_te"); }, named("language_te")},
      {"my_data_tile", [&] { go("/profile/my-data", "category_activity"); }, named("category_activity")},
      {"support_composer", [&] { go("/support/payment-chat", "chatMessages"); }, named("chatComposer")},
      {"explore_search", [&] { go("/search", "searchTapArea"); }, named("searchTapArea")},
      {"search_field", [&] { go("/search/find", "searchInput"); }, named("searchInput")},
      {"search_result",
       [&] {
         go("/search/find", "searchInput");
         // The result rows depend on a query, so one is typed before a row can be looked up.
         driver.type(QStringLiteral("searchInput"), QStringLiteral("co"));
         driver.waitFor(QStringLiteral("searchResults"));
       },
       [&] { return firstTabStop(driver, QStringLiteral("resultRow_")); }},
      {"celebration",
       [&] {
         go("/home", "courseTile_ds-101");
         MudraReward reward;
         reward.amount = 25;
         reward.reason = QStringLiteral("Opened the notes");
         // Announced by hand, so the celebration shows without the student having to earn
         // anything.
         app.rewards().announce({reward});
         (void)QTest::qWaitFor(
             [&] {
               // An item that is still fading in already counts as visible in Qt Quick, so
               // visibility alone would accept the band too early; its opacity is what is waited
               // for.
               QQuickItem* band = driver.find(QStringLiteral("continueBand"));
               return band && band->opacity() >= 0.5;
             },
             15000);
       },
       named("continueBand"),
       [&] {
         // Return goes to the focused item, which the loop has made the band. Waiting for the
         // celebration to go keeps it from covering the next stop's screen.
         driver.pressKey(Qt::Key_Return);
         driver.waitUntilGone(QStringLiteral("celebration"));
       }},
  };

  struct Size {
    const char* name;
    QSize size;
  };
  for (const char* theme : {"light", "dark"}) {
    QCoro::waitFor(ThemeController::setMode(QString::fromLatin1(theme)));
    for (const FocusStop& stop : stops)
      for (const Size& size : {Size{"wide", QSize(1280, 800)}, Size{"narrow", QSize(480, 800)}}) {
        // Resized before opening, so the screen is built and walked with Tab at the size that is
        // shot.
        driver.resize(size.size);
        stop.open();
        // A list that fills again after its first answer makes its rows anew: the control is
        // looked for again when the one found went meanwhile.
        QPointer<QQuickItem> control = stop.control();
        bool reached = tabTo(driver, control);
        // The control is null here if it was never found or was destroyed while Tab was pressed.
        // Up to two more lookups follow, each assigned first and then walked to.
        for (int again = 0; again < 2 && !control; ++again) reached = tabTo(driver, control = stop.control());
        if (!control) {
          std::fprintf(stderr, "velmora-screenshots: %s: the control is not shown (at %s)\n", stop.name,
                       qPrintable(driver.location()));
          ++failures;
          stop.close();
          continue;
        }
        // Not counted as a failure: the picture is still worth having, and the message tells which
        // control Tab misses.
        if (!reached) {
          std::fprintf(stderr, "velmora-screenshots: %s: Tab does not reach %s; focused directly\n", stop.name,
                       qPrintable(control->objectName()));
          // The Tab reason makes the control treat the focus as coming from the keyboard, which
          // styles that show a ring only for keyboard focus depend on.
          control->forceActiveFocus(Qt::TabFocusReason);
        }
        // Waiting runs the event loop, so the control can be destroyed meanwhile; that is why it
        // is tested again below.
        QTest::qWait(settleMs);
        if (!control) {
          std::fprintf(stderr, "velmora-screenshots: %s: the control went while it had the focus\n", stop.name);
          ++failures;
          stop.close();
          continue;
        }
        // A field shows its focus on its input: its box's ring, or its caret and a thicker rule
        // (which the picture shows, and no ring).
        QQuickItem* focused = driver.window()->activeFocusItem();
        // Checks the item that really has the focus, which may be an input inside the control, and
        // falls back to the control when the window reports none.
        const QString fault = test::ringFault(focused ? focused : control.data());
        // Excuses a field that marks its focus without a ring, but only from the "no ring shown"
        // fault; other ring faults are still printed.
        const bool ruled = test::showsFocus(focused) && !test::findItem(focused, "focusRing");
        if (!fault.isEmpty() && !(ruled && fault == QLatin1String("no ring shown")))
          std::fprintf(stderr, "velmora-screenshots: %s (%s, %s): %s\n", stop.name, size.name, theme,
                       qPrintable(fault));
        // For example, cart_pay at the wide size in the light theme becomes
        // focus_cart_pay-wide-light-en.png.
        const QString file = QStringLiteral("%1/focus_%2-%3-%4-en.png")
                                 .arg(dir, QLatin1String(stop.name), QLatin1String(size.name), QLatin1String(theme));
        if (!saveShot(driver.window(), file)) ++failures;
        stop.close();
      }
  }
  // The theme and route belong to the shared app, so both are put back for whatever runs next.
  QCoro::waitFor(ThemeController::setMode(QStringLiteral("light")));
  router.go(QStringLiteral("/home"));
  return failures;
}

}  // namespace velmora::screenshots
