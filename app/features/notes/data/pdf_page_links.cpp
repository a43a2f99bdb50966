#include "app/features/notes/data/pdf_page_links.h"

#include <QAbstractListModel>
#include <QPdfDocument>

#include <memory>

// Qt Pdf 6.4 reads a page's links with QPdfLinkModel, which it exports but does not yet publish
// a header for. Declared here as the library defines it (the same size: the base and one role
// table); only its constructor, `setDocument`, `setPage` and the item-model interface are used.
QT_BEGIN_NAMESPACE
class Q_PDF_EXPORT QPdfLinkModel : public QAbstractListModel {
 public:
  explicit QPdfLinkModel(QObject* parent = nullptr);
  ~QPdfLinkModel() override;
  const QMetaObject* metaObject() const override;
  void* qt_metacast(const char*) override;
  int qt_metacall(QMetaObject::Call, int, void**) override;
  QHash<int, QByteArray> roleNames() const override;
  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  void setDocument(QPdfDocument* document);
  void setPage(int page);

 private:
  // The library's one member beside the base (its role names); it sets the object's size.
  QHash<int, QByteArray> m_roleNames;
};
QT_END_NAMESPACE

namespace velmora {

QList<PdfPageLink> linksOnPage(QPdfDocument* document, int page) {
  QList<PdfPageLink> out;
  if (!document || page < 1 || page > document->pageCount()) return out;
  auto model = std::make_unique<QPdfLinkModel>();
  model->setDocument(document);
  model->setPage(page - 1);
  const QHash<int, QByteArray> roles = model->roleNames();
  const int rectRole = roles.key("rectangle", -1);
  const int urlRole = roles.key("url", -1);
  const int pageRole = roles.key("page", -1);
  const int locationRole = roles.key("location", -1);
  for (int row = 0; row < model->rowCount({}); ++row) {
    const QModelIndex i = model->index(row, 0);
    PdfPageLink link;
    link.rect = i.data(rectRole).toRectF();
    link.url = i.data(urlRole).toUrl();
    const int target = i.data(pageRole).toInt();
    link.page = link.url.isEmpty() && target >= 0 ? target + 1 : 0;
    link.location = i.data(locationRole).toPointF();
    out << link;
  }
  return out;
}

const PdfPageLink* linkAt(const QList<PdfPageLink>& links, QPointF at) {
  for (const PdfPageLink& link : links)
    if (link.rect.contains(at)) return &link;
  return nullptr;
}

}  // namespace velmora
