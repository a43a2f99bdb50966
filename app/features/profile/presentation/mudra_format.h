#pragma once

#include "app/features/profile/domain/profile_entities.h"

#include <QList>
#include <QString>

namespace velmora {

// Which ledger rows the mudra history shows.
enum class MudraFilter { all, credit, debit };

// The rows that pass the filter, in the order received.
QList<MudraEntry> filterMudras(const QList<MudraEntry>& entries, MudraFilter filter);
// "+" for a credit, "−" (U+2212) for a debit, then the amount as plain digits.
QString mudraAmount(const MudraEntry& entry);
// The local date as day, short month name of the current language and year: "5 Oct 2024".
QString mudraWhen(const QDateTime& at);

}  // namespace velmora
