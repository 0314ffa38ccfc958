// erphost's command line, its private files and the demo database it prepares on first run.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "host/HostSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/Errors.h"

namespace {

constexpr QFileDevice::Permissions kOwnerReadWrite =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The bits of a file's mode, as the system keeps them (QFile's User bits are the caller's view).
mode_t Mode(const QString& path) {
  struct stat st {};
  if (stat(QFile::encodeName(path).constData(), &st) != 0) return 07777;
  return st.st_mode & 07777;
}

// Files are created with every bit the program asks for: a program that relied on the umask
// would leave them readable by everyone.
class OpenUmask {
 public:
  OpenUmask() : saved_(umask(0)) {}
  ~OpenUmask() { umask(saved_); }

 private:
  mode_t saved_;
};

// The environment variables erphost reads, set for one test and put back after it.
class Environment {
 public:
  void Set(const char* name, const QByteArray& value) {
    Save(name);
    qputenv(name, value);
  }
  void Unset(const char* name) {
    Save(name);
    qunsetenv(name);
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) {
      if (value.isNull()) {
        qunsetenv(name);
      } else {
        qputenv(name, value);
      }
    }
  }

 private:
  void Save(const char* name) {
    saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
  }
  std::vector<std::pair<const char*, QByteArray>> saved_;
};

TEST(HostCommandLine, ReadsTheOptionsAndRefusesWhatItCannotUseInPortuguese) {
  Environment env;
  for (const char* name : {"ERP_SERVER", "ERP_USER", "ERP_PASSWORD", "ERP_COMPANY"})
    env.Unset(name);
  QTemporaryDir dir;
  const QString empty = dir.filePath(QStringLiteral("vazia"));
  QFile(empty).open(QIODevice::WriteOnly);
  const QString secret = dir.filePath(QStringLiteral("senha"));
  {
    QFile f(secret);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Senha-1\n");
  }
  struct Accepted {
    QStringList args;
    QString server = {}, user = {}, company = {}, password = {};
    bool modal = true, help = false, version = false;
  };
  const Accepted accepted[] = {
      {{"--server", "/x.db", "--user", "ana", "--company", "3", "--non-modal"},
       "/x.db",
       "ana",
       "3",
       {},
       false},
      {{"--server=postgresql://ana@h/erp", "-company", "2", "--password-file", secret},
       "postgresql://ana@h/erp",
       {},
       "2",
       "Senha-1"},
      {{"--help"}, {}, {}, {}, {}, true, true},
      {{"-v"}, {}, {}, {}, {}, true, false, true},
      {{"--version", "--server", "/x.db"}, {}, {}, {}, {}, true, false, true},
  };
  for (const Accepted& c : accepted) {
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    HostSettings s;
    const auto error = ParseHostSettings(QStringList{QStringLiteral("erphost")} + c.args, s);
    ASSERT_FALSE(error.has_value()) << error->toStdString();
    EXPECT_EQ(s.server, c.server);
    EXPECT_EQ(s.user, c.user);
    EXPECT_EQ(s.company, c.company);
    EXPECT_EQ(s.password, c.password);
    EXPECT_EQ(s.modal, c.modal);
    EXPECT_EQ(s.help, c.help);
    EXPECT_EQ(s.version, c.version);
  }
  struct Refused {
    QStringList args;
    QString says;
  };
  const Refused refused[] = {
      {{"-h", "--bogus"}, "Opção desconhecida: --bogus"},
      {{"--password", "segredo"}, "A senha não é aceita na linha de comando"},
      {{"--password=segredo"}, "A senha não é aceita na linha de comando"},
      {{"-password", "segredo"}, "A senha não é aceita na linha de comando"},
      {{"--server"}, "Falta o valor de --server."},
      {{"--non-modal=1"}, "A opção --non-modal não leva valor."},
      {{"--help=1"}, "A opção --help não leva valor."},
      {{"/x.db"}, "Argumento inesperado: /x.db"},
      {{"--password-file", empty}, "está vazio ou não pode ser lido"},
      {{"--config", dir.filePath(QStringLiteral("nao-existe.conf"))},
       "Não foi possível ler o arquivo de configuração"},
  };
  for (const Refused& c : refused) {
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    HostSettings s;
    const auto error = ParseHostSettings(QStringList{QStringLiteral("erphost")} + c.args, s);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains(c.says)) << error->toStdString();
    EXPECT_FALSE(error->contains(u"segredo")) << error->toStdString();
  }
  // The help lists every option the parser takes and the exit statuses.
  const QString help = HostHelp();
  for (const char* part : {"--server ENDEREÇO", "--password-file ARQ", "--non-modal",
                           "-v, --version", "Código de saída", "2  linha de comando errada"}) {
    EXPECT_TRUE(help.contains(QString::fromUtf8(part))) << part;
  }
}

TEST(HostPrivateFiles, AreTheOwnersAloneWhetherNewOrReplacingAReadableOne) {
  OpenUmask open;
  QTemporaryDir dir;
  const QString fresh = dir.filePath(QStringLiteral("pasta/nova/senha"));
  ASSERT_FALSE(WritePrivateFile(fresh, "primeira\n").has_value());
  EXPECT_EQ(Mode(fresh), 0600u);
  const QString old = dir.filePath(QStringLiteral("antiga"));
  {
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("de antes, mais comprida\n");
    f.setPermissions(kOwnerReadWrite | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  }
  ASSERT_FALSE(WritePrivateFile(old, "nova\n").has_value());
  EXPECT_EQ(Mode(old), 0600u);
  QFile f(old);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("nova\n"));
  // No temporary file is left beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// Without a server erphost prepares the demo database in the user's data folder: made on the
// first run with a generated password that logs in, kept across runs, made again when its file
// is lost; every file of it and the module's settings readable by the user alone.
TEST(HostDemoDatabase, IsMadeOnceWithAPasswordThatLogsInAndFilesOnlyTheUserReads) {
  OpenUmask open;
  QTemporaryDir home;
  Environment env;
  env.Set("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
  env.Set("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
  env.Unset("ERP_VENDAS_ROLE_PASSWORD");
  const QString folder = home.filePath(QStringLiteral("data/erp-vendas"));
  EXPECT_EQ(DemoFolder(), folder);

  const auto prepare = [] {
    HostSettings s;
    const auto error = PrepareDemoDatabase(s);
    EXPECT_FALSE(error.has_value()) << error->toStdString();
    return s;
  };
  const auto logsIn = [](const HostSettings& s) {
    erp::db::Connection c;
    c.SetDatabaseName(s.server);
    c.SetUserName(s.user);
    c.SetPassword(s.password);
    try {
      c.Open();
      return true;
    } catch (const erp::db::DatabaseError& e) {
      ADD_FAILURE() << e.what();
      return false;
    }
  };
  const HostSettings first = prepare();
  EXPECT_EQ(first.server, folder + QStringLiteral("/demo.db"));
  EXPECT_EQ(first.user, QStringLiteral("ADMIN"));
  EXPECT_TRUE(logsIn(first));
  EXPECT_EQ(Mode(folder), 0700u);
  for (const QString& file : {folder + QStringLiteral("/demo.db"),
                              folder + QStringLiteral("/demo.senha"), ModuleConfigFile()}) {
    EXPECT_EQ(Mode(file), 0600u) << file.toStdString();
  }
  EXPECT_EQ(ModuleConfigFile(), home.filePath(QStringLiteral("config/erp-vendas/modulo.conf")));

  const HostSettings second = prepare();
  EXPECT_EQ(second.password, first.password);

  // A lost password file: a new password is made, set and kept, and it logs in.
  QFile::remove(folder + QStringLiteral("/demo.senha"));
  const HostSettings third = prepare();
  EXPECT_NE(third.password, first.password);
  EXPECT_TRUE(logsIn(third));
  EXPECT_EQ(Mode(folder + QStringLiteral("/demo.senha")), 0600u);
}

}  // namespace
