// Lazy singletons, factories and the order of registration.
#include "app/core/di/service_locator.h"

#include <QtTest>

using namespace velmora;

namespace tst_service_locator {

namespace {
// Exercises a locator whose builders call back into it for what they need. Asking for a Cubit
// builds the chain down through Repo to Api, where the first two levels are shared and the Cubit
// is new each time. Api counts its constructions in a static that outlives a test, so it is reset
// before being counted.
struct Api {
  static inline int built = 0;
  Api() { ++built; }
};
struct Repo {
  explicit Repo(std::shared_ptr<Api> a) : api(std::move(a)) {}
  std::shared_ptr<Api> api;
};
struct Cubit {
  explicit Cubit(std::shared_ptr<Repo> r) : repo(std::move(r)) {}
  std::shared_ptr<Repo> repo;
};
struct SharedCubit {};
}  // namespace

class TestServiceLocator : public QObject {
  Q_OBJECT

 private slots:
  void lifetimes() {
    ServiceLocator loc;
    Api::built = 0;
    loc.registerLazySingleton<Api>([] { return std::make_shared<Api>(); });
    // The builder keeps a reference to the locator and resolves Api only when it runs, so the
    // locator must still exist at that point.
    loc.registerLazySingleton<Repo>([&loc] { return std::make_shared<Repo>(loc.get<Api>()); });
    loc.registerFactory<Cubit>([&loc] { return std::make_shared<Cubit>(loc.get<Repo>()); });
    loc.registerLazySingleton<SharedCubit>([] { return std::make_shared<SharedCubit>(); });
    QCOMPARE(Api::built, 0);  // registering builds nothing

    auto a = loc.get<Cubit>();
    auto b = loc.get<Cubit>();
    QVERIFY(a != b);
    QCOMPARE(a->repo, b->repo);
    QCOMPARE(Api::built, 1);
    QCOMPARE(loc.get<SharedCubit>(), loc.get<SharedCubit>());
    QCOMPARE(loc.registrationOrder().size(), size_t(4));
  }

  void misuseIsAProgrammingError() {
    ServiceLocator loc;
    QVERIFY_THROWS_EXCEPTION(std::logic_error, loc.get<Api>());
    loc.registerLazySingleton<Api>([] { return std::make_shared<Api>(); });
    // A type can be registered once only, even when the second attempt asks for another lifetime.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, loc.registerFactory<Api>([] { return std::make_shared<Api>(); }));
    QVERIFY(loc.isRegistered<Api>());
    QVERIFY(!loc.isRegistered<Repo>());
  }
};

QTEST_GUILESS_MAIN(TestServiceLocator)

}  // namespace tst_service_locator

#include "tst_service_locator.moc"
