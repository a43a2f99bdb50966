#include "app/core/security/rich_text_filter.h"

#include "app/core/format/shown_text.h"
#include "app/core/security/address_rule.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace velmora {

bool mayFetchPicture(const QUrl& address) { return AddressRule::current().allows(address); }

namespace {

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
// HTML's whitespace in tags: space, tab, line feed, form feed, carriage return.
bool isTagSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }

// The elements kept; `br` and `img` are void (no end tag, no contents).
namespace tags {
enum Element { P, Br, B, Strong, I, Em, U, Ul, Ol, Li, Sub, Sup, Table, Thead, Tbody, Tr, Th, Td, Img, kElements };
}  // namespace tags
constexpr std::array<const char*, tags::kElements> kElementNames{"p",     "br", "b",  "strong", "i",   "em",    "u",
                                                                 "ul",    "ol", "li", "sub",    "sup", "table", "thead",
                                                                 "tbody", "tr", "th", "td",     "img"};

// The kept element of that (lower-case) name, or -1.
int elementNamed(const QString& name) {
  static const QHash<QString, int> elements = [] {
    QHash<QString, int> out;
    for (int e = 0; e < tags::kElements; ++e) out.insert(QLatin1String(kElementNames[e]), e);
    return out;
  }();
  return elements.value(name, -1);
}

QLatin1String nameOf(int element) { return QLatin1String(kElementNames[element]); }

// Elements that lay out as blocks: their edges part words, also when they are flattened.
bool isBlock(int e) {
  return e == tags::P || e == tags::Ul || e == tags::Ol || e == tags::Li || e == tags::Table || e == tags::Thead ||
         e == tags::Tbody || e == tags::Tr || e == tags::Th || e == tags::Td;
}

// Elements whose contents are not text to show (scripts, style sheets, titles).
bool dropsContents(const QString& name) {
  static const QSet<QString> raw{"script",  "style",    "title",    "textarea", "xmp",    "iframe",
                                 "noembed", "noframes", "noscript", "template", "object", "plaintext"};
  return raw.contains(name);
}

// The length of a well-formed character reference at `at` ("&amp;", "&#38;", "&#x26;"), or 0.
qsizetype referenceLength(const QString& s, qsizetype at) {
  qsizetype i = at + 1;
  if (i < s.size() && s[i] == u'#') {
    ++i;
    const bool hex = i < s.size() && (s[i] == u'x' || s[i] == u'X');
    if (hex) ++i;
    const qsizetype digits = i;
    while (i < s.size() && (isAsciiDigit(s[i]) || (hex && isAsciiLetter(s[i]) && s[i].toLower() <= u'f'))) ++i;
    if (i == digits) return 0;
  } else {
    if (i >= s.size() || !isAsciiLetter(s[i])) return 0;
    while (i < s.size() && (isAsciiLetter(s[i]) || isAsciiDigit(s[i]))) ++i;
  }
  return i < s.size() && s[i] == u';' ? i + 1 - at : 0;
}

// Attribute values with their character references decoded, as a browser reads them before
// taking the value as an address. A reference this does not know stays as written, so it can
// only make an address invalid, never turn one into another.
QString decodeReferences(const QString& s) {
  static const QHash<QString, QChar> named{
      {"amp", u'&'},   {"lt", u'<'},  {"gt", u'>'},     {"quot", u'"'},  {"apos", u'\''},    {"nbsp", QChar(0xA0)},
      {"colon", u':'}, {"sol", u'/'}, {"period", u'.'}, {"Tab", u'\t'},  {"NewLine", u'\n'}, {"lpar", u'('},
      {"rpar", u')'},  {"num", u'#'}, {"quest", u'?'},  {"equals", u'='}};
  QString out;
  out.reserve(s.size());
  for (qsizetype i = 0; i < s.size();) {
    if (s[i] != u'&') {
      out += s[i++];
      continue;
    }
    // Numeric references may end without ";" in a value.
    qsizetype j = i + 1;
    if (j < s.size() && s[j] == u'#') {
      ++j;
      const bool hex = j < s.size() && (s[j] == u'x' || s[j] == u'X');
      if (hex) ++j;
      const qsizetype digits = j;
      while (j < s.size() && (isAsciiDigit(s[j]) || (hex && isAsciiLetter(s[j]) && s[j].toLower() <= u'f')) &&
             j - digits < 8)
        ++j;
      bool ok = false;
      const uint code = s.mid(digits, j - digits).toUInt(&ok, hex ? 16 : 10);
      if (j > digits && ok) {
        if (j < s.size() && s[j] == u';') ++j;
        // Nothing, NUL, surrogates and values past Unicode all read as the replacement character.
        const char32_t c = code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? 0xFFFD : code;
        out += QString::fromUcs4(&c, 1);
        i = j;
        continue;
      }
    } else if (const qsizetype n = referenceLength(s, i); n > 0) {
      const auto it = named.constFind(s.mid(i + 1, n - 2));
      if (it != named.constEnd()) {
        out += *it;
        i += n;
        continue;
      }
    }
    out += s[i++];
  }
  return out;
}

// A character the layout may break a line at.
bool breaksLine(QChar c) { return c.isSpace() && c != QChar(0xA0) && c != QChar(0x2007) && c != QChar(0x202F); }

// A whole number of pixels, or nothing.
QString pixels(const QString& value) {
  const QString v = value.trimmed();
  if (v.isEmpty() || v.size() > 5) return {};
  for (QChar c : v)
    if (!isAsciiDigit(c)) return {};
  return v.toInt() > 0 ? QString::number(v.toInt()) : QString();
}

QString pictureTag(const QHash<QString, QString>& attributes) {
  const QString src = decodeReferences(attributes.value(QStringLiteral("src"))).trimmed();
  for (QChar c : src)
    if (c.unicode() <= 0x20 || c.unicode() == 0x7F) return {};
  const QUrl address(src, QUrl::StrictMode);
  if (src.isEmpty() || !mayFetchPicture(address)) return {};
  QString written = address.toString(QUrl::FullyEncoded);
  written.replace(QLatin1Char('&'), QLatin1String("&amp;")).replace(QLatin1Char('"'), QLatin1String("&quot;"));
  QString tag = QStringLiteral("<img src=\"%1\"").arg(written);
  for (const char* name : {"width", "height"}) {
    const QString n = pixels(attributes.value(QLatin1String(name)));
    if (!n.isEmpty()) tag += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), n);
  }
  return tag + QLatin1Char('>');
}

// Reads the HTML from start to end, writing what it keeps. It keeps the elements open as a
// browser does, writes the end tags a browser implies and closes what is open when the text ends,
// so the elements it writes are balanced; those deeper than `kRichTextMaxDepth` are not written.
class Cleaner {
 public:
  Cleaner(const QString& html, bool cut) : s_(html), cut_(cut) {}

  QString run() {
    qsizetype textFrom = 0;
    while (i_ < s_.size()) {
      if (s_[i_] != u'<') {
        ++i_;
        continue;
      }
      writeText(textFrom, i_);
      const qsizetype before = i_;
      if (!markup()) {
        // A "<" that opens nothing is text ("a < b", "< img").
        i_ = before + 1;
        writeText(before, i_);
      }
      textFrom = i_;
    }
    writeText(textFrom, s_.size());
    if (cut_) out_ += QChar(0x2026);
    closeFrom(0);
    return out_;
  }

 private:
  QChar at(qsizetype i) const { return i < s_.size() ? s_[i] : QChar(); }

  // Text from `from` to `to`, escaped, so nothing in it can become a tag. Past
  // `kRichTextLongestRun` characters without a break, a zero-width space goes before every other
  // character (never inside a character's cluster): the rest of the run breaks almost anywhere and
  // fills its lines, and the layout never searches a whole run for a break on every line. (One
  // before every character would make the text slower to draw.)
  void writeText(qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i) {
      const QChar c = s_[i];
      if (breaksLine(c)) {
        run_ = 0;
        out_ += c;
        continue;
      }
      if (run_ >= kRichTextLongestRun && sinceBreak_ >= 2 && startsCluster(i)) {
        out_ += QChar(0x200B);
        sinceBreak_ = 0;
      }
      ++run_;
      ++sinceBreak_;
      if (c == u'<') {
        out_ += QLatin1String("&lt;");
      } else if (c == u'>') {
        out_ += QLatin1String("&gt;");
      } else if (c == u'&') {
        // A well-formed reference stays (it is a character of the text wherever it is written).
        const qsizetype n = referenceLength(s_, i);
        if (n > 0) {
          out_ += QStringView(s_).mid(i, n);
          i += n - 1;
        } else {
          out_ += QLatin1String("&amp;");
        }
      } else {
        out_ += c;
      }
    }
  }

  // Whether a break before the character at `i` leaves every character's cluster whole: not before
  // a combining mark, the second half of a surrogate pair or a joiner, nor after a virama or a
  // joiner.
  bool startsCluster(qsizetype i) const {
    const QChar c = s_[i];
    if (c.isMark() || c.isLowSurrogate() || c == QChar(0x200C) || c == QChar(0x200D)) return false;
    if (i == 0) return true;
    const QChar before = s_[i - 1];
    return before.combiningClass() != 9 && before != QChar(0x200C) && before != QChar(0x200D);
  }

  // The index of the open element `element` nearest the top, when no element of `bounds` is open
  // above it; else -1.
  qsizetype openIndex(int element, std::initializer_list<int> bounds) const {
    const qsizetype k = nearest(element);
    for (int bound : bounds)
      if (nearest(bound) > k) return -1;
    return k;
  }
  qsizetype nearest(int element) const { return at_[element].empty() ? -1 : at_[element].back(); }

  // Closes the open elements from `from` to the top, innermost first. A flattened block leaves a
  // space, so that its words stay apart from what follows.
  void closeFrom(qsizetype from) {
    while (qsizetype(open_.size()) > from) {
      const int e = open_.back();
      open_.pop_back();
      at_[e].pop_back();
      if (qsizetype(open_.size()) < kRichTextMaxDepth)
        out_ += QStringLiteral("</%1>").arg(nameOf(e));
      else if (isBlock(e))
        out_ += u' ';
      if (isBlock(e)) run_ = 0;
    }
  }

  void closeOpen(int element, std::initializer_list<int> bounds) {
    const qsizetype k = openIndex(element, bounds);
    if (k >= 0) closeFrom(k);
  }

  // What a start tag of `element` closes first, as a browser does: an open paragraph before a
  // block, an open list item before another of its list, an open cell before another cell, an open
  // row or row group before another.
  void closeImplied(int element) {
    switch (element) {
      case tags::Li:
        closeOpen(tags::Li, {tags::Ul, tags::Ol, tags::Table, tags::Thead, tags::Tbody, tags::Tr, tags::Td, tags::Th});
        closeOpen(tags::P, {tags::Table, tags::Td, tags::Th});
        break;
      case tags::P:
      case tags::Ul:
      case tags::Ol:
      case tags::Table:
        closeOpen(tags::P, {tags::Table, tags::Td, tags::Th});
        break;
      case tags::Td:
      case tags::Th:
        closeOpen(nearest(tags::Td) > nearest(tags::Th) ? tags::Td : tags::Th, {tags::Table});
        break;
      case tags::Tr:
        closeOpen(tags::Tr, {tags::Table});
        break;
      case tags::Thead:
      case tags::Tbody:
        closeOpen(nearest(tags::Thead) > nearest(tags::Tbody) ? tags::Thead : tags::Tbody, {tags::Table});
        break;
      default:
        break;
    }
  }

  // Deeper than `kRichTextMaxDepth`, an element is kept open but not written: its text stays.
  void startElement(int element) {
    if (element == tags::Br) {
      out_ += QLatin1String("<br>");
      run_ = 0;
      return;
    }
    closeImplied(element);
    const qsizetype depth = qsizetype(open_.size());
    at_[element].push_back(depth);
    open_.push_back(element);
    if (depth < kRichTextMaxDepth)
      out_ += QStringLiteral("<%1>").arg(nameOf(element));
    else if (isBlock(element))
      out_ += u' ';
    if (isBlock(element)) run_ = 0;
  }

  // An end tag closes the nearest open element of its name, and what is open inside it, but never
  // reaches out of a table or a cell; else it is nothing.
  void endElement(int element) {
    switch (element) {
      case tags::Br:
      case tags::Img:
        break;
      case tags::Table:
        closeOpen(tags::Table, {});
        break;
      case tags::Thead:
      case tags::Tbody:
      case tags::Tr:
      case tags::Td:
      case tags::Th:
        closeOpen(element, {tags::Table});
        break;
      case tags::Li:
        closeOpen(tags::Li, {tags::Ul, tags::Ol, tags::Table, tags::Td, tags::Th});
        break;
      default:
        closeOpen(element, {tags::Table, tags::Td, tags::Th});
        break;
    }
  }

  // Skips to just past the next `end`, or to the end of the text.
  void skipPast(QLatin1String end) {
    const qsizetype found = s_.indexOf(end, i_);
    i_ = found < 0 ? s_.size() : found + end.size();
  }

  // A tag, comment or declaration at `i_` ("<"): consumed and written when kept; false when the
  // "<" is text.
  bool markup() {
    const QChar next = at(i_ + 1);
    if (next == u'!') {
      i_ += 2;
      if (s_.mid(i_, 2) == QLatin1String("--")) {
        i_ += 2;
        skipPast(QLatin1String("-->"));
      } else {
        skipPast(QLatin1String(">"));
      }
      return true;
    }
    if (next == u'?') {
      skipPast(QLatin1String(">"));
      return true;
    }
    if (next == u'/') {
      if (!isAsciiLetter(at(i_ + 2))) {
        // "</>" is nothing; "</ x>" a comment to its ">".
        if (at(i_ + 2).isNull()) return false;
        skipPast(QLatin1String(">"));
        return true;
      }
      i_ += 2;
      const int element = elementNamed(tagName());
      skipPast(QLatin1String(">"));
      if (element >= 0) endElement(element);
      return true;
    }
    if (!isAsciiLetter(next)) return false;
    ++i_;
    const QString name = tagName();
    QHash<QString, QString> attributes;
    if (!readAttributes(attributes)) {
      // A tag the text ends inside is no tag: nothing more is shown.
      i_ = s_.size();
      return true;
    }
    const int element = elementNamed(name);
    if (dropsContents(name)) {
      skipContentsOf(name);
    } else if (element == tags::Img) {
      out_ += pictureTag(attributes);
    } else if (element >= 0) {
      startElement(element);
    }
    return true;
  }

  QString tagName() {
    const qsizetype from = i_;
    while (i_ < s_.size() && !isTagSpace(s_[i_]) && s_[i_] != u'/' && s_[i_] != u'>') ++i_;
    return s_.mid(from, i_ - from).toLower();
  }

  // The attributes up to the tag's ">" (the first of a repeated name counts); false when the text
  // ends first.
  bool readAttributes(QHash<QString, QString>& attributes) {
    for (;;) {
      while (i_ < s_.size() && (isTagSpace(s_[i_]) || s_[i_] == u'/')) ++i_;
      if (i_ >= s_.size()) return false;
      if (s_[i_] == u'>') {
        ++i_;
        return true;
      }
      const qsizetype from = i_;
      ++i_;  // a name may begin with "="
      while (i_ < s_.size() && !isTagSpace(s_[i_]) && s_[i_] != u'/' && s_[i_] != u'>' && s_[i_] != u'=') ++i_;
      const QString name = s_.mid(from, i_ - from).toLower();
      while (i_ < s_.size() && isTagSpace(s_[i_])) ++i_;
      QString value;
      if (at(i_) == u'=') {
        ++i_;
        while (i_ < s_.size() && isTagSpace(s_[i_])) ++i_;
        const QChar quote = at(i_);
        if (quote == u'"' || quote == u'\'') {
          const qsizetype close = s_.indexOf(quote, i_ + 1);
          if (close < 0) return false;
          value = s_.mid(i_ + 1, close - i_ - 1);
          i_ = close + 1;
        } else {
          const qsizetype start = i_;
          while (i_ < s_.size() && !isTagSpace(s_[i_]) && s_[i_] != u'>') ++i_;
          value = s_.mid(start, i_ - start);
        }
      }
      if (!attributes.contains(name)) attributes.insert(name, value);
    }
  }

  // Past the element's end tag ("</name" then a space, "/" or ">"), or to the end of the text.
  void skipContentsOf(const QString& name) {
    const QString end = QStringLiteral("</") + name;
    for (;;) {
      const qsizetype found = s_.indexOf(end, i_, Qt::CaseInsensitive);
      if (found < 0) {
        i_ = s_.size();
        return;
      }
      const QChar after = at(found + end.size());
      i_ = found + end.size();
      if (after.isNull() || isTagSpace(after) || after == u'/' || after == u'>') {
        skipPast(QLatin1String(">"));
        return;
      }
    }
  }

  const QString& s_;
  const bool cut_;
  qsizetype i_ = 0;
  QString out_;
  // The elements open, outermost first (those from `kRichTextMaxDepth` on are not written), and
  // for each kind the indexes where it is open, so that finding the nearest never walks the stack.
  std::vector<int> open_;
  std::array<std::vector<qsizetype>, tags::kElements> at_;
  // Characters written since the last place a line may break, and since the last zero-width space.
  qsizetype run_ = 0;
  qsizetype sinceBreak_ = 0;
};

}  // namespace

QString cleanRichText(const QString& html) {
  if (html.size() <= kShownTextLimit) return Cleaner(html, false).run();
  // Cut as `shownText` cuts, never inside a surrogate pair.
  const qsizetype cut = html.at(kShownTextLimit - 1).isHighSurrogate() ? kShownTextLimit - 1 : kShownTextLimit;
  const QString kept = html.left(cut);
  return Cleaner(kept, true).run();
}

}  // namespace velmora
