#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QUrl>

class QPdfDocument;

namespace velmora {

// A link on a page: where it sits (in PDF points from the page's top left) and what it leads
// to: a web address, or a place in the document (1-based page, 0 for none, and a point on it).
struct PdfPageLink {
  QRectF rect;
  QUrl url;
  int page = 0;
  QPointF location;
};

// The links of a 1-based page: its link annotations and the web addresses found in its text.
QList<PdfPageLink> linksOnPage(QPdfDocument* document, int page);

// The link under a point of the page (PDF points), if any.
const PdfPageLink* linkAt(const QList<PdfPageLink>& links, QPointF at);

}  // namespace velmora
