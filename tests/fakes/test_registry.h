#pragma once

// Force-included into every test file: the usual QtTest main macros register the test class with
// the program of its folder instead of defining a main of their own, so one program holds a
// folder's tests and one compile of shared headers serves them all. ctest runs each test on its
// own: `<program> <test file name> [QtTest arguments]`.

#include <QtTest/qtest.h>

namespace velmora::test {

using TestRunner = int (*)(int argc, char** argv);

// Records a test under the base name of `file` (tst_router for tests/app/tst_router.cpp).
bool registerTest(const char* file, TestRunner run);

}  // namespace velmora::test

#undef QTEST_MAIN
#undef QTEST_GUILESS_MAIN
#undef QTEST_APPLESS_MAIN

#define VELMORA_REGISTER_TEST(TestObject)                                 \
  namespace {                                                             \
  [[maybe_unused]] const bool velmoraTestRegistered_##TestObject =        \
      ::velmora::test::registerTest(__FILE__, [](int argc, char** argv) { \
        TestObject test;                                                  \
        return QTest::qExec(&test, argc, argv);                           \
      });                                                                 \
  }

#define QTEST_MAIN(TestObject) VELMORA_REGISTER_TEST(TestObject)
#define QTEST_GUILESS_MAIN(TestObject) VELMORA_REGISTER_TEST(TestObject)
#define QTEST_APPLESS_MAIN(TestObject) VELMORA_REGISTER_TEST(TestObject)
// End-to-end programs initialise web views before the application object exists.
#define VELMORA_E2E_MAIN(TestObject) VELMORA_REGISTER_TEST(TestObject)
