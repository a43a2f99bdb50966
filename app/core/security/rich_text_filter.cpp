#include "app/core/security/rich_text_filter.h"

#include "app/core/security/address_rule.h"

#include <QSet>

namespace velmora {

bool mayFetchPicture(const QUrl& address) { return AddressRule::current().allows(address); }

namespace {

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
// HTML's whitespace in tags: space, tab, line feed, form feed, carriage return.
bool isTagSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }

bool isKeptTag(const QString& name) {
  static const QSet<QString> kept{"p",   "br",  "b",     "strong", "i",     "em", "u",  "ul", "ol", "li",
                                  "sub", "sup", "table", "thead",  "tbody", "tr", "th", "td", "img"};
  return kept.contains(name);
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

QString escapedText(QStringView text) {
  QString out;
  out.reserve(text.size());
  const QString whole = text.toString();
  for (qsizetype i = 0; i < whole.size(); ++i) {
    const QChar c = whole[i];
    if (c == u'<') {
      out += QLatin1String("&lt;");
    } else if (c == u'>') {
      out += QLatin1String("&gt;");
    } else if (c == u'&') {
      // A well-formed reference stays (it is a character of the text wherever it is written).
      const qsizetype n = referenceLength(whole, i);
      if (n > 0) {
        out += QStringView(whole).mid(i, n);
        i += n - 1;
      } else {
        out += QLatin1String("&amp;");
      }
    } else {
      out += c;
    }
  }
  return out;
}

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

// Reads the HTML from start to end, writing what it keeps.
class Cleaner {
 public:
  explicit Cleaner(const QString& html) : s_(html) {}

  QString run() {
    qsizetype textFrom = 0;
    while (i_ < s_.size()) {
      if (s_[i_] != u'<') {
        ++i_;
        continue;
      }
      out_ += escapedText(QStringView(s_).mid(textFrom, i_ - textFrom));
      const qsizetype before = i_;
      if (!markup()) {
        // A "<" that opens nothing is text ("a < b", "< img").
        i_ = before + 1;
        out_ += QLatin1String("&lt;");
      }
      textFrom = i_;
    }
    out_ += escapedText(QStringView(s_).mid(textFrom));
    return out_;
  }

 private:
  QChar at(qsizetype i) const { return i < s_.size() ? s_[i] : QChar(); }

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
      const QString name = tagName();
      skipPast(QLatin1String(">"));
      if (isKeptTag(name) && name != QLatin1String("img") && name != QLatin1String("br"))
        out_ += QStringLiteral("</%1>").arg(name);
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
    if (dropsContents(name)) {
      skipContentsOf(name);
    } else if (name == QLatin1String("img")) {
      out_ += pictureTag(attributes);
    } else if (isKeptTag(name)) {
      out_ += QStringLiteral("<%1>").arg(name);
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
  qsizetype i_ = 0;
  QString out_;
};

}  // namespace

QString cleanRichText(const QString& html) { return Cleaner(html).run(); }

}  // namespace velmora
