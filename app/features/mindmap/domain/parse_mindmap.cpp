#include "app/features/mindmap/domain/parse_mindmap.h"

#include <QHash>
#include <QRegularExpression>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace velmora {

namespace {

// One token of a line; `quoted` when it was written between double quotes.
struct Tok {
  QString text;
  bool quoted = false;
};
using Toks = QList<Tok>;

const QString kStartsWith = QStringLiteral("a mind map starts with: mindmap \"Title\"");
const QString kDetailNeedsNode = QStringLiteral("`detail` needs the id of a node defined above it");

[[noreturn]] void fail(int line, const QString& message) { throw MindmapSyntaxError(line, message); }

QString quotedText(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

bool endsPlainToken(QChar c) { return c == u' ' || c == u'\t' || c == u',' || c == u'#' || c == u'"'; }

// Splits a line into tokens: spaces, tabs and commas separate, "#" outside quotes starts a comment,
// and a backslash inside quotes makes the next character literal.
Toks tokenize(QStringView line, int lineNo) {
  Toks toks;
  const qsizetype n = line.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = line[i];
    if (c == u' ' || c == u'\t' || c == u',') {
      ++i;
    } else if (c == u'#') {
      break;
    } else if (c == u'"') {
      QString text;
      bool closed = false;
      ++i;
      while (i < n) {
        const QChar d = line[i];
        if (d == u'\\') {
          if (i + 1 >= n) break;
          text += line[i + 1];
          i += 2;
        } else if (d == u'"') {
          closed = true;
          ++i;
          break;
        } else {
          text += d;
          ++i;
        }
      }
      if (!closed) fail(lineNo, QStringLiteral("a quoted text is missing its closing quote"));
      toks.append({std::move(text), true});
    } else {
      const qsizetype start = i;
      while (i < n && !endsPlainToken(line[i])) ++i;
      toks.append({line.mid(start, i - start).toString(), false});
    }
  }
  return toks;
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Decimal floating-point notation only: an optional sign, digits with an optional fraction (at least
// one digit in all) and an optional exponent. White space at either end is ignored; values that
// overflow to infinity are unreadable.
std::optional<double> readReal(const QString& text) {
  const QString t = text.trimmed();
  const qsizetype n = t.size();
  qsizetype i = 0;
  if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
  qsizetype digits = 0;
  while (i < n && isDigit(t[i])) ++i, ++digits;
  if (i < n && t[i] == u'.') {
    ++i;
    while (i < n && isDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < n && (t[i] == u'e' || t[i] == u'E')) {
    ++i;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
    qsizetype expDigits = 0;
    while (i < n && isDigit(t[i])) ++i, ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  // Independent of the process's locale, which Qt sets from the environment.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  const QByteArray ascii = t.toLatin1();
  const double value = strtod_l(ascii.constData(), nullptr, cLocale);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// An optional sign, then decimal digits or "0x" and hexadecimal digits; white space at either end is
// ignored. Values beyond 64 bits are unreadable.
std::optional<qint64> readWhole(const QString& text) {
  const QString t = text.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) negative = t[i++] == u'-';
  int base = 10;
  if (t.mid(i, 2) == QLatin1String("0x")) {
    base = 16;
    i += 2;
  }
  if (i == t.size()) return std::nullopt;
  quint64 magnitude = 0;
  for (; i < t.size(); ++i) {
    const int digit = t[i].unicode() < 128 ? QChar(t[i]).digitValue() : -1;
    int value = digit;
    if (base == 16 && digit < 0) {
      const char16_t c = t[i].unicode();
      if (c >= u'a' && c <= u'f') value = c - u'a' + 10;
      if (c >= u'A' && c <= u'F') value = c - u'A' + 10;
    }
    if (value < 0 || value >= base) return std::nullopt;
    if (magnitude > (std::numeric_limits<quint64>::max() - quint64(value)) / quint64(base)) return std::nullopt;
    magnitude = magnitude * quint64(base) + quint64(value);
  }
  const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
  if (magnitude > limit) return std::nullopt;
  return negative ? qint64(0 - magnitude) : qint64(magnitude);
}

const QRegularExpression& idPattern() {
  static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_-]*$"));
  return pattern;
}

// The lines of a source: split at each line feed, a carriage return right before it going with it.
QList<QStringView> splitLines(QStringView source) {
  QList<QStringView> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < source.size(); ++i) {
    if (source[i] != u'\n') continue;
    qsizetype end = i;
    if (end > start && source[end - 1] == u'\r') --end;
    lines.append(source.mid(start, end - start));
    start = i + 1;
  }
  lines.append(source.mid(start));
  return lines;
}

QStringView trimmedStart(QStringView s) {
  qsizetype i = 0;
  while (i < s.size() && s[i].isSpace()) ++i;
  return s.mid(i);
}

class Parser {
 public:
  MindmapDoc run(QStringView source) {
    const QList<QStringView> lines = splitLines(source);
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const int lineNo = int(i + 1);
      const Toks toks = tokenize(lines[i], lineNo);
      if (!toks.isEmpty()) statement(toks, lineNo);
    }
    const int lastLine = int(lines.size());
    if (!titled_) fail(1, kStartsWith);
    if (doc_.nodes.isEmpty()) fail(lastLine, QStringLiteral("a mind map needs at least one node"));
    for (const MindLink& link : std::as_const(doc_.links)) {
      for (const QString* end : {&link.from, &link.to}) {
        if (!index_.contains(*end))
          fail(lineOfLinkNaming(lines, *end), QStringLiteral("there is no node called ") + quotedText(*end));
      }
    }
    return std::move(doc_);
  }

 private:
  void statement(const Toks& toks, int line) {
    const Tok& head = toks.front();
    const QString word = head.quoted ? QString() : head.text.toLower();
    if (word == QLatin1String("mindmap")) return title(toks, line);
    if (!titled_) fail(line, kStartsWith);
    if (word == QLatin1String("orientation")) return orientation(toks, line);
    if (word == QLatin1String("canvas")) return canvas(toks, line);
    if (word == QLatin1String("hint")) return hint(toks, line);
    if (word == QLatin1String("node")) return node(toks, line);
    if (word == QLatin1String("detail")) return detail(toks, line);
    if (word == QLatin1String("link")) return link(toks, line);
    fail(line, QStringLiteral("I don't know ") + quotedText(head.text) +
                   QStringLiteral(". Lines start with mindmap, orientation, canvas, hint, node, detail or link"));
  }

  void title(const Toks& toks, int line) {
    if (titled_) fail(line, QStringLiteral("`mindmap` can only appear once, at the top"));
    const QString text = toks.size() > 1 && toks[1].quoted ? toks[1].text.trimmed() : QString();
    if (text.isEmpty()) fail(line, QStringLiteral("write the title in quotes: mindmap \"My title\""));
    doc_.title = text;
    titled_ = true;
  }

  void orientation(const Toks& toks, int line) {
    const QString word = toks.size() > 1 ? toks[1].text : QString();
    if (word == QLatin1String("portrait"))
      doc_.orientation = MindOrientation::portrait;
    else if (word == QLatin1String("landscape"))
      doc_.orientation = MindOrientation::landscape;
    else if (word == QLatin1String("auto"))
      doc_.orientation = MindOrientation::auto_;
    else
      fail(line, QStringLiteral("orientation must be portrait, landscape or auto"));
  }

  void canvas(const Toks& toks, int line) {
    QList<const Tok*> numbers;
    for (qsizetype i = 1; i < toks.size(); ++i)
      if (toks[i].text.toLower() != QLatin1String("x")) numbers.append(&toks[i]);
    const auto width = numbers.size() > 0 ? readReal(numbers[0]->text) : std::nullopt;
    if (!width) fail(line, QStringLiteral("the canvas width must be a number"));
    const auto height = numbers.size() > 1 ? readReal(numbers[1]->text) : std::nullopt;
    if (!height) fail(line, QStringLiteral("the canvas height must be a number"));
    const auto outside = [](double side) { return side < 200 || side > 6000; };
    if (outside(*width) || outside(*height))
      fail(line, QStringLiteral("the canvas must be between 200 and 6000 in each direction"));
    doc_.canvasWidth = *width;
    doc_.canvasHeight = *height;
  }

  void hint(const Toks& toks, int line) {
    if (toks.size() < 2 || !toks[1].quoted)
      fail(line, QStringLiteral("write the hint in quotes: hint \"Drag the nodes\""));
    doc_.hint = toks[1].text;
  }

  void node(const Toks& toks, int line) {
    if (toks.size() < 2 || toks[1].quoted || !idPattern().match(toks[1].text).hasMatch())
      fail(line, QStringLiteral("a node needs an id made of letters, numbers, _ or -"));
    MindNode node;
    node.id = toks[1].text;
    if (index_.contains(node.id))
      fail(line, QStringLiteral("the node id ") + quotedText(node.id) + QStringLiteral(" is used twice"));
    if (toks.size() < 3 || !toks[2].quoted)
      fail(line,
           QStringLiteral("write the label in quotes: node ") + node.id + QStringLiteral(" \"Label\" at 100,100"));
    node.label = toks[2].text;

    const auto text = [&](qsizetype i) { return i < toks.size() ? toks[i].text : QString(); };
    const auto real = [&](qsizetype i) { return i < toks.size() ? readReal(toks[i].text) : std::nullopt; };
    bool placed = false;
    for (qsizetype i = 3; i < toks.size();) {
      const QString word = toks[i].text.toLower();
      if (word == QLatin1String("at")) {
        const auto x = real(i + 1);
        if (!x) fail(line, QStringLiteral("x after `at` must be a number"));
        const auto y = real(i + 2);
        if (!y) fail(line, QStringLiteral("y after `at` must be a number"));
        node.x = *x;
        node.y = *y;
        placed = true;
        i += 3;
      } else if (word == QLatin1String("shape")) {
        const auto shape = shapeNamed(text(i + 1));
        if (!shape) fail(line, QStringLiteral("shape must be one of pill, box, circle, diamond, note"));
        node.shape = *shape;
        i += 2;
      } else if (word == QLatin1String("color")) {
        const auto tone = toneNamed(text(i + 1));
        if (!tone) fail(line, QStringLiteral("color must be one of ink, cream, grey, outline, accent"));
        node.tone = *tone;
        i += 2;
      } else if (word == QLatin1String("size")) {
        const auto width = real(i + 1);
        if (!width) fail(line, QStringLiteral("the width after `size` must be a number"));
        qsizetype j = i + 2;
        if (text(j).toLower() == QLatin1String("x")) ++j;
        const auto height = real(j);
        if (!height) fail(line, QStringLiteral("the height after `size` must be a number"));
        node.width = *width;
        node.height = *height;
        i = j + 1;
      } else if (word == QLatin1String("fixed")) {
        node.fixed = true;
        i += 1;
      } else {
        fail(line, QStringLiteral("I don't know ") + quotedText(toks[i].text) +
                       QStringLiteral(" here (use at, shape, color, size or fixed)"));
      }
    }
    if (!placed) fail(line, QStringLiteral("node ") + node.id + QStringLiteral(" needs a position: at x,y"));
    if (doc_.nodes.size() >= kMindmapMaxNodes) fail(line, QStringLiteral("a mind map can have at most 200 nodes"));
    index_.insert(node.id, doc_.nodes.size());
    doc_.nodes.append(std::move(node));
  }

  void detail(const Toks& toks, int line) {
    if (toks.size() < 2) fail(line, kDetailNeedsNode);
    const QString& id = toks[1].text;
    const auto found = index_.constFind(id);
    if (found == index_.cend())
      fail(line, kDetailNeedsNode + QStringLiteral(" (") + quotedText(id) + QStringLiteral(" isn't)"));

    MindDetail given;
    for (qsizetype i = 2; i < toks.size(); i += 2) {
      const QString key = toks[i].text.toLower();
      const Tok* value = i + 1 < toks.size() ? &toks[i + 1] : nullptr;
      if (key == QLatin1String("definition") || key == QLatin1String("example") || key == QLatin1String("diagram")) {
        if (!value || !value->quoted)
          fail(line,
               QStringLiteral("write the ") + key + QStringLiteral(" in quotes: ") + key + QStringLiteral(" \"...\""));
        if (key == QLatin1String("definition")) {
          given.definition = value->text;
        } else if (key == QLatin1String("example")) {
          given.example = value->text;
        } else {
          if (!value->text.startsWith(QLatin1String("http://")) && !value->text.startsWith(QLatin1String("https://")))
            fail(line, QStringLiteral("the diagram must be a web address starting with http:// or https://"));
          given.diagram = value->text;
        }
      } else if (key == QLatin1String("notes")) {
        if (!value || value->text.isEmpty()) fail(line, QStringLiteral("write the notes id after `notes`"));
        given.notesId = value->text;
      } else if (key == QLatin1String("page")) {
        const auto page = value ? readWhole(value->text) : std::nullopt;
        if (!page || *page < 1) fail(line, QStringLiteral("the page after `page` must be a whole number from 1"));
        given.page = *page;
      } else {
        fail(line, QStringLiteral("I don't know ") + quotedText(toks[i].text) +
                       QStringLiteral(" here (use definition, example, diagram, notes or page)"));
      }
    }

    MindNode& node = doc_.nodes[*found];
    MindDetail merged = node.detail.value_or(MindDetail{});
    if (given.definition) merged.definition = given.definition;
    if (given.example) merged.example = given.example;
    if (given.diagram) merged.diagram = given.diagram;
    if (given.notesId) merged.notesId = given.notesId;
    if (given.page) merged.page = given.page;
    node.detail = std::move(merged);
  }

  void link(const Toks& toks, int line) {
    if (toks.size() < 4 || toks[1].quoted || toks[3].quoted)
      fail(line, QStringLiteral("write a link as: link a -> b   or   link a -- b"));
    MindLink link{.from = toks[1].text, .to = toks[3].text};
    const QString& op = toks[2].text;
    if (op == QLatin1String("->"))
      link.arrow = true;
    else if (op != QLatin1String("--"))
      fail(line, QStringLiteral("between the two nodes write -> (arrow) or -- (plain line)"));
    for (qsizetype i = 4; i < toks.size(); ++i) {
      const Tok& option = toks[i];
      if (option.quoted)
        link.label = option.text;
      else if (option.text == QLatin1String("straight"))
        link.style = MindLineStyle::straight;
      else if (option.text == QLatin1String("curve"))
        link.style = MindLineStyle::curve;
      else if (option.text == QLatin1String("elbow"))
        link.style = MindLineStyle::elbow;
      else if (option.text == QLatin1String("dashed"))
        link.dashed = true;
      else
        fail(line, QStringLiteral("I don't know ") + quotedText(option.text) +
                       QStringLiteral(" here (use a quoted label, straight, curve, elbow or dashed)"));
    }
    doc_.links.append(std::move(link));
  }

  static std::optional<MindShape> shapeNamed(const QString& name) {
    static const QHash<QString, MindShape> shapes{{"pill", MindShape::pill},
                                                  {"box", MindShape::box},
                                                  {"circle", MindShape::circle},
                                                  {"diamond", MindShape::diamond},
                                                  {"note", MindShape::note}};
    const auto found = shapes.constFind(name);
    return found == shapes.cend() ? std::nullopt : std::optional(*found);
  }

  static std::optional<MindTone> toneNamed(const QString& name) {
    static const QHash<QString, MindTone> tones{{"ink", MindTone::ink},
                                                {"cream", MindTone::cream},
                                                {"grey", MindTone::grey},
                                                {"outline", MindTone::outline},
                                                {"accent", MindTone::accent}};
    const auto found = tones.constFind(name);
    return found == tones.cend() ? std::nullopt : std::optional(*found);
  }

  // Where a link to a missing node is reported: the first line that begins with "link" (in any
  // case, after leading white space) and holds the id anywhere; else the last line.
  static int lineOfLinkNaming(const QList<QStringView>& lines, const QString& id) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const QStringView start = trimmedStart(lines[i]).left(8);
      if (start.toString().toLower().startsWith(QLatin1String("link")) && lines[i].contains(id)) return int(i + 1);
    }
    return int(lines.size());
  }

  MindmapDoc doc_;
  bool titled_ = false;
  QHash<QString, qsizetype> index_;  // node id → position in the list
};

}  // namespace

MindmapDoc parseMindmap(const QString& source) { return Parser().run(source); }

}  // namespace velmora
