#pragma once

#include <QString>

namespace velmora {

// One flash card of a unit.
struct Flashcard {
  QString id;
  QString front;  // the question
  QString back;   // the answer
  QString hint;   // "" when the card has none

  bool operator==(const Flashcard&) const = default;
};

}  // namespace velmora
