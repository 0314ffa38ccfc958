#pragma once
// What erphost hands to the module: where the database is, who logs in, which company.

#include <QString>
#include <QStringList>
#include <optional>

struct HostSettings {
  QString server;      // "SERVER NAME": an address of database/ServerAddress.h
  QString user;        // "USER NAME"
  QString password;    // kept in memory only
  QString company;     // "DEFAULT COMPANY"
  QString modulePath;  // the module library to load
  bool modal = true;
  bool help = false;
  bool version = false;

  // The settings text of the module's DBSyncXE.
  QByteArray SettingsText() const;
};

// erphost's exit statuses, listed in its help.
inline constexpr int kHostExitFailure = 1;  // the module or the database failed
inline constexpr int kHostExitUsage = 2;    // a wrong command line, or no display

// Reads the settings from the command line (QCommandLineParser; no window layer needed), then a
// configuration file (--config FILE), then the environment (ERP_SERVER, ERP_USER, ERP_PASSWORD,
// ERP_COMPANY). Returns an error text (Portuguese) on bad arguments.
std::optional<QString> ParseHostSettings(const QStringList& args, HostSettings& out);

// The help text of erphost: its options, the demo database and the exit statuses.
QString HostHelp();

// The folder of the demo database (erp-vendas in the user's data folder, QStandardPaths).
QString DemoFolder();
// The module's configuration file (erp-vendas/modulo.conf in the user's configuration folder).
QString ModuleConfigFile();

// Writes a file that only its owner may read and write, from its first byte on: the content goes
// to a new owner-only file, which then replaces `path` whole (QSaveFile).
std::optional<QString> WritePrivateFile(const QString& path, const QByteArray& content);

// Without a server: the embedded demo database in DemoFolder(), created on first run, with a
// generated password for ADMIN kept in demo.senha, which only the user can read. Also makes sure
// the module's role password setting exists. Returns an error text on failure.
std::optional<QString> PrepareDemoDatabase(HostSettings& settings);
