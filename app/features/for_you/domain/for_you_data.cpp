#include "app/features/for_you/domain/for_you_data.h"

#include "app/core/strings/app_strings.h"

namespace velmora {

QString RevisionItem::unitLabel() const {
  qsizetype start = 0;
  while (start < unitId.size() && !(unitId[start] >= u'0' && unitId[start] <= u'9')) ++start;
  if (start == unitId.size()) return AppStrings::unit2();
  qsizetype end = start;
  while (end < unitId.size() && unitId[end] >= u'0' && unitId[end] <= u'9') ++end;
  return QStringLiteral("Unit ") + unitId.mid(start, end - start);
}

}  // namespace velmora
