#pragma once

#include <string>
#include <vector>

namespace velmora::devserver {

// One section of a notes document: a heading that enters the outline, and its paragraphs.
struct NotesSection {
  std::string heading;
  int level = 0;  // 0 for a chapter, 1 for a topic inside it
  std::vector<std::string> paragraphs;
};

struct NotesDocument {
  std::string title;
  std::vector<NotesSection> sections;
};

// Where each section landed: its 1-based page, as the outline and the table of contents say.
struct NotesLayout {
  std::string pdf;
  std::vector<int> sectionPages;
};

// Writes a small A4 PDF with the title, the sections (each on a new page) and an outline
// whose entries jump to their sections. Text is set in the standard Helvetica faces, so only
// Latin-1 characters show.
NotesLayout writeNotesPdf(const NotesDocument& doc);

}  // namespace velmora::devserver
