#pragma once

#include <QString>

namespace velmora {

// Rupee amounts, whole rupees.
class Money {
 public:
  static QString symbol() { return QStringLiteral("\u20B9"); }
  // "₹" and the digits, no grouping and no decimals; a minus sign stays after the symbol.
  static QString fmt(long long amount) { return symbol() + Money::amount(amount); }
  static QString amount(long long amount) { return QString::number(amount); }
  // The pay button's label, in the current language.
  static QString payLabel();
};

}  // namespace velmora
