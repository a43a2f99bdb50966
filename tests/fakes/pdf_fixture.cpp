/*
 * Builds a PDF as a string of numbered objects. makePdf reserves numbers first and fills in the
 * bodies later, because pages, links and outline entries refer to one another in both directions.
 * Once the bodies are set, the writer lays them out in number order and appends the
 * cross-reference table, which needs their final byte offsets.
 */
#include "tests/fakes/pdf_fixture.h"

#include <functional>
#include <vector>

namespace velmora::test {

namespace {

QByteArray num(double v) { return QByteArray::number(v, 'f', 2); }

// A PDF literal string of Latin-1 text.
QByteArray literal(const QString& text) {
  QByteArray out = "(";
  for (const char c : text.toLatin1()) {
    // Bare parentheses or backslashes would end or alter the string, so "a(b" becomes "(a\(b)".
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += c;
  }
  return out + ")";
}

// Holds object bodies by number: object n sits at index n - 1, as numbers start at 1 and 0 is the
// table's free entry. A number that is reserved has to be set before finish(), or its object is
// written with an empty body.
class Writer {
 public:
  int reserve() {
    objects_.emplace_back();
    return int(objects_.size());
  }
  void set(int id, QByteArray body) { objects_[size_t(id - 1)] = std::move(body); }
  QByteArray finish(int root) const {
    QByteArray out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<qsizetype> offsets;
    for (size_t i = 0; i < objects_.size(); ++i) {
      offsets.push_back(out.size());
      out += QByteArray::number(qulonglong(i + 1)) + " 0 obj\n" + objects_[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(qulonglong(objects_.size() + 1)) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, hence the zero padding and the space before the
    // newline. The header takes 15 bytes, so object 1 is listed as "0000000015 00000 n ".
    for (const qsizetype o : offsets) out += QByteArray::number(qlonglong(o)).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(qulonglong(objects_.size() + 1)) + " /Root " +
           QByteArray::number(root) + " 0 R >>\nstartxref\n" + QByteArray::number(qlonglong(xref)) + "\n%%EOF\n";
    return out;
  }

 private:
  std::vector<QByteArray> objects_;
};

QByteArray ref(int id) { return QByteArray::number(id) + " 0 R"; }

}  // namespace

QByteArray makePdf(const PdfFixture& f) {
  Writer w;
  const int catalog = w.reserve();
  const int pagesId = w.reserve();
  const int font = w.reserve();
  w.set(font, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  const auto sizeOf = [&](int page) { return f.sizes.value(page, f.size); };

  std::vector<int> pageIds;
  for (int p = 1; p <= f.pages; ++p) pageIds.push_back(w.reserve());
  // Indexes pageIds directly, so the page must lie between 1 and f.pages. The target is the page's
  // own top edge, as PDF measures y upwards from the bottom; the final 0 keeps the viewer's zoom.
  auto destOf = [&](int page) {
    return "[" + ref(pageIds[size_t(page - 1)]) + " /XYZ 0 " + num(sizeOf(page).height()) + " 0]";
  };

  for (int p = 1; p <= f.pages; ++p) {
    const double width = sizeOf(p).width(), height = sizeOf(p).height();
    const QByteArray text =
        "BT /F1 28 Tf 64 " + num(height - 140) + " Td " + literal(QStringLiteral("Page %1").arg(p)) + " Tj ET\n";
    // On a page 842 points high the band spans y 802 to 842, and the text's baseline is at 702.
    // The fill colour set here also applies to the text that follows.
    const QByteArray band = "0 0 0 rg 0 " + num(height - 40) + " " + num(width) + " 40 re f\n";
    const QByteArray stream = band + text;
    const int content = w.reserve();
    w.set(content, "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "endstream");
    QByteArray annots;
    for (const PdfFixtureLink& link : f.links) {
      if (link.page != p) continue;
      const QRectF r = link.rect;
      const int annot = w.reserve();
      QByteArray action =
          link.uri.isEmpty() ? "/Dest " + destOf(link.toPage) : "/A << /S /URI /URI " + literal(link.uri) + " >>";
      // Turns the rectangle from top-down to bottom-up: on a page 842 high, one with top 100 and
      // bottom 120 becomes y 722 to 742, lower edge first.
      w.set(annot, "<< /Type /Annot /Subtype /Link /Border [0 0 0] /Rect [" + num(r.left()) + " " +
                       num(height - r.bottom()) + " " + num(r.right()) + " " + num(height - r.top()) + "] " + action +
                       " >>");
      annots += ref(annot) + " ";
    }
    w.set(pageIds[size_t(p - 1)], "<< /Type /Page /Parent " + ref(pagesId) + " /MediaBox [0 0 " + num(width) + " " +
                                      num(height) + "] /Contents " + ref(content) + " /Resources << /Font << /F1 " +
                                      ref(font) + " >> >>" +
                                      (annots.isEmpty() ? QByteArray() : " /Annots [" + annots + "]") + " >>");
  }
  QByteArray kids;
  for (const int id : pageIds) kids += ref(id) + " ";
  w.set(pagesId, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(f.pages) + " >>");

  // The outline: each level's items chained by /Prev and /Next under their /Parent.
  std::function<std::pair<int, int>(const QList<PdfFixtureHeading>&, int, int*)> level =
      [&](const QList<PdfFixtureHeading>& items, int parent, int* count) -> std::pair<int, int> {
    // The whole level is numbered before any body is written, since an item names its next sibling
    // as well as its previous one.
    std::vector<int> ids;
    for (qsizetype i = 0; i < items.size(); ++i) ids.push_back(w.reserve());
    for (qsizetype i = 0; i < items.size(); ++i) {
      const PdfFixtureHeading& h = items[i];
      int below = 0;
      const auto [first, last] = level(h.children, ids[size_t(i)], &below);
      QByteArray body = "<< /Title " + literal(h.title) + " /Parent " + ref(parent);
      if (i > 0) body += " /Prev " + ref(ids[size_t(i - 1)]);
      if (i + 1 < items.size()) body += " /Next " + ref(ids[size_t(i + 1)]);
      // A positive count marks the item as open and covers all its descendants, not just its
      // children. An item with three leaf children writes 3 here and adds 4 to its parent's total.
      // A first of 0 means there are no children, as no object has that number.
      if (first) body += " /First " + ref(first) + " /Last " + ref(last) + " /Count " + QByteArray::number(below);
      if (h.page > 0) body += " /Dest " + destOf(h.page);
      w.set(ids[size_t(i)], body + " >>");
      *count += 1 + below;
    }
    return ids.empty() ? std::pair{0, 0} : std::pair{ids.front(), ids.back()};
  };
  QByteArray outlines;
  // An empty outline is left out entirely, because level() would return 0 for both ends and the
  // root would point at object 0.
  if (!f.outline.isEmpty()) {
    const int root = w.reserve();
    int count = 0;
    const auto [first, last] = level(f.outline, root, &count);
    w.set(root, "<< /Type /Outlines /First " + ref(first) + " /Last " + ref(last) + " /Count " +
                    QByteArray::number(count) + " >>");
    outlines = " /Outlines " + ref(root) + " /PageMode /UseOutlines";
  }
  w.set(catalog, "<< /Type /Catalog /Pages " + ref(pagesId) + outlines + " >>");
  return w.finish(catalog);
}

}  // namespace velmora::test
