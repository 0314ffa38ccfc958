#pragma once

// The scheduled jobs of the sales processes kept in step with the row being saved: the title
// notification (job 200001), order cancellation, punctuality, inactivity, delinquency and largest
// accumulation (one job per kind shared by every company that uses it, with one time), the
// largest exposure (one job per company), and the Safe Trace release. Everything runs on the
// save's connection inside its transaction, so a refusal or an error later in the save leaves no
// trace.

#include <QDateTime>
#include <QString>

#include "parameters/record/U_ParametrosVendaValidacao.h"

namespace erp::parameters {

// The title-notification job always has this number; no other job ever receives it.
inline constexpr int kJobNotificacaoTitulos = 200001;

// "HH:MM" (hours at characters 1-2, minutes at 4-5) as a fraction of a day; anything that does
// not convert gives 0.
double ConverteTextoHora(const QString& texto);
// A routine a job may call: one to three identifiers joined by dots, nothing else.
bool RotinaQualificada(const QString& rotina);
// The job's interval: "trunc(SYSDATE) + 1 +  " and the time as a decimal with a point.
QString IntervaloJob(double hora);
// The first run: tomorrow (server date) at the time.
QDateTime ProximaExecucaoJob(double hora);
// A free job number: the highest in the queue plus 1, never the notification job's number. Must
// run inside the save's transaction.
double NovoNumeroJob(erp::db::Connection& conexao);

// Holds the company and the job queue to the end of the open transaction: another workstation
// saving the same company, or any company's jobs, waits for its end (bounded), then fails with a
// Portuguese message that another workstation is saving; its transaction keeps nothing. Outside a
// transaction it takes nothing.
void ReservaJobs(erp::db::Connection& conexao, qint64 empresa);
// Creates a job of the notification package under a fresh number (NovoNumeroJob) and returns the
// number; a number found taken (a duplicate, whatever the database's wording) is passed over.
double CriaJobNotificacaoNovo(erp::db::Connection& conexao, double hora, const QString& corpo);

// The steps of the save that keep the jobs in step, in the order they run; the first is
// ReservaJobs for the row's company.
void ReservaJobs(const RegistroEmGravacao& r);
void JobNotificacaoTitulos(const RegistroEmGravacao& r);
void JobCancelamentoPedidos(const RegistroEmGravacao& r);
void IntegracaoSafeTrace(const RegistroEmGravacao& r);
void JobPontualidade(const RegistroEmGravacao& r);
void JobInatividade(const RegistroEmGravacao& r);
void JobInadimplencia(const RegistroEmGravacao& r);
void JobMaiorAcumulo(const RegistroEmGravacao& r);
void JobMaiorExposicao(const RegistroEmGravacao& r);

}  // namespace erp::parameters
