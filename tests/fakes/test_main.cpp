// The main of every test program: runs the test named by the first argument, or every test of the
// program in turn when none is named.
#include "tests/fakes/test_registry.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#ifdef VELMORA_TEST_WEB_ENGINE
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#endif

namespace velmora::test {

namespace {
std::map<std::string, TestRunner>& tests() {
  static std::map<std::string, TestRunner> all;
  return all;
}

std::string baseName(const char* file) {
  std::string name(file);
  const auto slash = name.find_last_of('/');
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const auto dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}
}  // namespace

bool registerTest(const char* file, TestRunner run) {
  tests()[baseName(file)] = run;
  return true;
}

}  // namespace velmora::test

int main(int argc, char* argv[]) {
  using velmora::test::tests;
  std::vector<char*> args(argv, argv + argc);
  std::vector<std::string> names;
  if (args.size() > 1 && args[1][0] != '-') {
    names.emplace_back(args[1]);
    args.erase(args.begin() + 1);
  } else {
    for (const auto& [name, run] : tests()) names.push_back(name);
  }
  for (const std::string& name : names) {
    if (!tests().count(name)) {
      std::fprintf(stderr, "no test %s in this program; it has:", name.c_str());
      for (const auto& [known, run] : tests()) std::fprintf(stderr, " %s", known.c_str());
      std::fprintf(stderr, "\n");
      return 2;
    }
  }
#ifdef VELMORA_TEST_WEB_ENGINE
  QtWebEngineQuick::initialize();
#endif
  int count = static_cast<int>(args.size());
  QGuiApplication app(count, args.data());
  int failed = 0;
  for (const std::string& name : names) failed += tests()[name](count, args.data());
  return failed;
}
