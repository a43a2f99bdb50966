#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace velmora::test {

// An outline node of a generated document: its title, the 1-based page it leads to (0: none)
// and its children.
struct PdfFixtureHeading {
  QString title;
  int page = 0;
  QList<PdfFixtureHeading> children;
};

// A link annotation: on `page` (1-based), at `rect` (PDF points from the page's top left),
// leading to a web address or to the top of page `toPage`.
struct PdfFixtureLink {
  int page = 1;
  QRectF rect;
  QString uri;
  int toPage = 0;
};

// A document written here, byte by byte: `pages` pages of `size` points (those in `sizes` of their
// own), each with "Page N" in Helvetica and a black band across its top, the outline and the
// links given. Plain PDF 1.4, read by any viewer.
struct PdfFixture {
  int pages = 10;
  QSizeF size{595, 842};
  QHash<int, QSizeF> sizes;  // by 1-based page
  QList<PdfFixtureHeading> outline;
  QList<PdfFixtureLink> links;
};

QByteArray makePdf(const PdfFixture& fixture);

}  // namespace velmora::test
