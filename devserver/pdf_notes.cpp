/*
 * Turns a notes document into a complete PDF held in memory. Text is laid out first: paragraphs
 * are broken into lines, and each line is appended as drawing commands to the last page of a
 * growing list. Object numbers are fixed only once the page count is known, so that pages and
 * outline can refer to each other before they are written. The objects then go out in number
 * order, and their byte offsets fill the cross-reference table at the end.
 */
#include "devserver/pdf_notes.h"

#include <cstdio>
#include <map>
#include <sstream>

namespace velmora::devserver {

namespace {

constexpr double kPageWidth = 595, kPageHeight = 842, kMargin = 64;
constexpr double kBodySize = 11, kLeading = 16;

// A PDF literal string: backslash, parentheses escaped; outside Latin-1 becomes "?".
std::string pdfString(const std::string& utf8) {
  std::string out = "(";
  for (size_t i = 0; i < utf8.size(); ++i) {
    auto c = static_cast<unsigned char>(utf8[i]);
    unsigned code = c;
    if (c >= 0x80) {
      // Decode one UTF-8 sequence; keep Latin-1, replace the rest.
      int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : 1;
      // Keeps the payload bits of the lead byte. For E2 80 99 `extra` is 2, the mask is 0x0F and
      // the code starts at 2; the next two bytes bring it to 0x2019, which becomes a plain
      // apostrophe.
      code = c & (0x3F >> extra);
      for (int k = 0; k < extra && i + 1 < utf8.size(); ++k)
        code = (code << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
      if (code == 0x2019 || code == 0x2018)
        code = '\'';
      else if (code == 0x201C || code == 0x201D)
        code = '"';
      else if (code == 0x2013 || code == 0x2014)
        code = '-';
      else if (code == 0x2022)
        code = 0xB7;
      else if (code > 0xFF)
        code = '?';
    }
    if (code == '(' || code == ')' || code == '\\') out += '\\';
    if (code < 0x80)
      out += char(code);
    else {
      char buf[8];
      // Three octal digits keep the page content in plain ASCII: é (0xE9) is written as \351.
      std::snprintf(buf, sizeof buf, "\\%03o", code);
      out += buf;
    }
  }
  return out + ")";
}

// Greedy line breaking by an average Helvetica glyph width; good enough for generated notes.
std::vector<std::string> wrap(const std::string& text, double size, double width) {
  // Body text of size 11 on a width of 467 gives 467 / 5.5, so 84 to a line. Bytes are counted,
  // not characters, so accented text breaks a little earlier.
  const auto perLine = static_cast<size_t>(width / (size * 0.5));
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  while (words >> word) {
    // The check for an empty line lets a word longer than `perLine` stand unsplit on a line of its
    // own, with no blank line before it.
    if (!line.empty() && line.size() + 1 + word.size() > perLine) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

struct Page {
  std::string content;
  // PDF measures y upwards from the bottom edge, so this starts at 778 and falls as text is added.
  double y = kPageHeight - kMargin;
};

}  // namespace

NotesLayout writeNotesPdf(const NotesDocument& doc) {
  std::vector<Page> pages(1);
  NotesLayout layout;
  // Draws at the current `y` without moving it; the caller lowers `y` afterwards.
  auto text = [&](const std::string& s, const char* font, double size) {
    Page& p = pages.back();
    p.content += "BT /" + std::string(font) + " " + std::to_string(size) + " Tf " + std::to_string(kMargin) + " " +
                 std::to_string(p.y) + " Td " + pdfString(s) + " Tj ET\n";
  };
  // Call it before drawing. Below a chapter heading the first body line sits at 752, so 43 lines
  // fit, the last at 80; one more would sit at 64 and opens a new page instead.
  auto room = [&](double needed) {
    if (pages.back().y - needed < kMargin) pages.emplace_back();
  };

  text(doc.title, "F2", 22);
  pages.back().y -= 40;
  for (const auto& section : doc.sections) {
    // Each section opens a page of its own, so that the contents jump somewhere visible.
    if (&section != &doc.sections.front()) pages.emplace_back();
    room(3 * kLeading);
    // Read after both possible page breaks, so that it is the page the heading is drawn on.
    layout.sectionPages.push_back(int(pages.size()));
    const double size = section.level == 0 ? 16 : 13;
    text(section.heading, "F2", size);
    pages.back().y -= size + 10;
    for (const auto& paragraph : section.paragraphs) {
      for (const auto& line : wrap(paragraph, kBodySize, kPageWidth - 2 * kMargin)) {
        room(kLeading);
        text(line, "F1", kBodySize);
        pages.back().y -= kLeading;
      }
      pages.back().y -= kLeading / 2;
    }
    pages.back().y -= kLeading;
  }

  // Objects: 1 catalog, 2 page tree, 3 outline root, 4-5 fonts, then per page (page, content),
  // then one per outline entry.
  const int pageCount = int(pages.size());
  const int firstPage = 6;
  const int firstItem = firstPage + 2 * pageCount;
  const int itemCount = int(doc.sections.size());
  // The index is the object number. Slot 0 stays empty, as the cross-reference table reserves that
  // entry, so `size()` also serves as its entry count.
  std::vector<std::string> objects(size_t(firstItem + itemCount));
  auto pageObj = [&](int i) { return firstPage + 2 * i; };

  objects[1] = "<< /Type /Catalog /Pages 2 0 R /Outlines 3 0 R /PageMode /UseOutlines >>";
  std::string kids;
  for (int i = 0; i < pageCount; ++i) kids += std::to_string(pageObj(i)) + " 0 R ";
  objects[2] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageCount) + " >>";
  objects[4] = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
  objects[5] = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>";
  for (int i = 0; i < pageCount; ++i) {
    objects[size_t(pageObj(i))] = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(int(kPageWidth)) +
                                  " " + std::to_string(int(kPageHeight)) +
                                  "] /Resources << /Font << /F1 4 0 R /F2 5 0 R >> >> /Contents " +
                                  std::to_string(pageObj(i) + 1) + " 0 R >>";
    const std::string& c = pages[size_t(i)].content;
    objects[size_t(pageObj(i)) + 1] = "<< /Length " + std::to_string(c.size()) + " >>\nstream\n" + c + "endstream";
  }

  // A flat outline keeps every entry reachable; topics are indented in their titles.
  for (int k = 0; k < itemCount; ++k) {
    const auto& s = doc.sections[size_t(k)];
    std::string item = "<< /Title " + pdfString((s.level > 0 ? "   " : "") + s.heading) + " /Parent 3 0 R /Dest [" +
                       std::to_string(pageObj(layout.sectionPages[size_t(k)] - 1)) + " 0 R /XYZ 0 " +
                       std::to_string(int(kPageHeight)) + " 0]";
    if (k > 0) item += " /Prev " + std::to_string(firstItem + k - 1) + " 0 R";
    if (k + 1 < itemCount) item += " /Next " + std::to_string(firstItem + k + 1) + " 0 R";
    objects[size_t(firstItem) + size_t(k)] = item + " >>";
  }
  objects[3] = itemCount > 0
                   ? "<< /Type /Outlines /First " + std::to_string(firstItem) + " 0 R /Last " +
                         std::to_string(firstItem + itemCount - 1) + " 0 R /Count " + std::to_string(itemCount) + " >>"
                   : "<< /Type /Outlines /Count 0 >>";

  std::string& out = layout.pdf;
  out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<size_t> offsets(objects.size(), 0);
  for (size_t i = 1; i < objects.size(); ++i) {
    offsets[i] = out.size();
    out += std::to_string(i) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const size_t xref = out.size();
  out += "xref\n0 " + std::to_string(objects.size()) + "\n0000000000 65535 f \n";
  for (size_t i = 1; i < objects.size(); ++i) {
    char line[32];
    // Readers find an entry by multiplication, so each must be exactly 20 bytes, the space before
    // the newline included.
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", offsets[i]);
    out += line;
  }
  out += "trailer\n<< /Size " + std::to_string(objects.size()) + " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) +
         "\n%%EOF\n";
  return layout;
}

}  // namespace velmora::devserver
