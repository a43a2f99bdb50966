#include "app/features/notes/presentation/pdf_visible_pages.h"

#include "app/features/notes/domain/pdf_contents.h"

namespace velmora {

PdfVisiblePages::PdfVisiblePages(QObject* parent) : QAbstractListModel(parent) {}

void PdfVisiblePages::setLayout(const PdfPageLayout& layout) {
  layout_ = layout;
  if (last_ >= first_ && first_ > 0) {
    // Pages past the new end go first; the rest take their new places.
    setRange(first_, std::min(last_, layout_.pageCount()));
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1), {RectRole});
  }
  setBand(top_, bottom_);
}

void PdfVisiblePages::setPreviewPages(std::optional<int> previewPages) {
  previewPages_ = previewPages;
  if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1), {CoveredRole});
}

void PdfVisiblePages::setBand(double top, double bottom) {
  top_ = top;
  bottom_ = bottom;
  const auto [first, last] = layout_.pagesBetween(top, bottom);
  setRange(first, last);
}

void PdfVisiblePages::setRange(int first, int last) {
  if (first == first_ && last == last_) return;
  const bool overlap = first_ <= last_ && first <= last && first <= last_ && last >= first_;
  if (!overlap) {
    beginResetModel();
    first_ = first;
    last_ = last;
    endResetModel();
    return;
  }
  // Trim, then extend, at each end.
  if (first > first_) {
    beginRemoveRows({}, 0, first - first_ - 1);
    first_ = first;
    endRemoveRows();
  }
  if (last < last_) {
    beginRemoveRows({}, last - first_ + 1, last_ - first_);
    last_ = last;
    endRemoveRows();
  }
  if (first < first_) {
    beginInsertRows({}, 0, first_ - first - 1);
    first_ = first;
    endInsertRows();
  }
  if (last > last_) {
    beginInsertRows({}, last_ - first_ + 1, last - first_);
    last_ = last;
    endInsertRows();
  }
}

int PdfVisiblePages::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || last_ < first_ ? 0 : last_ - first_ + 1;
}

QVariant PdfVisiblePages::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const int page = first_ + index.row();
  switch (role) {
    case PageRole:
      return page;
    case RectRole:
      return layout_.pageRect(page);
    case CoveredRole:
      return pageCovered(previewPages_, page);
    default:
      return {};
  }
}

QHash<int, QByteArray> PdfVisiblePages::roleNames() const {
  return {{PageRole, "pageNumber"}, {RectRole, "pageRect"}, {CoveredRole, "covered"}};
}

}  // namespace velmora
