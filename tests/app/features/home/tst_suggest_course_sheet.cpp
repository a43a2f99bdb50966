// The suggest-a-course sheet's rules over programmed options and a recording sender: loading, when
// Send is allowed, locked rows, the order ticked names are sent in, one request at a time, the
// outcome of a send, a failing options loader and answers after the sheet closed.
#include "app/features/home/presentation/suggest_course_sheet_state.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/settle.h"

#include <QtTest>

using namespace velmora;

namespace tst_suggest_course_sheet {

namespace {

// The tests address these rows by index, so the order matters. Rows 0 and 4 have both flags off
// and can be ticked; row 1 is offered, row 2 offered and already asked for, row 3 asked for only,
// and these three are locked.
QList<SuggestionSubject> subjects() {
  return {{"Compiler Design", false, false},
          {"Data Structures", true, false},
          {"Digital Photography", true, true},
          {"Cyber Security", false, true},
          {"Entrepreneurship", false, false}};
}

// One recorded call of the sender. The defaulted equality lets a test compare the whole list of
// calls at once, order of subjects included.
struct Sent {
  QStringList subjects;
  QString text;
  bool operator==(const Sent&) const = default;
};

// Options and sender answers that wait for the test.
struct Rig {
  test::Programmed<QList<SuggestionSubject>> options{Ok{subjects()}, nullptr};
  test::Programmed<QList<SuggestionSubject>> reply{Ok{QList<SuggestionSubject>{}}, nullptr};
  // What the sender answers: empty means the request was accepted, a string is the refusal message
  // the sheet should show.
  std::optional<QString> outcome;
  QList<Sent> sent;
  bool throwOptions = false;

  // Both lambdas hold a pointer to this rig, so the rig must outlive the sheet. The tests declare
  // the rig first, which destroys it last.
  std::unique_ptr<SuggestCourseSheetState> make() {
    return std::make_unique<SuggestCourseSheetState>([this] { return loadOptions(this); },
                                                     [this](QStringList s, QString t) { return send(this, s, t); });
  }
  // A static coroutine that takes the rig as a parameter: the pointer is copied into the
  // coroutine's frame and stays valid after the calling lambda has returned. A throw here travels
  // in the task and reaches whoever awaits it.
  static QCoro::Task<QList<SuggestionSubject>> loadOptions(Rig* rig) {
    if (rig->throwOptions) throw std::runtime_error("no options");
    const Result<QList<SuggestionSubject>> r = co_await rig->options.respond();
    co_return QList<SuggestionSubject>(r.value());
  }
  // Records the call before waiting, so a held request already counts as sent. The programmed
  // reply supplies only the timing; its list is ignored, and the outcome is read after the wait.
  static QCoro::Task<std::optional<QString>> send(Rig* rig, QStringList subjects, QString text) {
    rig->sent.append({subjects, text});
    co_await rig->reply.respond();
    co_return std::optional<QString>(rig->outcome);
  }
};

// Reads one field of every row as text, so booleans compare as "true" and "false" and label values
// as their digits.
QStringList column(const SuggestCourseSheetState& sheet, const char* key) {
  QStringList out;
  for (const QVariant& row : sheet.rows()) out << row.toMap().value(key).toString();
  return out;
}

}  // namespace

class TestSuggestCourseSheet : public QObject {
  Q_OBJECT

 private slots:
  void loadingThenRows() {
    Rig rig;
    // Holding the options keeps the sheet in its loading state until the gate opens; otherwise
    // there would be no sure moment to check it.
    rig.options.hold();
    auto sheet = rig.make();
    QVERIFY(sheet->loading());
    QVERIFY(sheet->rows().isEmpty());
    QVERIFY(!sheet->canSend());
    rig.options.gate->open();
    QTRY_VERIFY(!sheet->loading());
    QCOMPARE(column(*sheet, "name"), QStringList({"Compiler Design", "Data Structures", "Digital Photography",
                                                  "Cyber Security", "Entrepreneurship"}));
    // Offered: dim, unticked, "On Velmora"; offered and asked: ticked too; asked only: "Requested".
    QCOMPARE(column(*sheet, "locked"), QStringList({"false", "true", "true", "true", "false"}));
    // A locked row is not necessarily ticked: row 1 is locked because it is offered, yet stays
    // unticked, since nobody asked for it.
    QCOMPARE(column(*sheet, "ticked"), QStringList({"false", "false", "true", "true", "false"}));
    QCOMPARE(column(*sheet, "label"), QStringList({QString::number(SuggestCourseSheetState::NoLabel),
                                                   QString::number(SuggestCourseSheetState::OnVelmora),
                                                   QString::number(SuggestCourseSheetState::OnVelmora),
                                                   QString::number(SuggestCourseSheetState::Requested),
                                                   QString::number(SuggestCourseSheetState::NoLabel)}));
  }

  // Length is counted after trimming: "   ab  " has seven characters but only two that count, one
  // short of the three needed. A tick makes any length enough, even none.
  void whenSendIsAllowed_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("canSend");
    QTest::newRow("nothing") << "" << false << false;
    QTest::newRow("two characters") << "ab" << false << false;
    QTest::newRow("two characters in spaces") << "   ab  " << false << false;
    QTest::newRow("three characters") << "abc" << false << true;
    QTest::newRow("a tick alone") << "" << true << true;
    QTest::newRow("a tick and short text") << "a" << true << true;
  }
  void whenSendIsAllowed() {
    QFETCH(QString, text);
    QFETCH(bool, tick);
    QFETCH(bool, canSend);
    Rig rig;
    auto sheet = rig.make();
    QTRY_VERIFY(!sheet->loading());
    sheet->setText(text);
    if (tick) sheet->toggle(0);
    QCOMPARE(sheet->canSend(), canSend);
    // Sends even where it is not allowed, so the refusal must come from send() itself and not just
    // from a disabled button.
    test::settle(sheet->send());
    QCOMPARE(rig.sent.size(), canSend ? 1 : 0);
    // Text too short to be sent alone still goes along with a tick: the last row sends "a".
    if (canSend) QCOMPARE(rig.sent[0].text, text.trimmed());
  }

  void lockedRowsDoNotChangeAndTicksKeepTheirOrder() {
    Rig rig;
    auto sheet = rig.make();
    QTRY_VERIFY(!sheet->loading());
    // Rows 2 and 3 are shown as ticked, but selected() lists just the new choices, so it stays
    // empty after these three toggles.
    for (int locked : {1, 2, 3}) sheet->toggle(locked);
    QVERIFY(sheet->selected().isEmpty());
    sheet->toggle(0);  // A
    sheet->toggle(4);  // B
    // Unticking removes the name and ticking again appends it: Compiler Design; then with
    // Entrepreneurship; Entrepreneurship alone; then Entrepreneurship, Compiler Design. The order
    // is that of the ticks, not of the rows.
    sheet->toggle(0);  // A off
    sheet->toggle(0);  // A again
    QCOMPARE(sheet->selected(), QStringList({"Entrepreneurship", "Compiler Design"}));
    test::settle(sheet->send());
    // Subjects asked for before are not sent again.
    QCOMPARE(rig.sent, (QList<Sent>{{{"Entrepreneurship", "Compiler Design"}, ""}}));
  }

  void oneRequestAtATimeThenDone() {
    Rig rig;
    auto sheet = rig.make();
    QTRY_VERIFY(!sheet->loading());
    sheet->setText("  Quantum computing ");
    rig.reply.hold();
    auto first = sheet->send();
    // The flag must be up as soon as send() returns its task, before any reply, because it is what
    // holds back a second tap.
    QVERIFY(sheet->sending());
    // This second send finishes at once without reaching the sender, while the first still waits
    // at the gate.
    test::settle(sheet->send());
    QCOMPARE(rig.sent.size(), 1);
    rig.reply.gate->open();
    test::settle(std::move(first));
    QVERIFY(!sheet->sending());
    QVERIFY(sheet->done());
    QCOMPARE(sheet->error(), QString());
    QCOMPARE(rig.sent[0].text, QString("Quantum computing"));
  }

  void aRefusalShowsItsMessageAndKeepsTheChoices() {
    Rig rig;
    rig.outcome = QString("Pick a subject or write one in.");
    auto sheet = rig.make();
    QTRY_VERIFY(!sheet->loading());
    sheet->toggle(0);
    sheet->setText("Robotics");
    test::settle(sheet->send());
    QVERIFY(!sheet->done());
    QVERIFY(!sheet->sending());
    QCOMPARE(sheet->error(), *rig.outcome);
    QCOMPARE(sheet->selected(), QStringList{"Compiler Design"});
    QCOMPARE(sheet->text(), QString("Robotics"));
    // The next send clears it first.
    rig.outcome.reset();
    // The reply is held so that the cleared error can be seen while the request is still under
    // way, not just after it succeeded.
    rig.reply.hold();
    auto again = sheet->send();
    QCOMPARE(sheet->error(), QString());
    rig.reply.gate->open();
    test::settle(std::move(again));
    QVERIFY(sheet->done());
  }

  void theTextKeepsAtMost500Characters() {
    Rig rig;
    auto sheet = rig.make();
    sheet->setText(QString(499, 'a'));
    // Too long a text is cut, not refused: a refusal would leave the earlier 499 characters, and
    // the check below expects 500.
    sheet->setText(QString(501, 'a'));
    QCOMPARE(sheet->text().size(), 500);
  }

  void aFailingLoaderLeavesTheFreeText() {
    Rig rig;
    rig.throwOptions = true;
    auto sheet = rig.make();
    // An exception from the loader must still end loading; otherwise the sheet would wait forever
    // with no way to write a subject in.
    QTRY_VERIFY(!sheet->loading());
    QVERIFY(sheet->rows().isEmpty());
  }

  void answersAfterCloseChangeNothing() {
    Rig rig;
    rig.options.hold();
    auto sheet = rig.make();
    sheet->close();
    rig.options.gate->open();
    rig.options.gate.reset();
    QCoreApplication::processEvents();
    // Still loading is the proof here: the options arrived after close() and were dropped without
    // touching the state.
    QVERIFY(sheet->loading());

    Rig other;
    auto open = other.make();
    QTRY_VERIFY(!open->loading());
    open->setText("Robotics");
    other.reply.hold();
    auto send = open->send();
    open->close();
    other.reply.gate->open();
    test::settle(std::move(send));
    // The same holds for a send under way: its task runs to the end, but the closed sheet keeps
    // the state it had, sending and not done.
    QVERIFY(open->sending());
    QVERIFY(!open->done());
  }
};

QTEST_GUILESS_MAIN(TestSuggestCourseSheet)

}  // namespace tst_suggest_course_sheet

#include "tst_suggest_course_sheet.moc"
