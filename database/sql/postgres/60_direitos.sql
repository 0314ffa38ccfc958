-- What a login may do on the server by itself, with its own tools (psql, erpdb sql): no more than
-- the module does for it. Runs last, when every table, trigger and routine exists.
--
-- Writes: a login (through VORTA_USER) reads the ERP's tables and writes only the tables the
-- parameter screen writes; the change log is written by its trigger alone and the job queue by
-- its routines alone, both running with the rights of their owner (the administrator).
-- Rows: on the parameter row, its company-keyed lists and the change log a login sees and changes
-- only the rows of its permitted companies, and inserts, changes or deletes only where its user has
-- that right (NO_INSERT / NO_UPDATE / NO_DELETE), the same rules the screen applies. What the save
-- must do across companies (the scheduled jobs shared by every company that uses them) is done by
-- routines below, which check that the user may store the company being saved.

REVOKE INSERT, UPDATE, DELETE, TRUNCATE, REFERENCES, TRIGGER ON ALL TABLES IN SCHEMA VORTA,
  VORTA_VEN, VORTA_FIS, VORTA_FIN, VORTA_MAT, VORTA_PCP, VORTA_GER, VORTA_FRO, VORTA_NFE, VORTA_RH
  FROM vorta_user;
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON DBA_JOBS, DUAL, ALL_USERS, DBA_USERS FROM vorta_user;

-- The rights the policies ask: true when the session's user may do it.
CREATE FUNCTION ERPDB_PODE(P_ACAO TEXT) RETURNS BOOLEAN
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public, oracle, pg_temp AS $$
  SELECT COALESCE((SELECT CASE P_ACAO WHEN 'I' THEN NO_INSERT WHEN 'U' THEN NO_UPDATE
                                      WHEN 'D' THEN NO_DELETE END
                     FROM ERPDB_USUARIO WHERE USUARIO = UPPER(SESSION_USER)), 0) <> 1
$$;
CREATE FUNCTION ERPDB_EMPRESA_PERMITIDA(P_EMPRESA NUMERIC) RETURNS BOOLEAN
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public, oracle, pg_temp AS $$
  SELECT VORTA.PERMISSAO_EMPRESA(P_EMPRESA) = 1
$$;
REVOKE ALL ON FUNCTION ERPDB_PODE(TEXT), ERPDB_EMPRESA_PERMITIDA(NUMERIC) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION ERPDB_PODE(TEXT), ERPDB_EMPRESA_PERMITIDA(NUMERIC) TO vorta_user;

-- Row-level security on a table the screen writes: the rights of the user, and, when the table is
-- keyed by company, the permitted companies (for reading too), compared as a set read once per
-- statement rather than by a call per row.
CREATE FUNCTION ERPDB_PROTEGE_TABELA(P_TABELA TEXT, P_POR_EMPRESA BOOLEAN) RETURNS VOID
LANGUAGE plpgsql AS $$
DECLARE
  empresa TEXT := CASE WHEN P_POR_EMPRESA
                       THEN 'CODIGO_EMPRESA IN (SELECT X.CODIGO_EMPRESA FROM VORTA.EMPRESAS_PERMITIDAS X)'
                       ELSE 'TRUE' END;
BEGIN
  EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON %s TO vorta_user', P_TABELA);
  EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', P_TABELA);
  EXECUTE format('CREATE POLICY erpdb_le ON %s FOR SELECT TO vorta_user USING (%s)', P_TABELA,
                 empresa);
  EXECUTE format('CREATE POLICY erpdb_inclui ON %s FOR INSERT TO vorta_user '
                 'WITH CHECK (%s AND public.ERPDB_PODE(''I''))', P_TABELA, empresa);
  EXECUTE format('CREATE POLICY erpdb_altera ON %s FOR UPDATE TO vorta_user '
                 'USING (%s AND public.ERPDB_PODE(''U'')) WITH CHECK (%s)', P_TABELA, empresa,
                 empresa);
  EXECUTE format('CREATE POLICY erpdb_exclui ON %s FOR DELETE TO vorta_user '
                 'USING (%s AND public.ERPDB_PODE(''D''))', P_TABELA, empresa);
END $$;

SELECT ERPDB_PROTEGE_TABELA(t, TRUE) FROM unnest(ARRAY[
  'VORTA_VEN.PARAMETROS',
  'VORTA_VEN.PARAMETROS_AUTORIZA_XML',
  'VORTA_VEN.PARAMETROS_DT_ENTREGA_PED',
  'VORTA_VEN.PARAMETROS_ESTACAO_EXPEDICAO',
  'VORTA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN',
  'VORTA_VEN.PARAMETROS_FORNECEDOR_UF',
  'VORTA_VEN.PARAMETROS_NFE_CONTINGENCIA',
  'VORTA_VEN.PARAMETROS_OBS_CERTIFICADO',
  'VORTA_VEN.PARAMETROS_USUARIO_COBRANCA',
  'VORTA_VEN.PARAMETRO_EXPEDICAO_TENDAL',
  'VORTA_VEN.PERMISSAO_ANALISE_CREDITO',
  'VORTA_VEN.PERMISSAO_CANCELAR_ROMANEIO',
  'VORTA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP',
  'VORTA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM',
  'VORTA_VEN.USUARIO_EXCECAO_DT_ENTREGA',
  'VORTA_VEN.USUARIO_EXCECAO_HORARIO',
  'VORTA_VEN.USUARIO_FORMA_EXPEDICAO']) AS t;
-- Lists of the screen kept for the whole ERP, not per company.
SELECT ERPDB_PROTEGE_TABELA(t, FALSE) FROM unnest(ARRAY[
  'VORTA_VEN.ALCADA_LIMITE_CREDITO',
  'VORTA_VEN.ALCADA_LIMITE_CREDITO_USUARIO',
  'VORTA_FIS.MODALIDADE_FRETE_NFE']) AS t;
DROP FUNCTION ERPDB_PROTEGE_TABELA(TEXT, BOOLEAN);

-- Rows of other areas where the screen sets one mark only: that column, under the user's rights.
GRANT UPDATE (BAIXA_ESTOQUE_IMPORTACAO_NOTA) ON VORTA_MAT.GRUPO TO vorta_user;
GRANT UPDATE (ASSUME_VOLUME_NOTA) ON VORTA_VEN.PRODUTO TO vorta_user;
GRANT UPDATE (ATIVO_SAFE_TRACE) ON VORTA_FIN.CLIENTE TO vorta_user;
GRANT UPDATE (PARTICIPA_CREDITO_COBRANCA) ON VORTA_FIS.EMPRESA TO vorta_user;
DO $$
DECLARE
  t TEXT;
BEGIN
  FOREACH t IN ARRAY ARRAY['VORTA_MAT.GRUPO', 'VORTA_VEN.PRODUTO', 'VORTA_FIN.CLIENTE',
                           'VORTA_FIS.EMPRESA'] LOOP
    EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', t);
    EXECUTE format('CREATE POLICY erpdb_le ON %s FOR SELECT TO vorta_user USING (TRUE)', t);
    EXECUTE format('CREATE POLICY erpdb_altera ON %s FOR UPDATE TO vorta_user '
                   'USING (public.ERPDB_PODE(''U'')) WITH CHECK (TRUE)', t);
  END LOOP;
END $$;

-- The change log: written by the trigger, as its owner; a login only reads it, for its permitted
-- companies (the row's key names the company).
ALTER FUNCTION VORTA_VEN.PARAMETROS_LOG_INS() SECURITY DEFINER SET search_path = public, oracle, pg_temp;
ALTER FUNCTION VORTA_VEN.PARAMETROS_LOG_UPD() SECURITY DEFINER SET search_path = public, oracle, pg_temp;
REVOKE ALL ON FUNCTION VORTA_VEN.PARAMETROS_LOG_INS(), VORTA_VEN.PARAMETROS_LOG_UPD() FROM PUBLIC;
ALTER TABLE VORTA.PARAMETRO_LOG ENABLE ROW LEVEL SECURITY;
CREATE POLICY erpdb_le ON VORTA.PARAMETRO_LOG FOR SELECT TO vorta_user
  USING (NOME_TABELA <> 'VORTA_VEN.PARAMETROS'
         OR CHAVE_TABELA IN (SELECT 'CODIGO_EMPRESA: ' || X.CODIGO_EMPRESA
                               FROM VORTA.EMPRESAS_PERMITIDAS X));

-- The job queue: through its routines only (ERPDB_CRIA_JOB, ERPDB_REMOVE_JOB), which run as their
-- owner, name the session's user as the job's owner, and serve only a user who may store some
-- company's row; a job is removed only when it is one the parameter rows keep.
CREATE FUNCTION ERPDB_EXIGE_GRAVACAO() RETURNS VOID
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF NOT (ERPDB_PODE('U') OR ERPDB_PODE('I')) THEN
    RAISE EXCEPTION 'O usuário % não tem permissão para gravar os parâmetros.', UPPER(SESSION_USER)
      USING ERRCODE = '42501';
  END IF;
END $$;

-- The kinds of job the parameter rows share: the flag that turns a kind on, the column of its time
-- and the column of its job's number (the notification job has a fixed number). The routines below
-- put no other names into a statement.
CREATE FUNCTION ERPDB_COLUNAS_JOB(P_FLAG TEXT, OUT FLAG TEXT, OUT HORA TEXT, OUT NUMERO TEXT)
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  SELECT LOWER(k.flag), LOWER(k.hora), LOWER(k.numero) INTO FLAG, HORA, NUMERO
    FROM (VALUES ('NOTIFICAR_TITULO_VENCENDO', 'HORA_NOTIFICACAO_LEMBRETE_TIT', NULL),
                 ('CANCELAR_AUT_PEDIDOS', 'HR_EXECUCAO_JOB_CANCEL_PEDIDO', 'NUMERO_JOB_CANCEL_PEDIDO'),
                 ('ATIVA_POLITICA_PONTUALIDADE', 'HR_EXECUCAO_JOB_PONTUALIDADE',
                  'NUMERO_JOB_PONTUALIDADE'),
                 ('PROCESSA_BLOQUEIO_INATIVIDADE', 'HORA_BLOQUEIO_INATIVIDADE',
                  'NUMERO_JOB_INATIVIDADE'),
                 ('PROCESSA_BLOQUEIO_AUTOMATICO', 'HORA_BLOQUEIO_INADIMPLENCIA',
                  'NUMERO_JOB_INADIMPLENCIA'),
                 ('PROCESSA_MAIOR_ACUMULO', 'HR_EXECUCAO_MAIOR_ACUMULO', 'NUMERO_JOB_MAIOR_ACUMULO'))
         AS k(flag, hora, numero)
   WHERE k.flag = UPPER(P_FLAG);
  IF FLAG IS NULL THEN
    RAISE EXCEPTION 'O parâmetro % não agenda um job compartilhado.', P_FLAG;
  END IF;
END $$;

-- The company being saved must be one the user may store.
CREATE FUNCTION ERPDB_EXIGE_EMPRESA_GRAVAVEL(P_EMPRESA NUMERIC) RETURNS VOID
LANGUAGE plpgsql STABLE AS $$
BEGIN
  PERFORM ERPDB_EXIGE_GRAVACAO();
  IF NOT ERPDB_EMPRESA_PERMITIDA(P_EMPRESA) THEN
    RAISE EXCEPTION 'O usuário % não tem permissão para a empresa %.', UPPER(SESSION_USER), P_EMPRESA
      USING ERRCODE = '42501';
  END IF;
END $$;

-- The first other company (by code) that uses the kind: its time, as a number and as "HH:MI".
CREATE FUNCTION ERPDB_JOB_OUTRA_EMPRESA(P_FLAG TEXT, P_EMPRESA NUMERIC)
RETURNS TABLE (HORARIO_JOB NUMERIC, DESC_HORARIO TEXT)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public, oracle, pg_temp AS $$
DECLARE
  c RECORD := ERPDB_COLUNAS_JOB(P_FLAG);
BEGIN
  PERFORM ERPDB_EXIGE_EMPRESA_GRAVAVEL(P_EMPRESA);
  RETURN QUERY EXECUTE format(
    'SELECT P.%1$I, substr(VORTA.CONVERTE_NUMERO_EM_HORAS(P.%1$I), 1, 10) '
    'FROM VORTA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA <> $1 AND P.%2$I = 1 '
    'ORDER BY P.CODIGO_EMPRESA LIMIT 1', c.hora, c.flag) USING P_EMPRESA;
END $$;

-- A job of the queue that some company's row of the kind names (the first found), or null.
CREATE FUNCTION ERPDB_JOB_EM_USO(P_FLAG TEXT, P_EMPRESA NUMERIC) RETURNS NUMERIC
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public, oracle, pg_temp AS $$
DECLARE
  c RECORD := ERPDB_COLUNAS_JOB(P_FLAG);
  job NUMERIC;
BEGIN
  PERFORM ERPDB_EXIGE_EMPRESA_GRAVAVEL(P_EMPRESA);
  IF c.numero IS NULL THEN
    RETURN NULL;
  END IF;
  EXECUTE format('SELECT J.JOB FROM DBA_JOBS J, VORTA_VEN.PARAMETROS P WHERE J.JOB = P.%I LIMIT 1',
                 c.numero) INTO job;
  RETURN job;
END $$;

-- Gives every other company that uses the kind the time and, for a kind with a job of its own, the
-- number of the job in use, which must be in the queue. Returns the rows changed.
CREATE FUNCTION ERPDB_JOB_PROPAGA_HORARIO(P_FLAG TEXT, P_EMPRESA NUMERIC, P_HORARIO NUMERIC,
                                          P_JOB NUMERIC) RETURNS INTEGER
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, oracle, pg_temp AS $$
DECLARE
  c RECORD := ERPDB_COLUNAS_JOB(P_FLAG);
  linhas INTEGER;
BEGIN
  PERFORM ERPDB_EXIGE_EMPRESA_GRAVAVEL(P_EMPRESA);
  IF c.numero IS NULL THEN
    EXECUTE format('UPDATE VORTA_VEN.PARAMETROS SET %I = $1 WHERE CODIGO_EMPRESA <> $2 AND %I = 1',
                   c.hora, c.flag) USING P_HORARIO, P_EMPRESA;
  ELSE
    IF NOT EXISTS (SELECT 1 FROM DBA_JOBS WHERE JOB = P_JOB) THEN
      RAISE EXCEPTION 'ORA-23421: o job % não é um job da fila de jobs.', P_JOB;
    END IF;
    EXECUTE format('UPDATE VORTA_VEN.PARAMETROS SET %I = $1, %I = $2 '
                   'WHERE CODIGO_EMPRESA <> $3 AND %I = 1', c.hora, c.numero, c.flag)
      USING P_HORARIO, P_JOB, P_EMPRESA;
  END IF;
  GET DIAGNOSTICS linhas = ROW_COUNT;
  RETURN linhas;
END $$;

-- 1 when a company other than this one integrates with Safe Trace.
CREATE FUNCTION ERPDB_OUTRA_EMPRESA_INTEGRA_SAFE_TRACE(P_EMPRESA NUMERIC) RETURNS NUMERIC
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public, oracle, pg_temp AS $$
BEGIN
  PERFORM ERPDB_EXIGE_EMPRESA_GRAVAVEL(P_EMPRESA);
  RETURN CASE WHEN EXISTS (SELECT 1 FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA <> P_EMPRESA
                                                              AND INTEGRA_SAFE_TRACE = 1)
              THEN 1 ELSE 0 END;
END $$;

REVOKE ALL ON FUNCTION ERPDB_EXIGE_GRAVACAO(), ERPDB_EXIGE_EMPRESA_GRAVAVEL(NUMERIC),
  ERPDB_COLUNAS_JOB(TEXT) FROM PUBLIC;
REVOKE ALL ON FUNCTION ERPDB_JOB_OUTRA_EMPRESA(TEXT, NUMERIC), ERPDB_JOB_EM_USO(TEXT, NUMERIC),
  ERPDB_JOB_PROPAGA_HORARIO(TEXT, NUMERIC, NUMERIC, NUMERIC),
  ERPDB_OUTRA_EMPRESA_INTEGRA_SAFE_TRACE(NUMERIC) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION ERPDB_JOB_OUTRA_EMPRESA(TEXT, NUMERIC), ERPDB_JOB_EM_USO(TEXT, NUMERIC),
  ERPDB_JOB_PROPAGA_HORARIO(TEXT, NUMERIC, NUMERIC, NUMERIC),
  ERPDB_OUTRA_EMPRESA_INTEGRA_SAFE_TRACE(NUMERIC) TO vorta_user;
