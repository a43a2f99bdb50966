#pragma once

#include "app/features/notes/domain/pdf_page_layout.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

#include <optional>

namespace velmora {

// The pages of the notes column that exist as items: those in view and a screen's height around
// it, one row each in page order, with their rectangle in the column and whether a preview
// covers them. Rows come and go at the ends as the view moves, so pages still in view keep their
// items.
class PdfVisiblePages : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the notes viewer")

 public:
  enum Role { PageRole = Qt::UserRole + 1, RectRole, CoveredRole };

  explicit PdfVisiblePages(QObject* parent = nullptr);

  void setLayout(const PdfPageLayout& layout);
  void setPreviewPages(std::optional<int> previewPages);
  // The band of the column to keep items for.
  void setBand(double top, double bottom);

  int first() const { return first_; }
  int last() const { return last_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  void setRange(int first, int last);

  PdfPageLayout layout_;
  std::optional<int> previewPages_;
  double top_ = 0;
  double bottom_ = 0;
  int first_ = 0;
  int last_ = -1;
};

}  // namespace velmora
