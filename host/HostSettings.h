#pragma once
// What erphost hands to the module: where the database is, who logs in, which company.

#include <QString>
#include <QStringList>
#include <optional>

struct HostSettings {
  QString server;      // "SERVER NAME": a file path, sqlite:PATH, oracle://..., postgresql://...
  QString user;        // "USER NAME"
  QString password;    // kept in memory only
  QString company;     // "DEFAULT COMPANY"
  QString modulePath;  // the module library to load
  bool modal = true;
  bool help = false;

  // The settings text of the module's DBSyncXE.
  QByteArray SettingsText() const;
};

// Reads the settings from the command line, then a configuration file (--config FILE), then the
// environment (ERP_SERVER, ERP_USER, ERP_PASSWORD, ERP_COMPANY). Returns an error text on bad
// arguments.
std::optional<QString> ParseHostSettings(const QStringList& args, HostSettings& out);

// The help text of erphost.
QString HostHelp();

// Without a server: the embedded demo database in the user's data folder, created on first run
// with erpdb and a generated password kept in a file only that user can read. Also makes sure the
// module's role password setting exists. Returns an error text on failure.
std::optional<QString> PrepareDemoDatabase(HostSettings& settings, const QString& erpdbPath);
