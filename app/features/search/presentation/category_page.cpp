/*
 * Copies the handed-over courses into a model the page owns, and turns its back and course actions
 * into navigation.
 */
#include "app/features/search/presentation/category_page.h"

#include "app/core/router/page_context.h"
#include "app/features/search/presentation/open_course.h"

namespace velmora {

CategoryPage::CategoryPage(PageContext& pages, CategoryArgs args, QObject* parent)
    : QObject(parent), pages_(pages), args_(std::move(args)), courses_(new CourseListModel(this)) {
  // Reads args_ because the args parameter has already been moved from.
  courses_->setCourses(args_.courses);
}

void CategoryPage::onBack() { pages_.pop(); }

void CategoryPage::onOpenCourse(const QString& courseId) { openCourse(pages_, courseId); }

}  // namespace velmora
