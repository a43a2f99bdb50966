/*
 * Fills a catalogue with generated courses up to a given size. Every value follows from the
 * course's running number, so the same catalogue and total give the same result each time.
 */
#include "devserver/large_catalogue.h"

#include <array>
#include <cstdio>
#include <string>

namespace velmora::devserver {

namespace {

constexpr std::array<const char*, 6> kCategories = {"program-core",    "program-elective", "open-elective",
                                                    "university-core", "faculty-core",     "management-basket"};
constexpr std::array<const char*, 12> kFields = {
    "Thermodynamics",  "Signal Processing", "Linear Algebra", "Organic Chemistry", "Data Mining", "Microeconomics",
    "Fluid Mechanics", "Computer Networks", "Genetics",       "Control Systems",   "Marketing",   "Ethics"};
constexpr std::array<const char*, 7> kLevels = {"Foundations of",  "Applied",   "Advanced", "Topics in",
                                                "Introduction to", "Practical", "Modern"};

std::string numbered(const char* format, std::size_t n) {
  char text[32];
  std::snprintf(text, sizeof text, format, static_cast<unsigned>(n));
  return text;
}

}  // namespace

void growCatalogue(Json& catalogue, std::size_t total) {
  // Indexing creates a missing "courses" as null, which the next line turns into an array.
  Json& courses = catalogue["courses"];
  if (!courses.is_array()) courses = Json::array();
  // i counts all courses and n only the generated ones. Since n starts at 0 on every call, a
  // catalogue should be grown only once, or ids would repeat.
  for (std::size_t i = courses.size(), n = 0; i < total; ++i, ++n) {
    const std::string field = kFields[n % kFields.size()];
    Json c;
    c["id"] = numbered("gen-%04u", n);
    c["code"] = numbered("GN%04u", n);
    // The level changes every 12 courses: n = 14 gives "Applied Linear Algebra". Titles repeat
    // from n = 84.
    c["title"] = std::string(kLevels[(n / kFields.size()) % kLevels.size()]) + " " + field;
    c["category"] = kCategories[n % kCategories.size()];
    c["description"] = "A course of the large catalogue on " + field + ".";
    // Prices cycle from 299 to 699 in steps of 100.
    c["price"] = 299 + static_cast<int>(n % 5) * 100;
    c["tag"] = "Sessional 2";
    c["image"] = "";
    c["image_color"] = "";
    c["thumbnail"] = "";
    c["icon"] = 0;
    c["pre_registration"] = n % 40 == 7;
    c["units"] = Json::array();
    courses.push_back(std::move(c));
  }
}

}  // namespace velmora::devserver
