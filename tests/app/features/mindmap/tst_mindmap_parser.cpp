// The mind-map language: valid sources and the documents they give, every fault with its message and
// line, and random and mutated sources that must give a document or a syntax error, nothing else.
#include "app/features/mindmap/domain/parse_mindmap.h"

#include <QRandomGenerator>
#include <QtTest>

#include <functional>

using namespace velmora;

namespace tst_mindmap_parser {

namespace {

// No line break follows the last part, so part n is line n of the source and the last part is the
// last line. The fault table counts its line numbers on this.
QString lines(std::initializer_list<const char*> parts) {
  QStringList list;
  for (const char* p : parts) list.append(QString::fromUtf8(p));
  return list.join(u'\n');
}

// The map every valid case starts from; `edit` changes what the case's lines change.
MindmapDoc docWith(std::function<void(MindmapDoc&)> edit = {}) {
  // Only these fields are set; all others keep the defaults of MindmapDoc and MindNode. A case
  // therefore also checks that the parser leaves alone what its source doesn't mention.
  MindmapDoc doc{.title = "Cells", .nodes = {MindNode{.id = "a", .label = "A", .x = 1, .y = 2}}};
  // An empty std::function must not be called, it would throw; the default argument means "expect
  // the plain map".
  if (edit) edit(doc);
  return doc;
}

// The label repeats the id, as in the generated lines of the 200-node source.
MindNode nodeAt(const char* id, double x, double y) { return MindNode{.id = id, .label = id, .x = x, .y = y}; }

// Used for failure messages only; the tests compare documents with ==. A new field should be added
// here too, or two documents that differ in it alone print the same.
QString describe(const MindmapDoc& d) {
  QStringList out{"title=" + d.title, "hint=" + d.hint, QString("orientation=%1").arg(int(d.orientation)),
                  QString("canvas=%1x%2").arg(d.canvasWidth).arg(d.canvasHeight)};
  for (const MindNode& n : d.nodes) {
    // Keeps a node without a detail ("none") apart from one with an empty detail ("{-|-|-|-|-}"),
    // which the parser tells apart as well.
    QString detail = "none";
    if (n.detail)
      detail = QString("{%1|%2|%3|%4|%5}")
                   .arg(n.detail->definition.value_or("-"), n.detail->example.value_or("-"),
                        n.detail->diagram.value_or("-"), n.detail->notesId.value_or("-"))
                   .arg(n.detail->page ? QString::number(*n.detail->page) : "-");
    // Chained arg() calls fill the lowest marker left, so their order must follow the numbers; two
    // strings in one call fill two markers. %10 is read as marker ten and is filled last.
    out << QString("node %1 '%2' at %3,%4 shape=%5 tone=%6 size=%7x%8 fixed=%9 detail=%10")
               .arg(n.id, n.label)
               .arg(n.x)
               .arg(n.y)
               .arg(int(n.shape))
               .arg(int(n.tone))
               .arg(n.width ? QString::number(*n.width) : "-", n.height ? QString::number(*n.height) : "-")
               .arg(n.fixed)
               .arg(detail);
  }
  for (const MindLink& l : d.links)
    out << QString("link %1->%2 '%3' arrow=%4 dashed=%5 style=%6")
               .arg(l.from, l.to, l.label)
               .arg(l.arrow)
               .arg(l.dashed)
               .arg(int(l.style));
  return out.join('\n');
}

struct ValidCase {
  // Printed when the case fails. All cases run inside one test function, so this is the only sign
  // of which one broke.
  const char* name;
  QString source;
  MindmapDoc expected;
};

struct FaultCase {
  const char* name;
  QString source;
  int line;
  QString message;
};

// A node line plus a fault on a later line of the same small map.
QString withLine(const char* line) { return lines({"mindmap \"Cells\"", "node a \"A\" at 1,2", line}); }

// What a parsed document must always satisfy.
QString brokenInvariant(const MindmapDoc& doc) {
  // Returns the name of the first broken promise, or an empty string if all hold. The title must
  // be trimmed and not empty; the hint is left out because it may keep outer spaces or be empty.
  if (doc.title.isEmpty() || doc.title != doc.title.trimmed()) return "title";
  if (doc.nodes.isEmpty() || doc.nodes.size() > kMindmapMaxNodes) return "node count";
  // Both limits belong to the range: 200 and 6000 pass, while 199.5 and 6000.01 are syntax errors.
  if (doc.canvasWidth < 200 || doc.canvasWidth > 6000 || doc.canvasHeight < 200 || doc.canvasHeight > 6000)
    return "canvas";
  QSet<QString> ids;
  for (const MindNode& n : doc.nodes) {
    if (ids.contains(n.id)) return "duplicate id " + n.id;
    ids.insert(n.id);
    // Numbers such as 1e999 overflow to infinity, and "nan" may be read as a number; neither may
    // end up as a position.
    if (!std::isfinite(n.x) || !std::isfinite(n.y)) return "position";
    // `size` sets both sides or fails, so one side without the other means a half-read attribute
    // was kept.
    if (n.width.has_value() != n.height.has_value()) return "size";
    if (n.detail && n.detail->page && *n.detail->page < 1) return "page";
  }
  // Runs after the node loop, which has to fill `ids` first. Both ends must name nodes of the
  // finished document, wherever the source defined them.
  for (const MindLink& l : doc.links)
    if (!ids.contains(l.from) || !ids.contains(l.to)) return "link end";
  return {};
}

}  // namespace

// Two tables pin the exact documents and the exact faults, one test covers the sizes of nodes that
// state none, and a random run looks for what the tables did not foresee. A change to the language
// usually needs the tables and the word lists of the random run updated together.
class TestMindmapParser : public QObject {
  Q_OBJECT

 private slots:
  void validSourcesGiveTheirDocuments() {
    QString twoHundred = "mindmap \"Many\"\n";
    MindmapDoc many{.title = "Many"};
    // Fills the source and the expected document side by side, up to exactly the highest count
    // allowed. For i = 7 the line is `node n7 "n7" at 7 0`, since arg() replaces each %1 in it.
    for (int i = 0; i < kMindmapMaxNodes; ++i) {
      twoHundred += QString("node n%1 \"n%1\" at %1 0\n").arg(i);
      // The temporary string behind qPrintable() lives until the end of this statement, long
      // enough for nodeAt() to copy it into the node.
      many.nodes.append(nodeAt(qPrintable(QString("n%1").arg(i)), i, 0));
    }

    // Each source is compared as a whole document, so a case fails on a stray change in any field,
    // not only on the one it is named for. Where a setting, attribute or detail key is repeated,
    // the last value must win; nodes and links add up instead.
    const ValidCase cases[] = {
        {"smallest map", lines({"mindmap \"Cells\"", "node a \"A\" at 1,2"}), docWith()},
        {"statement words in any case, title trimmed, blank and comment lines skipped",
         lines({"", "   # about cells", "\t", "MindMap \"  Cells  \"  ignored words", "NODE a \"A\" AT 1 2", ""}),
         docWith()},
        {"carriage returns before line feeds go with them", "mindmap \"Cells\"\r\nnode a \"A\" at 1,2\r\n\r\n",
         docWith()},
        {"every setting of the map, the last of each counting",
         lines({"mindmap \"Cells\"", "orientation portrait", "orientation landscape extra", "canvas 900 800",
                "canvas 2000 X 900 and more", "hint \"first\"", "hint \"  Drag the nodes  \" more",
                "node a \"A\" at 1,2"}),
         docWith([](auto& d) {
           // `orientation landscape extra` replaces the portrait before it, and the surplus word
           // is ignored.
           d.orientation = MindOrientation::landscape;
           // From `canvas 2000 X 900 and more`: the x between the sides may be a capital with
           // spaces around it, and the rest of the line is ignored.
           d.canvasWidth = 2000, d.canvasHeight = 900;
           // The hint keeps its outer spaces, unlike the title, which is trimmed.
           d.hint = "  Drag the nodes  ";
         })},
        {"canvas sides at the limits, exponent notation, x on either side",
         lines({"mindmap \"Cells\"", "canvas x 1e3 x 6000", "canvas 200, 6000", "canvas \" 2.5e2 \" \"6e3\"",
                "hint \"\"", "node a \"A\" at 1,2"}),
         docWith([](auto& d) { d.canvasWidth = 250, d.canvasHeight = 6000; })},
        {"node attributes in any order, the last of each counting",
         lines(
             {"mindmap \"Cells\"", "node a \"A\" color accent at 9 9 shape box COLOR ink at -5.5e1, +7. Fixed fixed"}),
         docWith([](auto& d) {
           // Attribute words match in any case, here COLOR and Fixed. The second `at` and the
           // second color win: -5.5e1 is -55, "+7." is 7, and ink replaces accent. A repeated
           // `fixed` changes nothing.
           d.nodes[0] = {.id = "a",
                         .label = "A",
                         .x = -55,
                         .y = 7,
                         .shape = MindShape::box,
                         .tone = MindTone::ink,
                         .fixed = true};
         })},
        {"size written with spaces, a comma or an x in either case",
         lines({"mindmap \"Cells\"", "node a \"A\" at 0 0 size 10 20", "node b \"B\" at 0 0 size 10,20",
                "node c \"C\" at 0 0 size 10 x 20", "node d \"D\" at 0 0 size \"10\" X \"20\"",
                "node e \"E\" at 0 0 size 0 -4"}),
         docWith([](auto& d) {
           // The base node sits at 1,2 and has no size, so this case writes all its nodes anew.
           d.nodes.clear();
           // Four spellings of one size: "10 20", "10,20", "10 x 20", and quoted numbers around a
           // capital X.
           for (const char* id : {"a", "b", "c", "d"})
             d.nodes.append(MindNode{.id = id, .label = QString(id).toUpper(), .width = 10, .height = 20});
           // Node sizes have no lower limit in the parser: 0 and -4 are kept as written.
           d.nodes.append(MindNode{.id = "e", .label = "E", .width = 0, .height = -4});
         })},
        {"ids, labels and quoted attribute words",
         lines({"mindmap \"Cells\"", "node _a-1_B \"\" \"at\" \"3\" \"4\"",
                "node z9 \"  two  words # not a comment, \\\"quoted\\\" \\\\ \\n\" at 5,6#comment"}),
         docWith([](auto& d) {
           d.nodes = {{.id = "_a-1_B", .label = "", .x = 3, .y = 4},
                      {.id = "z9", .label = "  two  words # not a comment, \"quoted\" \\ n", .x = 5, .y = 6}};
         })},
        {"positions off the canvas, separators repeated",
         lines({"mindmap \"Cells\"", "node a \"A\" at ,,-4000 , , 99999.25,"}),
         docWith([](auto& d) { d.nodes[0].x = -4000, d.nodes[0].y = 99999.25; })},
        {"details add up field by field; notes quoted or not; a later pair replaces an earlier one",
         lines({"mindmap \"Cells\"", "node a \"A\" at 1,2", "node b \"B\" at 0,0", "node c \"C\" at 0,0",
                "detail a definition \"Unit of life\" page 3", "detail a EXAMPLE \"Yeast\" \"page\" \"0x10\"",
                "detail b notes n1 notes \"n2\" diagram \"https://x.test/a.png\" diagram \"http://x.test/b.png\"",
                "detail c", "detail b page +2"}),
         docWith([](auto& d) {
           // The second `detail a` line adds the example and replaces page 3 by 0x10, which is 16,
           // while the definition from the first line stays.
           d.nodes[0].detail = MindDetail{.definition = "Unit of life", .example = "Yeast", .page = 16};
           // Within one line the later notes and the later diagram win; the page comes from
           // another `detail b` line further down, where +2 reads as 2.
           d.nodes.append(MindNode{.id = "b",
                                   .label = "B",
                                   .detail = MindDetail{.diagram = "http://x.test/b.png", .notesId = "n2", .page = 2}});
           // `detail c` without any key still gives the node a detail, an empty one. That is not
           // equal to having none.
           d.nodes.append(MindNode{.id = "c", .label = "C", .detail = MindDetail{}});
         })},
        {"links: operators, options, ends defined later, to itself, repeated",
         lines({"mindmap \"Cells\"", "link a -> b", "LINK a \"--\" b \"first\" curve dashed \"second\" elbow",
                "link b -- b straight", "link b -- b straight", "node a \"A\" at 1,2", "node b \"B\" at 0,0"}),
         docWith([](auto& d) {
           // Node b is defined below the links that use it, which is allowed because link ends are
           // checked only once all lines are read.
           d.nodes.append(MindNode{.id = "b", .label = "B"});
           // The quoted "--" counts as the operator and gives no arrow. Of two labels and two
           // styles the last wins, while `dashed` stays set. `straight` equals the default style.
           // A link from b to itself is valid, and writing it twice gives two entries.
           d.links = {{.from = "a", .to = "b", .arrow = true},
                      {.from = "a", .to = "b", .label = "second", .dashed = true, .style = MindLineStyle::elbow},
                      {.from = "b", .to = "b"},
                      {.from = "b", .to = "b"}};
         })},
        {"200 nodes", twoHundred, many},
    };
    for (const ValidCase& c : cases) {
      try {
        const MindmapDoc got = parseMindmap(c.source);
        // A failed check leaves the whole function, so the cases after it don't run; the message
        // carries the case name and both documents.
        QVERIFY2(got == c.expected,
                 qPrintable(QString("%1:\n%2\n--- expected\n%3").arg(c.name, describe(got), describe(c.expected))));
        // Equal documents must have equal hashes, or hashed containers would treat them as
        // different keys. The expected side is built by hand, so the hash can't depend on how a
        // document came about.
        QCOMPARE(qHash(got), qHash(c.expected));
      } catch (const MindmapSyntaxError& e) {
        // Caught inside the loop, so the failure names the case that threw.
        QFAIL(qPrintable(QString("%1: %2").arg(c.name, e.toString())));
      }
    }
  }

  void nodeSizesDefaultByShape() {
    const std::pair<MindShape, QSizeF> defaults[] = {{MindShape::pill, {160, 56}},
                                                     {MindShape::box, {160, 56}},
                                                     {MindShape::circle, {96, 96}},
                                                     {MindShape::diamond, {150, 90}},
                                                     {MindShape::note, {180, 64}}};
    for (const auto& [shape, size] : defaults) {
      // With neither side set, size() falls back to the default of the shape.
      QCOMPARE(MindNode{.shape = shape}.size(), size);
      // A height of 0 must survive: the default applies to a side that is not set, not to one that
      // is zero. The extra parentheses keep the macro from splitting its arguments at the commas
      // inside the braces.
      QCOMPARE((MindNode{.shape = shape, .width = 7, .height = 0}.size()), QSizeF(7, 0));
    }
  }

  void faultsNameTheirLineAndTellWhatToWrite() {
    QString tooMany = "mindmap \"Many\"\n";
    for (int i = 0; i <= kMindmapMaxNodes; ++i) tooMany += QString("node n%1 \"N\" at 0 0\n").arg(i);

    const FaultCase cases[] = {
        // Before and around the title.
        {"empty source", "", 1, "a mind map starts with: mindmap \"Title\""},
        {"blank and comment lines only", lines({"", "  # nothing", "\t"}), 1,
         "a mind map starts with: mindmap \"Title\""},
        {"a statement before the title", lines({"# intro", "", "node a \"A\" at 1,2", "mindmap \"Cells\""}), 3,
         "a mind map starts with: mindmap \"Title\""},
        {"an unknown word before the title", "hello", 1, "a mind map starts with: mindmap \"Title\""},
        {"a quoted mindmap names no statement", "\"mindmap\" \"Cells\"", 1,
         "a mind map starts with: mindmap \"Title\""},
        {"title only, with a final line break", "mindmap \"Cells\"\n", 2, "a mind map needs at least one node"},
        {"title only", "mindmap \"Cells\"", 1, "a mind map needs at least one node"},
        {"title of spaces", "mindmap \"   \"", 1, "write the title in quotes: mindmap \"My title\""},
        {"title unquoted", "mindmap Cells", 1, "write the title in quotes: mindmap \"My title\""},
        {"title missing", "mindmap # no title", 1, "write the title in quotes: mindmap \"My title\""},
        {"a second title", withLine("Mindmap \"Again\""), 3, "`mindmap` can only appear once, at the top"},
        {"unknown statement, as written", withLine("Nodes a"), 3,
         "I don't know \"Nodes\". Lines start with mindmap, orientation, canvas, hint, node, detail or link"},
        {"quoted statement word", withLine("\"node\" b \"B\" at 0 0"), 3,
         "I don't know \"node\". Lines start with mindmap, orientation, canvas, hint, node, detail or link"},
        // Quotes.
        {"unclosed quote, even before the title", "node a \"A at 1", 1, "a quoted text is missing its closing quote"},
        {"escaped closing quote", withLine("hint \"Drag\\\""), 3, "a quoted text is missing its closing quote"},
        {"line ends after a backslash", withLine("hint \"Drag\\"), 3, "a quoted text is missing its closing quote"},
        // Map settings.
        {"orientation in capitals", withLine("orientation Portrait"), 3,
         "orientation must be portrait, landscape or auto"},
        {"orientation missing", withLine("orientation"), 3, "orientation must be portrait, landscape or auto"},
        {"canvas without numbers", withLine("canvas x"), 3, "the canvas width must be a number"},
        {"canvas x without spaces", withLine("canvas 1000x700"), 3, "the canvas width must be a number"},
        {"canvas width not finite", withLine("canvas 1e400 700"), 3, "the canvas width must be a number"},
        {"canvas width nan", withLine("canvas nan 700"), 3, "the canvas width must be a number"},
        {"canvas width infinity", withLine("canvas inf 700"), 3, "the canvas width must be a number"},
        {"canvas width hexadecimal", withLine("canvas 0x400 700"), 3, "the canvas width must be a number"},
        {"canvas height missing", withLine("canvas 1000"), 3, "the canvas height must be a number"},
        {"canvas height unreadable", withLine("canvas 1000 7OO"), 3, "the canvas height must be a number"},
        {"canvas too narrow", withLine("canvas 199.5 700"), 3,
         "the canvas must be between 200 and 6000 in each direction"},
        {"canvas too tall", withLine("canvas 700 6000.01"), 3,
         "the canvas must be between 200 and 6000 in each direction"},
        {"hint unquoted", withLine("hint Drag"), 3, "write the hint in quotes: hint \"Drag the nodes\""},
        {"hint missing", withLine("hint"), 3, "write the hint in quotes: hint \"Drag the nodes\""},
        // Nodes.
        {"node id missing", withLine("node"), 3, "a node needs an id made of letters, numbers, _ or -"},
        {"node id from a digit", withLine("node 1a \"B\" at 0 0"), 3,
         "a node needs an id made of letters, numbers, _ or -"},
        {"node id with a dot", withLine("node b.c \"B\" at 0 0"), 3,
         "a node needs an id made of letters, numbers, _ or -"},
        {"node id not ASCII", withLine("node bé \"B\" at 0 0"), 3,
         "a node needs an id made of letters, numbers, _ or -"},
        {"node id quoted", withLine("node \"b\" \"B\" at 0 0"), 3,
         "a node needs an id made of letters, numbers, _ or -"},
        {"node id twice", withLine("node a \"Again\" at 0 0"), 3, "the node id \"a\" is used twice"},
        {"label unquoted", withLine("node b B at 0 0"), 3, "write the label in quotes: node b \"Label\" at 100,100"},
        {"label missing", withLine("node b"), 3, "write the label in quotes: node b \"Label\" at 100,100"},
        {"at without numbers", withLine("node b \"B\" at"), 3, "x after `at` must be a number"},
        {"at followed by another word", withLine("node b \"B\" at shape box"), 3, "x after `at` must be a number"},
        {"at with one number", withLine("node b \"B\" at 5"), 3, "y after `at` must be a number"},
        {"at with a bad y", withLine("node b \"B\" at 5 -"), 3, "y after `at` must be a number"},
        {"shape in capitals", withLine("node b \"B\" at 0 0 shape Box"), 3,
         "shape must be one of pill, box, circle, diamond, note"},
        {"shape missing", withLine("node b \"B\" at 0 0 shape"), 3,
         "shape must be one of pill, box, circle, diamond, note"},
        {"unknown colour", withLine("node b \"B\" at 0 0 color blue"), 3,
         "color must be one of ink, cream, grey, outline, accent"},
        {"size without numbers", withLine("node b \"B\" at 0 0 size x 4"), 3,
         "the width after `size` must be a number"},
        {"size with one number", withLine("node b \"B\" at 0 0 size 4"), 3, "the height after `size` must be a number"},
        {"size with an x and no height", withLine("node b \"B\" at 0 0 size 4 X"), 3,
         "the height after `size` must be a number"},
        {"unknown attribute, as written", withLine("node b \"B\" at 0 0 Colour ink"), 3,
         "I don't know \"Colour\" here (use at, shape, color, size or fixed)"},
        {"attribute faults come before the missing position", withLine("node b \"B\" wide"), 3,
         "I don't know \"wide\" here (use at, shape, color, size or fixed)"},
        {"no position", withLine("node b \"B\" shape box"), 3, "node b needs a position: at x,y"},
        {"the 201st node", tooMany, 202, "a mind map can have at most 200 nodes"},
        // Details.
        {"detail without an id", withLine("detail"), 3, "`detail` needs the id of a node defined above it"},
        {"detail of an unknown node", withLine("detail zz definition \"D\""), 3,
         "`detail` needs the id of a node defined above it (\"zz\" isn't)"},
        {"detail of a node defined below",
         lines({"mindmap \"Cells\"", "node a \"A\" at 1,2", "detail b", "node b \"B\" at 0 0"}), 3,
         "`detail` needs the id of a node defined above it (\"b\" isn't)"},
        {"definition unquoted", withLine("detail a definition Cell"), 3,
         "write the definition in quotes: definition \"...\""},
        {"example missing, key written in capitals", withLine("detail a EXAMPLE"), 3,
         "write the example in quotes: example \"...\""},
        {"diagram unquoted", withLine("detail a diagram https://x.test/a.png"), 3,
         "write the diagram in quotes: diagram \"...\""},
        {"diagram scheme in capitals", withLine("detail a diagram \"HTTPS://x.test/a.png\""), 3,
         "the diagram must be a web address starting with http:// or https://"},
        {"diagram not a web address", withLine("detail a diagram \"ftp://x.test/a.png\""), 3,
         "the diagram must be a web address starting with http:// or https://"},
        {"notes missing", withLine("detail a notes"), 3, "write the notes id after `notes`"},
        {"notes empty", withLine("detail a notes \"\""), 3, "write the notes id after `notes`"},
        {"page zero", withLine("detail a page 0"), 3, "the page after `page` must be a whole number from 1"},
        {"page missing", withLine("detail a notes n1 page"), 3, "the page after `page` must be a whole number from 1"},
        {"page with a fraction", withLine("detail a page 1.5"), 3,
         "the page after `page` must be a whole number from 1"},
        {"page negative", withLine("detail a page -0x2"), 3, "the page after `page` must be a whole number from 1"},
        {"page beyond 64 bits", withLine("detail a page 99999999999999999999"), 3,
         "the page after `page` must be a whole number from 1"},
        {"unknown detail key, as written", withLine("detail a Definitions \"D\""), 3,
         "I don't know \"Definitions\" here (use definition, example, diagram, notes or page)"},
        // Links.
        {"link with two arguments", withLine("link a ->"), 3, "write a link as: link a -> b   or   link a -- b"},
        {"link operator without spaces", withLine("link a->a"), 3, "write a link as: link a -> b   or   link a -- b"},
        {"link end quoted", withLine("link a -> \"a\""), 3, "write a link as: link a -> b   or   link a -- b"},
        {"link operator unknown", withLine("link a => a"), 3,
         "between the two nodes write -> (arrow) or -- (plain line)"},
        {"link option unknown", withLine("link a -> a wavy"), 3,
         "I don't know \"wavy\" here (use a quoted label, straight, curve, elbow or dashed)"},
        {"link style in capitals", withLine("link a -> a Curve"), 3,
         "I don't know \"Curve\" here (use a quoted label, straight, curve, elbow or dashed)"},
        // Link ends, checked at the end.
        {"link to a missing node", lines({"mindmap \"Cells\"", "node a \"A\" at 1,2", "link a -> zz", "# end"}), 3,
         "there is no node called \"zz\""},
        {"the from end is checked first", lines({"mindmap \"Cells\"", "node a \"A\" at 1,2", "link yy -> zz"}), 3,
         "there is no node called \"yy\""},
        {"reported on the first link line holding the id",
         lines({"mindmap \"Cells\"", "node a \"A\" at 1,2", "  Link a -> bb", "link a -> b", "node bb \"B\" at 0 0"}),
         3, "there is no node called \"b\""},
        {"no line begins with link: the last line",
         lines({"mindmap \"Cells\"", "node a \"A\" at 1,2", ",link a -> zz", "# end"}), 4,
         "there is no node called \"zz\""},
        {"the first fault of a line wins", withLine("node 1 B at"), 3,
         "a node needs an id made of letters, numbers, _ or -"},
    };
    for (const FaultCase& c : cases) {
      try {
        const MindmapDoc doc = parseMindmap(c.source);
        // Getting here means the faulty source was accepted; the message shows the document it
        // gave.
        QFAIL(qPrintable(QString("%1: parsed\n%2").arg(c.name, describe(doc))));
      } catch (const MindmapSyntaxError& e) {
        QVERIFY2(e.line() == c.line && e.message() == c.message,
                 qPrintable(QString("%1: got \"%2\"").arg(c.name, e.toString())));
        QCOMPARE(e.toString(), QString("line %1: %2").arg(c.line).arg(c.message));
        QCOMPARE(e.text(), e.toString());
      }
    }
  }

  // Random lines made of the language's own pieces, and valid maps with random edits: every source
  // gives a document that keeps the language's promises, or a syntax error; nothing else escapes.
  void randomAndMutatedSourcesGiveADocumentOrAnError() {
    // A new seed on every run, so repeated runs cover new sources. Each failure prints it; put
    // that number here to replay the same run with the same build.
    const quint32 seed = QRandomGenerator::global()->generate();
    // Every later choice must be drawn from this generator, never from the global one, or the
    // printed seed would no longer reproduce the failure.
    QRandomGenerator random(seed);
    // Mixes the words of the language with awkward input: quotes left open or closed only by an
    // escaped quote, numbers that overflow or are not finite, separators, a lone carriage return,
    // a no-break space and characters outside ASCII.
    const QStringList pieces = {"mindmap",   "MINDMAP",    "node",        "detail",     "link",
                                "canvas",    "hint",       "orientation", "at",         "shape",
                                "color",     "size",       "fixed",       "x",          "X",
                                "->",        "--",         "curve",       "elbow",      "straight",
                                "dashed",    "definition", "example",     "diagram",    "notes",
                                "page",      "box",        "circle",      "diamond",    "note",
                                "pill",      "ink",        "accent",      "portrait",   "\"Title\"",
                                "\"\"",      "\"a # b\"",  "\"\\\"",      "\"unclosed", "\"https://x.test/p.png\"",
                                "a",         "b",          "c",           "_d-1",       "0",
                                "1",         "-3.5",       "1e3",         "1e999",      "0x10",
                                "nan",       "200",        "6000",        "#",          ",",
                                "\t",        "\r",         "\\",          "\u00a0",     "é",
                                "\U0001F600"};
    // Parses without a fault as it stands, so an error in an edited copy comes from the edits. It
    // uses most statements, and its order matters: title first, nodes before their detail.
    const QStringList valid = {"mindmap \"Cells\"",
                               "canvas 1200 x 800",
                               "hint \"Drag\"",
                               "node a \"A\" at 100,100 shape box color ink",
                               "node b \"B\" at 300 200 size 90 x 40",
                               "detail a definition \"D\" notes n1 page 2",
                               "link a -> b \"is\" curve dashed",
                               "link b -- a elbow"};
    // Lines that fit a valid map, though not in every place: `detail b` above `node b` is a fault,
    // and so is a second `node z`. That way inserting them can give either outcome.
    const QStringList harmless = {"",
                                  "  # a comment",
                                  "link a -- b straight",
                                  "hint \"\"",
                                  "detail b page 0x3",
                                  "node z \"Z\" at -5e2 7 fixed",
                                  "orientation portrait",
                                  "canvas 200 6000"};
    // The upper bound of bounded() is exclusive, so the index stays inside the list. The cast
    // picks the int overload.
    const auto piece = [&] { return pieces[random.bounded(int(pieces.size()))]; };
    int documents = 0;
    int errors = 0;
    // Even rounds build lines from loose words and odd rounds edit the valid map, 2000 of each.
    for (int round = 0; round < 4000; ++round) {
      QString source;
      if (round % 2 == 0) {
        // Lines of random words, after a valid start or not.
        const int count = random.bounded(1, 12);
        for (int l = 0; l < count; ++l) {
          // Between 0 and 8 words, so blank lines occur as well.
          const int words = random.bounded(0, 9);
          for (int w = 0; w < words; ++w) source += piece() + " ";
          // About one line in four ends in a carriage return and a line feed, so both endings are
          // mixed within one source.
          source += random.bounded(4) == 0 ? "\r\n" : "\n";
        }
        // Half of these sources get a valid title and node in front. Without that, nearly all
        // would stop at the missing title and the other statements would hardly be reached.
        if (random.bounded(2)) source.prepend("mindmap \"T\"\nnode a \"A\" at 1 2\n");
      } else {
        // The valid map with a few line or character edits.
        QStringList edited = valid;
        const int edits = random.bounded(1, 4);
        // One to three edits. They can remove at most three of the eight lines; the check for an
        // empty list keeps the draw of `at` valid should those numbers change.
        for (int e = 0; e < edits && !edited.isEmpty(); ++e) {
          const int at = random.bounded(int(edited.size()));
          // Draws 0 to 5; the value 5 goes to the default branch, which overwrites a character.
          switch (random.bounded(6)) {
            case 0:
              // May take away the title, or a node that a detail or link still names.
              edited.removeAt(at);
              break;
            case 1:
              // The line is copied first, because inserting into the list can move the element
              // that edited[at] refers to. Doubling a node line is a fault, doubling a link is
              // not.
              edited.insert(random.bounded(int(edited.size()) + 1), QString(edited[at]));
              break;
            case 2:
              // Both positions may be the same, and then nothing changes.
              edited.swapItemsAt(at, random.bounded(int(edited.size())));
              break;
            case 3:
              // Starts at position 1, so the insertion never goes in front of the first line.
              edited.insert(random.bounded(1, int(edited.size()) + 1), harmless[random.bounded(int(harmless.size()))]);
              break;
            case 4:
              // Any place in the line will do, also inside a word or a quoted text, and the end
              // counts too.
              edited[at].insert(random.bounded(int(edited[at].size()) + 1), piece());
              break;
            default:
              // A line can be empty, as one of the harmless lines is, and then has no character to
              // replace. The new one lies between 1 and 0x2FFF: never a null or a surrogate, but
              // possibly a quote or a line feed that splits the line.
              if (!edited[at].isEmpty())
                edited[at][random.bounded(int(edited[at].size()))] = QChar(char16_t(random.bounded(1, 0x3000)));
          }
        }
        source = edited.join(random.bounded(2) ? "\n" : "\r\n");
      }
      try {
        const MindmapDoc doc = parseMindmap(source);
        // Parsing without an error is not enough; the document must also keep the promises checked
        // above.
        const QString broken = brokenInvariant(doc);
        QVERIFY2(broken.isEmpty(), qPrintable(QString("seed %1, %2 in:\n%3").arg(seed).arg(broken, source)));
        ++documents;
      } catch (const MindmapSyntaxError& e) {
        const int lineCount = int(source.count(u'\n')) + 1;
        QVERIFY2(e.line() >= 1 && e.line() <= lineCount && !e.message().isEmpty(),
                 qPrintable(QString("seed %1: %2 in:\n%3").arg(seed).arg(e.toString(), source)));
        // Counted only after the error has proved usable: a line inside the source and a message
        // that is not empty.
        ++errors;
      } catch (...) {
        // Any other exception type fails the run, and the source is printed along with the seed.
        QFAIL(qPrintable(QString("seed %1: something other than a syntax error from:\n%2").arg(seed).arg(source)));
      }
    }
    // Both outcomes are exercised, or the generator has drifted away from the language.
    QVERIFY2(documents > 200 && errors > 200,
             qPrintable(QString("%1 documents, %2 errors").arg(documents).arg(errors)));
  }
};

QTEST_GUILESS_MAIN(TestMindmapParser)

}  // namespace tst_mindmap_parser

#include "tst_mindmap_parser.moc"
