#include "parameters/record/U_ParametrosVendaJobs.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

#include "globals/Funcoes.h"
#include "platform/db/Errors.h"
#include "platform/db/PtBr.h"
#include "platform/ui/MessageService.h"

using erp::db::Connection;
using erp::db::Value;
using erp::ui::Messages;

namespace erp::parameters {

// Hours come from the first two characters and minutes from the fourth and fifth, whatever
// separates them: "06:30" gives 6/24 + 30/1440 = 0.270833. If either part is not a number the
// result is 0, the same value as midnight, so the callers must decide themselves whether 0 is
// acceptable.
double ConverteTextoHora(const QString& texto) {
  bool okHoras = false;
  bool okMinutos = false;
  const int horas = texto.mid(0, 2).trimmed().toInt(&okHoras);
  const int minutos = texto.mid(3, 2).trimmed().toInt(&okMinutos);
  if (!okHoras || !okMinutos) return 0;
  return horas / 24.0 + minutos / 1440.0;
}

// Accepts one to three dotted identifiers, each starting with a letter:
// VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA passes, while a space, a parenthesis, a semicolon
// or a fourth part fails. The name is pasted into the PL/SQL body of a job, where a bind variable
// cannot stand for a routine name.
bool RotinaQualificada(const QString& rotina) {
  static const QRegularExpression nome(
      QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]*(\\.[A-Za-z][A-Za-z0-9_$#]*){0,2}$"));
  return nome.match(rotina).hasMatch();
}

// The result is an Oracle date expression for the run after the current one: 0.25 gives
// "trunc(SYSDATE) + 1 +  0.25", the next day at 06:00. Truncating the date keeps a late run from
// shifting the hour of the following ones.
QString IntervaloJob(double hora) {
  // Built from the number alone, always with a decimal point whatever the locale.
  return QStringLiteral("trunc(SYSDATE) + 1 +  ") + QString::number(hora, 'g', 15);
}

// The first run is tomorrow by the server's date, even when the hour is still ahead today.
// Rounding to whole seconds matters because the fraction is inexact: 06:30, or 0.270833... times
// 86400, must give 23400 and not 23399.
QDateTime ProximaExecucaoJob(double hora) {
  const QDate amanha = DataHoraServidor().date().addDays(1);
  return QDateTime(amanha, QTime(0, 0)).addSecs(std::llround(hora * 86400.0));
}

double NovoNumeroJob(Connection& conexao) {
  // Read and used inside the save's transaction: the job is created before the transaction ends,
  // so a second save cannot take the same number unseen.
  if (!conexao.InTransaction()) {
    throw erp::db::Error(
        QStringLiteral("O número de um job só pode ser reservado dentro da gravação."));
  }
  const LinhaConsulta maior =
      PrimeiraLinha(conexao, QStringLiteral("SELECT max(JOB) maior_job FROM DBA_JOBS"));
  double numero = (maior.existe ? maior.valores[0].AsFloat() : 0) + 1;
  // This number belongs to the title notice, so it is skipped even while that job does not exist:
  // when the highest job is one below it, the number returned is one above it.
  if (numero == kJobNotificacaoTitulos) ++numero;
  return numero;
}

namespace {

// Two times count as equal when they match to 1/10000 of a day, about 8.6 seconds. That absorbs
// noise in stored fractions, yet one minute is about 0.00069, so different minutes still compare
// as different.
double Arredonda4(double v) {
  return std::round(v * 10000.0) / 10000.0;
}

// Both creation blocks take the same four binds, which lets CriaJob run either one.
const QString kCriaJobNotificacao = QStringLiteral(
    "BEGIN VORTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:JOB, :PROXIMA_EXECUCAO, :INTERVALO, "
    ":CORPO); END;");
const QString kCriaJobMaiorExposicao = QStringLiteral(
    "BEGIN VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO(:JOB, :PROXIMA_EXECUCAO, "
    ":INTERVALO, :CORPO); END;");

void RemoveJob(Connection& c, double numero) {
  c.Execute(QStringLiteral("BEGIN VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:JOB); END;"),
            Parametros({{QStringLiteral("JOB"), Value(numero)}}));
}

bool JobExiste(Connection& c, double numero) {
  return PrimeiraLinha(c, QStringLiteral("SELECT 1 QTDE FROM DBA_JOBS WHERE JOB = :JOB"),
                       Parametros({{QStringLiteral("JOB"), Value(numero)}}))
      .existe;
}

// The first run as ProximaExecucaoJob, the server's date read on the save's own connection.
QDateTime ProximaExecucao(Connection& c, double hora) {
  const LinhaConsulta agora = PrimeiraLinha(c, QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
  const QDate amanha = agora.valores.at(0).AsDateTime().date().addDays(1);
  return QDateTime(amanha, QTime(0, 0)).addSecs(std::llround(hora * 86400.0));
}

void CriaJob(Connection& c, const QString& bloco, double numero, double hora,
             const QString& corpo) {
  c.Execute(bloco,
            Parametros({{QStringLiteral("JOB"), Value(numero)},
                        {QStringLiteral("PROXIMA_EXECUCAO"), Value(ProximaExecucao(c, hora))},
                        {QStringLiteral("INTERVALO"), Value(IntervaloJob(hora))},
                        {QStringLiteral("CORPO"), Value(corpo)}}));
}

// Creates a job under a fresh number and returns it; a number taken meanwhile is retried.
double CriaJobNovo(Connection& c, const QString& bloco, double hora, const QString& corpo) {
  for (int tentativa = 0;; ++tentativa) {
    const double numero = NovoNumeroJob(c);
    try {
      CriaJob(c, bloco, numero, hora, corpo);
      return numero;
    } catch (const erp::db::DatabaseError& e) {
      // Known by its kind whatever the database's wording; a number taken by a program outside
      // the module (the module's own saves hold the queue's lock) is passed over.
      if (tentativa >= 2 || e.Failure() != erp::db::DatabaseFailure::Duplicate) throw;
    }
  }
}

// The body of a job that works for one company: the company is set first. The company code is
// formatted from the number, never taken from text.
QString CorpoPorEmpresa(qint64 empresa, const QString& rotina) {
  // `rotina` must bring its own semicolon, since COMMIT follows it directly.
  return QStringLiteral(" begin      vorta.pkg_vorta.Set_Empresa(") + QString::number(empresa) +
         QStringLiteral(" ) ;  ") + rotina + QStringLiteral("    COMMIT;       ") +
         QStringLiteral(" end;             ");
}

// The first other company (by code) that uses the same job: its time. On the shared server a login
// sees only the rows of its permitted companies, so the server's routines read and change the
// other companies' rows there, after checking that the user may store this one; elsewhere (the
// embedded file, Oracle) the statements read the table itself. An index on each kind's flag makes
// either one a look-up, whatever the number of companies.
struct OutraEmpresa {
  double hora;
  QString texto;
};

std::optional<OutraEmpresa> OutraEmpresaDoJob(Connection& c, const QString& flag,
                                              const QString& hora, const Value& empresa) {
  const erp::db::ParamList p = Parametros(
      {{QStringLiteral("FLAG"), Value(flag)}, {QStringLiteral("CODIGO_EMPRESA"), empresa}});
  // Column names come from the program's table of job kinds only.
  auto cursor = c.OpenCursor(
      c.IsPostgres()
          ? QStringLiteral("SELECT HORARIO_JOB, DESC_HORARIO FROM ERPDB_JOB_OUTRA_EMPRESA(:FLAG, "
                           ":CODIGO_EMPRESA)")
          : QStringLiteral(
                "SELECT P.%1 HORARIO_JOB, substr(VORTA.CONVERTE_NUMERO_EM_HORAS(P.%1),1,10) "
                "DESC_HR_EXECUCAO_CANCEL_PED FROM VORTA_VEN.PARAMETROS P WHERE "
                "P.CODIGO_EMPRESA <> :CODIGO_EMPRESA AND P.%2 = 1 ORDER BY P.CODIGO_EMPRESA")
                .arg(hora, flag),
      c.IsPostgres() ? p : Parametros({{QStringLiteral("CODIGO_EMPRESA"), empresa}}));
  std::vector<Value> linha;
  if (!cursor->Next(linha)) return std::nullopt;
  return OutraEmpresa{linha[0].AsFloat(), linha[1].AsString()};
}

// Gives every other company using the kind the time (and the number of the job in use).
void PropagaHorario(Connection& c, const QString& flag, const QString& hora, const QString& numero,
                    const Value& empresa, double horario, double job) {
  if (c.IsPostgres()) {
    const std::unique_ptr<erp::db::Cursor> feito = c.OpenCursor(
        QStringLiteral("SELECT ERPDB_JOB_PROPAGA_HORARIO(:FLAG, :CODIGO_EMPRESA, :HORARIO, "
                       ":NUMERO_JOB) LINHAS FROM DUAL"),
        Parametros({{QStringLiteral("FLAG"), Value(flag)},
                    {QStringLiteral("CODIGO_EMPRESA"), empresa},
                    {QStringLiteral("HORARIO"), Value(horario)},
                    {QStringLiteral("NUMERO_JOB"), numero.isEmpty() ? Value() : Value(job)}}));
    std::vector<Value> linha;
    feito->Next(linha);
    return;
  }
  erp::db::ParamList p = Parametros(
      {{QStringLiteral("CODIGO_EMPRESA"), empresa}, {QStringLiteral("HORARIO"), Value(horario)}});
  QString sql = QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET %1 = :HORARIO").arg(hora);
  if (!numero.isEmpty()) {
    sql += QStringLiteral(", %1 = :NUMERO_JOB").arg(numero);
    p.Set(QStringLiteral("NUMERO_JOB"), Value(job));
  }
  sql += QStringLiteral(" WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND %1 = 1").arg(flag);
  c.Execute(sql, p);
}

// A job of the queue that some company's row of the kind names (the first found).
std::optional<double> JobEmUso(Connection& c, const QString& flag, const QString& numero,
                               const Value& empresa) {
  const LinhaConsulta emUso =
      c.IsPostgres()
          ? PrimeiraLinha(c,
                          QStringLiteral("SELECT ERPDB_JOB_EM_USO(:FLAG, :CODIGO_EMPRESA) JOB "
                                         "FROM DUAL"),
                          Parametros({{QStringLiteral("FLAG"), Value(flag)},
                                      {QStringLiteral("CODIGO_EMPRESA"), empresa}}))
          : PrimeiraLinha(c, QStringLiteral("SELECT JOB JOB FROM DBA_JOBS , VORTA_VEN.PARAMETROS P "
                                            "WHERE JOB = P.%1")
                                 .arg(numero));
  if (!emUso.existe || emUso.valores[0].IsNull()) return std::nullopt;
  return emUso.valores[0].AsFloat();
}

// The time typed in the editor, kept in the time column when it differs (rounded to 4 places).
void HorarioDoTexto(const RegistroEmGravacao& r, const QString& hora, const QString& texto) {
  const double convertida = ConverteTextoHora(r.Texto(texto));
  if (Arredonda4(convertida) != Arredonda4(r.Numero(hora))) r.Define(hora, convertida);
}

// OldValue gives the time from before this edit, needed because HorarioDoTexto may already have
// overwritten the column. A new row or a null time gives 0.
double HorarioLido(const RegistroEmGravacao& r, const QString& hora) {
  if (!r.Editando()) return 0;
  const Value lido = r.Campo(hora).OldValue();
  return lido.IsNull() ? 0 : lido.AsFloat();
}

enum class Tipo { Cancelamento, Pontualidade, Inatividade, Inadimplencia, MaiorAcumulo };

// `flag`, `hora` and `numero` are column names put into SQL text, `texto` is the field holding the
// typed hour, and `semHorario` is the refusal shown when the time is missing. The message has
// accents and is read as UTF-8.
struct TipoJob {
  Tipo tipo;
  const char* flag;
  const char* hora;
  const char* texto;
  const char* numero;
  const char* semHorario;
};

const TipoJob kTipos[] = {
    {Tipo::Cancelamento, "CANCELAR_AUT_PEDIDOS", "HR_EXECUCAO_JOB_CANCEL_PEDIDO",
     "DESC_HR_EXECUCAO_CANCEL_PED", "NUMERO_JOB_CANCEL_PEDIDO",
     "É necessário informar o horário para o cancelamento dos pedidos! Verifique a Aba Pedido."},
    {Tipo::Pontualidade, "ATIVA_POLITICA_PONTUALIDADE", "HR_EXECUCAO_JOB_PONTUALIDADE",
     "DESC_HR_EXECUCAO_PONTUALIDADE", "NUMERO_JOB_PONTUALIDADE",
     "É necessário informar o horário para o JOB de Pontualidade! Verifique a Bloqueio / "
     "Desbloqueio."},
    {Tipo::Inatividade, "PROCESSA_BLOQUEIO_INATIVIDADE", "HORA_BLOQUEIO_INATIVIDADE",
     "DESC_HR_EXECUCAO_INATIVIDADE", "NUMERO_JOB_INATIVIDADE",
     "É necessário informar o horário para o JOB de Inatividade! Verifique a Bloqueio / "
     "Desbloqueio."},
    {Tipo::Inadimplencia, "PROCESSA_BLOQUEIO_AUTOMATICO", "HORA_BLOQUEIO_INADIMPLENCIA",
     "DESC_HR_EXECUCAO_INADIMPLE", "NUMERO_JOB_INADIMPLENCIA",
     "É necessário informar o horário para o JOB de Inadimplência! Verifique a Bloqueio / "
     "Desbloqueio."},
    {Tipo::MaiorAcumulo, "PROCESSA_MAIOR_ACUMULO", "HR_EXECUCAO_MAIOR_ACUMULO",
     "DESC_HR_EXECUCAO_MAC", "NUMERO_JOB_MAIOR_ACUMULO",
     "É necessário informar o horário para o JOB de Maior Acumulo! Verifique na aba Maior Acúmulo "
     "Cliente."},
};

// A new Tipo needs its own entry in kTipos: a kind without one gets the first entry, that of the
// order cancellation, and would work on its columns and job.
const TipoJob& TipoDe(Tipo tipo) {
  for (const TipoJob& t : kTipos) {
    if (t.tipo == tipo) return t;
  }
  return kTipos[0];
}

// The delinquency routine the job calls (the text of the editor's edtRotinaInadimplencia, bound to
// the column): the default, or a qualified name typed by the user.
QString RotinaInadimplencia(const RegistroEmGravacao& r) {
  return r.Texto(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA")).trimmed();
}

QString CorpoDoTipo(const RegistroEmGravacao& r, Tipo tipo) {
  const qint64 empresa = static_cast<qint64>(r.Numero(QStringLiteral("CODIGO_EMPRESA")));
  switch (tipo) {
    case Tipo::Cancelamento:
      return QStringLiteral(
          " begin      VORTA_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES;     COMMIT;        end;  "
          "           ");
    case Tipo::Pontualidade:
      return CorpoPorEmpresa(
          empresa, QStringLiteral(
                       "    vorta_fin.pkg_historico_pontual_cliente.gerar_pontualidade_cliente; "));
    case Tipo::Inatividade:
      return CorpoPorEmpresa(empresa,
                             QStringLiteral("    vorta_fin.pkg_cliente.bloqueio_inatividade; "));
    case Tipo::Inadimplencia:
      // RotinaQualificada lets no semicolon through, so the statement terminator is added here.
      // SincronizaJobCompartilhado makes that check before it asks for the body.
      return CorpoPorEmpresa(empresa, RotinaInadimplencia(r) + QLatin1Char(';'));
    case Tipo::MaiorAcumulo:
      return CorpoPorEmpresa(
          empresa,
          QStringLiteral("    VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(0, "
                         "SYSDATE-1, SYSDATE-1); "));
  }
  return {};
}

// One job per kind, shared by every company whose flag is on, all at one time. The job in use is
// renewed when its time changes, and every company using the kind ends with that job's number.
void SincronizaJobCompartilhado(const RegistroEmGravacao& r, Tipo tipo) {
  const TipoJob& t = TipoDe(tipo);
  const QString flag = QString::fromLatin1(t.flag);
  const QString hora = QString::fromLatin1(t.hora);
  const QString numero = QString::fromLatin1(t.numero);
  Connection& c = r.Conexao();
  const Value empresa = r.Campo(QStringLiteral("CODIGO_EMPRESA")).AsValue();
  const bool ativo = r.Numero(flag) == 1;

  if (ativo) HorarioDoTexto(r, hora, QString::fromLatin1(t.texto));
  const bool semHorario = r.Nulo(hora) || (tipo == Tipo::Cancelamento && r.Numero(hora) == 0);
  if (ativo && semHorario) r.RecusaAviso(QString::fromUtf8(t.semHorario));
  if (ativo && tipo == Tipo::Inadimplencia && !RotinaQualificada(RotinaInadimplencia(r))) {
    r.RecusaErro(QStringLiteral("A rotina de bloqueio por inadimplência deve ser o nome de uma "
                                "rotina do banco de dados (por exemplo "
                                "VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA). Verifique!"),
                 QStringLiteral("edtRotinaInadimplencia"));
  }
  const double horario = r.Numero(hora);
  const double lido = HorarioLido(r, hora);

  const std::optional<OutraEmpresa> outra = OutraEmpresaDoJob(c, flag, hora, empresa);
  if (ativo && outra && Arredonda4(outra->hora) != Arredonda4(horario)) {
    const QString pergunta =
        QStringLiteral("Atenção! Já existe um outro JOB cadastrado no horário: ") + outra->texto +
        (tipo == Tipo::Cancelamento
             ? QStringLiteral("  , desejá realmente alterar o horário do JOB?")
             : QStringLiteral("  , deseja realmente alterar o horário do JOB?"));
    if (!Messages().YesNo(pergunta)) erp::db::Abort();
  }
  // The job's own time is the other companies' time, or this row's time as it was read.
  const bool horarioMudou = !outra ? r.Editando() && Arredonda4(lido) != Arredonda4(horario)
                                   : Arredonda4(outra->hora) != Arredonda4(horario);

  if (!ativo) {
    const double proprio = r.Numero(numero);
    if (proprio != 0 && !outra && JobExiste(c, proprio)) RemoveJob(c, proprio);
    r.Limpa(numero);
    return;
  }

  const std::optional<double> emUso = JobEmUso(c, flag, numero, empresa);
  double job = emUso.value_or(0);
  bool existe = emUso.has_value();
  if (existe && horarioMudou) {
    RemoveJob(c, job);
    r.Limpa(numero);
    existe = false;
  }
  bool criado = false;
  if (!existe) {
    job = CriaJobNovo(c, kCriaJobNotificacao, horario, CorpoDoTipo(r, tipo));
    criado = true;
  }
  r.Define(numero, job);
  if (outra && (horarioMudou || criado)) {
    PropagaHorario(c, flag, hora, numero, empresa, horario, job);
  }
}

// Takes a lock held to the end of the transaction under `nome`; when another workstation still
// holds it past the bounded wait, the save fails with `ocupado`, before anything is written.
void Reserva(Connection& c, const QString& nome, const QString& ocupado) {
  try {
    c.LockUntilEnd(nome);
  } catch (const erp::db::DatabaseError& e) {
    if (e.Failure() == erp::db::DatabaseFailure::Busy) throw erp::db::DatabaseError(ocupado);
    throw;
  }
}

}  // namespace

// ------------------------------------------------------------------------------------------------

void ReservaJobs(Connection& c, qint64 empresa) {
  // A post outside a save's transaction writes statement by statement: there is no end to hold
  // the locks to (and a new job number is refused there).
  if (!c.InTransaction()) return;
  // The company first: a second save of it waits here, before it reads the jobs the first one is
  // changing (it would otherwise remove a job the first one has already removed or renumbered).
  Reserva(c, QStringLiteral("erp.parametros_venda.empresa.") + QString::number(empresa),
          QStringLiteral("Outra estação está gravando os parâmetros da empresa %1. Aguarde o fim "
                         "da gravação e tente novamente; nada foi gravado.")
              .arg(empresa));
  // Then the queue, shared by every company: job numbers are read as the highest plus 1, and the
  // jobs of a kind are shared, so one save at a time keeps them.
  Reserva(c, QStringLiteral("erp.parametros_venda.fila_jobs"),
          QStringLiteral("Outra estação está gravando os jobs agendados de outra empresa. Aguarde "
                         "o fim da gravação e tente novamente; nada foi gravado."));
}

void ReservaJobs(const RegistroEmGravacao& r) {
  ReservaJobs(r.Conexao(), static_cast<qint64>(r.Numero(QStringLiteral("CODIGO_EMPRESA"))));
}

double CriaJobNotificacaoNovo(Connection& c, double hora, const QString& corpo) {
  return CriaJobNovo(c, kCriaJobNotificacao, hora, corpo);
}

void JobNotificacaoTitulos(const RegistroEmGravacao& r) {
  const QString flag = QStringLiteral("NOTIFICAR_TITULO_VENCENDO");
  const QString hora = QStringLiteral("HORA_NOTIFICACAO_LEMBRETE_TIT");
  Connection& c = r.Conexao();
  const Value empresa = r.Campo(QStringLiteral("CODIGO_EMPRESA")).AsValue();
  const bool ativo = r.Numero(flag) == 1;

  if (ativo) {
    const double convertida =
        ConverteTextoHora(r.Texto(QStringLiteral("DESC_HORA_NOTIF_LEMBRETE_TIT")));
    if (convertida != r.Numero(hora)) r.Define(hora, convertida);
  }
  if (ativo && r.Numero(QStringLiteral("ID_AUTO_TEXTO")) == 0) {
    r.RecusaAviso(
        QStringLiteral("É Necessário Informar o Auto Texto! Verifique a Aba Lembrete "
                       "Vencimento."));
  }
  if (ativo && r.Numero(hora) == 0) {
    r.RecusaAviso(
        QStringLiteral("É necessário informar o horário da notificação! Verifique a Aba "
                       "Lembrete Vencimento."));
  }
  const double horario = r.Numero(hora);
  bool existe = JobExiste(c, kJobNotificacaoTitulos);
  const std::optional<OutraEmpresa> outra = OutraEmpresaDoJob(c, flag, hora, empresa);
  const bool horarioMudou =
      !outra ? r.Editando() && Arredonda4(HorarioLido(r, hora)) != Arredonda4(horario)
             : Arredonda4(outra->hora) != Arredonda4(horario);

  if (ativo) {
    if (outra && (horarioMudou || !existe)) {
      PropagaHorario(c, flag, hora, {}, empresa, horario, 0);
    }
    if (existe && horarioMudou) {
      RemoveJob(c, kJobNotificacaoTitulos);
      existe = false;
    }
    if (!existe) {
      CriaJob(c, kCriaJobNotificacao, kJobNotificacaoTitulos, horario,
              QStringLiteral(" begin      VORTA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     "
                             "COMMIT;        end;             "));
    }
  } else if (existe && !outra) {
    RemoveJob(c, kJobNotificacaoTitulos);
  }
}

void JobCancelamentoPedidos(const RegistroEmGravacao& r) {
  SincronizaJobCompartilhado(r, Tipo::Cancelamento);
}

void IntegracaoSafeTrace(const RegistroEmGravacao& r) {
  static const char* const colunas[] = {"HOST_SAFE_TRACE", "URL_SAFE_TRACE", "USUARIO_SAFE_TRACE",
                                        "SENHA_SAFE_TRACE", "DESTINATARIO_SAFE_TRACE"};
  if (r.Numero(QStringLiteral("INTEGRA_SAFE_TRACE")) != 0) {
    bool incompleto = r.Numero(QStringLiteral("ID_AUTO_TEXTO_SAFE_TRACE")) <= 0;
    for (const char* coluna : colunas)
      incompleto = incompleto || r.Vazio(QString::fromLatin1(coluna));
    erp::db::Query* clientes = r.Editor.Consulta(QStringLiteral("Q_ClientesSafeTrace"));
    incompleto = incompleto || !clientes || !clientes->Active() || clientes->IsEmpty();
    if (incompleto) {
      r.RecusaAviso(
          QStringLiteral("Atenção! O parâmetro Realiza Integração Safe Trace está "
                         "marcado, portando é necessário preencher todos os campos "
                         "referênte a Integração e adicionar os clientes que ativos na "
                         "integração. "));
    }
    return;
  }
  for (const char* coluna : colunas) r.Limpa(QString::fromLatin1(coluna));
  r.Limpa(QStringLiteral("ID_AUTO_TEXTO_SAFE_TRACE"));
  // When no other company integrates, no client stays active in the integration. The flag's index
  // keeps the statement to the flagged clients; the server answers for the other companies.
  Connection& c = r.Conexao();
  const Value empresa = r.Campo(QStringLiteral("CODIGO_EMPRESA")).AsValue();
  const LinhaConsulta outra =
      c.IsPostgres()
          ? PrimeiraLinha(c,
                          QStringLiteral("SELECT 1 INTEGRA FROM DUAL WHERE "
                                         "ERPDB_OUTRA_EMPRESA_INTEGRA_SAFE_TRACE(:CODIGO_EMPRESA) "
                                         "= 1"),
                          Parametros({{QStringLiteral("CODIGO_EMPRESA"), empresa}}))
          : PrimeiraLinha(c,
                          QStringLiteral("SELECT 1 INTEGRA FROM VORTA_VEN.PARAMETROS WHERE "
                                         "CODIGO_EMPRESA <> :CODIGO_EMPRESA AND "
                                         "INTEGRA_SAFE_TRACE = 1"),
                          Parametros({{QStringLiteral("CODIGO_EMPRESA"), empresa}}));
  if (outra.existe) return;
  c.Execute(QStringLiteral(
      "UPDATE VORTA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0 WHERE ATIVO_SAFE_TRACE = 1"));
}

void JobPontualidade(const RegistroEmGravacao& r) {
  SincronizaJobCompartilhado(r, Tipo::Pontualidade);
}

void JobInatividade(const RegistroEmGravacao& r) {
  SincronizaJobCompartilhado(r, Tipo::Inatividade);
}

void JobInadimplencia(const RegistroEmGravacao& r) {
  SincronizaJobCompartilhado(r, Tipo::Inadimplencia);
}

void JobMaiorAcumulo(const RegistroEmGravacao& r) {
  SincronizaJobCompartilhado(r, Tipo::MaiorAcumulo);
}

// One job per company, dropped and created again on every save with the flag on.
void JobMaiorExposicao(const RegistroEmGravacao& r) {
  const QString numero = QStringLiteral("NUMERO_JOB_MAIOR_EXPOSICAO");
  const QString hora = QStringLiteral("HR_EXECUCAO_MAIOR_EXPOSICAO");
  Connection& c = r.Conexao();
  if (r.Numero(QStringLiteral("PROCESSA_MAIOR_EXPOSICAO")) != 1) {
    if (r.Numero(numero) <= 0) return;
    const LinhaConsulta job = PrimeiraLinha(
        c,
        QStringLiteral("SELECT JOB JOB FROM DBA_JOBS , VORTA_VEN.PARAMETROS P WHERE JOB = "
                       "P.NUMERO_JOB_MAIOR_EXPOSICAO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        Parametros({{QStringLiteral("CODIGO_EMPRESA"),
                     r.Campo(QStringLiteral("CODIGO_EMPRESA")).AsValue()}}));
    if (!job.existe) return;
    RemoveJob(c, job.valores[0].AsFloat());
    r.Limpa(numero);
    r.Limpa(hora);
    return;
  }
  HorarioDoTexto(r, hora, QStringLiteral("DESC_HR_EXECUCAO_MEC"));
  if (r.Nulo(hora)) {
    r.RecusaAviso(
        QStringLiteral("É necessário informar o horário para o JOB de Maior Exposição "
                       "Cliente! Verifique na aba \"Maior Acúmulo (CISP) / Maior "
                       "Exposição Cliente\"."));
  }
  const double horario = r.Numero(hora);
  const QString corpo =
      QStringLiteral(" begin         vorta.set_nls_parameters;     vorta.pkg_vorta.Set_Empresa(") +
      QString::number(static_cast<qint64>(r.Numero(QStringLiteral("CODIGO_EMPRESA")))) +
      QStringLiteral(" ) ;  ") +
      QStringLiteral(
          "    vorta_fin.pkg_cliente_acumulo_debito.calcula_maior_exposicao(0, SYSDATE-1); ") +
      QStringLiteral("    COMMIT; ") + QStringLiteral(" end;      ");
  double job = 0;
  if (!r.Nulo(numero)) {
    job = r.Numero(numero);
    if (JobExiste(c, job)) {
      c.Execute(
          QStringLiteral(
              "BEGIN VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO(:JOB); END;"),
          Parametros({{QStringLiteral("JOB"), Value(job)}}));
    }
    CriaJob(c, kCriaJobMaiorExposicao, job, horario, corpo);
  } else {
    job = CriaJobNovo(c, kCriaJobMaiorExposicao, horario, corpo);
  }
  r.Define(numero, job);
  if (erp::db::Field* proxima = r.MainTable.FindField(QStringLiteral("DESC_PROXIMA_EXEC_MEC"))) {
    proxima->SetValue(ProximaExecucaoJob(horario).toString(erp::ptbr::kDataHora));
  }
}

}  // namespace erp::parameters
