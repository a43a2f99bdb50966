#pragma once

#include "app/features/notes/presentation/pdf_page_buffers.h"

#include <QtQml/qqmlregistration.h>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <limits>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QPdfDocument;

namespace velmora {

// Rendered pages of one document, made on a worker thread and kept per page, width and reading
// mode until the byte budget is spent (the least recently drawn go first). Pages are drawn on
// white, and through the dark filter for dark reading.
class PdfRenderCache : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the notes viewer")

 public:
  struct Key {
    int page = 0;  // from 1
    int width = 0;
    bool dark = false;
    bool operator==(const Key&) const = default;
  };

  struct Job {
    Key key;
    QSize pixels;
  };
  struct Wanted {
    std::mutex lock;
    QHash<std::pair<int, bool>, int> width;
    int first = 1;
    int last = std::numeric_limits<int>::max();
    int focus = 1;
    // Renders asked for and not yet taken by the worker; each worker run takes the best one.
    std::vector<Job> queue;
  };
  // The queued render the worker takes next: the one nearest the page in view among those still
  // wanted; those no longer wanted (an older size, a page without an item) leave the queue into
  // `dropped`. Called with the lock held.
  static std::optional<Job> takeNext(Wanted& wanted, std::vector<Key>& dropped);
  // What one worker run did: the page it rendered (a null image when none) and the queued
  // renders it dropped.
  struct Done {
    Key key;
    QImage image;
    std::vector<Key> dropped;
  };

  explicit PdfRenderCache(QObject* parent = nullptr);
  ~PdfRenderCache() override;

  // The document to render; it must outlive the cache's work (the viewer page owns both and
  // waits for the worker before it goes).
  void setDocument(QPdfDocument* document);
  void setBudget(qint64 bytes) { budget_ = bytes; }
  // Where renders take their page buffers and where pages let go return them (the process's
  // shared spares unless told otherwise).
  void setBuffers(std::shared_ptr<PdfPageBuffers> buffers) { buffers_ = std::move(buffers); }
  qint64 bytesHeld() const { return bytes_; }
  int imagesHeld() const { return int(images_.size()); }

  // The page at exactly that size when it is ready; otherwise starts rendering it (once) and
  // answers the closest size held for the page and mode, or a null image.
  QImage image(int page, QSize pixels, bool dark);
  // The pages that have items in the column: a queued render of any other page is dropped when
  // its turn comes, so a fast scroll or a jump never waits behind pages already left behind.
  // Of the queued renders, the page nearest `focus` (the page in view) goes first.
  void keepPages(int first, int last, int focus = 1);
  // Waits for every render under way (tests, benchmark, disposal).
  void waitForIdle();

 signals:
  // A page finished rendering at some size, or its queued render was dropped (an item still
  // showing it asks again).
  void rendered(int page);

 private:
  void store(const Key& key, QImage image);
  void touch(const Key& key);
  // Hands every page held to the spare buffers (those still shown elsewhere are just dropped).
  void releaseImages();
  // Pages left the cache: the allocator's free memory goes back to the system (`trimNow`) once
  // they stop leaving for a second, or once they have been leaving for five.
  void pagesDropped();
  void trimNow();

  QPointer<QPdfDocument> document_;
  QThreadPool pool_;
  QHash<Key, QImage> images_;
  std::list<Key> order_;  // least recently drawn first
  QSet<Key> pending_;
  // The size last asked for per page and mode, and the pages kept: a render queued for an older
  // size (the column was resizing) or for a page no longer kept is skipped when its turn comes.
  std::shared_ptr<Wanted> wanted_ = std::make_shared<Wanted>();
  std::shared_ptr<PdfPageBuffers> buffers_ = PdfPageBuffers::shared();
  qint64 bytes_ = 0;
  qint64 budget_ = 48ll * 1024 * 1024;
  static constexpr int trimAfterMs = 1000;
  static constexpr int trimAtLeastEveryMs = 5000;
  QTimer trimTimer_;
  QElapsedTimer dropping_;  // since the first page left after the last hand-back
  bool trimDue_ = false;
};

size_t qHash(const PdfRenderCache::Key& key, size_t seed = 0);

}  // namespace velmora
