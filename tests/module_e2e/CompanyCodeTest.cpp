// Company codes that are no company code (not a number, infinite, negative, fractional, too
// large) are refused by the exports with a message that says so, as the host hands them over.

#include <gtest/gtest.h>

#include <QLibrary>
#include <cmath>
#include <limits>

#include "tests/support/TempDatabase.h"

namespace {

// Finds the module's functions by name at run time, as a host does, and casts them to their C
// signatures. A name that is not exported gives a null pointer, and the pointers are valid only
// while the library stays loaded. The signatures are not checked by the compiler, so they must be
// changed together with the exports.
struct Exports {
  explicit Exports(QLibrary& lib)
      : DBSyncXE(reinterpret_cast<int (*)(void*, void*, const char*)>(lib.resolve("DBSyncXE"))),
        SetEmpresa(reinterpret_cast<int (*)(double)>(lib.resolve("SetEmpresa"))),
        LibExit(reinterpret_cast<int (*)()>(lib.resolve("LibExit"))),
        ErpUltimoErro(reinterpret_cast<const char* (*)()>(lib.resolve("ErpUltimoErro"))) {}
  int (*DBSyncXE)(void*, void*, const char*);
  int (*SetEmpresa)(double);
  int (*LibExit)();
  const char* (*ErpUltimoErro)();
};

class CompanyCodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("ERP_VENDAS_ROLE_PASSWORD", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012");
    // A failed load ends SetUp() here with exports still null. GoogleTest calls TearDown() even
    // then, which is why that tests the pointer first.
    ASSERT_TRUE(lib.load()) << lib.errorString().toStdString();
    exports = std::make_unique<Exports>(lib);
  }
  void TearDown() override {
    // LibExit runs while db still exists, because the fixture's members are destroyed after
    // TearDown().
    if (exports) exports->LibExit();
  }
  // Returned by value: the bytes live until the end of the full expression, so constData() is
  // valid for the length of a DBSyncXE call and no longer.
  QByteArray Settings(const QString& company) const {
    return QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\nDEFAULT COMPANY=%4\n")
        .arg(db.Path(), db.User(), db.Password(), company)
        .toUtf8();
  }

  erp::test::TempDatabase db;
  QLibrary lib{QStringLiteral(ERP_MODULE_PATH)};
  std::unique_ptr<Exports> exports;
};

TEST_F(CompanyCodeTest, SetEmpresaRefusesWhatIsNoCompanyCode) {
  ASSERT_EQ(exports->DBSyncXE(nullptr, nullptr, Settings(QStringLiteral("1")).constData()), 0)
      << exports->ErpUltimoErro();
  // 2147483648.0 is exact in a double, so it is truly one past the highest code.
  const double refused[] = {std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            1e300,
                            -1,
                            1.5,
                            2147483648.0};
  for (double company : refused) {
    SCOPED_TRACE(company);
    // A refusal reaches the host as -1 with a text from ErpUltimoErro(), not as an exception.
    EXPECT_EQ(exports->SetEmpresa(company), -1);
    EXPECT_NE(std::string(exports->ErpUltimoErro()).find("Código de empresa inválido"),
              std::string::npos)
        << exports->ErpUltimoErro();
  }
  // Both ends of the range are accepted, and the seven refusals before have not spoiled the
  // connection.
  for (double company : {0.0, 2.0, 2147483647.0}) {
    SCOPED_TRACE(company);
    EXPECT_EQ(exports->SetEmpresa(company), 0) << exports->ErpUltimoErro();
  }
}

TEST_F(CompanyCodeTest, DefaultCompanyThatIsNoCompanyCodeFailsTheConnection) {
  for (const char* company : {"1e300", "1e400", "-3", "2,5", "inf", "nan", "2147483648",
                              "999999999999999999999999999999999999999999999999999999999999"}) {
    // DBSyncXE is called again after each failure without LibExit in between, so a refused
    // connection must leave the module able to try again.
    SCOPED_TRACE(company);
    EXPECT_EQ(
        exports->DBSyncXE(nullptr, nullptr, Settings(QString::fromLatin1(company)).constData()),
        -1);
    EXPECT_NE(std::string(exports->ErpUltimoErro()).find("Código de empresa inválido"),
              std::string::npos)
        << exports->ErpUltimoErro();
  }
  // No company, or a text that is no number, is company 0 as before.
  for (const char* company : {"", "abc", "3"}) {
    SCOPED_TRACE(company);
    EXPECT_EQ(
        exports->DBSyncXE(nullptr, nullptr, Settings(QString::fromLatin1(company)).constData()), 0)
        << exports->ErpUltimoErro();
  }
}

}  // namespace
