#pragma once

#include "app/features/relax/presentation/relax_game.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>

namespace velmora {

class CubitBase;
class PageContext;

// The page of "/relax/:slug": the exercise that `relaxGameFor` gives for the slug, with a fresh
// state, or the bare "Coming soon" page for a slug it does not know. The state goes with the page.
class RelaxPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(QString slug READ slug CONSTANT)
  Q_PROPERTY(bool known READ known CONSTANT)
  Q_PROPERTY(QUrl screen READ screen CONSTANT)
  Q_PROPERTY(QObject* game READ game CONSTANT)

 public:
  RelaxPage(PageContext& pages, QString slug, const RelaxDeps& deps = {}, QObject* parent = nullptr);
  ~RelaxPage() override;

  QString slug() const { return slug_; }
  bool known() const { return game_ != nullptr; }
  // The exercise's own screen; empty for an unknown slug.
  QUrl screen() const { return screen_; }
  // The exercise's state (a `MindfulState`, `BoxState`, …); null for an unknown slug.
  QObject* game() const;
  CubitBase* gameState() const { return game_; }

  // The back button and "Back to Velmora": close the exercise.
  Q_INVOKABLE void onBack();

 private:
  PageContext& pages_;
  QString slug_;
  QUrl screen_;
  CubitBase* game_ = nullptr;
};

}  // namespace velmora
