/*
 * Parses the map once, on construction, and from then on answers the view from the result. Whether
 * the canvas state exists decides the look: it stays null when the arguments are missing or the
 * source has a syntax error. The dialog hangs on one stored node id, set when the canvas state
 * requests a detail and cleared on closing; the detail getters look the node up from that id at
 * each read, so changing it must be followed by the change signals.
 */
#include "app/features/mindmap/presentation/mindmap_page.h"

#include "app/core/media/remote_pictures.h"
#include "app/core/router/page_context.h"
#include "app/core/utils/detached.h"
#include "app/features/mindmap/domain/parse_mindmap.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

// A map may name any page from 1 up; the notes viewer counts pages in `int`.
std::optional<int> notesPageOf(const MindDetail& detail) {
  if (!detail.page) return std::nullopt;
  // Clamped before the narrowing cast, so a page of 3,000,000,000 becomes the largest int instead
  // of wrapping to another number.
  return int(std::min<qint64>(*detail.page, std::numeric_limits<int>::max()));
}

}  // namespace

MindmapPage::MindmapPage(PageContext& pages, std::shared_ptr<MindmapArgs> args, std::shared_ptr<Clock> clock,
                         QObject* parent)
    : QObject(parent), pages_(pages), args_(std::move(args)) {
  if (!args_) return;
  try {
    MindmapDoc doc = parseMindmap(args_->item.source);
    // Copied out before the document is moved into the state on the next line.
    title_ = doc.title;
    state_ = std::make_unique<mindmap::MindmapScreenState>(std::move(doc), args_->nodeId, std::move(clock));
  } catch (const MindmapSyntaxError& e) {
    title_ = args_->item.title;
    errorMessage_ = e.toString();
    return;
  }
  connect(state_.get(), &mindmap::MindmapScreenState::hintChanged, this, &MindmapPage::hintChanged);
  connect(state_.get(), &mindmap::MindmapScreenState::detailRequested, this, &MindmapPage::showDetail);
  if (const auto& markers = args_->bookmarks.markers)
    connect(markers.get(), &ValueNotifierBase::changed, this, &MindmapPage::savedChanged);
}

MindmapPage::~MindmapPage() {
  // After this, a hint step still waiting on the clock ends without touching the state. The state
  // itself is destroyed later, with the members, so it still exists while the hook is disposed.
  if (state_) state_->close();
  if (args_) args_->disposeHook();
}

QString MindmapPage::hint() const { return state_ ? state_->doc().hint : QString(); }

// Null on the error screen, while no dialog is open, or when the id names no node; callers rely on
// that single check.
const MindNode* MindmapPage::detailNode() const {
  return state_ && detailNode_ ? state_->doc().node(*detailNode_) : nullptr;
}

QString MindmapPage::detailTitle() const {
  const MindNode* node = detailNode();
  return node ? node->label : QString();
}

QVariantMap MindmapPage::detail() const {
  QVariantMap out;
  const MindNode* node = detailNode();
  if (!node || !node->detail) return out;
  const MindDetail& d = *node->detail;
  if (d.definition) out.insert(QStringLiteral("definition"), *d.definition);
  if (d.example) out.insert(QStringLiteral("example"), *d.example);
  // The picture loads without the app's headers, through the app's picture path.
  if (d.diagram) {
    const QUrl diagram = RemotePictures::fromServer(*d.diagram);
    // An address that yields an empty URL leaves the key out, just like a detail without a
    // diagram.
    if (!diagram.isEmpty()) out.insert(QStringLiteral("diagram"), diagram);
  }
  return out;
}

bool MindmapPage::detailSaved() const {
  const MindNode* node = detailNode();
  const auto& markers = args_ ? args_->bookmarks.markers : nullptr;
  return node && markers && markers->value().contains(node->id);
}

int MindmapPage::notesPage() const {
  const MindNode* node = detailNode();
  if (!node || !node->detail) return 0;
  return notesPageOf(*node->detail).value_or(0);
}

void MindmapPage::showDetail(const QString& nodeId) {
  const MindNode* node = state_ ? state_->doc().node(nodeId) : nullptr;
  if (!node) return;
  // A node without a detail still opens the dialog, with its label as title and no sections.
  const MindDetail detail = node->detail.value_or(MindDetail{});
  // The dry run only asks the hook whether these notes can be opened, and the answer is kept for
  // the button. It is stored before detailChanged, so the view reads the new node and the new
  // answer together. args_ needs no check here, since a state is only built when there are
  // arguments.
  canGoToNotes_ = detail.notesId && args_->notesLink &&
                  args_->notesLink(pages_, *detail.notesId, notesPageOf(detail), /*dryRun=*/true);
  detailNode_ = nodeId;
  emit detailChanged();
  emit savedChanged();
}

void MindmapPage::onClose() { pages_.pop(); }

void MindmapPage::onReset() {
  if (state_) state_->reset();
}

void MindmapPage::onCloseDetail() {
  // Closing twice emits nothing the second time.
  if (!detailNode_) return;
  detailNode_.reset();
  canGoToNotes_ = false;
  emit detailChanged();
  emit savedChanged();
}

void MindmapPage::onToggleSave() {
  const MindNode* node = detailNode();
  if (!node || !args_->bookmarks.toggle) return;
  detached(args_->bookmarks.toggle(node->id, node->label));
}

void MindmapPage::onGoToNotes() {
  const MindNode* node = detailNode();
  if (!node || !canGoToNotes_ || !node->detail || !node->detail->notesId) return;
  // The id, page and hook are copied first because onCloseDetail clears the stored node. The
  // dialog is closed before the notes open.
  const QString notesId = *node->detail->notesId;
  const std::optional<int> page = notesPageOf(*node->detail);
  const auto open = args_->notesLink;
  onCloseDetail();
  open(pages_, notesId, page, /*dryRun=*/false);
}

}  // namespace velmora
